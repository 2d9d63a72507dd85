// The two start-up choices of the Preferences dialog: the day's joke at the
// first start of a day (a settings key written once the choice is made) and
// the notification at login (an autostart desktop entry, checked by
// desktop-file-validate, gone when the box is unchecked).
#include "tests/ui/MainWindowFixture.h"
#include "settings/Autostart.h"
#include "settings/ProfileFile.h"
#include "settings/Settings.h"
#include "ui/ControlIds.h"
#include "ui/PreferencesDlg.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {
const QString kIni = QStringLiteral("QuolibracLite.ini");

// desktop-file-validate's verdict on a file: empty when it passes.
QString Validate(const QString& path)
{
    QProcess validate;
    validate.setProcessChannelMode(QProcess::MergedChannels);
    validate.start(QStringLiteral("desktop-file-validate"), {path});
    if (!validate.waitForFinished(30000))
        return QStringLiteral("desktop-file-validate did not finish");
    const QString output = QString::fromUtf8(validate.readAll());
    if (validate.exitStatus() != QProcess::NormalExit || validate.exitCode() != 0 || !output.trimmed().isEmpty())
        return output.isEmpty() ? QStringLiteral("exit %1").arg(validate.exitCode()) : output;
    return QString();
}

// The dialog on a settings record, run and confirmed or cancelled.
struct Prefs {
    BoxRecorder boxes;
    CSettings settings;
    std::unique_ptr<CPreferencesDlg> dlg;
    Prefs() { Open(); }
    void Open()
    {
        dlg = std::make_unique<CPreferencesDlg>(&settings);
        dlg->show();
        if (!QTest::qWaitForWindowExposed(dlg.get()))
            qFatal("dialog not exposed");
    }
    QCheckBox* Box(int id) { return static_cast<QCheckBox*>(dlg->GetDlgItem(id)); }
    void Toggle(int id) { QTest::keyClick(Box(id), Qt::Key_Space); }
    void Click(int id) { QTest::mouseClick(dlg->GetDlgItem(id), Qt::LeftButton); }
};

QByteArray IniValue(const char* key)
{
    char value[16];
    Profile::ReadString("General", key, "\x01", value, sizeof value, kIni);
    return QByteArray(value);
}
} // namespace

class TestStartChoices : public QObject {
    Q_OBJECT
private slots:
    void texts()
    {
        ScopedConfigHome config;
        Prefs p;
        QCOMPARE(p.Box(IDC_DAILY_AT_START)->text(), QStringLiteral("Blague du jour au démarrage"));
        QCOMPARE(p.Box(IDC_LOGIN_NOTIFICATION)->text(), QStringLiteral("Une blague à l'ouverture de session"));
        // Off by default.
        QVERIFY(!p.Box(IDC_DAILY_AT_START)->isChecked());
        QVERIFY(!p.Box(IDC_LOGIN_NOTIFICATION)->isChecked());
    }

    // The key is written once the choice was made, and kept as "0" once it
    // was on; the file of a user who never touched it gets no new key.
    void dailyJokeKey_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<bool>("toggle");
        QTest::addColumn<QByteArray>("saved"); // "\x01": no key
        QTest::newRow("never chosen") << QByteArray("[General]\r\nLastSearch=chien\r\n") << false << QByteArray("\x01");
        QTest::newRow("turned on") << QByteArray("[General]\r\nLastSearch=chien\r\n") << true << QByteArray("1");
        QTest::newRow("turned off") << QByteArray("[General]\r\nDailyJokeAtStart=1\r\n") << true << QByteArray("0");
        QTest::newRow("left on") << QByteArray("[General]\r\nDailyJokeAtStart=1\r\n") << false << QByteArray("1");
        QTest::newRow("left off") << QByteArray("[General]\r\nDailyJokeAtStart=0\r\n") << false << QByteArray("0");
    }
    void dailyJokeKey()
    {
        QFETCH(QByteArray, ini);
        QFETCH(bool, toggle);
        QFETCH(QByteArray, saved);
        ScopedConfigHome config;
        TempWorkDir dir;
        dir.Write(kIni, ini);
        Prefs p;
        p.settings.Load(kIni);
        p.Open();
        QCOMPARE(p.Box(IDC_DAILY_AT_START)->isChecked(), ini.contains("DailyJokeAtStart=1"));
        if (toggle)
            p.Toggle(IDC_DAILY_AT_START);
        p.Click(IDOK);
        QVERIFY(!p.dlg->isVisible());
        QVERIFY(p.settings.Save(kIni));
        QCOMPARE(IniValue("DailyJokeAtStart"), saved);
        // Cancel changes nothing.
        p.Open();
        p.Toggle(IDC_DAILY_AT_START);
        p.Click(IDCANCEL);
        QVERIFY(p.settings.Save(kIni));
        QCOMPARE(IniValue("DailyJokeAtStart"), saved);
        QVERIFY(p.boxes.boxes.empty());
        QVERIFY(!QFileInfo::exists(Autostart::EntryPath()));
    }

    void loginEntryWrittenAndRemoved()
    {
        ScopedConfigHome config;
        TempWorkDir dir;
        const QString entry = config.Path() + QStringLiteral("/autostart/org.example.QuolibracLite.desktop");
        QCOMPARE(Autostart::EntryPath(), entry);
        Prefs p;
        p.Toggle(IDC_LOGIN_NOTIFICATION);
        p.Click(IDOK);
        QVERIFY(QFileInfo(entry).isFile());
        QCOMPARE(Validate(entry), QString());
        const QByteArray text = [&] {
            QFile file(entry);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }();
        QVERIFY(text.startsWith("[Desktop Entry]\n"));
        QVERIFY2(text.contains("\nExec=" + Autostart::QuoteExecArgument(QCoreApplication::applicationFilePath()).toUtf8()
                               + " --notification\n"),
                 text.constData());
        QVERIFY(text.contains("\nType=Application\n"));
        // Shown checked the next time; unchecked, the entry goes.
        p.Open();
        QVERIFY(p.Box(IDC_LOGIN_NOTIFICATION)->isChecked());
        p.Toggle(IDC_LOGIN_NOTIFICATION);
        p.Click(IDCANCEL);
        QVERIFY(QFileInfo(entry).isFile()); // cancelled: still there
        p.Open();
        p.Toggle(IDC_LOGIN_NOTIFICATION);
        p.Click(IDOK);
        QVERIFY(!QFileInfo::exists(entry));
        QVERIFY(p.boxes.boxes.empty());
        // The working folder got nothing.
        QCOMPARE(QDir().entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    }

    // Programs in folders whose names the Exec key must quote: each entry
    // still passes the validator, and its Exec value reads back as the path.
    void execQuoting_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("quoted"); // how the program's folder shows in the key
        QTest::addColumn<bool>("wrapped");   // the path within double quotes
        QTest::newRow("plain") << QStringLiteral("bin") << QStringLiteral("/bin/QuolibracLite") << false;
        QTest::newRow("a blank") << QStringLiteral("mes programmes") << QStringLiteral("/mes programmes/") << true;
        QTest::newRow("a quote and a dollar") << QStringLiteral("a\"b$c") << QStringLiteral("/a\\\\\"b\\\\$c/") << true;
        QTest::newRow("a backslash") << QStringLiteral("a\\b") << QStringLiteral("/a\\\\\\\\b/") << true;
        QTest::newRow("a percent") << QStringLiteral("100%") << QStringLiteral("/100%%/") << false;
        QTest::newRow("accents") << QStringLiteral("éàü") << QStringLiteral("/éàü/") << false;
    }
    void execQuoting()
    {
        QFETCH(QString, folder);
        QFETCH(QString, quoted);
        QFETCH(bool, wrapped);
        ScopedConfigHome config;
        QTemporaryDir base;
        const QString program = base.path() + QLatin1Char('/') + folder + QStringLiteral("/QuolibracLite");
        QVERIFY(Autostart::Enable(program));
        QCOMPARE(Validate(Autostart::EntryPath()), QString());
        const QString argument = Autostart::QuoteExecArgument(program);
        QVERIFY2(argument.contains(quoted), qPrintable(argument));
        QCOMPARE(argument.startsWith(QLatin1Char('"')) && argument.endsWith(QLatin1Char('"')), wrapped);
        QVERIFY(Autostart::Disable());
        QVERIFY(!Autostart::IsEnabled());
        QVERIFY(Autostart::Disable()); // nothing to remove is no failure
    }

    // An entry that cannot be written: one error box, the dialog stays open
    // and the box shows what is really there.
    void entryThatCannotBeWritten()
    {
        ScopedConfigHome config;
        TempWorkDir dir;
        QFile blocker(config.Path() + QStringLiteral("/autostart"));
        QVERIFY(blocker.open(QIODevice::WriteOnly)); // a file where the folder should be
        blocker.close();
        Prefs p;
        p.Toggle(IDC_LOGIN_NOTIFICATION);
        p.Click(IDOK);
        QCOMPARE(int(p.boxes.boxes.size()), 1);
        QCOMPARE(p.boxes.boxes.front().caption, QStringLiteral("Erreur"));
        QVERIFY(p.boxes.boxes.front().text.startsWith(QStringLiteral("Impossible de modifier le lancement")));
        QVERIFY(p.dlg->isVisible());
        QVERIFY(!p.Box(IDC_LOGIN_NOTIFICATION)->isChecked());
    }
};

QTEST_MAIN(TestStartChoices)
#include "tst_startchoices.moc"
