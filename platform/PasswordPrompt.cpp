/*
 * Backs the password seam with a modal Qt input dialog that masks what is typed. The password is
 * changed only when the user accepts, and cancelling answers false.
 */
#include "platform/PasswordPrompt.h"

#include <QInputDialog>
#include <QLineEdit>

namespace Platform {

namespace {
bool RealPrompt(QWidget* parent, const QString& user, const QString& server, QString& password)
{
    bool ok = false;
    const QString typed = QInputDialog::getText(parent, QStringLiteral("Mot de passe"),
                                                QStringLiteral("Mot de passe de l'utilisateur %1 sur %2 :").arg(user, server),
                                                QLineEdit::Password, QString(), &ok);
    if (ok)
        password = typed;
    return ok;
}
} // namespace

PasswordPromptSeam& PasswordPrompt()
{
    static PasswordPromptSeam seam(RealPrompt);
    return seam;
}

} // namespace Platform
