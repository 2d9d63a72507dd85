/*
 * Builds the clipboard text by handing the title, a blank line, the joke and the site footer to
 * AssembleJokeText.
 */
#include "share/ClipboardText.h"

#include "share/JokeText.h"

#include "BuildConfig.h"

namespace Share {

std::size_t FormatClipboardText(char* block, std::size_t size, const char* title, const char* joke)
{
    static const char kTail[] = "\n\nRetrouvez Quolibrac sur " QL_WEB_URL "\n";
    return AssembleJokeText(block, size, title, "\n\n", joke, kTail);
}

} // namespace Share
