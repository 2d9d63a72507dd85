/*
 * A flat button that paints its own icon and caption, raised under the pointer and sunken while
 * pressed or checked. IconRect places the icon by the chosen layout, CaptionRect gives the caption
 * the space left beside or below it, and paintEvent draws both through them. The enter and leave
 * events keep the hover flag the frame depends on. A click may open a stored address, and tooltips
 * are wrapped before they are shown.
 */
#include "ui/ButtonST.h"

#include "platform/MessageBox.h"
#include "platform/UrlOpener.h"
#include "ui/Resources.h"

#include <QEnterEvent>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QIcon>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QToolTip>

namespace {
// It also serves as the inset from the left or right edge in the horizontal layouts.
constexpr int kIconTop = 3; // icon distance from the top edge in layout 1
constexpr int kGap = 2;

// Wraps plain text at word boundaries so that no line is wider than maxWidth
// in the given font; a single word wider than that stays whole.
QString WrapToWidth(const QString& text, const QFont& font, int maxWidth)
{
    const QFontMetrics metrics(font);
    QStringList out;
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        QString line;
        for (const QString& word : paragraph.split(QLatin1Char(' '))) {
            const QString candidate = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
            // The first word of a line is always taken, so an over-wide word stands alone.
            // Example: if "aa bb" measures 120 against a limit of 100, "aa" is closed and "bb"
            // starts the next line.
            if (!line.isEmpty() && metrics.horizontalAdvance(candidate) > maxWidth) {
                out << line;
                line = word;
            } else {
                line = candidate;
            }
        }
        // An empty paragraph still adds an empty line, so blank lines are kept.
        out << line;
    }
    return out.join(QLatin1Char('\n'));
}
} // namespace

CButtonST::CButtonST(QWidget* parent)
    : QAbstractButton(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
    // Opening the address comes first, before the window's own handler.
    connect(this, &QAbstractButton::clicked, this, &CButtonST::OnClicked);
}

void CButtonST::AssignIcons(int iconId, int /*hoverIconId*/)
{
    m_nIconId = iconId;
    m_icon = Resources::IconPixmap(iconId, QSize(), devicePixelRatioF());
    update();
}

void CButtonST::SetIconLayout(int mode)
{
    // A mode outside ST_ALIGN_HORIZ..ST_ALIGN_HORIZ_RIGHT falls back to ST_ALIGN_HORIZ.
    m_nLayout = (mode >= ST_ALIGN_HORIZ && mode <= ST_ALIGN_HORIZ_RIGHT) ? mode : ST_ALIGN_HORIZ;
    update();
}

void CButtonST::EnableTransparentBackground(bool repaint)
{
    m_bTransparent = true;
    // The next paint clears this and counts one refresh in m_nBackgroundRefreshes.
    m_bBackgroundStale = true;
    // Children are drawn over their parent's painting, so what lies behind the
    // button is the parent's current look each time the button paints.
    setAutoFillBackground(false);
    if (repaint)
        update();
}

void CButtonST::SetTooltip(const QString& text, bool activate)
{
    // When inactive, the text is kept, but event() hides the tooltip instead of showing it.
    m_bTooltipActive = activate;
    setToolTip(text);
}

void CButtonST::SetLinkUrl(const QString& url)
{
    m_strUrl = url.left(kMaxUrlLength);
}

QString CButtonST::TooltipDisplayText() const
{
    return WrapToWidth(toolTip(), QToolTip::font(), kMaxTooltipWidth);
}

void CButtonST::OnClicked()
{
    if (m_strUrl.isEmpty())
        return;
    // Without a web browser the click would otherwise do nothing visible:
    // the user gets the address to open elsewhere.
    if (OpenUrl(m_strUrl) <= 32)
        AppMessageBox(window(),
                      QStringLiteral("Aucun navigateur web n'a été trouvé pour ouvrir le site.\n\n"
                                     "Son adresse, à copier dans un navigateur :\n%1")
                          .arg(m_strUrl),
                      QStringLiteral("QuolibracLite"), BoxIcon::Information);
}

QRect CButtonST::IconRect() const
{
    if (m_icon.isNull())
        return QRect();
    const QSize size = m_icon.deviceIndependentSize().toSize();
    const QRect area = rect();
    QRect icon(QPoint(0, 0), size);
    // With no caption, the icon is centred both ways, whatever the layout.
    if (text().isEmpty()) {
        icon.moveCenter(area.center());
        return icon;
    }
    switch (m_nLayout) {
    case ST_ALIGN_VERT:
        icon.moveTopLeft(QPoint(area.left() + (area.width() - size.width()) / 2, area.top() + kIconTop));
        break;
    case ST_ALIGN_HORIZ_RIGHT:
        // The +1 allows for QRect's inclusive right(): for width 100 and a 16-pixel icon, the left
        // edge is 99-3-16+1=81, so the icon spans 81..96 and leaves 3 pixels.
        icon.moveTopLeft(QPoint(area.right() - kIconTop - size.width() + 1,
                                area.top() + (area.height() - size.height()) / 2));
        break;
    default:
        icon.moveTopLeft(QPoint(area.left() + kIconTop, area.top() + (area.height() - size.height()) / 2));
        break;
    }
    return icon;
}

QRect CButtonST::CaptionRect() const
{
    // The 1-pixel inset keeps the caption off the frame lines.
    const QRect area = rect().adjusted(1, 1, -1, -1);
    const QRect icon = IconRect();
    if (icon.isNull())
        return area;
    switch (m_nLayout) {
    case ST_ALIGN_VERT:
        // Example: with the icon's bottom at 18 and the area's bottom at 48, the caption spans
        // rows 21..48 (height 28).
        return QRect(area.left(), icon.bottom() + 1 + kGap, area.width(), area.bottom() - icon.bottom() - kGap);
    case ST_ALIGN_HORIZ_RIGHT:
        return QRect(area.left(), area.top(), icon.left() - kGap - area.left(), area.height());
    default:
        return QRect(icon.right() + 1 + kGap, area.top(), area.right() - icon.right() - kGap, area.height());
    }
}

void CButtonST::paintEvent(QPaintEvent*)
{
    if (m_bTransparent && m_bBackgroundStale) {
        m_bBackgroundStale = false;
        ++m_nBackgroundRefreshes;
    }
    QPainter painter(this);
    // A transparent button leaves the parent's painting beneath it untouched.
    if (!m_bTransparent)
        painter.fillRect(rect(), palette().button());

    // Flat; raised under the pointer, sunken while pressed.
    const bool sunken = isDown() || (isCheckable() && isChecked());
    if (isEnabled() && (sunken || m_bHover)) {
        const QColor light = palette().color(QPalette::Light);
        const QColor dark = palette().color(QPalette::Dark);
        const QRect frame = rect().adjusted(0, 0, -1, -1);
        // When raised, the top and left edges are light and the others dark; sunken swaps them.
        // Disabled buttons get no frame.
        painter.setPen(sunken ? dark : light);
        painter.drawLine(frame.topLeft(), frame.topRight());
        painter.drawLine(frame.topLeft(), frame.bottomLeft());
        painter.setPen(sunken ? light : dark);
        painter.drawLine(frame.bottomLeft(), frame.bottomRight());
        painter.drawLine(frame.topRight(), frame.bottomRight());
    }
    // Icon and caption move one pixel down-right while sunken.
    const QPoint shift = sunken ? QPoint(1, 1) : QPoint(0, 0);

    if (!m_icon.isNull()) {
        const QPixmap pixmap = isEnabled()
            ? m_icon
            : QIcon(m_icon).pixmap(m_icon.deviceIndependentSize().toSize(), devicePixelRatioF(), QIcon::Disabled);
        painter.drawPixmap(IconRect().topLeft() + shift, pixmap);
    }
    if (!text().isEmpty()) {
        const QRect caption = CaptionRect().translated(shift);
        int flags = Qt::TextShowMnemonic | Qt::TextWordWrap;
        // Without an icon the text is centred both ways; vertical layout centres it below the
        // icon; otherwise it is aligned toward the icon's side.
        if (m_nLayout == ST_ALIGN_VERT || m_icon.isNull())
            flags |= Qt::AlignHCenter | (m_icon.isNull() ? Qt::AlignVCenter : Qt::AlignTop);
        else
            flags |= Qt::AlignVCenter | (m_nLayout == ST_ALIGN_HORIZ_RIGHT ? Qt::AlignRight : Qt::AlignLeft);
        painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
        painter.drawText(caption, flags, text());
    }
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = rect().adjusted(3, 3, -3, -3);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

bool CButtonST::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        if (m_bTooltipActive && !toolTip().isEmpty())
            QToolTip::showText(help->globalPos(), TooltipDisplayText(), this, rect());
        else
            QToolTip::hideText();
        // Consuming the event keeps the base class from showing the unwrapped tooltip text.
        return true;
    }
    return QAbstractButton::event(event);
}

void CButtonST::enterEvent(QEnterEvent* event)
{
    // The hover flag decides the raised frame, so each change repaints.
    m_bHover = true;
    update();
    QAbstractButton::enterEvent(event);
}

void CButtonST::leaveEvent(QEvent* event)
{
    m_bHover = false;
    update();
    QAbstractButton::leaveEvent(event);
}
