// The program itself, run as a process under a real X server (Xvfb) and
// driven by xdotool: against a speech dispatcher that never answers (as one
// left stuck by an earlier run) or one whose audio output cannot open, every
// start shows the window, makes the speech engine (a joke shown) and every
// close ends the process within 2 s, with status 0 and the settings written.
#include "tests/ui/MainWindowFixture.h"

#include "settings/ProfileFile.h"

#include <QElapsedTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

namespace {

const QString kCategory = QStringLiteral("Santé");

// Accepts every connection and never answers a word: a client waits for
// ever for its first reply.
class SilentDispatcher {
public:
    SilentDispatcher()
    {
        m_server.setSocketOptions(QLocalServer::UserAccessOption);
        listening = m_server.listen(m_dir.filePath(QStringLiteral("speechd.sock")));
        QObject::connect(&m_server, &QLocalServer::newConnection, [this] {
            while (QLocalSocket* socket = m_server.nextPendingConnection()) {
                ++connections; // kept open, unanswered, until the end of the test
                Q_UNUSED(socket);
            }
        });
    }
    QString Address() const { return QStringLiteral("unix_socket:") + m_server.fullServerName(); }
    bool listening = false;
    int connections = 0;

private:
    QTemporaryDir m_dir{QStringLiteral("/tmp/ql-silent-XXXXXX")};
    QLocalServer m_server;
};

QString Xdotool()
{
    return QStandardPaths::findExecutable(QStringLiteral("xdotool"));
}

// Runs xdotool while the event loop goes on (the silent dispatcher must
// accept meanwhile); its output, empty when it failed.
QString RunXdotool(const QStringList& arguments, int timeoutMs = 10000)
{
    QProcess tool;
    tool.start(Xdotool(), arguments);
    if (!QTest::qWaitFor([&] { return tool.state() == QProcess::NotRunning; }, timeoutMs)) {
        tool.kill();
        tool.waitForFinished(1000);
        return QString();
    }
    if (tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0)
        return QString();
    const QString out = QString::fromLocal8Bit(tool.readAllStandardOutput()).trimmed();
    return out.isEmpty() ? QStringLiteral("ok") : out;
}

// One run of the program in a folder of its own, with the settings of the
// run read back once it has ended.
class ProgramRun {
public:
    explicit ProgramRun(const QString& speechAddress)
    {
        Collection jokes;
        jokes.Add(1, QStringLiteral("Chez le docteur"), QStringLiteral("— Docteur, j’ai mal partout."), {kCategory});
        jokes.Install(m_dir);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("SPEECHD_ADDRESS"), speechAddress);
        environment.insert(QStringLiteral("HOME"), m_dir.Path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.Path() + QStringLiteral("/config"));
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(m_dir.Path());
        process.setProcessChannelMode(QProcess::ForwardedChannels);
        process.start(QStringLiteral(QL_TEST_PROGRAM), {});
    }
    ~ProgramRun()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(3000);
        }
    }
    // The program's visible window, found by its process id.
    QString Window()
    {
        return RunXdotool({QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--onlyvisible"),
                           QStringLiteral("--pid"), QString::number(process.processId()), QStringLiteral("--name"),
                           QStringLiteral("QuolibracLite")});
    }
    bool Keys(const QString& window, const QStringList& keys)
    {
        if (RunXdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window}).isEmpty())
            return false;
        return !RunXdotool(QStringList{QStringLiteral("key"), QStringLiteral("--clearmodifiers")} + keys).isEmpty();
    }
    bool Type(const QString& window, const QString& text)
    {
        if (RunXdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window}).isEmpty())
            return false;
        return !RunXdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), text}).isEmpty();
    }
    // How long the process took to end, -1 when it had not ended in 10 s.
    qint64 WaitForEnd()
    {
        QElapsedTimer clock;
        clock.start();
        if (!QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; }, 10000))
            return -1;
        return clock.elapsed();
    }
    QByteArray Setting(const char* section, const char* key) const
    {
        char value[128];
        Profile::ReadString(section, key, "", value, sizeof value, m_dir.Path() + QStringLiteral("/QuolibracLite.ini"));
        return QByteArray(value);
    }
    QProcess process;

private:
    TempWorkDir m_dir;
};

// Once closed, the run ends within 2 s, as a normal end with status 0, the
// search typed kept in its settings.
void CheckEndedAtOnce(ProgramRun& run)
{
    const qint64 took = run.WaitForEnd();
    QVERIFY2(took >= 0 && took < 2000, qPrintable(QStringLiteral("ended after %1 ms").arg(took)));
    QCOMPARE(run.process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(run.process.exitCode(), 0);
    QCOMPARE(run.Setting("General", "LastSearch"), QByteArray("docteur"));
}

} // namespace

class TestSpeechProcess : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (Xdotool().isEmpty())
            QSKIP("xdotool is not installed");
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            QSKIP("no X server (the test runs under tests/ui/run_x11.sh)");
    }

    void twoStartsAgainstADispatcherThatNeverAnswers()
    {
        SilentDispatcher dispatcher;
        QVERIFY(dispatcher.listening);
        // The first run leaves its connection hanging; the second meets the
        // same dispatcher. The first closes with Escape, the second on a
        // termination request.
        for (const bool terminate : {false, true}) {
            ProgramRun run(dispatcher.Address());
            QVERIFY(run.process.waitForStarted(5000));
            const QString window = run.Window();
            QVERIFY2(!window.isEmpty(), "no window shown");
            const int before = dispatcher.connections;
            QVERIFY(run.Type(window, QStringLiteral("docteur")));
            QVERIFY(run.Keys(window, {QStringLiteral("ctrl+r")})); // a joke shown: the engine is made
            QTRY_VERIFY_WITH_TIMEOUT(dispatcher.connections > before, 10000);
            QTest::qWait(300);
            QVERIFY2(run.Keys(window, {QStringLiteral("ctrl+l")}), "the window no longer takes keys");
            QCOMPARE(run.process.state(), QProcess::Running);
            if (terminate)
                ::kill(pid_t(run.process.processId()), SIGTERM);
            else
                QVERIFY(run.Keys(window, {QStringLiteral("Escape")}));
            CheckEndedAtOnce(run);
        }
    }

    void closeWithAFailingAudioOutput()
    {
        PrivateSpeechDispatcher dispatcher(PrivateSpeechDispatcher::Audio::Failing);
        if (!dispatcher.installed)
            QSKIP("speech-dispatcher is not installed");
        QVERIFY2(dispatcher.ready, qPrintable(dispatcher.Log()));
        ProgramRun run(dispatcher.Address());
        QVERIFY(run.process.waitForStarted(5000));
        const QString window = run.Window();
        QVERIFY2(!window.isEmpty(), "no window shown");
        QVERIFY(run.Type(window, QStringLiteral("docteur")));
        QVERIFY(run.Keys(window, {QStringLiteral("ctrl+r")}));
        // The voice list takes seconds; then a reading starts and is
        // stopped, neither of which the dispatcher can play. (The reason
        // the window gives is checked by the speech guard suite.)
        QTest::qWait(6000);
        QVERIFY(run.Keys(window, {QStringLiteral("ctrl+l")}));
        QTest::qWait(1500);
        QVERIFY(run.Keys(window, {QStringLiteral("ctrl+l")}));
        QTest::qWait(300);
        QCOMPARE(run.process.state(), QProcess::Running);
        QVERIFY(run.Keys(window, {QStringLiteral("Escape")}));
        CheckEndedAtOnce(run);
    }
};

QTEST_MAIN(TestSpeechProcess)
#include "tst_speechprocess.moc"
