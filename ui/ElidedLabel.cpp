/*
 * Fits the label's text to its width when drawn. DisplayedText first shortens only the part marked
 * by SetElidable, from that part's end, keeping the text before and after it whole. When no part
 * is marked, or even an empty part with "…" is too wide, the text is cut at its right end instead.
 * paintEvent draws that result and puts the whole text in the tooltip only while it is shortened.
 */
#include "ui/ElidedLabel.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyle>

void CElidedLabel::SetElidable(qsizetype start, qsizetype length)
{
    m_elideStart = start;
    m_elideLength = length;
    update();
}

QString CElidedLabel::DisplayedText() const
{
    const QString whole = text();
    const QFontMetrics metrics(font());
    const int width = contentsRect().width();
    if (metrics.horizontalAdvance(whole) <= width)
        return whole;
    const QString ellipsis(QChar(0x2026));
    // A start of -1, or a part reaching past the text, skips to the plain cut.
    if (m_elideStart >= 0 && m_elideStart + m_elideLength <= whole.size()) {
        // Keep as much of the part's beginning as fits with everything else.
        const QString head = whole.left(m_elideStart);
        const QString tail = whole.mid(m_elideStart + m_elideLength);
        const QString part = whole.mid(m_elideStart, m_elideLength);
        // A prefix of the whole part is never tried: with "…" added it would be wider than the
        // whole text, which already failed to fit. For a part of 10 characters, 0 to 9 are
        // searched.
        qsizetype low = 0, high = part.size() - 1; // longest kept prefix that fits
        qsizetype best = -1;
        while (low <= high) {
            const qsizetype mid = (low + high) / 2;
            if (metrics.horizontalAdvance(head + part.left(mid) + ellipsis + tail) <= width) {
                best = mid;
                low = mid + 1;
            } else {
                high = mid - 1;
            }
        }
        // best stays -1 when head, "…" and tail alone overflow.
        if (best >= 0)
            return head + part.left(best) + ellipsis + tail;
    }
    return metrics.elidedText(whole, Qt::ElideRight, width);
}

void CElidedLabel::paintEvent(QPaintEvent*)
{
    const QString shown = DisplayedText();
    // The whole text on pointing, only when it does not show whole.
    const QString tip = shown == text() ? QString() : text();
    if (toolTip() != tip)
        setToolTip(tip);
    QPainter painter(this);
    style()->drawItemText(&painter, contentsRect(), int(alignment()), palette(), isEnabled(), shown,
                          foregroundRole());
}
