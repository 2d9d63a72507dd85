#include "browse/TextSearch.h"

#include "base/Text.h"
#include "browse/Fold.h"
#include "browse/Queries.h"
#include "browse/SearchIndex.h"
#include "browse/TitleOrder.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace Browse {

namespace {

// ql_matches(text, key): whether the text holds the folded key (a blob).
void MatchesFunction(sqlite3_context* context, int, sqlite3_value** values)
{
    thread_local std::string work;
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(values[0]));
    const std::size_t length = text ? static_cast<std::size_t>(sqlite3_value_bytes(values[0])) : 0;
    const auto* key = static_cast<const char*>(sqlite3_value_blob(values[1]));
    const std::string keyText(key ? key : "", key ? static_cast<std::size_t>(sqlite3_value_bytes(values[1])) : 0);
    sqlite3_result_int(context, text && TextContains(text, length, keyText, work) ? 1 : 0);
}

const char* ScanStatement(int scope)
{
    switch (scope) {
    case 0:
        return "SELECT titre FROM blague WHERE ql_matches(titre, ?1) ORDER BY idBlague";
    case 1:
        return "SELECT titre FROM blague WHERE ql_matches(texte, ?1) ORDER BY idBlague";
    default:
        return "SELECT titre FROM blague WHERE ql_matches(titre, ?1) OR ql_matches(texte, ?1) ORDER BY idBlague";
    }
}

// Keeps the engine's message of a failure, and answers its code.
int Failure(const CJokeStore& store, TextSearchResult& result, int rc)
{
    result.error = store.m_db ? sqlite3_errmsg(store.m_db) : sqlite3_errstr(rc);
    return rc;
}

QByteArrayView ColumnBytes(sqlite3_stmt* statement, int column)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? QByteArrayView(text, sqlite3_column_bytes(statement, column)) : QByteArrayView();
}

void Finish(TextSearchResult& result, const char* search, int cap)
{
    result.status = ListingReport(Listing::TextSearch, result.rc, result.more, static_cast<int>(result.titles.size()),
                                  Text::FromCp1252(search), cap);
}

// Starts a search: false (and the result filled in) when there is nothing to run.
bool Begin(const CJokeStore& store, const char* search, int cap, TextSearchResult& result)
{
    if (!search || std::strlen(search) < kMinSearchLength)
        return false;
    result.ran = true;
    if (!store.HasCollection()) {
        Finish(result, search, cap);
        return false;
    }
    return true;
}

// Takes one more match: false when the cap is reached (the search stops).
bool Take(TextSearchResult& result, int cap, QByteArrayView title)
{
    if (static_cast<long long>(result.titles.size()) >= cap) {
        result.more = true;
        result.rc = SQLITE_ABORT;
        return false;
    }
    result.titles.push_back(title);
    return true;
}

} // namespace

TextSearchResult ScanTextSearch(const CJokeStore& store, const char* search, int scope, int cap)
{
    TextSearchResult result;
    if (!Begin(store, search, cap, result))
        return result;
    const std::string key = SearchKey(search);
    sqlite3* db = store.m_db;
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_create_function_v2(db, "ql_matches", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                        MatchesFunction, nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_prepare_v2(db, ScanStatement(scope), -1, &statement, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_bind_blob(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (rc == SQLITE_OK) {
        while ((rc = sqlite3_step(statement)) == SQLITE_ROW)
            if (!Take(result, cap, ColumnBytes(statement, 0)))
                break;
        if (rc == SQLITE_DONE || rc == SQLITE_ROW)
            rc = SQLITE_OK;
    }
    if (rc != SQLITE_OK)
        result.rc = Failure(store, result, rc);
    sqlite3_finalize(statement);
    Finish(result, search, cap);
    return result;
}

TextSearchResult RunTextSearch(const CJokeStore& store, const SearchIndex* index, const char* search, int scope, int cap)
{
    if (!index)
        return ScanTextSearch(store, search, scope, cap);
    TextSearchResult result;
    if (!Begin(store, search, cap, result))
        return result;
    const std::string key = SearchKey(search);
    const std::string baseKey = BaseKey(key);

    // The index knows the texts without their accents: a key with an accent
    // is checked again on the joke as stored.
    sqlite3_stmt* lookup = nullptr;
    const bool accented = key != baseKey;
    if (accented && sqlite3_prepare_v2(store.m_db, "SELECT titre, texte FROM blague WHERE idBlague = ?1", -1, &lookup, nullptr) != SQLITE_OK) {
        result.rc = Failure(store, result, sqlite3_errcode(store.m_db));
        Finish(result, search, cap);
        return result;
    }
    // Room for a whole listing at once (some tens of kilobytes): a search
    // that fills it would otherwise copy it as it doubles.
    const auto room = static_cast<std::size_t>(std::clamp(cap, 0, kMaxListed));
    result.titles.reserve(room, room * 32);
    result.ranks.reserve(room);
    std::string work;
    auto holds = [&](std::size_t joke) {
        sqlite3_reset(lookup);
        sqlite3_bind_int64(lookup, 1, index->Id(joke));
        const int rc = sqlite3_step(lookup);
        if (rc != SQLITE_ROW) {
            if (rc != SQLITE_DONE) // a joke gone since the index was built matches nothing
                result.rc = Failure(store, result, rc);
            return false;
        }
        auto column = [&](int c) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(lookup, c));
            return TextContains(text ? text : "", text ? sqlite3_column_bytes(lookup, c) : 0, key, work);
        };
        return (scope != 1 && column(0)) || (scope != 0 && column(1));
    };
    index->ForEachMatch(baseKey, scope, [&](std::size_t joke) {
        if (accented && !holds(joke))
            return result.rc == SQLITE_OK;
        if (!Take(result, cap, index->Title(joke)))
            return false;
        result.ranks.push_back(index->TitleRank(joke));
        return true;
    });
    sqlite3_finalize(lookup);
    Finish(result, search, cap);
    return result;
}

TitleList ListedTitles(TitleList titles, const std::vector<std::uint32_t>& ranks)
{
    titles.CutAtZero();
    if (ranks.size() != titles.size()) {
        TitleOrder::SortCp1252(titles);
        return titles;
    }
    // Each title's place and its position in one number, sorted by the
    // place a byte at a time (a listing has up to a thousand titles: a few
    // passes over them cost less than the compares of a sort).
    std::vector<std::uint64_t> order(titles.size());
    std::uint32_t highest = 0;
    for (std::size_t i = 0; i < titles.size(); ++i) {
        order[i] = std::uint64_t(ranks[i]) << 32 | i;
        highest = std::max(highest, ranks[i]);
    }
    std::vector<std::uint64_t> scratch(order.size());
    for (unsigned shift = 32; shift < 64 && (highest >> (shift - 32)) != 0; shift += 8) {
        std::size_t counts[257] = {};
        for (const std::uint64_t entry : order)
            ++counts[((entry >> shift) & 0xFF) + 1];
        for (std::size_t b = 1; b < 257; ++b)
            counts[b] += counts[b - 1];
        for (const std::uint64_t entry : order)
            scratch[counts[(entry >> shift) & 0xFF]++] = entry;
        order.swap(scratch);
    }
    std::vector<std::uint32_t> positions;
    positions.reserve(order.size());
    for (const std::uint64_t entry : order)
        positions.push_back(static_cast<std::uint32_t>(entry));
    titles.Reorder(positions);
    return titles;
}

} // namespace Browse
