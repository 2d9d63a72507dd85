// Text helpers shared by the whole program.
//
// Inside the program every text is a zero-terminated single-byte string in the
// Windows-1252 code page, kept in a fixed-size buffer. Conversion to and from
// Unicode happens only at the boundary with Qt, through the functions below, and
// every copy into a fixed buffer goes through the bounded helpers, so nothing is
// ever written past a buffer.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstddef>

namespace Text {

// Windows-1252 bytes to Unicode. Stops at the first zero byte when len < 0.
QString FromCp1252(const char* text, qsizetype len = -1);
inline QString FromCp1252(const QByteArray& bytes) { return FromCp1252(bytes.constData(), bytes.size()); }

// Unicode to Windows-1252; a character the code page cannot hold becomes '?'.
QByteArray ToCp1252(const QString& text);

// Strict form: returns false and the index (in UTF-16 units) of the first
// character that Windows-1252 cannot hold.
bool ToCp1252Strict(const QString& text, QByteArray& out, qsizetype* badIndex = nullptr);

// Copies src into dst (size dstSize), cutting it so that the terminator fits.
// Returns the number of characters copied. A null src copies the empty text.
std::size_t SafeCopy(char* dst, std::size_t dstSize, const char* src);
// Copies at most maxChars characters of src (still bounded by dstSize).
std::size_t SafeCopyN(char* dst, std::size_t dstSize, const char* src, std::size_t maxChars);
// Appends src to the zero-terminated text in dst, cutting it to fit.
std::size_t SafeAppend(char* dst, std::size_t dstSize, const char* src);
// printf into dst, cut to fit; always terminated.
#if defined(__GNUC__)
__attribute__((format(printf, 3, 4)))
#endif
int
SafeFormat(char* dst, std::size_t dstSize, const char* format, ...);

template <std::size_t N>
std::size_t SafeCopy(char (&dst)[N], const char* src)
{
    return SafeCopy(dst, N, src);
}
template <std::size_t N>
std::size_t SafeAppend(char (&dst)[N], const char* src)
{
    return SafeAppend(dst, N, src);
}
template <std::size_t N>
std::size_t SafeCopy(char (&dst)[N], const QString& src)
{
    return SafeCopy(dst, N, ToCp1252(src).constData());
}

// Lower-cases the ASCII letters A-Z only; every other byte stays as it is.
char AsciiLower(char c);

// The decimal number at the start of a text: blanks skipped, an optional sign,
// then digits; 0 when there is none. Its size is capped at 2147483647 either
// way instead of overflowing.
int LeadingInt(const char* text);

// Copies text with each CR LF and each lone CR made one LF (cut to `size`).
void SingleLineBreaks(const char* text, char* out, std::size_t size);

// French spacing for display: an ordinary blank before ? ! ; : or », or
// after «, becomes a no-break space, so that the sign never starts (or, for
// «, ends) a line. Before ? ! ; it is the narrow no-break space when
// `narrowAvailable` (the display font has it), else the ordinary one. One
// character is replaced by one: every position in the text stays where it
// was. Nothing else changes ("10:30", "http://", a sign already after a
// no-break space).
QString FrenchSpacing(const QString& text, bool narrowAvailable);

} // namespace Text
