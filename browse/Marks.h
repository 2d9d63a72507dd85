// Where the search text stands in a joke, for the view to mark it.
#pragma once

#include <cstddef>
#include <vector>

namespace Browse {

// One marked stretch of the original text, in bytes.
struct Mark {
    std::size_t start = 0;
    std::size_t length = 0;
    bool operator==(const Mark& other) const { return start == other.start && length == other.length; }
};

// The stretches of `text` where `search` occurs under the search's matching
// rules (see Fold.h: case, accents, typography; '%' and '_' stand for a
// blank), in order. Overlapping occurrences all count ("aa" is found twice in
// "aaa"). Folding may change the length (œ is "oe"), so each stretch covers
// the original characters the occurrence comes from: "coeur" marks the four
// bytes of "cœur", and "oe" alone marks the one byte œ. An empty search
// finds nothing.
std::vector<Mark> FindMarks(const char* text, const char* search);

} // namespace Browse
