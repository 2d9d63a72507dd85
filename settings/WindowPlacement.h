// Where the main window reopens: its saved place and size, read back only
// where they fit the screens present.
#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <cstddef>
#include <optional>

namespace WindowPlacement {

// "x,y,width,height" in logical pixels (blanks around numbers allowed); a
// null rectangle when the value is not four integers with a positive size.
QRect ParseGeometry(const char* value);
void FormatGeometry(const QRect& geometry, char* out, std::size_t size);

// Where to put a window saved at `saved`, given the screens' usable areas
// (the first being the primary screen) and the window's least size:
//  - the saved rectangle, its size raised to `minimum`, when it lies wholly
//    on one screen;
//  - else that size centred on the first screen where it fits: the place is
//    forgotten (a screen that was unplugged, a window dragged off), the size
//    kept;
//  - else a null rectangle: the window opens at its first-start size.
QRect Restore(const QRect& saved, const QSize& minimum, const QList<QRect>& screens);

// A window shown on a screen whose usable area is `available`, with its
// frame (title bar included) at `frame` around a client area of `size`:
// when the frame sticks out, the client size to give it, smaller where the
// screen is smaller but never below `minimum`, and where its frame's
// top-left corner goes so that the whole frame is on the screen (its
// top-left corner kept on the screen when it cannot fit whole). Nothing when
// the frame is on the screen already.
struct OnScreen {
    QSize size;
    QPoint frameTopLeft;
};
std::optional<OnScreen> KeepOnScreen(const QRect& available, const QRect& frame, const QSize& size,
                                     const QSize& minimum);

} // namespace WindowPlacement
