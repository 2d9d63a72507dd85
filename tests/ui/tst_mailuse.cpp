// Mail in daily use: the fields checked before anything connects, whole
// addresses, French failures, the send that leaves the window alive and can
// be given up, deadlines that hold, the standard headers of the message, and
// the "send this joke" use case on its own, without a window.
#include "base/Cp1252Literal.h"
#include "tests/ui/MainWindowFixture.h"
#include "tests/share/SmtpServers.h"

#include "BuildConfig.h"
#include "base/Text.h"
#include "settings/ProfileFile.h"
#include "settings/Settings.h"
#include "share/JokeMail.h"
#include "share/MailMessage.h"
#include "share/SmtpSession.h"
#include "ui/ControlIds.h"
#include "ui/MailDlg.h"
#include "ui/MailProgressDlg.h"
#include "ui/PreferencesDlg.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

// Drives the mail path of the joke reader from the field checks down to the wire, in a QtTest
// class whose `_data` slots fill rows that the slot of the same name reads back with QFETCH. The
// tests below the window call the Share checks, the quoted-printable encoder, the settings file
// and CJokeMailer directly, and CJokeMailer gets a RecordingSession in place of the network. The
// tests through the window build a MailWindow on the single joke from Jokes(), point it at a
// scripted or real local SMTP server, click through the mail dialog and inspect the boxes the
// window recorded. They also check what the server received, and that the count of open
// descriptors is the same before and after.
const QString kTitle = QStringLiteral("Zoé et l’œuf");
// A line holding only a dot, accents, ’, œ, … and €, a line far longer than
// a quoted-printable line, an "=" and a blank at a line's end.
const QString kText = QStringLiteral("Première ligne à l’école.\n.\nL’œuvre… pour 5 € = cinq euros. \n")
    + QStringLiteral("Une très longue ligne, ") + QString(30, QChar(0x00E9)) + QString(150, QLatin1Char('x'))
    + QStringLiteral("\nFin.");
// The footer the mailer adds after the text; rawMessage expects it after two blank lines that
// follow kText, with the web address macro expanded in place.
const QString kFooter = QStringLiteral("Blague envoyée à partir de QuolibracLite v1.0\n" QL_WEB_URL "\n");

// The collection holds one joke, id 1, in "divers", which is the category and title that
// MailWindow selects.
Collection Jokes()
{
    Collection jokes;
    jokes.Add(1, kTitle, kText, {QStringLiteral("divers")});
    return jokes;
}

// Builds an [Email] section with CRLF line ends, converted to CP1252 because of the é in Pseudo.
// `more` is appended as it is, so extra keys must bring their own "\r\n", as silentHandshake does.
QByteArray Ini(const QString& sender, const QString& server, const QString& recipient, const QString& more = {})
{
    return Text::ToCp1252(QStringLiteral("[Email]\r\nPseudo=Zoé\r\nEmailSender=%1\r\nSmtpServer=%2\r\n"
                                         "EmailLastRecipient=%3\r\n%4")
                              .arg(sender, server, recipient, more));
}

QByteArray LocalIni()
{
    return Ini(QStringLiteral("zoe@example.org"), QStringLiteral("127.0.0.1"), QStringLiteral("ami@example.org"));
}

// A mailbox of `length` characters.
QString LongAddress(int length)
{
    // This local part has 27 characters, so LongAddress(254) is 27 + "@" + a host of 254 − 27 − 1
    // = 226 characters, which makes 254 in all.
    const QString local = QStringLiteral("marie-helene.de-la-fontaine");
    return local + QLatin1Char('@') + LongHostName(length - int(local.size()) - 1, 'l');
}

// The main window on the joke, its plain mail going to `port`.
struct MailWindow {
    // The fixture window, built on the joke collection and the given settings bytes.
    MainWindow w;
    MailWindow(quint16 port, const QByteArray& ini)
        : w(Jokes(), ini)
    {
        // Sets the plain port after the settings are loaded, so the mail goes to the test server's
        // port whatever the ini says.
        w.dlg.m_nSmtpPort = port;
        // Selects the single joke, so every mail sent carries kTitle and kText.
        w.ChooseCategory(QStringLiteral("divers"));
        w.Select(kTitle);
    }
    // Clicks "Mail"; `edit` runs on the mail dialog, then "Envoyer" is
    // clicked; the dialog, still open after it, is closed by the driver.
    bool Mail(const std::function<void(CMailDlg*)>& edit = {}) { return MailThroughDialog(w, edit); }
};

// The seconds a box quotes ("... en 1,5 secondes").
double QuotedSeconds(const QString& text)
{
    // Reads the number before " secondes" with a decimal comma: "en 1,5 secondes" gives "1,5",
    // then "1.5", then 1.5. "en 2 secondes" gives 2. With no match it gives -1, which fails every
    // deadline check that uses it.
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("en (\\d+(?:,\\d)?) secondes")).match(text);
    return match.hasMatch() ? match.captured(1).replace(QLatin1Char(','), QLatin1Char('.')).toDouble() : -1;
}

// A session that records what the use case asks of it and answers as told;
// it never touches the network.
struct SessionLog {
    // The number of sessions the desk's factory built; useCase expects 0 when the password was
    // given up and 1 otherwise.
    int made = 0;
    // The server, port and options that Connect was given, kept for the checks after Send.
    QString server;
    unsigned short port = 0;
    Share::SmtpOptions options;
    // Set only by Send, so it stays false when Connect failed and the mailer never got as far as
    // Send.
    bool sent = false;
};

// Stands in for the SMTP session in useCase. Connect keeps its arguments and then succeeds or
// fails as the row asks; Send and Quit only report success.
class RecordingSession : public Share::CSmtpSession {
public:
    // `log` is held by reference and must outlive the session; in useCase the log is declared
    // before the mailer that owns the session.
    RecordingSession(SessionLog& log, bool succeed)
        : m_log(log)
        , m_succeed(succeed)
    {
    }
    // The arguments are recorded first, so that the log holds them even when the connection then
    // fails.
    bool Connect(const char* server, unsigned short port, const Share::SmtpOptions& options) override
    {
        m_log.server = QString::fromLatin1(server);
        m_log.port = port;
        m_log.options = options;
        // The real session's own refusal of a password in clear.
        if (options.security == MailSecurity::None && !options.user.empty())
            return CSmtpSession::Connect(server, port, options);
        // When told to succeed, it returns true without any network. Otherwise FailHere makes a
        // real connection fail, so the failure text is the session's own.
        return m_succeed || FailHere();
    }
    // Marks the mail as sent without writing anything; the message is not looked at.
    bool Send(const Share::CMailMessage&) override
    {
        m_log.sent = true;
        return true;
    }
    // Leaving the session always succeeds, so it never adds a failure of its own.
    bool Quit() override { return true; }

private:
    // A connection to a port where nothing listens. The "connection refused" row expects its
    // "refuse la connexion" text.
    bool FailHere()
    {
        // A real failure: a port where nothing listens.
        return CSmtpSession::Connect("127.0.0.1", ClosedPort(), {});
    }
    // Shared with the test body, which reads it after the mailer is done.
    SessionLog& m_log;
    // Fixed for the session's life; chosen per row in useCase from whether the settings name port
    // 1.
    bool m_succeed;
};

} // namespace

// QTEST_MAIN runs these private slots in the order declared. Before each slot it runs the `_data`
// slot of the same name, once for each row that slot adds.
class TestMailUse : public QObject {
    Q_OBJECT
private slots:
    // Below the window.
    void addressesAndServerNames_data();
    void addressesAndServerNames();
    void fieldChecks_data();
    void fieldChecks();
    void quotedPrintable_data();
    void quotedPrintable();
    void useCase_data();
    void useCase();
    // Has no rows: it reads a fixed settings file written in the shorter form.
    void olderSettingsFileReadsAsBefore();
    // Through the window.
    void refusedBeforeConnecting_data();
    void refusedBeforeConnecting();
    void wholeAddressesArrive();
    void preferencesKeepWholeOrRefuse_data();
    void preferencesKeepWholeOrRefuse();
    void frenchNetworkErrors_data();
    void frenchNetworkErrors();
    // Has no rows: it drives a silent server with a timer and checks the wait from the inside.
    void windowLivesAndAnnulerEnds();
    void timeoutQuotesTimeThatPassed();
    void silentHandshake_data();
    void silentHandshake();
    void endlessReplyLine();
    void rawMessage();
};

// ---- below the window -----------------------------------------------------

void TestMailUse::addressesAndServerNames_data()
{
    // Each row gives a text and whether it passes as a mailbox and as a server name; the two
    // checks are independent.
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("mailbox");
    QTest::addColumn<bool>("server");
    QTest::newRow("plain address") << QStringLiteral("zoe@example.org") << true << false;
    QTest::newRow("dots and specials") << QStringLiteral("marie-helene.de_la+fontaine@laposte.net") << true << false;
    // A host without a dot is still accepted in an address, while the "lone host name" row shows
    // that the same word is a server name but not a mailbox.
    QTest::newRow("host without a dot") << QStringLiteral("root@localhost") << true << false;
    QTest::newRow("lone host name") << QStringLiteral("localhost") << false << true;
    // Without an @ the text is not an address, but it is a well-formed host name.
    QTest::newRow("no @") << QStringLiteral("zoe.example.org") << false << true;
    QTest::newRow("two @") << QStringLiteral("zoe@x@example.org") << false << false;
    QTest::newRow("empty local part") << QStringLiteral("@example.org") << false << false;
    QTest::newRow("empty domain") << QStringLiteral("zoe@") << false << false;
    QTest::newRow("leading dot") << QStringLiteral(".zoe@example.org") << false << false;
    QTest::newRow("double dot") << QStringLiteral("zo..e@example.org") << false << false;
    QTest::newRow("blank inside") << QStringLiteral("zo e@example.org") << false << false;
    // Only unaccented characters pass in the local part.
    QTest::newRow("accented local part") << QStringLiteral("zoé@example.org") << false << false;
    QTest::newRow("domain with underscore") << QStringLiteral("zoe@ex_ample.org") << false << false;
    QTest::newRow("IPv4") << QStringLiteral("192.0.2.25") << false << true;
    // 256 is above the range of an IPv4 part, and the row is refused as a server name as well.
    QTest::newRow("IPv4 out of range") << QStringLiteral("192.0.2.256") << false << false;
    QTest::newRow("three numbers") << QStringLiteral("192.0.2") << false << false;
    QTest::newRow("hyphen at a label's start") << QStringLiteral("-smtp.example.org") << false << false;
    QTest::newRow("empty label") << QStringLiteral("smtp..example.org") << false << false;
    // A single trailing dot is accepted as the root of the name.
    QTest::newRow("root dot") << QStringLiteral("smtp.example.org.") << false << true;
    // 63 characters is the longest label accepted; the next row, with 64, is refused.
    QTest::newRow("label of 63") << QString(63, QLatin1Char('a')) + QStringLiteral(".org") << false << true;
    QTest::newRow("label of 64") << QString(64, QLatin1Char('a')) + QStringLiteral(".org") << false << false;
    // 253 characters is the longest whole name accepted; the next row, with 254, is refused.
    QTest::newRow("name of 253") << LongHostName(253, 'a') << false << true;
    QTest::newRow("name of 254") << LongHostName(254, 'a') << false << false;
    // A server name that carries ":port" is refused; the port has its own setting.
    QTest::newRow("port written in") << QStringLiteral("smtp.example.org:25") << false << false;
    QTest::newRow("blank") << QStringLiteral("smtp example") << false << false;
}

void TestMailUse::addressesAndServerNames()
{
    QFETCH(QString, text);
    QFETCH(bool, mailbox);
    QFETCH(bool, server);
    // The mailbox check takes UTF-8 bytes in a std::string, while the server check takes the
    // QString as it is.
    QCOMPARE(Share::IsMailbox(text.toUtf8().toStdString()), mailbox);
    QCOMPARE(Share::IsServerName(text), server);
}

void TestMailUse::fieldChecks_data()
{
    QTest::addColumn<QString>("sender");
    QTest::addColumn<QString>("server");
    QTest::addColumn<QString>("recipient");
    // The field is stored as an int so that QFETCH can carry it; the slot turns it back into a
    // MailField.
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("says");
    const QString ok = QStringLiteral("zoe@example.org");
    const QString host = QStringLiteral("smtp.example.org");
    const auto none = int(Share::MailField::None);
    const auto sender = int(Share::MailField::Sender);
    const auto server = int(Share::MailField::Server);
    const auto recipient = int(Share::MailField::Recipient);
    QTest::newRow("all good") << ok << host << ok << none << QString();
    // Display names, whether in angle brackets or in a trailing comment, are accepted around one
    // address.
    QTest::newRow("display names") << QStringLiteral("Zoé <zoe@example.org>") << host
                                   << QStringLiteral("ami@example.org (Mon ami)") << none << QString();
    // A name and its address on two lines still count as one address, unlike the "two lines, two
    // addresses" row.
    QTest::newRow("name and address on two lines") << ok << host << QStringLiteral("Bob\n<bob@example.net>") << none
                                                   << QString();
    // Blanks and line breaks around each field are ignored.
    QTest::newRow("blanks around") << QStringLiteral("  zoe@example.org ") << QStringLiteral(" 127.0.0.1 ")
                                   << QStringLiteral("\nami@example.org\n") << none << QString();
    // 254 characters is the longest address accepted; the rows with 255 are refused, with the
    // limit and the length in the text.
    QTest::newRow("address of 254") << LongAddress(254) << host << LongAddress(254) << none << QString();
    QTest::newRow("empty sender") << QString() << host << ok << sender << QStringLiteral("est vide");
    QTest::newRow("blank server") << ok << QStringLiteral("  ") << ok << server << QStringLiteral("est vide");
    QTest::newRow("empty recipient") << ok << host << QString() << recipient << QStringLiteral("est vide");
    QTest::newRow("sender of 255") << LongAddress(255) << host << ok << sender << QStringLiteral("254 caractères au plus");
    QTest::newRow("recipient of 255") << ok << host << LongAddress(255) << recipient
                                      << QStringLiteral("254 caractères au plus");
    // A server name of 254 is refused with the 253 limit, one more than the longest accepted.
    QTest::newRow("server of 254") << ok << LongHostName(254, 's') << ok << server
                                   << QStringLiteral("253 caractères au plus");
    QTest::newRow("no @") << QStringLiteral("zoe") << host << ok << sender << QStringLiteral("adresse de mail valable");
    QTest::newRow("two lines, two addresses") << ok << host << QStringLiteral("bob@example.net\ncarol@example.net")
                                              << recipient << QStringLiteral("plusieurs adresses");
    QTest::newRow("comma between two") << ok << host << QStringLiteral("bob@example.net, carol@example.net")
                                       << recipient << QStringLiteral("plusieurs adresses");
    QTest::newRow("semicolon between two") << ok << host << QStringLiteral("bob@example.net;carol@example.net")
                                           << recipient << QStringLiteral("plusieurs adresses");
    QTest::newRow("bad server") << ok << QStringLiteral("smtp_example,org") << ok << server
                                << QStringLiteral("nom de serveur valable");
    // All three fields are empty, yet only the sender is reported, so the sender is checked before
    // the others.
    QTest::newRow("first fault first") << QString() << QString() << QString() << sender << QStringLiteral("est vide");
}

void TestMailUse::fieldChecks()
{
    QFETCH(QString, sender);
    QFETCH(QString, server);
    QFETCH(QString, recipient);
    QFETCH(int, field);
    QFETCH(QString, says);
    // Returns the first faulty field and its French text, or None with an empty text.
    const Share::MailCheck check = Share::CheckMailFields(sender, server, recipient);
    QCOMPARE(int(check.field), field);
    // Returns early on the good rows, because there is then no label to look for.
    if (field == int(Share::MailField::None)) {
        QVERIFY(check.text.isEmpty());
        return;
    }
    // Every refusal names its field's label between French guillemets with spaces inside.
    QVERIFY2(check.text.contains(QStringLiteral("« %1 »").arg(Share::MailFieldLabel(Share::MailField(field)))),
             qPrintable(check.text));
    QVERIFY2(check.text.contains(says), qPrintable(check.text));
}

void TestMailUse::quotedPrintable_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("encoded");
    QTest::newRow("plain") << QByteArray("Bonjour.\r\n") << QByteArray("Bonjour.\r\n");
    // QL_CP1252 gives the CP1252 bytes, so é becomes =E9 and € becomes =80 in the output, and the
    // literal = is escaped as =3D.
    QTest::newRow("high bytes and =") << QByteArray(QL_CP1252("été = €\r\n")) << QByteArray("=E9t=E9 =3D =80\r\n");
    // A blank or tab at the end of a line is encoded, so it cannot be lost in transport; a CRLF
    // stays a hard break.
    QTest::newRow("blank at a line's end") << QByteArray("a \r\nb\t\r\n") << QByteArray("a=20\r\nb=09\r\n");
    QTest::newRow("control byte") << QByteArray("a\x01z") << QByteArray("a=01z");
    // 76 characters fit on one line with no soft break.
    QTest::newRow("76 fit") << QByteArray(76, 'x') << QByteArray(76, 'x');
    // With 77 x, the line takes 75 x and the "=" that marks the soft break, which makes 76. The
    // other 2 x go on the next line.
    QTest::newRow("77 break") << QByteArray(77, 'x') << QByteArray(75, 'x') + "=\r\n" + "xx";
    // An =XX is never split by a soft break.
    QTest::newRow("encoded at the edge") << QByteArray(74, 'x') + QL_CP1252("éé")
                                         << QByteArray(74, 'x') + "=\r\n=E9=E9";
}

void TestMailUse::quotedPrintable()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, encoded);
    // The encoder works on bytes held in a std::string.
    const std::string out = Share::QuotedPrintable(text.toStdString());
    QCOMPARE(QByteArray::fromStdString(out), encoded);
    // Decoding the output must give the input back byte for byte, so soft breaks and escapes never
    // change the text.
    QCOMPARE(QuotedPrintableDecoded(QByteArray::fromStdString(out)), text);
    // Splitting on '\n' leaves each CR on its line, so the limit is 76 characters plus the CR.
    for (const QByteArray& line : QByteArray::fromStdString(out).split('\n'))
        QVERIFY2(line.size() <= 77, line.constData()); // 76 and the CR
}

void TestMailUse::useCase_data()
{
    // The settings lines are appended to a fixed [Email] section that gives the server, the sender
    // and the recipient.
    QTest::addColumn<QByteArray>("connection"); // settings lines
    QTest::addColumn<int>("keyring");           // 1: the keyring has a password
    QTest::addColumn<int>("answer");            // 1: the user types one, 0: gives up
    QTest::addColumn<int>("port");
    QTest::addColumn<int>("security");
    QTest::addColumn<QStringList>("asked"); // the password questions
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QString>("says"); // in the failure text
    using O = Share::CJokeMailer::Outcome;
    const QStringList none;
    // The mailer asks for the password as "user sur server"; rows that never ask expect an empty
    // list.
    const QStringList asked{QStringLiteral("jo sur smtp.example.org")};
    // With no port or security set, the port is the 2525 given to the mailer, and no password is
    // looked for.
    QTest::newRow("plain default") << QByteArray() << 0 << 0 << 2525 << int(MailSecurity::None) << none
                                   << int(O::Sent) << QString();
    QTest::newRow("plain on its port") << QByteArray("SmtpPort=26\n") << 0 << 0 << 26 << int(MailSecurity::None)
                                       << none << int(O::Sent) << QString();
    // With STARTTLS and no port set, the expected port is 587. A password in the keyring means the
    // user is never asked.
    QTest::newRow("STARTTLS, keyring") << QByteArray("SmtpSecurity=STARTTLS\nSmtpUser=jo\n") << 1 << 0 << 587
                                       << int(MailSecurity::StartTls) << none << int(O::Sent) << QString();
    // With TLS and no port set, the expected port is 465. The keyring is empty, so the user is
    // asked and types a password.
    QTest::newRow("TLS, asked") << QByteArray("SmtpSecurity=TLS\nSmtpUser=jo\n") << 0 << 1 << 465
                                << int(MailSecurity::Tls) << asked << int(O::Sent) << QString();
    // The security value is given in lower case here and still reads as TLS; the user gives up,
    // and the outcome is GaveUp.
    QTest::newRow("TLS on its port, gave up") << QByteArray("SmtpPort=2465\nSmtpSecurity=tls\nSmtpUser=jo\n") << 0
                                              << 0 << 2465 << int(MailSecurity::Tls) << asked << int(O::GaveUp)
                                              << QString();
    // The password would be refused anyway: it is not asked for.
    QTest::newRow("login without protection") << QByteArray("SmtpUser=jo\n") << 0 << 1 << 2525
                                              << int(MailSecurity::None) << none << int(O::Failed)
                                              << QStringLiteral("jamais envoyé en clair");
    // Port 1 makes the session fail on purpose, through `succeed` below.
    QTest::newRow("connection refused") << QByteArray("SmtpPort=1\n") << 0 << 0 << 1 << int(MailSecurity::None)
                                        << none << int(O::Failed) << QStringLiteral("refuse la connexion");
}

void TestMailUse::useCase()
{
    QFETCH(QByteArray, connection);
    QFETCH(int, keyring);
    QFETCH(int, answer);
    QFETCH(int, port);
    QFETCH(int, security);
    QFETCH(QStringList, asked);
    QFETCH(int, outcome);
    QFETCH(QString, says);
    TempWorkDir dir;
    // The settings file uses LF line ends, unlike the CRLF of Ini, and Load reads it all the same.
    dir.Write(QStringLiteral("m.ini"), "[Email]\nSmtpServer=smtp.example.org\nEmailSender=zoe@example.org\n"
                                       "EmailLastRecipient=ami@example.org\n"
                  + connection);
    CSettings settings;
    settings.Load(dir.Path() + QStringLiteral("/m.ini"));

    SessionLog log;
    QStringList keyringReads;
    QStringList questions;
    Share::MailDesk desk;
    // Every read is counted, so the test can show that the keyring is never consulted for a login
    // without protection.
    desk.keyring = [&](const QString& account, QString& password) {
        keyringReads << account;
        if (keyring)
            password = QStringLiteral("gardé");
        return keyring == 1;
    };
    // Records each question; answer 1 fills in the password and agrees, 0 gives up.
    desk.ask = [&](const QString& user, const QString& server, QString& password) {
        questions << user + QStringLiteral(" sur ") + server;
        if (answer)
            password = QStringLiteral("tapé");
        return answer == 1;
    };
    // Only the "connection refused" row names port 1, so only that row's session fails on Connect.
    const bool succeed = !connection.contains("SmtpPort=1\n");
    // The factory counts each session it builds; the reply deadline it is given has no use here.
    desk.session = [&](int replyTimeoutMs) -> std::unique_ptr<Share::CSmtpSession> {
        ++log.made;
        (void)replyTimeoutMs;
        return std::make_unique<RecordingSession>(log, succeed);
    };
    // A fixed path for the trusted certificates, which must reach the options whenever the
    // security is not None.
    desk.trust = [] { return std::string("/nowhere/ca.pem"); };

    // 2525 is the port used when neither the settings nor the security choose one.
    Share::CJokeMailer mailer(settings, 2525, desk);
    // Prepare settles the port and the security, and gets the password before any session is
    // built. It returns false when the user gives up.
    const bool prepared = mailer.Prepare();
    QCOMPARE(questions, asked);
    QCOMPARE(mailer.Port(), port);
    QCOMPARE(int(mailer.Options().security), security);
    // Giving up ends the use case before Send, with no session built.
    if (outcome == int(Share::CJokeMailer::Outcome::GaveUp)) {
        QVERIFY(!prepared);
        QCOMPARE(log.made, 0); // no session, no connection
        return;
    }
    QVERIFY(prepared);
    const auto result = mailer.Send("Objet", "Titre", "Texte");
    QCOMPARE(int(result), outcome);
    QCOMPARE(log.made, 1);
    QCOMPARE(log.port, port);
    QCOMPARE(log.server, QStringLiteral("smtp.example.org"));
    // The password reached the session only when it could be protected.
    const bool login = connection.contains("SmtpUser");
    const bool protectedLogin = login && security != int(MailSecurity::None);
    QCOMPARE(keyringReads.size(), protectedLogin ? 1 : 0);
    if (protectedLogin)
        QCOMPARE(keyringReads.front(), QStringLiteral("jo@smtp.example.org"));
    // The user name reaches the session even without protection; it is this that makes the real
    // Connect refuse to go on.
    QCOMPARE(log.options.user, std::string(login ? "jo" : ""));
    if (security != int(MailSecurity::None))
        QCOMPARE(log.options.trustedCertificates, std::string("/nowhere/ca.pem"));
    // A sent mail leaves no failure text, and a failed one leaves the text the row expects.
    if (outcome == int(Share::CJokeMailer::Outcome::Sent)) {
        QVERIFY(log.sent);
        QVERIFY(mailer.FailureText().isEmpty());
    } else {
        QVERIFY(!log.sent);
        QVERIFY2(mailer.FailureText().contains(says), qPrintable(mailer.FailureText()));
    }
}

void TestMailUse::olderSettingsFileReadsAsBefore()
{
    // Values of 31 characters, the most a file written before kept, read
    // and written back unchanged; a whole 254-character address goes
    // through a save and a load.
    TempWorkDir dir;
    // Each value is 31 characters, for example 27 + "@" + "lap". They must read and write back
    // exactly as they are.
    const QByteArray older = QL_CP1252("[Email]\r\nPseudo=Zoé\r\nEmailSender=marie-helene.de-la-fontaine@lap\r\n"
                                       "EmailLastRecipient=bob.robertson-smith@example.ne\r\n"
                                       "SmtpServer=smtp.mail.example-provider.c\r\n");
    dir.Write(QStringLiteral("QuolibracLite.ini"), older);
    const QString ini = dir.Path() + QStringLiteral("/QuolibracLite.ini");
    CSettings settings;
    settings.Load(ini);
    // The settings keep these fields in char arrays, compared here through QByteArray.
    QCOMPARE(QByteArray(settings.m_szEmailSender), QByteArray("marie-helene.de-la-fontaine@lap"));
    QCOMPARE(QByteArray(settings.m_szEmailLastRecipient), QByteArray("bob.robertson-smith@example.ne"));
    QCOMPARE(QByteArray(settings.m_szSmtpServer), QByteArray("smtp.mail.example-provider.c"));
    QVERIFY(settings.Save(ini));
    CSettings again;
    again.Load(ini);
    QCOMPARE(QByteArray(again.m_szEmailSender), QByteArray(settings.m_szEmailSender));
    // Save writes CRLF line ends and the same value that was read.
    QVERIFY(FileBytes(ini).contains("EmailSender=marie-helene.de-la-fontaine@lap\r\n"));

    // The address is ASCII, so Latin-1 gives the same bytes that the CP1252 settings hold.
    const QByteArray whole = LongAddress(254).toLatin1();
    // SafeCopy copies into the fixed arrays; reading the values back whole shows that the arrays
    // hold 254 and 253 characters.
    Text::SafeCopy(settings.m_szEmailSender, whole.constData());
    Text::SafeCopy(settings.m_szSmtpServer, LongHostName(253, 'h').toLatin1().constData());
    QVERIFY(settings.Save(ini));
    CSettings third;
    third.Load(ini);
    QCOMPARE(QByteArray(third.m_szEmailSender), whole);
    QCOMPARE(QByteArray(third.m_szSmtpServer), LongHostName(253, 'h').toLatin1());
}

// ---- through the window -------------------------------------------------

void TestMailUse::refusedBeforeConnecting_data()
{
    // The control to fill, the text typed into it, the label the box must name, and a fragment of
    // the box's text.
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("says");
    QTest::newRow("empty sender") << int(IDC_MAIL_SENDER) << QString() << QStringLiteral("En tant que")
                                  << QStringLiteral("est vide");
    QTest::newRow("empty server") << int(IDC_MAIL_SMTP_SERVER) << QString()
                                  << QStringLiteral("En utilisant le serveur smtp") << QStringLiteral("est vide");
    QTest::newRow("empty recipient") << int(IDC_MAIL_RECIPIENT) << QString() << QStringLiteral("Vers")
                                     << QStringLiteral("est vide");
    QTest::newRow("no @") << int(IDC_MAIL_RECIPIENT) << QStringLiteral("bob.example.net") << QStringLiteral("Vers")
                          << QStringLiteral("adresse de mail valable");
    QTest::newRow("two addresses") << int(IDC_MAIL_RECIPIENT) << QStringLiteral("bob@example.net, carol@example.net")
                                   << QStringLiteral("Vers") << QStringLiteral("une seule est prise");
    QTest::newRow("a line break") << int(IDC_MAIL_RECIPIENT) << QStringLiteral("bob@example.net\ncarol@example.net")
                                  << QStringLiteral("Vers") << QStringLiteral("une seule est prise");
    QTest::newRow("bad server name") << int(IDC_MAIL_SMTP_SERVER) << QStringLiteral("smtp example org")
                                     << QStringLiteral("En utilisant le serveur smtp")
                                     << QStringLiteral("nom de serveur valable");
    // For an over-long field, the window's box gives both the limit and the length that was typed.
    QTest::newRow("sender of 255") << int(IDC_MAIL_SENDER) << LongAddress(255) << QStringLiteral("En tant que")
                                   << QStringLiteral("254 caractères au plus, il en a 255");
    QTest::newRow("recipient of 255") << int(IDC_MAIL_RECIPIENT) << LongAddress(255) << QStringLiteral("Vers")
                                      << QStringLiteral("254 caractères au plus, il en a 255");
}

void TestMailUse::refusedBeforeConnecting()
{
    QFETCH(int, id);
    QFETCH(QString, text);
    QFETCH(QString, label);
    QFETCH(QString, says);
    // A server that would take the mail, so any connection made despite the refusal would be
    // counted.
    ScriptedSmtpServer server(QStringLiteral("good"));
    QVERIFY(server.Started());
    MailWindow m(server.port, LocalIni());
    // The three settings before the click, joined with '|'; a refused send must leave them as they
    // were.
    const QByteArray before = QByteArray(m.w.dlg.m_settings.m_szEmailSender) + '|'
        + m.w.dlg.m_settings.m_szSmtpServer + '|' + m.w.dlg.m_settings.m_szEmailLastRecipient;
    bool stayedOpen = false;
    QString kept;
    QWidget* focus = nullptr;
    QWidget* field = nullptr;
    // The box is recorded without blocking, so these reads run just after it. The dialog is then
    // given up, so that Mail can return.
    QVERIFY(m.Mail([&](CMailDlg* dlg) {
        SetMailField(dlg, id, text);
        QTest::mouseClick(dlg->GetDlgItem(IDOK), Qt::LeftButton);
        stayedOpen = dlg->isVisible();
        kept = MailFieldText(dlg, id);
        focus = dlg->focusWidget();
        field = dlg->GetDlgItem(id);
        dlg->reject(); // given up after the box
    }));
    // The dialog stays open with the faulty field focused and its text kept as it was typed.
    QVERIFY(stayedOpen);
    QCOMPARE(focus, field);
    QCOMPARE(kept, text);
    QCOMPARE(m.w.boxes.boxes.size(), std::size_t(1));
    const BoxRequest& box = m.w.boxes.boxes.front();
    QCOMPARE(box.caption, QStringLiteral("Envoi blague par mail"));
    QCOMPARE(int(box.icon), int(BoxIcon::Warning));
    QVERIFY2(box.text.contains(QStringLiteral("« %1 »").arg(label)), qPrintable(box.text));
    QVERIFY2(box.text.contains(says), qPrintable(box.text));
    QCOMPARE(QByteArray(m.w.dlg.m_settings.m_szEmailSender) + '|' + m.w.dlg.m_settings.m_szSmtpServer + '|'
                 + m.w.dlg.m_settings.m_szEmailLastRecipient,
             before);
    // Connections() is read only after this pause, so that a connection made late would still be
    // counted.
    QTest::qWait(300); // time for a connection, had one been made, to be written down
    QCOMPARE(server.Connections(), 0);
}

void TestMailUse::wholeAddressesArrive()
{
    // A server that takes the mail and hands back each message as JSON, with the envelope, the
    // headers and the raw bytes.
    RealSmtpServer server;
    QVERIFY(server.Started());
    const QString sender = LongAddress(254);
    // "bob@" and a host of 250 make 254 characters, as the next line checks.
    const QString recipient = QStringLiteral("bob@") + LongHostName(250, 'r');
    QCOMPARE(recipient.size(), 254);
    MailWindow m(server.port, LocalIni());
    // Lets each wait for the server last up to 10000 ms for as long as `waits` lives.
    ShortMailWaits waits(10000);
    QVERIFY(m.Mail([&](CMailDlg* dlg) {
        SetMailField(dlg, IDC_MAIL_SENDER, sender);
        SetMailField(dlg, IDC_MAIL_RECIPIENT, recipient);
    }));
    // Only the confirmation box comes up, so the send succeeded.
    QCOMPARE(m.w.boxes.Captions(), QStringList{QStringLiteral("Confirmation")});
    const QList<QJsonObject> messages = server.Messages();
    QCOMPARE(messages.size(), 1);
    // The whole addresses reach the envelope and the To header, and are also kept in the settings
    // after the send.
    QCOMPARE(messages.front().value(QStringLiteral("mail_from")).toString(), sender);
    QCOMPARE(messages.front().value(QStringLiteral("rcpt_tos")).toArray().first().toString(), recipient);
    QCOMPARE(messages.front().value(QStringLiteral("to")).toString(), recipient);
    QCOMPARE(Text::FromCp1252(m.w.dlg.m_settings.m_szEmailSender), sender);
    QCOMPARE(Text::FromCp1252(m.w.dlg.m_settings.m_szEmailLastRecipient), recipient);
}

void TestMailUse::preferencesKeepWholeOrRefuse_data()
{
    // Each row types an address and a server into the preferences; `refused` is the label of the
    // field the box names.
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("server");
    QTest::addColumn<QString>("refused"); // the field the box names; empty when kept
    QTest::newRow("whole") << LongAddress(254) << LongHostName(253, 'p') << QString();
    QTest::newRow("address of 255") << LongAddress(255) << QStringLiteral("smtp.example.org")
                                    << QStringLiteral("Votre adresse mail");
    QTest::newRow("server of 254") << QStringLiteral("zoe@example.org") << LongHostName(254, 'p')
                                   << QStringLiteral("Serveur smtp");
}

void TestMailUse::preferencesKeepWholeOrRefuse()
{
    QFETCH(QString, email);
    QFETCH(QString, server);
    QFETCH(QString, refused);
    TempWorkDir dir;
    BoxRecorder boxes;
    CSettings settings;
    // Earlier values, so that a refused OK can be seen to leave the settings as they were.
    Text::SafeCopy(settings.m_szEmailSender, "avant@example.org");
    Text::SafeCopy(settings.m_szSmtpServer, "avant.example.org");
    CPreferencesDlg dlg(&settings);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    static_cast<QLineEdit*>(dlg.GetDlgItem(IDC_EMAIL))->setText(email);
    static_cast<QLineEdit*>(dlg.GetDlgItem(IDC_SMTP_SERVER))->setText(server);
    // The OK click either closes the dialog and stores both fields, or shows one box and keeps the
    // dialog open.
    QTest::mouseClick(dlg.GetDlgItem(IDOK), Qt::LeftButton);
    if (refused.isEmpty()) {
        QVERIFY(boxes.boxes.empty());
        QVERIFY(!dlg.isVisible());
        QCOMPARE(Text::FromCp1252(settings.m_szEmailSender), email);
        QCOMPARE(Text::FromCp1252(settings.m_szSmtpServer), server);
        return;
    }
    // After a refusal the dialog stays open and keeps what was typed, and the settings still hold
    // the earlier values.
    QVERIFY(dlg.isVisible());
    QCOMPARE(boxes.boxes.size(), std::size_t(1));
    QVERIFY2(boxes.boxes.front().text.contains(QStringLiteral("« %1 »").arg(refused)),
             qPrintable(boxes.boxes.front().text));
    QCOMPARE(QByteArray(settings.m_szEmailSender), QByteArray("avant@example.org"));
    QCOMPARE(QByteArray(settings.m_szSmtpServer), QByteArray("avant.example.org"));
    QCOMPARE(static_cast<QLineEdit*>(dlg.GetDlgItem(IDC_EMAIL))->text(), email);
}

void TestMailUse::frenchNetworkErrors_data()
{
    QTest::addColumn<QString>("server");
    QTest::addColumn<QString>("mode"); // the scripted server's; empty for a closed port
    QTest::addColumn<QString>("text");
    // Each expected text has %1 for the port, which the slot fills in.
    QTest::newRow("closed port") << QStringLiteral("127.0.0.1") << QString()
                                 << QStringLiteral("Le serveur de mail « 127.0.0.1 » refuse la connexion sur le port "
                                                   "%1 : aucun service de mail n'y répond.");
    // The .invalid top-level name is reserved and never resolves, so the lookup fails without any
    // network.
    QTest::newRow("unknown name") << QStringLiteral("smtp.quolibrac.invalid") << QString()
                                  << QStringLiteral("Le serveur de mail « smtp.quolibrac.invalid » (port %1) est "
                                                    "introuvable : ce nom est inconnu.");
    // The scripted server accepts and then cuts the connection.
    QTest::newRow("connection reset") << QStringLiteral("127.0.0.1") << QStringLiteral("reset")
                                      << QStringLiteral("Le serveur de mail « 127.0.0.1 » (port %1) a coupé la "
                                                        "connexion.");
}

void TestMailUse::frenchNetworkErrors()
{
    QFETCH(QString, server);
    QFETCH(QString, mode);
    QFETCH(QString, text);
    std::unique_ptr<ScriptedSmtpServer> scripted;
    // With no mode, the mail goes to a port where nothing listens.
    quint16 port = ClosedPort();
    if (!mode.isEmpty()) {
        scripted = std::make_unique<ScriptedSmtpServer>(mode);
        QVERIFY(scripted->Started());
        port = scripted->port;
    }
    MailWindow m(port, Ini(QStringLiteral("zoe@example.org"), server, QStringLiteral("ami@example.org")));
    ShortMailWaits waits(5000);
    // Counted before the send; the same count afterwards shows that the failed connection left no
    // socket open.
    const int descriptors = OpenDescriptors();
    QVERIFY(m.Mail());
    // A network failure shows one error box, captioned with the program's name.
    QCOMPARE(m.w.boxes.Captions(), QStringList{QStringLiteral("QuolibracLite")});
    QCOMPARE(m.w.boxes.boxes.front().text, text.arg(port));
    QCOMPARE(int(m.w.boxes.boxes.front().icon), int(BoxIcon::Error));
    QCOMPARE(OpenDescriptors(), descriptors);
}

void TestMailUse::windowLivesAndAnnulerEnds()
{
    // A server that accepts and never answers: the window repaints and
    // answers while the send waits; "Annuler" ends the wait at once, with
    // a QUIT and no box.
    ScriptedSmtpServer server(QStringLiteral("silent"));
    QVERIFY(server.Started());
    MailWindow m(server.port, LocalIni());
    ShortMailWaits waits(30000); // far longer than the test
    const int descriptors = OpenDescriptors();

    // Counts the paint events of the main window and lets all of them through.
    struct PaintCounter : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            paints += event->type() == QEvent::Paint ? 1 : 0;
            return false;
        }
    } counter;
    m.w.dlg.installEventFilter(&counter);
    int ticks = 0;
    int paintsBefore = -1;
    QString shown;
    bool busy = false;
    QElapsedTimer sinceCancel;
    // Polls every 50 ms from inside Mail's modal loop, and does nothing until the progress dialog
    // is shown.
    QTimer timer;
    timer.setInterval(50);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto* progress = qobject_cast<CMailProgressDlg*>(QApplication::activeModalWidget());
        if (!progress || !progress->isVisible())
            return;
        ++ticks;
        m.w.dlg.update(); // asks the window behind for a repaint
        // At the second tick, it keeps the paint count, the text shown and whether the bar is a
        // busy bar, which in Qt is minimum and maximum both 0.
        if (ticks == 2) {
            paintsBefore = counter.paints;
            shown = progress->m_staticText->text();
            busy = progress->m_progress->minimum() == 0 && progress->m_progress->maximum() == 0;
        }
        // 20 ticks of 50 ms is about 1000 ms into the wait.
        if (ticks == 20) { // a second into the wait
            sinceCancel.start();
            QTest::mouseClick(progress->m_btnCancel, Qt::LeftButton);
        }
    });
    timer.start();
    QElapsedTimer total;
    total.start();
    QVERIFY(m.Mail());
    // The time from the click on Annuler to the return of Mail.
    const qint64 afterCancel = sinceCancel.isValid() ? sinceCancel.elapsed() : -1;
    timer.stop();

    // Paints after the kept count prove that the window repainted while the send waited.
    QVERIFY2(ticks >= 20, qPrintable(QString::number(ticks)));
    QVERIFY(counter.paints > paintsBefore && paintsBefore >= 0);
    QCOMPARE(shown, QStringLiteral("Envoi en cours…\nServeur : 127.0.0.1 (port %1)").arg(server.port));
    QVERIFY(busy);
    // Annuler must end the wait within a second, long before the 30000 ms deadline.
    QVERIFY2(afterCancel >= 0 && afterCancel < 1000, qPrintable(QString::number(afterCancel)));
    QVERIFY(total.elapsed() < 10000);
    QVERIFY(m.w.boxes.boxes.empty()); // the user's choice: no box
    QVERIFY(server.WaitClosed(1));
    // The only line the server received is the QUIT sent when the user cancelled.
    QCOMPARE(server.Lines(), QByteArrayList{"QUIT\r\n"});
    QCOMPARE(OpenDescriptors(), descriptors);
    QVERIFY(m.w.dlg.isVisible());
}

void TestMailUse::timeoutQuotesTimeThatPassed()
{
    ScriptedSmtpServer server(QStringLiteral("silent"));
    QVERIFY(server.Started());
    MailWindow m(server.port, LocalIni());
    // A 1500 ms deadline; the greeting never comes, so it must run out.
    ShortMailWaits waits(1500);
    QElapsedTimer clock;
    clock.start();
    QVERIFY(m.Mail());
    // The time Mail took, in seconds, to compare with what the box quotes.
    const double passed = clock.elapsed() / 1000.0;
    QCOMPARE(m.w.boxes.Captions(), QStringList{QStringLiteral("QuolibracLite")});
    const QString text = m.w.boxes.boxes.front().text;
    // The box names the greeting step and then says that the server gave no answer.
    QVERIFY2(text.startsWith(Share::StepText(Share::SmtpStep::Greeting) + QStringLiteral("\nPas de réponse du serveur")),
             qPrintable(text));
    const double quoted = QuotedSeconds(text);
    // The quoted time covers the whole deadline and is within a second of the time measured.
    QVERIFY2(quoted >= 1.5 && qAbs(quoted - passed) <= 1.0,
             qPrintable(QStringLiteral("%1 quoted, %2 passed").arg(quoted).arg(passed)));
}

void TestMailUse::silentHandshake_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("security");
    // The server answers STARTTLS and then says nothing during the handshake.
    QTest::newRow("STARTTLS answered, then nothing") << QStringLiteral("starttls-silent") << QStringLiteral("STARTTLS");
    // With implicit TLS, the silent server never answers the handshake.
    QTest::newRow("implicit TLS, silent server") << QStringLiteral("silent") << QStringLiteral("TLS");
}

void TestMailUse::silentHandshake()
{
    QFETCH(QString, mode);
    QFETCH(QString, security);
    ScriptedSmtpServer server(mode);
    QVERIFY(server.Started());
    // The security and the port are written into the settings; the port is also set on the window.
    MailWindow m(server.port, LocalIni() + Text::ToCp1252(QStringLiteral("SmtpPort=%1\r\nSmtpSecurity=%2\r\n").arg(server.port).arg(security)));
    ShortMailWaits waits(1500);
    const int descriptors = OpenDescriptors();
    QElapsedTimer clock;
    clock.start();
    QVERIFY(m.Mail());
    const qint64 passed = clock.elapsed();
    QCOMPARE(m.w.boxes.Captions(), QStringList{QStringLiteral("QuolibracLite")});
    const QString text = m.w.boxes.boxes.front().text;
    // A silent handshake is reported at the Secure step, with the time that passed.
    QVERIFY2(text.startsWith(Share::StepText(Share::SmtpStep::Secure)
                             + QStringLiteral(" : pas de réponse du serveur en ")),
             qPrintable(text));
    // The box within the deadline and a second, quoting the time it took.
    QVERIFY2(passed >= 1500 && passed < 2500, qPrintable(QString::number(passed)));
    QVERIFY2(qAbs(QuotedSeconds(text) - passed / 1000.0) <= 1.0, qPrintable(text));
    QCOMPARE(OpenDescriptors(), descriptors);
}

void TestMailUse::endlessReplyLine()
{
    // The server sends a reply line that never ends.
    ScriptedSmtpServer server(QStringLiteral("endless-line"));
    QVERIFY(server.Started());
    MailWindow m(server.port, LocalIni());
    ShortMailWaits waits(5000);
    QVERIFY(m.Mail());
    QCOMPARE(m.w.boxes.Captions(), QStringList{QStringLiteral("QuolibracLite")});
    const QString text = m.w.boxes.boxes.front().text;
    // The box names the greeting step and says the line is too long, with no English system text
    // of "Input/output" in it.
    QVERIFY2(text.startsWith(Share::StepText(Share::SmtpStep::Greeting)), qPrintable(text.left(300)));
    QVERIFY2(text.contains(QStringLiteral("trop longue")), qPrintable(text.left(300)));
    QVERIFY(!text.contains(QStringLiteral("Input/output")));
}

void TestMailUse::rawMessage()
{
    RealSmtpServer server;
    QVERIFY(server.Started());
    MailWindow m(server.port, LocalIni());
    ShortMailWaits waits(10000);
    QVERIFY(m.Mail());
    QCOMPARE(m.w.boxes.Captions(), QStringList{QStringLiteral("Confirmation")});
    const QList<QJsonObject> messages = server.Messages();
    QCOMPARE(messages.size(), 1);
    const QJsonObject mail = messages.front();
    // The message as it went over the wire, handed back in base64.
    const QByteArray raw = QByteArray::fromBase64(mail.value(QStringLiteral("raw")).toString().toLatin1());
    // The header ends at the first blank line; the body starts 4 bytes after it.
    const qsizetype split = raw.indexOf("\r\n\r\n");
    QVERIFY(split > 0);
    const QByteArrayList header = raw.left(split).split('\n');
    // Lines split on '\n' keep their CR, and trimmed() removes it; a header that is missing gives
    // an empty line, which fails the checks.
    auto headerLine = [&](const QByteArray& name) {
        for (const QByteArray& line : header)
            if (line.startsWith(name + ": "))
                return line.trimmed();
        return QByteArray();
    };
    QCOMPARE(headerLine("MIME-Version"), QByteArray("MIME-Version: 1.0"));
    QCOMPARE(headerLine("Content-Transfer-Encoding"), QByteArray("Content-Transfer-Encoding: quoted-printable"));
    // The Message-ID is 32 lowercase hex digits at the sender's domain, example.org.
    QVERIFY2(QRegularExpression(QStringLiteral("^Message-ID: <[0-9a-f]{32}@example\\.org>$"))
                 .match(QString::fromLatin1(headerLine("Message-ID")))
                 .hasMatch(),
             headerLine("Message-ID").constData());
    // 7-bit clean, lines of at most 76 characters, soft breaks where needed.
    const QByteArray body = raw.mid(split + 4);
    // Every byte of the raw message is below 128.
    for (const char c : raw)
        QVERIFY(static_cast<unsigned char>(c) < 128);
    for (const QByteArray& line : body.split('\n'))
        QVERIFY2(line.size() <= 77, line.constData()); // 76 and the CR
    // kText's long line must be broken with soft breaks, so the body holds at least one "=\r\n".
    QVERIFY(body.contains("=\r\n"));
    // What Python's standard parser gives back.
    QCOMPARE(mail.value(QStringLiteral("defects")).toArray().size(), 0);
    // Once decoded, the body is the title, a blank line, the text, two blank lines, the footer and
    // a final newline.
    QCOMPARE(mail.value(QStringLiteral("body")).toString(),
             kTitle + QStringLiteral("\n\n") + kText + QStringLiteral("\n\n\n") + kFooter + QStringLiteral("\n"));
    // A second mail gets another Message-ID.
    QVERIFY(m.Mail());
    const QList<QJsonObject> both = server.Messages();
    QCOMPARE(both.size(), 2);
    // The two raw messages must differ; they carry the same joke, so the Message-ID must differ.
    QVERIFY(both[0].value(QStringLiteral("raw")) != both[1].value(QStringLiteral("raw")));
}

// Builds the application object and runs every slot of TestMailUse.
QTEST_MAIN(TestMailUse)
#include "tst_mailuse.moc"
