// Where the search text is marked in a joke: offsets, overlaps, case folding.
#include "browse/Marks.h"

#include <QTest>

#include <vector>

using Offsets = std::vector<std::size_t>;
Q_DECLARE_METATYPE(Offsets)

class TestMarks : public QObject {
    Q_OBJECT
private slots:
    void findMarks_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("search");
        QTest::addColumn<Offsets>("expected");
        QTest::newRow("none") << QByteArray("Un chat dort.") << QByteArray("chien") << Offsets{};
        QTest::newRow("one") << QByteArray("Un chat dort.") << QByteArray("chat") << Offsets{3};
        QTest::newRow("at both ends") << QByteArray("abc et abc") << QByteArray("abc") << Offsets{0, 7};
        QTest::newRow("overlapping") << QByteArray("aaaa") << QByteArray("aa") << Offsets{0, 1, 2};
        QTest::newRow("overlapping words") << QByteArray("nanana") << QByteArray("nana") << Offsets{0, 2};
        QTest::newRow("ASCII case folds both ways")
            << QByteArray("Toto et TOTO et toto") << QByteArray("tOtO") << Offsets{0, 8, 16};
        // Windows-1252: accented letters fold to nothing, not even their own
        // capital (0xC9 is É, 0xE9 is é).
        QTest::newRow("accent must match") << QByteArray("\xC9t\xE9 et ete") << QByteArray("ete") << Offsets{7};
        QTest::newRow("accented search") << QByteArray("\xC9t\xE9 \xE9t\xE9") << QByteArray("\xE9t\xE9")
                                         << Offsets{4};
        QTest::newRow("capital accent not folded") << QByteArray("\xC9t\xE9") << QByteArray("\xE9t\xE9")
                                                   << Offsets{};
        QTest::newRow("line breaks are characters") << QByteArray("fin\ndebut") << QByteArray("n\nd")
                                                    << Offsets{2};
        QTest::newRow("search longer than text") << QByteArray("ab") << QByteArray("abc") << Offsets{};
        QTest::newRow("empty search finds nothing") << QByteArray("abc") << QByteArray("") << Offsets{};
        QTest::newRow("empty text") << QByteArray("") << QByteArray("a") << Offsets{};
    }
    void findMarks()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, search);
        QFETCH(Offsets, expected);
        QCOMPARE(Browse::FindMarks(text.constData(), search.constData()), expected);
    }

    void nullTextsFindNothing()
    {
        QVERIFY(Browse::FindMarks(nullptr, "a").empty());
        QVERIFY(Browse::FindMarks("a", nullptr).empty());
    }
};

QTEST_GUILESS_MAIN(TestMarks)
#include "tst_marks.moc"
