// The application object: a termination request (a logout, `kill`) closes the
// window as Escape does, also with a dialog open over it, so the settings of
// the run are written.
#include "tests/ui/MainWindowFixture.h"
#include "app/JokeApp.h"
#include "settings/ProfileFile.h"
#include "ui/ControlIds.h"
#include "ui/MainDlg.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <cerrno>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {
CMainDlg* RunningWindow()
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* dlg = qobject_cast<CMainDlg*>(top); dlg && dlg->isVisible())
            return dlg;
    return nullptr;
}
} // namespace

class TestApp : public QObject {
    Q_OBJECT
private slots:
    void applicationSetUp()
    {
        CJokeApp::SetupApplication();
        QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("QuolibracLite"));
        // The installed desktop entry's name, without ".desktop".
        QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("org.example.QuolibracLite"));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Annuler"));
    }

    void terminationRequestClosesAndKeepsTheSettings_data()
    {
        QTest::addColumn<int>("signal");
        QTest::addColumn<bool>("preferencesOpen");
        QTest::newRow("SIGTERM") << int(SIGTERM) << false;
        QTest::newRow("SIGINT") << int(SIGINT) << false;
        QTest::newRow("SIGHUP") << int(SIGHUP) << false;
        QTest::newRow("SIGTERM over the preferences") << int(SIGTERM) << true;
    }
    void terminationRequestClosesAndKeepsTheSettings()
    {
        QFETCH(int, signal);
        QFETCH(bool, preferencesOpen);
        BoxRecorder boxes;
        TempWorkDir dir;
        Collection jokes;
        jokes.Add(1, QStringLiteral("Le chien"), QStringLiteral("Un chien."))
            .Add(2, QStringLiteral("Le chat"), QStringLiteral("Un chat."));
        jokes.Install(dir);
        bool typed = false;
        bool preferencesSeen = false;
        QTimer::singleShot(100, [&] {
            CMainDlg* dlg = RunningWindow();
            if (!dlg)
                return;
            dlg->m_editSearch->setText(QStringLiteral("chat"));
            typed = true;
            if (preferencesOpen) {
                QTimer::singleShot(100, [&] {
                    QWidget* modal = QApplication::activeModalWidget();
                    preferencesSeen = modal && modal->objectName() == QStringLiteral("IDD_PREFERENCES");
                    std::raise(signal);
                });
                QTest::mouseClick(dlg->GetDlgItem(IDC_PREFS), Qt::LeftButton); // runs until closed
            } else {
                std::raise(signal);
            }
        });
        // A watchdog: a window still open after 10 s fails the test, closed.
        QTimer watchdog;
        watchdog.setSingleShot(true);
        connect(&watchdog, &QTimer::timeout, [] {
            if (CMainDlg* dlg = RunningWindow())
                dlg->done(42);
        });
        watchdog.start(10000);
        CJokeApp app;
        QVERIFY(!app.InitInstance());
        QVERIFY(watchdog.isActive());
        QVERIFY(typed);
        QCOMPARE(preferencesSeen, preferencesOpen);
        char value[64];
        Profile::ReadString("General", "LastSearch", "", value, sizeof value, dir.Path() + QStringLiteral("/QuolibracLite.ini"));
        QCOMPARE(QByteArray(value), QByteArray("chat"));
        QVERIFY(boxes.boxes.empty());
        // The default action is back once the window is gone.
        struct sigaction now = {};
        sigaction(signal, nullptr, &now);
        QVERIFY(now.sa_handler == SIG_DFL);
    }

    void socketLayer()
    {
        // Started around the main window: a peer that breaks the connection
        // while the program writes makes the write fail, never ends the
        // process; stopped, the process's own choice is back.
        struct sigaction before = {};
        QCOMPARE(sigaction(SIGPIPE, nullptr, &before), 0);
        QVERIFY(CJokeApp::SocketStartup());
        struct sigaction during = {};
        QCOMPARE(sigaction(SIGPIPE, nullptr, &during), 0);
        QVERIFY(during.sa_handler == SIG_IGN);
        int pair[2];
        QCOMPARE(socketpair(AF_UNIX, SOCK_STREAM, 0, pair), 0);
        close(pair[1]);
        errno = 0;
        QCOMPARE(write(pair[0], "x", 1), ssize_t(-1));
        QCOMPARE(errno, EPIPE);
        close(pair[0]);
        CJokeApp::SocketCleanup();
        struct sigaction after = {};
        QCOMPARE(sigaction(SIGPIPE, nullptr, &after), 0);
        QVERIFY(after.sa_handler == before.sa_handler);
    }
};

QTEST_MAIN(TestApp)
#include "tst_app.moc"
