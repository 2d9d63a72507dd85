// Effects on the window as the desktop shows it: its opacity (for the fades)
// and a move started by the window manager (dragging by the body). Both sit
// behind seams, so tests watch them without a desktop.
#pragma once

#include "platform/Seam.h"

class QWidget;

namespace Platform {

// Sets the opacity of a top-level window, alpha 0 (invisible) to 255
// (opaque). Answers non-zero when done, 0 when the platform cannot change a
// window's opacity: the window then stays opaque, and nothing is reported.
using WindowOpacitySeam = Seam<int(QWidget* window, int alpha)>;
WindowOpacitySeam& WindowOpacity();

// Hands the window to the window manager for a move that follows the pointer
// while the button is held. Answers false when the platform cannot.
using SystemMoveSeam = Seam<bool(QWidget* window)>;
SystemMoveSeam& SystemMove();

} // namespace Platform
