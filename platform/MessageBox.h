// The application's message box.
//
// Every box the program shows goes through AppMessageBox, whose seam is a
// QMessageBox in normal use; tests put a recorder in its place that notes each
// box (owner, caption, text, icon, buttons) and answers it without showing
// anything.
#pragma once

#include "platform/Seam.h"

#include <QString>

class QWidget;

enum class BoxIcon { None,
                     Information,
                     Warning,
                     Error,
                     Question };
enum class BoxButtons { Ok,
                        OkCancel,
                        YesNo };
enum class BoxAnswer { Ok,
                       Cancel,
                       Yes,
                       No };

struct BoxRequest {
    QWidget* owner = nullptr;
    QString text;
    QString caption;
    BoxIcon icon = BoxIcon::None;
    BoxButtons buttons = BoxButtons::Ok;
};

namespace Platform {
using MessageBoxSeam = Seam<BoxAnswer(const BoxRequest&)>;
MessageBoxSeam& MessageBox();
} // namespace Platform

// Every box's text is cut to at most this many lines and characters (a
// "…" saying so), before it is shown or recorded; the shown box cuts it
// further when even that would be taller than the screen.
inline constexpr int kMaxBoxLines = 30;
inline constexpr int kMaxBoxChars = 2000;
QString BoundedBoxText(const QString& text);

BoxAnswer AppMessageBox(QWidget* owner, const QString& text, const QString& caption,
                        BoxIcon icon, BoxButtons buttons = BoxButtons::Ok);
// Same, with texts in the program's single-byte code page.
BoxAnswer AppMessageBox(QWidget* owner, const char* text, const char* caption,
                        BoxIcon icon, BoxButtons buttons = BoxButtons::Ok);
