// The data-file loader: records, the keystream, the shared buffer, damaged and
// hostile files.
#include "BuildConfig.h"
#include "TestSupport.h"
#include "base/Rc4.h"

#include <QDir>
#include <QRandomGenerator>
#include <QTest>

namespace {
// RC4 XORs the data with its keystream, so skip leading zero bytes use up skip keystream bytes,
// and mid(skip) keeps the body enciphered from keystream position skip onward.
QByteArray Enciphered(QByteArray body, int skip = 0)
{
    // skip > 0: encipher as if `skip` bytes of keystream had been used before.
    QByteArray padded = QByteArray(skip, '\0') + body;
    Rc4Crypt(padded.data(), int(padded.size()), QL_DATA_KEY);
    return padded.mid(skip);
}

// With skip at 0, every record's body is enciphered from the start of the keystream.
QByteArray Record(const QByteArray& body, int skip = 0)
{
    return LengthHeader(quint32(body.size())) + Enciphered(body, skip);
}

struct Loaded {
    bool errorLook = true; // every box: error icon and an OK button
    int sqlBoxes = 0;
    int errorBoxes = 0;
    QStringList errorTexts;
    QByteArray values; // group_concat of t.v, or "-" without table t
};

Loaded Load(const QByteArray* image)
{
    TempWorkDir dir;
    // With no image, no data file is written, which gives the missing-file case.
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
        if (box.icon != MessageIcon::Error)
            loaded.errorLook = false;
    }
    // Table t exists only if some record's CREATE ran; "-" tells "no table" apart from an empty
    // table, which gives "".
    if (store.Scalar("SELECT count(*) FROM sqlite_master WHERE name = 't'") == "1")
        loaded.values = store.Scalar("SELECT coalesce(group_concat(v, ','), '') FROM (SELECT v FROM t ORDER BY rowid)");
    else
        loaded.values = "-";
    return loaded;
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
        QTest::newRow("empty file") << QByteArray() << 0 << 0 << QByteArray("-");
        // Three bytes are less than a whole length header: no boxes and no table.
        QTest::newRow("3 bytes") << QByteArray("\x05\x00\x00", 3) << 0 << 0 << QByteArray("-");
        // A record of length 0 is passed over, and the record after it is still run.
        QTest::newRow("length 0") << Record(create) + Record(QByteArray()) + Record("INSERT INTO t VALUES(1);")
                                  << 0 << 0 << QByteArray("1");
        QTest::newRow("records enciphered separately")
            << Record(create + "INSERT INTO t VALUES('a');") + Record("INSERT INTO t VALUES('b');")
            << 0 << 0 << QByteArray("a,b");
        const QByteArray first = create + "INSERT INTO t VALUES('a');";
        // The second body is enciphered with the keystream continuing from the first; the loader
        // starts the keystream again for each record, so this body decodes wrongly, gives one
        // SQLite box and leaves only 'a'.
        QTest::newRow("second record with the keystream continued")
            << Record(first) + Record("INSERT INTO t VALUES('b');", int(first.size()))
            << 1 << 0 << QByteArray("a");

        // Exactly 20479 bytes, ended by the buffer's last byte: a cut would
        // lose the closing parenthesis.
        const QByteArray head = create + "INSERT INTO t VALUES(length('";
        const QByteArray tail = "'))";
        // The number of 'x' bytes makes the record exactly 20479 bytes, and that number is the
        // value length() must return.
        const QByteArray full = head + QByteArray(20479 - head.size() - tail.size(), 'x') + tail;
        QTest::newRow("record of 20479 bytes") << Record(full) << 0 << 0
                                                << QByteArray::number(20479 - head.size() - tail.size());

        // A shorter record after a longer one must not see the longer one's end.
        const QByteArray longer = create + "INSERT INTO t VALUES('long');" + QByteArray(5000, ' ')
            + "INSERT INTO t VALUES('fin du long');";
        // If the longer body's bytes were left in the buffer after the shorter one, the last
        // INSERT, which has no semicolon, would run into them.
        QTest::newRow("shorter after longer") << Record(longer) + Record("INSERT INTO t VALUES('court')")
                                              << 0 << 0 << QByteArray("long,fin du long,court");

        // A statement that fails stops the rest of its own record (3 is never inserted), but the
        // next record still runs and inserts 4.
        QTest::newRow("syntax error in the second statement")
            << Record(create + "INSERT INTO t VALUES(1); INSERT INTO t VALUS(2); INSERT INTO t VALUES(3);")
                   + Record("INSERT INTO t VALUES(4);")
            << 1 << 0 << QByteArray("1,4");

        // The header announces 200 bytes, the file ends after 34 of them.
        const QByteArray cut = "INSERT INTO t VALUES('coupe'); SELE";
        // The statement before the cut still runs and inserts 'coupe'; the partial "SELE" gives
        // the one SQLite box.
        QTest::newRow("body cut short by the end of the file")
            << Record(create) + LengthHeader(200) + Enciphered(cut) << 1 << 0 << QByteArray("coupe");

        // A length of 20480 does not fit the buffer: one "Erreur" box, and loading stops before
        // the record holding 2.
        QTest::newRow("declared length larger than the buffer")
            << Record(create + "INSERT INTO t VALUES(1);") + LengthHeader(20480) + QByteArray(20480, 'a')
                   + Record("INSERT INTO t VALUES(2);")
            << 0 << 1 << QByteArray("1");
        // The all-ones header gives one "Erreur" box; the CREATE ran earlier, so t exists but
        // stays empty.
        QTest::newRow("declared length of 4 GiB")
            << Record(create) + QByteArray("\xFF\xFF\xFF\xFF", 4) + QByteArray(64, 'b') << 0 << 1 << QByteArray("");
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
        // Every "Erreur" box must say that the file is damaged.
        for (const QString& text : loaded.errorTexts)
            QVERIFY2(text.contains(QStringLiteral("endommagé")), qPrintable(text));
    }

    void missingFile()
    {
        const Loaded loaded = Load(nullptr);
        QVERIFY(loaded.errorLook);
        QCOMPARE(loaded.sqlBoxes, 0);
        // The exact text, with the file name in angle brackets and a trailing newline.
        QCOMPARE(loaded.errorTexts, QStringList{QStringLiteral("Erreur ouverture fichier <QuolibracLite.qlb>\n")});
    }

    void unreadableFile()
    {
        // A folder in the file's place cannot be read as a file.
        TempWorkDir dir;
        // A folder under the data file's name makes opening the file fail even though the name is
        // there.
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
            // Each seed is used twice: once for raw bytes and once for bytes framed into records.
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
                // Lengths from 0 to 20479 always fit the buffer, so a framed image never gives an
                // "Erreur" box, only SQLite errors.
                const int n = random.bounded(0, 20480);
                QByteArray body(n, '\0');
                for (char& c : body)
                    c = char(random.bounded(256));
                // The bodies are random bytes and are not enciphered, so they decode to other
                // random bytes that SQLite must reject without harm.
                image += LengthHeader(quint32(n)) + body;
            }
        } else {
            // Raw images are 1 to 69999 bytes, with headers of any value.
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
        // Loading stops at the first damaged frame, so there is at most one "Erreur" box.
        QVERIFY(store.Count(QStringLiteral("Erreur")) <= 1);
        if (framed)
            QVERIFY(store.Count(QStringLiteral("Erreur")) == 0);
    }
};

QTEST_GUILESS_MAIN(TestLoader)
#include "tst_loader.moc"
