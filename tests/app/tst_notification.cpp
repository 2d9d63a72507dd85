// The login notification on a private session bus (the suite runs under
// dbus-run-session) with a small notification service of our own: the
// notification's summary, body and action; "Lire la suite" starting the
// window on that joke; and the quiet exit, with a French line and no box,
// when no service answers.
#include "tests/ui/MainWindowFixture.h"
#include "app/JokeApp.h"
#include "base/Text.h"
#include "browse/DailyJoke.h"
#include "ui/ControlIds.h"
#include "ui/MainDlg.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDate>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <memory>

namespace {
// Both paths come from macros set at build time.
const QString kProgram = QStringLiteral(QL_TEST_PROGRAM);
const QString kService = QStringLiteral(QL_TEST_SOURCE_DIR "/tests/app/notification_service.py");

// Jokes whose texts hold markup characters and run over more lines than the
// notification shows.
Collection Jokes()
{
    // Five jokes with ids 1 to 5. Titles hold '<' and '&'; each text has six lines, so the body is
    // cut after the fourth.
    Collection c;
    for (int id = 1; id <= 5; ++id)
        c.Add(id, QStringLiteral("Blague <%1> & fils").arg(id),
              QStringLiteral("Ligne 1 <b>pas gras</b> & co\nLigne 2\nLigne 3\nLigne 4\nLigne 5\nLigne 6"));
    return c;
}

// Our notification service, running while the object lives.
class NotificationService {
public:
    explicit NotificationService(bool markup)
    {
        // The log lives in the temporary folder and is removed with it. The script gets the log
        // path and, when asked, "--markup".
        m_log = m_dir.filePath(QStringLiteral("notify.jsonl"));
        QStringList args{kService, m_log};
        if (markup)
            args << QStringLiteral("--markup");
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QStringLiteral("/usr/bin/python3"), args);
        // Ready only when the script's first line, within 20 s, is "ready". Callers check this
        // before relying on the service.
        ready = m_process.waitForReadyRead(20000) && m_process.readLine().trimmed() == "ready";
    }
    ~NotificationService()
    {
        // Killed rather than asked to stop; the wait makes sure it has ended before the folder
        // goes away.
        m_process.kill();
        m_process.waitForFinished();
    }
    NotificationService(const NotificationService&) = delete;
    NotificationService& operator=(const NotificationService&) = delete;

    // The notifications received so far.
    QList<QJsonObject> Received() const
    {
        // The whole log is read again on each call, one JSON object per non-empty line. A log not
        // yet written gives an empty list.
        QList<QJsonObject> list;
        QFile file(m_log);
        if (!file.open(QIODevice::ReadOnly))
            return list;
        for (const QByteArray& line : file.readAll().split('\n'))
            if (!line.isEmpty())
                list << QJsonDocument::fromJson(line).object();
        return list;
    }
    // The user's answer: an action chosen, or the notification closed.
    static void Invoke(uint id, const QString& key)
    {
        // Asks the service to report that the given action key was chosen on notification id.
        Control(QStringLiteral("Invoke"), {id, key});
    }
    static void Close(uint id) { Control(QStringLiteral("Close"), {id}); }

    bool ready = false;

private:
    // Goes to the service's own control interface under the standard notifications bus name. send
    // does not wait for a reply.
    static void Control(const QString& method, const QVariantList& args)
    {
        QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.Notifications"),
                                                           QStringLiteral("/org/freedesktop/Notifications"),
                                                           QStringLiteral("org.example.TestControl"), method);
        call.setArguments(args);
        QDBusConnection::sessionBus().send(call);
    }
    QTemporaryDir m_dir;
    QString m_log;
    QProcess m_process;
};

// Works out the expected summary separately by picking today's daily joke. When no joke is picked
// it returns an empty string, which the tests reject.
QString DailyTitle()
{
    MemoryStore store;
    store.OpenDatabase();
    store.LoadJokeFile();
    if (!Browse::PickDailyJoke(store, QDate::currentDate()))
        return QString();
    return Text::FromCp1252(store.m_szPickedTitle);
}

// Runs the built program in notification mode from folder, with only the session bus address
// changed.
ProcessResult RunProgram(const QString& folder, const QString& busAddress)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), busAddress);
    return RunProcess(kProgram, {QStringLiteral("--notification")}, folder, env);
}
} // namespace

class TestNotification : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Every test needs a session bus, so the suite stops here without one.
        QVERIFY2(QDBusConnection::sessionBus().isConnected(), "run this suite under dbus-run-session");
    }

    // No service on the bus, or no bus at all: a non-zero exit, one French
    // line on standard error, and no window nor box (the program would
    // never end with a box open under the offscreen platform).
    void withoutAService_data()
    {
        QTest::addColumn<bool>("noBus");
        QTest::newRow("no service on the bus") << false;
        QTest::newRow("no bus at all") << true;
    }
    void withoutAService()
    {
        QFETCH(bool, noBus);
        TempWorkDir dir;
        Jokes().Install(dir);
        // The "no bus" row points at a socket path that does not exist. The other row keeps the
        // real session bus, where no notification service is running in this test.
        const ProcessResult r = RunProgram(dir.Path(), noBus ? QStringLiteral("unix:path=/nonexistent/bus") : qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS"));
        QCOMPARE(r.code, 1);
        QCOMPARE(r.out, QByteArray());
        QVERIFY2(r.err.startsWith("QuolibracLite : la blague du jour n'a pas pu être envoyée en notification : "),
                 r.err.constData());
        QCOMPARE(r.err.count('\n'), 1);

        // In the program itself: no box either.
        BoxRecorder boxes;
        // The program's in-process path is only run when a bus exists, because this process's own
        // session bus cannot be removed.
        CJokeApp app;
        if (!noBus)
            QCOMPARE(app.RunNotification(), 1);
        QVERIFY(boxes.boxes.empty());
        QVERIFY(QApplication::topLevelWidgets().isEmpty() || !QApplication::activeWindow());
    }

    void body_data()
    {
        QTest::addColumn<QString>("joke");
        QTest::addColumn<QString>("body");
        QTest::newRow("short, whole") << QStringLiteral("Un chien.\nDeux chats.") << QStringLiteral("Un chien.\nDeux chats.");
        QTest::newRow("first four lines")
            << QStringLiteral("1\n2\n3\n4\n5\n6") << QStringLiteral("1\n2\n3\n4 …");
        // 100 words of "mot " (400 characters) are cut to 74 "mot " plus "mot …": a cut between
        // words, with " …" after the last kept word.
        QTest::newRow("a long line, cut between words")
            << QString(QStringLiteral("mot ").repeated(100)) << QString(QStringLiteral("mot ").repeated(74) + QStringLiteral("mot …"));
        QTest::newRow("blanks around") << QStringLiteral("\n  Un chien.  \n") << QStringLiteral("Un chien.");
    }
    void body()
    {
        QFETCH(QString, joke);
        QFETCH(QString, body);
        const QString made = CJokeApp::NotificationBody(joke);
        QCOMPARE(made, body);
        // The two extra characters allow for the appended space and ellipsis.
        QVERIFY(made.size() <= CJokeApp::kNotificationChars + 2);
    }

    // The notification as the service gets it, and the user's answer.
    void notificationAndAnswer_data()
    {
        // With markup the service accepts markup, so the body must arrive escaped. "read" and
        // "default" open the window; "close" and an unknown key do not.
        QTest::addColumn<bool>("markup");
        QTest::addColumn<QString>("answer"); // an action key, or "close"
        QTest::addColumn<bool>("opensWindow");
        QTest::newRow("Lire la suite") << true << QStringLiteral("read") << true;
        QTest::newRow("the notification clicked") << false << QStringLiteral("default") << true;
        QTest::newRow("dismissed") << true << QStringLiteral("close") << false;
        QTest::newRow("another action key") << false << QStringLiteral("other") << false;
    }
    void notificationAndAnswer()
    {
        QFETCH(bool, markup);
        QFETCH(QString, answer);
        QFETCH(bool, opensWindow);
        NotificationService service(markup);
        QVERIFY(service.ready);
        TempWorkDir dir;
        Jokes().Install(dir);
        // The saved search "Ligne" must come back in the window that opens.
        dir.Write(QStringLiteral("QuolibracLite.ini"), "[General]\r\nLastSearch=Ligne\r\n");
        const QString title = DailyTitle();
        QVERIFY(!title.isEmpty());
        BoxRecorder boxes;
        FakeSpeech speech;

        QJsonObject sent;
        QString shownTitle;
        QString shownSearch;
        QString shownText;
        bool answered = false;
        // This 20 ms timer drives the exchange while RunNotification runs its loop. The first
        // ticks wait for the service's log and answer once. Later ticks look for a visible main
        // window, record what it shows and close it, so RunNotification can return.
        QTimer poll;
        poll.setInterval(20);
        connect(&poll, &QTimer::timeout, this, [&] {
            if (!answered) {
                const QList<QJsonObject> received = service.Received();
                if (received.isEmpty())
                    return;
                // Only the first notification received is answered.
                sent = received.first();
                answered = true;
                const uint id = uint(sent.value(QStringLiteral("id")).toInt());
                if (answer == QStringLiteral("close")) {
                    NotificationService::Close(id);
                } else {
                    NotificationService::Invoke(id, answer);
                    if (!opensWindow) // an unknown key changes nothing: then closed
                        QTimer::singleShot(300, [id] { NotificationService::Close(id); });
                }
                return;
            }
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                auto* window = qobject_cast<CMainDlg*>(widget);
                if (!window || !window->isVisible())
                    continue;
                shownTitle = window->m_staticTitle->text();
                shownSearch = window->m_editSearch->text();
                shownText = window->m_richJoke->toPlainText();
                // Closing the window is what lets RunNotification end in the rows that open it.
                window->OnCancel();
            }
        });
        poll.start();
        CJokeApp app;
        // Every answer, including a dismissal, ends with exit code 0.
        QCOMPARE(app.RunNotification(), 0);
        poll.stop();

        QVERIFY(answered);
        QCOMPARE(sent.value(QStringLiteral("app_name")).toString(), QStringLiteral("QuolibracLite"));
        QCOMPARE(sent.value(QStringLiteral("summary")).toString(), title);
        const QString firstLines = QStringLiteral("Ligne 1 <b>pas gras</b> & co\nLigne 2\nLigne 3\nLigne 4 …");
        // With markup, '<', '>' and '&' are sent as entities; without it, the text is sent
        // unchanged.
        QCOMPARE(sent.value(QStringLiteral("body")).toString(), markup ? firstLines.toHtmlEscaped() : firstLines);
        // Actions come as key then label: both "read" and "default" carry "Lire la suite".
        QCOMPARE(sent.value(QStringLiteral("actions")).toArray().toVariantList(),
                 QVariantList({QStringLiteral("read"), QStringLiteral("Lire la suite"), QStringLiteral("default"),
                               QStringLiteral("Lire la suite")}));
        QVERIFY(sent.value(QStringLiteral("hints")).toArray().contains(QStringLiteral("desktop-entry")));
        if (opensWindow) {
            QCOMPARE(shownTitle, title);
            QVERIFY(shownText.startsWith(QStringLiteral("Ligne 1 <b>pas gras</b> & co\nLigne 2")));
            QCOMPARE(shownSearch, QStringLiteral("Ligne"));
        } else {
            // No window was seen, so the recorded title stayed empty.
            QCOMPARE(shownTitle, QString());
        }
        QVERIFY(boxes.boxes.empty());
    }

    // The program itself, as the autostart entry runs it: the service gets
    // the day's joke, and the program ends once the notification is closed.
    void programEndsWhenClosed()
    {
        // The child process inherits this process's environment, so it talks to the same session
        // bus as the service.
        NotificationService service(false);
        QVERIFY(service.ready);
        TempWorkDir dir;
        Jokes().Install(dir);
        const QString title = DailyTitle();
        QProcess process;
        process.setWorkingDirectory(dir.Path());
        process.start(kProgram, {QStringLiteral("--notification")});
        // Up to 30 s for the notification to reach the service's log.
        QVERIFY(QTest::qWaitFor([&] { return !service.Received().isEmpty(); }, 30000));
        QCOMPARE(process.state(), QProcess::Running); // it waits for the answer
        const QJsonObject sent = service.Received().first();
        QCOMPARE(sent.value(QStringLiteral("summary")).toString(), title);
        // Closing the notification is the only answer given; the program must then end by itself.
        NotificationService::Close(uint(sent.value(QStringLiteral("id")).toInt()));
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitCode(), 0);
        // A successful run writes nothing on standard error.
        QCOMPARE(process.readAllStandardError(), QByteArray());
    }
};

QTEST_MAIN(TestNotification)
#include "tst_notification.moc"
