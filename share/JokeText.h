// The joke as it leaves the program (mail body, clipboard text): its title,
// its text and a footer, assembled into a fixed-size buffer.
#pragma once

#include <cstddef>

namespace Share {

// Writes title, separator, joke and tail into `out` (`size` bytes, terminator
// included). The title, the separator and the tail are short texts of ours;
// when the whole would not fit, the joke text is cut (never between the CR
// and the LF of one line break) so that the tail always does. Nothing is
// written past `size` bytes. Answers the length written.
std::size_t AssembleJokeText(char* out, std::size_t size, const char* title, const char* separator,
                             const char* joke, const char* tail);

} // namespace Share
