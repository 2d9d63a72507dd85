// Server replies past any sane size: an endless or very long reply fails its
// step at once, in bounded memory and time, with a box text of bounded size.
#include "tests/base/TestBase.h"
#include "share/SmtpSession.h"

#include <QElapsedTimer>
#include <QTest>

#include <arpa/inet.h>
#include <atomic>
#include <functional>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {

// A server on a loopback port that runs `script` on the one connection it
// accepts, in a thread of its own.
class ThreadServer {
public:
    using Script = std::function<void(int connection, const std::atomic<bool>& stop)>;
    explicit ThreadServer(Script script)
    {
        m_listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address = {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (m_listener < 0 || bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0
            || listen(m_listener, 1) != 0
            || getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            return;
        port = ntohs(address.sin_port);
        m_thread = std::thread([this, script] {
            pollfd ready = {m_listener, POLLIN, 0};
            if (poll(&ready, 1, 10000) <= 0)
                return;
            const int connection = accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
            if (connection < 0)
                return;
            script(connection, m_stop);
            close(connection);
        });
    }
    ~ThreadServer()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        if (m_listener >= 0)
            close(m_listener);
    }
    unsigned short port = 0;

private:
    int m_listener = -1;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

bool Send(int connection, const QByteArray& bytes)
{
    qsizetype sent = 0;
    while (sent < bytes.size()) {
        const ssize_t n = send(connection, bytes.constData() + sent, size_t(bytes.size() - sent), MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        sent += n;
    }
    return true;
}

// Waits for one line from the client (any bytes up to LF); false when the
// client closed.
bool AwaitLine(int connection)
{
    char c = 0;
    for (;;) {
        pollfd ready = {connection, POLLIN, 0};
        if (poll(&ready, 1, 10000) <= 0 || recv(connection, &c, 1, 0) != 1)
            return false;
        if (c == '\n')
            return true;
    }
}

// Sends `unit` again and again until the client stops reading (it closed)
// or the test ends.
void Endless(int connection, const std::atomic<bool>& stop, const QByteArray& unit)
{
    QByteArray block;
    while (block.size() < 64 * 1024)
        block += unit;
    while (!stop && Send(connection, block)) {
    }
}

enum class Where { Greeting,
                   Ehlo };

// The server's script: the greeting (or the reply to EHLO after a sound
// greeting) is `start`, then `unit` for ever when it is not empty.
ThreadServer::Script Replying(Where where, QByteArray start, QByteArray unit)
{
    return [=](int connection, const std::atomic<bool>& stop) {
        if (where == Where::Ehlo && (!Send(connection, "220 bonjour\r\n") || !AwaitLine(connection)))
            return;
        if (!Send(connection, start))
            return;
        if (!unit.isEmpty())
            Endless(connection, stop, unit);
        else
            AwaitLine(connection); // until the client's QUIT or close
    };
}

QByteArray Lines(const QByteArray& code, int continued, const QByteArray& text)
{
    QByteArray reply;
    for (int i = 0; i < continued; ++i)
        reply += code + "-" + text + "\r\n";
    return reply + code + " fin\r\n";
}

} // namespace

class TestReplyBounds : public QObject {
    Q_OBJECT
private slots:
    // The attacker's replies: each fails its step at once, in little memory,
    // with the French text of a reply too long and a short quote of it.
    void hostileReplies_data()
    {
        QTest::addColumn<int>("where");
        QTest::addColumn<QByteArray>("start");
        QTest::addColumn<QByteArray>("unit");
        QTest::newRow("endless continued greeting")
            << int(Where::Greeting) << QByteArray("220-bonjour\r\n") << QByteArray("220-encore et encore\r\n");
        QTest::newRow("endless continued EHLO reply")
            << int(Where::Ehlo) << QByteArray("250-serveur\r\n") << QByteArray("250-EXTENSION\r\n");
        QTest::newRow("2000 continued lines to EHLO")
            << int(Where::Ehlo) << Lines("250", 2000, "EXTENSION " + QByteArray(60, 'x')) << QByteArray();
        QTest::newRow("endless line in the greeting")
            << int(Where::Greeting) << QByteArray("220 ") << QByteArray(1024, 'a');
        QTest::newRow("line of 513 octets") << int(Where::Ehlo) << "250 " + QByteArray(507, 'e') + "\r\n"
                                            << QByteArray();
        QTest::newRow("101 lines") << int(Where::Ehlo) << Lines("250", 100, "X") << QByteArray();
    }
    void hostileReplies()
    {
        QFETCH(int, where);
        QFETCH(QByteArray, start);
        QFETCH(QByteArray, unit);
        ThreadServer server(Replying(Where(where), start, unit));
        QVERIFY(server.port != 0);
        const MemoryRise memory;
        QElapsedTimer clock;
        clock.start();
        Share::CSmtpSession session(5000);
        Share::SmtpOptions options;
        options.security = MailSecurity::StartTls; // EHLO rather than HELO
        QVERIFY(!session.Connect("127.0.0.1", server.port, options));
        const qint64 elapsed = clock.elapsed();
        const double rise = memory.PeakMiB();
        const Share::SmtpFailure& failure = session.Failure();
        QCOMPARE(int(failure.step), int(where == int(Where::Greeting) ? Share::SmtpStep::Greeting : Share::SmtpStep::Ehlo));
        QVERIFY2(failure.description.contains(QStringLiteral("réponse du serveur trop longue")),
                 qPrintable(failure.description));
        QVERIFY(!session.IsConnected());
        // The box quotes the reply's beginning, not the reply.
        QVERIFY2(failure.description.size() < 700, qPrintable(QString::number(failure.description.size())));
        QVERIFY(failure.reply.size() <= 301);
        QVERIFY2(elapsed < 1000, qPrintable(QStringLiteral("%1 ms").arg(elapsed)));
        QVERIFY2(rise < 100, qPrintable(QStringLiteral("%1 MiB").arg(rise)));
    }

    // The largest replies a server may send still pass: a line of 512
    // octets with its CR LF, a reply of 100 lines.
    void largestSoundReplies_data()
    {
        QTest::addColumn<QByteArray>("ehloReply");
        QTest::newRow("line of 512 octets") << "250 " + QByteArray(506, 'e') + "\r\n";
        QTest::newRow("100 lines") << Lines("250", 99, "X");
        QTest::newRow("bare LF and CR line ends") << QByteArray("250-a\n250-STARTTLS\r250 b\r\n");
    }
    void largestSoundReplies()
    {
        QFETCH(QByteArray, ehloReply);
        ThreadServer server([=](int connection, const std::atomic<bool>&) {
            if (Send(connection, "220 bonjour\r\n") && AwaitLine(connection) && Send(connection, ehloReply)
                && AwaitLine(connection) && Send(connection, "454 pas de TLS aujourd'hui\r\n"))
                AwaitLine(connection);
        });
        Share::CSmtpSession session(5000);
        Share::SmtpOptions options;
        options.security = MailSecurity::StartTls;
        QVERIFY(!session.Connect("127.0.0.1", server.port, options));
        // EHLO went through: the session stops only later, at STARTTLS.
        QCOMPARE(int(session.Failure().step), int(Share::SmtpStep::StartTls));
        QVERIFY(!session.Failure().description.contains(QStringLiteral("trop longue")));
    }
};

QTEST_MAIN(TestReplyBounds)
#include "tst_replybounds.moc"
