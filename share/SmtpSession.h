// One SMTP session with the user's server, over Poco's SMTP client: connect,
// HELO (or EHLO, STARTTLS or TLS from the first byte, and a login), one mail
// to one recipient, QUIT. Every failure is kept with a description for the
// error box; nothing is thrown to the caller.
#pragma once

#include "settings/Settings.h"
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
    None,
    Resolve,
    Connect,
    Greeting,
    Helo,
    MailFrom,
    RcptTo,
    Data,
    EndOfData,
    Quit,
    Check,
    // The steps of a protected or logged-in session.
    Ehlo,
    StartTls,
    Secure,
    Auth
};

// What a connection asks for beyond the plain default.
struct SmtpOptions {
    MailSecurity security = MailSecurity::None;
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
        System,   // the system refused (name, socket, connection): `code` is its error number
        Smtp,     // the server answered something else than awaited, or nothing in time
        Refused,  // the mail was not fit to be sent; nothing went to the server for it
        Secure,   // the protected channel could not be set up (certificate,
                  // handshake): `code` is the certificate check's error, if any
        Cancelled // the user gave up the session (Cancel): nothing to report
    };
    Kind kind = Kind::None;
    SmtpStep step = SmtpStep::None;
    int code = 0;          // errno or resolver code (System), the reply's status (Smtp)
    bool timedOut = false; // a wait ran out: `waitedMs` is how long it really lasted
    int waitedMs = 0;
    std::string reply;   // the server's last reply, as received
    QString description; // what the error box says
};

class CSmtpSession {
public:
    // Each reply wait (a whole reply, however the server trickles it) and
    // each TLS handshake lasts at most the reply timeout; the connection
    // attempt at most the connection timeout.
    static constexpr int kDefaultReplyTimeoutMs = 60000;
    static constexpr int kDefaultConnectTimeoutMs = 30000;

    // A connection timeout of 0 or less takes the default, or the reply
    // timeout when that is shorter.
    explicit CSmtpSession(int replyTimeoutMs = kDefaultReplyTimeoutMs, int connectTimeoutMs = 0);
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

    // Ends the session from any thread: a wait in progress ends at once, a
    // connection that is up gets its QUIT (its reply not awaited), and the
    // step fails with the kind Cancelled. Name resolution cannot be
    // interrupted: the session stops right after it.
    void Cancel();
    bool Cancelled() const;

    bool IsConnected() const { return m_connected; }
    int ReplyTimeoutMs() const { return m_replyTimeoutMs; }
    int ConnectTimeoutMs() const { return m_connectTimeoutMs; }
    const SmtpFailure& Failure() const { return m_failure; }

private:
    class Client;
    class Alarm;
    bool Command(SmtpStep step, const std::string& line, int expected, int alsoAccepted = -1);
    bool AwaitReply(SmtpStep step, int expected, int alsoAccepted = -1);
    // One exchange with the server (a command sent, or a reply awaited) and
    // its reply checked; a failure is recorded and the session quits.
    bool Expect(SmtpStep step, int expected, int alsoAccepted,
                const std::function<int(std::string& reply)>& exchange);
    void FailSystem(SmtpStep step, int code, const QString& text);
    // A system error as the user reads it: its own text for the usual
    // network failures, naming the server and the port.
    void FailNetwork(SmtpStep step, int code, int waitedMs = 0);
    void FailSmtp(SmtpStep step, int status, const std::string& reply, bool timedOut, int waitedMs = 0);
    void FailCancelled(SmtpStep step);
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
    int m_connectTimeoutMs;
    std::string m_server;
    unsigned short m_port = 0;
    std::unique_ptr<Alarm> m_alarm;
    std::unique_ptr<Client> m_client;
    bool m_connected = false;
    SmtpFailure m_failure;
};

// The text naming a step in a failure description.
QString StepText(SmtpStep step);

// A duration as a box quotes it, in seconds: "60", "1,5" (French decimal
// comma, to the tenth).
QString SecondsText(int ms);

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
