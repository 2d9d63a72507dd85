// Reading and writing INI-style profile files (the settings file, the theme
// files), with the rules users of such files expect:
//  - a line ends at CR LF, at LF or at a CR alone, as with the platform's own
//    reader; lines written back keep their ends, and a new line takes the end
//    of the line before it (the file's first end when there is none before,
//    LF for a new file);
//  - section and key names match whatever their letter case, blanks around
//    names and values are ignored, a value in a pair of double or single
//    quotes is given without them, and a value is cut to the caller's buffer;
//  - a write creates the file, appends a missing section, replaces a key's
//    value in place or adds the key at the end of its section, and keeps every
//    other line byte for byte. The new content goes to a temporary file beside
//    the old one and is renamed over it, so a crash or a full disk never leaves
//    a half-written file.
// Texts are in the program's single-byte code page.
#pragma once

#include <QString>
#include <cstddef>

namespace Profile {

// Copies the value of section/key into out (size bytes, terminator included),
// or `fallback` when the file, the section or the key is missing. Returns the
// number of characters copied.
std::size_t ReadString(const char* section, const char* key, const char* fallback, char* out,
                       std::size_t size, const QString& path);

// Writes section/key=value. Returns false when the file could not be written;
// the old file is then left as it was.
bool WriteString(const char* section, const char* key, const char* value, const QString& path);

// Writes several keys, in their order, by the rules of WriteString, in one
// replacement of the file: after a crash the file holds either none of them
// or all of them. Returns false when the file could not be written; the old
// file is then left as it was.
struct Entry {
    const char* section;
    const char* key;
    const char* value;
};
bool WriteStrings(const Entry* entries, std::size_t count, const QString& path);

} // namespace Profile
