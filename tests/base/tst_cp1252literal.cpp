// French texts written in UTF-8 in the code and converted to Windows-1252
// while compiling (QL_CP1252): each byte checked against the code page, and
// the whole against the run-time conversion of the same text.
#include "base/Cp1252Literal.h"
#include "base/Text.h"

#include <QTest>

// The literal through the compile-time conversion, and the same literal as
// Qt reads it (UTF-8 to UTF-16, without our table).
#define BOTH(utf8) QByteArray(QL_CP1252(utf8)) << QStringLiteral(utf8)

class TestCp1252Literal : public QObject {
    Q_OBJECT
private slots:
    // Each letter and sign of the French texts, with its byte in the code
    // page written as a number.
    void letterBecomesItsByte_data()
    {
        QTest::addColumn<QByteArray>("converted");
        QTest::addColumn<QString>("unicode");
        QTest::addColumn<int>("byte");
        const struct {
            const char* name;
            QByteArray converted;
            QString unicode;
            int byte;
        } rows[] = {
            {"é", QL_CP1252("é"), QStringLiteral("é"), 0xE9},
            {"è", QL_CP1252("è"), QStringLiteral("è"), 0xE8},
            {"ê", QL_CP1252("ê"), QStringLiteral("ê"), 0xEA},
            {"ë", QL_CP1252("ë"), QStringLiteral("ë"), 0xEB},
            {"à", QL_CP1252("à"), QStringLiteral("à"), 0xE0},
            {"â", QL_CP1252("â"), QStringLiteral("â"), 0xE2},
            {"ç", QL_CP1252("ç"), QStringLiteral("ç"), 0xE7},
            {"î", QL_CP1252("î"), QStringLiteral("î"), 0xEE},
            {"ï", QL_CP1252("ï"), QStringLiteral("ï"), 0xEF},
            {"ô", QL_CP1252("ô"), QStringLiteral("ô"), 0xF4},
            {"û", QL_CP1252("û"), QStringLiteral("û"), 0xFB},
            {"ù", QL_CP1252("ù"), QStringLiteral("ù"), 0xF9},
            {"ü", QL_CP1252("ü"), QStringLiteral("ü"), 0xFC},
            {"ÿ", QL_CP1252("ÿ"), QStringLiteral("ÿ"), 0xFF},
            {"æ", QL_CP1252("æ"), QStringLiteral("æ"), 0xE6},
            {"É", QL_CP1252("É"), QStringLiteral("É"), 0xC9},
            {"È", QL_CP1252("È"), QStringLiteral("È"), 0xC8},
            {"Ê", QL_CP1252("Ê"), QStringLiteral("Ê"), 0xCA},
            {"Ë", QL_CP1252("Ë"), QStringLiteral("Ë"), 0xCB},
            {"À", QL_CP1252("À"), QStringLiteral("À"), 0xC0},
            {"Â", QL_CP1252("Â"), QStringLiteral("Â"), 0xC2},
            {"Ç", QL_CP1252("Ç"), QStringLiteral("Ç"), 0xC7},
            {"Î", QL_CP1252("Î"), QStringLiteral("Î"), 0xCE},
            {"Ï", QL_CP1252("Ï"), QStringLiteral("Ï"), 0xCF},
            {"Ô", QL_CP1252("Ô"), QStringLiteral("Ô"), 0xD4},
            {"Û", QL_CP1252("Û"), QStringLiteral("Û"), 0xDB},
            {"Ù", QL_CP1252("Ù"), QStringLiteral("Ù"), 0xD9},
            {"Ü", QL_CP1252("Ü"), QStringLiteral("Ü"), 0xDC},
            {"Æ", QL_CP1252("Æ"), QStringLiteral("Æ"), 0xC6},
            {"no-break space", QL_CP1252("\u00A0"), QStringLiteral("\u00A0"), 0xA0},
            {"«", QL_CP1252("«"), QStringLiteral("«"), 0xAB},
            {"»", QL_CP1252("»"), QStringLiteral("»"), 0xBB},
            {"°", QL_CP1252("°"), QStringLiteral("°"), 0xB0},
            // The signs above 0x7F that Windows-1252 has and Latin-1 has not.
            {"€", QL_CP1252("€"), QStringLiteral("€"), 0x80},
            {"…", QL_CP1252("…"), QStringLiteral("…"), 0x85},
            {"Œ", QL_CP1252("Œ"), QStringLiteral("Œ"), 0x8C},
            {"‘", QL_CP1252("‘"), QStringLiteral("‘"), 0x91},
            {"’", QL_CP1252("’"), QStringLiteral("’"), 0x92},
            {"“", QL_CP1252("“"), QStringLiteral("“"), 0x93},
            {"”", QL_CP1252("”"), QStringLiteral("”"), 0x94},
            {"–", QL_CP1252("–"), QStringLiteral("–"), 0x96},
            {"—", QL_CP1252("—"), QStringLiteral("—"), 0x97},
            {"œ", QL_CP1252("œ"), QStringLiteral("œ"), 0x9C},
            {"Ÿ", QL_CP1252("Ÿ"), QStringLiteral("Ÿ"), 0x9F},
        };
        for (const auto& row : rows)
            QTest::newRow(row.name) << row.converted << row.unicode << row.byte;
    }
    void letterBecomesItsByte()
    {
        QFETCH(QByteArray, converted);
        QFETCH(QString, unicode);
        QFETCH(int, byte);
        QCOMPARE(unicode.size(), 1); // the row names one character
        QCOMPARE(converted, QByteArray(1, static_cast<char>(byte)));
        QCOMPARE(Text::ToCp1252(unicode), converted);
    }

    // Whole texts: the compile-time conversion gives the bytes the run-time
    // one gives for the same text, and reads back as the text.
    void sameAsRunTimeConversion_data()
    {
        QTest::addColumn<QByteArray>("converted");
        QTest::addColumn<QString>("unicode");
        QTest::newRow("empty") << BOTH("");
        QTest::newRow("sentence") << BOTH("Le chargement des blagues s'arrête à l'enregistrement de la position 12.");
        QTest::newRow("every French letter")
            << BOTH("àâæçéèêëîïôœùûüÿ ÀÂÆÇÉÈÊËÎÏÔŒÙÛÜŸ « guillemets » l’âne… – — 12 €");
        QTest::newRow("letters at both ends") << BOTH("été");
        QTest::newRow("line breaks and tabs") << BOTH("Blague envoyée\r\nà partir de\tici\n");
    }
    void sameAsRunTimeConversion()
    {
        QFETCH(QByteArray, converted);
        QFETCH(QString, unicode);
        QCOMPARE(converted, Text::ToCp1252(unicode));
        QCOMPARE(Text::FromCp1252(converted), unicode);
        QByteArray strict;
        QVERIFY(Text::ToCp1252Strict(unicode, strict));
        QCOMPARE(strict, converted);
    }

    void asciiIsUnchanged()
    {
#define ASCII \
    "\t\n\r !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~\x7F"
        QCOMPARE(QByteArray(QL_CP1252(ASCII)), QByteArray(ASCII));
#undef ASCII
    }

    // Formats: the directives survive the conversion, the accents around and
    // in the arguments come out in the code page, and the cut to the buffer
    // still holds.
    void formatsWithSafeFormat()
    {
        char out[128];
        QL_SAFE_FORMAT_CP1252(out, sizeof out, "%d blagues chargées sur « %s » (%lu octets), 100 %% lues", 3,
                              QL_CP1252("Été"), 42ul);
        QCOMPARE(QByteArray(out), Text::ToCp1252(QStringLiteral("3 blagues chargées sur « Été » (42 octets), 100 % lues")));

        char small[8];
        QL_SAFE_FORMAT_CP1252(small, sizeof small, "chargé%s", QL_CP1252("s à moitié"));
        QCOMPARE(QByteArray(small), Text::ToCp1252(QStringLiteral("chargés")));
    }
};

QTEST_APPLESS_MAIN(TestCp1252Literal)
#include "tst_cp1252literal.moc"
