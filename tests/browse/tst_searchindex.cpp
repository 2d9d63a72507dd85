// The search through the index answers exactly what reading every joke with
// the same rules answers: the same titles in the same order, the same cap and
// status line; and the search's own paths (short text, no collection,
// failures).
#include "base/Cp1252Literal.h"
#include "tests/browse/SearchFixture.h"
#include "base/Text.h"
#include "browse/Fold.h"
#include "browse/Modes.h"
#include "browse/SearchIndex.h"
#include "browse/TextSearch.h"

#include <QRandomGenerator>
#include <QTest>

#include <algorithm>
#include <climits>

namespace {

// An alphabet rich in what the folding works on: accented letters in both
// cases, ligatures, quotes, dashes, dots, no-break spaces, wildcards; and
// words written the ways a collection writes them, so that searches find
// many jokes.
const QString kAlphabet = QStringLiteral("aaeeeioouucrstlmn  eéèêëÉÈÊàâÀçÇîïôûùüœŒæÆ’‘'«»“”\"…–—-.\u00A0%_0123ÿŸ");
const QStringList kWords = {
    QStringLiteral("école"),
    QStringLiteral("ÉCOLE"),
    QStringLiteral("ecole"),
    QStringLiteral("cœur"),
    QStringLiteral("coeur"),
    QStringLiteral("CŒUR"),
    QStringLiteral("l’âne"),
    QStringLiteral("l'ane"),
    QStringLiteral("« oui »"),
    QStringLiteral("\"oui\""),
    QStringLiteral("santé…"),
    QStringLiteral("sante..."),
    QStringLiteral("mûre"),
    QStringLiteral("mure"),
    QStringLiteral("mère"),
    QStringLiteral("murmure"),
    QStringLiteral("– non"),
    QStringLiteral("— non"),
    QStringLiteral("100\u00A0%"),
    QStringLiteral("a_b"),
    QStringLiteral("Ægée"),
    QStringLiteral("naïf"),
    QStringLiteral("NAÏF"),
    QStringLiteral("Noël"),
};

QByteArray RandomText(QRandomGenerator& random, int minLength, int maxLength)
{
    const int length = minLength + int(random.bounded(maxLength - minLength + 1));
    QString text;
    while (text.size() < length) {
        if (random.bounded(3) == 0)
            text += kWords.at(int(random.bounded(kWords.size()))) + QLatin1Char(' ');
        else
            text += kAlphabet.at(int(random.bounded(kAlphabet.size())));
    }
    return Text::ToCp1252(text);
}

// A search text: a piece of a joke, sometimes changed the way a reader
// changes it (accents dropped, capitals, straight quotes), or random.
QByteArray RandomSearch(QRandomGenerator& random, const std::vector<QByteArray>& texts)
{
    if (random.bounded(5) == 0)
        return RandomText(random, 4, 7);
    const QByteArray& source = texts[random.bounded(quint32(texts.size()))];
    const int length = 4 + int(random.bounded(4));
    if (source.size() < length)
        return RandomText(random, 4, 6);
    QString piece = Text::FromCp1252(source.mid(random.bounded(int(source.size() - length + 1)), length));
    switch (random.bounded(4)) {
    case 0: { // no accents
        QString plain;
        for (const QChar c : piece.normalized(QString::NormalizationForm_D))
            if (c.category() != QChar::Mark_NonSpacing)
                plain += c;
        piece = plain;
        break;
    }
    case 1:
        piece = piece.toUpper();
        break;
    case 2:
        piece.replace(QChar(u'’'), QChar(u'\'')).replace(QChar(u'«'), QChar(u'"'));
        break;
    default:
        break;
    }
    return Text::ToCp1252(piece);
}

} // namespace

class TestSearchIndex : public QObject {
    Q_OBJECT
private slots:
    void indexAnswersAsTheScan_data()
    {
        QTest::addColumn<bool>("consecutive");
        // Ids out of order and with gaps: the order is the stored one.
        QTest::newRow("ids with gaps") << false;
        // Ids that follow one another: the index keeps only the first.
        QTest::newRow("ids one after another") << true;
    }
    void indexAnswersAsTheScan()
    {
        QFETCH(bool, consecutive);
        QRandomGenerator random(20240517);
        SearchStore store;
        std::vector<QByteArray> texts;
        store.Run("BEGIN");
        for (int joke = 0; joke < 2000; ++joke) {
            const QByteArray title = RandomText(random, 4, 20) + ' ' + QByteArray::number(joke);
            const QByteArray text = RandomText(random, 10, 120);
            texts.push_back(title);
            texts.push_back(text);
            QVERIFY(store.Insert(consecutive ? joke + 40 : (joke * 7919) % 100003 + 1, title, text));
        }
        store.Run("COMMIT");
        const auto index = Browse::SearchIndex::Build(store.m_db);
        QVERIFY(index);
        QCOMPARE(index->JokeCount(), std::size_t(2000));

        using Path = Browse::SearchIndex::Path;
        int found = 0;
        int capped = 0;
        int accented = 0;
        int viaPath[3] = {0, 0, 0}; // searches the automatic choice sent each way
        for (int i = 0; i < 250; ++i) {
            const QByteArray search = RandomSearch(random, texts);
            const std::string key = Browse::SearchKey(search.constData());
            accented += key != Browse::BaseKey(key) ? 1 : 0;
            for (int scope = 0; scope < 3; ++scope) {
                for (const int cap : {5, INT_MAX}) {
                    const auto viaScan = Browse::ScanTextSearch(store, search.constData(), scope, cap);
                    // Through the lists, straight through the folded texts,
                    // and the way the index chooses: all three as the scan.
                    for (const Path path : {Path::Lists, Path::Direct, Path::Auto}) {
                        index->SetPath(path);
                        const auto viaIndex = Browse::RunTextSearch(store, index.get(), search.constData(), scope, cap);
                        const QByteArray what = search.toHex() + " scope " + QByteArray::number(scope) + " cap "
                            + QByteArray::number(cap) + " path " + QByteArray::number(int(path));
                        QVERIFY2(viaIndex.titles == viaScan.titles, what.constData());
                        // The places the index gives put them in the order
                        // the list's own sort would.
                        QCOMPARE(viaIndex.ranks.size(), viaIndex.titles.size());
                        QVERIFY2(Browse::ListedTitles(viaIndex.titles, viaIndex.ranks)
                                     == Browse::ListedTitles(viaScan.titles, viaScan.ranks),
                                 what.constData());
                        QCOMPARE(viaIndex.rc, viaScan.rc);
                        QCOMPARE(viaIndex.more, viaScan.more);
                        QCOMPARE(viaIndex.status, viaScan.status);
                        if (path == Path::Auto && cap == INT_MAX)
                            ++viaPath[int(index->LastPath())];
                    }
                    found += viaScan.titles.empty() ? 0 : 1;
                    capped += viaScan.more ? 1 : 0;
                }
            }
        }
        QVERIFY(store.messages.empty());
        // The draw covers what it is meant to: searches that find, that stop
        // at a cap, and accented ones; and the automatic choice took each way.
        QVERIFY2(found > 500, QByteArray::number(found).constData());
        QVERIFY2(capped > 100, QByteArray::number(capped).constData());
        QVERIFY2(accented > 50, QByteArray::number(accented).constData());
        QVERIFY2(viaPath[int(Path::Lists)] > 20 && viaPath[int(Path::Direct)] > 20,
                 (QByteArray::number(viaPath[int(Path::Lists)]) + " " + QByteArray::number(viaPath[int(Path::Direct)]))
                     .constData());
    }

    // Jokes far apart in a large collection: a list's steps then take one,
    // two and three bytes, and each must be sized and read back exactly.
    void farApartJokesAreFound()
    {
        SearchStore store;
        store.Run("BEGIN");
        const std::vector<int> holders = {0, 1, 300, 33200, 39999};
        std::vector<QByteArray> expected;
        for (int joke = 0; joke < 40000; ++joke) {
            const bool holds = std::find(holders.begin(), holders.end(), joke) != holders.end();
            const QByteArray title = "t" + QByteArray::number(joke);
            QVERIFY(store.Insert(joke + 1, title, holds ? "un zqxw ici" : "rien " + QByteArray::number(joke)));
            if (holds)
                expected.push_back(title);
        }
        store.Run("COMMIT");
        const auto index = Browse::SearchIndex::Build(store.m_db);
        QVERIFY(index);
        for (const auto path : {Browse::SearchIndex::Path::Lists, Browse::SearchIndex::Path::Auto}) {
            index->SetPath(path);
            const auto result = Browse::RunTextSearch(store, index.get(), "ZQXW", SCOPE_BOTH);
            QCOMPARE(result.titles.ToVector(), expected);
            QCOMPARE(index->LastPath(), Browse::SearchIndex::Path::Lists);
        }
        QCOMPARE(Browse::ScanTextSearch(store, "ZQXW", SCOPE_BOTH).titles.ToVector(), expected);
    }

    void statusAndCap_data()
    {
        QTest::addColumn<int>("matching");
        QTest::addColumn<int>("cap");
        QTest::addColumn<int>("listed");
        QTest::addColumn<QString>("status");
        QTest::newRow("none") << 0 << 50 << 0 << QStringLiteral("Aucune blague trouvée contenant 'Écolé'");
        QTest::newRow("one") << 1 << 50 << 1 << QStringLiteral("1 blague trouvée contenant 'Écolé'");
        QTest::newRow("at the cap") << 50 << 50 << 50 << QStringLiteral("50 blagues trouvées contenant 'Écolé'");
        QTest::newRow("past the cap") << 51 << 50 << 50 << QStringLiteral("50 premières blagues contenant 'Écolé'");
        QTest::newRow("another cap") << 1001 << 1000 << 1000
                                     << QStringLiteral("1000 premières blagues contenant 'Écolé'");
    }
    void statusAndCap()
    {
        QFETCH(int, matching);
        QFETCH(int, cap);
        QFETCH(int, listed);
        QFETCH(QString, status);
        SearchStore store;
        store.Run("BEGIN");
        // Matching jokes between others, ids falling as they are added: the
        // stored order (by id) is not the order of insertion.
        int matches = 0;
        int others = 0;
        for (int id = 5000; matches < matching || others < 20; --id) {
            const bool match = matches < matching && (others >= 20 || id % 2 == 0);
            (match ? matches : others) += 1;
            QVERIFY(store.Insert(id, "Titre " + QByteArray::number(id),
                                 match ? QByteArray(QL_CP1252("A l'ÉCOLÉ !"))
                                       : QByteArray("A l'ecole !")));
        }
        store.Run("COMMIT");
        const auto index = Browse::SearchIndex::Build(store.m_db);
        for (const Browse::SearchIndex* via : std::initializer_list<const Browse::SearchIndex*>{index.get(), nullptr}) {
            const auto result = Browse::RunTextSearch(store, via, Text::ToCp1252(QStringLiteral("Écolé")).constData(),
                                                      SCOPE_TEXT, cap);
            QVERIFY(result.ran);
            QCOMPARE(int(result.titles.size()), listed);
            QCOMPARE(result.status, status);
            QCOMPARE(result.more, matching > cap);
            // The first ones in stored order, by id: the last ones added.
            const std::vector<QByteArray> titles = result.titles.ToVector();
            for (std::size_t k = 1; k < titles.size(); ++k)
                QVERIFY(titles[k - 1].mid(6).toInt() < titles[k].mid(6).toInt());
            if (matching > cap)
                QCOMPARE(titles.front().mid(6).toInt(), 5000 - (matching + 20) + 1);
        }
    }

    void shortTextsSearchNothing()
    {
        SearchStore store;
        QVERIFY(store.Insert(1, "abc", "abc"));
        const auto index = Browse::SearchIndex::Build(store.m_db);
        for (const char* typed : {"", "abc", QL_CP1252("été")}) {
            const auto result = Browse::RunTextSearch(store, index.get(), typed, SCOPE_BOTH);
            QVERIFY(!result.ran);
            QVERIFY(result.titles.empty());
            QVERIFY(result.status.isEmpty());
        }
        QVERIFY(!Browse::RunTextSearch(store, index.get(), nullptr, SCOPE_BOTH).ran);
    }

    void withoutCollectionNothingRuns()
    {
        SearchStore store;
        store.m_bNoCollection = true;
        const auto result = Browse::RunTextSearch(store, nullptr, "abcd", SCOPE_TEXT);
        QVERIFY(result.ran);
        QCOMPARE(result.rc, 0);
        QVERIFY(result.titles.empty());
        QCOMPARE(result.status, QStringLiteral("Aucune blague trouvée contenant 'abcd'"));
    }

    void failuresEndTheSearchWithTheEngineMessage_data()
    {
        QTest::addColumn<bool>("withIndex");
        QTest::addColumn<QByteArray>("typed");
        QTest::newRow("scan") << false << QByteArray("chat");
        // With an index, only an accented text reads the jokes again.
        QTest::newRow("index, accented") << true << QByteArray(QL_CP1252("chât"));
    }
    void failuresEndTheSearchWithTheEngineMessage()
    {
        QFETCH(bool, withIndex);
        QFETCH(QByteArray, typed);
        SearchStore store;
        QVERIFY(store.Insert(1, "Un", QL_CP1252("le chât")));
        const auto index = Browse::SearchIndex::Build(store.m_db);
        store.Run("DROP TABLE blague");
        const auto result = Browse::RunTextSearch(store, withIndex ? index.get() : nullptr, typed.constData(),
                                                  SCOPE_TEXT);
        QCOMPARE(result.rc, SQLITE_ERROR);
        QVERIFY(!result.more);
        QCOMPARE(result.error, QByteArray("no such table: blague"));
        QCOMPARE(result.status, QStringLiteral("Aucune blague trouvée contenant '%1'").arg(Text::FromCp1252(typed)));
        QVERIFY(store.messages.empty()); // the caller shows it
    }

    void unreadableJokesGiveNoIndex()
    {
        SearchStore store;
        store.Run("DROP TABLE blague");
        store.Run("CREATE TABLE blague (titre TEXT PRIMARY KEY, texte TEXT) WITHOUT ROWID");
        QVERIFY(!Browse::SearchIndex::Build(store.m_db));
        QVERIFY(!Browse::SearchIndex::Build(nullptr));
    }

    // What the list shows after a search: the titles found (the first ones
    // in stored order at the cap), each up to its first zero byte, in the
    // list's order, whether the index gave their places or the scan found
    // them.
    void listingIsInTheListOrder_data()
    {
        QTest::addColumn<int>("cap");
        QTest::addColumn<QStringList>("listed");
        QTest::newRow("all") << INT_MAX
                             << QStringList{"2 ans", "10 ans", "Ane", "ane", "Âne", "Double", "Double",
                                            "Doublé", "Oeuf", "Œuf", "Ours", "zèbre 9", "Zèbre 10"};
        QTest::newRow("the first four") << 4 << QStringList{"ane", "Double", "Ours", "Zèbre 10"};
    }
    void listingIsInTheListOrder()
    {
        QFETCH(int, cap);
        QFETCH(QStringList, listed);
        SearchStore store;
        const QByteArrayList stored{QL_CP1252("Zèbre 10"), "Ours", QByteArray("Double\0B", 8), "ane", "10 ans",
                                    QL_CP1252("Œuf"), QL_CP1252("Âne"), QL_CP1252("Doublé"), "2 ans", "Oeuf",
                                    "Ane", QL_CP1252("zèbre 9"), QByteArray("Double\0A", 8)};
        for (int i = 0; i < stored.size(); ++i)
            QVERIFY(store.Insert(i + 1, stored[i], "Une blague."));
        const auto index = Browse::SearchIndex::Build(store.m_db);
        QVERIFY(index);
        for (const Browse::SearchIndex* via : std::initializer_list<const Browse::SearchIndex*>{index.get(), nullptr}) {
            const auto result = Browse::RunTextSearch(store, via, "blague", SCOPE_TEXT, cap);
            QCOMPARE(result.ranks.empty(), via == nullptr);
            QStringList shown;
            for (const QByteArrayView title : Browse::ListedTitles(result.titles, result.ranks))
                shown << Text::FromCp1252(title.data(), title.size());
            QCOMPARE(shown, listed);
        }
    }

    // Places sorted a byte at a time: places that differ only in their
    // second, third or fourth byte.
    void listedTitlesFollowTheirPlaces_data()
    {
        QTest::addColumn<QList<quint32>>("ranks");
        QTest::newRow("one byte") << QList<quint32>{5, 3, 0, 4};
        QTest::newRow("two bytes") << QList<quint32>{300, 2, 256, 255, 511};
        QTest::newRow("three bytes") << QList<quint32>{70000, 65536, 65535, 1, 65537};
        QTest::newRow("four bytes") << QList<quint32>{(1u << 24) | 5, 1u << 24, 7, 0xFFFFFFFFu, 0x01000100u};
        QTest::newRow("none") << QList<quint32>{};
    }
    void listedTitlesFollowTheirPlaces()
    {
        QFETCH(QList<quint32>, ranks);
        Browse::TitleList titles;
        std::vector<std::uint32_t> places;
        for (const quint32 rank : ranks) {
            titles.push_back(QByteArray::number(rank)); // named after its place
            places.push_back(rank);
        }
        QList<quint32> sorted = ranks;
        std::sort(sorted.begin(), sorted.end());
        const Browse::TitleList listed = Browse::ListedTitles(titles, places);
        QCOMPARE(listed.size(), titles.size());
        for (std::size_t i = 0; i < listed.size(); ++i)
            QCOMPARE(listed[i], QByteArrayView(QByteArray::number(sorted[qsizetype(i)])));
    }

    // The texts the search reads are the stored ones, NULL included.
    void nullColumnsMatchNothing()
    {
        SearchStore store;
        store.Run("DROP TABLE blague");
        store.Run("CREATE TABLE blague (idBlague INTEGER PRIMARY KEY, titre TEXT, texte TEXT)");
        store.Run("INSERT INTO blague VALUES (1, 'Vide', NULL), (2, NULL, 'vide')");
        const auto index = Browse::SearchIndex::Build(store.m_db);
        QVERIFY(index);
        for (const Browse::SearchIndex* via : std::initializer_list<const Browse::SearchIndex*>{index.get(), nullptr}) {
            const auto result = Browse::RunTextSearch(store, via, "vide", SCOPE_BOTH);
            QCOMPARE(result.titles.ToVector(), (std::vector<QByteArray>{QByteArray("Vide"), QByteArray()}));
        }
    }
};

QTEST_GUILESS_MAIN(TestSearchIndex)
#include "tst_searchindex.moc"
