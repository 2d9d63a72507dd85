// Where the search text is marked in a joke: stretches of the original text,
// overlaps, and the folding that may change the length.
#include "base/Cp1252Literal.h"
#include "browse/Marks.h"

#include <QTest>

#include <vector>

using Marks = std::vector<Browse::Mark>;
// Registered so that a vector of marks can be a data column. QCOMPARE compares the expected and
// found vectors mark by mark.
Q_DECLARE_METATYPE(Marks)

namespace {
// Marks of the given starts, each `length` bytes long.
Marks Same(std::initializer_list<std::size_t> starts, std::size_t length)
{
    // Each mark is a start byte and a length in bytes.
    Marks marks;
    for (const std::size_t start : starts)
        marks.push_back({start, length});
    return marks;
}
} // namespace

class TestMarks : public QObject {
    Q_OBJECT
private slots:
    void findMarks_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("search");
        QTest::addColumn<Marks>("expected");
        QTest::newRow("none") << QByteArray("Un chat dort.") << QByteArray("chien") << Marks{};
        // "chat" starts at byte 3 of "Un chat dort.".
        QTest::newRow("one") << QByteArray("Un chat dort.") << QByteArray("chat") << Same({3}, 4);
        QTest::newRow("at both ends") << QByteArray("abc et abc") << QByteArray("abc") << Same({0, 7}, 3);
        // Every overlapping match is kept: "aa" in "aaaa" starts at 0, 1 and 2.
        QTest::newRow("overlapping") << QByteArray("aaaa") << QByteArray("aa") << Same({0, 1, 2}, 2);
        QTest::newRow("overlapping words") << QByteArray("nanana") << QByteArray("nana") << Same({0, 2}, 4);
        QTest::newRow("ASCII case folds both ways")
            << QByteArray("Toto et TOTO et toto") << QByteArray("tOtO") << Same({0, 8, 16}, 4);
        // One byte a letter in Windows-1252: the places count bytes.
        QTest::newRow("no accent typed: any accent, any case")
            << QByteArray(QL_CP1252("Été et ete")) << QByteArray("ete") << Same({0, 7}, 3);
        QTest::newRow("accent typed: that accent, either case")
            << QByteArray(QL_CP1252("Été été ete èté")) << QByteArray(QL_CP1252("été")) << Same({0, 4}, 3);
        QTest::newRow("accented capital typed") << QByteArray(QL_CP1252("été ete")) << QByteArray(QL_CP1252("ÉTÉ"))
                                                << Same({0}, 3);
        // œ (0x9C) folds to two letters: the mark covers the one byte.
        QTest::newRow("oe typed, œ in the text") << QByteArray(QL_CP1252("Mon cœur"))
                                                 << QByteArray("coeur")
                                                 << Same({4}, 4);
        QTest::newRow("œ typed, oe in the text") << QByteArray("Mon coeur") << QByteArray(QL_CP1252("cœur"))
                                                 << Same({4}, 5);
        QTest::newRow("half of œ marks all of it") << QByteArray(QL_CP1252("cœur"))
                                                   << QByteArray("eur") << Same({1}, 3);
        // The match inside œ's byte gives one mark covering that byte.
        QTest::newRow("both halves of œ, one mark") << QByteArray(QL_CP1252("œ")) << QByteArray("e") << Same({0}, 1);
        // … (0x85) is three dots; the text after it keeps its place.
        QTest::newRow("dots typed, … in the text")
            << QByteArray(QL_CP1252("santé… oui")) << QByteArray(QL_CP1252("santé...")) << Same({0}, 6);
        QTest::newRow("after …") << QByteArray(QL_CP1252("a…bon bon"))
                                 << QByteArray("bon") << Same({2, 6}, 3);
        QTest::newRow("straight quote, curly in the text")
            << QByteArray(QL_CP1252("aujourd’hui")) << QByteArray("aujourd'hui") << Same({0}, 11);
        QTest::newRow("wildcards stand for a blank") << QByteArray("100% et 100 ") << QByteArray("100%")
                                                     << Same({8}, 4);
        QTest::newRow("line breaks are characters") << QByteArray("fin\ndebut") << QByteArray("n\nd")
                                                    << Same({2}, 3);
        QTest::newRow("search longer than text") << QByteArray("ab") << QByteArray("abc") << Marks{};
        // An empty search gives no marks at all, not a mark at every byte.
        QTest::newRow("empty search finds nothing") << QByteArray("abc") << QByteArray("") << Marks{};
        QTest::newRow("empty text") << QByteArray("") << QByteArray("a") << Marks{};
    }
    void findMarks()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, search);
        QFETCH(Marks, expected);
        // The bytes go in as terminated C strings, so the places are byte offsets into the text as
        // given.
        QCOMPARE(Browse::FindMarks(text.constData(), search.constData()), expected);
    }

    void nullTextsFindNothing()
    {
        // A null text or a null search gives an empty list of marks.
        QVERIFY(Browse::FindMarks(nullptr, "a").empty());
        QVERIFY(Browse::FindMarks("a", nullptr).empty());
    }
};

// Nothing here needs a GUI, so a core application runs the tests.
QTEST_GUILESS_MAIN(TestMarks)
#include "tst_marks.moc"
