// The favourites list restore on arbitrary saved text: every statement that
// reaches the engine is one statement with nothing after it, which only reads
// the jokes or updates their favourite flag; and the jokes marked afterwards
// are exactly those whose ids the text names as runs of digits.
#include "FuzzSupport.h"

#include <sqlite3.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace {
constexpr int kJokes = 20;
sqlite3* g_check = nullptr; // the same schema, where statements are judged

int OnlyFavouriteFlag(void*, int action, const char* a, const char* b, const char*, const char*)
{
    switch (action) {
    case SQLITE_SELECT:
        return SQLITE_OK;
    case SQLITE_READ:
        return std::strcmp(a, "blague") == 0 ? SQLITE_OK : SQLITE_DENY;
    case SQLITE_UPDATE:
        return std::strcmp(a, "blague") == 0 && std::strcmp(b, "prefere") == 0 ? SQLITE_OK : SQLITE_DENY;
    default:
        return SQLITE_DENY;
    }
}

// Called by the engine as each statement starts: the store's whole SQL text
// must make that one statement and nothing more.
int Judge(unsigned, void* context, void*, void*)
{
    const char* sql = static_cast<Fuzz::Store*>(context)->m_szSql;
    sqlite3_stmt* statement = nullptr;
    const char* tail = nullptr;
    const int rc = sqlite3_prepare_v2(g_check, sql, -1, &statement, &tail);
    if (rc != SQLITE_OK || !statement || !Fuzz::OnlyBlanks(tail)) {
        std::fprintf(stderr, "statement refused (%s): %s\n", sqlite3_errmsg(g_check), sql);
        FUZZ_CHECK(!"one statement that reads or sets the favourite flag");
    }
    sqlite3_finalize(statement);
    return 0;
}

// The ids the text names: pieces between commas that are, apart from blanks
// and tabs around them, runs of digits shorter than 32.
std::set<int> Named(const std::string& text)
{
    std::set<int> ids;
    size_t begin = 0;
    for (;;) {
        const size_t end = text.find(',', begin);
        std::string piece = text.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
        while (!piece.empty() && (piece.front() == ' ' || piece.front() == '\t'))
            piece.erase(0, 1);
        while (!piece.empty() && (piece.back() == ' ' || piece.back() == '\t'))
            piece.pop_back();
        const bool digits = !piece.empty() && piece.find_first_not_of("0123456789") == std::string::npos;
        if (digits && piece.size() < 32) {
            const size_t first = piece.find_first_not_of('0');
            const std::string significant = first == std::string::npos ? "0" : piece.substr(first);
            if (significant.size() <= 3) {
                const int id = std::stoi(significant);
                if (id >= 1 && id <= kJokes)
                    ids.insert(id);
            }
        }
        if (end == std::string::npos)
            break;
        begin = end + 1;
    }
    return ids;
}
} // namespace

namespace {
sqlite3* g_jokes = nullptr; // the jokes, made once: ClearFavourites resets the flags
Fuzz::Store* g_store = nullptr;

int JudgeCurrent(unsigned type, void*, void* p, void* x)
{
    return Judge(type, g_store, p, x);
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Fuzz::ScratchFolder();
    FUZZ_CHECK(sqlite3_open(":memory:", &g_check) == SQLITE_OK);
    FUZZ_CHECK(sqlite3_exec(g_check, Fuzz::kSchema, nullptr, nullptr, nullptr) == SQLITE_OK);
    sqlite3_set_authorizer(g_check, OnlyFavouriteFlag, nullptr);

    FUZZ_CHECK(sqlite3_open(":memory:", &g_jokes) == SQLITE_OK);
    std::string rows = Fuzz::kSchema;
    for (int id = 1; id <= kJokes; ++id)
        rows += "INSERT INTO blague VALUES (" + std::to_string(id) + ", 't" + std::to_string(id) + "', 'x', 'non', '2020-01-01');";
    FUZZ_CHECK(sqlite3_exec(g_jokes, rows.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK);
    sqlite3_trace_v2(g_jokes, SQLITE_TRACE_STMT, JudgeCurrent, nullptr);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The settings' field: 4999 characters at most, cut at a zero byte.
    std::string saved(reinterpret_cast<const char*>(data), size < 4999 ? size : 4999);
    saved = saved.c_str();

    Fuzz::Store store;
    store.m_db = g_jokes;
    g_store = &store;
    store.ClearFavourites();
    store.RestoreFavourites(saved.c_str());
    char collected[5000] = "unchanged";
    store.CollectFavourites(collected, sizeof collected);
    store.m_db = nullptr; // the database outlives this store
    g_store = nullptr;
    FUZZ_CHECK(store.messages == 0);

    std::string expected;
    for (const int id : Named(saved))
        expected += (expected.empty() ? "" : ",") + std::to_string(id);
    if (expected != collected) {
        std::fprintf(stderr, "marked [%s], named [%s]\n", collected, expected.c_str());
        FUZZ_CHECK(!"the marked jokes are those the text names");
    }
    return 0;
}
