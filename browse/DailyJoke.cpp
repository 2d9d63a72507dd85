#include "browse/DailyJoke.h"

#include "browse/Queries.h"
#include "base/Text.h"
#include "store/JokeStore.h"

#include <cstring>
#include <numeric>

namespace Browse {

namespace {
// SplitMix64: a small generator whose sequence is fixed by its seed on every
// machine and every library (the standard distributions are not).
quint64 Next(quint64& state)
{
    quint64 z = (state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

// A draw below `bound` (> 0) with no bias: draws from the incomplete top
// slice of the 64-bit range are thrown back.
quint64 Below(quint64& state, quint64 bound)
{
    const quint64 limit = ~0ULL - (~0ULL % bound);
    quint64 value;
    do
        value = Next(state);
    while (value >= limit);
    return value % bound;
}
} // namespace

quint64 CollectionKey(int count, const char* lastUpdate)
{
    // FNV-1a over "count|lastUpdate".
    quint64 hash = 0xCBF29CE484222325ULL;
    auto mix = [&hash](const char* text) {
        for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p) {
            hash ^= *p;
            hash *= 0x100000001B3ULL;
        }
    };
    mix(QByteArray::number(count).constData());
    mix("|");
    mix(lastUpdate ? lastUpdate : "");
    return hash;
}

std::vector<int> DailyOrder(int count, quint64 key)
{
    std::vector<int> order(count > 0 ? static_cast<std::size_t>(count) : 0);
    std::iota(order.begin(), order.end(), 0);
    // Fisher-Yates, from the last place down.
    quint64 state = key;
    for (std::size_t i = order.size(); i > 1; --i)
        std::swap(order[i - 1], order[Below(state, i)]);
    return order;
}

int DailyJokeRank(const QDate& date, int count, quint64 key)
{
    if (count <= 0 || !date.isValid())
        return -1;
    const qint64 place = ((date.toJulianDay() % count) + count) % count;
    return DailyOrder(count, key)[static_cast<std::size_t>(place)];
}

bool PickDailyJoke(CJokeStore& store, const QDate& date)
{
    store.m_szPickedTitle[0] = '\0';
    store.m_nJokeCount = 0;
    Text::SafeCopy(store.m_szSql, "SELECT count(*) from blague");
    store.Exec(REQ_COUNT);
    std::memset(store.m_szLastUpdate, 0, sizeof store.m_szLastUpdate);
    Text::SafeCopy(store.m_szSql, "SELECT MAX(creation) from blague");
    store.Exec(REQ_LAST_UPDATE);
    const int rank = DailyJokeRank(date, store.m_nJokeCount, CollectionKey(store.m_nJokeCount, store.m_szLastUpdate));
    if (rank < 0)
        return false;
    BuildTitleAtRank(store.m_szSql, sizeof store.m_szSql, rank);
    return store.Exec(REQ_PICK_TITLE) == 0 && store.m_szPickedTitle[0] != '\0';
}

bool DailyJokeDueAtStart(const char* askedAtStart, const char* lastShown, const QDate& today)
{
    return QByteArray(askedAtStart) == "1" && QByteArray(lastShown) != today.toString(Qt::ISODate).toLatin1();
}

} // namespace Browse
