// The data file's load as a whole: bounded in memory, in engine steps and in
// the length of a value, whatever each record does within its own budget;
// past a bound the rest of the file is told in one box and the program keeps
// what loaded. A record cut short and stray bytes at the end are damage.
#include "BuildConfig.h"
#include "tests/store/StoreFixtures.h"
#include "base/Rc4.h"
#include "store/Packer.h"

#include <QElapsedTimer>
#include <QTest>
#include <sqlite3.h>

namespace {

QByteArray Record(const QByteArray& body)
{
    QByteArray enciphered = body;
    Rc4Crypt(enciphered.data(), int(enciphered.size()), QL_DATA_KEY);
    return LengthHeader(quint32(body.size())) + enciphered;
}

// A sound collection of a few jokes, packed as the program ships it.
QByteArray Jokes()
{
    Collection c;
    c.Add(1, QStringLiteral("Un"), QStringLiteral("Premier texte"));
    c.Add(2, QStringLiteral("Deux"), QStringLiteral("Second texte"));
    QByteArray image;
    Packer::Error error;
    if (!Packer::Pack(c.Sql(), QByteArray(QL_DATA_KEY), image, error))
        return QByteArray();
    return image;
}

// Records each well within their own step budget (some 1.5 million steps:
// 300,000 rows of a product of a 100-row table), over and over.
QByteArray ManyHeavyRecords()
{
    QByteArray hundred = "CREATE TABLE n(x); INSERT INTO n VALUES (0)";
    for (int i = 1; i < 100; ++i)
        hundred += ",(" + QByteArray::number(i) + ")";
    QByteArray image = Record(hundred + ";");
    for (int i = 0; i < 200; ++i)
        image += Record("SELECT 1 FROM n a, n b, n c WHERE a.x < 30;");
    return image;
}

QByteArray Repeated(const QByteArray& record, int times)
{
    QByteArray out;
    for (int i = 0; i < times; ++i)
        out += record;
    return out;
}

} // namespace

class TestLoadBounds : public QObject {
    Q_OBJECT
private slots:
    // Hostile files after a sound collection: each stops at a bound, in one
    // box, quickly and in bounded memory; the jokes before it are there.
    void hostileFiles_data()
    {
        QTest::addColumn<QByteArray>("attack");
        // A text doubled once per record: a few steps each, but its length
        // grows without end.
        QTest::newRow("a text doubled per record")
            << Record("CREATE TABLE d(v TEXT); INSERT INTO d VALUES ('double');")
                + Repeated(Record("INSERT INTO d SELECT v || v FROM d ORDER BY rowid DESC LIMIT 1;"), 40);
        // Rows of 10 KB doubled per record: values within bounds, memory not.
        QTest::newRow("rows doubled per record")
            << Record("CREATE TABLE d(v TEXT); INSERT INTO d VALUES ('" + QByteArray(10000, 'x') + "');")
                + Repeated(Record("INSERT INTO d SELECT v FROM d;"), 30);
        QTest::newRow("many records of much work") << ManyHeavyRecords();
    }
    void hostileFiles()
    {
        QFETCH(QByteArray, attack);
        TempWorkDir dir;
        const QByteArray jokes = Jokes();
        QVERIFY(!jokes.isEmpty());
        // A last record that must not run: the load stopped before it.
        dir.Write(QStringLiteral("QuolibracLite.qlb"), jokes + attack + Record("CREATE TABLE after(x);"));
        const MemoryRise memory;
        QElapsedTimer clock;
        clock.start();
        MemoryStore store;
        store.OpenDatabase();
        const sqlite3_int64 engineBefore = sqlite3_memory_used();
        sqlite3_memory_highwater(1);
        store.LoadJokeFile();
        const sqlite3_int64 enginePeak = sqlite3_memory_highwater(0);
        const qint64 elapsed = clock.elapsed();
        const double rise = memory.PeakMiB();
        QCOMPARE(store.Captions(), QStringList{QStringLiteral("Erreur")});
        QVERIFY2(store.messages[0].text.contains(QStringLiteral("s'arrête")), qPrintable(store.messages[0].text));
        QVERIFY(store.HasCollection());
        QCOMPARE(store.Scalar("SELECT count(*) FROM blague"), QByteArray("2"));
        QCOMPARE(store.Scalar("SELECT count(*) FROM sqlite_master WHERE name = 'after'"), QByteArray("0"));
        // A few seconds at most, under sanitizers and a loaded machine too
        // (without the bounds: minutes, and gigabytes).
        QVERIFY2(elapsed < 15000, qPrintable(QStringLiteral("%1 ms").arg(elapsed)));
        // The engine's own peak within its bound (64 MiB and 32 times a file
        // of some 10 KB); the process's, with room for the test and for the
        // sanitizers' quarantine of freed memory (the unbounded load took
        // gigabytes).
        const sqlite3_int64 fileSize = jokes.size() + attack.size() + 30;
        QVERIFY2(enginePeak - engineBefore <= CJokeStore::LoadHeapBudget(fileSize),
                 qPrintable(QStringLiteral("%1 bytes").arg(enginePeak - engineBefore)));
        QVERIFY2(rise < 300, qPrintable(QStringLiteral("%1 MiB").arg(rise)));
        // Afterwards the program's own statements run without the load's
        // bounds.
        QCOMPARE(store.Scalar("SELECT length(printf('%.30000c', 'x'))"), QByteArray("30000"));
    }

    // The steps of a whole load stop at its budget, counted, not timed.
    void totalStepsAreCounted()
    {
        TempWorkDir dir;
        const QByteArray image = ManyHeavyRecords();
        dir.Write(QStringLiteral("QuolibracLite.qlb"), image);
        MemoryStore store;
        store.OpenDatabase();
        store.LoadJokeFile();
        QCOMPARE(store.m_nLoadTotalBudget, CJokeStore::LoadTotalStepBudget(image.size()));
        // Stopped at the first count past the budget.
        const long long period = CJokeStore::kLoadProgressPeriod;
        QCOMPARE(store.m_nLoadTotalSteps, (store.m_nLoadTotalBudget / period + 1) * period);
        QCOMPARE(store.Captions(), QStringList{QStringLiteral("Erreur")});
    }

    // The end of the file: a record cut short is not run (what there is of
    // it would be a statement of its own), and stray bytes after the last
    // record are told; both as damage in one box, the rest loaded.
    void damagedEnd_data()
    {
        QTest::addColumn<QByteArray>("tail");
        QTest::addColumn<QString>("says");
        const QByteArray record = Record("INSERT INTO blague VALUES (3, 'Trois', 'texte', 'non', '2024-01-01');"
                                         "INSERT INTO blague VALUES (4, 'Quatre', 'texte', 'non', '2024-01-01');");
        QTest::newRow("record cut after its first statement") << record.left(4 + 69) << QStringLiteral("s'arrête après 69");
        QTest::newRow("record with its length only") << record.left(4) << QStringLiteral("s'arrête après 0");
        QTest::newRow("one stray byte") << QByteArray("\x01") << QStringLiteral("1 octet(s) en trop");
        QTest::newRow("three stray bytes") << QByteArray("abc") << QStringLiteral("3 octet(s) en trop");
    }
    void damagedEnd()
    {
        QFETCH(QByteArray, tail);
        QFETCH(QString, says);
        TempWorkDir dir;
        dir.Write(QStringLiteral("QuolibracLite.qlb"), Jokes() + tail);
        MemoryStore store;
        store.OpenDatabase();
        store.LoadJokeFile();
        QCOMPARE(store.Captions(), QStringList{QStringLiteral("Erreur")});
        QVERIFY2(store.messages[0].text.contains(QStringLiteral("endommagé")) && store.messages[0].text.contains(says),
                 qPrintable(store.messages[0].text));
        QCOMPARE(store.Scalar("SELECT group_concat(idBlague) FROM blague"), QByteArray("1,2"));
    }

    // A sound file ends on its last record: nothing is said.
    void soundEndSaysNothing()
    {
        TempWorkDir dir;
        dir.Write(QStringLiteral("QuolibracLite.qlb"), Jokes());
        MemoryStore store;
        store.OpenDatabase();
        store.LoadJokeFile();
        QCOMPARE(store.Captions(), QStringList());
        QCOMPARE(store.Scalar("SELECT count(*) FROM blague"), QByteArray("2"));
    }
};

QTEST_MAIN(TestLoadBounds)
#include "tst_loadbounds.moc"
