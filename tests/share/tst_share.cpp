// The mail and clipboard texts without any window: addresses, the body and
// its bound, line breaks, encoded words, the header, the data as it goes on
// the wire, and the session's refusal of a line break in an address or the
// subject.
#include "base/Cp1252Literal.h"
#include "tests/share/SmtpServers.h"

#include "BuildConfig.h"
#include "share/ClipboardText.h"
#include "share/JokeText.h"
#include "share/MailMessage.h"
#include "share/SmtpSession.h"

#include <Poco/Net/MailStream.h>

#include <QRegularExpression>
#include <QTest>
#include <cstdlib>
#include <cstring>
#include <sstream>

namespace {

// What Poco's mail stream makes of the data: the bytes after DATA.
std::string OnTheWire(const std::string& data)
{
    // Poco's mail stream turns every line break into CR LF and doubles each dot that begins a
    // line, so this helper returns what an SMTP client would write after DATA.
    std::ostringstream wire;
    Poco::Net::MailOutputStream mail(wire);
    mail.write(data.data(), std::streamsize(data.size()));
    // close() writes the end-of-data line; without it the wire text would lack the "\r\n.\r\n"
    // that dataOnTheWire expects at its end.
    mail.close();
    return wire.str();
}

// Must match, byte for byte, the footer ComposeBody appends, since bodyBound subtracts its size to
// find the room left for the joke. It is built from Windows-1252 bytes, so its size counts bytes,
// not characters.
const std::string kFooter = std::string(QL_CP1252("Blague envoyée à partir de QuolibracLite v1.0\n"))
    + QL_WEB_URL + "\n";

// A buffer with guard bytes after the part a function may write.
struct Guarded {
    // Each byte past the writable part starts as 0x7F, so any write beyond that part changes at
    // least one guard byte.
    static constexpr std::size_t kGuard = 64;
    std::vector<char> bytes;
    explicit Guarded(std::size_t size)
        : bytes(size + kGuard, '\x7F')
    {
    }
    // The callee is given only the writable size, never size + kGuard, so the guard bytes lie just
    // beyond what it may touch.
    char* data() { return bytes.data(); }
    // `size` must be the writable size handed to the callee; every byte from there to the end must
    // still be 0x7F.
    bool GuardIntact(std::size_t size) const
    {
        for (std::size_t i = size; i < bytes.size(); ++i)
            if (bytes[i] != '\x7F')
                return false;
        return true;
    }
};

} // namespace

// Qt Test runs each slot below, and each `_data` slot fills the row table read by the slot of the
// same name without the suffix.
class TestShare : public QObject {
    Q_OBJECT
private slots:
    void parseAddress_data();
    void parseAddress();
    void composeBody();
    void bodyBound_data();
    void bodyBound();
    void crLfLineBreaks_data();
    void crLfLineBreaks();
    void encodeWord();
    void formatDate();
    void header();
    void dataOnTheWire();
    void lineBreaksFound_data();
    void lineBreaksFound();
    void clipboardText();
    void clipboardBound();
    void sessionRefusesLineBreaks_data();
    void sessionRefusesLineBreaks();
    void sessionReadsReplies_data();
    void sessionReadsReplies();
};

// Rows fix the parsing rules: outer blanks trimmed; "name <mailbox>" and "mailbox (name)" split;
// anything else is all mailbox, with no name.
void TestShare::parseAddress_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("mailbox");
    QTest::newRow("bare") << QByteArray("zoe@example.org") << QByteArray() << QByteArray("zoe@example.org");
    QTest::newRow("trimmed") << QByteArray("  zoe@example.org \t") << QByteArray() << QByteArray("zoe@example.org");
    QTest::newRow("angle") << QByteArray(QL_CP1252("Zoé <zoe@example.org>")) << QByteArray(QL_CP1252("Zoé"))
                           << QByteArray("zoe@example.org");
    // Only the name is trimmed; the mailbox keeps the spaces it had between the angle brackets.
    QTest::newRow("angle, name trimmed, mailbox not") << QByteArray("  Zoe   < zoe@x.org >")
                                                      << QByteArray("Zoe") << QByteArray(" zoe@x.org ");
    QTest::newRow("parentheses") << QByteArray("zoe@example.org  ( Zoe )") << QByteArray("Zoe")
                                 << QByteArray("zoe@example.org");
    // "<>" holds nothing, so it is no pair, and the whole text, brackets included, becomes the
    // mailbox.
    QTest::newRow("empty angles are no pair") << QByteArray("Zoe <>") << QByteArray() << QByteArray("Zoe <>");
    // A '>' before the '<' is no pair either, so the text is again taken whole as the mailbox.
    QTest::newRow("close before open") << QByteArray("a>b<c") << QByteArray() << QByteArray("a>b<c");
    QTest::newRow("comma is no separator") << QByteArray("a@x.org, b@y.org") << QByteArray()
                                           << QByteArray("a@x.org, b@y.org");
    // Empty input gives an empty name and an empty mailbox, not a failure.
    QTest::newRow("empty") << QByteArray("") << QByteArray() << QByteArray();
}

void TestShare::parseAddress()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, mailbox);
    const Share::Address address = Share::ParseAddress(text.constData());
    QCOMPARE(QByteArray::fromStdString(address.name), name);
    QCOMPARE(QByteArray::fromStdString(address.mailbox), mailbox);
}

// The joke passes through untouched: its CR LF and its lone dot line stay as they are, because
// line breaks and dots are handled later, on the wire.
void TestShare::composeBody()
{
    char body[Share::MAIL_BODY_SIZE] = {};
    Share::ComposeBody(body, sizeof body, "Le titre", "Ligne 1\r\n.\nfin");
    QCOMPARE(std::string(body), "Le titre\n\nLigne 1\r\n.\nfin\n\n\n" + kFooter);
}

void TestShare::bodyBound_data()
{
    QTest::addColumn<int>("titleLength");
    QTest::addColumn<int>("jokeLength");
    QTest::addColumn<bool>("crLfAtCut");
    QTest::newRow("fits") << 127 << 1000 << false;
    QTest::newRow("longest title and text") << 127 << 20479 << false;
    QTest::newRow("a CR LF where the text is cut") << 127 << 20479 << true;
    QTest::newRow("empty title, longest text") << 0 << 20479 << false;
}

void TestShare::bodyBound()
{
    QFETCH(int, titleLength);
    QFETCH(int, jokeLength);
    QFETCH(bool, crLfAtCut);
    const std::string title(std::size_t(titleLength), 'T');
    std::string joke(std::size_t(jokeLength), 'j');
    // Joke bytes that fit: the size, less 1 for the NUL, the title, 2 LF after it, 3 LF before the
    // footer, and the footer. For example, a size of 1000, a 127-byte title and a 60-byte footer
    // leave 1000-1-127-2-3-60 = 807.
    const std::size_t room = Share::MAIL_BODY_SIZE - 1 - title.size() - 2 - 3 - kFooter.size();
    if (crLfAtCut) {
        // The CR is the last byte that fits and the LF the first cut off, so a plain cut would
        // split the pair.
        joke[room - 1] = '\r';
        joke[room] = '\n';
    }
    // The writable size given to Guarded is the size passed to ComposeBody, so an overrun shows up
    // in the guard bytes.
    Guarded body(Share::MAIL_BODY_SIZE);
    const std::size_t length = Share::ComposeBody(body.data(), Share::MAIL_BODY_SIZE, title.c_str(), joke.c_str());
    QVERIFY(body.GuardIntact(Share::MAIL_BODY_SIZE));
    // The returned length is the string length, so the body is NUL-terminated and the count leaves
    // the terminator out.
    QCOMPARE(length, std::strlen(body.data()));
    QVERIFY(length < Share::MAIL_BODY_SIZE);
    const std::string text(body.data());
    // Title and footer whole; the joke kept from its start, cut only as needed.
    QCOMPARE(text.substr(0, title.size() + 2), title + "\n\n");
    QCOMPARE(text.substr(text.size() - kFooter.size() - 3), "\n\n\n" + kFooter);
    // The kept joke lies between the title with its two LF and the three LF before the footer.
    const std::string kept = text.substr(title.size() + 2, text.size() - title.size() - 2 - 3 - kFooter.size());
    // The joke is only cut from its end, never changed or shortened in the middle.
    QCOMPARE(kept, joke.substr(0, kept.size()));
    if (joke.size() <= room) {
        QCOMPARE(kept, joke);
    } else if (crLfAtCut) {
        // One byte short of room: the CR was dropped along with its LF, so no lone CR ends the
        // kept text.
        QCOMPARE(kept.size(), room - 1); // the CR went with its LF
        QVERIFY(kept.back() != '\r');
    } else {
        QCOMPARE(kept.size(), room);
        // When the joke overflows, the body fills every byte but the terminator.
        QCOMPARE(length, Share::MAIL_BODY_SIZE - 1);
    }
}

// Each CR, each LF and each CR LF pair becomes one CR LF; an LF followed by a CR counts as two
// breaks.
void TestShare::crLfLineBreaks_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("LF") << QByteArray("a\nb\n") << QByteArray("a\r\nb\r\n");
    QTest::newRow("CR") << QByteArray("a\rb") << QByteArray("a\r\nb");
    QTest::newRow("CR LF stays one") << QByteArray("a\r\nb") << QByteArray("a\r\nb");
    QTest::newRow("LF CR is two") << QByteArray("a\n\rb") << QByteArray("a\r\n\r\nb");
    // "\r\r\n\n" is a lone CR, then a CR LF pair, then a lone LF: three breaks, so three CR LF.
    QTest::newRow("mixed run") << QByteArray("\r\r\n\n") << QByteArray("\r\n\r\n\r\n");
    QTest::newRow("none") << QByteArray("abc") << QByteArray("abc");
}

void TestShare::crLfLineBreaks()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, expected);
    QCOMPARE(QByteArray::fromStdString(Share::CrLfLineBreaks(text.toStdString())), expected);
}

// Pure ASCII comes back as it is; text with a byte of 0x80 or more becomes a Q-encoded word
// labelled windows-1252, each such byte written as =XX.
void TestShare::encodeWord()
{
    QCOMPARE(Share::EncodeWord("Zoe vous envoie une blague !"), std::string("Zoe vous envoie une blague !"));
    // é, ’ (0x92) and œ (0x9C): characters of Windows-1252, labelled so.
    const std::string encoded = Share::EncodeWord(QL_CP1252("Zoé ’ œ"));
    // rfind with a start of 0 checks only position 0, so this tests that the result begins with
    // the label.
    QCOMPARE(encoded.rfind("=?windows-1252?q?", 0), std::size_t(0));
    QVERIFY(encoded.find("=E9") != std::string::npos);
    QVERIFY(encoded.find("=92") != std::string::npos);
    QVERIFY(encoded.find("=9C") != std::string::npos);
    // The encoded word must be all 7-bit bytes, so it can go in a header.
    for (unsigned char c : encoded)
        QVERIFY(c < 0x80);
    // A name is encoded and followed by " <mailbox>"; an empty name gives the bare mailbox, and an
    // ASCII name stays plain.
    QCOMPARE(Share::FormatAddress({QL_CP1252("Zoé"), "zoe@example.org"}),
             Share::EncodeWord(QL_CP1252("Zoé")) + " <zoe@example.org>");
    QCOMPARE(Share::FormatAddress({"", "zoe@example.org"}), std::string("zoe@example.org"));
    QCOMPARE(Share::FormatAddress({"Zoe", "zoe@example.org"}), std::string("Zoe <zoe@example.org>"));
}

// FormatDate follows the local time zone from TZ, and each tzset() call makes the C library reread
// TZ after it changes.
void TestShare::formatDate()
{
    // isNull tells an unset TZ from one set to an empty value, so the restore at the end puts back
    // the same state.
    const QByteArray previous = qgetenv("TZ");
    // POSIX rule with summer time: +0100 in winter, +0200 for the second check, which falls in
    // summer.
    qputenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
    tzset();
    QCOMPARE(Share::FormatDate(0), std::string("Thu, 01 Jan 1970 01:00:00 +0100"));
    QCOMPARE(Share::FormatDate(1784000000), std::string("Tue, 14 Jul 2026 05:33:20 +0200"));
    // POSIX TZ offsets count west of UTC, so "3:30" gives local time 3 h 30 behind, printed as
    // -0330.
    qputenv("TZ", "<-0330>3:30");
    tzset();
    QCOMPARE(Share::FormatDate(0), std::string("Wed, 31 Dec 1969 20:30:00 -0330"));
    if (previous.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", previous);
    tzset();
}

// With TZ at UTC, time 0 prints with +0000, so the expected Date line is fixed.
void TestShare::header()
{
    qputenv("TZ", "UTC");
    tzset();
    Share::CMailMessage message;
    message.SetSender(Share::ParseAddress("Zoe <zoe@example.org>"));
    message.AddRecipient(Share::ParseAddress("ami@example.org"));
    message.SetSubject("Zoe vous envoie une blague !");
    // The sender brings a Message-ID in its domain, new for each message.
    const std::string id = message.MessageId();
    // Message-ID is 32 lowercase hex digits, '@', then the sender's domain, all in angle brackets.
    QVERIFY2(QRegularExpression(QStringLiteral("^<[0-9a-f]{32}@example\\.org>$"))
                 .match(QString::fromStdString(id))
                 .hasMatch(),
             id.c_str());
    Share::CMailMessage other;
    other.SetSender(Share::ParseAddress("zoe@example.org"));
    QVERIFY(other.MessageId() != id);
    // Fixing the ID makes the whole header comparable as one string.
    message.SetMessageId("<1234@example.org>");
    // Field order and the folded Content-Type (CR LF then a tab) are part of what Header must
    // produce.
    QCOMPARE(message.Header(0), std::string("From: Zoe <zoe@example.org>\r\n"
                                            "To: ami@example.org\r\n"
                                            "Subject: Zoe vous envoie une blague !\r\n"
                                            "X-Mailer: QuolibracLite 1.0\r\n"
                                            "MIME-Version: 1.0\r\n"
                                            "Content-Type: text/plain;\r\n\tcharset=windows-1252\r\n"
                                            "Content-Transfer-Encoding: quoted-printable\r\n"
                                            "Date: Thu, 01 Jan 1970 00:00:00 +0000\r\n"
                                            "Message-ID: <1234@example.org>\r\n"));
    qunsetenv("TZ");
    tzset();
}

void TestShare::dataOnTheWire()
{
    Share::CMailMessage message;
    message.SetSender({"", "a@x.org"});
    message.AddRecipient({"", "b@y.org"});
    message.SetSubject("s");
    char body[Share::MAIL_BODY_SIZE] = {};
    // The title begins with a dot, and the joke mixes LF, CR and CR LF with lines that begin with
    // dots.
    Share::ComposeBody(body, sizeof body, ".titre", "un\n.\n..deux\r.trois\r\nfin");
    message.SetContent(body);
    // Header and Data get the same argument, so this header matches the one that Data begins with.
    const std::string header = message.Header(0);
    const std::string wire = OnTheWire(message.Data(0));
    // Every line break CR LF, every line that begins with a dot doubled, and
    // the end of data after the body's own last line break: an empty last
    // line before the final dot.
    const std::string expected = header + "\r\n" + "..titre\r\n\r\nun\r\n..\r\n...deux\r\n..trois\r\nfin\r\n\r\n\r\n"
        + Share::QuotedPrintable(Share::CrLfLineBreaks(kFooter)) + "\r\n.\r\n";
    QCOMPARE(QByteArray::fromStdString(wire), QByteArray::fromStdString(expected));
    // Each LF found must follow a CR; i > 0 keeps the check from reading before the start, and ++i
    // moves the search past that LF.
    for (std::size_t i = 0; (i = wire.find('\n', i)) != std::string::npos; ++i)
        QVERIFY2(i > 0 && wire[i - 1] == '\r', "a bare LF on the wire");
}

// Five fields times three texts gives 15 rows; percent-encoding keeps CR and LF out of the row
// names.
void TestShare::lineBreaksFound_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QByteArray>("text");
    for (int field = 0; field < 5; ++field)
        for (const char* text : {"a\r\nMAIL FROM:<x@y>", "a\nb", "a\rb"})
            QTest::addRow("field %d, %s", field, QByteArray(text).toPercentEncoding().constData())
                << field << QByteArray(text);
}

void TestShare::lineBreaksFound()
{
    QFETCH(int, field);
    QFETCH(QByteArray, text);
    Share::CMailMessage message;
    Share::Address sender{"Zoe", "zoe@example.org"};
    Share::Address recipient{"Ami", "ami@example.org"};
    std::string subject = "Sujet";
    // The same message with every field sound must fit, so the failure below comes from the one
    // changed field.
    QVERIFY(([&] { Share::CMailMessage m; m.SetSender(sender); m.AddRecipient(recipient);
                   m.SetSubject(subject.c_str()); return m.FitsOnItsLines(); }()));
    // Field numbers 0 to 3 pick the sender or recipient name or mailbox; any other number replaces
    // the subject.
    switch (field) {
    case 0: sender.name = text.toStdString(); break;
    case 1: sender.mailbox = text.toStdString(); break;
    case 2: recipient.name = text.toStdString(); break;
    case 3: recipient.mailbox = text.toStdString(); break;
    default: subject = text.toStdString(); break;
    }
    message.SetSender(sender);
    message.AddRecipient(recipient);
    message.SetSubject(subject.c_str());
    QVERIFY(!message.FitsOnItsLines());
}

// The clipboard layout keeps the joke's own line breaks; only the guard check shows the block was
// not overrun.
void TestShare::clipboardText()
{
    Guarded block(Share::CLIPBOARD_BLOCK_SIZE);
    Share::FormatClipboardText(block.data(), Share::CLIPBOARD_BLOCK_SIZE, QL_CP1252("Titre é"), "Un\r\ndeux\n");
    QCOMPARE(std::string(block.data()),
             std::string(QL_CP1252("Titre é\n\nUn\r\ndeux\n\n\nRetrouvez Quolibrac sur ")) + QL_WEB_URL + "\n");
    QVERIFY(block.GuardIntact(Share::CLIPBOARD_BLOCK_SIZE));
}

void TestShare::clipboardBound()
{
    const std::string title(127, 'T');
    const std::string joke(20479, 'j');
    const std::string footer = std::string("\n\nRetrouvez Quolibrac sur ") + QL_WEB_URL + "\n";
    Guarded block(Share::CLIPBOARD_BLOCK_SIZE);
    const std::size_t length =
        Share::FormatClipboardText(block.data(), Share::CLIPBOARD_BLOCK_SIZE, title.c_str(), joke.c_str());
    QVERIFY(block.GuardIntact(Share::CLIPBOARD_BLOCK_SIZE));
    // Title plus joke overflow the block, so the text fills every byte but the NUL.
    QCOMPARE(length, Share::CLIPBOARD_BLOCK_SIZE - 1);
    const std::string text(block.data());
    QCOMPARE(text.size(), length);
    QCOMPARE(text.substr(text.size() - footer.size()), footer);
    // 129 bytes: the 127-byte title and its two LF, both whole at the start.
    QCOMPARE(text.substr(0, 129), title + "\n\n");

    // A block far too small for the footer: still nothing past it.
    Guarded tiny(8);
    // With an 8-byte block the title alone fills the 7 bytes before the NUL, so nothing of the
    // separator, joke or footer is written.
    QCOMPARE(Share::AssembleJokeText(tiny.data(), 8, "Titre long", "\n\n", "x", "fin"), std::size_t(7));
    QVERIFY(tiny.GuardIntact(8));
    QCOMPARE(std::string(tiny.data()), std::string("Titre l"));
}

void TestShare::sessionRefusesLineBreaks_data()
{
    QTest::addColumn<QByteArray>("recipient");
    QTest::addColumn<QByteArray>("subject");
    // The CR LF would start a second RCPT command, and the LF in the subject would start an extra
    // header line.
    QTest::newRow("recipient") << QByteArray("ami@example.org\r\nRCPT TO:<evil@example.org>") << QByteArray("s");
    QTest::newRow("subject") << QByteArray("ami@example.org") << QByteArray("s\nBcc: evil@example.org");
}

void TestShare::sessionRefusesLineBreaks()
{
    QFETCH(QByteArray, recipient);
    QFETCH(QByteArray, subject);
    ScriptedSmtpServer server(QStringLiteral("good"));
    QVERIFY(server.Started());
    {
        // The session lives in its own block, so it is gone and its connection closed before
        // WaitClosed runs.
        Share::CSmtpSession session(5000);
        QVERIFY(session.Connect("127.0.0.1", server.port));
        Share::CMailMessage message;
        message.SetSender({"", "zoe@example.org"});
        message.AddRecipient({"", recipient.toStdString()});
        message.SetSubject(subject.constData());
        message.SetContent("corps\n");
        // The refusal reports kind Refused, explains the one-line rule and drops the connection.
        QVERIFY(!session.Send(message));
        QCOMPARE(int(session.Failure().kind), int(Share::SmtpFailure::Kind::Refused));
        QVERIFY(session.Failure().description.contains(QStringLiteral("une seule ligne")));
        QVERIFY(!session.IsConnected());
    }
    QVERIFY(server.WaitClosed(1));
    const QByteArrayList lines = server.Lines();
    // The server saw only HELO and QUIT, so the line-break check runs before MAIL and nothing of
    // the message reached the wire.
    QCOMPARE(lines.size(), 2);
    QVERIFY(lines[0].startsWith("HELO "));
    QCOMPARE(lines[1], QByteArray("QUIT\r\n"));
}

void TestShare::sessionReadsReplies_data()
{
    QTest::addColumn<QString>("mode");
    QTest::newRow("one line each") << QStringLiteral("good");
    // "NNN-" lines go on; the reply ends with the line "NNN text".
    QTest::newRow("three lines each") << QStringLiteral("multiline");
}

// Send then Quit must both succeed and leave no failure, whether replies come as single lines or
// as continued lines.
void TestShare::sessionReadsReplies()
{
    QFETCH(QString, mode);
    ScriptedSmtpServer server(mode);
    QVERIFY(server.Started());
    {
        Share::CSmtpSession session(5000);
        QVERIFY(session.Connect("127.0.0.1", server.port));
        Share::CMailMessage message;
        message.SetSender({"", "zoe@example.org"});
        message.AddRecipient({"", "ami@example.org"});
        message.SetSubject("s");
        message.SetContent("corps\n");
        QVERIFY(session.Send(message));
        QVERIFY(session.Quit());
        QCOMPARE(int(session.Failure().kind), int(Share::SmtpFailure::Kind::None));
    }
    QVERIFY(server.WaitClosed(1));
    // Each reply read whole: every command went out after the reply before it
    // was taken, none twice, and the session ended with its QUIT.
    QByteArrayList commands;
    // Lines between DATA and the lone dot are message content, not commands, so they are skipped.
    bool inData = false;
    for (const QByteArray& line : server.Lines()) {
        if (!inData)
            commands << line.left(line.indexOf(' ') > 0 ? line.indexOf(' ') : line.size()).trimmed();
        if (line == "DATA\r\n")
            inData = true;
        else if (line == ".\r\n")
            inData = false;
    }
    // Exactly these five, in this order: a reply read as two, or one left half read, would shift
    // or repeat them.
    QCOMPARE(commands, (QByteArrayList{"HELO", "MAIL", "RCPT", "DATA", "QUIT"}));
}

// The tests open no window, so they need no GUI application.
QTEST_GUILESS_MAIN(TestShare)
#include "tst_share.moc"
