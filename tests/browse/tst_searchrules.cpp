// What a typed text matches: case, accents and typography, for the search
// through the index, the scan and the marks alike.
#include "tests/browse/SearchFixture.h"
#include "base/Text.h"
#include "browse/Fold.h"
#include "browse/Marks.h"
#include "browse/SearchIndex.h"
#include "browse/TextSearch.h"
#include "browse/Queries.h"

#include <QTest>

namespace {

// Converts a Unicode literal to Windows-1252 bytes, because each row stores its text and typed
// text as single-byte strings before they reach the search functions.
QByteArray Cp(const QString& text)
{
    return Text::ToCp1252(text);
}

// One accented letter in both cases, with the plain letter it falls back to once accents are
// removed; the rows use base to check that the plain letter finds the accented one but not the
// reverse.
struct Accented {
    QChar upper;
    QChar lower;
    char base;
};

// Every accented letter of Windows-1252, as Unicode characters.
const Accented kAccented[] = {
    {u'À', u'à', 'a'},
    {u'Á', u'á', 'a'},
    {u'Â', u'â', 'a'},
    {u'Ã', u'ã', 'a'},
    {u'Ä', u'ä', 'a'},
    {u'Å', u'å', 'a'},
    {u'Ç', u'ç', 'c'},
    {u'È', u'è', 'e'},
    {u'É', u'é', 'e'},
    {u'Ê', u'ê', 'e'},
    {u'Ë', u'ë', 'e'},
    {u'Ì', u'ì', 'i'},
    {u'Í', u'í', 'i'},
    {u'Î', u'î', 'i'},
    {u'Ï', u'ï', 'i'},
    {u'Ñ', u'ñ', 'n'},
    {u'Ò', u'ò', 'o'},
    {u'Ó', u'ó', 'o'},
    {u'Ô', u'ô', 'o'},
    {u'Õ', u'õ', 'o'},
    {u'Ö', u'ö', 'o'},
    {u'Ø', u'ø', 'o'},
    {u'Ù', u'ù', 'u'},
    {u'Ú', u'ú', 'u'},
    {u'Û', u'û', 'u'},
    {u'Ü', u'ü', 'u'},
    {u'Ý', u'ý', 'y'},
    {u'Ÿ', u'ÿ', 'y'},
    {u'Š', u'š', 's'},
    {u'Ž', u'ž', 'z'},
};

// Another accented letter on the same base, or a null character.
QChar Sibling(const Accented& letter)
{
    // Returns the lowercase of the first entry on the same base that is a different letter. For à
    // the first entry is à itself, so it moves on and returns á; for á it returns à. The letters
    // ç, ñ, š and ž are alone on their base, so they get a null character.
    for (const Accented& other : kAccented)
        if (other.base == letter.base && other.lower != letter.lower)
            return other.lower;
    return QChar();
}

void AddRow(const QString& name, const QString& text, const QString& typed, bool found)
{
    // The row name goes in as UTF-8 so accented names print readably, while text and typed are
    // converted to Windows-1252.
    QTest::newRow(name.toUtf8().constData()) << Cp(text) << Cp(typed) << found;
}

} // namespace

class TestSearchRules : public QObject {
    Q_OBJECT
private slots:
    void rules_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("typed");
        QTest::addColumn<bool>("found");

        // Each accented letter between plain ones, so the typed text has four
        // characters.
        for (const Accented& a : kAccented) {
            // The plain letter is kept as a QString so it can be joined into row names and
            // uppercased.
            const QString base(QChar::fromLatin1(a.base));
            // The letter is set inside plain letters, for example é gives the text "abécd" and the
            // typed text "becd", so a match has to line up on both sides of the letter.
            auto in = [](QChar c) { return QStringLiteral("ab%1cd").arg(c); };
            auto typed = [](const QString& c) { return QStringLiteral("b%1cd").arg(c); };
            // A plain letter typed in either case finds the accented letter in either case.
            AddRow(base + " typed finds " + a.lower, in(a.lower), typed(base), true);
            AddRow(base + " typed finds " + a.upper, in(a.upper), typed(base), true);
            AddRow(base.toUpper() + " typed finds " + a.lower, in(a.lower), typed(base.toUpper()), true);
            // An accented letter typed finds the same accented letter in either case.
            AddRow(QString(a.lower) + " typed finds " + a.lower, in(a.lower), typed(a.lower), true);
            AddRow(QString(a.lower) + " typed finds " + a.upper, in(a.upper), typed(a.lower), true);
            AddRow(QString(a.upper) + " typed finds " + a.lower, in(a.lower), typed(a.upper), true);
            // An accent in the typed text is binding: é typed does not find a plain e, in either
            // case.
            AddRow(QString(a.lower) + " typed misses " + base, in(QChar::fromLatin1(a.base)), typed(a.lower), false);
            AddRow(QString(a.upper) + " typed misses " + base.toUpper(), in(QChar::fromLatin1(a.base).toUpper()),
                   typed(a.upper), false);
            // Different accents on one base do not find each other; letters with no sibling get no
            // such row.
            if (const QChar sibling = Sibling(a); !sibling.isNull())
                AddRow(QString(a.lower) + " typed misses " + sibling, in(sibling), typed(a.lower), false);
        }

        // The reader's words.
        AddRow("mûre finds mûre", "Une mûre.", "mûre", true);
        AddRow("mûre finds MÛRE", "UNE MÛRE.", "mûre", true);
        // The accent makes the difference, so neither the word with another accent nor the plain
        // word is found, even inside murmure.
        AddRow("mûre misses mère", "grand-mère", "mûre", false);
        AddRow("mûre misses mure", "un mur, une mure", "mûre", false);
        AddRow("mûre misses murmure", "un murmure", "mûre", false);
        AddRow("ecole finds École", "L'École", "ecole", true);
        AddRow("ÉCOLE finds école", "l'école", "ÉCOLE", true);
        // The typed three dots find the ellipsis character right after an accented letter.
        AddRow("santé before …", "excellente santé…", "santé...", true);
        // Typed text that stops at the accented letter is still found when an ellipsis follows.
        AddRow("marché before …", "il a marché…", "il a marché", true);

        // Typography: each member of a group finds every other.
        const QStringList groups[] = {
            {QStringLiteral("’"), QStringLiteral("‘"), QStringLiteral("'")},
            {QStringLiteral("«"), QStringLiteral("»"), QStringLiteral("“"), QStringLiteral("”"), QStringLiteral("\"")},
            {QStringLiteral("–"), QStringLiteral("—"), QStringLiteral("-")},
            {QStringLiteral("\u00A0"), QStringLiteral(" ")},
            {QStringLiteral("…"), QStringLiteral("...")},
            {QStringLiteral("œ"), QStringLiteral("Œ"), QStringLiteral("oe"), QStringLiteral("OE")},
            {QStringLiteral("æ"), QStringLiteral("Æ"), QStringLiteral("ae"), QStringLiteral("AE")},
        };
        // Counts groups from 1 so that each row name says which group it tests.
        int group = 0;
        for (const QStringList& members : groups) {
            ++group;
            // Every ordered pair, including a member paired with itself; for example group 6 types
            // "yoezw" against "xyŒzw".
            for (const QString& inText : members)
                for (const QString& typed : members)
                    AddRow(QStringLiteral("group %1: %2 typed finds %3").arg(group).arg(typed, inText),
                           "xy" + inText + "zw", "y" + typed + "zw", true);
        }
        AddRow("cœur typed finds coeur", "Mon coeur", "cœur", true);
        AddRow("coeur typed finds CŒUR", "MON CŒUR", "coeur", true);
        // The two letters of oe must be adjacent: a blank between them in the text is not skipped.
        AddRow("oe typed misses o e", "un o e", "n oe", false);
        // Three typed dots need three in the text; two are not enough.
        AddRow("... typed misses ..", "fin..", "fin...", false);

        // What stays as it is.
        AddRow("digits", "en 2024 !", "2024", true);
        AddRow("digits differ", "en 2025 !", "2024", false);
        AddRow("superscript is no digit", "n¹ 23", "n1 2", false);
        // The % typed folds to a blank, so "100%" finds "100 " and never the % sign itself.
        AddRow("% stands for a blank", "a 100 % et 100 ans", "100%", true);
        AddRow("% does not find %", "100%!", "100%", false);
        // The _ typed also folds to a blank; it neither matches a literal _ nor stands for any
        // character.
        AddRow("_ stands for a blank", "a b est", "a_b est", true);
        AddRow("_ does not find _", "a_b est", "a_b est", false);
        AddRow("_ is no wildcard", "axb est", "a_b est", false);
        AddRow("ß stays", "Straße", "straße", true);
        AddRow("ß is not s", "Strase", "straße", false);
        // The signs × and ÷ are not folded into each other.
        AddRow("× is no letter", "a 2×3", " 2÷3", false);
    }
    void rules()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, typed);
        QFETCH(bool, found);

        // The rule itself, and the marks.
        std::string work;
        // The key is folded once and then shared by TextContains, and the work buffer is scratch
        // space for that call.
        const std::string key = Browse::SearchKey(typed.constData());
        QCOMPARE(Browse::TextContains(text.constData(), std::size_t(text.size()), key, work), found);
        // FindMarks is given the unfolded typed text and has to reach the same verdict.
        QCOMPARE(!Browse::FindMarks(text.constData(), typed.constData()).empty(), found);

        // The search, through the index and by the scan, in the title and
        // in the text.
        SearchStore store;
        // Record 7 carries the text as its title and record 8 carries it in its body, so each
        // scope should return exactly one title, or none.
        QVERIFY(store.Insert(7, text, QByteArray("rien")));
        QVERIFY(store.Insert(8, QByteArray("Titre"), text));
        const auto index = Browse::SearchIndex::Build(store.m_db);
        QVERIFY(index);
        const QByteArrayList none;
        for (int scope = 0; scope < 2; ++scope) {
            // Scope 0 searches titles and so returns the text as the title; scope 1 searches the
            // body and returns "Titre".
            const QByteArray title = scope == 0 ? text : QByteArray("Titre");
            const std::vector<QByteArray> expected = found ? std::vector<QByteArray>{title} : std::vector<QByteArray>{};
            const auto viaIndex = Browse::RunTextSearch(store, index.get(), typed.constData(), scope);
            const auto viaScan = Browse::ScanTextSearch(store, typed.constData(), scope);
            QVERIFY(viaIndex.ran && viaScan.ran);
            QCOMPARE(viaIndex.titles.ToVector(), expected);
            QCOMPARE(viaScan.titles.ToVector(), expected);
        }
        // None of the searches may leave a message in the store.
        QVERIFY(store.messages.empty());
    }

    // The typed text is folded once, the same way for every use.
    void searchKey_data()
    {
        QTest::addColumn<QByteArray>("typed");
        QTest::addColumn<QByteArray>("key");
        QTest::newRow("capitals") << Cp("ÉCOLE Œuf") << Cp("école oeuf");
        QTest::newRow("quotes") << Cp("« l’âne »") << Cp("\" l'âne \"");
        // The % and the _ each fold to a single blank: "100%_x" becomes "100", two blanks, then
        // "x".
        QTest::newRow("wildcards") << QByteArray("100%_x") << QByteArray("100  x");
        QTest::newRow("dots and dashes") << Cp("a…b—c–d") << Cp("a...b-c-d");
    }
    void searchKey()
    {
        QFETCH(QByteArray, typed);
        QFETCH(QByteArray, key);
        QCOMPARE(QByteArray::fromStdString(Browse::SearchKey(typed.constData())), key);
    }

    // What the index holds is the folded text without its accents, byte for
    // byte, whatever the byte, also after text already folded.
    void indexFoldingIsFoldThenBase()
    {
        // Tries every byte value between two letters. FoldBase appends to what the string already
        // holds, which is why the "ab" prefix has to survive and is prepended to the expected
        // value.
        for (int b = 0; b < 256; ++b) {
            const char byte[] = {'x', static_cast<char>(b), 'y'};
            std::string folded;
            Browse::FoldText(byte, sizeof byte, folded);
            std::string base = "ab";
            Browse::FoldBase(byte, sizeof byte, base);
            QCOMPARE(QByteArray::fromStdString(base), "ab" + QByteArray::fromStdString(Browse::BaseKey(folded)));
        }
    }
};

QTEST_GUILESS_MAIN(TestSearchRules)
#include "tst_searchrules.moc"
