#include "platform/MessageBox.h"

#include "base/Text.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>

namespace {
// Room kept around the text of a box on the screen: its title bar, margins,
// and buttons.
constexpr int kBoxFrameRoom = 200;
// The narrowest a box lays its text out in, on any screen of use.
constexpr int kBoxTextWidth = 400;

const QChar kEllipsis(0x2026);

// The text cut to its first `keep` characters, with "…" saying so.
QString CutText(const QString& text, qsizetype keep)
{
    QString cut = text.left(keep);
    while (cut.endsWith(kEllipsis) || cut.endsWith(QLatin1Char('\n')))
        cut.chop(1);
    return cut + kEllipsis;
}

// The text cut until its lines, laid out at the narrowest, fit `height`.
QString FitHeight(QString text, const QFontMetrics& metrics, int height)
{
    // A few characters always remain, whatever the screen.
    while (text.size() > 16) {
        const QRect bounds = metrics.boundingRect(QRect(0, 0, kBoxTextWidth, 1 << 24), Qt::TextWordWrap, text);
        if (bounds.height() <= height)
            break;
        text = CutText(text, text.size() * 3 / 4);
    }
    return text;
}

BoxAnswer ShowReal(const BoxRequest& request)
{
    QMessageBox box(request.owner);
    box.setWindowTitle(request.caption);
    box.setTextFormat(Qt::PlainText);
    // Never taller than the screen: its OK button must stay in reach.
    const QScreen* screen = request.owner && request.owner->screen() ? request.owner->screen()
                                                                     : QGuiApplication::primaryScreen();
    const int room = screen ? screen->availableGeometry().height() - kBoxFrameRoom : 0;
    box.setText(room > 0 ? FitHeight(request.text, QFontMetrics(box.font()), room) : request.text);
    switch (request.icon) {
    case BoxIcon::None: box.setIcon(QMessageBox::NoIcon); break;
    case BoxIcon::Information: box.setIcon(QMessageBox::Information); break;
    case BoxIcon::Warning: box.setIcon(QMessageBox::Warning); break;
    case BoxIcon::Error: box.setIcon(QMessageBox::Critical); break;
    case BoxIcon::Question: box.setIcon(QMessageBox::Question); break;
    }
    switch (request.buttons) {
    case BoxButtons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case BoxButtons::OkCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        box.setEscapeButton(QMessageBox::Cancel);
        break;
    case BoxButtons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.button(QMessageBox::Yes)->setText(QStringLiteral("&Oui"));
        box.button(QMessageBox::No)->setText(QStringLiteral("&Non"));
        box.setEscapeButton(QMessageBox::No);
        break;
    }
    switch (box.exec()) {
    case QMessageBox::Yes: return BoxAnswer::Yes;
    case QMessageBox::No: return BoxAnswer::No;
    case QMessageBox::Cancel: return BoxAnswer::Cancel;
    default: return BoxAnswer::Ok;
    }
}
} // namespace

namespace Platform {
MessageBoxSeam& MessageBox()
{
    static MessageBoxSeam seam(ShowReal);
    return seam;
}
} // namespace Platform

QString BoundedBoxText(const QString& text)
{
    // Lines first: a text of many short lines is tall however few its
    // characters.
    qsizetype end = -1;
    for (int breaks = 0; breaks < kMaxBoxLines; ++breaks) {
        end = text.indexOf(QLatin1Char('\n'), end + 1);
        if (end < 0)
            break;
    }
    QString bounded = end >= 0 ? CutText(text, end) : text;
    if (bounded.size() > kMaxBoxChars)
        bounded = CutText(bounded, kMaxBoxChars - 1);
    return bounded;
}

BoxAnswer AppMessageBox(QWidget* owner, const QString& text, const QString& caption,
                        BoxIcon icon, BoxButtons buttons)
{
    BoxRequest request;
    request.owner = owner;
    request.text = BoundedBoxText(text);
    request.caption = caption;
    request.icon = icon;
    request.buttons = buttons;
    return Platform::MessageBox()(request);
}

BoxAnswer AppMessageBox(QWidget* owner, const char* text, const char* caption,
                        BoxIcon icon, BoxButtons buttons)
{
    return AppMessageBox(owner, Text::FromCp1252(text), Text::FromCp1252(caption), icon, buttons);
}
