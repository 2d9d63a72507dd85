// The main window's sharing handlers: the joke on show sent by mail, or
// copied to the clipboard.
#include "ui/MainDlg.h"

#include "base/Text.h"
#include "platform/Clipboard.h"
#include "platform/Keyring.h"
#include "platform/PasswordPrompt.h"
#include "settings/Settings.h"
#include "platform/MailSession.h"
#include "platform/MessageBox.h"
#include "share/ClipboardText.h"
#include "share/MailMessage.h"
#include "share/SmtpSession.h"
#include "ui/MailDlg.h"

#include <algorithm>
#include <new>

namespace {
const char kApplicationName[] = "QuolibracLite";
} // namespace

void CMainDlg::OnMail()
{
    QString error;
    {
        CMailDlg dlg(&m_settings);
        dlg.setParent(this, dlg.windowFlags()); // over the main window while it runs
        dlg.SetJokeTitle(m_szTitle);
        dlg.SetTheme(&m_theme);
        if (dlg.DoModal() != QDialog::Accepted)
            return; // nothing sent, nothing changed
        if (SendJoke(dlg.GetSubject(), error))
            return;
    }
    // A failure leaves the sending with the session and the message
    // destroyed, and is reported as a handler's error always is: a stop box
    // captioned with the application's name, over the window, which goes on.
    AppMessageBox(this, error, QString::fromLatin1(kApplicationName), BoxIcon::Error);
}

bool CMainDlg::SendJoke(const char* subject, QString& error)
{
    // How to reach the server. A file without the connection keys gives the
    // plain default: HELO on m_nSmtpPort (25), no encryption, no login.
    Share::SmtpOptions options;
    const MailSecurity security = MailConnection::Security(m_settings);
    options.security = security == MailSecurity::StartTls ? Share::SmtpSecurity::StartTls
        : security == MailSecurity::Tls                   ? Share::SmtpSecurity::Tls
                                                          : Share::SmtpSecurity::None;
    unsigned short port = MailConnection::Port(m_settings);
    if (port == 0)
        port = security == MailSecurity::None ? m_nSmtpPort : MailConnection::TypicalPort(security);
    if (security != MailSecurity::None)
        options.trustedCertificates = Platform::MailTrust()();
    if (m_settings.m_szSmtpUser[0] != '\0') {
        // The password comes from the keyring, or is asked for this send
        // only; it lives in memory until the session ends.
        options.user = Text::FromCp1252(m_settings.m_szSmtpUser).toUtf8().toStdString();
        const QString account = MailConnection::Account(m_settings.m_szSmtpUser, m_settings.m_szSmtpServer);
        QString password;
        if (Platform::Keyring()(Platform::KeyringOp::Read, account, password) != Platform::KeyringResult::Ok
            && !Platform::PasswordPrompt()(this, account, password))
            return true; // the user gave up: nothing sent, nothing to report
        options.password = password.toUtf8().toStdString();
        password.fill(QLatin1Char('\0'));
    }
    const bool sent = SendJokeThrough(subject, port, options, error);
    std::fill(options.password.begin(), options.password.end(), '\0');
    return sent;
}

bool CMainDlg::SendJokeThrough(const char* subject, unsigned short port, const Share::SmtpOptions& options,
                               QString& error)
{
    // The connection object, then the message object.
    const std::unique_ptr<Share::CSmtpSession> session =
        Platform::MailSession()(Share::CSmtpSession::kDefaultReplyTimeoutMs);
    Share::CMailMessage message;

    // The connection is opened before the message is built.
    if (!session->Connect(m_settings.m_szSmtpServer, port, options)) {
        error = session->Failure().description;
        return false;
    }
    message.AddRecipient(Share::ParseAddress(m_settings.m_szEmailLastRecipient));
    message.SetSender(Share::ParseAddress(m_settings.m_szEmailSender));
    message.SetSubject(subject);
    char body[Share::MAIL_BODY_SIZE] = {};
    Share::ComposeBody(body, sizeof body, m_szTitle, m_szJoke);
    message.SetContent(body);

    if (!session->Send(message) || !session->Quit()) {
        error = session->Failure().description;
        return false;
    }
    AppMessageBox(this, "La blague a \xE9t\xE9 envoy\xE9" "e avec succ\xE9s !", "Confirmation", BoxIcon::None);
    return true;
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
