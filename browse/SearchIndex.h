// An index of the collection's titles and texts for the text search: the
// accent-free folded texts (see Fold.h) held in memory, with the jokes that
// hold each trigram. A search intersects the lists of its trigrams and checks
// each candidate against the folded text, so that it reads only the jokes
// that can match instead of every joke.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QByteArray>

struct sqlite3;

namespace Browse {

class SearchIndex {
public:
    // Reads every joke (id, title, text) in the order of their ids and indexes it.
    // Answers null when the jokes cannot be read (the search then scans).
    static std::unique_ptr<SearchIndex> Build(sqlite3* db);

    // Calls `visit` with each joke (its position in id order) whose title
    // (scope 0), text (1) or either (anything else) holds `baseKey`, an
    // accent-free key (BaseKey), in id order, until `visit` answers false.
    void ForEachMatch(const std::string& baseKey, int scope, const std::function<bool(std::size_t)>& visit) const;

    std::size_t JokeCount() const { return m_ids.size(); }
    std::int64_t Id(std::size_t joke) const { return m_ids[joke]; }
    // The joke's title as stored (Windows-1252).
    QByteArray Title(std::size_t joke) const;
    // Memory the index holds, in bytes (for the benchmarks).
    std::size_t MemoryBytes() const;

private:
    struct Posting {
        std::vector<std::uint8_t> deltas; // joke + 1, as differences in LEB128
        std::uint32_t last = 0;           // the last joke added, plus 1
        std::uint32_t count = 0;
    };

    SearchIndex();
    bool Add(std::int64_t id, const char* title, std::size_t titleLength, const char* text,
             std::size_t textLength);
    void AddTrigrams(std::size_t from, std::size_t to, std::uint32_t joke);
    bool RegionHolds(std::size_t from, std::size_t to, const std::string& key) const;

    std::string m_folded;                   // the folded titles and texts, joke after joke
    std::vector<std::uint32_t> m_start;     // where each joke's title starts; one more at the end
    std::vector<std::uint32_t> m_textStart; // where each joke's text starts
    std::vector<std::int64_t> m_ids;
    std::string m_titles;                    // the original titles, joke after joke
    std::vector<std::uint32_t> m_titleStart; // one more at the end
    std::vector<std::uint32_t> m_slots;      // by trigram code: its posting + 1, 0 for none
    std::vector<Posting> m_postings;         // the trigrams met, in the order met
    const Posting* Find(std::uint32_t code) const;
};

} // namespace Browse
