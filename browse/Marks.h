// Where the search text stands in a joke, for the view to mark it.
#pragma once

#include <cstddef>
#include <vector>

namespace Browse {

// The byte offsets in `text` where `search` starts, in order. Overlapping
// occurrences all count ("aa" is found twice in "aaa"). Only the ASCII
// letters A-Z fold to lower case; every other byte, accented letters
// included, must match exactly. An empty search finds nothing.
std::vector<std::size_t> FindMarks(const char* text, const char* search);

} // namespace Browse
