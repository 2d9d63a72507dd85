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

#include <cerrno>
#include <cstring>
#include <ctime>
#include <netdb.h>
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

namespace {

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

// One reply of the server, its lines joined by LF, and its code: a line
// "NNN-..." goes on, the next line with a code and no "-" ends the reply
// with that code; a first line without a code is a reply of its own (code 0).
// Read line by line rather than with Poco's receiveStatusMessage, which,
// when the server closes the connection in the middle of a continued reply,
// goes on reading the closed socket for ever: here the end of the connection
// ends the reply, with code 0.
int ReceiveReply(Poco::Net::DialogSocket& socket, std::string& reply)
{
    reply.clear();
    for (bool first = true;; first = false) {
        std::string line;
        const bool more = socket.receiveMessage(line);
        if (!more && line.empty())
            return 0; // the connection ended before this line
        if (!first)
            reply += '\n';
        reply += line;
        const int code = ReplyCode(line);
        const bool goesOn = code != 0 && line.size() > 3 && line[3] == '-';
        if (first && code == 0)
            return 0;
        if (code != 0 && !goesOn)
            return code;
        if (!more)
            return 0;
    }
}

// A command line (CR LF added) and the reply to it.
int SendCommand(Poco::Net::DialogSocket& socket, const std::string& line, std::string& reply)
{
    socket.sendMessage(line);
    return ReceiveReply(socket, reply);
}

} // namespace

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
    case SmtpStep::Check:
        return QStringLiteral("L'adresse de l'expéditeur, celle du destinataire et l'objet doivent "
                              "tenir chacun sur une seule ligne : le message n'a pas été envoyé.");
    default: return QString();
    }
}

CSmtpSession::CSmtpSession(int replyTimeoutMs)
    : m_replyTimeoutMs(replyTimeoutMs > 0 ? replyTimeoutMs : kDefaultReplyTimeoutMs)
{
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

void CSmtpSession::FailSmtp(SmtpStep step, int status, const std::string& reply, bool timedOut)
{
    m_failure = {};
    m_failure.kind = SmtpFailure::Kind::Smtp;
    m_failure.step = step;
    m_failure.code = status;
    m_failure.reply = reply;
    QString text = StepText(step);
    if (timedOut)
        text += QStringLiteral("\nPas de réponse du serveur en %1 secondes.").arg(m_replyTimeoutMs / 1000.0);
    else if (reply.empty())
        text += QStringLiteral("\nLe serveur a fermé la connexion sans répondre.");
    else
        text += QStringLiteral("\nRéponse du serveur : ") + QString::fromLatin1(reply.data(), int(reply.size()));
    m_failure.description = text;
}

bool CSmtpSession::Connect(const char* server, unsigned short port)
{
    m_failure = {};
    // IPv4, the name resolved by the system so that its own text reports a
    // name it cannot find.
    addrinfo hints = {};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    const int resolved = getaddrinfo(server ? server : "", nullptr, &hints, &found);
    if (resolved != 0 || !found) {
        const int code = resolved == EAI_SYSTEM ? errno : resolved;
        FailSystem(SmtpStep::Resolve, code,
                   resolved == EAI_SYSTEM ? SystemText(code) : QString::fromLocal8Bit(gai_strerror(resolved)));
        if (found)
            freeaddrinfo(found);
        return false;
    }
    const auto* ipv4 = reinterpret_cast<const sockaddr_in*>(found->ai_addr);
    const Poco::Net::IPAddress host(&ipv4->sin_addr, sizeof ipv4->sin_addr);
    freeaddrinfo(found);

    const Poco::Timespan timeout(Poco::Timespan::TimeDiff(m_replyTimeoutMs) * 1000);
    try {
        Poco::Net::StreamSocket socket;
        socket.connect(Poco::Net::SocketAddress(host, port), timeout);
        m_client = std::make_unique<Client>(socket);
        m_client->setTimeout(timeout);
    } catch (const Poco::TimeoutException& e) {
        FailSystem(SmtpStep::Connect, ETIMEDOUT, SystemText(ErrorCode(e, ETIMEDOUT)));
        return false;
    } catch (const Poco::Exception& e) {
        const int code = ErrorCode(e, 0);
        FailSystem(SmtpStep::Connect, code, code ? SystemText(code) : QString::fromStdString(e.displayText()));
        return false;
    }
    m_connected = true;

    if (!AwaitReply(SmtpStep::Greeting, 220))
        return false;
    std::string hostName;
    try {
        hostName = Poco::Net::DNS::hostName();
    } catch (const Poco::Exception&) {
        hostName = "localhost";
    }
    return Command(SmtpStep::Helo, "HELO " + hostName, 250);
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
        FailSystem(SmtpStep::EndOfData, ErrorCode(e, EIO), SystemText(ErrorCode(e, EIO)));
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
    std::string reply;
    int status = 0;
    bool timedOut = false;
    try {
        status = SendCommand(m_client->socket(), "QUIT", reply);
    } catch (const Poco::TimeoutException&) {
        timedOut = true;
    } catch (const Poco::Exception& e) {
        m_connected = false;
        CloseSocket();
        FailSystem(SmtpStep::Quit, ErrorCode(e, EIO), SystemText(ErrorCode(e, EIO)));
        return false;
    }
    // Whatever the answer, the session is over: no second QUIT.
    m_connected = false;
    CloseSocket();
    if (status != 221) {
        FailSmtp(SmtpStep::Quit, status, reply, timedOut);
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
    std::string reply;
    int status = 0;
    try {
        status = exchange(reply);
    } catch (const Poco::TimeoutException&) {
        FailSmtp(step, 0, std::string(), true);
        QuitQuietly();
        return false;
    } catch (const Poco::Exception& e) {
        FailSystem(step, ErrorCode(e, EIO), SystemText(ErrorCode(e, EIO)));
        QuitQuietly();
        return false;
    }
    if (status != expected && status != alsoAccepted) {
        FailSmtp(step, status, reply, false);
        QuitQuietly();
        return false;
    }
    return true;
}

void CSmtpSession::QuitQuietly()
{
    if (m_connected && m_client) {
        m_connected = false;
        try {
            std::string reply;
            SendCommand(m_client->socket(), "QUIT", reply);
        } catch (const Poco::Exception&) {
            // The outcome of this QUIT changes nothing: the failure before it
            // is the one reported.
        }
    }
    m_connected = false;
    CloseSocket();
}

void CSmtpSession::CloseSocket()
{
    if (!m_client)
        return;
    try {
        m_client->socket().close();
    } catch (const Poco::Exception&) {
    }
}

} // namespace Share
