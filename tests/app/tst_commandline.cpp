// The command line, driven as a process: each option's output and exit code,
// misuse, a reader that goes away, the C, UTF-8 and a Latin-9 locale, a
// missing data file, the installed layout started from another folder, and
// nothing written anywhere.
#include "tests/ui/MainWindowFixture.h"
#include "base/Text.h"
#include "browse/DailyJoke.h"

#include <QDate>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {
const QString kProgram = QStringLiteral(QL_TEST_PROGRAM);

// Accents, a quote, œ and € (both outside Latin-1, inside Windows-1252 and
// Latin-9), and a joke over two lines.
Collection Jokes()
{
    Collection c;
    c.Add(1, QStringLiteral("Le chat botté"), QStringLiteral("Un chat qui porte tout.\nMême des bottes."))
        .Add(2, QStringLiteral("L'œuf à 2 €"), QStringLiteral("Tout augmente, même l'œuf."))
        .Add(3, QStringLiteral("Au bureau"), QStringLiteral("Le chef voit tout."))
        .Add(4, QStringLiteral("Zéro pointé"), QStringLiteral("Rien de rien."));
    return c;
}

// The environment of a terminal with no display at all: a program that
// made a window (or a GUI application object) could not start in it.
QProcessEnvironment Terminal(const QString& home, const QString& locale = QStringLiteral("C.UTF-8"))
{
    QProcessEnvironment env;
    env.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), qEnvironmentVariable("XDG_RUNTIME_DIR"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("LC_ALL"), locale);
    for (const char* name : {"ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS", "LOCPATH"})
        if (qEnvironmentVariableIsSet(name))
            env.insert(QString::fromLatin1(name), qEnvironmentVariable(name));
    return env;
}

ProcessResult Run(const QStringList& args, const QString& folder, const QProcessEnvironment& env,
                  const QString& program = kProgram)
{
    return RunProcess(program, args, folder, env);
}

// Every file and folder under `root` with its size and modification time.
QStringList Snapshot(const QString& root)
{
    QStringList entries;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        entries << info.filePath() + QLatin1Char(' ') + QString::number(info.size()) + QLatin1Char(' ')
                + QString::number(info.lastModified().toMSecsSinceEpoch());
    }
    entries.sort();
    return entries;
}

QByteArray JokeOutput(const FixtureJoke& joke)
{
    return (joke.title + QLatin1Char('\n') + joke.text + QStringLiteral("\n\n")).toUtf8();
}
} // namespace

class TestCommandLine : public QObject {
    Q_OBJECT
    QTemporaryDir m_root;
    QString m_work;   // a folder holding the data file and a settings file
    QString m_home;   // an empty home, its configuration folder not made
    QString m_empty;  // a folder without anything
    QString m_latin9; // a Latin-9 French locale made for the test, or empty

private slots:
    void initTestCase()
    {
        QVERIFY(QFileInfo(kProgram).isExecutable());
        m_work = m_root.filePath(QStringLiteral("work"));
        m_home = m_root.filePath(QStringLiteral("home"));
        m_empty = m_root.filePath(QStringLiteral("empty"));
        for (const QString& folder : {m_work, m_home, m_empty})
            QVERIFY(QDir().mkpath(folder));
        {
            TempWorkDir scratch; // the collection is packed there, then copied
            Jokes().Install(scratch);
            QVERIFY(QFile::copy(scratch.Path() + QStringLiteral("/QuolibracLite.qlb"),
                                m_work + QStringLiteral("/QuolibracLite.qlb")));
        }
        QFile ini(m_work + QStringLiteral("/QuolibracLite.ini"));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("[General]\r\nLastSearch=tout\r\nPrefered=4,1\r\n");
        ini.close();

        // A Latin-9 locale, made from the system's French source when it has one.
        const QString locales = m_root.filePath(QStringLiteral("locales"));
        QDir().mkpath(locales);
        QProcess localedef;
        localedef.start(QStringLiteral("localedef"), {QStringLiteral("-i"), QStringLiteral("fr_FR"), QStringLiteral("-f"), QStringLiteral("ISO-8859-15"), locales + QStringLiteral("/fr_FR.ISO-8859-15")});
        if (localedef.waitForFinished(60000) && localedef.exitStatus() == QProcess::NormalExit
            && localedef.exitCode() == 0) {
            m_latin9 = locales;
        }
    }

    void help_data()
    {
        QTest::addColumn<QString>("option");
        QTest::newRow("long") << QStringLiteral("--help");
        QTest::newRow("short") << QStringLiteral("-h");
    }
    void help()
    {
        QFETCH(QString, option);
        const ProcessResult r = Run({option}, m_empty, Terminal(m_home));
        QCOMPARE(r.code, 0);
        QVERIFY(r.out.startsWith("Usage : QuolibracLite [OPTION]\n"));
        for (const char* each : {"--blague ", "--blague-du-jour", "--cherche TEXTE", "--favoris", "--notification"})
            QVERIFY2(r.out.contains(each), each);
        QVERIFY(r.out.contains("préférées")); // French, in UTF-8
        QCOMPARE(r.err, QByteArray());
    }

    void misuse_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("problem");
        QTest::newRow("unknown option") << QStringList{QStringLiteral("--zut")} << QByteArray("option inconnue « --zut »");
        QTest::newRow("missing argument") << QStringList{QStringLiteral("--cherche")}
                                          << QByteArray("l'option « --cherche » demande un texte");
        QTest::newRow("stray argument") << QStringList{QStringLiteral("chien")} << QByteArray("argument inattendu « chien »");
        QTest::newRow("two options") << QStringList{QStringLiteral("--blague"), QStringLiteral("--favoris")}
                                     << QByteArray("une seule option à la fois");
        QTest::newRow("text too short") << QStringList{QStringLiteral("--cherche=abc")}
                                        << QByteArray("le texte cherché doit avoir 4 caractères au moins");
    }
    void misuse()
    {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, problem);
        const ProcessResult r = Run(args, m_work, Terminal(m_home));
        QCOMPARE(r.code, 2);
        QCOMPARE(r.out, QByteArray());
        QVERIFY2(r.err.startsWith("QuolibracLite : " + problem + "\n"), r.err.constData());
        if (!problem.startsWith("le texte"))
            QVERIFY(r.err.contains("Usage : QuolibracLite"));
    }

    void randomJoke()
    {
        QSet<QByteArray> seen;
        QByteArrayList expected;
        for (const FixtureJoke& joke : Jokes().jokes)
            expected << JokeOutput(joke);
        for (int run = 0; run < 12; ++run) {
            const ProcessResult r = Run({QStringLiteral("--blague")}, m_work, Terminal(m_home));
            QCOMPARE(r.code, 0);
            QCOMPARE(r.err, QByteArray());
            QVERIFY2(expected.contains(r.out), r.out.constData());
            seen << r.out;
        }
        QVERIFY(seen.size() > 1); // 12 draws of 4 all equal: once in 4 million runs
    }

    void dailyJoke()
    {
        MemoryStore store;
        store.OpenDatabase();
        store.LoadJokeFile(QFile::encodeName(m_work + QStringLiteral("/QuolibracLite.qlb")).constData());
        QVERIFY(Browse::PickDailyJoke(store, QDate::currentDate()));
        const QString title = Text::FromCp1252(store.m_szPickedTitle);
        QByteArray expected;
        for (const FixtureJoke& joke : Jokes().jokes)
            if (joke.title == title)
                expected = JokeOutput(joke);
        QVERIFY(!expected.isEmpty());
        const ProcessResult first = Run({QStringLiteral("--blague-du-jour")}, m_work, Terminal(m_home));
        QCOMPARE(first.code, 0);
        QCOMPARE(first.out, expected);
        QCOMPARE(first.err, QByteArray());
        QCOMPARE(Run({QStringLiteral("--blague-du-jour")}, m_work, Terminal(m_home)).out, expected);
    }

    // The window's search rules: the text in titles and texts, accents as
    // typed, the titles in the list's order, one a line.
    void search_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("titles");
        QTest::addColumn<int>("code");
        QTest::newRow("in texts") << QStringLiteral("tout") << QByteArray("Au bureau\nL'œuf à 2 €\nLe chat botté\n") << 0;
        QTest::newRow("in a title, accented") << QStringLiteral("botté") << QByteArray("Le chat botté\n") << 0;
        QTest::newRow("a quote and €") << QStringLiteral("'œuf à 2 €") << QByteArray("L'œuf à 2 €\n") << 0;
        QTest::newRow("a wildcard is a blank") << QStringLiteral("Rien%de") << QByteArray("Zéro pointé\n") << 0;
        QTest::newRow("nothing") << QStringLiteral("zzzz") << QByteArray() << 1;
    }
    void search()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, titles);
        QFETCH(int, code);
        const ProcessResult r = Run({QStringLiteral("--cherche"), text}, m_work, Terminal(m_home));
        QCOMPARE(r.code, code);
        QCOMPARE(r.out, titles);
        if (code == 0)
            QCOMPARE(r.err, QByteArray());
        else
            QCOMPARE(r.err, "QuolibracLite : Aucune blague trouvée contenant '" + text.toUtf8() + "'\n");
        // The same with the text joined to the option.
        QCOMPARE(Run({QStringLiteral("--cherche=") + text}, m_work, Terminal(m_home)).out, titles);
    }

    // The C locale names no encoding: UTF-8 then, as in a UTF-8 locale; a
    // Latin-9 locale gets Latin-9, its argument read in Latin-9 too.
    void locales_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QByteArray>("argument");
        QTest::addColumn<QByteArray>("titles");
        QTest::newRow("C") << QStringLiteral("C") << QByteArray("tout") << QByteArray("Au bureau\nL'œuf à 2 €\nLe chat botté\n");
        QTest::newRow("POSIX") << QStringLiteral("POSIX") << QByteArray("botté") << QByteArray("Le chat botté\n");
        QTest::newRow("C.UTF-8") << QStringLiteral("C.UTF-8") << QByteArray("tout")
                                 << QByteArray("Au bureau\nL'œuf à 2 €\nLe chat botté\n");
        // Latin-9 bytes: 0xE9 é, 0xE0 à, 0xBD œ, 0xA4 €.
        QTest::newRow("Latin-9") << QStringLiteral("fr_FR.ISO-8859-15")
                                 << QByteArray("bott\xe9")            // raw bytes: Latin-9
                                 << QByteArray("Le chat bott\xe9\n"); // raw bytes: Latin-9
        QTest::newRow("Latin-9, œ and €") << QStringLiteral("fr_FR.ISO-8859-15")
                                          << QByteArray("\xbduf \xe0")             // raw bytes: Latin-9
                                          << QByteArray("L'\xbduf \xe0 2 \xa4\n"); // raw bytes: Latin-9
    }
    void locales()
    {
        QFETCH(QString, locale);
        QFETCH(QByteArray, argument);
        QFETCH(QByteArray, titles);
        QProcessEnvironment env = Terminal(m_home, locale);
        if (locale.contains(QStringLiteral("8859"))) {
            if (m_latin9.isEmpty())
                QSKIP("localedef could not make a Latin-9 French locale here");
            env.insert(QStringLiteral("LOCPATH"), m_latin9);
        }
        // The argument as raw bytes, through the shell.
        const ProcessResult r = Run({QStringLiteral("-c"), QStringLiteral("exec \"$0\" --cherche \"$(printf '%b' \"$1\")\""),
                                     kProgram, QString::fromLatin1(argument.toPercentEncoding().replace('%', "\\x"))},
                                    m_work, env, QStringLiteral("/bin/bash"));
        QCOMPARE(r.out, titles);
        QCOMPARE(r.err, QByteArray());
        QCOMPARE(r.code, 0);
    }

    // A reader that goes away: the output stops quietly, success; a disk
    // that is full is an error.
    void closedPipe()
    {
        // `| head -1` in a shell.
        const ProcessResult head = Run({QStringLiteral("-c"), QStringLiteral("set -o pipefail; \"$0\" --cherche tout | head -1"), kProgram},
                                       m_work, Terminal(m_home), QStringLiteral("/bin/bash"));
        QCOMPARE(head.code, 0);
        QCOMPARE(head.out, QByteArray("Au bureau\n"));
        QCOMPARE(head.err, QByteArray());

        // A pipe whose reading end is already closed, for certain.
        int fds[2];
        QVERIFY(pipe2(fds, O_CLOEXEC) == 0);
        ::close(fds[0]);
        int errPipe[2];
        QVERIFY(pipe2(errPipe, O_CLOEXEC) == 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, errPipe[1], STDERR_FILENO);
        const QByteArray program = QFile::encodeName(kProgram);
        const QByteArray work = QFile::encodeName(m_work);
        posix_spawn_file_actions_addchdir_np(&actions, work.constData());
        char* argv[] = {const_cast<char*>(program.constData()), const_cast<char*>("--blague"), nullptr};
        pid_t pid = 0;
        QCOMPARE(posix_spawn(&pid, program.constData(), &actions, nullptr, argv, environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        ::close(fds[1]);
        ::close(errPipe[1]);
        QByteArray err;
        char buffer[512];
        ssize_t got;
        while ((got = ::read(errPipe[0], buffer, sizeof buffer)) > 0)
            err.append(buffer, got);
        ::close(errPipe[0]);
        int status = 0;
        QCOMPARE(waitpid(pid, &status, 0), pid);
        QVERIFY2(WIFEXITED(status), "ended by a signal");
        QCOMPARE(WEXITSTATUS(status), 0);
        QCOMPARE(err, QByteArray());

        // A full disk.
        const ProcessResult full = Run({QStringLiteral("-c"), QStringLiteral("exec \"$0\" --blague > /dev/full"), kProgram},
                                       m_work, Terminal(m_home), QStringLiteral("/bin/sh"));
        QCOMPARE(full.code, 1);
        QVERIFY2(full.err.startsWith("QuolibracLite : impossible d'écrire la sortie"), full.err.constData());
    }

    void favourites()
    {
        const QStringList before = Snapshot(m_root.path());
        const ProcessResult r = Run({QStringLiteral("--favoris")}, m_work, Terminal(m_home));
        QCOMPARE(r.code, 0);
        QCOMPARE(r.out, QByteArray("Le chat botté\nZéro pointé\n"));
        QCOMPARE(r.err, QByteArray());
        // The settings beside the data file are read, never written.
        QCOMPARE(Snapshot(m_root.path()), before);
    }

    void missingDataFile_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("random") << QStringList{QStringLiteral("--blague")};
        QTest::newRow("daily") << QStringList{QStringLiteral("--blague-du-jour")};
        QTest::newRow("search") << QStringList{QStringLiteral("--cherche"), QStringLiteral("tout")};
        QTest::newRow("favourites") << QStringList{QStringLiteral("--favoris")};
    }
    void missingDataFile()
    {
        QFETCH(QStringList, args);
        const ProcessResult r = Run(args, m_empty, Terminal(m_home));
        QCOMPARE(r.code, 1);
        QCOMPARE(r.out, QByteArray());
        QCOMPARE(r.err, QByteArray("QuolibracLite : Erreur ouverture fichier <QuolibracLite.qlb>\n"));
    }

    // Installed (the program in <prefix>/bin, the data file in the share
    // folder) and started from the home folder: the settings come from the
    // configuration folder, and a run of every option writes nothing anywhere.
    void installedFromHomeWritesNothing()
    {
        const QString prefix = m_root.filePath(QStringLiteral("prefix"));
        QVERIFY(QDir().mkpath(prefix + QStringLiteral("/bin")));
        QVERIFY(QDir().mkpath(prefix + QStringLiteral("/share/quolibraclite")));
        const QString program = prefix + QStringLiteral("/bin/QuolibracLite");
        QVERIFY(QFile::copy(kProgram, program));
        QVERIFY(QFile::copy(m_work + QStringLiteral("/QuolibracLite.qlb"),
                            prefix + QStringLiteral("/share/quolibraclite/QuolibracLite.qlb")));
        const QString home = m_root.filePath(QStringLiteral("userhome"));
        QVERIFY(QDir().mkpath(home + QStringLiteral("/.config/QuolibracLite")));
        QFile ini(home + QStringLiteral("/.config/QuolibracLite/QuolibracLite.ini"));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("[General]\r\nPrefered=3\r\n");
        ini.close();

        const QStringList before = Snapshot(m_root.path());
        const ProcessResult fav = Run({QStringLiteral("--favoris")}, home, Terminal(home), program);
        QCOMPARE(fav.code, 0);
        QCOMPARE(fav.out, QByteArray("Au bureau\n"));
        for (const QStringList& args : {QStringList{QStringLiteral("--blague")}, QStringList{QStringLiteral("--blague-du-jour")},
                                        QStringList{QStringLiteral("--cherche"), QStringLiteral("tout")},
                                        QStringList{QStringLiteral("--help")}, QStringList{QStringLiteral("--zut")}}) {
            const ProcessResult r = Run(args, home, Terminal(home), program);
            QVERIFY2(r.code == 0 || (args.first() == QStringLiteral("--zut") && r.code == 2), qPrintable(args.join(' ')));
        }
        QCOMPARE(Snapshot(m_root.path()), before);
        // The settings of an earlier version in the home folder are read,
        // never written or moved, while the configuration folder has none.
        QVERIFY(QFile::remove(home + QStringLiteral("/.config/QuolibracLite/QuolibracLite.ini")));
        QFile old(home + QStringLiteral("/QuolibracLite.ini"));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("[General]\r\nPrefered=2\r\n");
        old.close();
        const QStringList withOld = Snapshot(m_root.path());
        const ProcessResult fromOld = Run({QStringLiteral("--favoris")}, m_empty, Terminal(home), program);
        QCOMPARE(fromOld.out, QByteArray("L'œuf à 2 €\n"));
        QCOMPARE(Snapshot(m_root.path()), withOld);
        QVERIFY(before != withOld); // the snapshots do see a change of file
    }
};

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
