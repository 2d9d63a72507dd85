// How a searched text and the texts of the collection are compared: one
// folding for the search, the marks and the search index alike.
//
// Both sides are Windows-1252 bytes. Folding makes every letter of the code
// page lower case (É to é, Œ to œ, Ÿ to ÿ), and makes one character of the
// typographic variants a reader cannot type: ’ ‘ and ' are ', « » “ ” and " are
// ", – and — are -, a no-break space is a blank, … is "...", œ is "oe" and æ is
// "ae". Accents stay after folding; the comparison then lets a letter typed
// without its accent match the letter with any accent, while an accented
// letter only matches itself.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Browse {

// Appends the folded form of `text` (`length` bytes) to `out`. When `from` is
// given, it receives for each folded byte the offset in `text` of the byte it
// comes from (the three dots of … all point at the …).
void FoldText(const char* text, std::size_t length, std::string& out, std::vector<std::uint32_t>* from = nullptr);

// The accent-free form of a folded byte: é è ê ë to e, ç to c, ÿ to y, and so
// on; every other byte stays as it is.
unsigned char BaseLetter(unsigned char folded);

// Appends the folded, accent-free form of `text`: what the search index holds.
void FoldBase(const char* text, std::size_t length, std::string& out);

// The key a typed search text is compared with: '%' and '_' stand for a blank
// (they never act as wildcards), then the text is folded.
std::string SearchKey(const char* typed);

// The accent-free form of a key, for the search index.
std::string BaseKey(const std::string& key);

// Whether the folded text at `folded` matches `key` over the key's length:
// each byte equal, or a key letter without accent against the same letter
// with one. The caller makes sure `folded` holds that many bytes.
bool MatchesAt(const char* folded, const std::string& key);

// Where `key` occurs in the folded text `folded` (`length` bytes), from
// `start`: the offset of the first occurrence, or npos.
std::size_t FindKey(const char* folded, std::size_t length, const std::string& key, std::size_t start = 0);

// Whether the raw text `text` holds `key` once folded. `work` is scratch
// room the caller keeps, so that a scan over many texts allocates once.
bool TextContains(const char* text, std::size_t length, const std::string& key, std::string& work);

} // namespace Browse
