// "Send this joke": the checks of the mail fields before any connection, the
// port chosen from the protection, the password from the keyring or the
// user, the SMTP session, and its failure as the French text the window
// shows. Widget-free: the window drives it and supplies the desktop's parts
// (keyring, password question, session) as functions.
#pragma once

#include "share/SmtpSession.h"

#include <QString>
#include <atomic>
#include <functional>
#include <memory>
#include <string>

class CSettings;

namespace Share {

// The fields the mail dialog checks, in its order.
enum class MailField { None,
                       Sender,
                       Server,
                       Recipient };

// What a check found: no field when all is well.
struct MailCheck {
    MailField field = MailField::None;
    QString text; // the box's text, naming the field
    bool Ok() const { return field == MailField::None; }
};

// The label of a field in the mail dialog: "En tant que", "En utilisant le
// serveur smtp", "Vers".
QString MailFieldLabel(MailField field);

// Whether `mailbox` is "local@domain": an ASCII local part (the characters
// RFC 5322 allows unquoted, dots between them) and a host name as domain.
bool IsMailbox(const std::string& mailbox);
// Whether `name` is a host name (labels of letters, digits and hyphens, at
// most 253 characters in all) or a dotted IPv4 address.
bool IsServerName(const QString& name);

// The box for a text longer than `maxChars` in the field labelled `label`.
QString TooLongText(const QString& label, int maxChars, int length);
// The length check alone, for a field labelled `label`: empty when the
// text fits.
QString CheckLength(const QString& label, const QString& text, int maxChars);

// The mail dialog's three fields checked before anything connects: none
// empty, none too long, the sender and the recipient each one address
// (with an optional display name), a single recipient, a server name that
// is a host name or an IPv4 address. The first fault found, in the dialog's
// order.
MailCheck CheckMailFields(const QString& sender, const QString& server, const QString& recipient);

// What the window supplies.
struct MailDesk {
    // The kept password of the keyring account "user@server"; false when
    // there is none (or no keyring).
    std::function<bool(const QString& account, QString& password)> keyring;
    // The password asked of the user for `user` on `server`; false when
    // the user gives up.
    std::function<bool(const QString& user, const QString& server, QString& password)> ask;
    // A new session whose waits last `replyTimeoutMs`.
    std::function<std::unique_ptr<CSmtpSession>(int replyTimeoutMs)> session;
    // The certificate authorities a protected session trusts (empty: the
    // system's).
    std::function<std::string()> trust;
};

class CJokeMailer {
public:
    enum class Outcome {
        Sent,
        Failed,    // FailureText() says why
        Cancelled, // the user ended the session: nothing to report
        GaveUp     // the user gave up the password question: nothing sent
    };

    // Takes the server, the addresses and the connection from `settings`;
    // `plainPort` is the port of an unprotected session whose settings
    // name none.
    CJokeMailer(const CSettings& settings, unsigned short plainPort, MailDesk desk);
    ~CJokeMailer();
    CJokeMailer(const CJokeMailer&) = delete;
    CJokeMailer& operator=(const CJokeMailer&) = delete;

    // On the window's thread: the port, the protection, the password (asked
    // only when the session may send it) and the session. False when the
    // user gave up the password question.
    bool Prepare();
    // On any thread, after Prepare: connects, sends the mail made of
    // `subject` and the body composed from `title` and `joke`, quits.
    Outcome Send(const char* subject, const char* title, const char* joke);
    // From any thread: ends the session at once (see CSmtpSession::Cancel).
    void Cancel();

    unsigned short Port() const { return m_port; }
    const SmtpOptions& Options() const { return m_options; }
    const std::string& Server() const { return m_server; }
    // The longest a reply is awaited.
    int ReplyTimeoutMs() const;
    // The French text of the failure, for the error box.
    const QString& FailureText() const { return m_failureText; }

private:
    MailDesk m_desk;
    std::string m_server;
    std::string m_sender;
    std::string m_recipient;
    std::string m_user;
    MailSecurity m_security = MailSecurity::None;
    unsigned short m_port = 0;
    SmtpOptions m_options;
    std::unique_ptr<CSmtpSession> m_session;
    std::atomic<bool> m_cancelled{false};
    QString m_failureText;
};

} // namespace Share
