// Asks the mail password when the keyring has none to give: at each send,
// kept for that send only.
#pragma once

#include "platform/Seam.h"

#include <QString>

class QWidget;

namespace Platform {

// Asks the password of `user` on `server` over `parent` ("Mot de passe de
// l'utilisateur zoe sur smtp.example.org :"); false when the user cancels.
using PasswordPromptSeam = Seam<bool(QWidget* parent, const QString& user, const QString& server, QString& password)>;
PasswordPromptSeam& PasswordPrompt();

} // namespace Platform
