#include "browse/Marks.h"

#include "base/Text.h"

#include <cstring>
#include <string>

namespace Browse {

std::vector<std::size_t> FindMarks(const char* text, const char* search)
{
    std::vector<std::size_t> found;
    if (!text || !search || search[0] == '\0')
        return found;
    std::string haystack(text);
    std::string needle(search);
    for (char& c : haystack)
        c = Text::AsciiLower(c);
    for (char& c : needle)
        c = Text::AsciiLower(c);
    // Searching again one byte further finds overlapping occurrences too.
    for (std::size_t at = haystack.find(needle); at != std::string::npos; at = haystack.find(needle, at + 1))
        found.push_back(at);
    return found;
}

} // namespace Browse
