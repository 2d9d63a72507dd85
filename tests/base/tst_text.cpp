/*
 * Checks the run-time Windows-1252 helpers in Text against bytes written by hand. Each codePage
 * row is read, written and written strictly, every byte from 1 to 255 must survive a read and a
 * write back, and characters outside the code page either become '?' or make the strict writer
 * fail with their index. The bounded C-string helpers must cut their output to the buffer and
 * still end it with a terminator. asciiLowerOnly pins that only ASCII capitals change case.
 */
#include "base/Text.h"

#include <QTest>
#include <cstring>

class TestText : public QObject {
    Q_OBJECT
private slots:
    void codePage_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("unicode");
        // The code page's own bytes, written as bytes: what the conversion is
        // checked against.
        QTest::newRow("ascii") << QByteArray("Toto") << QStringLiteral("Toto");
        QTest::newRow("latin accents") << QByteArray("\xE9t\xE9 \xE0 l'\xE2ne") << QStringLiteral("été à l'âne"); // raw bytes
        QTest::newRow("euro") << QByteArray("\x80") << QStringLiteral("€");                                       // raw bytes
        QTest::newRow("apostrophe") << QByteArray("\x92") << QStringLiteral("’");                                 // raw bytes
        QTest::newRow("ellipsis") << QByteArray("\x85") << QStringLiteral("…");                                   // raw bytes
        QTest::newRow("oe") << QByteArray("\x9C\x8C") << QStringLiteral("œŒ");                                    // raw bytes
        QTest::newRow("guillemets") << QByteArray("\xAB \xBB") << QStringLiteral("« »");                          // raw bytes
        QTest::newRow("undefined byte") << QByteArray("\x81") << QString(QChar(0x81));                            // raw bytes
    }
    // Each row is checked in three ways, so a table entry wrong in either direction fails. The
    // strict writer must accept every row, including the undefined byte, which reads as the code
    // point of the same number.
    void codePage()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, unicode);
        QCOMPARE(Text::FromCp1252(bytes), unicode);
        QCOMPARE(Text::ToCp1252(unicode), bytes);
        QByteArray strict;
        QVERIFY(Text::ToCp1252Strict(unicode, strict));
        QCOMPARE(strict, bytes);
    }

    void everyByteSurvivesARoundTrip()
    {
        QByteArray all;
        // Bytes 1 to 255, the undefined ones included, so a round trip that dropped or replaced
        // any one of them would show.
        for (int b = 1; b < 256; ++b)
            all.append(char(b));
        QCOMPARE(Text::ToCp1252(Text::FromCp1252(all)), all);
    }

    void unrepresentableCharacters()
    {
        QCOMPARE(Text::ToCp1252(QStringLiteral("a\u4E2Db")), QByteArray("a?b"));
        QCOMPARE(Text::ToCp1252(QStringLiteral("x\U0001F600y")), QByteArray("x?y"));
        QByteArray out;
        qsizetype bad = -1;
        // The strict writer refuses the text and reports where the bad character sits, counted
        // from 0: the delta in "abΔc" is at 2.
        QVERIFY(!Text::ToCp1252Strict(QStringLiteral("ab\u0394c"), out, &bad));
        QCOMPARE(bad, qsizetype(2));
    }

    void boundedCopies()
    {
        char small[5];
        std::memset(small, 'x', sizeof small);
        // No size is passed, so it comes from the array. Five bytes hold four letters and the
        // terminator, and 4 is the count returned.
        QCOMPARE(Text::SafeCopy(small, "abcdefgh"), std::size_t(4));
        QCOMPARE(QByteArray(small), QByteArray("abcd"));
        // A null source copies nothing, returns 0 and leaves an empty string, not the old
        // contents.
        QCOMPARE(Text::SafeCopy(small, static_cast<const char*>(nullptr)), std::size_t(0));
        QCOMPARE(QByteArray(small), QByteArray());

        char buffer[8] = "abc";
        // The 8-byte buffer takes "abc" plus four more letters, then the terminator, giving 7
        // letters.
        Text::SafeAppend(buffer, "defghijk");
        QCOMPARE(QByteArray(buffer), QByteArray("abcdefg"));
        Text::SafeAppend(buffer, "z"); // full: nothing more fits
        QCOMPARE(QByteArray(buffer), QByteArray("abcdefg"));

        char first[32];
        // At most 3 bytes are copied, although the buffer has room for all 10.
        Text::SafeCopyN(first, sizeof first, "0123456789", 3);
        QCOMPARE(QByteArray(first), QByteArray("012"));

        char formatted[6];
        // "abc-12345" is cut to 5 characters plus the terminator in the 6-byte buffer.
        Text::SafeFormat(formatted, sizeof formatted, "%s-%d", "abc", 12345);
        QCOMPARE(QByteArray(formatted), QByteArray("abc-1"));
    }

    void asciiLowerOnly()
    {
        QCOMPARE(Text::AsciiLower('A'), 'a');
        QCOMPARE(Text::AsciiLower('z'), 'z');
        // Only A to Z change: a byte above 0x7F stays, and so does '[', which comes just after
        // 'Z'.
        QCOMPARE(Text::AsciiLower('\xC9'), '\xC9'); // raw bytes: É stays
        QCOMPARE(Text::AsciiLower('['), '[');
    }
};

QTEST_APPLESS_MAIN(TestText)
#include "tst_text.moc"
