#include "browse/Marks.h"

#include "browse/Fold.h"

#include <cstdint>
#include <cstring>
#include <string>

namespace Browse {

std::vector<Mark> FindMarks(const char* text, const char* search)
{
    std::vector<Mark> found;
    if (!text || !search || search[0] == '\0')
        return found;
    const std::string key = SearchKey(search);
    std::string folded;
    std::vector<std::uint32_t> from;
    FoldText(text, std::strlen(text), folded, &from);
    // Searching again one folded byte further finds overlapping occurrences
    // too; two occurrences inside one expanded character ("e" of "oe" twice
    // in "œ"...) give the same stretch once.
    for (std::size_t at = FindKey(folded.data(), folded.size(), key); at != std::string::npos;
         at = FindKey(folded.data(), folded.size(), key, at + 1)) {
        const std::size_t start = from[at];
        const std::size_t end = from[at + key.size() - 1] + 1;
        const Mark mark{start, end - start};
        if (found.empty() || !(found.back() == mark))
            found.push_back(mark);
    }
    return found;
}

} // namespace Browse
