/*
 * Draws a uniform rank and has the store fetch the title at that rank.
 */
#include "browse/RandomJoke.h"

#include "browse/Queries.h"
#include "store/JokeStore.h"

namespace Browse {

bool PickRandomJoke(CJokeStore& store, std::mt19937& engine)
{
    if (store.m_nJokeCount <= 0)
        return false;
    std::uniform_int_distribution<int> rank(0, store.m_nJokeCount - 1);
    // Cleared first, so a lookup finding no row leaves it empty.
    store.m_szPickedTitle[0] = '\0';
    BuildTitleAtRank(store.m_szSql, sizeof store.m_szSql, rank(engine));
    return store.Exec(REQ_PICK_TITLE) == 0 && store.m_szPickedTitle[0] != '\0';
}

} // namespace Browse
