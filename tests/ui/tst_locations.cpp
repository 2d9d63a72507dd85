// Where the program finds its files: the working folder first, then the share
// folder of the prefix it is installed in; and the settings of a read-only
// working folder.
#include "tests/ui/MainWindowFixture.h"
#include "base/Locations.h"
#include "settings/ProfileFile.h"
#include "settings/Settings.h"
#include "ui/ControlIds.h"
#include "ui/MainDlg.h"
#include "ui/SortedListBox.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {
// A scratch prefix: <root>/bin and <root>/share/quolibraclite.
struct Prefix {
    // Lives as long as the Prefix. The folders below are created under its path, at prefix/bin and
    // prefix/share/quolibraclite.
    TempWorkDir root; // also the working folder while it lives
    QString Bin() const { return root.Path() + QStringLiteral("/prefix/bin"); }
    QString Share() const { return root.Path() + QStringLiteral("/prefix/share/quolibraclite"); }
    // Creates bin, share/themes and work, then makes work the current folder. Every relative path
    // used later, such as Touch(name) or "themes/Bleu.ini", lands in work.
    Prefix()
    {
        QDir().mkpath(Bin());
        QDir().mkpath(Share() + QStringLiteral("/themes"));
        // The working folder is the root's "work" folder.
        QDir().mkpath(root.Path() + QStringLiteral("/work"));
        // Done after the folders exist; setCurrent on a missing folder would fail and leave the
        // previous working folder in place.
        QDir::setCurrent(root.Path() + QStringLiteral("/work"));
    }
    // Creates the parent folder first, so nested relative names like "themes/Bleu.ini" work. The
    // default content "x" keeps the file non-empty. A failed QVERIFY here returns from Touch only,
    // recording the failure, not from the calling test.
    static void Touch(const QString& path, const QByteArray& bytes = "x")
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
};
} // namespace

class TestLocations : public QObject {
    Q_OBJECT
private slots:
    void installedFolderFromTheProgramsFolder()
    {
        // The share folder is the sibling of the program's bin folder: /opt/ql/bin gives
        // /opt/ql/share/quolibraclite.
        QCOMPARE(Locations::InstalledDataDir(QStringLiteral("/opt/ql/bin")), QStringLiteral("/opt/ql/share/quolibraclite"));
        // Without a folder: the running program's own.
        QCOMPARE(Locations::InstalledDataDir(),
                 QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/quolibraclite")));
    }

    void dataFile_data()
    {
        QTest::addColumn<bool>("local");
        QTest::addColumn<bool>("installed");
        QTest::addColumn<QString>("expected"); // "work", "share" or "name"
        QTest::newRow("both: the working folder first") << true << true << "work";
        QTest::newRow("only the working folder") << true << false << "work";
        QTest::newRow("only installed") << false << true << "share";
        QTest::newRow("nowhere: the name, for the message") << false << false << "name";
    }
    void dataFile()
    {
        QFETCH(bool, local);
        QFETCH(bool, installed);
        QFETCH(QString, expected);
        // A fresh Prefix per row gives each case an empty working folder and an empty share
        // folder.
        Prefix prefix;
        const QString name = QStringLiteral("QuolibracLite.qlb");
        if (local)
            Prefix::Touch(name);
        if (installed)
            Prefix::Touch(prefix.Share() + QLatin1Char('/') + name);
        // The program's folder is given as prefix/bin. A local file is returned by its relative
        // name, an installed one by its absolute share path, and with neither file the bare name
        // is returned.
        const QString found = Locations::FindFile(name, prefix.Bin());
        if (expected == QLatin1String("share"))
            QCOMPARE(found, prefix.Share() + QLatin1Char('/') + name);
        else
            QCOMPARE(found, name);
        // In the "name" case the returned name points at no file; it only serves the error
        // message.
        if (expected != QLatin1String("name"))
            QVERIFY(QFileInfo::exists(found));
    }

    void themesListedOnceWorkingFolderFirst()
    {
        Prefix prefix;
        Prefix::Touch(QStringLiteral("themes/Bleu.ini"));
        // Not an .ini file, so it must not be listed.
        Prefix::Touch(QStringLiteral("themes/notes.txt"));
        // Differs from the local Bleu.ini only by case, yet it is hidden, so names are matched
        // without regard to case. Its distinct content "installed" marks it apart from the local
        // file.
        Prefix::Touch(prefix.Share() + QStringLiteral("/themes/bleu.INI"), "installed");
        Prefix::Touch(prefix.Share() + QStringLiteral("/themes/Vert.ini"));
        Prefix::Touch(prefix.Share() + QStringLiteral("/themes/Rouge.ini"));
        const QStringList files = Locations::ThemeFiles(prefix.Bin());
        // The working folder's Bleu hides the installed bleu; the installed
        // ones follow in their folder's order.
        QCOMPARE(files.size(), 3);
        QCOMPARE(files.first(), QStringLiteral("themes/Bleu.ini"));
        // The installed entries come in the share folder's listing order, which the test does not
        // fix, so they are sorted before comparison.
        QStringList rest = files.mid(1);
        rest.sort();
        QCOMPARE(rest, QStringList({prefix.Share() + QStringLiteral("/themes/Rouge.ini"), prefix.Share() + QStringLiteral("/themes/Vert.ini")}));
        // The folders come in search order: the relative working "themes" first, then the
        // installed absolute path.
        QCOMPARE(Locations::ThemeFolders(prefix.Bin()),
                 QStringList({QStringLiteral("themes"), prefix.Share() + QStringLiteral("/themes")}));
    }

    void themesOnlyInstalledOrNowhere()
    {
        Prefix prefix;
        // The working folder has no themes folder and share/themes is empty, so the result is an
        // empty list rather than an error.
        QCOMPARE(Locations::ThemeFiles(prefix.Bin()), QStringList());
        Prefix::Touch(prefix.Share() + QStringLiteral("/themes/Vert.ini"));
        QCOMPARE(Locations::ThemeFiles(prefix.Bin()), QStringList({prefix.Share() + QStringLiteral("/themes/Vert.ini")}));
        // A program folder that does not exist yields an empty list as well.
        QCOMPARE(Locations::ThemeFiles(QStringLiteral("/nonexistent/bin")), QStringList());
    }

    void sameFolderListedOnce()
    {
        // Started from its own share folder: both places are one folder.
        Prefix prefix;
        Prefix::Touch(prefix.Share() + QStringLiteral("/themes/Vert.ini"));
        // With share as the working folder, "themes" and Share()/themes are the same folder. It is
        // listed once, in its relative form, and its file is listed once.
        QDir::setCurrent(prefix.Share());
        QCOMPARE(Locations::ThemeFolders(prefix.Bin()), QStringList({QStringLiteral("themes")}));
        QCOMPARE(Locations::ThemeFiles(prefix.Bin()), QStringList({QStringLiteral("themes/Vert.ini")}));
    }

    void settingsReadPath_data()
    {
        QTest::addColumn<bool>("localFile");
        QTest::addColumn<bool>("configFile");
        QTest::addColumn<bool>("homeFile"); // left in the home folder by an earlier version
        QTest::addColumn<QString>("reads"); // "local", "config" or "home"
        // With no file anywhere, the write path in the configuration folder is returned, so the
        // first run starts from defaults there.
        QTest::newRow("no file anywhere") << false << false << false << QStringLiteral("config");
        QTest::newRow("only the local one: its values to start") << true << false << false << QStringLiteral("local");
        QTest::newRow("the configuration folder's wins") << true << true << true << QStringLiteral("config");
        QTest::newRow("only the configuration folder's") << false << true << false << QStringLiteral("config");
        QTest::newRow("an earlier version's, in the home folder") << false << false << true << QStringLiteral("home");
        QTest::newRow("the local one before the home one") << true << false << true << QStringLiteral("local");
    }
    void settingsReadPath()
    {
        QFETCH(bool, localFile);
        QFETCH(bool, configFile);
        QFETCH(bool, homeFile);
        QFETCH(QString, reads);
        // HOME is pointed at a scratch folder so a real home file cannot take part; the previous
        // value is restored at the next qputenv.
        TempWorkDir home;
        const QByteArray previousHome = qgetenv("HOME");
        qputenv("HOME", home.Path().toLocal8Bit());
        TempWorkDir config;
        // Only this folder holds the local file. The expected "local" answer is the bare relative
        // name "QuolibracLite.ini".
        TempWorkDir work; // the working folder while it lives
        // The configuration folder's file, where settings are written. ReadPath returns it when it
        // exists, and also when no file exists anywhere.
        const QString writePath = config.Path() + QStringLiteral("/QuolibracLite.ini");
        if (localFile)
            work.Write(QStringLiteral("QuolibracLite.ini"), "[General]\r\nLastSearch=local\r\n");
        if (configFile)
            config.Write(QStringLiteral("QuolibracLite.ini"), "[General]\r\nLastSearch=xdg\r\n");
        if (homeFile)
            home.Write(QStringLiteral("QuolibracLite.ini"), "[General]\r\nLastSearch=home\r\n");
        // Order proven by the rows: an existing configuration file wins, then the local file, then
        // the home file. The local file before home is shown by the last row.
        const QString read = SettingsFile::ReadPath(writePath);
        // The local file itself, when the working folder is written.
        const QString readLocal = SettingsFile::ReadPath(QStringLiteral("QuolibracLite.ini"));
        // HOME is restored before any QCOMPARE. A failing comparison returns from the test and
        // would otherwise leave HOME redirected for the later tests.
        qputenv("HOME", previousHome);
        const QString expected = reads == QStringLiteral("local") ? QStringLiteral("QuolibracLite.ini")
            : reads == QStringLiteral("home")                     ? home.Path() + QStringLiteral("/QuolibracLite.ini")
                                                                  : writePath;
        QCOMPARE(read, expected);
        QCOMPARE(readLocal, QStringLiteral("QuolibracLite.ini"));
    }

    // An earlier version's settings in the home folder, the window started
    // from any other folder: they are the start values, the run's settings go
    // to the configuration folder, and the old file stays as it was.
    void homeSettingsOfAnEarlierVersion()
    {
        TempWorkDir home;
        TempWorkDir config;
        // Both variables are saved so they can be restored after the window is gone.
        const QByteArray previousHome = qgetenv("HOME");
        const QByteArray previousConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("HOME", home.Path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", config.Path().toLocal8Bit());
        const QByteArray old = "[General]\r\nLastSearch=poule\r\n[Email]\r\nPseudo=Ancien\r\n";
        home.Write(QStringLiteral("QuolibracLite.ini"), old);
        {
            // No data file here, so this is not the program's folder; the check at the end of the
            // scope shows nothing is written to it.
            TempWorkDir elsewhere; // no data file: not the program's folder
            BoxRecorder boxes;
            CMainDlg dlg;
            // OnInitDialog takes its start values from the home file: the search "poule" and the
            // pseudo "Ancien".
            dlg.OnInitDialog();
            QCOMPARE(dlg.m_editSearch->text(), QStringLiteral("poule"));
            QCOMPARE(QByteArray(dlg.m_settings.m_szPseudo), QByteArray("Ancien"));
            dlg.m_editSearch->setText(QStringLiteral("chien"));
            // OnCancel runs the closing sequence, which writes the settings, including the search
            // changed to "chien".
            dlg.OnCancel();
            QCOMPARE(QDir(elsewhere.Path()).entryList(QDir::Files | QDir::Hidden), QStringList());
        }
        // Restored only after the inner scope, so the dialog has been destroyed before the
        // environment changes back.
        qputenv("HOME", previousHome);
        qputenv("XDG_CONFIG_HOME", previousConfig);
        char value[64];
        const QString xdg = config.Path() + QStringLiteral("/QuolibracLite/QuolibracLite.ini");
        // The written file is in a QuolibracLite subfolder of XDG_CONFIG_HOME. The edited search
        // is saved there.
        Profile::ReadString("General", "LastSearch", "", value, sizeof value, xdg);
        QCOMPARE(QByteArray(value), QByteArray("chien"));
        // The Email section, never edited in this run, is carried over from the home file.
        Profile::ReadString("Email", "Pseudo", "", value, sizeof value, xdg);
        QCOMPARE(QByteArray(value), QByteArray("Ancien"));
        // The home file is left byte for byte as written.
        QCOMPARE(FileBytes(home.Path() + QStringLiteral("/QuolibracLite.ini")), old);
    }

    // Last: it gives up root's powers over file permissions for the process.
    void readOnlyFolderKeepsItsLocalSettings()
    {
        // Root is not stopped by permission bits, so without this the read-only folder below would
        // still be writable. This change cannot be undone within the process.
        QVERIFY(DropFileAccessOverride());
        TempWorkDir config;
        const QByteArray previous = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", config.Path().toLocal8Bit());
        BoxRecorder boxes;
        TempWorkDir work;
        Collection jokes;
        jokes.Add(1, QStringLiteral("Le chien savant"), QStringLiteral("Un chien qui parle, tout simplement."))
            .Add(2, QStringLiteral("Le chat botté"), QStringLiteral("Un chat, tout en bottes."))
            .Add(3, QStringLiteral("La poule"), QStringLiteral("Une poule sur un mur, tout en haut."));
        // Writes the three-joke data file into the working folder, so this folder counts as the
        // program's folder.
        jokes.Install(work);
        // Favourites 1 and 3, and a search "tout" that appears in all three texts.
        const QByteArray local = "[General]\r\nLastSearch=tout\r\nPrefered=1,3\r\n[Email]\r\nPseudo=Moi\r\n";
        work.Write(QStringLiteral("QuolibracLite.ini"), local);
        // Removes the owner's write bit from the folder itself, so no file can be created or
        // replaced in it.
        QVERIFY(QFile::setPermissions(work.Path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        {
            CMainDlg dlg;
            dlg.OnInitDialog();
            dlg.show();
            // The window must be exposed before simulated clicks reach its controls.
            QVERIFY(QTest::qWaitForWindowExposed(&dlg));
            // The local values are the start values.
            QCOMPARE(dlg.m_editSearch->text(), QStringLiteral("tout"));
            // Three results, because "tout" occurs in each joke's text.
            QCOMPARE(dlg.m_listResults->count(), 3);
            QCOMPARE(QByteArray(dlg.m_settings.m_szPseudo), QByteArray("Moi"));
            QTest::mouseClick(dlg.GetDlgItem(IDC_MODE_FAVOURITES), Qt::LeftButton);
            QStringList favourites;
            for (int i = 0; i < dlg.m_listResults->count(); ++i)
                favourites << dlg.m_listResults->Text(i);
            favourites.sort();
            QCOMPARE(favourites, QStringList({QStringLiteral("La poule"), QStringLiteral("Le chien savant")}));
            // A change of this run: joke 2 becomes a favourite too.
            QTest::mouseClick(dlg.GetDlgItem(IDC_MODE_KEYWORD), Qt::LeftButton);
            const int row = dlg.m_listResults->FindString(QStringLiteral("Le chat botté"));
            QVERIFY(row >= 0);
            // Clicking the row's centre in the viewport selects it; IDC_FAVOURITE then adds the
            // selected joke.
            QTest::mouseClick(dlg.m_listResults->viewport(), Qt::LeftButton, {}, dlg.m_listResults->ItemRect(row).center());
            QTest::mouseClick(dlg.GetDlgItem(IDC_FAVOURITE), Qt::LeftButton);
            // Escape closes the window, which saves the settings.
            QTest::keyClick(&dlg, Qt::Key_Escape);
        }
        const QString xdg = config.Path() + QStringLiteral("/QuolibracLite/QuolibracLite.ini");
        char value[256];
        Profile::ReadString("General", "Prefered", "", value, sizeof value, xdg);
        // The new favourite is saved with the others as "1,2,3", in the configuration folder's
        // file.
        QCOMPARE(QByteArray(value), QByteArray("1,2,3"));
        Profile::ReadString("General", "LastSearch", "", value, sizeof value, xdg);
        QCOMPARE(QByteArray(value), QByteArray("tout"));
        Profile::ReadString("Email", "Pseudo", "", value, sizeof value, xdg);
        QCOMPARE(QByteArray(value), QByteArray("Moi"));
        // The local file is untouched.
        QCOMPARE(FileBytes(work.Path() + QStringLiteral("/QuolibracLite.ini")), local);
        // Only the data file and the ini remain in the folder, so no temporary or backup file was
        // left there.
        QCOMPARE(QDir(work.Path()).entryList(QDir::Files | QDir::Hidden).size(), 2); // data file and ini only
        QVERIFY(boxes.boxes.empty());

        // The next run reads the configuration folder's file, with this run's change.
        {
            CMainDlg dlg;
            dlg.OnInitDialog();
            QTest::mouseClick(dlg.GetDlgItem(IDC_MODE_FAVOURITES), Qt::LeftButton);
            // The next run shows three favourites, so it read the configuration folder's file,
            // which wins over the local one.
            QCOMPARE(dlg.m_listResults->count(), 3);
        }
        // Gives the owner's write bit back so the scratch folder can be removed.
        QVERIFY(QFile::setPermissions(work.Path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        qputenv("XDG_CONFIG_HOME", previous);
    }
};

QTEST_MAIN(TestLocations)
#include "tst_locations.moc"
