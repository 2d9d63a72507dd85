#include "browse/SearchIndex.h"

#include "browse/Fold.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>

namespace Browse {

namespace {

// Trigrams are taken over a small alphabet of 64 classes, so that every
// trigram has its own slot in a flat table (2^18 slots) instead of a hash
// map; the slot leads to the trigram's list, made when the trigram is first
// met. Letters, digits, the blank and the common punctuation have a class of
// their own; the other bytes share the rest. Sharing only adds candidates,
// which the check against the text then drops.
constexpr int kClassBits = 6;
constexpr std::size_t kTrigramCount = std::size_t(1) << (3 * kClassBits);
// Beyond this, room is not taken ahead (the build refuses 1 GB of text anyway).
constexpr std::size_t kMaxReserve = std::size_t(1) << 30;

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

inline std::uint32_t Trigram(const char* at)
{
    const auto& c = Classes();
    return std::uint32_t(c[static_cast<unsigned char>(at[0])]) << (2 * kClassBits)
        | std::uint32_t(c[static_cast<unsigned char>(at[1])]) << kClassBits | c[static_cast<unsigned char>(at[2])];
}

// Reads a posting list one joke at a time.
struct Cursor {
    const std::uint8_t* at;
    const std::uint8_t* end;
    std::uint32_t value = 0; // joke + 1; 0 before the first

    bool Next()
    {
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

SearchIndex::SearchIndex()
    : m_slots(kTrigramCount, 0)
{
}

const SearchIndex::Posting* SearchIndex::Find(std::uint32_t code) const
{
    const std::uint32_t slot = m_slots[code];
    return slot ? &m_postings[slot - 1] : nullptr;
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
    // characters folding lengthens: room for them at once, so that the
    // largest buffer never grows by doubling (which would hold up to twice
    // its size while it copies).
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
        if (titleBytes + textBytes < kMaxReserve) {
            index->m_folded.reserve(titleBytes + textBytes + (titleBytes + textBytes) / 64);
            index->m_titles.reserve(titleBytes);
            index->m_ids.reserve(jokes);
            index->m_start.reserve(jokes + 1);
            index->m_textStart.reserve(jokes);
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
    index->m_start.push_back(static_cast<std::uint32_t>(index->m_folded.size()));
    index->m_titleStart.push_back(static_cast<std::uint32_t>(index->m_titles.size()));
    index->m_folded.shrink_to_fit();
    index->m_titles.shrink_to_fit();
    index->m_postings.shrink_to_fit();
    for (Posting& posting : index->m_postings)
        posting.deltas.shrink_to_fit();
    return index;
}

bool SearchIndex::Add(std::int64_t id, const char* title, std::size_t titleLength, const char* text,
                      std::size_t textLength)
{
    // Offsets are 32-bit: a collection past 4 GB of text is not indexed.
    constexpr std::size_t kLimit = std::numeric_limits<std::uint32_t>::max() / 4;
    if (m_folded.size() + 3 * (titleLength + textLength) > kLimit || m_titles.size() + titleLength > kLimit
        || m_ids.size() + 1 >= kLimit)
        return false;
    const auto joke = static_cast<std::uint32_t>(m_ids.size());
    m_ids.push_back(id);
    m_titleStart.push_back(static_cast<std::uint32_t>(m_titles.size()));
    m_titles.append(title, titleLength);
    const std::size_t start = m_folded.size();
    m_start.push_back(static_cast<std::uint32_t>(start));
    FoldBase(title, titleLength, m_folded);
    const std::size_t textStart = m_folded.size();
    m_textStart.push_back(static_cast<std::uint32_t>(textStart));
    FoldBase(text, textLength, m_folded);
    AddTrigrams(start, textStart, joke);
    AddTrigrams(textStart, m_folded.size(), joke);
    return true;
}

void SearchIndex::AddTrigrams(std::size_t from, std::size_t to, std::uint32_t joke)
{
    const std::uint32_t value = joke + 1;
    for (std::size_t at = from; at + 3 <= to; ++at) {
        std::uint32_t& slot = m_slots[Trigram(m_folded.data() + at)];
        if (slot == 0) {
            m_postings.emplace_back();
            slot = static_cast<std::uint32_t>(m_postings.size());
        }
        Posting& posting = m_postings[slot - 1];
        if (posting.last == value)
            continue; // already listed for this joke
        std::uint32_t delta = value - posting.last;
        while (delta >= 0x80) {
            posting.deltas.push_back(static_cast<std::uint8_t>(delta | 0x80));
            delta >>= 7;
        }
        posting.deltas.push_back(static_cast<std::uint8_t>(delta));
        posting.last = value;
        ++posting.count;
    }
}

bool SearchIndex::RegionHolds(std::size_t from, std::size_t to, const std::string& key) const
{
    if (to - from < key.size())
        return false;
    return memmem(m_folded.data() + from, to - from, key.data(), key.size()) != nullptr;
}

void SearchIndex::ForEachMatch(const std::string& baseKey, int scope,
                               const std::function<bool(std::size_t)>& visit) const
{
    if (baseKey.size() < 3) {
        // Too short for a trigram: every joke is a candidate.
        for (std::size_t joke = 0; joke < m_ids.size(); ++joke) {
            const bool inTitle = scope != 1 && RegionHolds(m_start[joke], m_textStart[joke], baseKey);
            const bool inText = scope != 0 && !inTitle && RegionHolds(m_textStart[joke], m_start[joke + 1], baseKey);
            if ((inTitle || inText) && !visit(joke))
                return;
        }
        return;
    }
    std::vector<std::uint32_t> codes;
    for (std::size_t at = 0; at + 3 <= baseKey.size(); ++at)
        codes.push_back(Trigram(baseKey.data() + at));
    std::sort(codes.begin(), codes.end());
    codes.erase(std::unique(codes.begin(), codes.end()), codes.end());
    std::vector<const Posting*> lists;
    for (const std::uint32_t code : codes) {
        const Posting* posting = Find(code);
        if (!posting)
            return; // a trigram no joke holds
        lists.push_back(posting);
    }
    // The shortest list leads; the others only confirm its jokes.
    std::sort(lists.begin(), lists.end(), [](const Posting* a, const Posting* b) { return a->count < b->count; });
    std::vector<Cursor> cursors;
    for (const Posting* posting : lists)
        cursors.push_back(Cursor{posting->deltas.data(), posting->deltas.data() + posting->deltas.size()});
    Cursor& lead = cursors.front();
    while (lead.Next()) {
        const std::uint32_t value = lead.value;
        bool inAll = true;
        for (std::size_t i = 1; i < cursors.size() && inAll; ++i) {
            Cursor& other = cursors[i];
            while (other.value < value)
                if (!other.Next())
                    return; // one list is done: no joke further holds every trigram
            inAll = other.value == value;
        }
        if (!inAll)
            continue;
        const std::size_t joke = value - 1;
        const bool inTitle = scope != 1 && RegionHolds(m_start[joke], m_textStart[joke], baseKey);
        const bool inText = scope != 0 && !inTitle && RegionHolds(m_textStart[joke], m_start[joke + 1], baseKey);
        if ((inTitle || inText) && !visit(joke))
            return;
    }
}

QByteArray SearchIndex::Title(std::size_t joke) const
{
    return QByteArray(m_titles.data() + m_titleStart[joke], m_titleStart[joke + 1] - m_titleStart[joke]);
}

std::size_t SearchIndex::MemoryBytes() const
{
    std::size_t bytes = m_folded.capacity() + m_titles.capacity()
        + sizeof(std::uint32_t) * (m_start.capacity() + m_textStart.capacity() + m_titleStart.capacity())
        + sizeof(std::int64_t) * m_ids.capacity() + sizeof(std::uint32_t) * m_slots.capacity()
        + sizeof(Posting) * m_postings.capacity();
    for (const Posting& posting : m_postings)
        bytes += posting.deltas.capacity();
    return bytes;
}

} // namespace Browse
