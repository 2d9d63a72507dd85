// The self-sorting list and drop-down, one entry at a time and in batches.
#include "browse/TitleOrder.h"
#include "ui/SortedListBox.h"

#include <QSignalSpy>
#include <QTest>

namespace {
// Reads the rows the widget displays, through count() and Text(i). Entries still held back by an
// open batch are therefore not returned.
QStringList Texts(const CSortedListBox& list)
{
    QStringList texts;
    for (int i = 0; i < list.count(); ++i)
        texts << list.Text(i);
    return texts;
}

// A stable sort of Unicode texts by the title order.
void SortByCompare(QStringList& texts)
{
    // The sort is stable, so the two equal "Ecole" entries keep their input order. The order comes
    // from TitleOrder::Compare, the same order the list must produce, rather than from plain
    // string order.
    std::stable_sort(texts.begin(), texts.end(),
                     [](const QString& a, const QString& b) { return TitleOrder::Compare(a, b) < 0; });
}
} // namespace

class TestLists : public QObject {
    Q_OBJECT
private slots:
    void oneAtATimeAndInBatches_data()
    {
        QTest::addColumn<bool>("batch");
        QTest::addColumn<QStringList>("already");
        QTest::newRow("one at a time") << false << QStringList();
        QTest::newRow("batch into an empty list") << true << QStringList();
        // Two entries are already shown before the batch starts, so the added entries must merge
        // with rows that are already sorted.
        QTest::newRow("batch into a filled list") << true << QStringList{"Mouton", "Âne"};
    }
    void oneAtATimeAndInBatches()
    {
        QFETCH(bool, batch);
        QFETCH(QStringList, already);
        CSortedListBox list;
        for (const QString& text : already)
            list.AddString(text);
        // The duplicate "Ecole" checks that repeated texts are kept. The lower-case "abricot" and
        // the numbers "10 ans" and "2 ans" test the title order rather than plain string order.
        QStringList added{"Zoo", "abricot", "Ecole", "10 ans", "Ecole", "2 ans"};
        if (batch)
            list.BeginAdding();
        for (int i = 0; i < added.size(); ++i) {
            list.AddString(added[i]);
            // GetCount includes entries still waiting in a batch, while count() only includes
            // displayed rows. For example, in the filled row after the third add, GetCount is 2 +
            // 3 = 5 while count() is still 2.
            QCOMPARE(list.GetCount(), already.size() + i + 1); // counted at once
        }
        if (batch) {
            QCOMPARE(list.count(), already.size()); // shown at the end
            list.EndAdding();
        }
        QStringList expected = already + added;
        SortByCompare(expected);
        QCOMPARE(Texts(list), expected);
        QCOMPARE(list.count(), expected.size());
    }

    void resetDuringABatchDropsIt()
    {
        CSortedListBox list;
        list.AddString(QStringLiteral("Vieux"));
        list.BeginAdding();
        list.AddString(QStringLiteral("Nouveau"));
        // ResetContent inside the batch empties both the shown rows and the pending ones. The
        // batch itself stays open, so "Après" is shown only at EndAdding and nothing from before
        // the reset returns.
        list.ResetContent();
        QCOMPARE(list.GetCount(), 0);
        list.AddString(QStringLiteral("Après"));
        list.EndAdding();
        QCOMPARE(Texts(list), QStringList{QStringLiteral("Après")});
    }

    void comboSortedWithoutSignals()
    {
        CSortedComboBox combo;
        // A plain QComboBox makes its first added item current, which emits currentIndexChanged.
        // The expected count of 0 means AddString must not let that signal through while the combo
        // is filled.
        QSignalSpy changes(&combo, &QComboBox::currentIndexChanged);
        for (const char* name : {"Sport", "Animaux", "Histoires d'école", "Absurde"})
            combo.AddString(QString::fromUtf8(name));
        QStringList names;
        for (int i = 0; i < combo.count(); ++i)
            names << combo.itemText(i);
        // "Absurde" sorts before "Animaux", and the accented "Histoires d'école" falls between
        // "Animaux" and "Sport".
        QCOMPARE(names, (QStringList{"Absurde", "Animaux", "Histoires d'école", "Sport"}));
        QCOMPARE(changes.count(), 0); // filling is no choice of the user
    }
};

QTEST_MAIN(TestLists)
#include "tst_lists.moc"
