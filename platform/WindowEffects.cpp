#include "platform/WindowEffects.h"

#include <QGuiApplication>
#include <QStringList>
#include <QWidget>
#include <QWindow>

namespace Platform {

namespace {
// The platforms whose windows take an opacity (X11 through the window
// property a compositor reads); the others complain on every call.
bool PlatformTakesOpacity()
{
    static const bool takes = QStringList{QStringLiteral("xcb"), QStringLiteral("windows"), QStringLiteral("cocoa")}
                                  .contains(QGuiApplication::platformName());
    return takes;
}

int SetOpacity(QWidget* window, int alpha)
{
    if (!window || !PlatformTakesOpacity())
        return 0;
    window->setWindowOpacity(qBound(0, alpha, 255) / 255.0);
    return 1;
}

bool StartSystemMove(QWidget* window)
{
    QWindow* handle = window ? window->windowHandle() : nullptr;
    return handle && handle->startSystemMove();
}
} // namespace

WindowOpacitySeam& WindowOpacity()
{
    static WindowOpacitySeam seam(SetOpacity);
    return seam;
}

SystemMoveSeam& SystemMove()
{
    static SystemMoveSeam seam(StartSystemMove);
    return seam;
}

} // namespace Platform
