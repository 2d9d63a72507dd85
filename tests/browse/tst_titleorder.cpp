// The title order: by Unicode text and by Windows-1252 bytes, the same order.
#include "base/Cp1252Literal.h"
#include "browse/TitleOrder.h"
#include "base/Text.h"

#include <QByteArrayView>
#include <QRandomGenerator>
#include <QTest>

namespace {
// A stable sort of Unicode texts by the title order.
void SortByCompare(QStringList& texts)
{
    std::stable_sort(texts.begin(), texts.end(),
                     [](const QString& a, const QString& b) { return TitleOrder::Compare(a, b) < 0; });
}

// `count` random texts of up to `maxLength` characters drawn from `alphabet`.
QStringList RandomTexts(const QString& alphabet, quint32 seed, int count, int maxLength)
{
    QRandomGenerator random(seed);
    QStringList texts;
    for (int n = 0; n < count; ++n) {
        QString text;
        const int length = random.bounded(0, maxLength + 1);
        for (int i = 0; i < length; ++i)
            text += alphabet.at(random.bounded(alphabet.size()));
        texts << text;
    }
    return texts;
}

const QStringList kSorted{"", " espace", "!", "2 ans", "10 ans", "100 ans", "abricot", "Âne", "Banane",
                          "Ecole", "École", "Ecureuil", "élan", "Œuf", "Ours", "zèbre", "Zoo"};
} // namespace

class TestTitleOrder : public QObject {
    Q_OBJECT
private slots:
    void sortsInTheExpectedOrder()
    {
        for (quint32 seed = 1; seed <= 20; ++seed) {
            QStringList shuffled = kSorted;
            QRandomGenerator random(seed);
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
        const QStringList texts =
            kSorted + RandomTexts(QStringLiteral("aAeEéÉèêëcçoOœŒæÆß0123456789 -'!?.ïîùûüÿzZ²"), 7, 400, 8);
        for (const QString& a : texts)
            for (const QString& b : texts.mid(0, 60)) {
                const int unicode = TitleOrder::Compare(a, b);
                const int bytes = TitleOrder::CompareCp1252(Text::ToCp1252(a), Text::ToCp1252(b));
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

    // The sorts of single-byte texts and the places worked out for a whole
    // collection at once give the order of the compare, text by text: ties
    // between texts equal but for accents or case, numbers by value,
    // ligatures, identical texts in the order they came, and a zero byte
    // ending a text.
    void sortsAndPlacesFollowTheCompare()
    {
        QStringList texts = kSorted + RandomTexts(QStringLiteral("aAeEéÉèoOœŒæÆ0123456789 -'’!zZ"), 11, 600, 6);
        texts << kSorted.mid(3, 6); // identical texts, later in the draw
        // Numbers that run over the eight units the places are worked out
        // by at a time, and past 255 digits.
        texts << "n 0000000000123456789"
              << "n 123456789"
              << "n 12345678901234567890123"
              << "n 9"
              << "œuvre 10"
              << "oeuvre 9"
              << "Œuvres" << QStringLiteral("z") + QString(300, u'7') << QStringLiteral("z") + QString(299, u'7') + u'8'
              << QStringLiteral("z") + QString(301, u'1') << QStringLiteral("zz") << QStringLiteral("z0");
        std::vector<QByteArray> bytes;
        Browse::TitleList list;
        for (const QString& text : texts) {
            bytes.push_back(Text::ToCp1252(text));
            list.push_back(bytes.back());
        }
        for (const QByteArray& withZero : {QByteArray("Double\0Z", 8), QByteArray("\0tail", 5), QByteArray("Doubl\0e", 8)}) {
            bytes.push_back(withZero);
            list.push_back(withZero);
        }
        const std::vector<QByteArray> unsorted = bytes;
        // The expected order, by comparing the texts pair by pair.
        std::vector<QByteArray> expected = bytes;
        std::stable_sort(expected.begin(), expected.end(),
                         [](const QByteArray& a, const QByteArray& b) { return TitleOrder::CompareCp1252(a, b) < 0; });
        TitleOrder::SortCp1252(bytes);
        QCOMPARE(bytes, expected);
        TitleOrder::SortCp1252(list);
        QCOMPARE(list.ToVector(), expected);

        QByteArray laidOut;
        std::vector<std::uint32_t> starts;
        for (const QByteArray& text : unsorted) {
            starts.push_back(std::uint32_t(laidOut.size()));
            laidOut += text;
        }
        starts.push_back(std::uint32_t(laidOut.size()));
        const std::vector<std::uint32_t> ranks = TitleOrder::RanksCp1252(laidOut.constData(), starts.data(), unsorted.size());
        QCOMPARE(ranks.size(), unsorted.size());
        std::vector<QByteArray> byRank(unsorted.size());
        std::vector<bool> taken(unsorted.size(), false);
        for (std::size_t i = 0; i < unsorted.size(); ++i) {
            QVERIFY(ranks[i] < unsorted.size() && !taken[ranks[i]]); // each place once
            taken[ranks[i]] = true;
            byRank[ranks[i]] = unsorted[i];
        }
        QCOMPARE(byRank, expected);
        // Identical texts: the one that came first has the lower place.
        for (std::size_t i = 0; i < unsorted.size(); ++i)
            for (std::size_t j = i + 1; j < unsorted.size(); ++j)
                if (unsorted[i] == unsorted[j])
                    QVERIFY(ranks[i] < ranks[j]);
    }

    // A zero byte ends a single-byte text, as in every listing.
    void aZeroByteEndsTheText()
    {
        QCOMPARE(TitleOrder::CompareCp1252(QByteArrayView("Double\0Z", 8), "Double"), 0);
        QVERIFY(TitleOrder::CompareCp1252(QByteArrayView("Double\0Z", 8), QL_CP1252("Doublé")) < 0);
        QVERIFY(TitleOrder::CompareCp1252(QByteArrayView("\0Z", 2), "A") < 0);
        // An empty text, without any bytes at all, is no different.
        QCOMPARE(TitleOrder::CompareCp1252(QByteArrayView(), QByteArrayView("\0Z", 2)), 0);
        QVERIFY(TitleOrder::CompareCp1252(QByteArray(), "A") < 0);
    }

    void compareIsAnOrder()
    {
        for (const QString& a : kSorted)
            for (const QString& b : kSorted) {
                QCOMPARE(TitleOrder::Compare(a, b) < 0, TitleOrder::Compare(b, a) > 0);
                QCOMPARE(TitleOrder::Compare(a, b) == 0, a == b);
            }
    }
};

QTEST_GUILESS_MAIN(TestTitleOrder)
#include "tst_titleorder.moc"
