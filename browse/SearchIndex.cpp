#include "browse/SearchIndex.h"

#include "browse/Fold.h"
#include "browse/TitleOrder.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <new>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace Browse {

namespace {

// Trigrams are taken over a small alphabet of 64 classes, so that every
// trigram has its own slot in a flat table (2^18 slots) instead of a hash
// map; the slot leads to the trigram's list. Letters, digits, the blank and
// the common punctuation have a class of their own; the other bytes share the
// rest. Sharing only adds candidates, which the check against the text then
// drops.
constexpr int kClassBits = 6;
constexpr std::uint32_t kTrigramMask = (std::uint32_t(1) << (3 * kClassBits)) - 1;
constexpr std::size_t kTrigramCount = std::size_t(kTrigramMask) + 1;
// Each list entry stands for this many consecutive jokes (a pair): the
// lists take half the room, and a search checks at most one more joke per
// candidate, which costs far less than the lists would (most trigrams of a
// collection are in a good part of its jokes, and their lists are bitmaps).
constexpr std::size_t kJokesPerEntry = 2;
// Beyond this, room is not taken ahead (the build refuses 1 GB of text anyway).
constexpr std::size_t kMaxReserve = std::size_t(1) << 30;
// Rough costs, in bytes of folded text read straight through (a vector
// compare of 16 bytes at a time): decoding one byte of a list, a branchy
// loop; and taking one candidate beyond reading its text, the bit tests or
// list steps of the other trigrams, the call and the cache misses (with
// bench_search --path at 100,000 jokes, a candidate cost about as much as
// 500 bytes read straight through). Either way gives the same jokes: a poor
// estimate only costs time.
constexpr std::size_t kDecodeCost = 4;
constexpr std::size_t kCandidateCost = 512;

std::array<std::uint8_t, 256> MakeClasses()
{
    std::array<std::uint8_t, 256> classes{};
    for (int b = 0; b < 256; ++b)
        classes[b] = static_cast<std::uint8_t>(49 + b % 15);
    for (int b = 'a'; b <= 'z'; ++b)
        classes[b] = static_cast<std::uint8_t>(1 + b - 'a');
    for (int b = '0'; b <= '9'; ++b)
        classes[b] = static_cast<std::uint8_t>(27 + b - '0');
    const char punctuation[] = " '\"-.,!?:;()";
    for (std::size_t i = 0; i + 1 < sizeof punctuation; ++i)
        classes[static_cast<unsigned char>(punctuation[i])] = static_cast<std::uint8_t>(37 + i);
    return classes;
}

const std::array<std::uint8_t, 256>& Classes()
{
    static const std::array<std::uint8_t, 256> classes = MakeClasses();
    return classes;
}

// Calls `visit` with the code of each trigram of `text` (`length` bytes).
template <typename Visit>
inline void Trigrams(const char* text, std::size_t length, Visit& visit)
{
    if (length < 3)
        return;
    const auto& c = Classes();
    std::uint32_t code = std::uint32_t(c[static_cast<unsigned char>(text[0])]) << kClassBits
        | c[static_cast<unsigned char>(text[1])];
    for (std::size_t at = 2; at < length; ++at) {
        code = ((code << kClassBits) | c[static_cast<unsigned char>(text[at])]) & kTrigramMask;
        visit(code);
    }
}

// The LEB128 size of `value`, without a loop: the build computes it for
// every new entry of every list, and a loop's exit is hard to predict.
inline std::uint32_t VarintSize(std::uint32_t value)
{
    return 1u + (value > 0x7Fu) + (value > 0x3FFFu) + (value > 0x1FFFFFu) + (value > 0xFFFFFFFu);
}

// The first place in `text` (`length` bytes) where `key` (`n` bytes, at
// least one) starts, or null. Vector compares of the key's first and last
// bytes at 16 places at once pick the few places worth comparing whole: far
// cheaper than memmem on the short keys a reader types.
const char* FindBytes(const char* text, std::size_t length, const char* key, std::size_t n)
{
    if (n == 0 || n > length)
        return nullptr;
    const char* at = text;
    const char* const last = text + (length - n); // the last place a match can start
#ifdef __SSE2__
    const __m128i first = _mm_set1_epi8(key[0]);
    const __m128i final = _mm_set1_epi8(key[n - 1]);
    // 16 places from `at` on, while the last of them can still hold a match.
    while (last - at >= 15) {
        const __m128i heads = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
        const __m128i tails = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + n - 1));
        auto mask = static_cast<unsigned>(
            _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(heads, first), _mm_cmpeq_epi8(tails, final))));
        while (mask) {
            const int bit = __builtin_ctz(mask);
            if (std::memcmp(at + bit, key, n) == 0)
                return at + bit;
            mask &= mask - 1;
        }
        at += 16;
    }
#endif
    for (; at <= last; ++at)
        if (*at == key[0] && std::memcmp(at, key, n) == 0)
            return at;
    return nullptr;
}

// Reads a list one joke at a time.
struct Cursor {
    const std::uint8_t* at = nullptr; // deltas
    const std::uint8_t* end = nullptr;
    const std::uint64_t* bits = nullptr; // or a bitmap
    std::size_t words = 0;
    std::uint32_t value = 0; // entry + 1; 0 before the first

    bool Next()
    {
        if (bits) {
            std::size_t word = value / 64; // the bit of joke `value`, the one after the current
            if (word >= words)
                return false;
            std::uint64_t rest = bits[word] & (~std::uint64_t(0) << (value % 64));
            while (!rest) {
                if (++word >= words)
                    return false;
                rest = bits[word];
            }
            value = static_cast<std::uint32_t>(word * 64 + static_cast<std::size_t>(__builtin_ctzll(rest)) + 1);
            return true;
        }
        if (at == end)
            return false;
        std::uint32_t delta = 0;
        int shift = 0;
        while (at != end) {
            const std::uint8_t byte = *at++;
            delta |= std::uint32_t(byte & 0x7F) << shift;
            if (!(byte & 0x80))
                break;
            shift += 7;
        }
        value += delta;
        return true;
    }
};

std::size_t ColumnBytes(sqlite3_stmt* statement, int column, const char*& text)
{
    text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    if (!text) {
        text = "";
        return 0;
    }
    return static_cast<std::size_t>(sqlite3_column_bytes(statement, column));
}

} // namespace

bool SearchIndex::Region::Holds(std::size_t joke, const std::string& key) const
{
    return FindBytes(folded.data() + start[joke], Length(joke), key.data(), key.size()) != nullptr;
}

std::size_t SearchIndex::Region::Next(std::size_t joke, const std::string& key) const
{
    const std::size_t from = start[joke];
    const char* found = FindBytes(folded.data() + from, folded.size() - from, key.data(), key.size());
    if (!found)
        return std::string::npos;
    const auto offset = static_cast<std::uint32_t>(found - folded.data());
    // The joke whose stretch holds the match: the last one starting at or
    // before it. It is most often a few jokes on, so it is looked for in
    // steps that double from `joke`, then halved down to it: a search over
    // the whole rest would read far-apart starts each time.
    std::size_t step = 1;
    while (joke + step < start.size() && start[joke + step] <= offset)
        step *= 2;
    const auto low = start.begin() + static_cast<std::ptrdiff_t>(joke + step / 2);
    const auto high = start.begin() + static_cast<std::ptrdiff_t>(std::min(joke + step, start.size()));
    return static_cast<std::size_t>(std::upper_bound(low, high, offset) - start.begin()) - 1;
}

SearchIndex::SearchIndex()
    : m_slots(static_cast<std::uint32_t*>(std::calloc(kTrigramCount, sizeof(std::uint32_t))))
{
    if (!m_slots)
        throw std::bad_alloc();
}

std::unique_ptr<SearchIndex> SearchIndex::Build(sqlite3* db)
{
    if (!db)
        return nullptr;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT idBlague, titre, texte FROM blague ORDER BY idBlague", -1, &statement, nullptr)
        != SQLITE_OK)
        return nullptr;
    std::unique_ptr<SearchIndex> index(new SearchIndex);
    // The folded texts are as long as the stored ones, give or take the few
    // characters folding lengthens: room for them at once, so that no buffer
    // grows by doubling (which would hold up to twice its size while it
    // copies, and leave the old room to the allocator).
    sqlite3_stmt* size = nullptr;
    if (sqlite3_prepare_v2(db,
                           "SELECT count(*), total(length(CAST(titre AS BLOB))), "
                           "total(length(CAST(texte AS BLOB))) FROM blague",
                           -1, &size, nullptr)
            == SQLITE_OK
        && sqlite3_step(size) == SQLITE_ROW) {
        const auto jokes = static_cast<std::size_t>(sqlite3_column_int64(size, 0));
        const auto titleBytes = static_cast<std::size_t>(sqlite3_column_double(size, 1));
        const auto textBytes = static_cast<std::size_t>(sqlite3_column_double(size, 2));
        if (titleBytes + textBytes + 2 * jokes < kMaxReserve) {
            index->m_titleRegion.folded.reserve(titleBytes + jokes + titleBytes / 64);
            index->m_textRegion.folded.reserve(textBytes + jokes + textBytes / 64);
            index->m_titleRegion.start.reserve(jokes + 1);
            index->m_textRegion.start.reserve(jokes + 1);
            index->m_titles.reserve(titleBytes);
            index->m_ids.reserve(jokes);
            index->m_titleStart.reserve(jokes + 1);
        }
    }
    sqlite3_finalize(size);
    int rc;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        const char* title;
        const char* text;
        const std::size_t titleLength = ColumnBytes(statement, 1, title);
        const std::size_t textLength = ColumnBytes(statement, 2, text);
        if (!index->Add(sqlite3_column_int64(statement, 0), title, titleLength, text, textLength)) {
            rc = SQLITE_TOOBIG;
            break;
        }
    }
    sqlite3_finalize(statement);
    if (rc != SQLITE_DONE)
        return nullptr;
    // The little room left over is kept: giving it back would copy each
    // buffer, holding it twice for a moment.
    for (Region* region : {&index->m_titleRegion, &index->m_textRegion})
        region->start.push_back(static_cast<std::uint32_t>(region->folded.size()));
    index->m_titleStart.push_back(static_cast<std::uint32_t>(index->m_titles.size()));
    // Ids that follow one another, as a collection's usually do, need only
    // the first.
    const std::vector<std::int64_t>& ids = index->m_ids;
    bool consecutive = true;
    for (std::size_t joke = 1; joke < ids.size() && consecutive; ++joke)
        consecutive = ids[joke - 1] < std::numeric_limits<std::int64_t>::max() && ids[joke] == ids[joke - 1] + 1;
    if (consecutive && !ids.empty()) {
        index->m_firstId = ids.front();
        index->m_ids = std::vector<std::int64_t>();
    }
    index->BuildLists();
    // Worked out once here, the titles' order spares each listing of up to
    // a thousand titles a sort of its own.
    index->m_titleRank = TitleOrder::RanksCp1252(index->m_titles.data(), index->m_titleStart.data(), index->m_jokeCount);
    return index;
}

template <typename Visit>
void SearchIndex::ForEachTrigram(std::size_t joke, Visit visit) const
{
    for (const Region* region : {&m_titleRegion, &m_textRegion})
        Trigrams(region->folded.data() + region->start[joke], region->Length(joke), visit);
}

bool SearchIndex::Add(std::int64_t id, const char* title, std::size_t titleLength, const char* text,
                      std::size_t textLength)
{
    // Offsets are 32-bit: a collection past 1 GB of text is not indexed.
    constexpr std::size_t kLimit = std::numeric_limits<std::uint32_t>::max() / 4;
    if (m_titleRegion.folded.size() + m_textRegion.folded.size() + 3 * (titleLength + textLength) + 2 > kLimit
        || m_titles.size() + titleLength > kLimit || m_jokeCount + 1 >= kLimit)
        return false;
    m_ids.push_back(id);
    ++m_jokeCount;
    m_titleStart.push_back(static_cast<std::uint32_t>(m_titles.size()));
    m_titles.append(title, titleLength);
    m_titleRegion.start.push_back(static_cast<std::uint32_t>(m_titleRegion.folded.size()));
    FoldBase(title, titleLength, m_titleRegion.folded);
    m_titleRegion.folded.push_back('\0');
    m_textRegion.start.push_back(static_cast<std::uint32_t>(m_textRegion.folded.size()));
    FoldBase(text, textLength, m_textRegion.folded);
    m_textRegion.folded.push_back('\0');
    // Counted now, while the folded bytes are still in the cache (the
    // joke's end is not in `start` yet: the next joke or the build puts it).
    Tally(m_jokeCount - 1, m_titleRegion.folded.data() + m_titleRegion.start.back(),
          m_titleRegion.folded.size() - 1 - m_titleRegion.start.back(),
          m_textRegion.folded.data() + m_textRegion.start.back(),
          m_textRegion.folded.size() - 1 - m_textRegion.start.back());
    return true;
}

void SearchIndex::Tally(std::size_t joke, const char* title, std::size_t titleLength, const char* text,
                        std::size_t textLength)
{
    // Each trigram gets its list when first met; the counts are kept by
    // list (a collection meets a few thousand trigrams, not all 2^18), so
    // the build touches little memory beyond the slot table. Whether a
    // trigram is already listed for this entry is as likely as not, so it
    // is added in, not branched on.
    const auto value = static_cast<std::uint32_t>(joke / kJokesPerEntry + 1);
    auto count = [&](std::uint32_t code) {
        std::uint32_t& slot = m_slots[code];
        if (__builtin_expect(slot == 0, 0)) {
            m_lists.emplace_back();
            m_lastOf.push_back(0);
            slot = static_cast<std::uint32_t>(m_lists.size());
        }
        List& list = m_lists[slot - 1];
        std::uint32_t& last = m_lastOf[slot - 1];
        // The deltas sum to at most the number of entries: so do their sizes.
        const std::uint32_t delta = value - last;
        const std::uint32_t fresh = delta != 0;
        list.bytes += fresh * VarintSize(delta);
        list.count += fresh;
        last = value;
    };
    Trigrams(title, titleLength, count);
    Trigrams(text, textLength, count);
}

void SearchIndex::BuildLists()
{
    // The lists were counted as the texts were folded (Tally); one more pass
    // over the folded texts fills lists made at their exact size, so nothing
    // grows while it fills and nothing is left over.
    const std::size_t jokes = JokeCount();
    const std::size_t entries = (jokes + kJokesPerEntry - 1) / kJokesPerEntry;
    const std::size_t words = (entries + 63) / 64;
    std::size_t deltaBytes = 0;
    std::size_t bitWords = 0;
    m_lists.shrink_to_fit();
    std::vector<std::uint32_t> lastOf;
    lastOf.swap(m_lastOf);
    std::vector<std::uint32_t> at(m_lists.size(), 0); // where the next delta goes
    for (std::size_t index = 0; index < m_lists.size(); ++index) {
        List& list = m_lists[index];
        list.bitmap = list.bytes > words * sizeof(std::uint64_t);
        list.offset = static_cast<std::uint32_t>(list.bitmap ? bitWords : deltaBytes);
        (list.bitmap ? bitWords : deltaBytes) += list.bitmap ? words : list.bytes;
        at[index] = list.offset;
        lastOf[index] = 0;
    }
    m_deltas.assign(deltaBytes, 0);
    m_bits.assign(bitWords, 0);

    // A trigram met again in the same entry writes its delta (0) here and
    // stays where it was, rather than branching on whether it is new. The
    // tables are reached through local pointers: a byte stored through a
    // vector's would make the compiler read every vector's pointer again.
    std::uint8_t sink[8];
    const std::uint32_t* const slotOf = m_slots.get();
    const List* const lists = m_lists.data();
    std::uint64_t* const bits = m_bits.data();
    std::uint8_t* const deltas = m_deltas.data();
    std::uint32_t* const lasts = lastOf.data();
    std::uint32_t* const nexts = at.data();
    for (std::size_t joke = 0; joke < jokes; ++joke) {
        const auto value = static_cast<std::uint32_t>(joke / kJokesPerEntry + 1);
        ForEachTrigram(joke, [=, &sink](std::uint32_t code) {
            const std::uint32_t index = slotOf[code] - 1;
            const List& list = lists[index];
            if (list.bitmap) {
                // Setting a bit twice does no harm.
                bits[list.offset + (value - 1) / 64] |= std::uint64_t(1) << ((value - 1) % 64);
                return;
            }
            std::uint32_t delta = value - lasts[index];
            lasts[index] = value;
            const bool fresh = delta != 0;
            std::uint8_t* write = fresh ? deltas + nexts[index] : sink;
            nexts[index] += fresh ? VarintSize(delta) : 0;
            while (delta >= 0x80) {
                *write++ = static_cast<std::uint8_t>(delta | 0x80);
                delta >>= 7;
            }
            *write = static_cast<std::uint8_t>(delta);
        });
    }
}

bool SearchIndex::Direct(const std::string& key, int scope, const std::function<bool(std::size_t)>& visit) const
{
    // Each kind of text read straight through once; with both, the two
    // streams of jokes are merged in joke order.
    constexpr std::size_t kNone = std::string::npos;
    std::size_t inTitle = scope != 1 ? m_titleRegion.Next(0, key) : kNone;
    std::size_t inText = scope != 0 ? m_textRegion.Next(0, key) : kNone;
    while (inTitle != kNone || inText != kNone) {
        const std::size_t joke = std::min(inTitle, inText);
        if (!visit(joke))
            return false;
        if (inTitle == joke)
            inTitle = m_titleRegion.Next(joke + 1, key);
        if (inText == joke)
            inText = m_textRegion.Next(joke + 1, key);
    }
    return true;
}

void SearchIndex::ForEachMatch(const std::string& baseKey, int scope,
                               const std::function<bool(std::size_t)>& visit) const
{
    // An empty key matches nothing. A key holding a zero byte could match
    // across the zero that ends each joke's text, so it never reads straight
    // through (it can only come from a caller, never from a typed text).
    if (baseKey.empty())
        return;
    const bool directAllowed = baseKey.find('\0') == std::string::npos;
    auto check = [&](std::size_t joke) {
        return (scope != 1 && m_titleRegion.Holds(joke, baseKey)) || (scope != 0 && m_textRegion.Holds(joke, baseKey));
    };
    if (baseKey.size() < 3) {
        // Too short for a trigram: every joke is a candidate.
        m_lastPath = directAllowed ? Path::Direct : Path::Lists;
        if (directAllowed) {
            Direct(baseKey, scope, visit);
            return;
        }
        for (std::size_t joke = 0; joke < JokeCount(); ++joke)
            if (check(joke) && !visit(joke))
                return;
        return;
    }
    std::vector<std::uint32_t> codes;
    auto take = [&](std::uint32_t code) { codes.push_back(code); };
    Trigrams(baseKey.data(), baseKey.size(), take);
    std::sort(codes.begin(), codes.end());
    codes.erase(std::unique(codes.begin(), codes.end()), codes.end());
    std::vector<const List*> lists;
    for (const std::uint32_t code : codes) {
        const std::uint32_t slot = m_slots[code];
        if (!slot) {
            m_lastPath = Path::Lists;
            return; // a trigram no joke holds
        }
        lists.push_back(&m_lists[slot - 1]);
    }
    // The shortest list leads; the others only confirm its jokes.
    std::sort(lists.begin(), lists.end(), [](const List* a, const List* b) { return a->count < b->count; });

    Path path = m_path;
    if (path == Path::Auto) {
        // Compared in bytes read: straight through, every folded byte of the
        // scope once; through the lists, the lists decoded (at most to their
        // end) and the folded text of each candidate of the shortest one.
        const std::size_t jokes = JokeCount();
        const std::size_t straight = (scope != 1 ? m_titleRegion.folded.size() : 0)
            + (scope != 0 ? m_textRegion.folded.size() : 0);
        std::size_t decoded = 0;
        for (const List* list : lists)
            decoded += list->bitmap ? 0 : list->bytes;
        const std::size_t throughLists = kDecodeCost * decoded + lists.front()->count * kJokesPerEntry * (kCandidateCost + straight / std::max<std::size_t>(jokes, 1));
        path = straight < throughLists ? Path::Direct : Path::Lists;
    }
    if (path == Path::Direct && directAllowed) {
        m_lastPath = Path::Direct;
        Direct(baseKey, scope, visit);
        return;
    }
    m_lastPath = Path::Lists;

    const std::size_t jokes = JokeCount();
    const std::size_t words = ((jokes + kJokesPerEntry - 1) / kJokesPerEntry + 63) / 64;
    auto cursorOf = [&](const List* list) {
        Cursor cursor;
        if (list->bitmap) {
            cursor.bits = m_bits.data() + list->offset;
            cursor.words = words;
        } else {
            cursor.at = m_deltas.data() + list->offset;
            cursor.end = cursor.at + list->bytes;
        }
        return cursor;
    };
    std::vector<Cursor> cursors;
    for (const List* list : lists)
        cursors.push_back(cursorOf(list));
    Cursor& lead = cursors.front();
    while (lead.Next()) {
        const std::uint32_t value = lead.value;
        bool inAll = true;
        for (std::size_t i = 1; i < cursors.size() && inAll; ++i) {
            Cursor& other = cursors[i];
            if (other.bits) {
                inAll = (other.bits[(value - 1) / 64] >> ((value - 1) % 64)) & 1;
                continue;
            }
            while (other.value < value)
                if (!other.Next())
                    return; // one list is done: no joke further holds every trigram
            inAll = other.value == value;
        }
        if (!inAll)
            continue;
        const std::size_t first = (value - 1) * kJokesPerEntry;
        for (std::size_t joke = first; joke < std::min(first + kJokesPerEntry, jokes); ++joke)
            if (check(joke) && !visit(joke))
                return;
    }
}

std::size_t SearchIndex::MemoryBytes() const
{
    std::size_t bytes = m_titles.capacity() + sizeof(std::uint32_t) * (m_titleStart.capacity() + m_titleRank.capacity())
        + sizeof(std::int64_t) * m_ids.capacity() + sizeof(std::uint32_t) * kTrigramCount
        + sizeof(List) * m_lists.capacity() + m_deltas.capacity() + sizeof(std::uint64_t) * m_bits.capacity();
    for (const Region* region : {&m_titleRegion, &m_textRegion})
        bytes += region->folded.capacity() + sizeof(std::uint32_t) * region->start.capacity();
    return bytes;
}

} // namespace Browse
