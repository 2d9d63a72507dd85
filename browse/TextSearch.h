// The text search of the keyword mode, without any window: given the store,
// the typed text, the scope and the cap, the matching titles in the order the
// jokes are stored and the status line. The main window and the command line
// both search through here, so they follow the same rules (see Fold.h).
#pragma once

#include "browse/TitleList.h"
#include "store/JokeStore.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

namespace Browse {

class SearchIndex;

// Fewest characters a search text needs; a shorter one searches nothing.
constexpr std::size_t kMinSearchLength = 4;

struct TextSearchResult {
    bool ran = false;  // false: the text is too short, nothing was searched
    int rc = 0;        // SQLITE_OK, SQLITE_ABORT at the cap, or the failure
    bool more = false; // stopped at the cap: there are more matches
    TitleList titles;  // Windows-1252, in stored order, at most `cap`
    // Through an index, each title's place in the result list's order among
    // all the collection's titles (SearchIndex::TitleRank); empty otherwise.
    std::vector<std::uint32_t> ranks;
    QString status;   // the status line
    QByteArray error; // the engine's message when rc is a failure
};

// Searches `search` (Windows-1252, as typed) in the titles (scope 0), the
// texts (1) or both (anything else). With an index the search goes through
// it; without one it scans (ScanTextSearch). Either way the result is the
// same. A failure of the database ends the search: `error` then holds the
// engine's message for the caller to show, and the titles and the status
// line count what was found before it.
TextSearchResult RunTextSearch(const CJokeStore& store, const SearchIndex* index, const char* search, int scope,
                               int cap = kMaxListed);

// A result's titles as the result list shows them: each up to its first zero
// byte, in the list's order (TitleOrder). With the places the index gave them
// (`ranks`) that takes no compare.
TitleList ListedTitles(TitleList titles, const std::vector<std::uint32_t>& ranks);

// The same search by reading every joke with the same rules: what the index
// must answer, and what runs when there is no index.
TextSearchResult ScanTextSearch(const CJokeStore& store, const char* search, int scope, int cap = kMaxListed);

} // namespace Browse
