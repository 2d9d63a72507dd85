/*
 * Escapes typed text and builds the browse statements into fixed buffers the caller owns, then
 * words the status line a listing leaves. Both escapers share one routine that writes into a local
 * work buffer and copies the result back with Text::SafeCopy. The builders paste their text
 * argument in as given, so it must be escaped first: SanitizeForSql for the LIKE search,
 * DoubleQuotes for the '=' comparisons. SearchTextSpan expects the text search's report to end
 * with the search in quotes, as ListingReport writes it.
 */
#include "browse/Queries.h"

#include "base/Text.h"
#include "store/JokeStore.h"

#include <sqlite3.h>

#include <cstring>

namespace Browse {

namespace {
constexpr std::size_t kWorkSize = 20480;

void Escape(char* text, std::size_t size, bool wildcardsToBlanks)
{
    if (!text || size == 0)
        return;
    char work[kWorkSize];
    // One byte of the smaller buffer is kept for the terminator: with size 8 at most 7 bytes go
    // in, so "abcdef'x" stops at the quote when out is 6, since its doubled form would need 8
    // bytes.
    const std::size_t limit = (size < kWorkSize ? size : kWorkSize) - 1;
    std::size_t out = 0;
    for (const char* in = text; *in != '\0'; ++in) {
        const char c = *in;
        const bool quote = c == '\'';
        // A doubled quote goes in whole or not at all.
        if (out + (quote ? 2 : 1) > limit)
            break;
        if (wildcardsToBlanks && (c == '%' || c == '_'))
            work[out++] = ' ';
        else
            work[out++] = c;
        if (quote)
            work[out++] = '\'';
    }
    work[out] = '\0';
    Text::SafeCopy(text, size, work);
}
} // namespace

void SanitizeForSql(char* text, std::size_t size)
{
    Escape(text, size, true);
}

void DoubleQuotes(char* text, std::size_t size)
{
    Escape(text, size, false);
}

void BuildTextSearch(char* sql, std::size_t size, int scope, const char* escaped)
{
    switch (scope) {
    case 0:
        // Each %% gives a literal %, so the escaped text sits between LIKE wildcards: "chat"
        // becomes like '%chat%', a match anywhere in the title.
        Text::SafeFormat(sql, size, "SELECT titre from blague where titre like '%%%s%%'", escaped);
        break;
    case 1:
        Text::SafeFormat(sql, size, "SELECT titre from blague where texte like '%%%s%%'", escaped);
        break;
    default:
        Text::SafeFormat(sql, size, "SELECT titre from blague where titre like '%%%s%%' or texte like '%%%s%%'",
                         escaped, escaped);
        break;
    }
}

void BuildCategoryListing(char* sql, std::size_t size, const char* quotedName)
{
    Text::SafeFormat(sql, size,
                     "SELECT A.titre from blague A, mot_cle B, a_pour_mot_cle C where B.nom ='%s' and "
                     "B.idMotCle = C.idMotCle and A.idBlague = C.idBlague",
                     quotedName);
}

void BuildJokeLookup(char* sql, std::size_t size, const char* quotedTitle)
{
    Text::SafeFormat(sql, size, "SELECT prefere, texte from blague where titre = '%s'", quotedTitle);
}

void BuildFavouriteUpdate(char* sql, std::size_t size, bool favourite, const char* quotedTitle)
{
    Text::SafeFormat(sql, size, favourite ? "UPDATE blague set prefere = 'oui' where titre = '%s'" : "UPDATE blague set prefere = 'non' where titre = '%s'",
                     quotedTitle);
}

QString ListingReport(Listing listing, int rc, bool more, int count, const QString& search, int cap)
{
    // SQLITE_ABORT together with `more` marks a listing cut at the cap, so the cap is reported
    // instead of the count.
    if (rc == SQLITE_ABORT && more) {
        switch (listing) {
        case Listing::TextSearch:
            return QStringLiteral("%1 premières blagues contenant '%2'").arg(cap).arg(search);
        case Listing::Category:
            return QStringLiteral("%1 premières blagues de la catégorie").arg(cap);
        case Listing::Favourites:
            return QStringLiteral("%1 premières blagues préférées").arg(cap);
        }
    }
    switch (listing) {
    case Listing::TextSearch:
        if (count == 0)
            return QStringLiteral("Aucune blague trouvée contenant '%1'").arg(search);
        if (count == 1)
            return QStringLiteral("1 blague trouvée contenant '%1'").arg(search);
        return QStringLiteral("%1 blagues trouvées contenant '%2'").arg(count).arg(search);
    case Listing::Category:
        if (count == 0)
            return QStringLiteral("Aucune blague trouvée dans la catégorie");
        if (count == 1)
            return QStringLiteral("1 blague trouvée dans la catégorie");
        return QStringLiteral("%1 blagues trouvées dans la catégorie").arg(count);
    case Listing::Favourites:
        if (count == 0)
            return QStringLiteral("Aucune blague préférée");
        if (count == 1)
            return QStringLiteral("1 blague préférée");
        return QStringLiteral("%1 blagues préférées").arg(count);
    }
    return QString();
}

ReportSpan SearchTextSpan(const QString& status, const QString& search)
{
    const QString quoted = QLatin1Char('\'') + search + QLatin1Char('\'');
    ReportSpan span;
    span.length = search.size();
    if (status.endsWith(quoted))
        span.start = status.size() - quoted.size() + 1;
    return span;
}

// A negative rank is read as 0, the first joke in id order.
void BuildTitleAtRank(char* sql, std::size_t size, int rank)
{
    // Only a number goes into the statement.
    Text::SafeFormat(sql, size, "SELECT titre from blague order by idBlague limit 1 offset %d", rank < 0 ? 0 : rank);
}

} // namespace Browse
