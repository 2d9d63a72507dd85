// Escaping, statements and listing reports of the browse modes, and the order
// of titles; no window involved.
#include "base/Cp1252Literal.h"
#include "browse/Queries.h"
#include "browse/TitleOrder.h"
#include "base/Text.h"

#include <QTest>
#include <sqlite3.h>
#include <cstring>

// Qt Test runs each private slot as a test; a slot named X_data fills the table of rows that slot
// X then reads one row at a time with QFETCH.
class TestQueries : public QObject {
    Q_OBJECT
private slots:
    // SanitizeForSql doubles each quote and turns % and _ into spaces, since both are LIKE
    // wildcards; DoubleQuotes only doubles quotes, for an = comparison. For example, "'''" becomes
    // six quotes under both, and CP1252 accented bytes pass through unchanged.
    void sanitize_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QByteArray>("like");   // SanitizeForSql
        QTest::addColumn<QByteArray>("equals"); // DoubleQuotes
        QTest::newRow("plain") << QByteArray("blague") << QByteArray("blague") << QByteArray("blague");
        QTest::newRow("quote") << QByteArray(QL_CP1252("l'âne")) << QByteArray(QL_CP1252("l''âne")) << QByteArray(QL_CP1252("l''âne"));
        QTest::newRow("percent") << QByteArray("100%") << QByteArray("100 ") << QByteArray("100%");
        QTest::newRow("underscore") << QByteArray("a_b") << QByteArray("a b") << QByteArray("a_b");
        QTest::newRow("quotes only") << QByteArray("'''") << QByteArray("''''''") << QByteArray("''''''");
        QTest::newRow("injection") << QByteArray("x' OR '1'='1") << QByteArray("x'' OR ''1''=''1")
                                   << QByteArray("x'' OR ''1''=''1");
        QTest::newRow("accents untouched") << QByteArray(QL_CP1252("été œ")) << QByteArray(QL_CP1252("été œ"))
                                           << QByteArray(QL_CP1252("été œ"));
        QTest::newRow("empty") << QByteArray() << QByteArray() << QByteArray();
    }
    void sanitize()
    {
        QFETCH(QByteArray, input);
        QFETCH(QByteArray, like);
        QFETCH(QByteArray, equals);
        // Every input row fits in 256 bytes even after doubling: "'''" grows to six quotes plus
        // the terminator.
        char a[256];
        char b[256];
        Text::SafeCopy(a, input.constData());
        Text::SafeCopy(b, input.constData());
        Browse::SanitizeForSql(a);
        Browse::DoubleQuotes(b);
        QCOMPARE(QByteArray(a), like);
        QCOMPARE(QByteArray(b), equals);
    }

    // Seven quotes would double to fourteen bytes, which cannot fit in most of these sizes, so the
    // escaping has to cut the text.
    void cutNeverSplitsADoubledQuote_data()
    {
        QTest::addColumn<int>("size");
        for (int size : {2, 3, 4, 5, 8, 9})
            QTest::newRow(qPrintable(QString::number(size))) << size;
    }
    // A cut that kept one quote of a pair would close the SQL literal early. For size 8 the result
    // must be under 8 bytes and of even length, so at most 6 bytes, three whole pairs.
    void cutNeverSplitsADoubledQuote()
    {
        QFETCH(int, size);
        // Zero-filling the 16 bytes leaves a terminator after the seven quotes written by memset.
        char text[16] = {};
        std::memset(text, '\'', 7);
        Browse::SanitizeForSql(text, size_t(size));
        const size_t length = std::strlen(text);
        QVERIFY(length < size_t(size));
        QCOMPARE(length % 2, size_t(0)); // only whole pairs
    }

    void escapedTextStaysOneLiteral_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::newRow("closing quote") << QByteArray("x'");
        QTest::newRow("statement") << QByteArray("'; DROP TABLE blague; --");
        QTest::newRow("always true") << QByteArray("' OR 1=1 OR titre like '");
        QTest::newRow("comment") << QByteArray("*/ '/*");
        // 127 quotes double to 254 bytes, which with the terminator exactly fills the 256-byte
        // buffer.
        QTest::newRow("127 quotes") << QByteArray(127, '\'');
    }
    void escapedTextStaysOneLiteral()
    {
        // Whatever the input, the statement is one complete SELECT with a
        // single LIKE literal: the engine prepares it with nothing left over.
        QFETCH(QByteArray, input);
        char escaped[256];
        Text::SafeCopy(escaped, input.constData());
        Browse::SanitizeForSql(escaped);
        // Each scope value is tried, so every statement shape that BuildTextSearch produces gets
        // checked.
        for (int scope : {0, 1, 2}) {
            // The buffer is far larger than any statement built from a 256-byte escaped text.
            char sql[20480];
            Browse::BuildTextSearch(sql, sizeof sql, scope, escaped);
            sqlite3* db = nullptr;
            sqlite3_open(":memory:", &db);
            // The table must exist with these columns, or prepare would fail on unknown names
            // before the literal is ever tested.
            sqlite3_exec(db, "CREATE TABLE blague (titre, texte)", nullptr, nullptr, nullptr);
            sqlite3_stmt* statement = nullptr;
            const char* tail = nullptr;
            // Preparing only the first statement and then requiring an empty tail shows that
            // nothing follows it; an injected "; DROP TABLE" would leave a non-empty tail.
            QCOMPARE(sqlite3_prepare_v2(db, sql, -1, &statement, &tail), SQLITE_OK);
            QCOMPARE(QByteArray(tail), QByteArray());
            // A read-only statement confirms that the text did not turn the SELECT into a
            // statement that writes.
            QVERIFY(sqlite3_stmt_readonly(statement));
            sqlite3_finalize(statement);
            sqlite3_close(db);
        }
    }

    // These are exact strings: scope 0 searches the title, 1 the text, and -1 both, joined with
    // or.
    void statements()
    {
        char sql[512];
        Browse::BuildTextSearch(sql, sizeof sql, 0, "abc");
        QCOMPARE(QByteArray(sql), QByteArray("SELECT titre from blague where titre like '%abc%'"));
        Browse::BuildTextSearch(sql, sizeof sql, 1, "abc");
        QCOMPARE(QByteArray(sql), QByteArray("SELECT titre from blague where texte like '%abc%'"));
        Browse::BuildTextSearch(sql, sizeof sql, -1, "abc");
        QCOMPARE(QByteArray(sql),
                 QByteArray("SELECT titre from blague where titre like '%abc%' or texte like '%abc%'"));
        // The category name is passed already doubled, so the builder does not escape it again.
        Browse::BuildCategoryListing(sql, sizeof sql, QL_CP1252("Histoires d''école"));
        QCOMPARE(QByteArray(sql), QByteArray(QL_CP1252("SELECT A.titre from blague A, mot_cle B, a_pour_mot_cle C where "
                                                       "B.nom ='Histoires d''école' and B.idMotCle = C.idMotCle and "
                                                       "A.idBlague = C.idBlague")));
        // The flag picks 'oui' for true and 'non' for false.
        Browse::BuildFavouriteUpdate(sql, sizeof sql, true, "T");
        QCOMPARE(QByteArray(sql), QByteArray("UPDATE blague set prefere = 'oui' where titre = 'T'"));
        Browse::BuildFavouriteUpdate(sql, sizeof sql, false, "T");
        QCOMPARE(QByteArray(sql), QByteArray("UPDATE blague set prefere = 'non' where titre = 'T'"));
    }

    // The wording depends on rc as well as on more. "search one" has more set but rc 0 and still
    // reads "1 blague trouvée", while only SQLITE_ABORT gives the "premières" form. A failed
    // search (SQLITE_ERROR) still reports the 3 rows it read.
    void reports_data()
    {
        QTest::addColumn<int>("listing");
        QTest::addColumn<int>("rc");
        QTest::addColumn<bool>("more");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("text");
        const int t = int(Browse::Listing::TextSearch), c = int(Browse::Listing::Category),
                  f = int(Browse::Listing::Favourites);
        // A count of 0 gives "Aucune", 1 gives the singular, and anything above 1 gives the plural
        // with its agreement.
        QTest::newRow("search none") << t << 0 << false << 0 << QStringLiteral("Aucune blague trouvée contenant 'l'âne'");
        QTest::newRow("search one") << t << 0 << true << 1 << QStringLiteral("1 blague trouvée contenant 'l'âne'");
        QTest::newRow("search many") << t << 0 << false << 50 << QStringLiteral("50 blagues trouvées contenant 'l'âne'");
        QTest::newRow("search capped") << t << SQLITE_ABORT << true << 1000 << QStringLiteral("1000 premières blagues contenant 'l'âne'");
        QTest::newRow("search failed") << t << SQLITE_ERROR << false << 3 << QStringLiteral("3 blagues trouvées contenant 'l'âne'");
        QTest::newRow("category none") << c << 0 << false << 0 << QStringLiteral("Aucune blague trouvée dans la catégorie");
        QTest::newRow("category one") << c << 0 << false << 1 << QStringLiteral("1 blague trouvée dans la catégorie");
        QTest::newRow("category many") << c << 0 << false << 7 << QStringLiteral("7 blagues trouvées dans la catégorie");
        QTest::newRow("category capped") << c << SQLITE_ABORT << true << 1000 << QStringLiteral("1000 premières blagues de la catégorie");
        QTest::newRow("favourites none") << f << 0 << false << 0 << QStringLiteral("Aucune blague préférée");
        QTest::newRow("favourites one") << f << 0 << false << 1 << QStringLiteral("1 blague préférée");
        QTest::newRow("favourites many") << f << 0 << false << 2 << QStringLiteral("2 blagues préférées");
        QTest::newRow("favourites capped") << f << SQLITE_ABORT << true << 1000 << QStringLiteral("1000 premières blagues préférées");
    }
    void reports()
    {
        QFETCH(int, listing);
        QFETCH(int, rc);
        QFETCH(bool, more);
        QFETCH(int, count);
        QFETCH(QString, text);
        QCOMPARE(Browse::ListingReport(Browse::Listing(listing), rc, more, count, QStringLiteral("l'âne")), text);
    }

    // The search text is inserted literally, so %1 and %2 in it are not taken as placeholders and
    // filled in.
    void searchTextWithPlaceholdersShownAsTyped()
    {
        QCOMPARE(Browse::ListingReport(Browse::Listing::TextSearch, 0, false, 2, QStringLiteral("%1 %2")),
                 QStringLiteral("2 blagues trouvées contenant '%1 %2'"));
    }

    void searchTextSpan_data()
    {
        QTest::addColumn<int>("rc");
        QTest::addColumn<bool>("more");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("search");
        QTest::newRow("none") << 0 << false << 0 << QStringLiteral("l'âne");
        QTest::newRow("one") << 0 << false << 1 << QStringLiteral("l'âne");
        QTest::newRow("many") << 0 << false << 50 << QStringLiteral("chat");
        QTest::newRow("capped") << SQLITE_ABORT << true << 1000 << QStringLiteral("chat");
        QTest::newRow("ends with a quote") << 0 << false << 2 << QStringLiteral("aujourd'");
        QTest::newRow("the text is a number") << 0 << false << 1234 << QStringLiteral("1234");
        QTest::newRow("placeholders") << 0 << false << 2 << QStringLiteral("%1 %2");
        QTest::newRow("long") << 0 << false << 3 << QString(127, QLatin1Char('x'));
    }
    // Every row is checked, whatever its count or wording, because the text is always placed
    // between quotes at the end of the line.
    void searchTextSpan()
    {
        QFETCH(int, rc);
        QFETCH(bool, more);
        QFETCH(int, count);
        QFETCH(QString, search);
        const QString status = Browse::ListingReport(Browse::Listing::TextSearch, rc, more, count, search);
        const Browse::ReportSpan span = Browse::SearchTextSpan(status, search);
        // Exactly the text, between its quotes, at the line's end.
        QVERIFY2(span.start > 0, qPrintable(status));
        QCOMPARE(span.length, search.size());
        QCOMPARE(status.mid(span.start, span.length), search);
        // The character just before the span must be the opening quote. In "… contenant
        // 'aujourd''", the span covers aujourd' and includes its own quote.
        QCOMPARE(status.mid(span.start - 1, 1), QStringLiteral("'"));
        // Only the closing quote may follow the span, so start + length + 1 equals the status
        // length.
        QCOMPARE(span.start + span.length + 1, status.size());
    }

    // Each row breaks one condition: no quotes, the text not at the end, or a different text. All
    // of them must give -1.
    void searchTextSpanWithoutTheText_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("search");
        QTest::newRow("another listing's line") << QStringLiteral("7 blagues trouvées dans la catégorie") << "chat";
        QTest::newRow("a failure's message") << QStringLiteral("no such table: blague") << "blague";
        QTest::newRow("the text unquoted") << QStringLiteral("3 blagues trouvées contenant chat") << "chat";
        QTest::newRow("the text quoted, not at the end") << QStringLiteral("'chat' : aucune") << "chat";
        QTest::newRow("another text") << QStringLiteral("2 blagues trouvées contenant 'chien'") << "chat";
    }
    void searchTextSpanWithoutTheText()
    {
        QFETCH(QString, status);
        QFETCH(QString, search);
        QCOMPARE(Browse::SearchTextSpan(status, search).start, qsizetype(-1));
    }

    // Each row is already in the expected order. Accents sort by their base letter, case does not
    // separate words, numbers compare by value (2 before 10), and Œ sorts as "oe".
    void frenchOrder_data()
    {
        QTest::addColumn<QStringList>("sorted");
        QTest::newRow("accents by their letter") << QStringList{"Ecole", "École buissonnière", "Écureuil", "Eden", "Zoo"};
        QTest::newRow("case does not split") << QStringList{"abeille", "Âne", "arbre", "Bateau"};
        QTest::newRow("numbers in order") << QStringList{"Blague 2", "Blague 10", "Blague 100"};
        QTest::newRow("oe ligature") << QStringList{"Odeur", "Œuf", "Ours"};
    }
    void frenchOrder()
    {
        QFETCH(QStringList, sorted);
        // Each adjacent pair is checked both ways, so Compare must be antisymmetric as well as
        // ordering the list.
        for (int i = 0; i + 1 < sorted.size(); ++i) {
            QVERIFY2(TitleOrder::Compare(sorted[i], sorted[i + 1]) < 0, qPrintable(sorted[i] + " < " + sorted[i + 1]));
            QVERIFY(TitleOrder::Compare(sorted[i + 1], sorted[i]) > 0);
        }
        // A title compared with itself must give 0.
        QCOMPARE(TitleOrder::Compare(sorted[0], sorted[0]), 0);
    }
};

// QTEST_GUILESS_MAIN builds a main that runs the tests with a QCoreApplication, so no GUI is
// created.
QTEST_GUILESS_MAIN(TestQueries)
#include "tst_queries.moc"
