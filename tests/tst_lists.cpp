// The self-sorting list and drop-down, one entry at a time and in batches.
#include "browse/TitleOrder.h"
#include "base/Text.h"
#include "ui/SortedListBox.h"

#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>

namespace {
// Reads the rows the list shows, through count() and Text(i), not any entries still waiting in a
// batch.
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
    // stable_sort keeps equal texts in their input order, so duplicates compare the same as in the
    // list.
    std::stable_sort(texts.begin(), texts.end(),
                     [](const QString& a, const QString& b) { return TitleOrder::Compare(a, b) < 0; });
}

// The expected order: the empty text first, then a space and punctuation, then numbers by value
// ("2 ans" before "10 ans"), then letters without regard to case or accents. Where only accents
// differ, the plain letter comes first ("Ecole" before "École"), and "Œuf" sorts as "oe", before
// "Ours".
const QStringList kSorted{"", " espace", "!", "2 ans", "10 ans", "100 ans", "abricot", "Âne", "Banane",
                          "Ecole", "École", "Ecureuil", "élan", "Œuf", "Ours", "zèbre", "Zoo"};
} // namespace

class TestLists : public QObject {
    Q_OBJECT
private slots:
    void sortsInTheExpectedOrder()
    {
        // Twenty seeds give twenty shuffles, and both the byte sort and the Unicode comparison
        // must restore kSorted from each one.
        for (quint32 seed = 1; seed <= 20; ++seed) {
            QStringList shuffled = kSorted;
            QRandomGenerator random(seed);
            // QRandomGenerator meets the requirements of a uniform random bit generator, so
            // std::shuffle can use it, and a fixed seed repeats the same shuffle.
            std::shuffle(shuffled.begin(), shuffled.end(), random);
            // The list's own sort, on the single-byte titles.
            std::vector<QByteArray> bytes;
            for (const QString& text : shuffled)
                bytes.push_back(Text::ToCp1252(text));
            TitleOrder::SortCp1252(bytes);
            QStringList sorted;
            for (const QByteArray& text : bytes)
                sorted << Text::FromCp1252(text);
            QCOMPARE(sorted, kSorted);
            // And pair by pair.
            SortByCompare(shuffled);
            QCOMPARE(shuffled, kSorted);
        }
    }

    void bytesAndUnicodeAgree()
    {
        // The single-byte order walks the bytes; it must give the order of
        // the Unicode texts they stand for.
        const QString alphabet = QStringLiteral("aAeEéÉèêëcçoOœŒæÆß0123456789 -'!?.ïîùûüÿzZ²");
        QRandomGenerator random(7);
        QStringList texts = kSorted;
        for (int n = 0; n < 400; ++n) {
            QString text;
            // bounded(0, 9) gives lengths 0 to 8, so empty texts and texts that are prefixes of
            // each other come up too.
            const int length = random.bounded(0, 9);
            for (int i = 0; i < length; ++i)
                text += alphabet.at(random.bounded(alphabet.size()));
            texts << text;
        }
        for (const QString& a : texts)
            for (const QString& b : texts.mid(0, 60)) {
                const int unicode = TitleOrder::Compare(a, b);
                const int bytes = TitleOrder::CompareCp1252(Text::ToCp1252(a), Text::ToCp1252(b));
                // Only the sign has to agree, because the two comparisons may return different
                // magnitudes.
                QVERIFY2((unicode < 0) == (bytes < 0) && (unicode == 0) == (bytes == 0),
                         qPrintable(a + QLatin1String(" / ") + b));
            }
        std::vector<QByteArray> bytes;
        for (const QString& text : texts)
            bytes.push_back(Text::ToCp1252(text));
        TitleOrder::SortCp1252(bytes);
        QStringList sorted = texts;
        SortByCompare(sorted);
        for (std::size_t i = 0; i < bytes.size(); ++i)
            QCOMPARE(Text::FromCp1252(bytes[i]), sorted[qsizetype(i)]);
    }

    void compareIsAnOrder()
    {
        for (const QString& a : kSorted)
            for (const QString& b : kSorted) {
                // Swapping the arguments must flip the sign.
                QCOMPARE(TitleOrder::Compare(a, b) < 0, TitleOrder::Compare(b, a) > 0);
                // Zero only for identical texts: "Ecole" and "École" must still compare as
                // different.
                QCOMPARE(TitleOrder::Compare(a, b) == 0, a == b);
            }
    }

    void oneAtATimeAndInBatches_data()
    {
        QTest::addColumn<bool>("batch");
        QTest::addColumn<QStringList>("already");
        QTest::newRow("one at a time") << false << QStringList();
        QTest::newRow("batch into an empty list") << true << QStringList();
        QTest::newRow("batch into a filled list") << true << QStringList{"Mouton", "Âne"};
    }
    void oneAtATimeAndInBatches()
    {
        QFETCH(bool, batch);
        QFETCH(QStringList, already);
        CSortedListBox list;
        for (const QString& text : already)
            list.AddString(text);
        // "Ecole" is added twice, so duplicates must be kept, not merged.
        QStringList added{"Zoo", "abricot", "Ecole", "10 ans", "Ecole", "2 ans"};
        if (batch)
            list.BeginAdding();
        for (int i = 0; i < added.size(); ++i) {
            list.AddString(added[i]);
            // During a batch, GetCount already counts entries that are not yet shown as rows.
            QCOMPARE(list.GetCount(), already.size() + i + 1); // counted at once
        }
        if (batch) {
            // Rows added in a batch appear only at EndAdding; the rows that were already there
            // stay.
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
        // ResetContent empties the list and also drops "Nouveau", which was still waiting in the
        // batch.
        list.ResetContent();
        QCOMPARE(list.GetCount(), 0);
        list.AddString(QStringLiteral("Après"));
        // The batch is still open after the reset, so "Après" appears only now, and alone.
        list.EndAdding();
        QCOMPARE(Texts(list), QStringList{QStringLiteral("Après")});
    }

    void comboSortedWithoutSignals()
    {
        CSortedComboBox combo;
        QSignalSpy changes(&combo, &QComboBox::currentIndexChanged);
        for (const char* name : {"Sport", "Animaux", "Histoires d'école", "Absurde"})
            combo.AddString(QString::fromUtf8(name));
        QStringList names;
        for (int i = 0; i < combo.count(); ++i)
            names << combo.itemText(i);
        QCOMPARE(names, (QStringList{"Absurde", "Animaux", "Histoires d'école", "Sport"}));
        // Filling the combo must not emit currentIndexChanged, because that signal would look like
        // a choice made by the user.
        QCOMPARE(changes.count(), 0); // filling is no choice of the user
    }
};

QTEST_MAIN(TestLists)
#include "tst_lists.moc"
