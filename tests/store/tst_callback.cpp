// The row callback and the way statements report failures, on small databases.
#include "tests/store/StoreFixtures.h"
#include "base/Text.h"

#include <QTest>
#include <sqlite3.h>
#include <cstring>

namespace {
// A store with table rows(v) holding `count` rows "row 1".."row N" and a
// blague table with `count` jokes.
void Fill(MemoryStore& store, int count)
{
    // Builds the blague table with the five columns the list requests read, then fills it with
    // `count` rows whose titles are "Titre 1" to "Titre N"; a count of 0 leaves the table empty.
    QVERIFY(store.Run("CREATE TABLE blague (idBlague INTEGER PRIMARY KEY, titre TEXT, texte TEXT,"
                      " prefere TEXT, creation TEXT)"));
    // The inserts run inside one transaction, so the up to 1,200 rows of listCap are committed
    // together by the COMMIT below.
    QVERIFY(store.Run("BEGIN"));
    for (int i = 1; i <= count; ++i) {
        // For i = 3 the statement is INSERT INTO blague VALUES (3, 'Titre 3', 'texte', 'oui',
        // '2007-01-01').
        const QByteArray sql = QByteArray("INSERT INTO blague VALUES (") + QByteArray::number(i)
            + ", 'Titre " + QByteArray::number(i) + "', 'texte', 'oui', '2007-01-01')";
        QVERIFY(store.Run(sql.constData()));
    }
    QVERIFY(store.Run("COMMIT"));
}

// Runs `sql` the way the store runs its own requests: the text is copied into the store's m_szSql
// and Exec is given the request code and cap rule. It answers Exec's SQLite result code. By
// default no cap rule applies.
int Exec(MemoryStore& store, const char* sql, int request,
         CJokeStore::CapRule rule = CJokeStore::CapRule::None)
{
    // SafeCopy bounds the copy to the size of m_szSql.
    Text::SafeCopy(store.m_szSql, sql);
    return store.Exec(request, rule);
}
} // namespace

class TestCallback : public QObject {
    Q_OBJECT
private slots:
    // Each of the three list requests gets four row counts around the cap of 1,000. Up to 1,000
    // rows are all listed with SQLITE_OK and no "more" flag. Past 1,000, exactly 1,000 are listed,
    // m_bMore is set and the query ends with SQLITE_ABORT.
    void listCap_data()
    {
        QTest::addColumn<int>("request");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("listed");
        QTest::addColumn<bool>("more");
        QTest::addColumn<int>("rc");
        // The request codes are stored as int because the data column is declared as int.
        for (int request : {int(REQ_SEARCH_TEXT), int(REQ_SEARCH_CATEGORY), int(REQ_FAVOURITES)}) {
            const QByteArray r = QByteArray::number(request);
            QTest::newRow(r + ": 1 row") << request << 1 << 1 << false << SQLITE_OK;
            QTest::newRow(r + ": 1000 rows") << request << 1000 << 1000 << false << SQLITE_OK;
            // 1,001 is the first count past the cap, so it is the smallest count expected to
            // abort.
            QTest::newRow(r + ": 1001 rows") << request << 1001 << 1000 << true << SQLITE_ABORT;
            QTest::newRow(r + ": 1200 rows") << request << 1200 << 1000 << true << SQLITE_ABORT;
        }
    }
    void listCap()
    {
        QFETCH(int, request);
        QFETCH(int, rows);
        QFETCH(int, listed);
        QFETCH(bool, more);
        QFETCH(int, rc);
        MemoryStore store;
        store.OpenDatabase();
        Fill(store, rows);
        store.m_bMore = !more; // must be overwritten by the rows
        // Under ListCap the callback stops the statement once the cap is passed, so SQLite reports
        // SQLITE_ABORT instead of OK. For example, 1,200 rows give 1,000 results and SQLITE_ABORT.
        QCOMPARE(Exec(store, "SELECT titre from blague", request, CJokeStore::CapRule::ListCap), rc);
        QCOMPARE(int(store.results.size()), listed);
        QCOMPARE(store.m_bMore, more);
        // Hitting the cap is an expected end of the list, not an error, so no message may come
        // from it.
        QVERIFY2(store.messages.empty(), "the cap is not reported");
        // Rows reach AddResult in the order SELECT gives them. Every data row has at least one
        // row, so front() always has an element.
        QCOMPARE(store.results.front(), QByteArray("Titre 1"));
    }

    // Both starting values are tried, to show that an empty result writes nothing to m_bMore
    // rather than resetting it.
    void noRowLeavesTheFlag_data()
    {
        QTest::addColumn<bool>("before");
        QTest::newRow("was true") << true;
        QTest::newRow("was false") << false;
    }
    void noRowLeavesTheFlag()
    {
        QFETCH(bool, before);
        MemoryStore store;
        store.OpenDatabase();
        Fill(store, 3);
        store.m_bMore = before;
        // "where 0" yields no row, so the row callback never runs.
        QCOMPARE(Exec(store, "SELECT titre from blague where 0", REQ_SEARCH_TEXT,
                      CJokeStore::CapRule::ListCap),
                 SQLITE_OK);
        QCOMPARE(store.m_bMore, before);
        QVERIFY(store.results.empty());
    }

    // Only the exact text oui marks a favourite. A different case, a trailing blank, non and NULL
    // all give false.
    void jokeFlagAndText_data()
    {
        QTest::addColumn<QByteArray>("prefere");
        QTest::addColumn<bool>("favourite");
        QTest::newRow("oui") << QByteArray("'oui'") << true;
        QTest::newRow("Oui") << QByteArray("'Oui'") << false;
        QTest::newRow("oui with a blank") << QByteArray("'oui '") << false;
        QTest::newRow("OUI") << QByteArray("'OUI'") << false;
        QTest::newRow("non") << QByteArray("'non'") << false;
        QTest::newRow("NULL") << QByteArray("NULL") << false;
    }
    void jokeFlagAndText()
    {
        QFETCH(QByteArray, prefere);
        QFETCH(bool, favourite);
        MemoryStore store;
        store.OpenDatabase();
        // Starting from the opposite value proves that the row wrote the flag.
        store.m_bFavourite = !favourite;
        // A REQ_JOKE row carries the prefere value in column 0 and the joke text in column 1.
        const QByteArray sql = "SELECT " + prefere + ", 'Le texte de la blague'";
        QCOMPARE(Exec(store, sql.constData(), REQ_JOKE), SQLITE_OK);
        QCOMPARE(store.m_bFavourite, favourite);
        QCOMPARE(QByteArray(store.m_szJoke), QByteArray("Le texte de la blague"));
        QVERIFY(store.messages.empty());
    }

    void jokeRowsAndLimits()
    {
        MemoryStore store;
        store.OpenDatabase();
        // No row: both fields keep their values.
        Text::SafeCopy(store.m_szJoke, "avant");
        // Set so that a statement with no row can be seen to leave the flag alone.
        store.m_bFavourite = true;
        QCOMPARE(Exec(store, "SELECT 'non', 'x' WHERE 0", REQ_JOKE), SQLITE_OK);
        QCOMPARE(QByteArray(store.m_szJoke), QByteArray("avant"));
        QVERIFY(store.m_bFavourite);
        // Several rows: the last one wins.
        QCOMPARE(Exec(store, "SELECT 'oui', 'premier' UNION ALL SELECT 'non', 'dernier'", REQ_JOKE), SQLITE_OK);
        QCOMPARE(QByteArray(store.m_szJoke), QByteArray("dernier"));
        QVERIFY(!store.m_bFavourite);
        // A NULL text is an empty text.
        QCOMPARE(Exec(store, "SELECT 'oui', NULL", REQ_JOKE), SQLITE_OK);
        QCOMPARE(QByteArray(store.m_szJoke), QByteArray());
        // A text longer than the field is cut, never written past it.
        QCOMPARE(Exec(store, "SELECT 'non', printf('%.*c', 30000, 'z')", REQ_JOKE), SQLITE_OK);
        // printf('%.*c', 30000, 'z') builds a 30,000-character text in SQLite. The copy keeps
        // sizeof m_szJoke - 1 characters and the terminating NUL.
        QCOMPARE(std::strlen(store.m_szJoke), sizeof store.m_szJoke - 1);
    }

    // The count is read as the leading integer of column 0. NULL and non-numbers give 0, '42
    // blagues' gives 42, and a value past int range is expected to clamp to 2147483647.
    void count_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<int>("count");
        QTest::newRow("number") << QByteArray("123") << 123;
        QTest::newRow("zero") << QByteArray("0") << 0;
        QTest::newRow("NULL") << QByteArray("NULL") << 0;
        QTest::newRow("not a number") << QByteArray("'abc'") << 0;
        QTest::newRow("number then text") << QByteArray("'42 blagues'") << 42;
        QTest::newRow("huge") << QByteArray("'99999999999999999999'") << 2147483647;
    }
    void count()
    {
        QFETCH(QByteArray, value);
        QFETCH(int, count);
        MemoryStore store;
        store.OpenDatabase();
        // A value no row could give, so a result of 0 proves that the row wrote the field.
        store.m_nJokeCount = -7;
        QCOMPARE(Exec(store, ("SELECT " + value).constData(), REQ_COUNT), SQLITE_OK);
        QCOMPARE(store.m_nJokeCount, count);
    }

    // The shown date is assembled from fixed positions of the text: characters 8–9, then 5–6, then
    // 0–3, joined with dashes. Positions past the end give empty pieces. For example,
    // 'ABCDEFGHIJ…' gives "IJ", "FG" and "ABCD", so "IJ-FG-ABCD". '2007' gives "--2007", while
    // NULL gives an empty text and not "--".
    void lastUpdate_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QByteArray>("shown");
        QTest::newRow("date and time") << QByteArray("'2007-02-01 10:30'") << QByteArray("01-02-2007");
        QTest::newRow("date only") << QByteArray("'2007-01-31'") << QByteArray("31-01-2007");
        QTest::newRow("NULL") << QByteArray("NULL") << QByteArray("");
        QTest::newRow("year only") << QByteArray("'2007'") << QByteArray("--2007");
        QTest::newRow("year and month") << QByteArray("'2007-02'") << QByteArray("-02-2007");
        QTest::newRow("empty") << QByteArray("''") << QByteArray("--");
        // Only the first ten characters count, so the 300 trailing letters never reach the field.
        QTest::newRow("very long") << "'2008-06-27" + QByteArray(300, 'x') + "'" << QByteArray("27-06-2008");
        QTest::newRow("not a date") << QByteArray("'ABCDEFGHIJKLMNOPQRSTUVWXYZ'") << QByteArray("IJ-FG-ABCD");
    }
    void lastUpdate()
    {
        QFETCH(QByteArray, value);
        QFETCH(QByteArray, shown);
        MemoryStore store;
        store.OpenDatabase();
        // Zeroing the field first means a case that writes nothing reads as an empty string.
        std::memset(store.m_szLastUpdate, 0, sizeof store.m_szLastUpdate);
        QCOMPARE(Exec(store, ("SELECT " + value).constData(), REQ_LAST_UPDATE), SQLITE_OK);
        QCOMPARE(QByteArray(store.m_szLastUpdate), shown);
    }

    void lastUpdateOfAnEmptyTable()
    {
        MemoryStore store;
        store.OpenDatabase();
        Fill(store, 0);
        std::memset(store.m_szLastUpdate, 0, sizeof store.m_szLastUpdate);
        // MAX over an empty table yields one row holding NULL, which must show as an empty date.
        QCOMPARE(Exec(store, "SELECT MAX(creation) from blague", REQ_LAST_UPDATE), SQLITE_OK);
        QCOMPARE(QByteArray(store.m_szLastUpdate), QByteArray());
    }

    // Favourite ids are joined with commas into m_szFavouriteIds, up to 50 ids and 251 characters,
    // and the query aborts once either limit is passed. Fifty four-digit ids take 50 × 4 + 49 =
    // 249 characters and fit. Sixty ids stop at 50.
    void favouriteIds_data()
    {
        QTest::addColumn<int>("favourites");
        QTest::addColumn<int>("firstId");
        QTest::addColumn<int>("collected");
        QTest::addColumn<int>("rc");
        QTest::newRow("none") << 0 << 1 << 0 << SQLITE_OK;
        QTest::newRow("3") << 3 << 1 << 3 << SQLITE_OK;
        QTest::newRow("50") << 50 << 1 << 50 << SQLITE_OK;
        QTest::newRow("60") << 60 << 1 << 50 << SQLITE_ABORT;
        QTest::newRow("50 four-digit ids") << 50 << 1000 << 50 << SQLITE_OK;
        // 50 ids of 6 digits need 349 characters: the collection stops before
        // the first id that would not fit in 251.
        QTest::newRow("50 six-digit ids") << 50 << 100000 << 36 << SQLITE_ABORT;
    }
    // With six-digit ids, n ids take 7n − 1 characters. 36 ids give 251 characters, while a 37th
    // would make 258, so collection stops at 36.
    void favouriteIds()
    {
        QFETCH(int, favourites);
        QFETCH(int, firstId);
        QFETCH(int, collected);
        QFETCH(int, rc);
        MemoryStore store;
        store.OpenDatabase();
        // Only the two columns the statement reads are created.
        QVERIFY(store.Run("CREATE TABLE blague (idBlague INTEGER PRIMARY KEY, prefere TEXT)"));
        // Favourites inserted in reverse: the statement orders them.
        for (int i = favourites - 1; i >= 0; --i)
            QVERIFY(store.Run(("INSERT INTO blague VALUES (" + QByteArray::number(firstId + 2 * i)
                               + ", 'oui')")
                                  .constData()));
        // A non-favourite row with a far larger id; the prefere filter must keep it out of the
        // list.
        QVERIFY(store.Run("INSERT INTO blague VALUES (5000000, 'non')"));
        // The buffer and the count are reset so the comparisons below see only what this Exec
        // collected.
        store.m_szFavouriteIds[0] = '\0';
        store.m_nFavouriteIdCount = 0;
        QCOMPARE(Exec(store, "SELECT idBlague from blague where prefere = 'oui' order by idBlague",
                      REQ_FAVOURITE_IDS, CJokeStore::CapRule::FavouriteIdCap),
                 rc);
        QVERIFY(store.messages.empty());
        QCOMPARE(store.m_nFavouriteIdCount, collected);
        QByteArrayList expected;
        for (int i = 0; i < collected; ++i)
            expected << QByteArray::number(firstId + 2 * i);
        QCOMPARE(QByteArray(store.m_szFavouriteIds), expected.join(','));
        // Even when it aborts, the text never grows past the 251-character limit.
        QVERIFY(std::strlen(store.m_szFavouriteIds) <= 251);
    }

    // These requests, and a code the store does not know, must let every row fall through without
    // filling any list or field.
    void rowsIgnored_data()
    {
        QTest::addColumn<int>("request");
        QTest::newRow("load") << int(REQ_LOAD);
        QTest::newRow("clear favourites") << int(REQ_CLEAR_FAVOURITES);
        QTest::newRow("set favourite") << int(REQ_SET_FAVOURITE);
        QTest::newRow("unknown code") << 12345;
    }
    void rowsIgnored()
    {
        QFETCH(int, request);
        MemoryStore store;
        store.OpenDatabase();
        Text::SafeCopy(store.m_szJoke, "inchangé");
        store.m_nJokeCount = 9;
        // The rows have the shape a joke, a count or a date answer would have, so any request that
        // wrongly handled them would change a field checked below.
        QCOMPARE(Exec(store, "SELECT 'oui', 'x' UNION ALL SELECT '12', '2007-01-01'", request), SQLITE_OK);
        QVERIFY(store.results.empty());
        QVERIFY(store.keywords.empty());
        QCOMPARE(QByteArray(store.m_szJoke), QByteArray("inchangé"));
        QCOMPARE(store.m_nJokeCount, 9);
        // These two fields are never set in this test, so they must keep the values a fresh store
        // starts with.
        QCOMPARE(store.m_szLastUpdate[0], '\0');
        QCOMPARE(store.m_nFavouriteIdCount, 0);
    }

    void keywords()
    {
        MemoryStore store;
        store.OpenDatabase();
        // A NULL keyword is expected to arrive as an empty name rather than be skipped.
        QCOMPARE(Exec(store, "SELECT 'Animaux' UNION ALL SELECT NULL", REQ_KEYWORDS), SQLITE_OK);
        QCOMPARE(store.keywords.size(), std::size_t(2));
        QCOMPARE(store.keywords[0], QByteArray("Animaux"));
        QCOMPARE(store.keywords[1], QByteArray(""));
    }

    // A statement that fails in SQLite must give exactly one message, with the caption Erreur
    // SQLite, SQLite's own error text and the error icon.
    void failedStatementIsReportedOnce()
    {
        MemoryStore store;
        store.OpenDatabase();
        QVERIFY(Exec(store, "SELECT titre from pas_de_table", REQ_SEARCH_TEXT,
                     CJokeStore::CapRule::ListCap)
                != SQLITE_OK);
        QCOMPARE(int(store.messages.size()), 1);
        QCOMPARE(store.messages[0].caption, QStringLiteral("Erreur SQLite"));
        QCOMPARE(store.messages[0].text, QStringLiteral("no such table: pas_de_table"));
        QCOMPARE(store.messages[0].icon, MessageIcon::Error);
    }

    void withoutDatabaseNothingRuns()
    {
        // Without OpenDatabase, Exec is expected to answer SQLITE_OK without running anything, so
        // the count keeps its value.
        MemoryStore store; // never opened
        store.m_nJokeCount = 4;
        QCOMPARE(Exec(store, "SELECT count(*) from blague", REQ_COUNT), SQLITE_OK);
        QCOMPARE(store.m_nJokeCount, 4);
        // Loading and clearing favourites must also be quiet no-ops when there is no database.
        store.LoadJokeFile();
        store.ClearFavourites();
        QVERIFY(store.messages.empty());
    }
};

// Runs the test slots without creating a GUI application; the included moc file supplies the
// Q_OBJECT code of a class defined in this .cpp.
QTEST_GUILESS_MAIN(TestCallback)
#include "tst_callback.moc"
