#include "share/SmtpSession.h"

#include <Poco/Exception.h>
#include <Poco/Net/DNS.h>
#include <Poco/Net/DialogSocket.h>
#include <Poco/Net/MailStream.h>
#include <Poco/Net/NetException.h>
#include <Poco/Net/SMTPClientSession.h>
#include <Poco/Net/SocketAddress.h>
#include <Poco/Net/SocketStream.h>
#include <Poco/Net/StreamSocket.h>
#include <Poco/Delegate.h>
#include <Poco/Net/Context.h>
#include <Poco/Net/NetSSL.h>
#include <Poco/Net/SSLException.h>
#include <Poco/Net/SSLManager.h>
#include <Poco/Net/SecureStreamSocket.h>
#include <Poco/Net/VerificationErrorArgs.h>
#include <openssl/ssl.h>
#include <openssl/x509_vfy.h>
#include <openssl/x509v3.h>

#include <QByteArray>
#include <algorithm>
#include <cctype>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <ctime>
#include <mutex>
#include <netdb.h>
#include <thread>
#include <netinet/in.h>
#include <sys/socket.h>

namespace Share {

// Poco's client with its socket in reach. The session never calls open():
// it reads the greeting itself, so Poco never sends a QUIT of its own (its
// close() and destructor only do so after open()), and the one QUIT of a
// session is always ours.
class CSmtpSession::Client : public Poco::Net::SMTPClientSession {
public:
    explicit Client(const Poco::Net::StreamSocket& socket)
        : SMTPClientSession(socket)
    {
    }
    using SMTPClientSession::socket;
};

// The deadlines of the session's waits, and its cancelling. Each wait is
// armed with a deadline for the whole of it; when the deadline passes, or
// when the user cancels, the socket is shut down from this watch's own
// thread, which ends any read (and, shut both ways, a connection attempt or
// a handshake) at once. A wait restarted by each byte a server trickles, as
// the socket's own timeouts are, could last for ever.
class CSmtpSession::Alarm {
public:
    ~Alarm()
    {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_quit = true;
        }
        m_wake.notify_all();
        if (m_thread.joinable())
            m_thread.join();
    }
    // The socket to shut down, until Detach (always before it is closed).
    void Attach(int fd)
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_fd = fd;
        if (m_cancelled && m_fd >= 0)
            ::shutdown(m_fd, SHUT_RD);
    }
    void Detach()
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_fd = -1;
    }
    // A wait of at most `ms` begins; `how` is what a deadline shuts down:
    // SHUT_RD where a QUIT may still go out, SHUT_RDWR where nothing may.
    void Arm(int ms, int how)
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_start = Clock::now();
        m_deadline = m_start + std::chrono::milliseconds(ms);
        m_how = how;
        m_armed = true;
        m_fired = false;
        if (!m_thread.joinable())
            m_thread = std::thread([this] { Run(); });
        m_wake.notify_all();
    }
    // The wait is over: whether its deadline passed, and how long it lasted.
    bool Disarm(int& waitedMs)
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_armed = false;
        waitedMs = int(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - m_start).count());
        return m_fired;
    }
    void Cancel()
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_cancelled = true;
        if (m_fd >= 0)
            ::shutdown(m_fd, m_armed ? m_how : SHUT_RD);
    }
    bool Cancelled() const
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        return m_cancelled;
    }

private:
    using Clock = std::chrono::steady_clock;
    void Run()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        while (!m_quit) {
            if (!m_armed) {
                m_wake.wait(lock);
                continue;
            }
            m_wake.wait_until(lock, m_deadline);
            if (m_armed && !m_quit && Clock::now() >= m_deadline) {
                m_fired = true;
                m_armed = false;
                if (m_fd >= 0)
                    ::shutdown(m_fd, m_how);
            }
        }
    }

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::thread m_thread;
    int m_fd = -1;
    int m_how = SHUT_RD;
    bool m_armed = false;
    bool m_fired = false;
    bool m_cancelled = false;
    bool m_quit = false;
    Clock::time_point m_start;
    Clock::time_point m_deadline;
};

namespace {

// The sockets' own timeouts stand behind the session's deadlines, a little
// later, so that the deadline is always what ends a wait.
constexpr int kBackstopMs = 5000;

Poco::Timespan Backstop(int ms)
{
    return Poco::Timespan(Poco::Timespan::TimeDiff(ms + kBackstopMs) * 1000);
}

int SocketDescriptor(const Poco::Net::Socket& socket)
{
    return socket.impl() ? int(socket.impl()->sockfd()) : -1;
}

QString SystemText(int code)
{
    char buffer[256];
    // The GNU form answers the text, in the user's locale (Qt set it at start).
    const char* text = strerror_r(code, buffer, sizeof buffer);
    return QString::fromLocal8Bit(text);
}

int ErrorCode(const Poco::Exception& e, int otherwise)
{
    return e.code() > 0 ? e.code() : otherwise;
}

std::string LocalHostName()
{
    try {
        return Poco::Net::DNS::hostName();
    } catch (const Poco::Exception&) {
        return "localhost";
    }
}

// The code of a reply line: its first three characters when they are digits, else 0.
int ReplyCode(const std::string& line)
{
    if (line.size() < 3)
        return 0;
    int code = 0;
    for (std::size_t i = 0; i < 3; ++i) {
        if (line[i] < '0' || line[i] > '9')
            return 0;
        code = code * 10 + (line[i] - '0');
    }
    return code;
}

// A reply larger than any server needs: a line longer than RFC 5321 allows
// (512 octets with its CR LF), more lines than the longest EHLO list, or more
// than 64 KB in all. It fails the step at once, without reading the rest.
constexpr std::size_t kMaxReplyLine = 512 - 2;
constexpr int kMaxReplyLines = 100;
constexpr std::size_t kMaxReplyBytes = 64 * 1024;
// A box quotes no more of a reply than this: the rest would only make it
// taller than the screen.
constexpr std::size_t kQuotedReplyChars = 300;

// The reply as a box quotes it: its beginning, "…" when there is more.
QString QuotedReply(const std::string& reply)
{
    const std::size_t shown = std::min(reply.size(), kQuotedReplyChars);
    QString text = QString::fromLatin1(reply.data(), qsizetype(shown));
    if (reply.size() > shown)
        text += QChar(0x2026);
    return text;
}

class ReplyTooLong : public Poco::IOException {
public:
    explicit ReplyTooLong(const std::string& start)
        : Poco::IOException("reply too long")
        , m_start(start.substr(0, kQuotedReplyChars + 1))
    {
    }
    // The beginning of the reply, for the box.
    const std::string& Start() const { return m_start; }

private:
    std::string m_start;
};

// One line of a reply, ended by CR LF, CR or LF as Poco's own reader ends
// it, at most kMaxReplyLine octets: false when the connection ended before
// any of it. `before` is what came of the reply before this line.
bool ReceiveLine(Poco::Net::DialogSocket& socket, std::string& line, const std::string& before)
{
    line.clear();
    int c = socket.get();
    if (c < 0)
        return false;
    while (c >= 0 && c != '\r' && c != '\n') {
        if (line.size() >= kMaxReplyLine)
            throw ReplyTooLong(before.empty() ? line : before.substr(0, kQuotedReplyChars) + '\n' + line);
        line += char(c);
        c = socket.get();
    }
    if (c == '\r' && socket.peek() == '\n')
        socket.get();
    return true;
}

// One reply of the server, its lines joined by LF, and its code: a line
// "NNN-..." goes on, the next line with a code and no "-" ends the reply
// with that code; a first line without a code is a reply of its own (code 0).
// Read line by line rather than with Poco's receiveStatusMessage, which,
// when the server closes the connection in the middle of a continued reply,
// goes on reading the closed socket for ever: here the end of the connection
// ends the reply, with code 0. A reply past the bounds above throws
// ReplyTooLong.
int ReceiveReply(Poco::Net::DialogSocket& socket, std::string& reply)
{
    reply.clear();
    for (int count = 1;; ++count) {
        std::string line;
        if (!ReceiveLine(socket, line, reply))
            return 0; // the connection ended before this line
        if (count > 1)
            reply += '\n';
        reply += line;
        if (count > kMaxReplyLines || reply.size() > kMaxReplyBytes)
            throw ReplyTooLong(reply);
        const int code = ReplyCode(line);
        const bool goesOn = code != 0 && line.size() > 3 && line[3] == '-';
        if (count == 1 && code == 0)
            return 0;
        if (code != 0 && !goesOn)
            return code;
    }
}

// A command line (CR LF added) and the reply to it.
int SendCommand(Poco::Net::DialogSocket& socket, const std::string& line, std::string& reply)
{
    socket.sendMessage(line);
    return ReceiveReply(socket, reply);
}

} // namespace

QString CertificateReason(int verifyError, const std::string& server)
{
    const QString name = QString::fromStdString(server);
    switch (verifyError) {
    case X509_V_ERR_UNABLE_TO_GET_ISSUER_CERT:
    case X509_V_ERR_UNABLE_TO_GET_ISSUER_CERT_LOCALLY:
    case X509_V_ERR_UNABLE_TO_VERIFY_LEAF_SIGNATURE:
    case X509_V_ERR_DEPTH_ZERO_SELF_SIGNED_CERT:
    case X509_V_ERR_SELF_SIGNED_CERT_IN_CHAIN:
        return QStringLiteral("le certificat du serveur vient d'une autorité de certification inconnue");
    case X509_V_ERR_HOSTNAME_MISMATCH:
    case X509_V_ERR_IP_ADDRESS_MISMATCH:
        return QStringLiteral("le certificat du serveur est établi pour un autre nom que « %1 »").arg(name);
    case X509_V_ERR_CERT_HAS_EXPIRED:
        return QStringLiteral("le certificat du serveur a expiré");
    case X509_V_ERR_CERT_NOT_YET_VALID:
        return QStringLiteral("le certificat du serveur n'est pas encore valable");
    case X509_V_ERR_CERT_REVOKED:
        return QStringLiteral("le certificat du serveur a été révoqué");
    case X509_V_ERR_CERT_SIGNATURE_FAILURE:
        return QStringLiteral("la signature du certificat du serveur est fausse");
    default:
        return QStringLiteral("le certificat du serveur n'a pas pu être vérifié (%1)")
            .arg(QString::fromLatin1(X509_verify_cert_error_string(verifyError)));
    }
}

std::vector<std::string> EhloExtensions(const std::string& reply)
{
    // Poco joins the lines of a reply with LF; each begins with "250-" or
    // "250 ". The first line greets; the others name one extension each.
    std::vector<std::string> extensions;
    std::size_t start = 0;
    bool first = true;
    while (start <= reply.size()) {
        std::size_t end = reply.find('\n', start);
        if (end == std::string::npos)
            end = reply.size();
        std::string line = reply.substr(start, end - start);
        while (!line.empty() && (line.back() == '\r' || line.back() == ' '))
            line.pop_back();
        if (!first && line.size() > 4) {
            std::string extension = line.substr(4);
            for (char& c : extension)
                c = char(std::toupper(static_cast<unsigned char>(c)));
            // The old form "AUTH=PLAIN LOGIN" means the same.
            if (extension.rfind("AUTH=", 0) == 0)
                extension[4] = ' ';
            extensions.push_back(extension);
        }
        first = false;
        start = end + 1;
    }
    return extensions;
}

std::string ChooseAuth(const std::vector<std::string>& extensions)
{
    bool plain = false;
    bool login = false;
    for (const std::string& extension : extensions) {
        if (extension.rfind("AUTH ", 0) != 0)
            continue;
        std::size_t at = 5;
        while (at < extension.size()) {
            std::size_t end = extension.find(' ', at);
            if (end == std::string::npos)
                end = extension.size();
            const std::string word = extension.substr(at, end - at);
            plain = plain || word == "PLAIN";
            login = login || word == "LOGIN";
            at = end + 1;
        }
    }
    return plain ? "PLAIN" : login ? "LOGIN"
                                   : std::string();
}

QString SecondsText(int ms)
{
    const int tenths = (ms + 50) / 100;
    if (tenths % 10 == 0)
        return QString::number(tenths / 10);
    return QStringLiteral("%1,%2").arg(tenths / 10).arg(tenths % 10);
}

QString StepText(SmtpStep step)
{
    switch (step) {
    case SmtpStep::Greeting: return QStringLiteral("Le serveur SMTP n'a pas accueilli la connexion.");
    case SmtpStep::Helo: return QStringLiteral("Le serveur SMTP a refusé la présentation (HELO).");
    case SmtpStep::MailFrom: return QStringLiteral("Le serveur SMTP a refusé l'expéditeur (MAIL FROM).");
    case SmtpStep::RcptTo: return QStringLiteral("Le serveur SMTP a refusé le destinataire (RCPT TO).");
    case SmtpStep::Data: return QStringLiteral("Le serveur SMTP a refusé l'envoi du message (DATA).");
    case SmtpStep::EndOfData: return QStringLiteral("Le serveur SMTP a refusé le message.");
    case SmtpStep::Quit: return QStringLiteral("Le serveur SMTP n'a pas clos la session (QUIT).");
    case SmtpStep::Ehlo: return QStringLiteral("Le serveur SMTP a refusé la présentation (EHLO).");
    case SmtpStep::StartTls: return QStringLiteral("Le serveur SMTP n'a pas accepté de chiffrer la connexion (STARTTLS).");
    case SmtpStep::Secure: return QStringLiteral("Connexion chiffrée refusée");
    case SmtpStep::Auth: return QStringLiteral("Le serveur SMTP a refusé l'identification (AUTH).");
    case SmtpStep::Check:
        return QStringLiteral("L'adresse de l'expéditeur, celle du destinataire et l'objet doivent "
                              "tenir chacun sur une seule ligne : le message n'a pas été envoyé.");
    default: return QString();
    }
}

CSmtpSession::CSmtpSession(int replyTimeoutMs, int connectTimeoutMs)
    : m_replyTimeoutMs(replyTimeoutMs > 0 ? replyTimeoutMs : kDefaultReplyTimeoutMs)
    , m_connectTimeoutMs(connectTimeoutMs > 0 ? connectTimeoutMs : std::min(m_replyTimeoutMs, kDefaultConnectTimeoutMs))
    , m_alarm(std::make_unique<Alarm>())
{
}

void CSmtpSession::Cancel()
{
    m_alarm->Cancel();
}

bool CSmtpSession::Cancelled() const
{
    return m_alarm->Cancelled();
}

CSmtpSession::~CSmtpSession()
{
    if (m_connected)
        QuitQuietly();
    CloseSocket();
}

void CSmtpSession::FailSystem(SmtpStep step, int code, const QString& text)
{
    m_failure = {};
    m_failure.kind = SmtpFailure::Kind::System;
    m_failure.step = step;
    m_failure.code = code;
    m_failure.description = text;
}

void CSmtpSession::FailNetwork(SmtpStep step, int code, int waitedMs)
{
    const QString server = QString::fromLocal8Bit(m_server.c_str());
    const QString port = QString::number(m_port);
    QString text;
    if (step == SmtpStep::Resolve) {
        switch (code) {
        case EAI_NONAME:
        case EAI_NODATA:
        case EAI_ADDRFAMILY:
        case EAI_FAIL:
            text = QStringLiteral("Le serveur de mail « %1 » (port %2) est introuvable : ce nom est inconnu.")
                       .arg(server, port);
            break;
        default:
            text = QStringLiteral("Le nom du serveur de mail « %1 » (port %2) n'a pas pu être résolu : %3")
                       .arg(server, port, QString::fromLocal8Bit(gai_strerror(code)));
            break;
        }
        FailSystem(step, code, text);
        return;
    }
    switch (code) {
    case ECONNREFUSED:
        text = QStringLiteral("Le serveur de mail « %1 » refuse la connexion sur le port %2 : aucun service de mail "
                              "n'y répond.")
                   .arg(server, port);
        break;
    case EHOSTUNREACH:
    case ENETUNREACH:
        text = QStringLiteral("Le serveur de mail « %1 » (port %2) est injoignable : la machine ou le réseau ne "
                              "répond pas.")
                   .arg(server, port);
        break;
    case ETIMEDOUT:
        text = QStringLiteral("Le serveur de mail « %1 » n'a pas accepté la connexion sur le port %2 en %3 secondes.")
                   .arg(server, port, SecondsText(waitedMs > 0 ? waitedMs : m_connectTimeoutMs));
        break;
    case ECONNRESET:
        text = QStringLiteral("Le serveur de mail « %1 » (port %2) a coupé la connexion.").arg(server, port);
        break;
    default:
        text = QStringLiteral("La connexion au serveur de mail « %1 » (port %2) a échoué : %3")
                   .arg(server, port, SystemText(code));
        break;
    }
    FailSystem(step, code, text);
    m_failure.timedOut = code == ETIMEDOUT;
    m_failure.waitedMs = waitedMs;
}

void CSmtpSession::FailCancelled(SmtpStep step)
{
    m_failure = {};
    m_failure.kind = SmtpFailure::Kind::Cancelled;
    m_failure.step = step;
    m_failure.description = QStringLiteral("Envoi annulé.");
}

void CSmtpSession::FailRefused(SmtpStep step, const QString& text)
{
    m_failure = {};
    m_failure.kind = SmtpFailure::Kind::Refused;
    m_failure.step = step;
    m_failure.description = text;
}

void CSmtpSession::FailSmtp(SmtpStep step, int status, const std::string& reply, bool timedOut, int waitedMs)
{
    m_failure = {};
    m_failure.kind = SmtpFailure::Kind::Smtp;
    m_failure.step = step;
    m_failure.code = status;
    m_failure.reply = reply;
    m_failure.timedOut = timedOut;
    m_failure.waitedMs = waitedMs;
    QString text = StepText(step);
    if (timedOut)
        text += QStringLiteral("\nPas de réponse du serveur en %1 secondes.")
                    .arg(SecondsText(waitedMs > 0 ? waitedMs : m_replyTimeoutMs));
    else if (reply.empty())
        text += QStringLiteral("\nLe serveur a fermé la connexion sans répondre.");
    else
        text += QStringLiteral("\nRéponse du serveur : ") + QuotedReply(reply);
    m_failure.description = text;
}

void CSmtpSession::FailTooLong(SmtpStep step, const std::string& start)
{
    m_failure = {};
    m_failure.kind = SmtpFailure::Kind::Smtp;
    m_failure.step = step;
    m_failure.reply = start;
    m_failure.description = StepText(step)
        + QStringLiteral("\nAbandon : réponse du serveur trop longue (plus de %1 octets sur une ligne, de %2 lignes "
                         "ou de %3 Ko).\nDébut de la réponse : ")
              .arg(kMaxReplyLine + 2)
              .arg(kMaxReplyLines)
              .arg(kMaxReplyBytes / 1024)
        + QuotedReply(start);
}

bool CSmtpSession::OpenSocket(const char* server, unsigned short port, Poco::Net::StreamSocket& socket)
{
    m_server = server ? server : "";
    m_port = port;
    if (Cancelled()) {
        FailCancelled(SmtpStep::Resolve);
        return false;
    }
    // IPv4, the name resolved by the system.
    addrinfo hints = {};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    const int resolved = getaddrinfo(m_server.c_str(), nullptr, &hints, &found);
    if (resolved != 0 || !found) {
        if (found)
            freeaddrinfo(found);
        if (Cancelled())
            FailCancelled(SmtpStep::Resolve);
        else if (resolved == EAI_SYSTEM)
            FailNetwork(SmtpStep::Connect, errno);
        else
            FailNetwork(SmtpStep::Resolve, resolved);
        return false;
    }
    const auto* ipv4 = reinterpret_cast<const sockaddr_in*>(found->ai_addr);
    const Poco::Net::IPAddress host(&ipv4->sin_addr, sizeof ipv4->sin_addr);
    freeaddrinfo(found);
    if (Cancelled()) {
        FailCancelled(SmtpStep::Connect);
        return false;
    }

    int code = 0;
    bool timedOut = false;
    int waited = 0;
    try {
        // The socket exists before the attempt, so that a deadline or the
        // user can end the attempt by shutting it down.
        socket = Poco::Net::StreamSocket(Poco::Net::SocketAddress::IPv4);
        m_alarm->Attach(SocketDescriptor(socket));
        m_alarm->Arm(m_connectTimeoutMs, SHUT_RDWR);
        socket.connect(Poco::Net::SocketAddress(host, port), Backstop(m_connectTimeoutMs));
    } catch (const Poco::TimeoutException&) {
        timedOut = true;
    } catch (const Poco::Exception& e) {
        code = ErrorCode(e, EIO);
    }
    timedOut = m_alarm->Disarm(waited) || timedOut;
    if (!Cancelled() && !timedOut && code == 0)
        return true;
    m_alarm->Detach();
    try {
        socket.close();
    } catch (const Poco::Exception&) {
    }
    if (Cancelled())
        FailCancelled(SmtpStep::Connect);
    else
        FailNetwork(SmtpStep::Connect, timedOut ? ETIMEDOUT : code, timedOut ? waited : 0);
    return false;
}

bool CSmtpSession::Connect(const char* server, unsigned short port)
{
    m_failure = {};
    Poco::Net::StreamSocket socket;
    if (!OpenSocket(server, port, socket))
        return false;
    m_client = std::make_unique<Client>(socket);
    m_client->setTimeout(Backstop(m_replyTimeoutMs));
    m_connected = true;

    if (!AwaitReply(SmtpStep::Greeting, 220))
        return false;
    return Command(SmtpStep::Helo, "HELO " + LocalHostName(), 250);
}

bool CSmtpSession::Connect(const char* server, unsigned short port, const SmtpOptions& options)
{
    const bool login = !options.user.empty();
    if (options.security == MailSecurity::None && !login)
        return Connect(server, port);
    m_failure = {};
    // A password goes only through a protected channel: without one, nothing
    // at all is sent.
    if (options.security == MailSecurity::None) {
        FailRefused(SmtpStep::Auth, QStringLiteral("Le mot de passe n'est jamais envoyé en clair : choisissez "
                                                   "STARTTLS ou TLS dans les réglages avancés du mail.\n"
                                                   "Le message n'a pas été envoyé."));
        return false;
    }
    const std::string name = server ? server : "";
    Poco::Net::StreamSocket socket;
    if (!OpenSocket(server, port, socket))
        return false;
    const Poco::Timespan timeout = Backstop(m_replyTimeoutMs);
    try {
        socket.setReceiveTimeout(timeout);
        socket.setSendTimeout(timeout);
    } catch (const Poco::Exception&) {
    }
    if (options.security == MailSecurity::Tls) {
        if (!Secure(name, options.trustedCertificates, true, &socket))
            return false;
    } else {
        m_client = std::make_unique<Client>(socket);
    }
    m_client->setTimeout(timeout);
    m_connected = true;

    std::string capabilities;
    if (!AwaitReply(SmtpStep::Greeting, 220) || !Ehlo(capabilities))
        return false;
    if (options.security == MailSecurity::StartTls) {
        bool offered = false;
        for (const std::string& extension : EhloExtensions(capabilities))
            offered = offered || extension == "STARTTLS";
        if (!offered) {
            FailRefused(SmtpStep::StartTls,
                        StepText(SmtpStep::StartTls) + QStringLiteral("\nRéponse du serveur : ")
                            + QuotedReply(capabilities));
            QuitQuietly();
            return false;
        }
        if (!Command(SmtpStep::StartTls, "STARTTLS", 220))
            return false;
        if (!Secure(name, options.trustedCertificates, false, nullptr))
            return false;
        // What the server said before the channel was protected counts no
        // more: its extensions are asked again inside.
        if (!Ehlo(capabilities))
            return false;
    }
    if (login && !Login(capabilities, options))
        return false;
    return true;
}

bool CSmtpSession::Ehlo(std::string& reply)
{
    reply.clear();
    return Expect(SmtpStep::Ehlo, 250, -1, [&](std::string& answer) {
        const int status = SendCommand(m_client->socket(), "EHLO " + LocalHostName(), answer);
        reply = answer;
        return status;
    });
}

bool CSmtpSession::Secure(const std::string& server, const std::string& trusted, bool fromFirstByte,
                          Poco::Net::StreamSocket* plain)
{
    static const bool initialised = (Poco::Net::initializeSSL(), true);
    (void)initialised;

    // Records why the certificate check failed; the error stands (nothing
    // ever accepts a certificate that failed).
    struct Watch {
        int error = 0;
        void OnError(const void*, Poco::Net::VerificationErrorArgs& args)
        {
            if (error == 0)
                error = args.errorNumber();
            args.setIgnoreError(false);
        }
    } watch;
    auto& manager = Poco::Net::SSLManager::instance();
    manager.ClientVerificationError += Poco::delegate(&watch, &Watch::OnError);
    QString failure;
    try {
        Poco::Net::Context::Params params;
        params.verificationMode = Poco::Net::Context::VERIFY_STRICT;
        params.verificationDepth = 9;
        params.caLocation = trusted;
        params.loadDefaultCAs = trusted.empty();
        Poco::Net::Context::Ptr context = new Poco::Net::Context(Poco::Net::Context::TLS_CLIENT_USE, params);
        context->requireMinimumProtocol(Poco::Net::Context::PROTO_TLSV1_2);
        // OpenSSL checks the name during the handshake (RFC 6125 rules), so
        // a wrong name fails there with its own reason; Poco's later check,
        // which skips local hosts and asks the resolver, is not used.
        context->enableExtendedCertificateVerification(false);
        X509_VERIFY_PARAM* check = SSL_CTX_get0_param(context->sslContext());
        X509_VERIFY_PARAM_set_hostflags(check, X509_CHECK_FLAG_NO_PARTIAL_WILDCARDS);
        Poco::Net::IPAddress address;
        const bool byAddress = Poco::Net::IPAddress::tryParse(server, address);
        if ((byAddress ? X509_VERIFY_PARAM_set1_ip_asc(check, server.c_str())
                       : X509_VERIFY_PARAM_set1_host(check, server.c_str(), server.size()))
            != 1)
            throw Poco::Net::SSLException("certificate name");
        // One deadline for the whole handshake: a server that sends a byte
        // now and then cannot stretch it.
        m_alarm->Arm(m_replyTimeoutMs, SHUT_RDWR);
        if (fromFirstByte) {
            const Poco::Net::SecureStreamSocket secure =
                Poco::Net::SecureStreamSocket::attach(*plain, server, context);
            m_client = std::make_unique<Client>(secure);
        } else {
            // Replacing the socket also drops whatever the server may have
            // sent in clear after its 220: it cannot pass for a reply inside
            // the protected channel.
            m_client->socket() = Poco::Net::SecureStreamSocket::attach(m_client->socket(), server, context);
        }
    } catch (const Poco::Exception& e) {
        failure = watch.error ? CertificateReason(watch.error, server)
                              : QStringLiteral("la connexion chiffrée n'a pas pu être établie (%1)")
                                    .arg(QString::fromStdString(e.displayText()));
    }
    manager.ClientVerificationError -= Poco::delegate(&watch, &Watch::OnError);
    int waited = 0;
    const bool timedOut = m_alarm->Disarm(waited);
    const bool cancelled = Cancelled();
    if (failure.isEmpty() && !timedOut && !cancelled)
        return true;

    m_failure = {};
    m_failure.kind = SmtpFailure::Kind::Secure;
    m_failure.step = SmtpStep::Secure;
    m_failure.code = watch.error;
    m_failure.timedOut = timedOut;
    m_failure.waitedMs = waited;
    if (timedOut)
        failure = QStringLiteral("pas de réponse du serveur en %1 secondes pendant la négociation du chiffrement")
                      .arg(SecondsText(waited));
    m_failure.description = StepText(SmtpStep::Secure) + QStringLiteral(" : ") + failure
        + QStringLiteral(".\nLe message n'a pas été envoyé.");
    if (cancelled)
        FailCancelled(SmtpStep::Secure);
    // The server awaits a handshake that failed: nothing more goes to it, not
    // even a QUIT in clear.
    m_connected = false;
    m_alarm->Detach();
    if (plain) {
        try {
            plain->close();
        } catch (const Poco::Exception&) {
        }
    }
    CloseSocket();
    return false;
}

bool CSmtpSession::Login(const std::string& ehloReply, const SmtpOptions& options)
{
    const std::string mechanism = ChooseAuth(EhloExtensions(ehloReply));
    if (mechanism.empty()) {
        FailRefused(SmtpStep::Auth,
                    QStringLiteral("Le serveur SMTP ne propose pas d'identification (AUTH) : le mot de passe "
                                   "n'a pas été envoyé, ni le message.\nRéponse du serveur : ")
                        + QuotedReply(ehloReply));
        QuitQuietly();
        return false;
    }
    const auto base64 = [](const std::string& text) {
        return QByteArray::fromStdString(text).toBase64().toStdString();
    };
    if (mechanism == "PLAIN")
        return Command(SmtpStep::Auth, "AUTH PLAIN " + base64(std::string(1, '\0') + options.user + '\0' + options.password),
                       235);
    return Command(SmtpStep::Auth, "AUTH LOGIN", 334) && Command(SmtpStep::Auth, base64(options.user), 334)
        && Command(SmtpStep::Auth, base64(options.password), 235);
}

bool CSmtpSession::Send(const CMailMessage& message)
{
    m_failure = {};
    if (!m_connected) {
        FailSystem(SmtpStep::MailFrom, ENOTCONN, SystemText(ENOTCONN));
        return false;
    }
    if (!message.FitsOnItsLines()) {
        m_failure.kind = SmtpFailure::Kind::Refused;
        m_failure.step = SmtpStep::Check;
        m_failure.description = StepText(SmtpStep::Check);
        QuitQuietly();
        return false;
    }
    if (!Command(SmtpStep::MailFrom, "MAIL FROM:<" + message.Sender().mailbox + ">", 250)
        || !Command(SmtpStep::RcptTo, "RCPT TO:<" + message.Recipient().mailbox + ">", 250, 251)
        || !Command(SmtpStep::Data, "DATA", 354))
        return false;

    const std::string data = message.Data(std::time(nullptr));
    try {
        // Poco's mail stream doubles the dot that begins a line (the data
        // comes with CR LF line breaks only) and ends the data with ".\r\n".
        Poco::Net::SocketOutputStream socketStream(m_client->socket());
        Poco::Net::MailOutputStream mailStream(socketStream);
        mailStream.write(data.data(), std::streamsize(data.size()));
        mailStream.close();
        socketStream.flush();
        if (!socketStream.good())
            throw Poco::IOException("send", EPIPE);
    } catch (const Poco::Exception& e) {
        if (Cancelled())
            FailCancelled(SmtpStep::EndOfData);
        else
            FailNetwork(SmtpStep::EndOfData, ErrorCode(e, EIO));
        QuitQuietly();
        return false;
    }
    return AwaitReply(SmtpStep::EndOfData, 250);
}

bool CSmtpSession::Quit()
{
    m_failure = {};
    if (!m_connected)
        return true;
    if (Cancelled()) {
        QuitQuietly();
        FailCancelled(SmtpStep::Quit);
        return false;
    }
    std::string reply;
    int status = 0;
    bool timedOut = false;
    int code = 0;
    m_alarm->Arm(m_replyTimeoutMs, SHUT_RD);
    try {
        status = SendCommand(m_client->socket(), "QUIT", reply);
    } catch (const ReplyTooLong& e) {
        m_connected = false;
        CloseSocket();
        FailTooLong(SmtpStep::Quit, e.Start());
        return false;
    } catch (const Poco::TimeoutException&) {
        timedOut = true;
    } catch (const Poco::Exception& e) {
        code = ErrorCode(e, EIO);
    }
    int waited = 0;
    timedOut = m_alarm->Disarm(waited) || timedOut;
    // Whatever the answer, the session is over: no second QUIT.
    m_connected = false;
    CloseSocket();
    if (Cancelled()) {
        FailCancelled(SmtpStep::Quit);
        return false;
    }
    if (code != 0 && !timedOut) {
        FailNetwork(SmtpStep::Quit, code);
        return false;
    }
    if (status != 221) {
        FailSmtp(SmtpStep::Quit, status, reply, timedOut, waited);
        return false;
    }
    return true;
}

bool CSmtpSession::Command(SmtpStep step, const std::string& line, int expected, int alsoAccepted)
{
    return Expect(step, expected, alsoAccepted, [&](std::string& reply) { return SendCommand(m_client->socket(), line, reply); });
}

bool CSmtpSession::AwaitReply(SmtpStep step, int expected, int alsoAccepted)
{
    return Expect(step, expected, alsoAccepted,
                  [&](std::string& reply) { return ReceiveReply(m_client->socket(), reply); });
}

bool CSmtpSession::Expect(SmtpStep step, int expected, int alsoAccepted,
                          const std::function<int(std::string& reply)>& exchange)
{
    if (Cancelled()) {
        FailCancelled(step);
        QuitQuietly();
        return false;
    }
    std::string reply;
    int status = 0;
    bool timedOut = false;
    int code = 0;
    bool unreadable = false;
    m_alarm->Arm(m_replyTimeoutMs, SHUT_RD);
    try {
        status = exchange(reply);
    } catch (const ReplyTooLong& e) {
        FailTooLong(step, e.Start());
        QuitQuietly();
        return false;
    } catch (const Poco::TimeoutException&) {
        timedOut = true;
    } catch (const Poco::Exception& e) {
        // A system error carries its number; anything else is the reader
        // refusing what the server sent (a line without end, say).
        code = e.code() > 0 ? e.code() : 0;
        unreadable = code == 0;
    }
    int waited = 0;
    timedOut = m_alarm->Disarm(waited) || timedOut;
    if (Cancelled())
        FailCancelled(step);
    else if (timedOut)
        FailSmtp(step, 0, std::string(), true, waited);
    else if (code != 0)
        FailNetwork(step, code);
    else if (unreadable)
        FailRefused(step, StepText(step) + QStringLiteral("\nRéponse du serveur trop longue : la session a été arrêtée."));
    else if (status == expected || status == alsoAccepted)
        return true;
    else
        FailSmtp(step, status, reply, false);
    QuitQuietly();
    return false;
}

void CSmtpSession::QuitQuietly()
{
    if (m_connected && m_client) {
        m_connected = false;
        // After a deadline or a cancel the reading side is shut: the QUIT
        // still goes out, and its reply is not awaited.
        m_alarm->Arm(m_replyTimeoutMs, SHUT_RD);
        try {
            std::string reply;
            SendCommand(m_client->socket(), "QUIT", reply);
        } catch (const Poco::Exception&) {
            // The outcome of this QUIT changes nothing: the failure before it
            // is the one reported.
        }
        int waited = 0;
        m_alarm->Disarm(waited);
    }
    m_connected = false;
    CloseSocket();
}

void CSmtpSession::CloseSocket()
{
    m_alarm->Detach();
    if (!m_client)
        return;
    try {
        m_client->socket().close();
    } catch (const Poco::Exception&) {
    }
}

} // namespace Share
