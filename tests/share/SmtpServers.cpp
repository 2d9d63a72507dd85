/*
 * Runs helper SMTP servers as child processes for the mail tests and reads what they record. Both
 * kinds log one JSON object per line into a file in their own temporary folder; Events rereads
 * that file on each call, and Lines, Connections, Messages and the waits filter it by the "event"
 * field. The scripted server prints its port as its first line of output. The real one runs
 * aiosmtpd under timeout on a port found beforehand, and is counted as started only once it greets
 * a connection. Both stop the process with terminate, then kill, when the object goes.
 */
#include "tests/share/SmtpServers.h"

#include "tests/base/TestBase.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

namespace {
// Blank lines are skipped. A line still being written fails to parse and becomes an empty object,
// which matches no event filter.
QList<QJsonObject> ReadEvents(const QString& path)
{
    QList<QJsonObject> events;
    for (const QByteArray& line : FileBytes(path).split('\n'))
        if (!line.trimmed().isEmpty())
            events << QJsonDocument::fromJson(line).object();
    return events;
}

// Terminate first, and kill only if the process has not ended within 3 seconds; each wait is
// capped so a destructor cannot hang.
void StopProcess(QProcess& process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(3000)) {
        process.kill();
        process.waitForFinished(3000);
    }
}

const QString kPython = QStringLiteral("/usr/bin/python3");
} // namespace

// m_dir is declared before m_log, so the temporary folder already exists when its file path is
// taken here.
ScriptedSmtpServer::ScriptedSmtpServer(const QString& mode, int lifetime)
    : m_log(m_dir.filePath(QStringLiteral("events.jsonl")))
{
    // The script gets its mode, the log path and its lifetime in seconds as arguments.
    m_process.start(kPython, {QStringLiteral(QL_TEST_SOURCE_DIR "/tests/share/smtp_scripted.py"), mode, m_log, QString::number(lifetime)});
    if (!m_process.waitForStarted(5000))
        return;
    QElapsedTimer clock;
    clock.start();
    // Waits up to 10 seconds, in 200 ms steps, for the script's first line, and stops early if the
    // process ends.
    while (!m_process.canReadLine() && clock.elapsed() < 10000 && m_process.state() == QProcess::Running)
        m_process.waitForReadyRead(200);
    // If no line came, toUInt() of an empty text gives 0, the port stays 0, and Started() reports
    // false.
    port = quint16(m_process.readLine().trimmed().toUInt());
}

ScriptedSmtpServer::~ScriptedSmtpServer()
{
    StopProcess(m_process);
}

QList<QJsonObject> ScriptedSmtpServer::Events() const
{
    return ReadEvents(m_log);
}

// Data is converted with toLatin1, so each character up to U+00FF becomes one byte.
QByteArrayList ScriptedSmtpServer::Lines() const
{
    QByteArrayList lines;
    for (const QJsonObject& event : Events())
        if (event.value(QStringLiteral("event")).toString() == QStringLiteral("line"))
            lines << event.value(QStringLiteral("data")).toString().toLatin1();
    return lines;
}

int ScriptedSmtpServer::Connections() const
{
    int n = 0;
    for (const QJsonObject& event : Events())
        if (event.value(QStringLiteral("event")).toString() == QStringLiteral("connect"))
            ++n;
    return n;
}

// Counts close events afresh on each poll until at least count are logged or ms run out.
bool ScriptedSmtpServer::WaitClosed(int count, int ms) const
{
    return QTest::qWaitFor([&] {
        int closed = 0;
        for (const QJsonObject& event : Events())
            if (event.value(QStringLiteral("event")).toString() == QStringLiteral("close"))
                ++closed;
        return closed >= count;
    },
                           ms);
}

RealSmtpServer::RealSmtpServer(int lifetime)
    : m_log(m_dir.filePath(QStringLiteral("events.jsonl")))
{
    // A free port: the system picks one, which is given back at once for
    // the server to take.
    {
        // Port 0 lets the system pick a free port. The probe closes at the end of this block, so
        // aiosmtpd can take the port.
        QTcpServer probe;
        if (!probe.listen(QHostAddress::LocalHost, 0))
            return;
        port = probe.serverPort();
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PYTHONPATH"), QStringLiteral(QL_TEST_SOURCE_DIR "/tests/share"));
    m_process.setProcessEnvironment(environment);
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // coreutils' timeout ends the server after `lifetime` seconds whatever
    // happens to the test.
    m_process.start(QStringLiteral("/usr/bin/timeout"),
                    {QString::number(lifetime), kPython, QStringLiteral("-m"), QStringLiteral("aiosmtpd"),
                     QStringLiteral("-n"), QStringLiteral("-l"), QStringLiteral("127.0.0.1:%1").arg(port),
                     QStringLiteral("-c"), QStringLiteral("smtp_capture.Capture"), m_log});
    if (!m_process.waitForStarted(5000))
        return;
    // Listening once a connection gets its greeting.
    QElapsedTimer clock;
    clock.start();
    // Retries every 100 ms, for up to 15 seconds, while the process runs. Each try allows 500 ms
    // to connect and 2 seconds for a line beginning with 220.
    while (clock.elapsed() < 15000 && m_process.state() == QProcess::Running) {
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, port);
        if (socket.waitForConnected(500) && socket.waitForReadyRead(2000) && socket.readLine().startsWith("220")) {
            socket.write("QUIT\r\n");
            socket.waitForBytesWritten(1000);
            socket.waitForDisconnected(1000);
            m_started = true;
            break;
        }
        QTest::qWait(100);
    }
    // The probe's QUIT is no part of what the test looks at.
    WaitFor(QStringLiteral("QUIT"), 2000);
    QFile::remove(m_log);
}

RealSmtpServer::~RealSmtpServer()
{
    StopProcess(m_process);
}

QList<QJsonObject> RealSmtpServer::Events() const
{
    return ReadEvents(m_log);
}

QList<QJsonObject> RealSmtpServer::Messages() const
{
    QList<QJsonObject> messages;
    for (const QJsonObject& event : Events())
        if (event.value(QStringLiteral("event")).toString() == QStringLiteral("DATA"))
            messages << event;
    return messages;
}

bool RealSmtpServer::WaitFor(const QString& event, int ms) const
{
    return QTest::qWaitFor([&] {
        for (const QJsonObject& e : Events())
            if (e.value(QStringLiteral("event")).toString() == event)
                return true;
        return false;
    },
                           ms);
}

// A '=' followed by CRLF is a soft line break and is dropped. Any other '=' takes the next two hex
// digits as one byte, so "=3D" gives '='.
QByteArray QuotedPrintableDecoded(const QByteArray& text)
{
    QByteArray out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != '=') {
            out += text[i];
        } else if (text.mid(i + 1, 2) == "\r\n") {
            i += 2;
        } else {
            out += char(text.mid(i + 1, 2).toInt(nullptr, 16));
            i += 2;
        }
    }
    return out;
}

// The port was free when the probe took it and has no listener once the probe closes, so a
// connection there is expected to be refused.
quint16 ClosedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

// Builds labels of at most 63 letters joined by dots. For length 130, this gives 63, a dot, 63, a
// dot and 2 letters.
QString LongHostName(int length, char letter)
{
    QString name;
    while (name.size() < length) {
        if (!name.isEmpty())
            name += QLatin1Char('.');
        name += QString(std::min<qsizetype>(63, length - name.size()), QLatin1Char(letter));
    }
    return name;
}
