// One SMTP session with the user's server, over Poco's SMTP client: connect,
// HELO, one mail to one recipient, QUIT. Every failure is kept with a
// description for the error box; nothing is thrown to the caller.
#pragma once

#include "share/MailMessage.h"

#include <QString>
#include <functional>
#include <memory>
#include <string>

namespace Share {

// The steps of the dialogue, as a failure names them.
enum class SmtpStep { None, Resolve, Connect, Greeting, Helo, MailFrom, RcptTo, Data, EndOfData, Quit, Check };

struct SmtpFailure {
    enum class Kind {
        None,
        System, // the system refused (name, socket, connection): `code` is its error number
        Smtp,   // the server answered something else than awaited, or nothing in time
        Refused // the mail was not fit to be sent; nothing went to the server for it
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

} // namespace Share
