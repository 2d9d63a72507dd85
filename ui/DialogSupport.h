// What every dialog of the program shares: the dialog font, dialog units
// converted with that font's own metrics, controls placed from template
// coordinates, and radio groups read and written as positions.
#pragma once

#include <QFont>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>
#include <cstddef>

class QAbstractButton;
class QButtonGroup;
class QDialog;
class QWidget;

namespace Dialog {

// The dialog font of the templates ("MS Sans Serif", 8 points), or the
// platform's closest sans-serif face where it is missing.
QFont TemplateFont();

// Converts dialog units to pixels the way Windows does: x * average character
// width / 4 and y * character height / 8, from the font's own metrics.
class Units {
public:
    explicit Units(const QFont& font);
    int X(int dlu) const;
    int Y(int dlu) const;
    QRect Rect(int x, int y, int cx, int cy) const;
    QSize Size(int cx, int cy) const;

private:
    int m_baseX;
    int m_baseY;
};

// Places a control at template coordinates.
void Place(const Units& units, QWidget* control, int x, int y, int cx, int cy);

// Radio groups: an exclusive QButtonGroup whose button ids are the positions in
// template order. Reading gives the position of the checked button, -1 when
// none is checked; writing -1 unchecks them all.
int ReadRadioGroup(const QButtonGroup* group);
void WriteRadioGroup(QButtonGroup* group, int position);

// The frame every dialog of the program shares: its caption and id name, a
// title bar with a close box, the template font, and a size given in dialog
// units. A secondary dialog is a modal dialog of that fixed size; the
// application's own window is a top-level window with minimise and maximise
// boxes and its own task bar entry, that opens at that size and can be
// resized (its controls follow through their anchors, see ArrangeControls;
// its minimum is the window's to set).
enum class Frame { SecondaryDialog,
                   ApplicationWindow };
void SetupFrame(QDialog* dialog, const QString& caption, const char* idName, int cx, int cy,
                Frame frame = Frame::SecondaryDialog);

// One control of a dialog template: its id and id name (0 and null for a
// control nobody looks up), what kind of control it is, its text (UTF-8),
// its place in dialog units and its style. A dialog's table lists its
// controls in template order, which is also their tab order, and serves both
// to create them and to find them by id.
enum class Kind {
    Static,   // a text
    Icon,     // a picture, set by the dialog
    GroupBox, // a frame with an optional title
    PushButton,
    ModeButton, // a radio button drawn as a push button
    Radio,
    Edit,          // one line
    MultiLineEdit, // several lines that scroll sideways; Enter still presses
                   // the default button, Ctrl+Enter breaks the line
    RichEdit,      // the joke view: plain text with marks
    List,          // the sorted result list
    Combo,         // the sorted drop-down list
    IconButton,    // CButtonST
    Link,          // CLinkStatic
};

namespace Style {
enum : unsigned {
    Left = 0x1, // text alignment (a text is left-aligned when none is given)
    Center = 0x2,
    Right = 0x4,
    VCenter = 0x8, // texts are drawn from the top unless this is given
    WordWrap = 0x10,
    Default = 0x20, // the default push button
    Disabled = 0x40,
    VScroll = 0x80,     // the vertical scroll bar always shows
    GrowToText = 0x100, // the dialog widens it to its text (see the dialog)
    // Anchors, for a window that can be resized: a control keeps its distance
    // to the left and top edges unless it follows the right (or bottom) edge:
    // it moves with it, or, anchored to both edges, grows with it.
    AnchorRight = 0x200,
    AnchorBottom = 0x400,
    GrowX = 0x800,
    GrowY = 0x1000,
    Elide = 0x2000, // a text shortened with "…" when too long (CElidedLabel)
};
}

struct ControlTemplate {
    int id;
    const char* name;
    Kind kind;
    const char* text;
    int x, y, cx, cy;
    unsigned style;
};

// Creates the controls of a table on `dialog`, in order, placed with the
// dialog's units; answers them in the same order.
QList<QWidget*> CreateControls(QDialog* dialog, const ControlTemplate* table, std::size_t count);
template <std::size_t N>
QList<QWidget*> CreateControls(QDialog* dialog, const ControlTemplate (&table)[N])
{
    return CreateControls(dialog, table, N);
}

// Places the controls of a table (made by CreateControls) for the dialog's
// current size, from the template's size `cx` by `cy` dialog units, following
// their anchors: a control anchored right moves by the difference in width,
// one that grows takes it in its width; likewise down.
void ArrangeControls(QDialog* dialog, const ControlTemplate* table, std::size_t count, int cx, int cy);
template <std::size_t N>
void ArrangeControls(QDialog* dialog, const ControlTemplate (&table)[N], int cx, int cy)
{
    ArrangeControls(dialog, table, N, cx, cy);
}

// A control of a table by id (null for an id the table does not name).
QWidget* FindControl(const QWidget* dialog, int id, const ControlTemplate* table, std::size_t count);
template <std::size_t N>
QWidget* FindControl(const QWidget* dialog, int id, const ControlTemplate (&table)[N])
{
    return FindControl(dialog, id, table, N);
}

} // namespace Dialog
