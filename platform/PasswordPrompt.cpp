#include "platform/PasswordPrompt.h"

#include <QInputDialog>
#include <QLineEdit>

namespace Platform {

namespace {
bool RealPrompt(QWidget* parent, const QString& account, QString& password)
{
    bool ok = false;
    const QString typed = QInputDialog::getText(parent, QStringLiteral("Mot de passe"),
                                                QStringLiteral("Mot de passe du compte %1 :").arg(account),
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
