// An index of the collection's titles and texts for the text search: the
// accent-free folded titles and texts (see Fold.h) held in memory, with the
// jokes that hold each trigram. A search that only few jokes can match
// intersects the lists of its trigrams and checks each candidate against its
// folded text; one whose trigrams are all common reads the folded texts
// straight through instead, which then costs less than reading the lists.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QByteArrayView>

struct sqlite3;

namespace Browse {

class SearchIndex {
public:
    // How a search finds its jokes. Both ways answer the same jokes; Auto
    // picks the cheaper one for each search, the others exist so that the
    // two can be compared.
    enum class Path { Auto,
                      Lists,
                      Direct };

    // Reads every joke (id, title, text) in the order of their ids and indexes it.
    // Answers null when the jokes cannot be read (the search then scans).
    static std::unique_ptr<SearchIndex> Build(sqlite3* db);

    // Calls `visit` with each joke (its position in id order) whose title
    // (scope 0), text (1) or either (anything else) holds `baseKey`, an
    // accent-free key (BaseKey), in id order, until `visit` answers false.
    void ForEachMatch(const std::string& baseKey, int scope, const std::function<bool(std::size_t)>& visit) const;

    // The way searches go from now on (Auto unless told otherwise).
    void SetPath(Path path) { m_path = path; }
    // The way the last search went (Lists or Direct), for the benchmarks.
    Path LastPath() const { return m_lastPath; }

    std::size_t JokeCount() const { return m_jokeCount; }
    std::int64_t Id(std::size_t joke) const
    {
        return m_ids.empty() ? m_firstId + static_cast<std::int64_t>(joke) : m_ids[joke];
    }
    // The joke's title as stored (Windows-1252), held by the index.
    QByteArrayView Title(std::size_t joke) const
    {
        return QByteArrayView(m_titles.data() + m_titleStart[joke],
                              static_cast<qsizetype>(m_titleStart[joke + 1] - m_titleStart[joke]));
    }
    // The place of the joke's title among all the titles in the order the
    // result list shows them (TitleOrder), the title taken as listed: up to
    // its first zero byte.
    std::uint32_t TitleRank(std::size_t joke) const { return m_titleRank[joke]; }
    // Memory the index holds, in bytes (for the benchmarks).
    std::size_t MemoryBytes() const;

private:
    // Where one trigram is, in joke order, by entries of a few consecutive
    // jokes: either entry + 1 as differences in LEB128 (in m_deltas), or one
    // bit an entry (in m_bits), whichever is smaller.
    struct List {
        std::uint32_t offset = 0; // in m_deltas, or in words of m_bits
        std::uint32_t bytes = 0;
        std::uint32_t count = 0;
        bool bitmap = false;
    };

    // Folded texts of one kind (titles or texts), joke after joke, each
    // followed by a zero byte that no key holds, so no match spans two jokes.
    struct Region {
        std::string folded;
        std::vector<std::uint32_t> start; // where each joke's starts; one more at the end

        std::size_t Length(std::size_t joke) const { return start[joke + 1] - 1 - start[joke]; }
        bool Holds(std::size_t joke, const std::string& key) const;
        // The first joke from `joke` on that holds `key`, or npos.
        std::size_t Next(std::size_t joke, const std::string& key) const;
    };

    SearchIndex();
    bool Add(std::int64_t id, const char* title, std::size_t titleLength, const char* text, std::size_t textLength);
    void Tally(std::size_t joke, const char* title, std::size_t titleLength, const char* text,
               std::size_t textLength);
    void BuildLists();
    template <typename Visit>
    void ForEachTrigram(std::size_t joke, Visit visit) const;
    bool Direct(const std::string& baseKey, int scope, const std::function<bool(std::size_t)>& visit) const;

    Region m_titleRegion;
    Region m_textRegion;
    std::size_t m_jokeCount = 0;
    std::vector<std::int64_t> m_ids; // empty when they follow one another from m_firstId
    std::int64_t m_firstId = 0;
    std::string m_titles;                    // the original titles, joke after joke
    std::vector<std::uint32_t> m_titleStart; // one more at the end
    std::vector<std::uint32_t> m_titleRank;
    // By trigram code: its list + 1, 0 for none. Taken zeroed from the
    // system (calloc), so that the pages of trigrams never met are never
    // touched.
    struct FreeSlots {
        void operator()(std::uint32_t* table) const { std::free(table); }
    };
    std::unique_ptr<std::uint32_t[], FreeSlots> m_slots;
    std::vector<List> m_lists; // the trigrams met
    std::vector<std::uint8_t> m_deltas;
    std::vector<std::uint64_t> m_bits;
    std::vector<std::uint32_t> m_lastOf; // while building: each list's last entry + 1
    Path m_path = Path::Auto;
    mutable Path m_lastPath = Path::Lists;
};

} // namespace Browse
