#include "platform/MessageBox.h"

#include "base/Text.h"

#include <QAbstractButton>
#include <QMessageBox>

namespace {
BoxAnswer ShowReal(const BoxRequest& request)
{
    QMessageBox box(request.owner);
    box.setWindowTitle(request.caption);
    box.setText(request.text);
    box.setTextFormat(Qt::PlainText);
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

BoxAnswer AppMessageBox(QWidget* owner, const QString& text, const QString& caption,
                        BoxIcon icon, BoxButtons buttons)
{
    BoxRequest request;
    request.owner = owner;
    request.text = text;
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
