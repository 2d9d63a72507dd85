#include "ui/LinkStatic.h"

#include "platform/MessageBox.h"
#include "platform/UrlOpener.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QTimerEvent>

#include <algorithm>

namespace {
// Caption of the program's error boxes.
const char kApplicationName[] = "QuolibracLite";
} // namespace

CLinkStatic::CLinkStatic(QWidget* parent)
    : QLabel(parent)
{
    // Like a plain static text: drawn from the top left unless told otherwise.
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextFormat(Qt::PlainText);
}

CLinkStatic::CLinkStatic(const QString& text, QWidget* parent)
    : QLabel(parent)
{
    // Like a plain static text: drawn from the top left unless told otherwise.
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextFormat(Qt::PlainText);
    setText(text);
}

CLinkStatic::~CLinkStatic()
{
    m_hoverTimer.stop();
}

void CLinkStatic::ToolTip::UpdateTipText(const QString& text)
{
    if (m_owner)
        m_owner->setToolTip(text);
}

void CLinkStatic::PreSubclassWindow()
{
    if (m_bBound)
        return;
    m_bBound = true;

    // Report clicks and pointer moves even without a pressed button.
    setMouseTracking(true);

    if (m_strTarget.isEmpty())
        m_strTarget = text();
    if (text().isEmpty())
        setText(m_strTarget);

    // A widget always has a font (its own or its parent's), so there is no
    // stock font to fall back on. The control keeps that font until an
    // underline mode other than the initial one is chosen.
    m_fontPlain = font();
    m_fontPlain.setUnderline(false);
    m_fontUnderlined = font();
    m_fontUnderlined.setUnderline(true);

    FitToText();
    LoadHandCursor();
    SetUnderlineMode(UNDERLINE_HOVER);

    m_tooltip.Create(this);
    m_tooltip.AddTool(m_strTarget);
}

void CLinkStatic::SetTarget(const QString& target)
{
    m_strTarget = target;
    if (m_bBound) {
        FitToText();
        m_tooltip.UpdateTipText(target);
    }
}

void CLinkStatic::SetUnderlineMode(int mode)
{
    if (mode == m_nUnderlineMode)
        return;
    if (m_bBound) {
        setFont(mode == UNDERLINE_ALWAYS ? m_fontUnderlined : m_fontPlain);
        update();
    }
    m_nUnderlineMode = mode;
}

void CLinkStatic::MarkVisited(bool visited)
{
    m_bVisited = visited;
    if (m_bBound)
        update();
}

void CLinkStatic::FitToText()
{
    if (!m_bBound || !m_bFitToText)
        return;

    // Window rectangle as edges, right and bottom exclusive; the borders are
    // what the frame adds around the contents.
    const QRect window = geometry();
    const QRect client = contentsRect();
    int left = window.x();
    int top = window.y();
    int right = window.x() + window.width();
    int bottom = window.y() + window.height();

    // The text's drawn extent: its advance can fall a pixel short of what
    // its last letter covers.
    const QFontMetrics metrics(m_fontUnderlined);
    const QRect drawn = metrics.boundingRect(QRect(), int(Qt::AlignLeft | Qt::AlignTop), text());
    const int textWidth = std::max(metrics.horizontalAdvance(text()), drawn.width());
    const int textHeight = std::max(metrics.height(), drawn.height());
    const int wantedWidth = textWidth + (window.width() - client.width());
    const int wantedHeight = textHeight + (window.height() - client.height());

    const Qt::Alignment align = alignment();
    if (align & Qt::AlignVCenter) {
        const int inset = (window.height() - wantedHeight) / 2;
        top += inset;
        bottom -= inset;
    } else {
        bottom = top + wantedHeight;
    }

    const Qt::Alignment horizontal = QStyle::visualAlignment(layoutDirection(), align) & Qt::AlignHorizontal_Mask;
    if (horizontal & Qt::AlignHCenter) {
        const int inset = (window.width() - wantedWidth) / 2;
        left += inset;
        right -= inset;
    } else if (horizontal & Qt::AlignRight) {
        left = right - wantedWidth;
    } else {
        right = left + wantedWidth;
    }

    setGeometry(QRect(left, top, right - left, bottom - top));
}

void CLinkStatic::LoadHandCursor()
{
    if (m_hHandCursor)
        return;
    m_hHandCursor = QCursor(Qt::PointingHandCursor);
    setCursor(*m_hHandCursor);
}

int CLinkStatic::OpenTarget(const QString& target, int showCommand)
{
    // The desktop's handler decides how its window shows.
    Q_UNUSED(showCommand);
    // Design note: the desktop's handler is the only route. There is no second
    // attempt through the ".htm" association of a registry, as a Windows
    // build of this control would make: Linux has no such registry, and the
    // desktop's lookup already is the user's own choice of browser or mail
    // program.
    return OpenUrl(target);
}

QString CLinkStatic::OpenErrorText(int code)
{
    switch (code) {
    case 0: return QStringLiteral("The operating system is out\nof memory or resources.");
    case 2: return QStringLiteral("The specified file was not found.");
    case 3: return QStringLiteral("The specified path was not found.");
    case 5: return QStringLiteral("The operating system denied\naccess to the specified file.");
    case 8: return QStringLiteral("There was not enough memory to complete the operation.");
    case 11: return QStringLiteral("The .EXE file is invalid\n(non-Win32 .EXE or error in .EXE image).");
    case 26: return QStringLiteral("A sharing violation occurred. ");
    case 27: return QStringLiteral("The filename association is\nincomplete or invalid.");
    case 28: return QStringLiteral("The DDE transaction could not\nbe completed because the request timed out.");
    case 29: return QStringLiteral("The DDE transaction failed.");
    case 30: return QStringLiteral("The DDE transaction could not\nbe completed because other DDE transactions\n"
                                   "were being processed.");
    case 31: return QStringLiteral("There is no application associated\nwith the given filename extension.");
    case 32: return QStringLiteral("The specified dynamic-link library was not found.");
    default: return QString::asprintf("Unknown Error (%d) occurred.", code);
    }
}

void CLinkStatic::ShowOpenError(int code)
{
    AppMessageBox(window(), QStringLiteral("Unable to open hyperlink:\n\n") + OpenErrorText(code),
                  QString::fromLatin1(kApplicationName), BoxIcon::Warning, BoxButtons::Ok);
}

QColor CLinkStatic::CtlColor() const
{
    if (m_bHover)
        return m_crHover;
    return m_bVisited ? m_crVisited : m_crUnvisited;
}

void CLinkStatic::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Background: the button face, unless the dialog gave the control a brush
    // of its own, which Qt has already painted (the text is drawn over the
    // background without a box of its own).
    if (!autoFillBackground())
        painter.fillRect(rect(), palette().color(QPalette::Button));
    drawFrame(&painter);

    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, CtlColor());
    const int flags = int(QStyle::visualAlignment(layoutDirection(), alignment()));
    style()->drawItemText(&painter, contentsRect(), flags, colours, isEnabled(), text(),
                          QPalette::WindowText);
}

void CLinkStatic::enterEvent(QEnterEvent* event)
{
    if (m_bBound)
        OnMouseMove();
    QLabel::enterEvent(event);
}

void CLinkStatic::mouseMoveEvent(QMouseEvent* event)
{
    if (m_bBound)
        OnMouseMove();
    QLabel::mouseMoveEvent(event);
}

void CLinkStatic::OnMouseMove()
{
    if (m_bHover)
        return;
    m_bHover = true;
    if (m_nUnderlineMode == UNDERLINE_HOVER)
        setFont(m_fontUnderlined);
    update();
    m_hoverTimer.start(kHoverPeriodMs, this);
}

void CLinkStatic::timerEvent(QTimerEvent* event)
{
    // Every tick of the control's timers checks the pointer.
    OnHoverTimer();
    QLabel::timerEvent(event);
}

void CLinkStatic::OnHoverTimer()
{
    const QPoint pointer = mapFromGlobal(QCursor::pos());
    // A hidden control has nothing under the pointer.
    if (rect().contains(pointer) && isVisible())
        return;
    m_bHover = false;
    m_hoverTimer.stop();
    if (m_nUnderlineMode != UNDERLINE_ALWAYS)
        setFont(m_fontPlain);
    update();
}

void CLinkStatic::mousePressEvent(QMouseEvent* event)
{
    if (m_bBound && event->button() == Qt::LeftButton) {
        m_bPressed = true;
        event->accept();
        return;
    }
    QLabel::mousePressEvent(event);
}

void CLinkStatic::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && m_bPressed) {
        m_bPressed = false;
        event->accept();
        if (rect().contains(event->position().toPoint()))
            OnClicked();
        return;
    }
    QLabel::mouseReleaseEvent(event);
}

void CLinkStatic::OnClicked()
{
    // The pointer is still over the control, but the click ends the hover
    // state until the next move; nothing is repainted for that.
    m_bHover = false;
    const int result = OpenTarget(m_strTarget, SW_SHOW);
    m_bVisited = result > 32;
    if (m_bVisited) {
        MarkVisited(true);
    } else {
        // The control keeps its look until its next repaint, which shows it
        // unvisited.
        QApplication::beep();
        ShowOpenError(result);
    }
}
