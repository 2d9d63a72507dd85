// The settings file under the worst moments: a save killed at random points,
// and a save onto a full disk. Either way the file is the old one or the new
// one, whole, and the user hears of a failed save once.
#include "tests/ui/MainWindowFixture.h"
#include "base/Text.h"
#include "settings/Settings.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>

#include <poll.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
const QString kIni = QStringLiteral("QuolibracLite.ini");

void Fill(CSettings& s, const char* word, int favourites)
{
    std::strcpy(s.m_szPseudo, word);
    std::strcpy(s.m_szSmtpServer, "smtp.example.org");
    std::strcpy(s.m_szEmailSender, "moi@example.org");
    std::strcpy(s.m_szEmailLastRecipient, word);
    std::strcpy(s.m_szDefaultTheme, "Bleu.ini");
    std::strcpy(s.m_szLastSearch, word);
    QByteArray ids;
    for (int id = 1; id <= favourites && ids.size() < 4900; ++id)
        ids += (id > 1 ? "," : "") + QByteArray::number(id * 7);
    Text::SafeCopy(s.m_szPrefered, ids.constData());
    s.SetViewFont(std::make_unique<CFontRecord>(CFontRecord::Parse("DejaVu Sans;700;0;-15;0")));
}

// What a whole save of `settings` over the file `before` gives.
QByteArray SavedOver(const QByteArray& before, CSettings& settings)
{
    TempWorkDir scratch;
    scratch.Write(kIni, before);
    if (!settings.Save(kIni))
        qFatal("cannot save in a scratch folder");
    return FileBytes(kIni);
}

// The temporary files a killed save leaves beside the file.
QStringList Leftovers()
{
    QStringList names = QDir().entryList(QDir::Files | QDir::Hidden);
    names.removeAll(kIni);
    return names;
}

// A tmpfs of a few kilobytes mounted on a folder for the test's lifetime.
class SmallDisk {
public:
    explicit SmallDisk(const QString& path)
        : m_path(path)
    {
        QDir().mkpath(path);
        m_mounted = ::mount("tmpfs", QFile::encodeName(path).constData(), "tmpfs", 0, "size=32k,mode=0700") == 0;
        if (!m_mounted)
            m_error = QString::fromLocal8Bit(std::strerror(errno));
    }
    ~SmallDisk()
    {
        if (m_mounted)
            ::umount2(QFile::encodeName(m_path).constData(), MNT_DETACH);
    }
    bool Mounted() const { return m_mounted; }
    QString Error() const { return m_error; }
    // Takes every free byte with a filler file; answers how many it took.
    qint64 Fill() const
    {
        QFile filler(m_path + QStringLiteral("/filler"));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return -1;
        const QByteArray block(512, 'f');
        qint64 total = 0;
        qint64 written;
        while ((written = filler.write(block)) > 0)
            total += written;
        return total;
    }

private:
    QString m_path;
    bool m_mounted = false;
    QString m_error;
};
} // namespace

class TestSaveSafety : public QObject {
    Q_OBJECT
private slots:
    void killedSavesLeaveTheOldOrTheNewFile()
    {
        TempWorkDir dir;
        CSettings before;
        Fill(before, "ancien", 10);
        QVERIFY(before.Save(kIni));
        const QByteArray oldFile = FileBytes(kIni);
        // The child saves two records in turn, so that every save changes
        // the file: after a kill it must be one of the three whole files.
        CSettings first;
        Fill(first, "premier", 2000); // a long favourites list: the write takes a while
        CSettings second;
        Fill(second, "second", 1500);
        const QByteArray firstFile = SavedOver(oldFile, first);
        const QByteArray secondFile = SavedOver(firstFile, second);
        QCOMPARE(SavedOver(secondFile, first), firstFile);
        QVERIFY(firstFile.size() > 4000 && secondFile != firstFile && secondFile != oldFile);

        const quint32 seed = 20261217;
        QRandomGenerator random(seed);
        const int kKills = 300;
        int sawOld = 0;
        int sawNew = 0;
        for (int kill = 0; kill < kKills; ++kill) {
            dir.Write(kIni, oldFile);
            int saved[2];
            QCOMPARE(pipe(saved), 0);
            const pid_t child = fork();
            QVERIFY(child >= 0);
            if (child == 0) {
                // Saves again and again until killed (ten seconds at most),
                // and tells when the first save is done.
                close(saved[0]);
                const std::time_t end = std::time(nullptr) + 10;
                for (int n = 0; std::time(nullptr) < end; ++n) {
                    (n % 2 ? second : first).Save(kIni);
                    if (n == 0 && write(saved[1], "s", 1) != 1)
                        _exit(1);
                }
                _exit(0);
            }
            close(saved[1]);
            // Every other kill waits for the first save to end, so that kills
            // fall in later saves too however slow the machine (a sanitizer
            // build forks slowly); the others fall anywhere from the start.
            if (kill % 2 == 1) {
                pollfd ready{saved[0], POLLIN, 0};
                QCOMPARE(poll(&ready, 1, 10000), 1);
            }
            usleep(random.bounded(20000u));
            ::kill(child, SIGKILL);
            close(saved[0]);
            int status = 0;
            QCOMPARE(waitpid(child, &status, 0), child);
            QVERIFY(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

            QVERIFY2(QFile::exists(kIni), qPrintable(QStringLiteral("kill %1: the file is missing").arg(kill)));
            const QByteArray now = FileBytes(kIni);
            if (now == oldFile) {
                ++sawOld;
            } else if (now == firstFile || now == secondFile) {
                ++sawNew;
            } else {
                QFAIL(qPrintable(QStringLiteral("kill %1: the file is none of the whole files (%2 bytes)")
                                     .arg(kill)
                                     .arg(now.size())));
            }
            // A kill between writing and renaming leaves the temporary file.
            for (const QString& name : Leftovers())
                QFile::remove(name);
        }
        qInfo("kills tried: %d (seed %u); after %d the old file was there whole, after %d a new "
              "one whole; never a half-written or missing file",
              kKills, seed, sawOld, sawNew);
        // Kills fell both before the first save ended and after it (every
        // other kill comes after it).
        QVERIFY(sawOld > 0);
        QVERIFY(sawNew > 0);
    }

    void fullDiskLeavesTheOldFile()
    {
        TempWorkDir dir;
        SmallDisk disk(dir.Path() + QStringLiteral("/disk"));
        if (!disk.Mounted())
            QSKIP(qPrintable(QStringLiteral("a small tmpfs cannot be mounted here: %1").arg(disk.Error())));
        const QString path = dir.Path() + QStringLiteral("/disk/") + kIni;
        CSettings before;
        Fill(before, "ancien", 10);
        QVERIFY(before.Save(path));
        const QByteArray oldFile = FileBytes(path);
        const qint64 filled = disk.Fill();
        QVERIFY(filled > 0);

        CSettings after;
        Fill(after, "nouveau", 2000);
        QVERIFY(!after.Save(path));
        QCOMPARE(FileBytes(path), oldFile);
        // Nothing is left beside it.
        QStringList names = QDir(dir.Path() + QStringLiteral("/disk")).entryList(QDir::Files | QDir::Hidden);
        names.sort();
        QCOMPARE(names, (QStringList{kIni, QStringLiteral("filler")}));
        qInfo("disk full after %lld filler bytes: the save failed, the old file is whole", filled);
    }

    void fullDiskIsToldOnceAtClose()
    {
        MainWindow w(Collection().Add(1, QStringLiteral("Une blague"), QStringLiteral("Un texte")));
        SmallDisk disk(w.dir.Path() + QStringLiteral("/disk"));
        if (!disk.Mounted())
            QSKIP(qPrintable(QStringLiteral("a small tmpfs cannot be mounted here: %1").arg(disk.Error())));
        const QString path = w.dir.Path() + QStringLiteral("/disk/") + kIni;
        CSettings before;
        Fill(before, "ancien", 10);
        QVERIFY(before.Save(path));
        const QByteArray oldFile = FileBytes(path);
        QVERIFY(disk.Fill() > 0);

        w.dlg.m_strSettingsPath = path;
        Fill(w.dlg.m_settings, "nouveau", 2000);
        QVERIFY(w.boxes.boxes.empty());
        QVERIFY(w.dlg.close());
        QCOMPARE(int(w.boxes.boxes.size()), 1);
        const BoxRequest& box = w.boxes.boxes.front();
        QCOMPARE(box.caption, QStringLiteral("Erreur"));
        QCOMPARE(box.icon, BoxIcon::Error);
        QCOMPARE(box.text, QStringLiteral("Les réglages n'ont pas pu être enregistrés dans <%1>.\n"
                                          "Le fichier précédent est conservé.")
                               .arg(path));
        QCOMPARE(box.owner, static_cast<QWidget*>(&w.dlg));
        QCOMPARE(FileBytes(path), oldFile);
    }
};

QTEST_MAIN(TestSaveSafety)
#include "tst_savesafety.moc"
