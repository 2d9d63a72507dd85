// The main window's sharing handlers: the joke on show sent by mail, or
// copied to the clipboard.
#include "ui/MainDlg.h"

#include "base/Cp1252Literal.h"
#include "base/Text.h"
#include "platform/Clipboard.h"
#include "platform/Keyring.h"
#include "platform/PasswordPrompt.h"
#include "settings/Settings.h"
#include "platform/MailSession.h"
#include "platform/MessageBox.h"
#include "share/ClipboardText.h"
#include "share/JokeMail.h"
#include "ui/MailDlg.h"
#include "ui/MailProgressDlg.h"

#include <new>

namespace {
const char kApplicationName[] = "QuolibracLite";
} // namespace

void CMainDlg::OnMail()
{
    char subject[128] = {};
    {
        CMailDlg dlg(&m_settings);
        dlg.setParent(this, dlg.windowFlags()); // over the main window while it runs
        dlg.SetJokeTitle(m_szTitle);
        dlg.SetTheme(&m_theme);
        if (dlg.DoModal() != QDialog::Accepted)
            return; // nothing sent, nothing changed
        Text::SafeCopy(subject, dlg.GetSubject());
    }

    // The desktop's parts of the send: the keyring, the password question
    // over this window, the session and the authorities it trusts.
    Share::MailDesk desk;
    desk.keyring = [](const QString& account, QString& password) {
        return Platform::Keyring()(Platform::KeyringOp::Read, account, password) == Platform::KeyringResult::Ok;
    };
    desk.ask = [this](const QString& user, const QString& server, QString& password) {
        return Platform::PasswordPrompt()(this, user, server, password);
    };
    desk.session = [](int replyTimeoutMs) { return Platform::MailSession()(replyTimeoutMs); };
    desk.trust = [] { return Platform::MailTrust()(); };
    Share::CJokeMailer mailer(m_settings, m_nSmtpPort, std::move(desk));
    if (!mailer.Prepare())
        return; // the user gave up at the password question: nothing to report

    Share::CJokeMailer::Outcome outcome;
    {
        CMailProgressDlg progress(mailer, this);
        progress.SetTheme(&m_theme);
        outcome = progress.Run(subject, m_szTitle, m_szJoke);
    }
    switch (outcome) {
    case Share::CJokeMailer::Outcome::Sent:
        AppMessageBox(this, QL_CP1252("La blague a été envoyée avec succés !"),
                      "Confirmation", BoxIcon::None);
        break;
    case Share::CJokeMailer::Outcome::Failed:
        // Reported as a handler's error always is: a stop box captioned with
        // the application's name, over the window, which goes on.
        AppMessageBox(this, mailer.FailureText(), QString::fromLatin1(kApplicationName), BoxIcon::Error);
        break;
    case Share::CJokeMailer::Outcome::Cancelled:
    case Share::CJokeMailer::Outcome::GaveUp:
        break; // the user's own choice: no box
    }
}

void CMainDlg::OnClipboard()
{
    // A new zero-filled block for every copy; without memory, nothing at all.
    std::unique_ptr<char[]> block(new (std::nothrow) char[Share::CLIPBOARD_BLOCK_SIZE]());
    if (!block)
        return;
    m_hClipboardData = block.get();

    if (!OpenClipboard(this)) {
        AppMessageBox(this, "Cannot open the Clipboard", kApplicationName, BoxIcon::None);
    } else {
        if (!EmptyClipboard()) {
            AppMessageBox(this, "Cannot empty the Clipboard", kApplicationName, BoxIcon::None);
        } else {
            Share::FormatClipboardText(block.get(), Share::CLIPBOARD_BLOCK_SIZE, m_szTitle, m_szJoke);
            if (!SetClipboardData(block))
                AppMessageBox(this, "Unable to set Clipboard data", kApplicationName, BoxIcon::None);
        }
        CloseClipboard();
    }
    // A block the clipboard did not take is released here.
    if (block)
        m_hClipboardData = nullptr;
}
