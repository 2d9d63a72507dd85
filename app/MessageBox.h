// The application's message box.
//
// Every box the program shows goes through AppMessageBox. In normal use it is a
// QMessageBox; tests install an answerer that records each box (owner, caption,
// text, icon, buttons) and answers it without showing anything.
#pragma once

#include <QString>
#include <functional>

class QWidget;

enum class BoxIcon { None, Information, Warning, Error, Question };
enum class BoxButtons { Ok, OkCancel, YesNo };
enum class BoxAnswer { Ok, Cancel, Yes, No };

struct BoxRequest {
    QWidget* owner = nullptr;
    QString text;
    QString caption;
    BoxIcon icon = BoxIcon::None;
    BoxButtons buttons = BoxButtons::Ok;
};

using BoxAnswerer = std::function<BoxAnswer(const BoxRequest&)>;

BoxAnswer AppMessageBox(QWidget* owner, const QString& text, const QString& caption,
                        BoxIcon icon, BoxButtons buttons = BoxButtons::Ok);
// Same, with texts in the program's single-byte code page.
BoxAnswer AppMessageBox(QWidget* owner, const char* text, const char* caption,
                        BoxIcon icon, BoxButtons buttons = BoxButtons::Ok);

// Replaces the answerer; an empty function restores the real QMessageBox.
// Returns the previous one.
BoxAnswerer SetBoxAnswerer(BoxAnswerer answerer);
