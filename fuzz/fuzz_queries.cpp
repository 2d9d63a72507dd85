// The search-text escaping with each query form, on arbitrary text: what is
// built is one statement with nothing after it, of the form's kind (a read,
// or an update of the favourite flag), and it finds exactly the row that
// holds the text as escaped (so no quote of the text ever ended the literal).
#include "FuzzSupport.h"

#include "base/Text.h"
#include "browse/Queries.h"

#include <sqlite3.h>

#include <cstdint>
#include <string>

namespace {
constexpr std::size_t kEscapedSize = 256; // the window's buffer for an escaped text
sqlite3* g_db = nullptr;
bool g_updating = false;

int Authorize(void*, int action, const char* a, const char* b, const char*, const char*)
{
    switch (action) {
    case SQLITE_SELECT:
    case SQLITE_READ:
        return SQLITE_OK;
    case SQLITE_FUNCTION: // the function's name comes fourth
        return std::strcmp(b, "like") == 0 ? SQLITE_OK : SQLITE_DENY;
    case SQLITE_UPDATE:
        return g_updating && std::strcmp(a, "blague") == 0 && std::strcmp(b, "prefere") == 0 ? SQLITE_OK
                                                                                             : SQLITE_DENY;
    default:
        return SQLITE_DENY;
    }
}

// The text a literal holds once the engine reads it: doubled quotes single.
std::string Unquoted(const char* escaped)
{
    std::string text;
    for (const char* p = escaped; *p; ++p) {
        text += *p;
        if (*p == '\'') {
            FUZZ_CHECK(p[1] == '\''); // a quote always comes doubled
            ++p;
        }
    }
    return text;
}

void Reset(const std::string& text)
{
    sqlite3_set_authorizer(g_db, nullptr, nullptr);
    FUZZ_CHECK(sqlite3_exec(g_db, "DELETE FROM blague; DELETE FROM mot_cle; DELETE FROM a_pour_mot_cle;"
                                  "INSERT INTO blague VALUES (2, 'autre', 'autre', 'non', '');"
                                  "INSERT INTO mot_cle VALUES (2, 'autre');"
                                  "INSERT INTO a_pour_mot_cle VALUES (2, 2);",
                            nullptr, nullptr, nullptr)
               == SQLITE_OK);
    sqlite3_stmt* insert = nullptr;
    FUZZ_CHECK(sqlite3_prepare_v2(g_db, "INSERT INTO blague VALUES (1, ?1, ?1, 'non', '');"
                                        "",
                                  -1, &insert, nullptr)
               == SQLITE_OK);
    sqlite3_bind_text(insert, 1, text.c_str(), -1, SQLITE_TRANSIENT);
    // A text equal to the other row's is the other row.
    const int rc = sqlite3_step(insert);
    sqlite3_finalize(insert);
    FUZZ_CHECK(rc == SQLITE_DONE || (rc == SQLITE_CONSTRAINT && text == "autre"));
    FUZZ_CHECK(sqlite3_prepare_v2(g_db, "INSERT OR IGNORE INTO mot_cle VALUES (1, ?1)", -1, &insert, nullptr) == SQLITE_OK);
    sqlite3_bind_text(insert, 1, text.c_str(), -1, SQLITE_TRANSIENT);
    FUZZ_CHECK(sqlite3_step(insert) == SQLITE_DONE);
    sqlite3_finalize(insert);
    FUZZ_CHECK(sqlite3_exec(g_db, "INSERT INTO a_pour_mot_cle VALUES (1, 1)", nullptr, nullptr, nullptr) == SQLITE_OK);
    sqlite3_set_authorizer(g_db, Authorize, nullptr);
}

// Runs a built statement: one statement, no tail, its kind, and the rows it
// reaches (rows listed, or rows changed).
int Run(const char* sql, bool update)
{
    g_updating = update;
    sqlite3_stmt* statement = nullptr;
    const char* tail = nullptr;
    const int rc = sqlite3_prepare_v2(g_db, sql, -1, &statement, &tail);
    if (rc != SQLITE_OK || !statement || !Fuzz::OnlyBlanks(tail)) {
        std::fprintf(stderr, "statement refused (%s): %s\n", sqlite3_errmsg(g_db), sql);
        FUZZ_CHECK(!"one statement of its kind");
    }
    FUZZ_CHECK(sqlite3_stmt_readonly(statement) == !update);
    int rows = 0;
    int step;
    while ((step = sqlite3_step(statement)) == SQLITE_ROW)
        ++rows;
    FUZZ_CHECK(step == SQLITE_DONE);
    sqlite3_finalize(statement);
    return update ? sqlite3_changes(g_db) : rows;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Fuzz::ScratchFolder();
    FUZZ_CHECK(sqlite3_open(":memory:", &g_db) == SQLITE_OK);
    FUZZ_CHECK(sqlite3_exec(g_db, Fuzz::kSchema, nullptr, nullptr, nullptr) == SQLITE_OK);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The window's fields hold 127 characters; longer texts test the cut.
    const std::string typed = std::string(reinterpret_cast<const char*>(data), size < 400 ? size : 400).c_str();
    static char sql[CJokeStore::kSqlSize];

    // The text search, in its three scopes: '%' and '_' are blanks, so the
    // row holding the escaped text is found, and it alone unless the text is
    // so short that the other row matches too.
    char escaped[kEscapedSize];
    Text::SafeCopy(escaped, typed.c_str());
    Browse::SanitizeForSql(escaped);
    const std::string searched = Unquoted(escaped);
    FUZZ_CHECK(searched.find_first_of("%_") == std::string::npos);
    Reset(searched);
    for (int scope = 0; scope < 3; ++scope) {
        Browse::BuildTextSearch(sql, sizeof sql, scope, escaped);
        const int rows = Run(sql, false);
        FUZZ_CHECK(rows >= 1 && rows <= 2);
    }

    // The forms compared with '=': only quotes are doubled; exactly the row
    // holding the text is found or changed.
    char quoted[kEscapedSize];
    Text::SafeCopy(quoted, typed.c_str());
    Browse::DoubleQuotes(quoted);
    const std::string name = Unquoted(quoted);
    FUZZ_CHECK(typed.compare(0, name.size(), name) == 0); // a cut keeps the text's start
    Reset(name);
    Browse::BuildCategoryListing(sql, sizeof sql, quoted);
    FUZZ_CHECK(Run(sql, false) == 1);
    Browse::BuildJokeLookup(sql, sizeof sql, quoted);
    FUZZ_CHECK(Run(sql, false) == 1);
    for (const bool favourite : {true, false}) {
        Browse::BuildFavouriteUpdate(sql, sizeof sql, favourite, quoted);
        FUZZ_CHECK(Run(sql, true) == 1);
    }
    return 0;
}
