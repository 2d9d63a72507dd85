// The SMTP session's handling of arbitrary server replies.
//
// A server of the harness's own, on a loopback socket in a thread, answers
// the session with the fuzzer's bytes: the input after its first byte is cut
// at its zero bytes into replies; the first is the greeting, sent as soon as
// the session connects, and each later one goes out when a command (or the
// whole message after DATA) has come in; an empty piece sends nothing, and
// the server closes the connection right after the last piece. The first byte
// picks the message sent, and with its high bit set, a session protected by
// STARTTLS with a login instead of the plain one. The session waits 30 ms for
// a reply, so that a silent server costs little.
//
// What must hold: no crash, leak or hang; each step reports success only when
// the replies the server sent, read in order as SMTP replies, carry the
// awaited codes (220 greeting, 250 HELO, 250 MAIL FROM, 250 or 251 RCPT TO,
// 354 DATA, 250 end of data, 221 QUIT); a failure comes with its description;
// every command is one line ended by CR LF with no other CR or LF; a message
// not fit for its lines sends no command for it; the message's lines all end
// with CR LF and none is a lone "." before the end of data; at most one QUIT
// is sent, and nothing after it; a reply past the session's bounds (a line
// over 510 octets, a reply over 100 lines) fails its step, a reply is called
// too long only then, and no failure's text passes 1000 characters, however
// long the replies. With STARTTLS and a login: the handshake
// never succeeds (the server never speaks TLS), STARTTLS is asked only when
// the server's replies offered it, and neither the password nor the login's
// encodings ever reach the server, whatever it answered.
#include "FuzzSupport.h"

#include "base/Cp1252Literal.h"
#include "share/MailMessage.h"
#include "share/SmtpSession.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int kReplyWaitMs = 30;
constexpr const char* kPassword = "mot de passe secret";
int g_listener = -1;
unsigned short g_port = 0;

// What the server sent and received on one connection.
struct Exchange {
    std::vector<std::string> replies;
    std::string sent;     // every byte sent, in order
    std::string received; // every byte received, in order
};

// One line from the client (up to and with its LF), or false when the client
// closed the connection or said nothing for a long while.
bool ReadLine(int socket, std::string& pending, std::string& line, Exchange& exchange)
{
    for (;;) {
        const std::size_t end = pending.find('\n');
        if (end != std::string::npos) {
            line = pending.substr(0, end + 1);
            pending.erase(0, end + 1);
            return true;
        }
        pollfd ready = {socket, POLLIN, 0};
        if (poll(&ready, 1, 5000) <= 0)
            return false;
        char buffer[4096];
        const ssize_t got = recv(socket, buffer, sizeof buffer, 0);
        if (got <= 0)
            return false;
        pending.append(buffer, std::size_t(got));
        exchange.received.append(buffer, std::size_t(got));
    }
}

void Serve(int connection, Exchange& exchange)
{
    std::size_t next = 0;
    // Sends the next reply; false when it was the last one (or there was none).
    auto reply = [&] {
        if (next >= exchange.replies.size())
            return false;
        const std::string& text = exchange.replies[next++];
        if (!text.empty() && send(connection, text.data(), text.size(), MSG_NOSIGNAL) == ssize_t(text.size()))
            exchange.sent += text;
        return next < exchange.replies.size();
    };
    std::string pending, line;
    if (reply()) {
        bool afterData = false;
        while (ReadLine(connection, pending, line, exchange)) {
            if (afterData && line != "QUIT\r\n") {
                // The message, up to the line that ends it.
                while (line != ".\r\n" && ReadLine(connection, pending, line, exchange)) {
                }
                if (line != ".\r\n")
                    break;
            }
            afterData = line == "DATA\r\n";
            if (!reply())
                break;
        }
    }
    shutdown(connection, SHUT_RDWR);
    // What the client still sends after the close is read, so that it all counts.
    char buffer[4096];
    ssize_t got;
    while ((got = recv(connection, buffer, sizeof buffer, MSG_DONTWAIT)) > 0)
        exchange.received.append(buffer, std::size_t(got));
    close(connection);
}

// The code that stands for a reply past the session's bounds: a line of
// more than 510 octets before its line end, or a reply of more than 100
// lines. The session reads nothing after it.
constexpr int kTooLong = -2;

// The replies of a byte stream as an SMTP client reads them: lines end at
// CR LF, CR or LF; a line "NNN-" goes on, a line "NNN" or "NNN text" ends the
// reply with its code; a first line without three digits is a reply of its
// own with no code. A reply cut by the end of the stream ends there. A reply
// past the bounds ends the list with kTooLong.
std::vector<int> Codes(const std::string& stream)
{
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t i = 0; i < stream.size(); ++i) {
        if (stream[i] == '\r' || stream[i] == '\n') {
            if (stream[i] == '\r' && i + 1 < stream.size() && stream[i + 1] == '\n')
                ++i;
            lines.push_back(line);
            line.clear();
        } else {
            line += stream[i];
        }
    }
    if (!line.empty())
        lines.push_back(line);
    auto code = [](const std::string& l) {
        if (l.size() < 3 || !std::isdigit(static_cast<unsigned char>(l[0])) || !std::isdigit(static_cast<unsigned char>(l[1]))
            || !std::isdigit(static_cast<unsigned char>(l[2])))
            return 0;
        return (l[0] - '0') * 100 + (l[1] - '0') * 10 + (l[2] - '0');
    };
    std::vector<int> codes;
    bool inReply = false;
    int replyLines = 0;
    for (const std::string& l : lines) {
        replyLines = inReply ? replyLines + 1 : 1;
        if (l.size() > 510 || replyLines > 100) {
            codes.push_back(kTooLong);
            break;
        }
        const int c = code(l);
        const bool goesOn = c != 0 && l.size() > 3 && l[3] == '-';
        if (!inReply && c == 0) {
            codes.push_back(0);
        } else if (goesOn) {
            inReply = true;
        } else if (c != 0) {
            codes.push_back(c);
            inReply = false;
        }
    }
    return codes;
}

Share::CMailMessage Message(int choice)
{
    Share::CMailMessage message;
    message.SetSender(Share::ParseAddress("Jo <jo@example.org>"));
    message.AddRecipient(Share::ParseAddress("ami@example.org"));
    message.SetSubject("Jo vous envoie une blague !");
    switch (choice % 4) {
    case 0: message.SetContent(QL_CP1252("L'âne\n\nUn âne entre dans un bar.\n")); break;
    case 1: message.SetContent(".\n..\n.\r\n. \r.x\n"); break; // lines that are dots
    case 2: message.SetSubject("Objet\r\nBcc: tous@example.org"); break;
    default: message.AddRecipient(Share::ParseAddress("a@example.org>\r\nRCPT TO:<b@example.org")); break;
    }
    return message;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // As the program does: a peer that closes makes a write fail, not end the process.
    signal(SIGPIPE, SIG_IGN);
    g_listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    FUZZ_CHECK(g_listener >= 0);
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    FUZZ_CHECK(bind(g_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0);
    FUZZ_CHECK(listen(g_listener, 4) == 0);
    socklen_t length = sizeof address;
    FUZZ_CHECK(getsockname(g_listener, reinterpret_cast<sockaddr*>(&address), &length) == 0);
    g_port = ntohs(address.sin_port);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    Exchange exchange;
    {
        std::string piece;
        for (size_t i = 1; i <= size; ++i) {
            if (i == size || data[i] == 0) {
                exchange.replies.push_back(piece);
                piece.clear();
            } else {
                piece += char(data[i]);
            }
        }
    }
    const Share::CMailMessage message = Message(data[0]);
    const bool secure = (data[0] & 0x80) != 0;
    Share::SmtpOptions options;
    if (secure) {
        options.security = MailSecurity::StartTls;
        options.user = "jo@example.org";
        options.password = kPassword;
    }

    bool connected = false, sent = false, stillConnected = false, quit = false;
    std::vector<QString> descriptions;
    std::thread server([&] {
        pollfd ready = {g_listener, POLLIN, 0};
        if (poll(&ready, 1, 5000) <= 0)
            return;
        const int connection = accept4(g_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection >= 0)
            Serve(connection, exchange);
    });
    {
        Share::CSmtpSession session(kReplyWaitMs);
        connected = secure ? session.Connect("127.0.0.1", g_port, options) : session.Connect("127.0.0.1", g_port);
        descriptions.push_back(session.Failure().description);
        FUZZ_CHECK(connected == session.IsConnected());
        FUZZ_CHECK(!(secure && connected));
        if (!connected)
            FUZZ_CHECK(session.Failure().kind != Share::SmtpFailure::Kind::None && !session.Failure().description.isEmpty());
        sent = session.Send(message);
        descriptions.push_back(session.Failure().description);
        FUZZ_CHECK(!sent || connected);
        if (!sent)
            FUZZ_CHECK(session.Failure().kind != Share::SmtpFailure::Kind::None && !session.Failure().description.isEmpty());
        if (!message.FitsOnItsLines() && !secure)
            FUZZ_CHECK(!sent && session.Failure().kind == (connected ? Share::SmtpFailure::Kind::Refused : Share::SmtpFailure::Kind::System));
        // A failed step has already ended the session with its one QUIT.
        stillConnected = session.IsConnected();
        FUZZ_CHECK(stillConnected == sent);
        quit = session.Quit();
        descriptions.push_back(session.Failure().description);
        FUZZ_CHECK(!session.IsConnected());
        if (!quit)
            FUZZ_CHECK(!session.Failure().description.isEmpty());
    }
    server.join();

    // Success only on the awaited codes, in order.
    const std::vector<int> codes = Codes(exchange.sent);
    auto code = [&](std::size_t i) { return i < codes.size() ? codes[i] : -1; };
    if (connected)
        FUZZ_CHECK(code(0) == 220 && code(1) == 250);
    if (sent)
        FUZZ_CHECK(code(2) == 250 && (code(3) == 250 || code(3) == 251) && code(4) == 354 && code(5) == 250);
    // A reply is called too long exactly when it passed a bound; and a box
    // quotes a few hundred characters of a reply at most, however long.
    const bool tooLong = std::find(codes.begin(), codes.end(), kTooLong) != codes.end();
    for (const QString& description : descriptions) {
        FUZZ_CHECK(description.size() < 1000);
        if (description.contains(QStringLiteral("réponse du serveur trop longue")))
            FUZZ_CHECK(tooLong);
    }
    if (quit && stillConnected)
        FUZZ_CHECK(code(6) == 221);

    // The password never reaches this server: in clear, as the two
    // encodings of a login, or at all (no handshake can succeed with it).
    const std::string& in = exchange.received;
    if (secure) {
        const auto base64 = [](const std::string& text) { return QByteArray::fromStdString(text).toBase64().toStdString(); };
        for (const std::string& secret :
             {std::string(kPassword), base64(kPassword), base64(std::string(1, '\0') + options.user + '\0' + kPassword)})
            FUZZ_CHECK(in.find(secret) == std::string::npos);
        FUZZ_CHECK(in.find("AUTH") == std::string::npos);
    }

    // Commands: one line each; the message between DATA and its end. After
    // STARTTLS come the bytes of the handshake, not lines.
    std::size_t at = 0;
    bool inData = false, quitSeen = false;
    while (at < in.size()) {
        const std::size_t end = in.find("\r\n", at);
        if (end == std::string::npos) {
            // A last line cut short: the server closed while it came in.
            // Only its end may be missing.
            const std::string rest = in.substr(at);
            FUZZ_CHECK(rest.find('\n') == std::string::npos && rest.find('\r') >= rest.size() - 1);
            break;
        }
        const std::string line = in.substr(at, end - at);
        FUZZ_CHECK(line.find_first_of("\r\n") == std::string::npos);
        at = end + 2;
        if (inData) {
            if (line == ".")
                inData = false;
            continue;
        }
        FUZZ_CHECK(!quitSeen); // nothing after QUIT
        if (line == "QUIT") {
            quitSeen = true;
        } else if (line == "DATA") {
            // The message follows unless the server refused DATA (then QUIT).
            inData = in.compare(at, 6, "QUIT\r\n") != 0;
        } else if (secure) {
            FUZZ_CHECK(line.rfind("EHLO ", 0) == 0 || line == "STARTTLS");
            if (line == "STARTTLS") {
                // Asked only when offered: a line of the replies names it.
                std::string replies = exchange.sent;
                for (char& c : replies)
                    c = char(std::toupper(static_cast<unsigned char>(c)));
                FUZZ_CHECK(replies.find("STARTTLS") != std::string::npos);
                break;
            }
        } else {
            FUZZ_CHECK(line.rfind("HELO ", 0) == 0 || line.rfind("MAIL FROM:<", 0) == 0
                       || line.rfind("RCPT TO:<", 0) == 0);
            if (!message.FitsOnItsLines())
                FUZZ_CHECK(line.rfind("HELO ", 0) == 0);
        }
    }
    return 0;
}
