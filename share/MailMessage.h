// The mail that carries a joke: its addresses, its header lines and its body,
// as they go to the SMTP server.
//
// The program's texts are Windows-1252, so the body and every encoded word
// are labelled "windows-1252": the bytes 0x80-0x9F (’ … œ €) are characters
// there, not in ISO-8859-1, and a mail reader shows the joke exactly.
#pragma once

#include <QString>
#include <cstddef>
#include <ctime>
#include <string>

namespace Share {

// Size of the buffer the mail body is composed in, terminator included.
constexpr std::size_t MAIL_BODY_SIZE = 20480;

constexpr const char* kMailCharset = "windows-1252";
constexpr const char* kMailContentType = "text/plain";
// The "X-Mailer" line: the client's own name and version.
extern const char* const kMailer;

// An address as the mail writes it: display name (may be empty) and mailbox.
struct Address {
    std::string name;
    std::string mailbox;
};

// Reads one address from a text: "Name <mailbox>", "mailbox (Name)" or a bare
// mailbox. The text is never split: commas, semicolons and blanks are no
// separators, so it always names exactly one address.
Address ParseAddress(const char* text);

// Composes the body of the mail into `body` (`size` bytes, terminator
// included): title, an empty line, the joke, two empty lines, then the line
// "Blague envoyée à partir de QuolibracLite v1.0" and the web site URL. When
// it would not fit, the joke text is cut so that the footer always does.
std::size_t ComposeBody(char* body, std::size_t size, const char* title, const char* joke);

// Every line break of `text` (LF, CR or CR LF) as CR LF.
std::string CrLfLineBreaks(const std::string& text);

// A header text as RFC 2047 encoded words (Q encoding, charset
// windows-1252) when it holds a byte of 128 or more; plain ASCII unchanged.
std::string EncodeWord(const std::string& text);

// "mailbox" alone, or "name <mailbox>" (the name encoded when needed).
std::string FormatAddress(const Address& address);

// The date as a header writes it: "Thu, 17 Dec 2026 06:15:02 +0100", local
// time, English names.
std::string FormatDate(std::time_t when);

// A body as quoted-printable (RFC 2045): the mail is then 7-bit clean on any
// server. `text` has CR LF line breaks; so has the result, whose lines hold
// at most 76 characters (soft line breaks "=" CR LF where a line is longer).
std::string QuotedPrintable(const std::string& text);

// A new Message-ID: "<" a random part "@" `domain` ">" (the domain of the
// sender's mailbox; "localhost" when it has none, or one of other
// characters than letters, digits, dots and hyphens).
std::string MakeMessageId(const std::string& domain);

// The domain of a mailbox: what follows its last "@", or empty.
std::string MailboxDomain(const std::string& mailbox);

// Whether a text holds a CR or an LF: such a text would end a command or a
// header line early and let the rest be read as commands or headers of its
// own.
bool HoldsLineBreak(const std::string& text);

class CMailMessage {
public:
    // The one recipient ("To"); a second call replaces it.
    void AddRecipient(const Address& recipient) { m_recipient = recipient; }
    // The sender; a new Message-ID in the sender's domain goes with it.
    void SetSender(const Address& sender);
    void SetMessageId(const std::string& id) { m_messageId = id; }
    void SetSubject(const char* subject) { m_subject = subject ? subject : ""; }
    void SetContent(const char* body) { m_body = body ? body : ""; }

    const Address& Sender() const { return m_sender; }
    const Address& Recipient() const { return m_recipient; }
    const std::string& Subject() const { return m_subject; }
    const std::string& Content() const { return m_body; }
    const std::string& MessageId() const { return m_messageId; }

    // True when no address or subject holds a line break (see HoldsLineBreak).
    bool FitsOnItsLines() const;

    // The header lines, each ended by CR LF: From, To, Subject, X-Mailer,
    // MIME-Version, Content-Type, Content-Transfer-Encoding, Date, Message-ID.
    std::string Header(std::time_t when) const;
    // What follows DATA before the dots are stuffed: the header, an empty
    // line, the body with CR LF line breaks in quoted-printable, and the
    // CR LF that opens the end of data. The SMTP session stuffs the dots and
    // adds ".\r\n".
    std::string Data(std::time_t when) const;

private:
    Address m_sender;
    Address m_recipient;
    std::string m_subject;
    std::string m_body;
    std::string m_messageId;
};

} // namespace Share
