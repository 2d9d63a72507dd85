// The shipped joke collection, as a user gets it: the packed data file the
// build makes, loaded by the program's own loader, then checked with SQL and
// on its texts (sizes, categories, titles, typography, dates, near-copies,
// what the first searches find, words that must never appear).
#include "tests/store/StoreFixtures.h"
#include "base/Text.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTime>
#include <algorithm>
#include <limits>
#include <memory>
#include <sqlite3.h>
#include <utility>
#include <vector>

namespace {

struct Joke {
    int id = 0;
    QString title;
    QString text;
    QString creation;
};

// Lower case, accents taken off, œ and æ written out: two titles that differ
// only by these are the same title to a reader.
QString Folded(QString text)
{
    text.replace(QChar(0x0153), QLatin1String("oe")).replace(QChar(0x0152), QLatin1String("OE"));
    text.replace(QChar(0x00E6), QLatin1String("ae")).replace(QChar(0x00C6), QLatin1String("AE"));
    const QString decomposed = text.normalized(QString::NormalizationForm_D);
    QString bare;
    bare.reserve(decomposed.size());
    for (const QChar c : decomposed)
        if (c.category() != QChar::Mark_NonSpacing)
            bare += c;
    return bare.toLower();
}

// The folded words of a text: runs of letters and digits. An apostrophe or a
// hyphen ends a word, so "l’école" gives "l" and "ecole".
QStringList Words(const QString& text)
{
    QStringList words;
    QString word;
    for (const QChar c : Folded(text)) {
        if (c.isLetterOrNumber()) {
            word += c;
        } else if (!word.isEmpty()) {
            words << word;
            word.clear();
        }
    }
    if (!word.isEmpty())
        words << word;
    return words;
}

// The rules every text of the collection follows.
enum class TextRule {
    Length,          // 40 to 3,000 characters
    EndsTrimmed,     // no blank (space or line break) at its start or end
    NoBlankLine,     // no empty line anywhere in it
    NoDoubledBlank,  // never two spaces in a row
    NoTrailingBlank, // no line ends with a blank
    Guillemets,      // every « closed by a », in order, never nested
    EmDash,          // an em dash only opens a dialogue line, followed by a space
    Typography,      // ’ and … instead of ' and ..., « » instead of "
};

// What breaks the rule in `text`, or an empty string when it holds.
QString Problem(TextRule rule, const QString& text)
{
    const QStringList lines = text.split(QLatin1Char('\n'));
    switch (rule) {
    case TextRule::Length:
        if (text.size() < 40 || text.size() > 3000)
            return QStringLiteral("%1 characters").arg(text.size());
        return {};
    case TextRule::EndsTrimmed:
        if (text != text.trimmed())
            return QStringLiteral("blank at the start or end");
        return {};
    case TextRule::NoBlankLine:
        for (const QString& line : lines)
            if (line.trimmed().isEmpty())
                return QStringLiteral("blank line");
        return {};
    case TextRule::NoDoubledBlank:
        if (text.contains(QLatin1String("  ")))
            return QStringLiteral("doubled blank");
        return {};
    case TextRule::NoTrailingBlank:
        for (const QString& line : lines)
            if (!line.isEmpty() && line.back().isSpace())
                return QStringLiteral("trailing blank: \"%1\"").arg(line);
        return {};
    case TextRule::Guillemets: {
        bool open = false;
        for (const QChar c : text) {
            if (c == QChar(0x00AB)) {
                if (open)
                    return QStringLiteral("« inside « »");
                open = true;
            } else if (c == QChar(0x00BB)) {
                if (!open)
                    return QStringLiteral("» without «");
                open = false;
            }
        }
        return open ? QStringLiteral("« never closed") : QString();
    }
    case TextRule::EmDash:
        for (const QString& line : lines) {
            const qsizetype at = line.indexOf(QChar(0x2014));
            if (at > 0)
                return QStringLiteral("em dash inside a line: \"%1\"").arg(line);
            if (at == 0 && !line.startsWith(QStringLiteral("\u2014 ")))
                return QStringLiteral("em dash without a space: \"%1\"").arg(line);
        }
        return {};
    case TextRule::Typography:
        if (text.contains(QLatin1Char('\'')))
            return QStringLiteral("straight apostrophe");
        if (text.contains(QLatin1Char('"')))
            return QStringLiteral("straight double quote");
        if (text.contains(QLatin1String("...")))
            return QStringLiteral("three dots");
        return {};
    }
    return QStringLiteral("unknown rule");
}

// Words that must never appear in a joke read to children, compared with
// whole folded words (so "garçon" never trips "con").
const QStringList kForbiddenWords = {
    QStringLiteral("con"),    QStringLiteral("conne"),  QStringLiteral("connard"), QStringLiteral("merde"),
    QStringLiteral("putain"), QStringLiteral("pute"),   QStringLiteral("salope"),  QStringLiteral("cul"),
    QStringLiteral("chier"),  QStringLiteral("bordel"), QStringLiteral("foutre"),  QStringLiteral("bite"),
    QStringLiteral("couille"), QStringLiteral("couilles"), QStringLiteral("encule"), QStringLiteral("niquer"),
};

QString ForbiddenWordIn(const QString& text)
{
    for (const QString& word : Words(text))
        if (kForbiddenWords.contains(word))
            return word;
    return {};
}

// Near-copies: the share of word 5-grams two texts have in common, out of the
// 5-grams of the shorter one. Rewording a copy here and there keeps most of
// its 5-grams; two jokes that only share a set phrase ("Quel est le comble
// pour un…") keep few of them.
using Grams = QSet<QString>;

Grams FiveGrams(const QString& text)
{
    const QStringList words = Words(text);
    Grams grams;
    for (qsizetype i = 0; i + 5 <= words.size(); ++i)
        grams.insert(words.mid(i, 5).join(QLatin1Char(' ')));
    return grams;
}

double Overlap(const Grams& a, const Grams& b)
{
    const qsizetype smaller = std::min(a.size(), b.size());
    if (smaller == 0)
        return 0;
    const Grams& few = a.size() <= b.size() ? a : b;
    const Grams& many = a.size() <= b.size() ? b : a;
    qsizetype shared = 0;
    for (const QString& gram : few)
        if (many.contains(gram))
            ++shared;
    return double(shared) / double(smaller);
}

struct Closest {
    double overlap = 0;
    int first = -1; // indexes into the jokes
    int second = -1;
};

// The most overlapping pair of texts. Only pairs that share a 5-gram can
// overlap, so the pairs are found through an index from each 5-gram to the
// texts that hold it instead of comparing every pair.
Closest ClosestPair(const std::vector<Grams>& grams)
{
    QHash<QString, QList<int>> holders;
    for (int i = 0; i < int(grams.size()); ++i)
        for (const QString& gram : grams[i])
            holders[gram].append(i);
    QHash<quint64, int> shared;
    for (const QList<int>& texts : std::as_const(holders))
        for (qsizetype a = 0; a < texts.size(); ++a)
            for (qsizetype b = a + 1; b < texts.size(); ++b)
                ++shared[(quint64(texts[a]) << 32) | quint32(texts[b])];
    Closest closest;
    for (auto it = shared.cbegin(); it != shared.cend(); ++it) {
        const int a = int(it.key() >> 32);
        const int b = int(it.key() & 0xFFFFFFFFu);
        const qsizetype smaller = std::min(grams[a].size(), grams[b].size());
        const double overlap = double(it.value()) / double(smaller);
        if (overlap > closest.overlap)
            closest = {overlap, a, b};
    }
    return closest;
}

// Above this share two texts are taken for the same joke told twice. The
// highest overlap between two distinct jokes of the collection, measured when
// it grew to 1,069 jokes, is 0.455 (5 of 11 5-grams): two different combles
// of the conductor that share their whole question. A copy reworded in a few
// places stays well above one half.
constexpr double kNearCopy = 0.5;

// At most this many offending jokes are named in a failure message.
QString Listed(const QStringList& problems)
{
    QStringList shown = problems.mid(0, 8);
    if (problems.size() > shown.size())
        shown << QStringLiteral("… and %1 more").arg(problems.size() - shown.size());
    return QStringLiteral("%1 found: %2").arg(problems.size()).arg(shown.join(QLatin1String("; ")));
}

QString Named(const Joke& joke)
{
    return QStringLiteral("%1 \"%2\"").arg(joke.id).arg(joke.title);
}

} // namespace

Q_DECLARE_METATYPE(TextRule)

class TestCollection : public QObject {
    Q_OBJECT

    std::unique_ptr<TempWorkDir> m_dir;
    std::unique_ptr<MemoryStore> m_store;
    std::vector<Joke> m_jokes;

    int Count(const char* sql) { return m_store->Scalar(sql).toInt(); }

private slots:
    // The data file the build packs, copied where the program reads it and
    // loaded by the program's loader.
    void initTestCase()
    {
        m_dir = std::make_unique<TempWorkDir>();
        QVERIFY(QFile::copy(QStringLiteral(QL_TEST_DATA_FILE), m_dir->Path() + QStringLiteral("/QuolibracLite.qlb")));
        m_store = std::make_unique<MemoryStore>();
        m_store->OpenDatabase();
        QVERIFY(m_store->m_db);
        m_store->LoadJokeFile();

        sqlite3_stmt* st = nullptr;
        QCOMPARE(sqlite3_prepare_v2(m_store->m_db, "SELECT idBlague, titre, texte, creation FROM blague ORDER BY idBlague",
                                    -1, &st, nullptr),
                 SQLITE_OK);
        auto column = [st](int i) {
            return Text::FromCp1252(reinterpret_cast<const char*>(sqlite3_column_text(st, i)),
                                    sqlite3_column_bytes(st, i));
        };
        while (sqlite3_step(st) == SQLITE_ROW)
            m_jokes.push_back({sqlite3_column_int(st, 0), column(1), column(2), column(3)});
        sqlite3_finalize(st);
    }

    void cleanupTestCase()
    {
        m_store.reset();
        m_dir.reset();
    }

    void loadsWithoutAnyMessage()
    {
        QVERIFY2(m_store->messages.empty(), qPrintable(m_store->Captions().join(QLatin1String(", "))));
        QCOMPARE(int(m_jokes.size()), Count("SELECT count(*) FROM blague"));
    }

    // ---- sizes, categories and what searches find ----

    void counts_data()
    {
        QTest::addColumn<QByteArray>("sql");
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        const int any = std::numeric_limits<int>::max();
        QTest::newRow("jokes") << QByteArray("SELECT count(*) FROM blague") << 1000 << any;
        QTest::newRow("categories") << QByteArray("SELECT count(*) FROM mot_cle") << 20 << any;
        QTest::newRow("fewest categories of a joke")
            << QByteArray("SELECT min(n) FROM (SELECT count(l.idMotCle) AS n FROM blague b"
                          " LEFT JOIN a_pour_mot_cle l ON l.idBlague = b.idBlague GROUP BY b.idBlague)")
            << 1 << 3;
        QTest::newRow("most categories of a joke")
            << QByteArray("SELECT max(n) FROM (SELECT count(l.idMotCle) AS n FROM blague b"
                          " LEFT JOIN a_pour_mot_cle l ON l.idBlague = b.idBlague GROUP BY b.idBlague)")
            << 1 << 3;
        QTest::newRow("fewest jokes in a category")
            << QByteArray("SELECT min(n) FROM (SELECT count(l.idBlague) AS n FROM mot_cle m"
                          " LEFT JOIN a_pour_mot_cle l ON l.idMotCle = m.idMotCle GROUP BY m.idMotCle)")
            << 20 << any;
        QTest::newRow("links to no joke or no category")
            << QByteArray("SELECT count(*) FROM a_pour_mot_cle l WHERE l.idBlague NOT IN (SELECT idBlague FROM blague)"
                          " OR l.idMotCle NOT IN (SELECT idMotCle FROM mot_cle)")
            << 0 << 0;
        // The search the program starts with, and everyday words that fill
        // the list to its cap of 50.
        QTest::newRow("texts holding aujou") << QByteArray("SELECT count(*) FROM blague WHERE texte LIKE '%aujou%'") << 10 << 50;
        QTest::newRow("texts holding chez") << QByteArray("SELECT count(*) FROM blague WHERE texte LIKE '%chez%'") << 51 << any;
        QTest::newRow("texts holding pour") << QByteArray("SELECT count(*) FROM blague WHERE texte LIKE '%pour%'") << 51 << any;
        QTest::newRow("texts holding elle") << QByteArray("SELECT count(*) FROM blague WHERE texte LIKE '%elle%'") << 51 << any;
    }
    void counts()
    {
        QFETCH(QByteArray, sql);
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        const QByteArray value = m_store->Scalar(sql.constData());
        QVERIFY2(!value.isEmpty(), "the query answered nothing");
        const int n = value.toInt();
        QVERIFY2(n >= minimum && n <= maximum,
                 qPrintable(QStringLiteral("%1, expected %2 to %3").arg(n).arg(minimum).arg(maximum)));
    }

    void idsRunFromOneWithoutGap()
    {
        QCOMPARE(Count("SELECT min(idBlague) FROM blague"), 1);
        QCOMPARE(Count("SELECT max(idBlague) FROM blague"), Count("SELECT count(*) FROM blague"));
    }

    // ---- titles ----

    void titlesAreShortAndUnique()
    {
        QHash<QString, const Joke*> seen;
        QStringList problems;
        for (const Joke& joke : m_jokes) {
            if (joke.title.isEmpty() || joke.title != joke.title.trimmed() || joke.title.size() > 80)
                problems << Named(joke) + QStringLiteral(": empty, padded or over 80 characters");
            const QString key = Folded(joke.title);
            if (const Joke* other = seen.value(key))
                problems << Named(joke) + QStringLiteral(" is the title of ") + Named(*other);
            seen.insert(key, &joke);
        }
        QVERIFY2(problems.isEmpty(), qPrintable(Listed(problems)));
    }

    // ---- texts ----

    void textRules_data()
    {
        QTest::addColumn<TextRule>("rule");
        QTest::newRow("40 to 3000 characters") << TextRule::Length;
        QTest::newRow("no blank at either end") << TextRule::EndsTrimmed;
        QTest::newRow("no blank line") << TextRule::NoBlankLine;
        QTest::newRow("no doubled blank") << TextRule::NoDoubledBlank;
        QTest::newRow("no trailing blank on a line") << TextRule::NoTrailingBlank;
        QTest::newRow("guillemets paired in order") << TextRule::Guillemets;
        QTest::newRow("em dash opens dialogue lines only") << TextRule::EmDash;
        QTest::newRow("typographic apostrophe, ellipsis, guillemets") << TextRule::Typography;
    }
    void textRules()
    {
        QFETCH(TextRule, rule);
        QStringList problems;
        for (const Joke& joke : m_jokes) {
            const QString problem = Problem(rule, joke.text);
            if (!problem.isEmpty())
                problems << Named(joke) + QStringLiteral(": ") + problem;
            // Titles follow the typography of the texts too.
            if (rule == TextRule::Typography && !Problem(rule, joke.title).isEmpty())
                problems << Named(joke) + QStringLiteral(": title: ") + Problem(rule, joke.title);
        }
        QVERIFY2(problems.isEmpty(), qPrintable(Listed(problems)));
    }

    // Each rule on texts made to break it, and on texts that follow it.
    void textRulesCatchFaults_data()
    {
        QTest::addColumn<TextRule>("rule");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("broken");
        const QString ok = QStringLiteral("— Bonjour, docteur.\n— « Asseyez-vous », dit-il, « et attendez… »");
        const std::pair<TextRule, const char*> rules[] = {
            {TextRule::Length, "length"},           {TextRule::EndsTrimmed, "ends"},
            {TextRule::NoBlankLine, "blank line"},  {TextRule::NoDoubledBlank, "doubled blank"},
            {TextRule::NoTrailingBlank, "trailing blank"}, {TextRule::Guillemets, "guillemets"},
            {TextRule::EmDash, "em dash"},          {TextRule::Typography, "typography"},
        };
        for (const auto& [rule, name] : rules)
            QTest::addRow("well-formed dialogue, %s", name) << rule << ok << false;
        QTest::newRow("39 characters") << TextRule::Length << QString(39, QLatin1Char('a')) << true;
        QTest::newRow("40 characters") << TextRule::Length << QString(40, QLatin1Char('a')) << false;
        QTest::newRow("3000 characters") << TextRule::Length << QString(3000, QLatin1Char('a')) << false;
        QTest::newRow("3001 characters") << TextRule::Length << QString(3001, QLatin1Char('a')) << true;
        QTest::newRow("line break at the end") << TextRule::EndsTrimmed << ok + QLatin1Char('\n') << true;
        QTest::newRow("space at the start") << TextRule::EndsTrimmed << QLatin1Char(' ') + ok << true;
        QTest::newRow("empty line inside") << TextRule::NoBlankLine << QStringLiteral("Un.\n\nDeux.") << true;
        QTest::newRow("line of spaces inside") << TextRule::NoBlankLine << QStringLiteral("Un.\n \nDeux.") << true;
        QTest::newRow("two spaces") << TextRule::NoDoubledBlank << QStringLiteral("Un  deux.") << true;
        QTest::newRow("space before a line break") << TextRule::NoTrailingBlank << QStringLiteral("Un. \nDeux.") << true;
        QTest::newRow("nested guillemets") << TextRule::Guillemets << QStringLiteral("« Il dit « non » ! »") << true;
        QTest::newRow("closing first") << TextRule::Guillemets << QStringLiteral("» non « ") << true;
        QTest::newRow("never closed") << TextRule::Guillemets << QStringLiteral("« Oui. » « Non.") << true;
        QTest::newRow("em dash as an aside") << TextRule::EmDash << QStringLiteral("Il vient — enfin — ce soir.") << true;
        QTest::newRow("em dash on a later line") << TextRule::EmDash << QStringLiteral("— Oui.\nEt — non.") << true;
        QTest::newRow("em dash glued to the word") << TextRule::EmDash << QStringLiteral("—Oui.") << true;
        QTest::newRow("straight apostrophe") << TextRule::Typography << QStringLiteral("C'est ça.") << true;
        QTest::newRow("straight double quote") << TextRule::Typography << QStringLiteral("Il dit \"non\".") << true;
        QTest::newRow("three dots") << TextRule::Typography << QStringLiteral("Eh bien...") << true;
    }
    void textRulesCatchFaults()
    {
        QFETCH(TextRule, rule);
        QFETCH(QString, text);
        QFETCH(bool, broken);
        QCOMPARE(!Problem(rule, text).isEmpty(), broken);
    }

    void noForbiddenWord()
    {
        QStringList problems;
        for (const Joke& joke : m_jokes) {
            const QString word = ForbiddenWordIn(joke.title + QLatin1Char('\n') + joke.text);
            if (!word.isEmpty())
                problems << Named(joke) + QStringLiteral(": ") + word;
        }
        QVERIFY2(problems.isEmpty(), qPrintable(Listed(problems)));
    }

    void forbiddenWordsAreWholeWords_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("found");
        QTest::newRow("inside garçon") << QStringLiteral("Le garçon du café, un conte.") << QString();
        QTest::newRow("inside a longer word") << QStringLiteral("Elle recule, ses calculs bordelais en main.") << QString();
        QTest::newRow("alone") << QStringLiteral("Quel con !") << QStringLiteral("con");
        QTest::newRow("after an apostrophe") << QStringLiteral("Tu n’es qu’un con.") << QStringLiteral("con");
        QTest::newRow("in capitals") << QStringLiteral("Ça, c’est CON.") << QStringLiteral("con");
    }
    void forbiddenWordsAreWholeWords()
    {
        QFETCH(QString, text);
        QFETCH(QString, found);
        QCOMPARE(ForbiddenWordIn(text), found);
    }

    // Titles are told apart, and words matched, after this folding.
    void folding_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<bool>("same");
        QTest::newRow("case") << QStringLiteral("Le Chat") << QStringLiteral("le chat") << true;
        QTest::newRow("accents") << QStringLiteral("L’École de Noël") << QStringLiteral("L’ecole de noel") << true;
        QTest::newRow("ligature") << QStringLiteral("Le Cœur et l’Œuf") << QStringLiteral("le coeur et l’oeuf") << true;
        QTest::newRow("cedilla") << QStringLiteral("Le garçon") << QStringLiteral("le garcon") << true;
        QTest::newRow("one letter apart") << QStringLiteral("Le chat") << QStringLiteral("Le chas") << false;
        QTest::newRow("apostrophe kept") << QStringLiteral("L’âne") << QStringLiteral("Lane") << false;
    }
    void folding()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(bool, same);
        QCOMPARE(Folded(first) == Folded(second), same);
    }

    // ---- dates ----

    void datesAreRealDistinctAndPast()
    {
        static const QRegularExpression shape(QStringLiteral("^\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}:\\d{2}$"));
        // Compared as written, without a time zone: a local time that a
        // daylight-saving change skips is still a real date and time.
        const QDateTime nowHere = QDateTime::currentDateTime();
        const QDateTime now(nowHere.date(), nowHere.time(), Qt::UTC);
        QHash<QString, int> seen;
        QStringList problems;
        for (const Joke& joke : m_jokes) {
            const QDate date = QDate::fromString(joke.creation.left(10), QStringLiteral("yyyy-MM-dd"));
            const QTime time = QTime::fromString(joke.creation.mid(11), QStringLiteral("HH:mm:ss"));
            if (!shape.match(joke.creation).hasMatch() || !date.isValid() || !time.isValid())
                problems << Named(joke) + QStringLiteral(": not a date: ") + joke.creation;
            else if (QDateTime(date, time, Qt::UTC) > now)
                problems << Named(joke) + QStringLiteral(": in the future: ") + joke.creation;
            if (seen.contains(joke.creation))
                problems << Named(joke) + QStringLiteral(": same date as joke %1").arg(seen.value(joke.creation));
            seen.insert(joke.creation, joke.id);
        }
        QVERIFY2(problems.isEmpty(), qPrintable(Listed(problems)));
    }

    // ---- near-copies ----

    void noTwoTextsAreNearCopies()
    {
        std::vector<Grams> grams;
        grams.reserve(m_jokes.size());
        for (const Joke& joke : m_jokes)
            grams.push_back(FiveGrams(joke.text));
        const Closest closest = ClosestPair(grams);
        QVERIFY(closest.first >= 0);
        const Joke& a = m_jokes[closest.first];
        const Joke& b = m_jokes[closest.second];
        // The index must find what a direct comparison finds.
        QCOMPARE(closest.overlap, Overlap(grams[closest.first], grams[closest.second]));
        qInfo("closest pair of texts: %s and %s, %.3f of their 5-grams shared", qPrintable(Named(a)),
              qPrintable(Named(b)), closest.overlap);
        QVERIFY2(closest.overlap < kNearCopy,
                 qPrintable(QStringLiteral("%1 and %2 look like the same joke").arg(Named(a), Named(b))));
    }

    void nearCopiesAreFound_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<bool>("copies");
        const QString joke = QStringLiteral(
            "Un escargot entre dans un restaurant, tout essoufflé, et demande une table pour une personne. "
            "Le serveur lui demande s’il a réservé. Oui, répond l’escargot, pour le mardi trois, mais il y "
            "avait une marche devant la porte.");
        QString reworded = joke;
        reworded.replace(QStringLiteral("tout essoufflé"), QStringLiteral("très fatigué"))
            .replace(QStringLiteral("le mardi trois"), QStringLiteral("le jeudi cinq"));
        QTest::newRow("reworded in two places") << joke << reworded << true;
        QTest::newRow("same opening, other joke")
            << joke
            << QStringLiteral("Un escargot entre dans un restaurant, tout essoufflé, et commande une salade. "
                              "Quand elle arrive, il la regarde longuement, puis il demande au serveur de la "
                              "couper en petits morceaux, parce qu’il a oublié ses dents à la maison.")
            << false;
        QTest::newRow("same question, other answer")
            << QStringLiteral("Quel est le comble pour un chef d’orchestre ?\nSe faire mener à la baguette.")
            << QStringLiteral("Quel est le comble pour un chef d’orchestre ?\nMonter sur scène avec la baguette du boulanger.")
            << false;
    }
    void nearCopiesAreFound()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(bool, copies);
        const std::vector<Grams> grams{FiveGrams(first), FiveGrams(second)};
        const Closest closest = ClosestPair(grams);
        QCOMPARE(closest.overlap >= kNearCopy, copies);
        QCOMPARE(closest.overlap, Overlap(grams[0], grams[1]));
    }
};

QTEST_GUILESS_MAIN(TestCollection)
#include "tst_collection.moc"
