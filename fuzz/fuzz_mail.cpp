// The mail's address parsing and composition on arbitrary fields: sender,
// recipient, pseudonym or typed subject, joke title and text (any bytes:
// CR, LF, zero bytes, 8-bit), cut to the buffers the program keeps them in.
//
// What must hold: an address is never split and its parts come from its
// text; the body stays in its buffer, terminated, title first and footer last
// whenever the title leaves room; a message whose addresses or subject hold a
// line break is not fit to be sent (and only such a message); for any other,
// every header line ends with CR LF and holds no other CR or LF, the header
// has exactly its six fields in order with no empty line, the subject and the
// names go out as 7-bit text, and the data once dot-stuffed as the session
// sends it has every line ended by CR LF, no lone "." before its end, and
// gives back the message when the dots are taken out again.
#include "FuzzSupport.h"

#include "BuildConfig.h"
#include "base/Cp1252Literal.h"
#include "base/Text.h"
#include "share/MailMessage.h"

#include <Poco/Net/MailStream.h>
#include <fuzzer/FuzzedDataProvider.h>

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::string kWhiteSpace = " \t\r\n\f\v";

// A field as the program holds it: up to the first zero byte, cut to its buffer.
std::string Field(FuzzedDataProvider& in, std::size_t bufferSize, std::size_t maxLength)
{
    const std::string bytes = in.ConsumeRandomLengthString(maxLength);
    std::vector<char> buffer(bufferSize);
    Text::SafeCopyN(buffer.data(), buffer.size(), bytes.c_str(), bytes.size());
    return buffer.data();
}

void CheckAddress(const std::string& text, const Share::Address& address)
{
    // One address, made of pieces of its text, never more than the text.
    FUZZ_CHECK(text.find(address.mailbox) != std::string::npos);
    FUZZ_CHECK(text.find(address.name) != std::string::npos);
    FUZZ_CHECK(address.name.size() + address.mailbox.size() <= text.size());
    if (!address.name.empty()) {
        FUZZ_CHECK(kWhiteSpace.find(address.name.front()) == std::string::npos);
        FUZZ_CHECK(kWhiteSpace.find(address.name.back()) == std::string::npos);
    }
    if (text.find_first_of("<>()") == std::string::npos) {
        FUZZ_CHECK(address.name.empty());
        const std::size_t first = text.find_first_not_of(kWhiteSpace);
        const std::size_t last = text.find_last_not_of(kWhiteSpace);
        FUZZ_CHECK(address.mailbox == (first == std::string::npos ? "" : text.substr(first, last - first + 1)));
    }
}

// The lines of a text that must end with CR LF, with no CR or LF elsewhere.
std::vector<std::string> CrLfLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t begin = 0;
    while (begin < text.size()) {
        const std::size_t end = text.find("\r\n", begin);
        FUZZ_CHECK(end != std::string::npos); // the last line ends too
        const std::string line = text.substr(begin, end - begin);
        FUZZ_CHECK(line.find_first_of("\r\n") == std::string::npos);
        lines.push_back(line);
        begin = end + 2;
    }
    return lines;
}

bool SevenBitText(const std::string& line)
{
    for (const unsigned char c : line)
        if (c >= 0x80 || c == '\r' || c == '\n' || c == '\0')
            return false;
    return true;
}

// A header text with its folds (CR LF before a blank) taken out.
std::string Unfolded(std::string text)
{
    for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at)) {
        if (at + 2 < text.size() && (text[at + 2] == ' ' || text[at + 2] == '\t'))
            text.erase(at, 2);
        else
            ++at;
    }
    return text;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    setenv("TZ", "Europe/Paris", 1);
    tzset();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider in(data, size);
    // The settings' buffers (32 bytes), the dialog's subject (128), the
    // window's title (128), the joke text as long as it comes.
    const std::string sender = Field(in, 32, 64);
    const std::string recipient = Field(in, 32, 64);
    const bool withPseudo = in.ConsumeBool();
    const std::string pseudo = Field(in, 32, 64);
    const std::string typed = Field(in, 128, 256);
    const std::string title = Field(in, 128, 256);
    const std::size_t bodySize = in.ConsumeIntegralInRange<std::size_t>(0, Share::MAIL_BODY_SIZE);
    const std::time_t when = in.ConsumeIntegral<std::int32_t>();
    const std::string joke = in.ConsumeRemainingBytesAsString();
    const std::string jokeText = joke.c_str(); // up to its first zero byte

    char subject[128];
    if (withPseudo)
        Text::SafeFormat(subject, sizeof subject, "%s vous envoie une blague !", pseudo.c_str());
    else
        Text::SafeCopy(subject, typed.c_str());
    FUZZ_CHECK(std::memchr(subject, '\0', sizeof subject) != nullptr);

    const Share::Address from = Share::ParseAddress(sender.c_str());
    const Share::Address to = Share::ParseAddress(recipient.c_str());
    CheckAddress(sender, from);
    CheckAddress(recipient, to);

    // The body in a buffer of exactly its size (any overrun is the sanitizer's).
    static const std::string kFooter = QL_CP1252("\n\n\nBlague envoyée à partir de QuolibracLite v1.0\n" QL_WEB_URL "\n");
    std::string body;
    {
        std::unique_ptr<char[]> buffer(bodySize ? new char[bodySize] : nullptr);
        const std::size_t length = Share::ComposeBody(buffer.get(), bodySize, title.c_str(), jokeText.c_str());
        if (bodySize == 0) {
            FUZZ_CHECK(length == 0);
        } else {
            FUZZ_CHECK(length < bodySize && length == std::strlen(buffer.get()));
            body = buffer.get();
        }
    }
    if (bodySize > title.size() + 2 + kFooter.size()) {
        // Room for title and footer: both whole, the joke from its start
        // between them, never cut between the CR and the LF of a line break.
        FUZZ_CHECK(body.compare(0, title.size() + 2, title + "\n\n") == 0);
        FUZZ_CHECK(body.size() >= title.size() + 2 + kFooter.size());
        FUZZ_CHECK(body.compare(body.size() - kFooter.size(), kFooter.size(), kFooter) == 0);
        const std::string kept = body.substr(title.size() + 2, body.size() - kFooter.size() - title.size() - 2);
        FUZZ_CHECK(jokeText.compare(0, kept.size(), kept) == 0);
        FUZZ_CHECK(kept.empty() || kept.back() != '\r' || jokeText.size() == kept.size()
                   || jokeText[kept.size()] != '\n');
        if (bodySize > title.size() + 2 + kFooter.size() + jokeText.size())
            FUZZ_CHECK(kept == jokeText);
    }

    Share::CMailMessage message;
    message.SetSender(from);
    message.AddRecipient(to);
    message.SetSubject(subject);
    message.SetContent(body.c_str());
    const bool breaks = Share::HoldsLineBreak(from.name) || Share::HoldsLineBreak(from.mailbox)
        || Share::HoldsLineBreak(to.name) || Share::HoldsLineBreak(to.mailbox)
        || std::strpbrk(subject, "\r\n") != nullptr;
    FUZZ_CHECK(message.FitsOnItsLines() == !breaks);
    if (breaks)
        return 0; // the session refuses it before anything goes out

    // The names go out encoded (long ones folded on several lines).
    FUZZ_CHECK(SevenBitText(Unfolded(Share::EncodeWord(from.name))));
    FUZZ_CHECK(SevenBitText(Unfolded(Share::EncodeWord(to.name))));

    const std::string header = message.Header(when);
    const std::vector<std::string> lines = CrLfLines(header);
    static const char* const kFields[] = {"From: ", "To: ", "Subject: ",
                                          "X-Mailer: ", "MIME-Version: ", "Content-Type: ",
                                          "Content-Transfer-Encoding: ", "Date: ", "Message-ID: "};
    std::size_t field = 0;
    for (const std::string& line : lines) {
        FUZZ_CHECK(!line.empty());
        if (line[0] == ' ' || line[0] == '\t') {
            FUZZ_CHECK(field > 0); // a folded line goes on the field before it
        } else {
            FUZZ_CHECK(field < std::size(kFields) && line.rfind(kFields[field], 0) == 0);
            ++field;
        }
        // Past the two address lines (whose mailboxes go as typed), 7-bit text.
        if (field > 2)
            FUZZ_CHECK(SevenBitText(line));
    }
    FUZZ_CHECK(field == std::size(kFields));

    // The data as the session sends it: dots stuffed, then ".\r\n".
    const std::string plain = message.Data(when);
    FUZZ_CHECK(plain.compare(0, header.size(), header) == 0);
    std::ostringstream wire;
    {
        Poco::Net::MailOutputStream stuffed(wire);
        stuffed.write(plain.data(), std::streamsize(plain.size()));
        stuffed.close();
    }
    const std::vector<std::string> sent = CrLfLines(wire.str());
    FUZZ_CHECK(!sent.empty() && sent.back() == ".");
    std::string unstuffed;
    for (std::size_t i = 0; i + 1 < sent.size(); ++i) {
        FUZZ_CHECK(sent[i] != ".");
        unstuffed += (sent[i][0] == '.' ? sent[i].substr(1) : sent[i]) + "\r\n";
    }
    FUZZ_CHECK(unstuffed == plain);
    // The body came through in quoted-printable: 7-bit lines of at most 76
    // characters that decode to the body whole, its line breaks as CR LF.
    const std::string encoded = Share::QuotedPrintable(Share::CrLfLineBreaks(body));
    FUZZ_CHECK(plain.compare(header.size(), std::string::npos, "\r\n" + encoded + "\r\n") == 0);
    std::string decoded;
    for (const std::string& line : CrLfLines(encoded + "\r\n")) {
        FUZZ_CHECK(line.size() <= 76 && SevenBitText(line));
        const bool soft = !line.empty() && line.back() == '=';
        const std::string text = soft ? line.substr(0, line.size() - 1) : line;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] != '=') {
                decoded += text[i];
                continue;
            }
            FUZZ_CHECK(i + 2 < text.size() && std::isxdigit(static_cast<unsigned char>(text[i + 1]))
                       && std::isxdigit(static_cast<unsigned char>(text[i + 2])));
            decoded += char(std::strtol(text.substr(i + 1, 2).c_str(), nullptr, 16));
            i += 2;
        }
        if (!soft)
            decoded += "\r\n";
    }
    FUZZ_CHECK(decoded == Share::CrLfLineBreaks(body) + "\r\n");
    return 0;
}
