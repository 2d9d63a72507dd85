/*
 * Builds the pieces of an outgoing mail as byte strings: it parses a typed address, composes the
 * body in a fixed buffer, and encodes header words, the date, line breaks and a quoted-printable
 * body. CMailMessage holds the addresses, subject, body and Message-ID. SetSender draws a new
 * random Message-ID in the sender's domain, and FitsOnItsLines rejects header texts that hold line
 * breaks. Data joins Header, an empty line, and the body turned into CR LF then quoted-printable.
 * The free helpers share no state.
 */
#include "share/MailMessage.h"

#include "share/JokeText.h"

#include "BuildConfig.h"
#include "base/Cp1252Literal.h"

#include <Poco/Net/MailMessage.h>

#include <QRandomGenerator>

#include <algorithm>
#include <cstdio>

namespace Share {

const char* const kMailer = "QuolibracLite 1.0";

namespace {

const char kWhiteSpace[] = " \t\r\n\f\v";

std::string Trim(const std::string& text)
{
    // An empty or all-blank text gives an empty string.
    const std::size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string::npos)
        return {};
    const std::size_t last = text.find_last_not_of(kWhiteSpace);
    return text.substr(first, last - first + 1);
}

std::string TrimEnd(const std::string& text)
{
    const std::size_t last = text.find_last_not_of(kWhiteSpace);
    return last == std::string::npos ? std::string() : text.substr(0, last + 1);
}

// The first `open` and the first `close` when the close stands at least two
// characters after the open (so that something stands between them).
bool FindPair(const std::string& text, char open, char close, std::size_t& at, std::size_t& to)
{
    at = text.find(open);
    to = text.find(close);
    // Requiring to >= at + 2 rejects "<>" with nothing inside, and a close that comes before the
    // open. For example, "a>b<c" gives at 3 and to 1, which fails.
    return at != std::string::npos && to != std::string::npos && to >= at + 2;
}

} // namespace

Address ParseAddress(const char* text)
{
    const std::string trimmed = Trim(text ? text : "");
    Address address;
    std::size_t at = 0;
    std::size_t to = 0;
    if (FindPair(trimmed, '<', '>', at, to)) {
        address.mailbox = trimmed.substr(at + 1, to - at - 1);
        address.name = Trim(trimmed.substr(0, at));
    } else if (FindPair(trimmed, '(', ')', at, to)) {
        address.mailbox = TrimEnd(trimmed.substr(0, at));
        address.name = Trim(trimmed.substr(at + 1, to - at - 1));
    } else {
        address.mailbox = trimmed;
    }
    return address;
}

std::size_t ComposeBody(char* body, std::size_t size, const char* title, const char* joke)
{
    static const char* const kTail = QL_CP1252("\n\n\nBlague envoyée à partir de QuolibracLite v1.0\n" QL_WEB_URL "\n");
    return AssembleJokeText(body, size, title, "\n\n", joke, kTail);
}

std::string CrLfLineBreaks(const std::string& text)
{
    std::string out;
    out.reserve(text.size() + text.size() / 16 + 2);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // A CR LF pair becomes one CR LF, and a lone CR or LF also becomes CR LF. For example,
        // "a\r\nb\rc\n" becomes "a\r\nb\r\nc\r\n".
        if (c == '\r') {
            out += "\r\n";
            if (i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else if (c == '\n') {
            out += "\r\n";
        } else {
            out += c;
        }
    }
    return out;
}

std::string EncodeWord(const std::string& text)
{
    // Poco answers plain ASCII unchanged and folds long encoded texts into
    // several encoded words.
    return Poco::Net::MailMessage::encodeWord(text, kMailCharset);
}

std::string FormatAddress(const Address& address)
{
    if (address.name.empty())
        return address.mailbox;
    return EncodeWord(address.name) + " <" + address.mailbox + ">";
}

std::string FormatDate(std::time_t when)
{
    // English names whatever the locale, as the mail format wants them.
    static const char* const kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::tm local = {};
    localtime_r(&when, &local);
    // tm_gmtoff is in seconds east of UTC. For example, -18000 gives offset -300 and magnitude
    // 300, written as "-0500"; +19800 gives "+0530".
    const long offset = local.tm_gmtoff / 60; // minutes east of UTC
    const long magnitude = offset < 0 ? -offset : offset;
    char text[64];
    // The modulo keeps both indexes inside their name tables.
    std::snprintf(text, sizeof text, "%s, %02d %s %04d %02d:%02d:%02d %c%02ld%02ld", kDays[local.tm_wday % 7],
                  local.tm_mday, kMonths[local.tm_mon % 12], local.tm_year + 1900, local.tm_hour, local.tm_min,
                  local.tm_sec, offset < 0 ? '-' : '+', magnitude / 60, magnitude % 60);
    return text;
}

std::string QuotedPrintable(const std::string& text)
{
    static const char kHex[] = "0123456789ABCDEF";
    constexpr std::size_t kMaxLine = 76;
    std::string out;
    out.reserve(text.size() + text.size() / 4 + 8);
    std::size_t start = 0;
    // The <= lets a text that ends in CR LF run once more on the empty last line, which adds
    // nothing. An empty text gives an empty result.
    while (start <= text.size()) {
        std::size_t end = text.find("\r\n", start);
        const bool last = end == std::string::npos;
        if (last)
            end = text.size();
        std::size_t column = 0;
        for (std::size_t i = start; i < end; ++i) {
            const auto c = static_cast<unsigned char>(text[i]);
            // A blank at the end of a line is encoded: a transport may drop it.
            const bool blankAtEnd = (c == ' ' || c == '\t') && i + 1 == end;
            // Printable ASCII other than '=' stays as it is, and so do blanks unless they end the
            // line; every other byte becomes =XX.
            const bool plain = ((c >= 33 && c <= 126 && c != '=') || c == ' ' || c == '\t') && !blankAtEnd;
            const std::size_t width = plain ? 1 : 3;
            // Room for the piece and, unless it ends the line, a soft break.
            const std::size_t room = i + 1 == end ? kMaxLine : kMaxLine - 1;
            if (column + width > room) {
                out += "=\r\n";
                column = 0;
            }
            if (plain) {
                out += char(c);
            } else {
                out += '=';
                // High nibble, then low nibble: '=' (0x3D) is written "=3D".
                out += kHex[c >> 4];
                out += kHex[c & 15];
            }
            column += width;
        }
        if (last)
            break;
        out += "\r\n";
        // Skips the CR LF that ended this line, which was already written above.
        start = end + 2;
    }
    return out;
}

std::string MailboxDomain(const std::string& mailbox)
{
    const std::size_t at = mailbox.rfind('@');
    return at == std::string::npos ? std::string() : mailbox.substr(at + 1);
}

std::string MakeMessageId(const std::string& domain)
{
    // 128 random bits from the system's source, in hexadecimal.
    static const char kHex[] = "0123456789abcdef";
    std::string id = "<";
    // Four 32-bit words of eight hex digits each make 32 hex digits.
    for (int i = 0; i < 4; ++i) {
        const quint32 word = QRandomGenerator::system()->generate();
        for (int shift = 28; shift >= 0; shift -= 4)
            id += kHex[(word >> shift) & 15];
    }
    // A domain that is no plain host name (it would make a header line of
    // other bytes) gives way to "localhost".
    const bool plain = !domain.empty() && std::all_of(domain.begin(), domain.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-';
    });
    id += '@';
    id += plain ? domain : std::string("localhost");
    id += '>';
    return id;
}

bool HoldsLineBreak(const std::string& text)
{
    return text.find_first_of("\r\n") != std::string::npos;
}

void CMailMessage::SetSender(const Address& sender)
{
    m_sender = sender;
    // Each call draws a fresh Message-ID, replacing any set before, even one from SetMessageId.
    m_messageId = MakeMessageId(MailboxDomain(sender.mailbox));
}

bool CMailMessage::FitsOnItsLines() const
{
    // The body is not checked: Data turns its line breaks into CR LF and encodes it as
    // quoted-printable.
    for (const std::string* text : {&m_sender.name, &m_sender.mailbox, &m_recipient.name, &m_recipient.mailbox,
                                    &m_subject, &m_messageId})
        if (HoldsLineBreak(*text))
            return false;
    return true;
}

std::string CMailMessage::Header(std::time_t when) const
{
    std::string header;
    header += "From: " + FormatAddress(m_sender);
    header += "\r\nTo: " + FormatAddress(m_recipient) + "\r\n";
    header += "Subject: " + EncodeWord(m_subject);
    header += std::string("\r\nX-Mailer: ") + kMailer + "\r\n";
    header += "MIME-Version: 1.0\r\n";
    // The charset parameter goes on a continuation line that starts with a tab.
    header += std::string("Content-Type: ") + kMailContentType + ";\r\n\tcharset=" + kMailCharset + "\r\n";
    header += "Content-Transfer-Encoding: quoted-printable\r\n";
    header += "Date: " + FormatDate(when) + "\r\n";
    // A Message-ID set to empty leaves the line out.
    if (!m_messageId.empty())
        header += "Message-ID: " + m_messageId + "\r\n";
    return header;
}

std::string CMailMessage::Data(std::time_t when) const
{
    return Header(when) + "\r\n" + QuotedPrintable(CrLfLineBreaks(m_body)) + "\r\n";
}

} // namespace Share
