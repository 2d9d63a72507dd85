#include "store/JokeStore.h"

#include "BuildConfig.h"
#include "base/Cp1252Literal.h"
#include "base/Rc4.h"
#include "base/Text.h"

#include <sqlite3.h>

#include <cstdio>
#include <cstring>

#include <sys/stat.h>

namespace {

const char* ColumnText(int columnCount, char** values, int column)
{
    if (column >= columnCount || !values || !values[column])
        return nullptr;
    return values[column];
}

void ListRow(CJokeStore& owner, const char* title, int& result)
{
    if (owner.ResultCount() >= owner.m_nListCap) {
        owner.m_bMore = true;
        result = -1;
        return;
    }
    owner.m_bMore = false;
    owner.AddResult(title ? title : "");
}

void LastUpdateRow(CJokeStore& owner, const char* value)
{
    if (!value)
        return; // MAX() of an empty table: the caller's empty text stays
    char work[128] = {};
    Text::SafeCopy(work, value);
    // YYYY-MM-DD...: cut after the year, the month and the day.
    work[4] = '\0';
    work[7] = '\0';
    work[10] = '\0';
    Text::SafeFormat(owner.m_szLastUpdate, sizeof owner.m_szLastUpdate, "%s-%s-%s",
                     work + 8, work + 5, work);
}

int FavouriteIdRow(CJokeStore& owner, const char* id)
{
    if (owner.m_nFavouriteIdCount >= kMaxFavouriteIds)
        return -1;
    const char* text = id ? id : "";
    const std::size_t used = std::strlen(owner.m_szFavouriteIds);
    const std::size_t needed = used + (owner.m_nFavouriteIdCount >= 1 ? 1 : 0) + std::strlen(text);
    // An id that no longer fits ends the collection before it, like the cap.
    if (needed > sizeof owner.m_szFavouriteIds - 1)
        return -1;
    if (owner.m_nFavouriteIdCount >= 1)
        Text::SafeAppend(owner.m_szFavouriteIds, ",");
    Text::SafeAppend(owner.m_szFavouriteIds, text);
    ++owner.m_nFavouriteIdCount;
    return 0;
}

// What a record of the data file may do while it loads. SQLite asks this of
// every statement as it prepares it, so a refused statement never runs and
// fails with "not authorized". A collection creates its tables and indexes and
// fills them; everything else is refused: ATTACH and DETACH (and VACUUM INTO,
// which attaches), PRAGMA, triggers, views, temporary and virtual tables,
// DELETE, UPDATE, DROP, ALTER, transactions, functions and recursive queries.
int LoadAuthorizer(void* /*context*/, int action, const char* name, const char* /*detail*/,
                   const char* /*database*/, const char* /*trigger*/)
{
    switch (action) {
    case SQLITE_CREATE_TABLE:
    case SQLITE_CREATE_INDEX:
    case SQLITE_REINDEX: // CREATE INDEX fills a new index on a table that has rows
    case SQLITE_INSERT:  // rows, and the schema row of a new table or index
    case SQLITE_SELECT:  // a VALUES list of several rows runs as a SELECT
    case SQLITE_READ:    // the database being built, nothing else
        return SQLITE_OK;
    case SQLITE_UPDATE:
        // CREATE TABLE and CREATE INDEX complete their schema row with an
        // UPDATE of their own. A record cannot write that table itself: SQLite
        // refuses it, and the defensive mode keeps it so.
        return name && (std::strcmp(name, "sqlite_master") == 0 || std::strcmp(name, "sqlite_schema") == 0)
            ? SQLITE_OK
            : SQLITE_DENY;
    default:
        return SQLITE_DENY;
    }
}

// The load's work budget is counted in steps of SQLite's virtual machine, by
// a progress handler called every CJokeStore::kLoadProgressPeriod steps;
// CJokeStore::kLoadStepBudget is the figure, per record.
//
// Steps rather than time: the same file loads the same way on every machine,
// idle or busy, optimised or under sanitizers, and so do the tests; a clock
// would refuse a sound record on a slow or loaded machine. What a record may
// run (see LoadAuthorizer: no function, no recursion) keeps the work of each
// step small, so steps follow time closely enough.
//
// The figure: an INSERT takes a few dozen steps (a full record of them, a few
// thousand, too few for the handler ever to be called); the heaviest thing a
// collection can sensibly do in one statement, an index built once its rows
// are in, takes about 10 steps a row: 3,000,000 steps were measured for
// 300,000 rows, as many as the keyword links of 100,000 jokes with three
// keywords each. A statement that would run forever is stopped after 5,000,000
// steps, 0.1 to 0.3 s on the 2-CPU machine the benchmarks ran on.
//
// The whole load has a budget too (CJokeStore::LoadTotalStepBudget), so that
// many records each just within theirs cannot keep the program from starting.
int LoadProgress(void* context)
{
    auto* store = static_cast<CJokeStore*>(context);
    store->m_nLoadSteps += CJokeStore::kLoadProgressPeriod;
    store->m_nLoadTotalSteps += CJokeStore::kLoadProgressPeriod;
    // Non-zero interrupts.
    return store->m_nLoadSteps > CJokeStore::kLoadStepBudget || store->m_nLoadTotalSteps > store->m_nLoadTotalBudget
        ? 1
        : 0;
}

bool HasJokesTable(sqlite3* db)
{
    sqlite3_stmt* statement = nullptr;
    const bool found = sqlite3_prepare_v2(db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'blague'", -1,
                                          &statement, nullptr)
            == SQLITE_OK
        && sqlite3_step(statement) == SQLITE_ROW;
    sqlite3_finalize(statement);
    return found;
}

} // namespace

int QueryCallback(void* context, int columnCount, char** values, char** /*columnNames*/)
{
    auto* ctx = static_cast<QueryContext*>(context);
    if (!ctx || !ctx->owner)
        return 0;
    CJokeStore& owner = *ctx->owner;
    int result = 0;
    switch (ctx->request) {
    case REQ_KEYWORDS: {
        const char* name = ColumnText(columnCount, values, 0);
        owner.AddKeyword(name ? name : "");
        break;
    }
    case REQ_SEARCH_TEXT:
    case REQ_SEARCH_CATEGORY:
    case REQ_FAVOURITES:
        ListRow(owner, ColumnText(columnCount, values, 0), result);
        break;
    case REQ_JOKE: {
        const char* flag = ColumnText(columnCount, values, 0);
        owner.m_bFavourite = flag && std::strcmp(flag, "oui") == 0;
        Text::SafeCopy(owner.m_szJoke, ColumnText(columnCount, values, 1));
        break;
    }
    case REQ_COUNT:
        owner.m_nJokeCount = Text::LeadingInt(ColumnText(columnCount, values, 0));
        break;
    case REQ_LAST_UPDATE:
        LastUpdateRow(owner, ColumnText(columnCount, values, 0));
        break;
    case REQ_FAVOURITE_IDS:
        result = FavouriteIdRow(owner, ColumnText(columnCount, values, 0));
        break;
    case REQ_PICK_TITLE: {
        const char* title = ColumnText(columnCount, values, 0);
        Text::SafeCopy(owner.m_szPickedTitle, title ? title : "");
        break;
    }
    default: // REQ_LOAD, REQ_CLEAR_FAVOURITES, REQ_SET_FAVOURITE: rows ignored
        break;
    }
    return result;
}

CJokeStore::CJokeStore()
    : m_pszDataKey(QL_DATA_KEY)
{
}

CJokeStore::~CJokeStore()
{
    CloseDatabase();
}

void CJokeStore::OpenDatabase()
{
    m_db = nullptr;
    m_bNoCollection = false;
    if (sqlite3_open(":memory:", &m_db) != SQLITE_OK) {
        ReportMessage({"Erreur SQLite", m_db ? sqlite3_errmsg(m_db) : "out of memory", MessageIcon::Error});
        sqlite3_close(m_db);
        m_db = nullptr;
        return;
    }
    // The database only ever lives in memory: no statement may reach a file,
    // attach one, or corrupt the schema on purpose. These hold for the
    // program's whole run, whatever the data file holds.
    sqlite3_db_config(m_db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_limit(m_db, SQLITE_LIMIT_ATTACHED, 0);
    sqlite3_exec(m_db, "PRAGMA temp_store = MEMORY", nullptr, nullptr, nullptr);
}

void CJokeStore::CloseDatabase()
{
    if (m_db) {
        sqlite3_close(m_db);
        m_db = nullptr;
    }
    m_bNoCollection = false;
}

void CJokeStore::ReportSqlError(char* errorText)
{
    ReportMessage({"Erreur SQLite", errorText ? errorText : "", MessageIcon::Error});
    sqlite3_free(errorText);
}

int CJokeStore::Exec(int request, CapRule capStops)
{
    if (!HasCollection())
        return SQLITE_OK;
    QueryContext context{this, request};
    char* error = nullptr;
    const int rc = sqlite3_exec(m_db, m_szSql, QueryCallback, &context, &error);
    if (rc == SQLITE_OK) {
        sqlite3_free(error);
        return rc;
    }
    bool capped = false;
    if (rc == SQLITE_ABORT) {
        if (capStops == CapRule::ListCap)
            capped = m_bMore;
        else if (capStops == CapRule::FavouriteIdCap)
            capped = true; // the id callback is the only thing that stops it
    }
    if (capped)
        sqlite3_free(error);
    else
        ReportSqlError(error ? error : sqlite3_mprintf("%s", sqlite3_errstr(rc)));
    return rc;
}

void CJokeStore::LoadJokeFile(const char* path)
{
    if (!m_db)
        return;
    std::FILE* file = std::fopen(path ? path : kDataFileName, "rb");
    // A folder in the file's place opens but cannot be read: the same failure.
    struct stat info = {};
    if (file && (fstat(fileno(file), &info) != 0 || !S_ISREG(info.st_mode))) {
        std::fclose(file);
        file = nullptr;
    }
    if (!file) {
        ReportUnreadableDataFile();
        m_bNoCollection = !HasJokesTable(m_db);
        return;
    }
    if (info.st_size == 0) {
        std::fclose(file);
        Text::SafeFormat(m_szMessage, sizeof m_szMessage,
                         "Le fichier <%s> est vide : il ne contient aucune blague.\n", kDataFileName);
        ReportMessage({"Erreur", m_szMessage, MessageIcon::Error});
        m_bNoCollection = !HasJokesTable(m_db);
        return;
    }

    // The records run under the load's rules (see LoadAuthorizer and
    // LoadProgress); the program's own statements afterwards run without them.
    sqlite3_set_authorizer(m_db, LoadAuthorizer, nullptr);
    sqlite3_progress_handler(m_db, kLoadProgressPeriod, LoadProgress, this);
    // What the whole load may take, sized from the file: engine steps, and
    // the engine's memory (a limit for the whole process, so only for the
    // load's time). No value may be longer than a record could write.
    m_nLoadTotalSteps = 0;
    m_nLoadTotalBudget = LoadTotalStepBudget(info.st_size);
    const sqlite3_int64 heapBefore = sqlite3_hard_heap_limit64(-1);
    sqlite3_hard_heap_limit64(sqlite3_memory_used() + LoadHeapBudget(info.st_size));
    const int lengthBefore = sqlite3_limit(m_db, SQLITE_LIMIT_LENGTH, int(kLoadMaxValueLength));

    QueryContext context{this, REQ_LOAD};
    int failedRecords = 0;
    long damagedAt = -1;
    std::uint32_t damagedLength = 0;
    long cutAt = -1;            // a record cut short by the end of the file
    std::size_t cutRead = 0;    // how much of it there was
    std::size_t strayBytes = 0; // bytes after the last record, too few for a length
    long stoppedAt = -1;        // where the load's budget ran out
    for (;;) {
        unsigned char header[4];
        const long recordAt = std::ftell(file);
        const std::size_t headerRead = std::fread(header, 1, sizeof header, file);
        if (headerRead != sizeof header) {
            strayBytes = headerRead;
            break;
        }
        const std::uint32_t length = std::uint32_t(header[0]) | std::uint32_t(header[1]) << 8
            | std::uint32_t(header[2]) << 16 | std::uint32_t(header[3]) << 24;
        if (length > kMaxRecordBody) {
            // A record this long cannot come from a sound file: its length field
            // is damaged, so nothing after it can be trusted either. Stop here
            // and keep what loaded so far; the user is told below.
            damagedAt = std::ftell(file) - 4;
            damagedLength = length;
            break;
        }
        std::memset(m_szSql, 0, sizeof m_szSql);
        // A body cut short by the end of the file is damage, never run: what
        // there is of it could be a statement of its own.
        const std::size_t bodyRead = std::fread(m_szSql, 1, length, file);
        if (bodyRead != length) {
            if (!std::ferror(file)) {
                cutAt = recordAt;
                cutRead = bodyRead;
                damagedLength = length;
            }
            break;
        }
        Rc4Crypt(m_szSql, static_cast<int>(length), m_pszDataKey);
        m_nLoadSteps = 0;
        char* error = nullptr;
        const int rc = sqlite3_exec(m_db, m_szSql, QueryCallback, &context, &error);
        if (rc == SQLITE_OK) {
            sqlite3_free(error);
        } else if (rc == SQLITE_NOMEM || rc == SQLITE_TOOBIG || m_nLoadTotalSteps > m_nLoadTotalBudget) {
            // The whole load's budget is spent: the rest stays unread.
            sqlite3_free(error);
            stoppedAt = recordAt;
            break;
        } else if (++failedRecords <= kMaxRecordMessages) {
            // The first failures, each with the engine's own words.
            ReportSqlError(error ? error : sqlite3_mprintf("%s", sqlite3_errstr(rc)));
        } else {
            sqlite3_free(error); // counted below
        }
    }
    // A read that failed is no end of file: the user learns the file could
    // not be read.
    const bool readFailed = std::ferror(file) != 0;
    std::fclose(file);

    sqlite3_limit(m_db, SQLITE_LIMIT_LENGTH, lengthBefore);
    sqlite3_hard_heap_limit64(heapBefore);
    sqlite3_progress_handler(m_db, 0, nullptr, nullptr);
    sqlite3_set_authorizer(m_db, nullptr, nullptr);

    // A damaged file can fail in hundreds of records: one box each would bury
    // the user. The failures past the first ones are counted in one message.
    const int unreported = failedRecords - kMaxRecordMessages;
    if (unreported > 0) {
        if (unreported == 1)
            QL_SAFE_FORMAT_CP1252(m_szMessage, sizeof m_szMessage,
                                  "1 autre enregistrement du fichier <%s> n'a pas pu être chargé.\n", kDataFileName);
        else
            QL_SAFE_FORMAT_CP1252(m_szMessage, sizeof m_szMessage,
                                  "%d autres enregistrements du fichier <%s> n'ont pas pu être chargés.\n",
                                  unreported, kDataFileName);
        ReportMessage({"Erreur SQLite", m_szMessage, MessageIcon::Error});
    }
    if (damagedAt >= 0) {
        QL_SAFE_FORMAT_CP1252(m_szMessage, sizeof m_szMessage,
                              "Fichier <%s> endommagé : l'enregistrement à la position %ld "
                              "annonce %lu octets (au plus %lu).\nLe chargement des blagues s'arrête ici.\n",
                              kDataFileName, damagedAt, static_cast<unsigned long>(damagedLength),
                              static_cast<unsigned long>(kMaxRecordBody));
        ReportMessage({"Erreur", m_szMessage, MessageIcon::Error});
    }
    if (cutAt >= 0) {
        QL_SAFE_FORMAT_CP1252(m_szMessage, sizeof m_szMessage,
                              "Fichier <%s> endommagé : le dernier enregistrement, à la position %ld, "
                              "annonce %lu octets mais le fichier s'arrête après %lu.\n"
                              "Cet enregistrement n'est pas chargé.\n",
                              kDataFileName, cutAt, static_cast<unsigned long>(damagedLength),
                              static_cast<unsigned long>(cutRead));
        ReportMessage({"Erreur", m_szMessage, MessageIcon::Error});
    } else if (strayBytes > 0 && !readFailed) {
        QL_SAFE_FORMAT_CP1252(m_szMessage, sizeof m_szMessage,
                              "Fichier <%s> endommagé : %lu octet(s) en trop après le dernier enregistrement "
                              "(position %ld), ignoré(s).\n",
                              kDataFileName, static_cast<unsigned long>(strayBytes),
                              static_cast<long>(info.st_size) - static_cast<long>(strayBytes));
        ReportMessage({"Erreur", m_szMessage, MessageIcon::Error});
    }
    if (stoppedAt >= 0) {
        QL_SAFE_FORMAT_CP1252(m_szMessage, sizeof m_szMessage,
                              "Le fichier <%s> demande plus de mémoire ou de travail que ses %ld octets n'en "
                              "justifient.\nLe chargement des blagues s'arrête à l'enregistrement de la position "
                              "%ld : ni lui ni la suite du fichier ne sont chargés.\n",
                              kDataFileName, static_cast<long>(info.st_size), stoppedAt);
        ReportMessage({"Erreur", m_szMessage, MessageIcon::Error});
    }
    if (readFailed)
        ReportUnreadableDataFile();
    m_bNoCollection = !HasJokesTable(m_db);
}

void CJokeStore::ReportUnreadableDataFile()
{
    Text::SafeFormat(m_szMessage, sizeof m_szMessage, "Erreur ouverture fichier <%s>\n", kDataFileName);
    ReportMessage({"Erreur", m_szMessage, MessageIcon::Error});
}

void CJokeStore::ClearFavourites()
{
    Text::SafeCopy(m_szSql, "UPDATE blague SET prefere = 'non'");
    Exec(REQ_CLEAR_FAVOURITES);
}

void CJokeStore::RestoreFavourites(const char* saved)
{
    if (!saved || !HasCollection())
        return;
    const char* piece = saved;
    for (;;) {
        const char* end = std::strchr(piece, ',');
        const std::size_t length = end ? static_cast<std::size_t>(end - piece) : std::strlen(piece);
        // Blanks around, then a non-empty run of digits, nothing else.
        std::size_t first = 0;
        std::size_t last = length;
        while (first < last && (piece[first] == ' ' || piece[first] == '\t'))
            ++first;
        while (last > first && (piece[last - 1] == ' ' || piece[last - 1] == '\t'))
            --last;
        bool digits = last > first;
        for (std::size_t i = first; i < last && digits; ++i)
            digits = piece[i] >= '0' && piece[i] <= '9';
        if (digits) {
            char id[32];
            if (last - first < sizeof id) {
                Text::SafeCopyN(id, sizeof id, piece + first, last - first);
                Text::SafeFormat(m_szSql, sizeof m_szSql, "UPDATE blague SET prefere = 'oui' WHERE idBlague = %s", id);
                if (Exec(REQ_SET_FAVOURITE) != SQLITE_OK)
                    return; // reported once; the next ids would fail alike
            }
        }
        if (!end)
            break;
        piece = end + 1;
    }
}

void CJokeStore::CollectFavourites(char* saved, std::size_t size)
{
    m_szFavouriteIds[0] = '\0';
    m_nFavouriteIdCount = 0;
    if (!HasCollection())
        return; // keep the saved list: it names jokes of a collection not loaded
    Text::SafeCopy(m_szSql, "SELECT idBlague from blague where prefere = 'oui' order by idBlague");
    const int rc = Exec(REQ_FAVOURITE_IDS, CapRule::FavouriteIdCap);
    if (rc == SQLITE_OK || rc == SQLITE_ABORT)
        Text::SafeCopy(saved, size, m_szFavouriteIds);
}
