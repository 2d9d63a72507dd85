// Where the main window reopens: its saved place and size, read back only
// where they fit the screens present.
#pragma once

#include <QList>
#include <QRect>
#include <QSize>
#include <cstddef>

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

} // namespace WindowPlacement
