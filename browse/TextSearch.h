// The text search of the keyword mode, without any window: given the store,
// the typed text, the scope and the cap, the matching titles in the order the
// jokes are stored and the status line. The main window and the command line
// both search through here, so they follow the same rules (see Fold.h).
#pragma once

#include "store/JokeStore.h"

#include <QByteArray>
#include <QString>
#include <vector>

namespace Browse {

class SearchIndex;

// Fewest characters a search text needs; a shorter one searches nothing.
constexpr std::size_t kMinSearchLength = 4;

struct TextSearchResult {
    bool ran = false;               // false: the text is too short, nothing was searched
    int rc = 0;                     // SQLITE_OK, SQLITE_ABORT at the cap, or the failure
    bool more = false;              // stopped at the cap: there are more matches
    std::vector<QByteArray> titles; // Windows-1252, in stored order, at most `cap`
    QString status;                 // the status line
    QByteArray error;               // the engine's message when rc is a failure
};

// Searches `search` (Windows-1252, as typed) in the titles (scope 0), the
// texts (1) or both (anything else). With an index the search goes through
// it; without one it scans (ScanTextSearch). Either way the result is the
// same. A failure of the database ends the search: `error` then holds the
// engine's message for the caller to show, and the titles and the status
// line count what was found before it.
TextSearchResult RunTextSearch(const CJokeStore& store, const SearchIndex* index, const char* search, int scope,
                               int cap = kMaxListed);

// The same search by reading every joke with the same rules: what the index
// must answer, and what runs when there is no index.
TextSearchResult ScanTextSearch(const CJokeStore& store, const char* search, int scope, int cap = kMaxListed);

} // namespace Browse
