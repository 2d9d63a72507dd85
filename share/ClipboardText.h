// The text a copy puts on the clipboard: the joke's title, its text and a
// footer naming the web site, in the program's single-byte code page.
#pragma once

#include <cstddef>

namespace Share {

// Size of the block the clipboard text is written into, terminator included.
constexpr std::size_t CLIPBOARD_BLOCK_SIZE = 20480;

// Writes "<title>\n\n<joke>\n\nRetrouvez Quolibrac sur <URL>\n" into `block`
// (`size` bytes, terminator included). The line breaks it adds are single LF
// characters; those of the joke stay as they are. When the whole text would
// not fit, the joke text is cut so that the footer always does: nothing is
// ever written past the block. Answers the length written.
std::size_t FormatClipboardText(char* block, std::size_t size, const char* title, const char* joke);

} // namespace Share
