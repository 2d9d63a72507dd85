// The packer: code page, statement boundaries, record sizes, and the file read
// back to the same SQL.
#include "base/Cp1252Literal.h"
#include "BuildConfig.h"
#include "tests/store/StoreFixtures.h"
#include "base/Text.h"
#include "store/Packer.h"

#include <QFile>
#include <QProcess>
#include <QTest>
#include <sqlite3.h>

namespace {
// Joins the unpacked records back into one text, so a whole file can be compared with its source
// at once; no records give an empty array.
QByteArray Concat(const std::vector<QByteArray>& parts)
{
    QByteArray all;
    for (const QByteArray& part : parts)
        all += part;
    return all;
}

// A file that cannot be opened ends the whole run through qFatal, so a missing packer output or
// shipped file is never compared as if it were empty.
QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    return file.readAll();
}

// The source up to its last statement's ';'.
QByteArray UpToLastStatement(const QByteArray& sql)
{
    // lastIndexOf gives -1 without any ';', so left(0) is empty; otherwise what follows the last
    // ';' is dropped, as the packer drops it: "SELECT 1;\n-- fin\n" becomes "SELECT 1;".
    return sql.left(sql.lastIndexOf(';') + 1);
}
} // namespace

// Each _data slot fills a table of rows, and the slot of the same name runs once per row, reading
// its columns with QFETCH.
class TestPacker : public QObject {
    Q_OBJECT
private slots:
    void statementBoundaries_data()
    {
        QTest::addColumn<QByteArray>("sql");
        QTest::addColumn<QByteArrayList>("statements");
        // Blanks and comments before a statement travel with it and each piece ends at its ';', so
        // joining the pieces gives back the source up to its last ';'.
        QTest::newRow("two") << QByteArray("SELECT 1;\nSELECT 2;\n")
                             << QByteArrayList{"SELECT 1;", "\nSELECT 2;"};
        QTest::newRow("semicolon in a string") << QByteArray("INSERT INTO t VALUES('a;b'); SELECT 2;")
                                               << QByteArrayList{"INSERT INTO t VALUES('a;b');", " SELECT 2;"};
        QTest::newRow("doubled quote and semicolon") << QByteArray("SELECT 'l''âne; oui';SELECT 3;")
                                                     << QByteArrayList{"SELECT 'l''âne; oui';", "SELECT 3;"};
        QTest::newRow("semicolon in comments") << QByteArray("-- a;b\nSELECT 1; /* c;d */ SELECT 2;")
                                               << QByteArrayList{"-- a;b\nSELECT 1;", " /* c;d */ SELECT 2;"};
        QTest::newRow("multi-line string") << QByteArray("SELECT 'un;\ndeux';")
                                           << QByteArrayList{"SELECT 'un;\ndeux';"};
        // The empty statements are not emitted on their own but lead the next one.
        QTest::newRow("empty statements join the next")
            << QByteArray(";;SELECT 1;") << QByteArrayList{";;SELECT 1;"};
        QTest::newRow("trailing comment dropped") << QByteArray("SELECT 1;\n-- fin\n  ")
                                                  << QByteArrayList{"SELECT 1;"};
    }
    void statementBoundaries()
    {
        QFETCH(QByteArray, sql);
        QFETCH(QByteArrayList, statements);
        std::vector<QByteArray> split;
        Packer::Error error;
        QVERIFY2(Packer::SplitStatements(sql, split, error), qPrintable(error.message));
        QCOMPARE(QByteArrayList(split.begin(), split.end()), statements);
    }

    void errors_data()
    {
        QTest::addColumn<QByteArray>("source");
        QTest::addColumn<int>("maxRecord");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("message");
        // Lines count from 1: the snowman stands on the third line, so error.line is 3, and the
        // message names the code point in U+ form.
        QTest::newRow("character outside the code page")
            << QByteArray("SELECT 1;\nSELECT 2;\nSELECT '☃';\n") << 20479 << 3 << QStringLiteral("U+2603");
        QTest::newRow("emoji") << QByteArray("SELECT '😀';") << 20479 << 1 << QStringLiteral("U+1F600");
        QTest::newRow("invalid UTF-8") << QByteArray("SELECT 1;\nSELECT '\xE9t\xE9';") << 20479 << 2 // raw bytes: not UTF-8
                                       << QStringLiteral("UTF-8");
        QTest::newRow("statement too long") << QByteArray("SELECT 1;\n\nSELECT '" + QByteArray(120, 'x') + "';")
                                            << 100 << 3 << QStringLiteral("does not fit");
        QTest::newRow("unfinished statement") << QByteArray("SELECT 1;\nSELECT 2;\nINSERT INTO t VALUES(1)")
                                              << 20479 << 3 << QStringLiteral("unfinished");
        QTest::newRow("unfinished string") << QByteArray("SELECT 1;\nSELECT 'abc;\n") << 20479 << 2
                                           << QStringLiteral("unfinished");
    }
    void errors()
    {
        QFETCH(QByteArray, source);
        QFETCH(int, maxRecord);
        QFETCH(int, line);
        QFETCH(QString, message);
        QByteArray image;
        Packer::Error error;
        // The last argument is the largest record body; on failure Pack returns false and fills
        // error.
        QVERIFY(!Packer::Pack(source, QL_DATA_KEY, image, error, maxRecord));
        QCOMPARE(error.line, line);
        QVERIFY2(error.message.contains(message), qPrintable(error.message));
    }

    void recordsStayWithinTheirSize_data()
    {
        QTest::addColumn<int>("maxRecord");
        // 200 bytes forces many records, while kMaxRecord is the program's own limit.
        QTest::newRow("small records") << 200;
        QTest::newRow("program records") << Packer::kMaxRecord;
    }
    void recordsStayWithinTheirSize()
    {
        QFETCH(int, maxRecord);
        QByteArray source = "CREATE TABLE t(v);\n";
        // Every row holds a ';' inside a string and an 'é', so cuts must respect quotes and sizes
        // are measured after conversion to the code page, where 'é' takes one byte.
        for (int i = 0; i < 3000; ++i)
            source += "INSERT INTO t VALUES('ligne " + QByteArray::number(i) + " été;');\n";
        QByteArray image;
        Packer::Error error;
        QVERIFY(Packer::Pack(source, QL_DATA_KEY, image, error, maxRecord));
        std::vector<QByteArray> records;
        QVERIFY(Packer::Unpack(image, QL_DATA_KEY, records));
        QVERIFY(records.size() > 1);
        for (const QByteArray& record : records) {
            // sqlite3_complete is nonzero only when the text ends with a whole statement, so no
            // record was cut inside a statement or a string.
            QVERIFY(record.size() <= maxRecord);
            QVERIFY(sqlite3_complete(record.constData())); // cut at a statement's end
        }
        // The expected text is the CP1252 form of the source, without the line break after its
        // last ';'.
        QCOMPARE(Concat(records), UpToLastStatement(Text::ToCp1252(QString::fromUtf8(source))));

        // And the program's loader gets every row back.
        TempWorkDir dir;
        dir.Write(QStringLiteral("QuolibracLite.qlb"), image);
        MemoryStore store;
        store.OpenDatabase();
        store.LoadJokeFile();
        QVERIFY(store.messages.empty());
        QCOMPARE(store.Scalar("SELECT count(*) FROM t"), QByteArray("3000"));
        // rowid 3000 is the last row, i = 2999, and its bytes are stored in CP1252.
        QCOMPARE(store.Scalar("SELECT v FROM t WHERE rowid = 3000"), QByteArray(QL_CP1252("ligne 2999 été;")));
    }

    void unpackRefusesPartialRecords()
    {
        std::vector<QByteArray> records;
        const QByteArray image = DataFileImage({"SELECT 1;"});
        QVERIFY(Packer::Unpack(image, QL_DATA_KEY, records));
        // Unpack needs the image to end exactly at a record's end: one byte fewer cuts the body,
        // and one byte more starts a header that cannot be completed.
        QVERIFY(!Packer::Unpack(image.left(image.size() - 1), QL_DATA_KEY, records));
        QVERIFY(!Packer::Unpack(image + "\x01", QL_DATA_KEY, records));
    }

    void packerToolTakesTheKeyAsWritten_data()
    {
        QTest::addColumn<QByteArray>("keyFile");
        QTest::addColumn<QByteArray>("key");
        const QByteArray blanks = " a key with blanks at both ends ";
        QTest::newRow("blanks at the ends") << blanks << blanks;
        // Only the final line break, LF or CR LF, is left out of the key; the blanks at both ends
        // stay.
        QTest::newRow("final line break") << blanks + "\n"
                                          << blanks;
        QTest::newRow("final CR LF") << blanks + "\r\n"
                                     << blanks;
        QTest::newRow("symbols") << QByteArray("!\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~") << QByteArray("!\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~");
    }
    void packerToolTakesTheKeyAsWritten()
    {
        QFETCH(QByteArray, keyFile);
        QFETCH(QByteArray, key);
        // Checks the row itself: every expected key is 32 bytes, so a mistyped row fails here, not
        // in the tool.
        QCOMPARE(key.size(), 32);
        TempWorkDir dir;
        dir.Write(QStringLiteral("key"), keyFile);
        const QByteArray source = "CREATE TABLE t(v);\nINSERT INTO t VALUES ('été');\n";
        dir.Write(QStringLiteral("source.sql"), source);
        QProcess packer;
        // The relative names resolve against the current folder, which the tool inherits and which
        // ReadFile below also uses.
        packer.start(QStringLiteral(QL_TEST_PACKER), {QStringLiteral("--key-file"), QStringLiteral("key"), QStringLiteral("source.sql"), QStringLiteral("out.qlb")});
        // False on a 30-second timeout or when the tool could not start.
        QVERIFY(packer.waitForFinished(30000));
        QCOMPARE(packer.exitCode(), 0);
        std::vector<QByteArray> records;
        // Deciphering with the expected key shows the tool used the key as written; any other key
        // would give other bytes and fail the comparison.
        QVERIFY(Packer::Unpack(ReadFile(QStringLiteral("out.qlb")), key, records));
        QCOMPARE(Concat(records), QByteArray(QL_CP1252("CREATE TABLE t(v);\nINSERT INTO t VALUES ('été');")));
    }

    void packerToolRefusesBadInput_data()
    {
        QTest::addColumn<QByteArray>("keyFile");
        QTest::addColumn<QByteArray>("source");
        QTest::addColumn<QString>("message");
        QTest::newRow("short key") << QByteArray("short") << QByteArray("SELECT 1;") << QStringLiteral("32 characters");
        QTest::newRow("character outside the code page")
            << QByteArray(32, 'k') << QByteArray("SELECT 1;\nSELECT '☃';\n") << QStringLiteral("source.sql:2:");
    }
    void packerToolRefusesBadInput()
    {
        QFETCH(QByteArray, keyFile);
        QFETCH(QByteArray, source);
        QFETCH(QString, message);
        TempWorkDir dir;
        dir.Write(QStringLiteral("key"), keyFile);
        dir.Write(QStringLiteral("source.sql"), source);
        QProcess packer;
        packer.start(QStringLiteral(QL_TEST_PACKER), {QStringLiteral("--key-file"), QStringLiteral("key"), QStringLiteral("source.sql"), QStringLiteral("out.qlb")});
        QVERIFY(packer.waitForFinished(30000));
        QVERIFY(packer.exitCode() != 0);
        QVERIFY2(QString::fromLocal8Bit(packer.readAllStandardError()).contains(message), qPrintable(message));
        // A refused input leaves no output file behind.
        QVERIFY(!QFile::exists(QStringLiteral("out.qlb")));
    }

    void shippedFileReadsBackToTheSource()
    {
        const QByteArray source = ReadFile(QStringLiteral(QL_TEST_SOURCE_DIR "/data/jokes.sql"));
        const QByteArray image = ReadFile(QStringLiteral(QL_TEST_DATA_FILE));
        std::vector<QByteArray> records;
        // The shipped file must match data/jokes.sql, so changing the source without repacking
        // fails this test.
        QVERIFY(Packer::Unpack(image, QL_DATA_KEY, records));
        QVERIFY(!records.empty());
        for (const QByteArray& record : records)
            QVERIFY(record.size() <= Packer::kMaxRecord);
        QCOMPARE(Concat(records), UpToLastStatement(Text::ToCp1252(QString::fromUtf8(source))));
    }
};

// Builds a main with a QCoreApplication and no GUI; the .moc include supplies the meta-object code
// for the Q_OBJECT class declared in this file.
QTEST_GUILESS_MAIN(TestPacker)
#include "tst_packer.moc"
