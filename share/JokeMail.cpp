/*
 * Checks the mail dialog's fields and sends a joke by SMTP. CheckMailFields tests the sender, the
 * server and the recipient in that order and stops at the first fault, using the local address and
 * host-name rules. CJokeMailer takes its server, addresses, protection and port from the settings.
 * Prepare, on the window's thread, gathers the password and creates the session; Send then
 * connects, builds the message, sends it and quits. Cancel may come at any time, even before
 * Prepare, and is kept in an atomic flag that Prepare applies to the new session.
 */
#include "share/JokeMail.h"

#include "base/Text.h"
#include "settings/Settings.h"
#include "share/MailMessage.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <cstring>

namespace Share {

namespace {

// The characters of an unquoted local part besides letters and digits.
const char kLocalSpecials[] = "!#$%&'*+-/=?^_`{|}~";

bool IsAsciiAlnum(char c)
{
    // Plain ranges rather than isalnum, whose answer depends on the C locale.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool IsLocalPart(const std::string& local)
{
    // Refuses an empty part, a dot at either end and two dots in a row, e.g. ".a", "a." and
    // "a..b".
    if (local.empty() || local.front() == '.' || local.back() == '.' || local.find("..") != std::string::npos)
        return false;
    return std::all_of(local.begin(), local.end(), [](char c) {
        // The c != '\0' test is needed because strchr finds the terminator when asked for '\0',
        // which would let an embedded NUL pass.
        return IsAsciiAlnum(c) || c == '.' || (c != '\0' && std::strchr(kLocalSpecials, c) != nullptr);
    });
}

bool IsIpv4(const QString& name)
{
    const QStringList parts = name.split(QLatin1Char('.'));
    if (parts.size() != 4)
        return false;
    for (const QString& part : parts) {
        if (part.isEmpty() || part.size() > 3)
            return false;
        for (const QChar c : part)
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return false;
        if (part.toInt() > 255)
            return false;
    }
    return true;
}

bool IsHostName(const QString& text)
{
    QString name = text;
    // A trailing dot is dropped before the length and label checks, so "example.org." is read as
    // "example.org".
    if (name.endsWith(QLatin1Char('.')))
        name.chop(1); // the root, written out
    if (name.isEmpty() || name.size() > MailConnection::kMaxServerName)
        return false;
    const QStringList labels = name.split(QLatin1Char('.'));
    for (const QString& label : labels) {
        // A label is 1 to 63 characters and neither starts nor ends with a hyphen.
        if (label.isEmpty() || label.size() > 63 || label.startsWith(QLatin1Char('-'))
            || label.endsWith(QLatin1Char('-')))
            return false;
        for (const QChar c : label)
            if (c.unicode() > 127 || !(IsAsciiAlnum(char(c.unicode())) || c == QLatin1Char('-')))
                return false;
    }
    // A name whose last label is a number reads as an address: it must be one.
    const QString& last = labels.back();
    const bool numeric = std::all_of(last.begin(), last.end(), [](QChar c) { return c.isDigit(); });
    return !numeric || IsIpv4(name);
}

// A field's text as one line: each line break (CR LF, CR or LF) becomes a
// blank, so that a display name and its address pasted on two lines read
// as one address.
QString OneLine(QString text)
{
    // CR LF is replaced first, so each pair becomes one blank rather than two.
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

// How many addresses a text holds: the pieces between line breaks, commas
// and semicolons that hold an "@".
int AddressCount(const QString& text)
{
    static const QRegularExpression kSeparators(QStringLiteral("[\\r\\n,;]"));
    int count = 0;
    for (const QString& piece : text.split(kSeparators))
        count += piece.contains(QLatin1Char('@')) ? 1 : 0;
    return count;
}

MailCheck Fault(MailField field, const QString& text)
{
    return {field, text};
}

MailCheck CheckAddress(MailField field, const QString& text)
{
    // The checks run in order: empty, too long, several addresses, then syntax. Only the first
    // fault is reported.
    const QString label = MailFieldLabel(field);
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return Fault(field, QStringLiteral("Le champ « %1 » est vide : indiquez %2.").arg(label, field == MailField::Sender ? QStringLiteral("votre adresse de mail") : QStringLiteral("l'adresse du destinataire")));
    // The length is measured on the trimmed text, in UTF-16 units.
    const QString tooLong = CheckLength(label, trimmed, MailConnection::kMaxAddress);
    if (!tooLong.isEmpty())
        return Fault(field, tooLong);
    if (AddressCount(trimmed) > 1)
        return Fault(field, QStringLiteral("Le champ « %1 » contient plusieurs adresses : une seule est prise. "
                                           "Gardez-en une seule.")
                                .arg(label));
    // ParseAddress reads the CP1252 bytes of the one-line text; only the mailbox it extracts is
    // judged. A display name may hold accents, but a local part with any fails IsLocalPart.
    const Address address = ParseAddress(Text::ToCp1252(OneLine(trimmed)).constData());
    if (!IsMailbox(address.mailbox))
        return Fault(field, QStringLiteral("Le champ « %1 » ne contient pas une adresse de mail valable : « %2 ».\n"
                                           "Une adresse s'écrit nom@domaine, par exemple zoe@example.org, "
                                           "éventuellement précédée d'un nom : Zoé <zoe@example.org>.")
                                .arg(label, trimmed));
    return {};
}

} // namespace

QString MailFieldLabel(MailField field)
{
    switch (field) {
    case MailField::Sender: return QStringLiteral("En tant que");
    case MailField::Server: return QStringLiteral("En utilisant le serveur smtp");
    case MailField::Recipient: return QStringLiteral("Vers");
    // MailField::None has no label and gets an empty string.
    case MailField::None: break;
    }
    return QString();
}

bool IsMailbox(const std::string& mailbox)
{
    // The last '@' splits the mailbox. An '@' left in the local part then fails IsLocalPart, and
    // an empty local part or empty domain fails at once.
    const std::size_t at = mailbox.rfind('@');
    if (at == std::string::npos || at == 0 || at + 1 == mailbox.size())
        return false;
    const std::string domain = mailbox.substr(at + 1);
    // Unlike a server name, a mail domain may not end with a dot. fromLatin1 maps each byte to one
    // character, so bytes above 127 reach IsHostName and are refused there.
    return IsLocalPart(mailbox.substr(0, at)) && domain.back() != '.'
        && IsHostName(QString::fromLatin1(domain.data(), qsizetype(domain.size())));
}

bool IsServerName(const QString& name)
{
    return IsIpv4(name) || IsHostName(name);
}

QString TooLongText(const QString& label, int maxChars, int length)
{
    return QStringLiteral("Le champ « %1 » est trop long : %2 caractères au plus, il en a %3. "
                          "Le texte n'a pas été coupé : raccourcissez-le.")
        .arg(label)
        .arg(maxChars)
        .arg(length);
}

QString CheckLength(const QString& label, const QString& text, int maxChars)
{
    // The length counts UTF-16 units.
    return text.size() > maxChars ? TooLongText(label, maxChars, int(text.size())) : QString();
}

MailCheck CheckMailFields(const QString& sender, const QString& server, const QString& recipient)
{
    const MailCheck from = CheckAddress(MailField::Sender, sender);
    if (!from.Ok())
        return from;
    const QString label = MailFieldLabel(MailField::Server);
    const QString name = server.trimmed();
    if (name.isEmpty())
        return Fault(MailField::Server,
                     QStringLiteral("Le champ « %1 » est vide : indiquez le serveur de mail, par exemple "
                                    "smtp.example.org.")
                         .arg(label));
    // Length comes before syntax, so an overlong name gets the length message, not the syntax one.
    const QString tooLong = CheckLength(label, name, MailConnection::kMaxServerName);
    if (!tooLong.isEmpty())
        return Fault(MailField::Server, tooLong);
    if (!IsServerName(name))
        return Fault(MailField::Server,
                     QStringLiteral("Le champ « %1 » ne contient pas un nom de serveur valable : « %2 ».\n"
                                    "Indiquez un nom d'hôte, par exemple smtp.example.org, ou une adresse IPv4, "
                                    "par exemple 192.0.2.25.")
                         .arg(label, name));
    return CheckAddress(MailField::Recipient, recipient);
}

CJokeMailer::CJokeMailer(const CSettings& settings, unsigned short plainPort, MailDesk desk)
    : m_desk(std::move(desk))
    , m_server(settings.m_szSmtpServer)
    , m_sender(settings.m_szEmailSender)
    , m_recipient(settings.m_szEmailLastRecipient)
    , m_user(settings.m_szSmtpUser)
    , m_security(MailConnection::Security(settings))
    , m_port(MailConnection::Port(settings))
{
    // No port in the settings: the plain default, or the one that usually
    // goes with the protection.
    if (m_port == 0)
        m_port = m_security == MailSecurity::None ? plainPort : MailConnection::TypicalPort(m_security);
}

CJokeMailer::~CJokeMailer()
{
    // The password's bytes are zeroed before its memory is released.
    std::fill(m_options.password.begin(), m_options.password.end(), '\0');
}

int CJokeMailer::ReplyTimeoutMs() const
{
    // Before Prepare has made a session, the default timeout is reported.
    return m_session ? m_session->ReplyTimeoutMs() : CSmtpSession::kDefaultReplyTimeoutMs;
}

bool CJokeMailer::Prepare()
{
    // Each Prepare starts from fresh options, so nothing from an earlier attempt is carried over.
    m_options = {};
    m_options.security = m_security;
    // Certificate authorities are fetched only for a protected session and only when the window
    // supplies them.
    if (m_security != MailSecurity::None && m_desk.trust)
        m_options.trustedCertificates = m_desk.trust();
    if (!m_user.empty()) {
        // The user name is kept in CP1252 in the settings; the session receives it as UTF-8.
        m_options.user = Text::FromCp1252(m_user.c_str()).toUtf8().toStdString();
        // Without protection the session refuses to send any password: it
        // is not asked for in vain.
        if (m_security != MailSecurity::None) {
            const QString user = Text::FromCp1252(m_user.c_str());
            const QString server = Text::FromCp1252(m_server.c_str());
            QString password;
            // The keyring is tried first and the user is asked only if it has nothing. A missing
            // function counts as no answer.
            const bool kept =
                m_desk.keyring && m_desk.keyring(MailConnection::Account(m_user.c_str(), m_server.c_str()), password);
            // m_session is left as it was, so a Send after this false answer reports the Connect
            // step's failure when no session exists.
            if (!kept && !(m_desk.ask && m_desk.ask(user, server, password)))
                return false; // the user gave up: nothing sent, nothing to report
            m_options.password = password.toUtf8().toStdString();
            // The QString's copy of the password is overwritten once the UTF-8 bytes are stored.
            password.fill(QLatin1Char('\0'));
        }
    }
    m_session = m_desk.session ? m_desk.session(CSmtpSession::kDefaultReplyTimeoutMs)
                               : std::make_unique<CSmtpSession>();
    // A Cancel made before this session existed was only recorded in m_cancelled; it is applied to
    // the new session here.
    if (m_cancelled)
        m_session->Cancel();
    return true;
}

CJokeMailer::Outcome CJokeMailer::Send(const char* subject, const char* title, const char* joke)
{
    m_failureText.clear();
    // Send without a successful Prepare fails with the Connect step's text.
    if (!m_session) {
        m_failureText = StepText(SmtpStep::Connect);
        return Outcome::Failed;
    }
    CSmtpSession& session = *m_session;
    // The connection is opened before the message is built.
    bool sent = session.Connect(m_server.c_str(), m_port, m_options);
    // The password is wiped right after Connect, whether or not it succeeded, so a second Send
    // would connect without it.
    std::fill(m_options.password.begin(), m_options.password.end(), '\0');
    if (sent) {
        CMailMessage message;
        message.AddRecipient(ParseAddress(m_recipient.c_str()));
        message.SetSender(ParseAddress(m_sender.c_str()));
        message.SetSubject(subject);
        // The zero-filled buffer of MAIL_BODY_SIZE bytes is handed to ComposeBody. c_str() then
        // passes the text up to its first NUL.
        std::string body(MAIL_BODY_SIZE, '\0');
        ComposeBody(body.data(), body.size(), title, joke);
        message.SetContent(body.c_str());
        // Quit runs only after the message was accepted. Either failure falls through to the
        // checks below.
        sent = session.Send(message) && session.Quit();
    }
    if (sent)
        return Outcome::Sent;
    // A cancelled session is reported as Cancelled, with no failure text, even when the failure
    // kind says otherwise.
    if (session.Failure().kind == SmtpFailure::Kind::Cancelled || session.Cancelled())
        return Outcome::Cancelled;
    m_failureText = session.Failure().description;
    return Outcome::Failed;
}

void CJokeMailer::Cancel()
{
    m_cancelled = true;
    if (m_session)
        m_session->Cancel();
}

} // namespace Share
