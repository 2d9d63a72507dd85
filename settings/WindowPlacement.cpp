/*
 * Converts the saved window rectangle to and from its "x,y,width,height" text, and decides where
 * the window reappears. Restore picks the opening rectangle from the saved one and the screens'
 * usable areas. KeepOnScreen corrects a window already shown whose frame sticks out of its screen.
 * The functions share no state and may be called in any order.
 */
#include "settings/WindowPlacement.h"

#include <QByteArray>
#include <QList>

#include <algorithm>
#include <cstdio>

namespace WindowPlacement {

QRect ParseGeometry(const char* value)
{
    // A null value is read as an empty string, which splits into one part and so fails the count
    // of four.
    const QList<QByteArray> parts = QByteArray(value ? value : "").split(',');
    if (parts.size() != 4)
        return {};
    int numbers[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        // Blanks around each number are allowed. An empty part or one such as "10px" fails toInt,
        // and the whole value is refused.
        numbers[i] = parts[i].trimmed().toInt(&ok);
        if (!ok)
            return {};
    }
    // Only the size must be positive: a negative x or y stays valid for a screen left of or above
    // the primary one.
    if (numbers[2] <= 0 || numbers[3] <= 0)
        return {};
    return QRect(numbers[0], numbers[1], numbers[2], numbers[3]);
}

void FormatGeometry(const QRect& geometry, char* out, std::size_t size)
{
    // With a size of zero there is no room even for the terminator. Otherwise snprintf cuts the
    // text to size - 1 characters and terminates it.
    if (size == 0)
        return;
    std::snprintf(out, size, "%d,%d,%d,%d", geometry.x(), geometry.y(), geometry.width(), geometry.height());
}

QRect Restore(const QRect& saved, const QSize& minimum, const QList<QRect>& screens)
{
    if (saved.isNull() || saved.isEmpty())
        return {};
    // Only the size is raised, never the place. Example: 300×200 saved with a 400×300 minimum
    // gives 400×300 at the same top-left corner.
    const QRect wanted(saved.topLeft(), saved.size().expandedTo(minimum));
    for (const QRect& screen : screens)
        if (screen.contains(wanted))
            return wanted;
    // Reached only when no screen holds the rectangle whole. The screens are tried in list order,
    // so the primary screen comes first.
    for (const QRect& screen : screens) {
        if (wanted.width() <= screen.width() && wanted.height() <= screen.height()) {
            QRect centred(QPoint(), wanted.size());
            centred.moveCenter(screen.center());
            return centred;
        }
    }
    return {};
}

std::optional<OnScreen> KeepOnScreen(const QRect& available, const QRect& frame, const QSize& size,
                                     const QSize& minimum)
{
    if (available.contains(frame))
        return std::nullopt;
    // Smaller where the screen is smaller (never below the minimum), then
    // moved so that the whole frame, title bar included, is on the screen.
    const QSize margins = frame.size() - size;
    OnScreen place;
    // With those margins and an 800×600 area, the client size is bounded to 780×560 so the frame
    // fits. It is then raised back to `minimum`, which may leave it larger than the screen.
    place.size = size.boundedTo(available.size() - margins).expandedTo(minimum);
    const QSize outer = place.size + margins;
    QPoint at = frame.topLeft();
    // QRect's right() is left + width - 1, hence the + 1. The min keeps the far edge on the
    // screen, and the max applied after it keeps the near edge there. A frame wider than the area
    // therefore gets its left edge at available.left(). The same holds vertically on the next
    // line.
    at.setX(std::max(available.left(), std::min(at.x(), available.right() + 1 - outer.width())));
    at.setY(std::max(available.top(), std::min(at.y(), available.bottom() + 1 - outer.height())));
    place.frameTopLeft = at;
    return place;
}

} // namespace WindowPlacement
