// Titles kept in one buffer: what goes in comes out byte for byte, in the
// order asked for, whatever was added, inserted or cut before.
#include "base/Cp1252Literal.h"
#include "browse/TitleList.h"

#include <QTest>

using Browse::TitleList;

namespace {
std::vector<QByteArray> Bytes(std::initializer_list<QByteArray> titles)
{
    return std::vector<QByteArray>(titles);
}
} // namespace

class TestTitleList : public QObject {
    Q_OBJECT
private slots:
    void keepsEachTitleWhole()
    {
        TitleList list;
        QVERIFY(list.empty());
        const QByteArray accented(QL_CP1252("École"));
        list.push_back("Premier");
        list.push_back(QByteArrayView()); // an empty title is a title
        list.push_back(accented);
        list.push_back(QByteArrayView("a\0b", 3)); // a zero byte is kept until cut
        QCOMPARE(list.size(), std::size_t(4));
        QCOMPARE(list.ToVector(), Bytes({"Premier", "", accented, QByteArray("a\0b", 3)}));
        // Read through in order, as the views it hands out.
        std::vector<QByteArray> read;
        for (const QByteArrayView title : list)
            read.push_back(title.toByteArray());
        QCOMPARE(read, list.ToVector());
    }

    void insertPutsATitleAtItsRow_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QByteArrayList>("expected");
        QTest::newRow("first") << 0 << QByteArrayList{"N", "a", "b", "c"};
        QTest::newRow("middle") << 2 << QByteArrayList{"a", "b", "N", "c"};
        QTest::newRow("last") << 3 << QByteArrayList{"a", "b", "c", "N"};
    }
    void insertPutsATitleAtItsRow()
    {
        QFETCH(int, row);
        QFETCH(QByteArrayList, expected);
        TitleList list{"a", "b", "c"};
        list.insert(std::size_t(row), "N");
        QCOMPARE(list.ToVector(), std::vector<QByteArray>(expected.begin(), expected.end()));
        // What follows an insertion still reads whole after more is added.
        list.push_back("d");
        QCOMPARE(list[list.size() - 1], QByteArrayView("d"));
    }

    void reorderMovesNoText()
    {
        TitleList list{QL_CP1252("zéro"), "un", "deux", "trois"};
        list.Reorder({3, 1, 0, 2});
        QCOMPARE(list.ToVector(), Bytes({"trois", "un", QL_CP1252("zéro"), "deux"}));
        list.Reorder({});
        QVERIFY(list.empty());
    }

    void cutAtZeroEndsEachTitleAtItsFirstZero()
    {
        TitleList list;
        list.push_back(QByteArrayView("Double\0A", 8));
        list.push_back("Plain");
        list.push_back(QByteArrayView("\0tail", 5));
        list.push_back(QByteArrayView("x\0y\0z", 5));
        list.CutAtZero();
        QCOMPARE(list.ToVector(), Bytes({"Double", "Plain", "", "x"}));
    }

    void equalMeansTheSameTitlesInTheSameOrder()
    {
        const TitleList list{"a", "b"};
        QVERIFY(list == (TitleList{"a", "b"}));
        QVERIFY(list != (TitleList{"b", "a"}));
        QVERIFY(list != (TitleList{"a"}));
        QVERIFY(list != (TitleList{"a", "bb"}));
        TitleList cleared = list;
        cleared.clear();
        QVERIFY(cleared == TitleList());
        cleared.push_back("c");
        QCOMPARE(cleared.ToVector(), Bytes({"c"}));
    }
};

QTEST_GUILESS_MAIN(TestTitleList)
#include "tst_titlelist.moc"
