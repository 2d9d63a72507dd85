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
#include <iterator>
#include <limits>
#include <memory>
#include <sqlite3.h>
#include <utility>
#include <vector>

namespace {

// One row of blague, plus the names of its categories. Both are read once in initTestCase.
// creation stays as text so that the date tests see exactly what was stored.
struct Joke {
    int id = 0;
    QString title;
    QString text;
    QString creation;
    QStringList categories;
};

// Lower case, accents taken off, œ and æ written out: two titles that differ
// only by these are the same title to a reader.
QString Folded(QString text)
{
    // œ and æ have no Unicode decomposition, so they are written out by hand before the accents
    // are stripped.
    text.replace(QChar(0x0153), QLatin1String("oe")).replace(QChar(0x0152), QLatin1String("OE"));
    text.replace(QChar(0x00E6), QLatin1String("ae")).replace(QChar(0x00C6), QLatin1String("AE"));
    // NFD splits a letter such as é into e followed by a combining accent. Dropping the
    // non-spacing marks then leaves the bare letter, so "Noël" becomes "Noel" and finally "noel".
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
    // The folded text is cut at every character that is neither a letter nor a digit. For example,
    // "Tu n’es qu’un con." gives tu, n, es, qu, un, con.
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
    // Flushes the last word when the text ends on a letter or digit.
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
    // Lines are split on '\n' only. An empty text still gives one empty line, which the
    // NoBlankLine rule would report.
    const QStringList lines = text.split(QLatin1Char('\n'));
    switch (rule) {
    case TextRule::Length:
        // Both bounds are inclusive: 40 and 3,000 characters pass, 39 and 3,001 fail.
        if (text.size() < 40 || text.size() > 3000)
            return QStringLiteral("%1 characters").arg(text.size());
        return {};
    case TextRule::EndsTrimmed:
        // trimmed() strips any whitespace at either end, including a final line break.
        if (text != text.trimmed())
            return QStringLiteral("blank at the start or end");
        return {};
    case TextRule::NoBlankLine:
        // A line made only of spaces counts as blank too.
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
        // `open` tracks whether a « is still waiting for its ». A second « while open, a » while
        // closed, or an open one at the end each break the rule. For example, "« Oui. » « Non."
        // ends open.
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
            // Only the first em dash of each line is located. A position above 0 is a dash inside
            // the line; position 0 must be followed by a space.
            const qsizetype at = line.indexOf(QChar(0x2014));
            if (at > 0)
                return QStringLiteral("em dash inside a line: \"%1\"").arg(line);
            if (at == 0 && !line.startsWith(QStringLiteral("\u2014 ")))
                return QStringLiteral("em dash without a space: \"%1\"").arg(line);
        }
        return {};
    case TextRule::Typography:
        // The three checks run in this order, and only the first fault found is reported.
        if (text.contains(QLatin1Char('\'')))
            return QStringLiteral("straight apostrophe");
        if (text.contains(QLatin1Char('"')))
            return QStringLiteral("straight double quote");
        if (text.contains(QLatin1String("...")))
            return QStringLiteral("three dots");
        return {};
    }
    // Reached only for a value outside the enum.
    return QStringLiteral("unknown rule");
}

// Words that must never appear in a joke read to children, compared with
// whole folded words (so "garçon" never trips "con").
const QStringList kForbiddenWords = {
    QStringLiteral("con"),
    QStringLiteral("conne"),
    QStringLiteral("connard"),
    QStringLiteral("merde"),
    QStringLiteral("putain"),
    QStringLiteral("pute"),
    QStringLiteral("salope"),
    QStringLiteral("cul"),
    QStringLiteral("chier"),
    QStringLiteral("bordel"),
    QStringLiteral("foutre"),
    QStringLiteral("bite"),
    QStringLiteral("couille"),
    QStringLiteral("couilles"),
    QStringLiteral("encule"),
    QStringLiteral("niquer"),
};

// Answers the first forbidden word in reading order. The list holds folded forms because the text
// is folded by Words before comparison, so "CON" and "qu’un con" both match "con".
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

// Texts of fewer than five words give no 5-gram. Seven words give three. A 5-gram repeated within
// one text is counted once, because the result is a set.
Grams FiveGrams(const QString& text)
{
    const QStringList words = Words(text);
    Grams grams;
    for (qsizetype i = 0; i + 5 <= words.size(); ++i)
        grams.insert(words.mid(i, 5).join(QLatin1Char(' ')));
    return grams;
}

// Example: a text with 10 5-grams and one with 30, sharing 4, overlap by 4 / 10 = 0.4. When either
// set is empty the answer is 0 rather than a division by zero.
double Overlap(const Grams& a, const Grams& b)
{
    const qsizetype smaller = std::min(a.size(), b.size());
    if (smaller == 0)
        return 0;
    // The loop walks the smaller set, so its size is also the denominator.
    const Grams& few = a.size() <= b.size() ? a : b;
    const Grams& many = a.size() <= b.size() ? b : a;
    qsizetype shared = 0;
    for (const QString& gram : few)
        if (many.contains(gram))
            ++shared;
    return double(shared) / double(smaller);
}

// The overlap starts at 0 and the indexes at -1, which is what stays when no two texts share a
// 5-gram.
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
    // Texts are visited in increasing index order and each 5-gram occurs once per set. So every
    // list in holders is ascending and free of duplicates.
    QHash<QString, QList<int>> holders;
    for (int i = 0; i < int(grams.size()); ++i)
        for (const QString& gram : grams[i])
            holders[gram].append(i);
    // After this loop, each pair that shares 5-grams maps to the number of 5-grams it shares.
    // Pairs that share none are never stored.
    QHash<quint64, int> shared;
    for (const QList<int>& texts : std::as_const(holders))
        for (qsizetype a = 0; a < texts.size(); ++a)
            for (qsizetype b = a + 1; b < texts.size(); ++b)
                ++shared[(quint64(texts[a]) << 32) | quint32(texts[b])];
    Closest closest;
    for (auto it = shared.cbegin(); it != shared.cend(); ++it) {
        const int a = int(it.key() >> 32);
        const int b = int(it.key() & 0xFFFFFFFFu);
        // The same denominator as Overlap, so both compute the same quotient from the same
        // integers.
        const qsizetype smaller = std::min(grams[a].size(), grams[b].size());
        const double overlap = double(it.value()) / double(smaller);
        // Strictly greater, so among equal overlaps the first one met in the hash's iteration
        // order is kept.
        if (overlap > closest.overlap)
            closest = {overlap, a, b};
    }
    return closest;
}

// Above this share two texts are taken for the same joke told twice. The
// highest overlap between two distinct jokes of the collection, measured
// after its editorial pass (1,069 jokes), is 0.400, reached by several pairs
// of short name riddles: their shared question ("ont une fille. Comment
// s'appelle-t-elle") is 4 of the 10 5-grams of the shorter one.
// A copy reworded in a few places stays well above one half.
constexpr double kNearCopy = 0.5;

// At most this many offending jokes are named in a failure message.
QString Listed(const QStringList& problems)
{
    // With 11 problems, the message reads "11 found: " followed by the first 8 entries and "… and
    // 3 more".
    QStringList shown = problems.mid(0, 8);
    if (problems.size() > shown.size())
        shown << QStringLiteral("… and %1 more").arg(problems.size() - shown.size());
    return QStringLiteral("%1 found: %2").arg(problems.size()).arg(shown.join(QLatin1String("; ")));
}

QString Named(const Joke& joke)
{
    // Example: 42 "Le chat".
    return QStringLiteral("%1 \"%2\"").arg(joke.id).arg(joke.title);
}

// ---- editorial rules ----

// Things a joke may only mention once they were part of everyday life in
// France, with the year they became common: a joke dated before that year
// is an anachronism. Each entry is a run of folded words, matched as whole
// words, so "appliquer" never trips "appli" and "tablette de chocolat"
// never trips "tablette tactile".
struct Technology {
    // Folded words separated by single spaces, matched in this order as a run of whole words.
    const char* words;
    // The first year in which the technology may appear; a joke dated that year passes.
    int year;
};
// Searched in this order, so when a text names several technologies that came too late, the first
// one listed here is reported. "wi fi" also matches "wi-fi", because a hyphen ends a word.
const Technology kTechnologies[] = {
    {"sms", 2000},
    {"texto", 2001},
    {"mp3", 2003},
    {"webcam", 2003},
    {"cle usb", 2003},
    {"messagerie instantanee", 2003},
    {"blog", 2005},
    {"gps", 2005},
    {"wifi", 2005},
    {"wi fi", 2005},
    {"skype", 2006},
    {"podcast", 2006},
    {"youtube", 2007},
    {"facebook", 2008},
    {"ecran tactile", 2009},
    {"smartphone", 2010},
    {"smartphones", 2010},
    {"appli", 2010},
    {"applis", 2010},
    {"tablette tactile", 2010},
    {"twitter", 2010},
    {"tweet", 2010},
    {"mode avion", 2010},
    {"correcteur automatique", 2010},
    {"correction automatique", 2010},
    {"robot aspirateur", 2012},
    {"aspirateur robot", 2012},
    {"voiture electrique", 2012},
    {"velo electrique", 2012},
    {"hashtag", 2012},
    {"accepter les cookies", 2013},
    {"imprimante 3d", 2013},
    {"instagram", 2013},
    {"pas un robot", 2014},
    {"selfie", 2014},
    {"drone", 2014},
    {"whatsapp", 2014},
    {"netflix", 2014},
    {"groupe de discussion", 2014},
    {"emoji", 2015},
    {"montre connectee", 2015},
    {"paiement sans contact", 2016},
    {"assistant vocal", 2017},
    {"enceinte connectee", 2017},
    {"trottinette electrique", 2018},
    {"visio", 2020},
    {"visioconference", 2020},
    {"teletravail", 2020},
    {"qr code", 2020},
};

// The first technology of the list that `text` names although it was not
// common yet in `year`, or an empty string.
QString TechnologyTooLate(const QString& text, int year)
{
    // Entries that were already common in `year` are skipped. Example: "Il a garé sa voiture
    // électrique." in 2011 folds to a run "voiture electrique", and since 2012 > 2011 that entry
    // is returned.
    const QStringList words = Words(text);
    for (const Technology& technology : kTechnologies) {
        if (technology.year <= year)
            continue;
        const QStringList wanted = QString::fromUtf8(technology.words).split(QLatin1Char(' '));
        // Slides a window of the entry's length over the words and compares word by word.
        for (qsizetype i = 0; i + wanted.size() <= words.size(); ++i)
            if (words.mid(i, wanted.size()) == wanted)
                return QString::fromUtf8(technology.words);
    }
    return {};
}

// The trades a "comble" joke is about: "Quel est le comble pour un
// plombier ?", and the short follow-ups of a list ("Et pour un couvreur ?",
// "Pour une couturière ?"). A trade is the folded words after the article,
// without an age in front ("un vieux marin" is a sailor too).
QStringList ComblesTrades(const QString& text)
{
    QStringList trades;
    // A quick exit: a text without "comble pour" has no trade, even if it has a line starting with
    // "Pour un".
    if (!text.contains(QLatin1String("comble pour"), Qt::CaseInsensitive))
        return trades;
    // Matches either "comble pour" anywhere, or "pour" / "et pour" at the start of a line
    // (multiline mode). An article follows, then the trade is captured lazily up to an optional
    // space and the first ? or comma. Example: "Et pour un chef d’orchestre ?" captures "chef
    // d’orchestre", which Words turns into "chef d orchestre".
    static const QRegularExpression asked(QStringLiteral(
                                              "(?:comble pour|^(?:et )?pour) (?:une |un |deux |les |le |la |l\u2019)([^?,\\n]+?) ?[?,]"),
                                          QRegularExpression::CaseInsensitiveOption | QRegularExpression::MultilineOption);
    static const QStringList ages = {QStringLiteral("vieux"), QStringLiteral("vieille"), QStringLiteral("jeune"),
                                     QStringLiteral("petit"), QStringLiteral("petite")};
    for (auto it = asked.globalMatch(text); it.hasNext();) {
        QStringList words = Words(it.next().captured(1));
        // Age words are dropped from the front only while another word remains, so a trade that is
        // just "petit" is kept.
        while (words.size() > 1 && ages.contains(words.front()))
            words.removeFirst();
        if (!words.isEmpty())
            trades << words.join(QLatin1Char(' '));
    }
    return trades;
}

// Trades that get a "comble" in more than one joke of `texts`, each with
// the indexes of the jokes that use it.
QHash<QString, QList<int>> RepeatedTrades(const QStringList& texts)
{
    // A text is added at most once per trade, so a trade asked twice in one joke counts as one
    // use.
    QHash<QString, QList<int>> users;
    for (int i = 0; i < int(texts.size()); ++i)
        for (const QString& trade : ComblesTrades(texts[i]))
            if (!users[trade].contains(i))
                users[trade].append(i);
    // Keeps only the trades used by two or more jokes. A trade seen in a single joke is erased, as
    // in the "twice in one joke" case.
    for (auto it = users.begin(); it != users.end();)
        it = it.value().size() > 1 ? std::next(it) : users.erase(it);
    return users;
}

// Formulas that weigh on the reading when they come back too often: the
// riddle of a couple's child whose name makes a pun ("Monsieur et Madame …
// ont un fils. Comment s'appelle-t-il ?") and the "comble" question.
enum class Formula { NameRiddle,
                     Comble };

bool Uses(Formula formula, const QString& text)
{
    switch (formula) {
    case Formula::NameRiddle:
        // The riddle needs both phrases; "Monsieur et Madame" is matched case-sensitively and
        // "appelle" anywhere. A couple with no naming question does not count.
        return text.contains(QLatin1String("Monsieur et Madame")) && text.contains(QStringLiteral("appelle"));
    case Formula::Comble:
        return text.contains(QLatin1String("comble pour"), Qt::CaseInsensitive);
    }
    // Reached only for a value outside the enum.
    return false;
}

// No formula may be used by this share of the jokes or more.
constexpr double kFormulaShare = 0.05;

// An empty list gives 0. Otherwise the answer is users over all texts. For example, 1 in 20 is
// exactly 0.05 and already too many, while 1 in 21 is about 0.048.
double FormulaShare(Formula formula, const QStringList& texts)
{
    if (texts.isEmpty())
        return 0;
    const auto users = std::count_if(texts.cbegin(), texts.cend(), [formula](const QString& text) { return Uses(formula, text); });
    return double(users) / double(texts.size());
}

// A joke filed under Toto must have Toto in it, in its title or its text.
bool NamesToto(const QString& title, const QString& text)
{
    // Joined with a line break so that the last word of the title and the first word of the text
    // stay separate words. Since whole folded words are compared, "Totoro" is not "toto".
    return Words(title + QLatin1Char('\n') + text).contains(QLatin1String("toto"));
}

} // namespace

// Registers the enums so they can be used as QTest data columns.
Q_DECLARE_METATYPE(TextRule)
Q_DECLARE_METATYPE(Formula)

class TestCollection : public QObject {
    Q_OBJECT

    std::unique_ptr<TempWorkDir> m_dir;
    // The store and m_jokes are filled once in initTestCase and shared, read-only, by every test
    // of the class.
    std::unique_ptr<MemoryStore> m_store;
    std::vector<Joke> m_jokes;

    // toInt answers 0 when the scalar is empty or not a number.
    int Count(const char* sql) { return m_store->Scalar(sql).toInt(); }

private slots:
    // The data file the build packs, copied where the program reads it and
    // loaded by the program's loader.
    void initTestCase()
    {
        // A fresh temporary working folder for this test run.
        m_dir = std::make_unique<TempWorkDir>();
        // The data file is copied under the name QuolibracLite.qlb, the name Collection::Install
        // also writes.
        QVERIFY(QFile::copy(QStringLiteral(QL_TEST_DATA_FILE), m_dir->Path() + QStringLiteral("/QuolibracLite.qlb")));
        m_store = std::make_unique<MemoryStore>();
        // The database must be open before LoadJokeFile, which reads the data file into it.
        // loadsWithoutAnyMessage later checks that loading reported nothing.
        m_store->OpenDatabase();
        QVERIFY(m_store->m_db);
        m_store->LoadJokeFile();

        sqlite3_stmt* st = nullptr;
        // Ordered by id, so position in m_jokes follows id order.
        QCOMPARE(sqlite3_prepare_v2(m_store->m_db, "SELECT idBlague, titre, texte, creation FROM blague ORDER BY idBlague",
                                    -1, &st, nullptr),
                 SQLITE_OK);
        // Reads column i of the statement's current row as CP-1252 bytes of the length SQLite
        // reports, converted to a QString.
        auto column = [st](int i) {
            return Text::FromCp1252(reinterpret_cast<const char*>(sqlite3_column_text(st, i)),
                                    sqlite3_column_bytes(st, i));
        };
        while (sqlite3_step(st) == SQLITE_ROW)
            m_jokes.push_back({sqlite3_column_int(st, 0), column(1), column(2), column(3), {}});
        sqlite3_finalize(st);

        QCOMPARE(sqlite3_prepare_v2(m_store->m_db,
                                    "SELECT l.idBlague, m.nom FROM a_pour_mot_cle l JOIN mot_cle m ON m.idMotCle = l.idMotCle",
                                    -1, &st, nullptr),
                 SQLITE_OK);
        // m_jokes no longer grows at this point, so pointers into it stay valid.
        QHash<int, Joke*> byId;
        for (Joke& joke : m_jokes)
            byId.insert(joke.id, &joke);
        // A link whose joke id is not in blague is skipped here; the counts test catches such
        // links.
        while (sqlite3_step(st) == SQLITE_ROW)
            if (Joke* joke = byId.value(sqlite3_column_int(st, 0)))
                joke->categories << column(1);
        sqlite3_finalize(st);
    }

    void cleanupTestCase()
    {
        // The store is released before the folder it reads from is removed.
        m_store.reset();
        m_dir.reset();
    }

    void loadsWithoutAnyMessage()
    {
        // On failure, the message lists the captions of whatever was reported while loading.
        QVERIFY2(m_store->messages.empty(), qPrintable(m_store->Captions().join(QLatin1String(", "))));
        // Every row of blague must have been read into m_jokes.
        QCOMPARE(int(m_jokes.size()), Count("SELECT count(*) FROM blague"));
    }

    // ---- sizes, categories and what searches find ----

    void counts_data()
    {
        QTest::addColumn<QByteArray>("sql");
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        // Used as the maximum when a row has no upper bound.
        const int any = std::numeric_limits<int>::max();
        QTest::newRow("jokes") << QByteArray("SELECT count(*) FROM blague") << 1000 << any;
        QTest::newRow("categories") << QByteArray("SELECT count(*) FROM mot_cle") << 20 << any;
        // LEFT JOIN keeps jokes without a category as a count of 0, so such a joke makes this
        // minimum fail.
        QTest::newRow("fewest categories of a joke")
            << QByteArray("SELECT min(n) FROM (SELECT count(l.idMotCle) AS n FROM blague b"
                          " LEFT JOIN a_pour_mot_cle l ON l.idBlague = b.idBlague GROUP BY b.idBlague)")
            << 1 << 3;
        QTest::newRow("most categories of a joke")
            << QByteArray("SELECT max(n) FROM (SELECT count(l.idMotCle) AS n FROM blague b"
                          " LEFT JOIN a_pour_mot_cle l ON l.idBlague = b.idBlague GROUP BY b.idBlague)")
            << 1 << 3;
        // The same LEFT JOIN from the category side: an empty category shows as 0.
        QTest::newRow("fewest jokes in a category")
            << QByteArray("SELECT min(n) FROM (SELECT count(l.idBlague) AS n FROM mot_cle m"
                          " LEFT JOIN a_pour_mot_cle l ON l.idMotCle = m.idMotCle GROUP BY m.idMotCle)")
            << 20 << any;
        // Counts links that point at a missing joke or a missing category; none may exist.
        QTest::newRow("links to no joke or no category")
            << QByteArray("SELECT count(*) FROM a_pour_mot_cle l WHERE l.idBlague NOT IN (SELECT idBlague FROM blague)"
                          " OR l.idMotCle NOT IN (SELECT idMotCle FROM mot_cle)")
            << 0 << 0;
        // The search the program starts with, and everyday words that fill
        // the list to its cap of 50.
        QTest::newRow("texts holding aujou") << QByteArray("SELECT count(*) FROM blague WHERE texte LIKE '%aujou%'") << 10 << 50;
        // A minimum of 51 ensures the search yields more rows than the list's cap of 50.
        QTest::newRow("texts holding chez") << QByteArray("SELECT count(*) FROM blague WHERE texte LIKE '%chez%'") << 51 << any;
        QTest::newRow("texts holding pour") << QByteArray("SELECT count(*) FROM blague WHERE texte LIKE '%pour%'") << 51 << any;
        QTest::newRow("texts holding elle") << QByteArray("SELECT count(*) FROM blague WHERE texte LIKE '%elle%'") << 51 << any;
    }
    void counts()
    {
        QFETCH(QByteArray, sql);
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        // An empty answer means the query gave no value at all, which is a failure in itself
        // rather than a count of 0.
        const QByteArray value = m_store->Scalar(sql.constData());
        QVERIFY2(!value.isEmpty(), "the query answered nothing");
        const int n = value.toInt();
        QVERIFY2(n >= minimum && n <= maximum,
                 qPrintable(QStringLiteral("%1, expected %2 to %3").arg(n).arg(minimum).arg(maximum)));
    }

    void idsRunFromOneWithoutGap()
    {
        QCOMPARE(Count("SELECT min(idBlague) FROM blague"), 1);
        // With ids starting at 1, the highest id equal to the row count leaves no room for a gap,
        // as long as the ids are distinct.
        QCOMPARE(Count("SELECT max(idBlague) FROM blague"), Count("SELECT count(*) FROM blague"));
    }

    // ---- titles ----

    void titlesAreShortAndUnique()
    {
        // Keyed by folded title, so titles that differ only by case, accents or ligatures collide.
        QHash<QString, const Joke*> seen;
        QStringList problems;
        for (const Joke& joke : m_jokes) {
            // The length limit is checked on the title as stored, up to 80 characters inclusive.
            if (joke.title.isEmpty() || joke.title != joke.title.trimmed() || joke.title.size() > 80)
                problems << Named(joke) + QStringLiteral(": empty, padded or over 80 characters");
            const QString key = Folded(joke.title);
            if (const Joke* other = seen.value(key))
                problems << Named(joke) + QStringLiteral(" is the title of ") + Named(*other);
            // Overwritten on each insert, so a third duplicate is reported against the second.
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
            // Every joke is checked, and only the first fault of each text for the rule is kept.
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
        // A dialogue that keeps every rule. Each rule is run on it once, as the case that must not
        // be flagged.
        const QString ok = QStringLiteral("— Bonjour, docteur.\n— « Asseyez-vous », dit-il, « et attendez… »");
        const std::pair<TextRule, const char*> rules[] = {
            {TextRule::Length, "length"},
            {TextRule::EndsTrimmed, "ends"},
            {TextRule::NoBlankLine, "blank line"},
            {TextRule::NoDoubledBlank, "doubled blank"},
            {TextRule::NoTrailingBlank, "trailing blank"},
            {TextRule::Guillemets, "guillemets"},
            {TextRule::EmDash, "em dash"},
            {TextRule::Typography, "typography"},
        };
        // addRow formats the tag, e.g. "well-formed dialogue, em dash".
        for (const auto& [rule, name] : rules)
            QTest::addRow("well-formed dialogue, %s", name) << rule << ok << false;
        // The four lengths straddle both inclusive bounds of the Length rule.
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
        // The » comes before any «, so the checker stops at it before reaching the trailing blank.
        QTest::newRow("closing first") << TextRule::Guillemets << QStringLiteral("» non « ") << true;
        QTest::newRow("never closed") << TextRule::Guillemets << QStringLiteral("« Oui. » « Non.") << true;
        QTest::newRow("em dash as an aside") << TextRule::EmDash << QStringLiteral("Il vient — enfin — ce soir.") << true;
        // The first line is fine; the dash inside the second line is what fails.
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
            // Title and text are checked together, with a line break between them so no word spans
            // both.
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
        // "garçon" folds to "garcon" and "conte" is a word of its own, so neither contains "con"
        // as a whole word.
        QTest::newRow("inside garçon") << QStringLiteral("Le garçon du café, un conte.") << QString();
        // "calculs" and "bordelais" contain forbidden words only as parts of longer words.
        QTest::newRow("inside a longer word") << QStringLiteral("Elle recule, ses calculs bordelais en main.") << QString();
        QTest::newRow("alone") << QStringLiteral("Quel con !") << QStringLiteral("con");
        // The typographic apostrophe ends words, so "qu’un con" gives qu, un, con.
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
        // The apostrophe is kept by Folded, so "L’âne" folds to "l’ane", which differs from
        // "lane".
        QTest::newRow("apostrophe kept") << QStringLiteral("L’âne") << QStringLiteral("Lane") << false;
    }
    void folding()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(bool, same);
        QCOMPARE(Folded(first) == Folded(second), same);
    }

    // ---- editorial rules ----

    void technologyExistedAtTheJokesDate()
    {
        QStringList problems;
        for (const Joke& joke : m_jokes) {
            // The first four characters of the creation date. A non-numeric start gives year 0,
            // and every listed technology would then be too late.
            const int year = joke.creation.left(4).toInt();
            const QString word = TechnologyTooLate(joke.title + QLatin1Char('\n') + joke.text, year);
            if (!word.isEmpty())
                problems << Named(joke) + QStringLiteral(": \"%1\" in %2").arg(word).arg(year);
        }
        QVERIFY2(problems.isEmpty(), qPrintable(Listed(problems)));
    }

    void technologyTooLateIsFound_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("year");
        QTest::addColumn<QString>("found");
        QTest::newRow("video meeting in 2006") << QStringLiteral("Pendant la réunion en visio, le chat passe devant l’écran.") << 2006
                                               << QStringLiteral("visio");
        QTest::newRow("video meeting in 2021") << QStringLiteral("Pendant la réunion en visio, le chat passe devant l’écran.") << 2021
                                               << QString();
        QTest::newRow("two words, in capitals") << QStringLiteral("Mamie a mis son téléphone en MODE AVION.") << 2007
                                                << QStringLiteral("mode avion");
        // 2012 is the entry's own year, which is allowed.
        QTest::newRow("the year it became common") << QStringLiteral("Il a garé sa voiture électrique.") << 2012 << QString();
        QTest::newRow("a year before") << QStringLiteral("Il a garé sa voiture électrique.") << 2011
                                       << QStringLiteral("voiture electrique");
        // SMS (2000) and texto (2001) were both common by 2005.
        QTest::newRow("a text message in 2005") << QStringLiteral("Elle m’envoie un SMS et un texto par jour.") << 2005 << QString();
        QTest::newRow("inside a longer word") << QStringLiteral("« Appliquer, rincer, recommencer. »") << 2006 << QString();
        QTest::newRow("words apart") << QStringLiteral("Une tablette de chocolat, tactile et fondante.") << 2006 << QString();
        // "cookies" alone is no entry; only the three-word run "accepter les cookies" is.
        QTest::newRow("cookies on a plate") << QStringLiteral("Mamie a fait des cookies.") << 2005 << QString();
        QTest::newRow("cookies on a web page") << QStringLiteral("Mamie a cliqué sur « Accepter les cookies ».") << 2005
                                               << QStringLiteral("accepter les cookies");
    }
    void technologyTooLateIsFound()
    {
        QFETCH(QString, text);
        QFETCH(int, year);
        QFETCH(QString, found);
        QCOMPARE(TechnologyTooLate(text, year), found);
    }

    void oneComblePerTrade()
    {
        QStringList texts;
        for (const Joke& joke : m_jokes)
            texts << joke.text;
        // Indexes in the result are positions in texts, built in m_jokes order, so they index
        // m_jokes directly.
        const QHash<QString, QList<int>> repeated = RepeatedTrades(texts);
        QStringList problems;
        for (auto it = repeated.cbegin(); it != repeated.cend(); ++it) {
            QStringList jokes;
            for (int i : it.value())
                jokes << Named(m_jokes[i]);
            problems << it.key() + QStringLiteral(": ") + jokes.join(QLatin1String(", "));
        }
        QVERIFY2(problems.isEmpty(), qPrintable(Listed(problems)));
    }

    void comblesTradesAreFound_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("trades");
        QTest::newRow("one question") << QStringLiteral("Quel est le comble pour un plombier ?\nSe noyer dans un verre d’eau.")
                                      << QStringList{QStringLiteral("plombier")};
        QTest::newRow("a list with follow-ups")
            << QStringLiteral("Quel est le comble pour un cycliste ?\nPerdre les pédales.\nPour une couturière ?\n"
                              "Perdre le fil.\nEt pour un chef d’orchestre ? Se faire mener à la baguette.")
            << QStringList{QStringLiteral("cycliste"), QStringLiteral("couturiere"), QStringLiteral("chef d orchestre")};
        QTest::newRow("a comma after the trade") << QStringLiteral("Quel est le comble pour un pâtissier, le soir de Noël ?\nSe prendre une bûche.")
                                                 << QStringList{QStringLiteral("patissier")};
        QTest::newRow("an age in front") << QStringLiteral("Quel est le comble pour un vieux marin ?\nAttraper le mal de terre.")
                                         << QStringList{QStringLiteral("marin")};
        // No "comble pour" anywhere, so the quick exit answers an empty list despite "Pour un".
        QTest::newRow("no comble") << QStringLiteral("Pour un dentiste, c’est une bonne journée.") << QStringList{};
        // "comble," is not followed by "pour", so nothing is captured.
        QTest::newRow("comble without a trade") << QStringLiteral("Le comble, c’est qu’il pleut.") << QStringList{};
    }
    void comblesTradesAreFound()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, trades);
        QCOMPARE(ComblesTrades(text), trades);
    }

    void repeatedTradesAreFound_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QStringList>("repeated");
        const QString sailor = QStringLiteral("Quel est le comble pour un marin ?\nVoir ses projets tomber à l’eau.");
        const QString oldSailor = QStringLiteral("Quel est le comble pour un vieux marin ?\nAttraper le mal de terre.");
        const QString list = QStringLiteral("Quel est le comble pour un cycliste ? Perdre les pédales.\n"
                                            "Et pour un marin ? Avoir le mal de mer.");
        const QString plumber = QStringLiteral("Quel est le comble pour un plombier ?\nNe pas passer l’éponge.");
        QTest::newRow("two trades") << QStringList{sailor, plumber} << QStringList{};
        QTest::newRow("the same trade twice") << QStringList{sailor, oldSailor} << QStringList{QStringLiteral("marin")};
        // The plumber appears once, while the sailor appears in the list's follow-up and in the
        // old sailor's question once the age is dropped.
        QTest::newRow("inside a list") << QStringList{plumber, list, oldSailor} << QStringList{QStringLiteral("marin")};
        QTest::newRow("twice in one joke") << QStringList{sailor + QLatin1Char('\n') + oldSailor} << QStringList{};
    }
    void repeatedTradesAreFound()
    {
        QFETCH(QStringList, texts);
        QFETCH(QStringList, repeated);
        // Sorted because QHash keys come in no set order.
        QStringList found = RepeatedTrades(texts).keys();
        found.sort();
        QCOMPARE(found, repeated);
    }

    void formulasStayUnderTheirShare_data()
    {
        QTest::addColumn<Formula>("formula");
        QTest::newRow("name riddle") << Formula::NameRiddle;
        QTest::newRow("comble") << Formula::Comble;
    }
    void formulasStayUnderTheirShare()
    {
        QFETCH(Formula, formula);
        QStringList texts;
        for (const Joke& joke : m_jokes)
            texts << joke.text;
        const double share = FormulaShare(formula, texts);
        // Logs the measured share even when the test passes.
        qInfo("%s: %.1f %% of the jokes", QTest::currentDataTag(), 100 * share);
        // A share of 0 would mean Uses no longer recognises the formula, which would make the
        // limit below meaningless.
        QVERIFY2(share > 0, "the formula is not recognised any more");
        // The limit is strict: a share of exactly 5 % fails.
        QVERIFY2(share < kFormulaShare, qPrintable(QStringLiteral("%1 %").arg(100 * share, 0, 'f', 1)));
    }

    void formulaSharesAreMeasured_data()
    {
        QTest::addColumn<Formula>("formula");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<bool>("tooMany");
        const QString riddle = QStringLiteral("Monsieur et Madame Tare ont un fils. Comment s’appelle-t-il ?\nGuy. Guy Tare.");
        const QString comble = QStringLiteral("Quel est le comble pour un plombier ?\nNe pas passer l’éponge.");
        const QString other = QStringLiteral("— Docteur, j’ai mal partout.\n— Vous avez le doigt cassé.");
        const QString couple = QStringLiteral("Monsieur et Madame Martin partent en vacances sans leurs valises.");
        // Builds `total` copies of `other`, then places `text` at the evenly spaced positions i ×
        // total / times. For 3 in 20 these are 0, 6 and 13.
        auto mix = [&other](const QString& text, int times, int total) {
            QStringList texts(total, other);
            for (int i = 0; i < times; ++i)
                texts[i * total / times] = text;
            return texts;
        };
        QTest::newRow("riddle, 1 in 21") << Formula::NameRiddle << mix(riddle, 1, 21) << false;
        QTest::newRow("riddle, 1 in 20") << Formula::NameRiddle << mix(riddle, 1, 20) << true;
        QTest::newRow("riddle, 3 in 20") << Formula::NameRiddle << mix(riddle, 3, 20) << true;
        // The couple text lacks "appelle", so ten of them in 20 still give a share of 0.
        QTest::newRow("couple without a riddle") << Formula::NameRiddle << mix(couple, 10, 20) << false;
        QTest::newRow("comble, 4 in 100") << Formula::Comble << mix(comble, 4, 100) << false;
        QTest::newRow("comble, 11 in 100") << Formula::Comble << mix(comble, 11, 100) << true;
        // The riddle has no "comble pour", so 11 in 100 riddles give no comble at all.
        QTest::newRow("riddles do not count as combles") << Formula::Comble << mix(riddle, 11, 100) << false;
    }
    void formulaSharesAreMeasured()
    {
        QFETCH(Formula, formula);
        QFETCH(QStringList, texts);
        QFETCH(bool, tooMany);
        QCOMPARE(FormulaShare(formula, texts) >= kFormulaShare, tooMany);
    }

    // Categories come from the link table, read in initTestCase.
    void totoTagOnlyWhereTotoIs()
    {
        QStringList problems;
        for (const Joke& joke : m_jokes)
            if (joke.categories.contains(QLatin1String("Toto")) && !NamesToto(joke.title, joke.text))
                problems << Named(joke);
        QVERIFY2(problems.isEmpty(), qPrintable(Listed(problems)));
    }

    void totoIsNamed_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("named");
        QTest::newRow("in the text") << QStringLiteral("La dictée") << QStringLiteral("— Toto, où est ta dictée ?") << true;
        QTest::newRow("in the title only") << QStringLiteral("Toto et le recto") << QStringLiteral("Il récite sa poésie.") << true;
        // The apostrophe splits "d’Toto" into d and toto.
        QTest::newRow("after an apostrophe") << QStringLiteral("La règle") << QStringLiteral("C’est l’idée d’Toto.") << true;
        QTest::newRow("another child") << QStringLiteral("La confiture") << QStringLiteral("— Maman, pourquoi papa a de la confiture sur les doigts ?")
                                       << false;
        QTest::newRow("inside another name") << QStringLiteral("Le voisin") << QStringLiteral("Il s’appelle Totoro.") << false;
    }
    void totoIsNamed()
    {
        QFETCH(QString, title);
        QFETCH(QString, text);
        QFETCH(bool, named);
        QCOMPARE(NamesToto(title, text), named);
    }

    // ---- dates ----

    void datesAreRealDistinctAndPast()
    {
        // The shape is checked first; QDate and QTime then reject values such as 2007-02-30 that
        // the pattern alone accepts.
        static const QRegularExpression shape(QStringLiteral("^\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}:\\d{2}$"));
        // Compared as written, without a time zone: a local time that a
        // daylight-saving change skips is still a real date and time.
        const QDateTime nowHere = QDateTime::currentDateTime();
        // The current local wall-clock fields are tagged UTC, like each creation date below, so
        // the comparison is made on the written fields with no zone shift.
        const QDateTime now(nowHere.date(), nowHere.time(), Qt::UTC);
        QHash<QString, int> seen;
        QStringList problems;
        for (const Joke& joke : m_jokes) {
            const QDate date = QDate::fromString(joke.creation.left(10), QStringLiteral("yyyy-MM-dd"));
            // mid(11) takes everything after the date and the space.
            const QTime time = QTime::fromString(joke.creation.mid(11), QStringLiteral("HH:mm:ss"));
            if (!shape.match(joke.creation).hasMatch() || !date.isValid() || !time.isValid())
                problems << Named(joke) + QStringLiteral(": not a date: ") + joke.creation;
            else if (QDateTime(date, time, Qt::UTC) > now)
                problems << Named(joke) + QStringLiteral(": in the future: ") + joke.creation;
            // Duplicates are checked even for malformed dates, and are reported against the latest
            // earlier joke with the same text.
            if (seen.contains(joke.creation))
                problems << Named(joke) + QStringLiteral(": same date as joke %1").arg(seen.value(joke.creation));
            seen.insert(joke.creation, joke.id);
        }
        QVERIFY2(problems.isEmpty(), qPrintable(Listed(problems)));
    }

    // ---- near-copies ----

    void noTwoTextsAreNearCopies()
    {
        // One 5-gram set per joke, in m_jokes order, so the indexes of ClosestPair point into
        // m_jokes.
        std::vector<Grams> grams;
        grams.reserve(m_jokes.size());
        for (const Joke& joke : m_jokes)
            grams.push_back(FiveGrams(joke.text));
        const Closest closest = ClosestPair(grams);
        // Fails if no two texts share even one 5-gram, since no pair is then found.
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
        // Two phrases are replaced; most 5-grams away from them survive, so the overlap stays
        // above one half.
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
        // Only two texts are compared, so any pair found is this one.
        const std::vector<Grams> grams{FiveGrams(first), FiveGrams(second)};
        const Closest closest = ClosestPair(grams);
        QCOMPARE(closest.overlap >= kNearCopy, copies);
        // When the texts share no 5-gram, ClosestPair keeps its overlap of 0 and Overlap also
        // answers 0, so the comparison still holds.
        QCOMPARE(closest.overlap, Overlap(grams[0], grams[1]));
    }
};

// Runs the slots without a GUI application; the moc file included below holds the code generated
// for this class.
QTEST_GUILESS_MAIN(TestCollection)
#include "tst_collection.moc"
