// One SMTP session with the user's server, over Poco's SMTP client: connect,
// HELO (or EHLO, STARTTLS or TLS from the first byte, and a login), one mail
// to one recipient, QUIT. Every failure is kept with a description for the
// error box; nothing is thrown to the caller.
#pragma once

#include "share/MailMessage.h"

#include <QString>
#include <functional>

namespace Poco::Net {
class StreamSocket;
}
#include <memory>
#include <string>
#include <vector>

namespace Share {

// The steps of the dialogue, as a failure names them.
enum class SmtpStep {
    None, Resolve, Connect, Greeting, Helo, MailFrom, RcptTo, Data, EndOfData, Quit, Check,
    // The steps of a protected or logged-in session.
    Ehlo, StartTls, Secure, Auth
};

// How the connection is protected: not at all, STARTTLS after the greeting,
// or TLS from the first byte (implicit TLS, usually port 465).
enum class SmtpSecurity { None, StartTls, Tls };

// What a connection asks for beyond the plain default.
struct SmtpOptions {
    SmtpSecurity security = SmtpSecurity::None;
    // A login (AUTH PLAIN or LOGIN) when not empty; both in UTF-8.
    std::string user;
    std::string password;
    // The certificate authorities trusted for the server's certificate: a
    // file or a folder of PEM certificates; empty for the system's store.
    std::string trustedCertificates;
};

struct SmtpFailure {
    enum class Kind {
        None,
        System, // the system refused (name, socket, connection): `code` is its error number
        Smtp,   // the server answered something else than awaited, or nothing in time
        Refused, // the mail was not fit to be sent; nothing went to the server for it
        Secure   // the protected channel could not be set up (certificate,
                 // handshake): `code` is the certificate check's error, if any
    };
    Kind kind = Kind::None;
    SmtpStep step = SmtpStep::None;
    int code = 0;          // errno or resolver code (System), the reply's status (Smtp)
    std::string reply;     // the server's last reply, as received
    QString description;   // what the error box says
};

class CSmtpSession {
public:
    // Each connection attempt and each reply wait lasts at most this long.
    static constexpr int kDefaultReplyTimeoutMs = 60000;

    explicit CSmtpSession(int replyTimeoutMs = kDefaultReplyTimeoutMs);
    // A session still connected sends QUIT, ignores its outcome and closes.
    virtual ~CSmtpSession();
    CSmtpSession(const CSmtpSession&) = delete;
    CSmtpSession& operator=(const CSmtpSession&) = delete;

    // Resolves `server` (a dotted IPv4 address or a host name), connects,
    // awaits the greeting 220, sends "HELO <local host name>", awaits 250.
    virtual bool Connect(const char* server, unsigned short port);
    // The same with a protected channel and/or a login: EHLO in place of
    // HELO, STARTTLS when asked (and EHLO again inside the channel), then
    // AUTH PLAIN or LOGIN, whichever the server offers. The server's
    // certificate must chain to a trusted authority and name `server`;
    // otherwise nothing more is sent. A login is never sent in clear: without
    // protection, or when the server offers no AUTH, the session stops before
    // it. Without security and login this is the plain Connect above.
    virtual bool Connect(const char* server, unsigned short port, const SmtpOptions& options);
    // MAIL FROM, RCPT TO, DATA, the message, the end of data. A message
    // whose addresses or subject hold a line break is refused before any of
    // it goes out.
    virtual bool Send(const CMailMessage& message);
    // QUIT, awaits 221, closes.
    virtual bool Quit();

    bool IsConnected() const { return m_connected; }
    int ReplyTimeoutMs() const { return m_replyTimeoutMs; }
    const SmtpFailure& Failure() const { return m_failure; }

private:
    class Client;
    bool Command(SmtpStep step, const std::string& line, int expected, int alsoAccepted = -1);
    bool AwaitReply(SmtpStep step, int expected, int alsoAccepted = -1);
    // One exchange with the server (a command sent, or a reply awaited) and
    // its reply checked; a failure is recorded and the session quits.
    bool Expect(SmtpStep step, int expected, int alsoAccepted,
                const std::function<int(std::string& reply)>& exchange);
    void FailSystem(SmtpStep step, int code, const QString& text);
    void FailSmtp(SmtpStep step, int status, const std::string& reply, bool timedOut);
    void FailRefused(SmtpStep step, const QString& text);
    // A reply past the bounds of a sane server; `start` is its beginning.
    void FailTooLong(SmtpStep step, const std::string& start);
    bool OpenSocket(const char* server, unsigned short port, Poco::Net::StreamSocket& socket);
    bool Ehlo(std::string& reply);
    bool Secure(const std::string& server, const std::string& trusted, bool fromFirstByte,
                Poco::Net::StreamSocket* plain);
    bool Login(const std::string& ehloReply, const SmtpOptions& options);
    // After a failure while connected: one QUIT, its outcome ignored, then
    // the socket closed.
    void QuitQuietly();
    void CloseSocket();

    int m_replyTimeoutMs;
    std::unique_ptr<Client> m_client;
    bool m_connected = false;
    SmtpFailure m_failure;
};

// The text naming a step in a failure description.
QString StepText(SmtpStep step);

// Why a server's certificate was refused, from the certificate check's error
// number (OpenSSL's X509_V_ERR_...), in words: an unknown authority, a name
// mismatch, an expired certificate...
QString CertificateReason(int verifyError, const std::string& server);

// The extensions an EHLO reply announces: each line's keyword in capitals,
// with its parameters ("AUTH PLAIN LOGIN", "STARTTLS").
std::vector<std::string> EhloExtensions(const std::string& reply);
// The login mechanism to use from those: "PLAIN", else "LOGIN", else empty.
std::string ChooseAuth(const std::vector<std::string>& extensions);

} // namespace Share
