// The in-memory joke database: its handle, the shared SQL buffer, the row
// callback and the fields it fills, the data-file loader and the favourite
// flags at start and exit.
//
// The main window derives from CJokeStore, so the callback writes straight into
// the window (its lists and fields), while tests and benchmarks derive their own
// small owner and use the same code without any window. The store shows nothing
// itself: every failure goes to its owner through ReportMessage.
#pragma once

#include "store/DataFile.h"
#include "store/StoreMessage.h"

#include <cstddef>

struct sqlite3;

enum RequestCode {
    REQ_LOAD = 10,
    REQ_KEYWORDS = 20,
    REQ_SEARCH_TEXT = 30,
    REQ_SEARCH_CATEGORY = 40,
    REQ_FAVOURITES = 50,
    REQ_JOKE = 60,
    REQ_COUNT = 70,
    REQ_LAST_UPDATE = 80,
    REQ_CLEAR_FAVOURITES = 90,
    REQ_SET_FAVOURITE = 100,
    REQ_FAVOURITE_IDS = 110,
    // The title of one joke picked by its rank (the random joke).
    REQ_PICK_TITLE = 120,
};

class CJokeStore;

// The callback's argument: who receives the rows and what they are.
struct QueryContext {
    CJokeStore* owner;
    int request;
};

// Row callback of every statement (sqlite3_exec form). Returns 0 to go on, -1 to
// stop the statement (sqlite3_exec then answers SQLITE_ABORT).
int QueryCallback(void* context, int columnCount, char** values, char** columnNames);

// Most titles a listing keeps (the first ones in stored order; the list
// shows thousands of titles at once without slowing down), and most favourite
// ids collected at exit (what the settings file holds).
constexpr int kMaxListed = 1000;
constexpr int kMaxFavouriteIds = 50;

class CJokeStore {
public:
    static constexpr std::size_t kSqlSize = DataFile::kRecordBufferSize;
    static constexpr std::size_t kMaxRecordBody = DataFile::kMaxRecordBody;
    static constexpr const char* kDataFileName = DataFile::kFileName;

    CJokeStore();
    virtual ~CJokeStore();
    CJokeStore(const CJokeStore&) = delete;
    CJokeStore& operator=(const CJokeStore&) = delete;

    // Opens the in-memory database (defensive mode on, no attached database,
    // temporary storage in memory); a failure reports the engine's message
    // under "Erreur SQLite" and leaves m_db null.
    void OpenDatabase();
    void CloseDatabase();

    // Reads the data file record by record, deciphers each one into m_szSql and
    // executes it. The file is outside input: while it loads, only what a
    // collection needs may run (creating tables and indexes, inserting rows,
    // reading them back), each record gets at most kLoadStepBudget steps of
    // the engine, and at most kMaxRecordMessages failed records are reported
    // one by one, the others in one last count. See the .cpp for what happens
    // with a damaged file. `path` is where the file is (the caller finds it);
    // messages name the file.
    void LoadJokeFile(const char* path = kDataFileName);

    // Failed records a load reports one by one; the failures past them are
    // counted in one more message.
    static constexpr int kMaxRecordMessages = 3;
    // The engine's work one record may take, in virtual machine steps (see
    // the .cpp for why this measure and this figure).
    static constexpr long long kLoadStepBudget = 5000000;
    // How often the steps are counted: the handler runs every this many.
    static constexpr int kLoadProgressPeriod = 1000;
    // The whole load's budgets, from the data file's size: engine steps, and
    // the engine's memory beyond what it held before the load (sound
    // collections take a few times their file's size). Past either, the load
    // stops and the program starts with what loaded.
    static constexpr long long LoadTotalStepBudget(long long fileSize)
    {
        return 4 * kLoadStepBudget + 20 * fileSize;
    }
    static constexpr long long LoadHeapBudget(long long fileSize) { return 64LL * 1024 * 1024 + 32 * fileSize; }
    // The longest text or blob value a load may make: no record can hold a
    // longer one.
    static constexpr std::size_t kLoadMaxValueLength = DataFile::kRecordBufferSize;

    // Whether there is a collection to query: a database, and a load that did
    // not end without the jokes table (missing, unreadable or empty file, or
    // no record that made it). Without one, every statement of the program
    // would fail the same way, so none runs: the load's own message is the
    // only one the user gets.
    bool HasCollection() const { return m_db && !m_bNoCollection; }

    // Runs the statement in m_szSql with QueryCallback and `request`. Without a
    // collection (see HasCollection) nothing runs and SQLITE_OK is answered, as
    // for a statement that found no row. A failure is reported under "Erreur
    // SQLite" unless the callback stopped the statement at its own cap
    // (`capStops`).
    enum class CapRule { None,
                         ListCap,
                         FavouriteIdCap };
    int Exec(int request, CapRule capStops = CapRule::None);

    // Reports an engine error text under "Erreur SQLite" and releases it.
    void ReportSqlError(char* errorText);
    // The "Erreur" message of a data file that cannot be opened or read.
    void ReportUnreadableDataFile();

    // Favourite flags: cleared at start, re-marked from the saved list, collected
    // at exit into `saved` (kept unchanged when the collection fails).
    void ClearFavourites();
    // Marks the jokes of a saved list "12,40,311": only pieces that are runs
    // of decimal digits (blanks around them allowed) reach the SQL; any other
    // piece is skipped. The saved value is split directly, so a list longer
    // than m_szFavouriteIds is applied whole. The first statement that fails
    // ends it: the others would fail the same way.
    void RestoreFavourites(const char* saved);
    // Collects the favourite ids (at most 50, by id) into `saved`. Without a
    // collection, or when the collection fails, `saved` keeps its value.
    void CollectFavourites(char* saved, std::size_t size);

    // What the callback writes (see QueryCallback).
    int m_nJokeCount = 0;
    char m_szLastUpdate[32] = {};
    bool m_bMore = false;
    // Most titles a listing keeps: kMaxListed; only the benchmarks set
    // another, to measure the listings at another cap.
    int m_nListCap = kMaxListed;
    char m_szJoke[20480] = {};
    bool m_bFavourite = false;
    int m_nFavouriteIdCount = 0;
    char m_szFavouriteIds[252] = {};
    // The title REQ_PICK_TITLE found (empty when none).
    char m_szPickedTitle[128] = {};

    sqlite3* m_db = nullptr;
    // Set by a load that left no jokes table (see HasCollection).
    bool m_bNoCollection = false;
    // Steps the record being loaded has taken so far, counted a progress
    // period (kLoadProgressPeriod) at a time.
    long long m_nLoadSteps = 0;
    // Steps of the whole load so far, and its budget.
    long long m_nLoadTotalSteps = 0;
    long long m_nLoadTotalBudget = 0;
    char m_szSql[kSqlSize] = {};
    char m_szMessage[1024] = {};

    // The data-file key; the build's value unless a test or a tool sets another.
    const char* m_pszDataKey;

    // Where the rows of the list requests go.
    virtual int ResultCount() const = 0;
    virtual void AddResult(const char* title) = 0;
    virtual void AddKeyword(const char* name) = 0;

    // Where failures go: the owner tells the user (the window shows a box).
    virtual void ReportMessage(const StoreMessage& message) = 0;
};
