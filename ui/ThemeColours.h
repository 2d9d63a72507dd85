// Paints a dialog and its controls with a theme (themes/Theme.h), the way
// every window of the program does:
//  - the dialog's background brush (a colour or a tiled picture) fills the
//    dialog; texts, radio buttons, check boxes, group boxes and icon buttons
//    stay see-through, so the picture shows behind them and lines up with the
//    dialog's own, from the dialog's top-left corner;
//  - edit fields take the edit brush, lists (and the lists of drop-down
//    boxes) the list brush;
//  - where the theme itself gives a background, the text drawn on it is black
//    or white, whichever contrasts more with it (for a picture, with its
//    average colour), so a theme reads well whatever the desktop's colours;
//  - push buttons and scroll bars keep the desktop's look;
//  - the colours the program picks itself (placeholders, disabled texts,
//    links) reach the theme's contrast target on what they are drawn on
//    (CTheme::ContrastTarget), lightened or darkened from their usual shade.
// Without a theme (null) every control goes back to the default colours.
#pragma once

#include <QBrush>
#include <QColor>

class CLinkStatic;
class CTheme;
class QWidget;

namespace ThemeColours {

void Apply(QWidget* dialog, const CTheme* theme);

// A field (edit, list, view) on its own background `brush`; when the theme
// gave that background (`given`), its text is black or white to match.
void SetField(QWidget* control, const QBrush& brush, bool given, const CTheme& theme);

// The plain colour of frames and scroll bars around the fields: the
// background's colour (a picture's average), or the desktop's.
QColor OutsideColour(const CTheme& theme);

// Sets the colour of a text drawn on a background (its disabled form a
// blend towards the background that still reaches `ratio` on it), for the
// roles the control draws its text in.
void SetTextColour(QWidget* control, const QColor& text, const QColor& background, double ratio);

// The link's three colours (unvisited, visited, hovered), each made to reach
// `ratio` on `background`.
void SetLinkColours(CLinkStatic* link, const QColor& background, double ratio);

} // namespace ThemeColours
