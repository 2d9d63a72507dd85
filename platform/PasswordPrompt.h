// Asks the mail password when the keyring has none to give: at each send,
// kept for that send only.
#pragma once

#include "platform/Seam.h"

#include <QString>

class QWidget;

namespace Platform {

// Asks the password of `account` over `parent`; false when the user cancels.
using PasswordPromptSeam = Seam<bool(QWidget* parent, const QString& account, QString& password)>;
PasswordPromptSeam& PasswordPrompt();

} // namespace Platform
