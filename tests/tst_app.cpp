// The application object: a termination request (a logout, `kill`) closes the
// window as Escape does, also with a dialog open over it, so the settings of
// the run are written.
#include "TestSupport.h"
#include "app/JokeApp.h"
#include "settings/ProfileFile.h"
#include "ui/ControlIds.h"
#include "ui/MainDlg.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <csignal>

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
        // A window still open after 10 s fails the test, closed.
        const WindowWatchdog watchdog(10000);
        CJokeApp app;
        QVERIFY(!app.InitInstance());
        QVERIFY(!watchdog.Fired());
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
};

QTEST_MAIN(TestApp)
#include "tst_app.moc"
