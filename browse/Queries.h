// Building the browse statements and their reports, without any window.
#pragma once

#include "store/JokeStore.h"

#include <QString>
#include <cstddef>

namespace Browse {

// Escapes a text in place before it goes between single quotes in a LIKE
// pattern: '%' and '_' become blanks (they never act as wildcards) and a single
// quote is doubled. `size` is the buffer's size; a text that would not fit is
// cut, never inside a doubled quote.
void SanitizeForSql(char* text, std::size_t size);
template <std::size_t N>
void SanitizeForSql(char (&text)[N])
{
    SanitizeForSql(text, N);
}

// Doubles every single quote in place, for a text compared with '=' (where
// '%' and '_' are ordinary characters). Same cutting rule.
void DoubleQuotes(char* text, std::size_t size);
template <std::size_t N>
void DoubleQuotes(char (&text)[N])
{
    DoubleQuotes(text, N);
}

// The text search's statement for a scope (0 title, 1 text, anything else
// both), from an escaped text.
void BuildTextSearch(char* sql, std::size_t size, int scope, const char* escaped);
// The category listing, from a name whose quotes are doubled.
void BuildCategoryListing(char* sql, std::size_t size, const char* quotedName);
// The lookup of one joke and the favourite update, from a quoted title.
void BuildJokeLookup(char* sql, std::size_t size, const char* quotedTitle);
void BuildFavouriteUpdate(char* sql, std::size_t size, bool favourite, const char* quotedTitle);

// The title of the joke of rank `rank` (0 for the first) in id order: the
// random joke picks a rank below the joke count.
void BuildTitleAtRank(char* sql, std::size_t size, int rank);

inline constexpr const char* kFavouritesListing = "SELECT titre from blague where prefere = 'oui'";

enum class Listing { TextSearch,
                     Category,
                     Favourites };

// The status line under the list after a listing: `rc` the statement's result,
// `more` whether it stopped at the cap, `count` the titles listed, `search`
// the search text as typed (text search only), `cap` the most titles the
// listing keeps.
QString ListingReport(Listing listing, int rc, bool more, int count, const QString& search = QString(),
                      int cap = kMaxListed);

// Where the search text sits in a text search's status line, so that a line
// too long for its place is shortened there, keeping the count, the text's
// beginning and its closing quote: its first character and its length. The
// start is -1 (shorten the end) when the line does not end with the text in
// quotes (a failure's message, say).
struct ReportSpan {
    qsizetype start = -1;
    qsizetype length = 0;
};
ReportSpan SearchTextSpan(const QString& status, const QString& search);

} // namespace Browse
