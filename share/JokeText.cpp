/*
 * Joins title, separator, joke and tail into a caller's buffer, and cuts only the joke so that the
 * tail always fits.
 */
#include "share/JokeText.h"

#include "base/Text.h"

#include <cstring>

namespace Share {

std::size_t AssembleJokeText(char* out, std::size_t size, const char* title, const char* separator,
                             const char* joke, const char* tail)
{
    if (!out || size == 0)
        return 0;
    out[0] = '\0';
    title = title ? title : "";
    separator = separator ? separator : "";
    joke = joke ? joke : "";
    tail = tail ? tail : "";

    std::size_t length = Text::SafeAppend(out, size, title);
    length += Text::SafeAppend(out + length, size - length, separator);
    const std::size_t tailLength = std::strlen(tail);
    // The joke gets what is left after the title, the separator, the tail and the terminator. For
    // example, with size 100, length 20 and a 30-byte tail, room is 49; it is 0 when the tail
    // alone would fill the rest.
    const std::size_t room = size - 1 - length > tailLength ? size - 1 - length - tailLength : 0;
    std::size_t kept = strnlen(joke, room);
    if (kept > 0 && joke[kept] == '\n' && joke[kept - 1] == '\r')
        --kept; // a lone CR would end the text with a line break of its own
    length += Text::SafeCopyN(out + length, size - length, joke, kept);
    length += Text::SafeAppend(out + length, size - length, tail);
    return length;
}

} // namespace Share
