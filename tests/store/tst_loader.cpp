// The data-file loader: records, the keystream, the shared buffer, damaged and
// hostile files.
#include "BuildConfig.h"
#include "tests/store/StoreFixtures.h"
#include "base/Rc4.h"
#include "base/Text.h"
#include "store/Packer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTest>
#include <sqlite3.h>

namespace {
QByteArray Enciphered(QByteArray body, int skip = 0)
{
    // skip > 0: encipher as if `skip` bytes of keystream had been used before.
    QByteArray padded = QByteArray(skip, '\0') + body;
    Rc4Crypt(padded.data(), int(padded.size()), QL_DATA_KEY);
    return padded.mid(skip);
}

QByteArray Record(const QByteArray& body, int skip = 0)
{
    return LengthHeader(quint32(body.size())) + Enciphered(body, skip);
}

struct Loaded {
    bool errorLook = true; // every box: error icon and an OK button
    int sqlBoxes = 0;
    int errorBoxes = 0;
    QStringList sqlTexts;
    QStringList errorTexts;
    QByteArray values;     // group_concat of t.v, or "-" without table t
    QStringList workFiles; // what the working folder holds after the load
};

Loaded Load(const QByteArray* image)
{
    TempWorkDir dir;
    if (image)
        dir.Write(QStringLiteral("QuolibracLite.qlb"), *image);
    MemoryStore store;
    store.OpenDatabase();
    store.LoadJokeFile();
    Loaded loaded;
    loaded.sqlBoxes = store.Count(QStringLiteral("Erreur SQLite"));
    loaded.errorBoxes = store.Count(QStringLiteral("Erreur"));
    for (const RecordedMessage& box : store.messages) {
        if (box.caption == QLatin1String("Erreur"))
            loaded.errorTexts << box.text;
        else if (box.caption == QLatin1String("Erreur SQLite"))
            loaded.sqlTexts << box.text;
        if (box.icon != MessageIcon::Error)
            loaded.errorLook = false;
    }
    loaded.workFiles = QDir(dir.Path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    if (store.Scalar("SELECT count(*) FROM sqlite_master WHERE name = 't'") == "1")
        loaded.values = store.Scalar("SELECT coalesce(group_concat(v, ','), '') FROM (SELECT v FROM t ORDER BY rowid)");
    else
        loaded.values = "-";
    return loaded;
}

// A file of the temporary folder that no other test names.
QString TempFileName(const char* what)
{
    return QDir::temp().filePath(QStringLiteral("ql-tst-loader-%1-%2.db")
                                     .arg(QCoreApplication::applicationPid())
                                     .arg(QLatin1String(what)));
}

// A small table n of 100 rows, for statements that multiply it by itself.
QByteArray HundredRows()
{
    QByteArray sql = "CREATE TABLE n(x); INSERT INTO n VALUES (0)";
    for (int i = 1; i < 100; ++i)
        sql += ",(" + QByteArray::number(i) + ")";
    return sql + ";";
}
} // namespace

class TestLoader : public QObject {
    Q_OBJECT
private slots:
    void records_data()
    {
        QTest::addColumn<QByteArray>("image");
        QTest::addColumn<int>("sqlBoxes");
        QTest::addColumn<int>("errorBoxes");
        QTest::addColumn<QByteArray>("values");

        const QByteArray create = "CREATE TABLE t(v);";
        // Too few bytes for a length: damage, told.
        QTest::newRow("3 bytes") << QByteArray("\x05\x00\x00", 3) << 0 << 1 << QByteArray("-");
        QTest::newRow("length 0") << Record(create) + Record(QByteArray()) + Record("INSERT INTO t VALUES(1);")
                                  << 0 << 0 << QByteArray("1");
        QTest::newRow("records enciphered separately")
            << Record(create + "INSERT INTO t VALUES('a');") + Record("INSERT INTO t VALUES('b');")
            << 0 << 0 << QByteArray("a,b");
        const QByteArray first = create + "INSERT INTO t VALUES('a');";
        QTest::newRow("second record with the keystream continued")
            << Record(first) + Record("INSERT INTO t VALUES('b');", int(first.size()))
            << 1 << 0 << QByteArray("a");

        // Exactly 20479 bytes, ended by the buffer's last byte: a cut would
        // lose the closing parenthesis.
        const QByteArray head = create + "INSERT INTO t VALUES('";
        const QByteArray tail = "')";
        const QByteArray xs(20479 - head.size() - tail.size(), 'x');
        QTest::newRow("record of 20479 bytes") << Record(head + xs + tail) << 0 << 0 << xs;

        // A shorter record after a longer one must not see the longer one's end.
        const QByteArray longer = create + "INSERT INTO t VALUES('long');" + QByteArray(5000, ' ')
            + "INSERT INTO t VALUES('fin du long');";
        QTest::newRow("shorter after longer") << Record(longer) + Record("INSERT INTO t VALUES('court')")
                                              << 0 << 0 << QByteArray("long,fin du long,court");

        QTest::newRow("syntax error in the second statement")
            << Record(create + "INSERT INTO t VALUES(1); INSERT INTO t VALUS(2); INSERT INTO t VALUES(3);")
                + Record("INSERT INTO t VALUES(4);")
            << 1 << 0 << QByteArray("1,4");

        // The header announces 200 bytes, the file ends after 34 of them:
        // damage, and nothing of the record runs, not even its whole first
        // statement.
        const QByteArray cut = "INSERT INTO t VALUES('coupe'); SELE";
        QTest::newRow("body cut short by the end of the file")
            << Record(create) + LengthHeader(200) + Enciphered(cut) << 0 << 1 << QByteArray("");

        QTest::newRow("declared length larger than the buffer")
            << Record(create + "INSERT INTO t VALUES(1);") + LengthHeader(20480) + QByteArray(20480, 'a')
                + Record("INSERT INTO t VALUES(2);")
            << 0 << 1 << QByteArray("1");
        QTest::newRow("declared length of 4 GiB")
            << Record(create) + QByteArray("\xFF\xFF\xFF\xFF", 4) + QByteArray(64, 'b') << 0 << 1 << QByteArray(""); // raw bytes: a length
    }
    void records()
    {
        QFETCH(QByteArray, image);
        QFETCH(int, sqlBoxes);
        QFETCH(int, errorBoxes);
        QFETCH(QByteArray, values);
        const Loaded loaded = Load(&image);
        QVERIFY(loaded.errorLook);
        QCOMPARE(loaded.sqlBoxes, sqlBoxes);
        QCOMPARE(loaded.errorBoxes, errorBoxes);
        QCOMPARE(loaded.values, values);
        for (const QString& text : loaded.errorTexts)
            QVERIFY2(text.contains(QStringLiteral("endommagé")), qPrintable(text));
    }

    // Records that try more than a collection needs: each is refused or
    // stopped with one message, and the record after it still loads.
    void hostileRecords_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("mustNotExist"); // a file the record tries to make

        const QString inTemp = TempFileName("attach");
        const QString vacuumed = TempFileName("vacuum");
        // Stopped by the step budget: statements a collection may run, that
        // would never end (a thousand billion rows).
        QTest::newRow("select that never ends")
            << QByteArray("SELECT 1 FROM n a, n b, n c, n d, n e, n f;") << QStringLiteral("interrupted") << QString();
        QTest::newRow("insert that never ends")
            << QByteArray("INSERT INTO t SELECT a.x FROM n a, n b, n c, n d, n e, n f;")
            << QStringLiteral("interrupted") << QString();
        QTest::newRow("statement that never ends after good ones")
            << QByteArray("INSERT INTO t VALUES('avant'); SELECT 1 FROM n a, n b, n c, n d, n e, n f;")
            << QStringLiteral("interrupted") << QString();
        // Refused before they run.
        QTest::newRow("recursive WITH selecting forever")
            << QByteArray("WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c) SELECT x FROM c;")
            << QStringLiteral("not authorized") << QString();
        QTest::newRow("ATTACH in the working folder")
            << QByteArray("ATTACH 'joint.db' AS x; CREATE TABLE x.t(y);") << QStringLiteral("not authorized")
            << QStringLiteral("joint.db");
        QTest::newRow("ATTACH in the temporary folder")
            << QByteArray("ATTACH '" + inTemp.toUtf8() + "' AS x; CREATE TABLE x.t(y); INSERT INTO x.t VALUES(1);")
            << QStringLiteral("not authorized") << inTemp;
        QTest::newRow("ATTACH of a URI")
            << QByteArray("ATTACH 'file:uri.db?mode=rwc' AS x; CREATE TABLE x.t(y);")
            << QStringLiteral("not authorized") << QStringLiteral("uri.db");
        QTest::newRow("DETACH") << QByteArray("DETACH DATABASE main;") << QStringLiteral("not authorized") << QString();
        QTest::newRow("VACUUM INTO a file") << QByteArray("VACUUM INTO '" + vacuumed.toUtf8() + "';")
                                            << QStringLiteral("authorization denied") << vacuumed;
        QTest::newRow("PRAGMA writable_schema")
            << QByteArray("PRAGMA writable_schema = ON; UPDATE sqlite_master SET sql = 'x';")
            << QStringLiteral("not authorized") << QString();
        QTest::newRow("PRAGMA temp_store_directory")
            << QByteArray("PRAGMA temp_store_directory = '.';") << QStringLiteral("not authorized") << QString();
        QTest::newRow("trigger") << QByteArray("CREATE TRIGGER g AFTER INSERT ON t BEGIN INSERT INTO t VALUES('g'); END;")
                                 << QStringLiteral("not authorized") << QString();
        QTest::newRow("temporary table") << QByteArray("CREATE TEMP TABLE w(y);") << QStringLiteral("not authorized")
                                         << QString();
        QTest::newRow("function") << QByteArray("INSERT INTO t VALUES(randomblob(100000000));")
                                  << QStringLiteral("not authorized to use function: randomblob") << QString();
        QTest::newRow("DELETE") << QByteArray("DELETE FROM n;") << QStringLiteral("not authorized") << QString();
        QTest::newRow("DROP TABLE") << QByteArray("DROP TABLE n;") << QStringLiteral("not authorized") << QString();
    }
    void hostileRecords()
    {
        QFETCH(QByteArray, record);
        QFETCH(QString, message);
        QFETCH(QString, mustNotExist);
        if (!mustNotExist.isEmpty() && QDir::isAbsolutePath(mustNotExist))
            QFile::remove(mustNotExist);
        const QByteArray image = Record("CREATE TABLE t(v);" + HundredRows()) + Record(record)
            + Record("INSERT INTO t VALUES('apres');");
        const Loaded loaded = Load(&image);
        QVERIFY(loaded.errorLook);
        QCOMPARE(loaded.errorBoxes, 0);
        QCOMPARE(loaded.sqlTexts, QStringList{message});
        // What the refused or stopped statement did is undone; the record's
        // statements before it stay, and the next record loads.
        QCOMPARE(loaded.values, record.startsWith("INSERT INTO t VALUES('avant')") ? QByteArray("avant,apres") : QByteArray("apres"));
        QCOMPARE(loaded.workFiles, QStringList{QStringLiteral("QuolibracLite.qlb")});
        if (!mustNotExist.isEmpty() && QDir::isAbsolutePath(mustNotExist))
            QVERIFY2(!QFile::exists(mustNotExist), qPrintable(mustNotExist));
    }

    void whatACollectionDoesLoads()
    {
        // Keys, a unique column, an index built once the rows are in, a VALUES
        // list of several rows and an INSERT from a SELECT: all allowed.
        const QByteArray image = Record("CREATE TABLE t(v TEXT NOT NULL UNIQUE, k INTEGER DEFAULT 0, PRIMARY KEY (v, k));")
            + Record("INSERT INTO t VALUES ('a', 1), ('b', 2); INSERT INTO t (v) VALUES ('c');")
            + Record("CREATE INDEX tk ON t(k); CREATE UNIQUE INDEX tv ON t(v, k);")
            + Record("CREATE TABLE u(v, k); INSERT INTO u SELECT v, k FROM t WHERE k > 0 ORDER BY v DESC;"
                     "INSERT INTO t SELECT v || v, k FROM u;");
        const Loaded loaded = Load(&image);
        QCOMPARE(loaded.sqlTexts.join('|'), QString());
        QCOMPARE(loaded.errorTexts, QStringList());
        QCOMPARE(loaded.values, QByteArray("a,b,c,bb,aa"));
    }

    void runawayStopsAtTheBudget()
    {
        TempWorkDir dir;
        dir.Write(QStringLiteral("QuolibracLite.qlb"),
                  Record(HundredRows()) + Record("SELECT 1 FROM n a, n b, n c, n d, n e, n f;"));
        MemoryStore store;
        store.OpenDatabase();
        store.LoadJokeFile();
        QCOMPARE(store.Captions(), QStringList{QStringLiteral("Erreur SQLite")});
        QCOMPARE(store.messages[0].text, QStringLiteral("interrupted"));
        // Counted, not timed: the last record stopped at the first count
        // past the budget.
        QCOMPARE(store.m_nLoadSteps, CJokeStore::kLoadStepBudget + CJokeStore::kLoadProgressPeriod);
    }

    void aHundredThousandRowsIndexWithinTheBudget()
    {
        // The heaviest thing a collection of 100,000 jokes may do in one
        // statement: index its rows once they are in.
        TempWorkDir dir;
        dir.Write(QStringLiteral("QuolibracLite.qlb"),
                  Record(HundredRows())
                      + Record("CREATE TABLE big(id INTEGER PRIMARY KEY, titre TEXT, k INTEGER);"
                               "INSERT INTO big SELECT a.x * 1000 + b.x * 10 + c.x, 'Titre ' || a.x || '-' || b.x"
                               " || '-' || c.x, b.x FROM n a, n b, n c WHERE c.x < 10;")
                      + Record("CREATE UNIQUE INDEX big_titre ON big(titre);")
                      + Record("CREATE INDEX big_k ON big(k, id);"));
        MemoryStore store;
        store.OpenDatabase();
        store.LoadJokeFile();
        QCOMPARE(store.Captions(), QStringList());
        QCOMPARE(store.Scalar("SELECT count(*) FROM big INDEXED BY big_titre WHERE titre > ''"), QByteArray("100000"));
        QCOMPARE(store.Scalar("SELECT count(*) FROM big INDEXED BY big_k WHERE k >= 0"), QByteArray("100000"));
        QVERIFY(store.m_nLoadSteps < CJokeStore::kLoadStepBudget / 2);
    }

    void afterTheLoadTheProgramRunsItsOwnStatements()
    {
        // A record refused at the end of the file leaves no rule of the load
        // behind: the program's reads and favourite updates run as before.
        TempWorkDir dir;
        Collection c;
        c.Add(1, QStringLiteral("Un"), QStringLiteral("texte"));
        QByteArray image;
        Packer::Error error;
        QVERIFY(Packer::Pack(c.Sql(), QByteArray(QL_DATA_KEY), image, error));
        image += Record("PRAGMA user_version = 3;") + Record("SELECT 1 FROM blague a, blague b;");
        dir.Write(QStringLiteral("QuolibracLite.qlb"), image);
        MemoryStore store;
        store.OpenDatabase();
        store.LoadJokeFile();
        QCOMPARE(store.Captions(), QStringList{QStringLiteral("Erreur SQLite")});
        QVERIFY(store.HasCollection());
        store.messages.clear();
        store.RestoreFavourites("1");
        QCOMPARE(store.Scalar("SELECT prefere FROM blague WHERE idBlague = 1"), QByteArray("oui"));
        char saved[64] = "9";
        store.CollectFavourites(saved, sizeof saved);
        QCOMPARE(QByteArray(saved), QByteArray("1"));
        QVERIFY(store.messages.empty());
    }

    // Hundreds of damaged records: a few messages, one count of the rest, and
    // every sound record loaded.
    void damagedRecordsAreCounted_data()
    {
        QTest::addColumn<int>("damaged");
        QTest::addColumn<QStringList>("lastTexts"); // after the first three
        QTest::newRow("3") << 3 << QStringList();
        QTest::newRow("4") << 4
                           << QStringList{QStringLiteral(
                                  "1 autre enregistrement du fichier <QuolibracLite.qlb> n'a pas pu être chargé.\n")};
        QTest::newRow("400") << 400
                             << QStringList{QStringLiteral("397 autres enregistrements du fichier <QuolibracLite.qlb> "
                                                           "n'ont pas pu être chargés.\n")};
    }
    void damagedRecordsAreCounted()
    {
        QFETCH(int, damaged);
        QFETCH(QStringList, lastTexts);
        QByteArray image = Record("CREATE TABLE t(v);");
        QByteArrayList sound;
        for (int i = 0; i < damaged; ++i) {
            image += Record("INSERT INTO t VALUS(" + QByteArray::number(i) + ");");
            if (i % 40 == 0) {
                sound << QByteArray::number(i);
                image += Record("INSERT INTO t VALUES(" + sound.last() + ");");
            }
        }
        const Loaded loaded = Load(&image);
        QVERIFY(loaded.errorLook);
        QCOMPARE(loaded.errorBoxes, 0);
        QCOMPARE(loaded.sqlTexts.mid(0, 3), QStringList(3, QStringLiteral("near \"VALUS\": syntax error")));
        QCOMPARE(loaded.sqlTexts.mid(3), lastTexts);
        QCOMPARE(loaded.values, sound.join(','));
    }

    void damagedRecordsThenADamagedLength()
    {
        // The count comes first, then why the load stopped.
        QByteArray image = Record("CREATE TABLE t(v);");
        for (int i = 0; i < 10; ++i)
            image += Record("INSERT INTO t VALUS(1);");
        image += Record("INSERT INTO t VALUES(2);") + LengthHeader(30000) + QByteArray(100, 'z');
        const Loaded loaded = Load(&image);
        QCOMPARE(loaded.sqlBoxes, 4);
        QCOMPARE(loaded.sqlTexts.last(),
                 QStringLiteral("7 autres enregistrements du fichier <QuolibracLite.qlb> n'ont pas pu être chargés.\n"));
        QCOMPARE(loaded.errorTexts.size(), 1);
        QVERIFY2(loaded.errorTexts[0].contains(QStringLiteral("annonce 30000 octets")), qPrintable(loaded.errorTexts[0]));
        QCOMPARE(loaded.values, QByteArray("2"));
    }

    void missingOrEmptyFile_data()
    {
        QTest::addColumn<bool>("present");
        QTest::addColumn<QString>("text");
        QTest::newRow("missing") << false << QStringLiteral("Erreur ouverture fichier <QuolibracLite.qlb>\n");
        QTest::newRow("0 bytes") << true
                                 << QStringLiteral("Le fichier <QuolibracLite.qlb> est vide : il ne contient aucune blague.\n");
    }
    void missingOrEmptyFile()
    {
        QFETCH(bool, present);
        QFETCH(QString, text);
        const QByteArray empty;
        const Loaded loaded = Load(present ? &empty : nullptr);
        QVERIFY(loaded.errorLook);
        QCOMPARE(loaded.sqlBoxes, 0);
        QCOMPARE(loaded.errorTexts, QStringList{text});
        QCOMPARE(loaded.values, QByteArray("-"));
    }

    void withoutCollectionNothingRuns()
    {
        // After a load that left no jokes table, the program's statements do
        // not run: they would all fail alike, each with its box.
        TempWorkDir dir;
        dir.Write(QStringLiteral("QuolibracLite.qlb"), Record("CREATE TABLE t(v);"));
        MemoryStore store;
        store.OpenDatabase();
        store.LoadJokeFile();
        QVERIFY(store.messages.empty());
        QVERIFY(!store.HasCollection());
        store.m_nJokeCount = 7;
        Text::SafeCopy(store.m_szSql, "SELECT count(*) from blague");
        QCOMPARE(store.Exec(REQ_COUNT), SQLITE_OK);
        QCOMPARE(store.m_nJokeCount, 7);
        store.ClearFavourites();
        store.RestoreFavourites("1,2,3");
        char saved[64] = "1,2,3";
        store.CollectFavourites(saved, sizeof saved);
        QCOMPARE(QByteArray(saved), QByteArray("1,2,3"));
        QVERIFY(store.messages.empty());
        // A new database starts with a clean slate.
        store.CloseDatabase();
        store.OpenDatabase();
        QVERIFY(store.HasCollection());
    }

    void unreadableFile()
    {
        // A folder in the file's place cannot be read as a file.
        TempWorkDir dir;
        QVERIFY(QDir(dir.Path()).mkdir(QStringLiteral("QuolibracLite.qlb")));
        MemoryStore store;
        store.OpenDatabase();
        store.LoadJokeFile();
        QCOMPARE(store.Captions(), QStringList{QStringLiteral("Erreur")});
        QCOMPARE(store.messages[0].text, QStringLiteral("Erreur ouverture fichier <QuolibracLite.qlb>\n"));
        QCOMPARE(store.messages[0].icon, MessageIcon::Error);
    }

    void randomBytesNeverHarm_data()
    {
        QTest::addColumn<quint32>("seed");
        QTest::addColumn<bool>("framed");
        for (quint32 seed = 1; seed <= 12; ++seed) {
            QTest::newRow(qPrintable(QStringLiteral("raw %1").arg(seed))) << seed << false;
            QTest::newRow(qPrintable(QStringLiteral("framed %1").arg(seed))) << seed << true;
        }
    }
    void randomBytesNeverHarm()
    {
        QFETCH(quint32, seed);
        QFETCH(bool, framed);
        QRandomGenerator random(seed);
        QByteArray image;
        if (framed) {
            // Records of sound lengths with random bodies: every one is executed.
            for (int i = 0; i < 20; ++i) {
                const int n = random.bounded(0, 20480);
                QByteArray body(n, '\0');
                for (char& c : body)
                    c = char(random.bounded(256));
                image += LengthHeader(quint32(n)) + body;
            }
        } else {
            image.resize(random.bounded(1, 70000));
            for (char& c : image)
                c = char(random.bounded(256));
        }
        TempWorkDir dir;
        dir.Write(QStringLiteral("QuolibracLite.qlb"), image);
        MemoryStore store;
        store.OpenDatabase();
        store.LoadJokeFile();
        for (const QString& caption : store.Captions())
            QVERIFY2(caption == QLatin1String("Erreur SQLite") || caption == QLatin1String("Erreur"),
                     qPrintable(caption));
        // However many records fail: three messages and one count at most.
        QVERIFY(store.Count(QStringLiteral("Erreur SQLite")) <= CJokeStore::kMaxRecordMessages + 1);
        QVERIFY(store.Count(QStringLiteral("Erreur")) <= 1);
        if (framed)
            QVERIFY(store.Count(QStringLiteral("Erreur")) == 0);
    }
};

QTEST_GUILESS_MAIN(TestLoader)
#include "tst_loader.moc"
