/*
 * Converts text between Qt's UTF-16 and single-byte Windows-1252, and works on zero-terminated
 * byte buffers bounded by the destination size. SafeCopy and SafeAppend both funnel into
 * SafeCopyN, which alone writes the bytes and the terminator.
 */
#include "base/Text.h"

#include "base/Cp1252Literal.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace Text {

QString FromCp1252(const char* text, qsizetype len)
{
    if (!text)
        return QString();
    if (len < 0)
        len = static_cast<qsizetype>(std::strlen(text));
    QString out;
    out.resize(len);
    QChar* d = out.data();
    for (qsizetype i = 0; i < len; ++i) {
        const unsigned char b = static_cast<unsigned char>(text[i]);
        // Only bytes 0x80..0x9F go through the table. Every other byte becomes the code point of
        // the same value.
        d[i] = (b >= 0x80 && b < 0xA0) ? QChar(kCp1252High[b - 0x80]) : QChar(char16_t(b));
    }
    return out;
}

bool ToCp1252Strict(const QString& text, QByteArray& out, qsizetype* badIndex)
{
    out.resize(text.size());
    char* d = out.data();
    const QChar* s = text.constData();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int b = Cp1252ByteFor(s[i].unicode());
        if (b < 0) {
            if (badIndex)
                *badIndex = i;
            // On failure out keeps only the converted prefix, bytes 0..i-1.
            out.truncate(i);
            return false;
        }
        d[i] = static_cast<char>(b);
    }
    return true;
}

QByteArray ToCp1252(const QString& text)
{
    QByteArray out;
    out.reserve(text.size());
    const QChar* s = text.constData();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = s[i].unicode();
        int b = Cp1252ByteFor(u);
        if (b < 0) {
            // A surrogate pair is one character: one '?' for both halves.
            if (QChar::isHighSurrogate(u) && i + 1 < text.size() && s[i + 1].isLowSurrogate())
                ++i;
            b = '?';
        }
        out.append(static_cast<char>(b));
    }
    return out;
}

std::size_t SafeCopyN(char* dst, std::size_t dstSize, const char* src, std::size_t maxChars)
{
    if (!dst || dstSize == 0)
        return 0;
    std::size_t n = 0;
    if (src) {
        // The limit keeps one byte for the terminator: dstSize 4 and src "hello" copy "hel" and
        // return 3. memmove lets src overlap dst.
        const std::size_t limit = dstSize - 1 < maxChars ? dstSize - 1 : maxChars;
        while (n < limit && src[n] != '\0')
            ++n;
        std::memmove(dst, src, n);
    }
    dst[n] = '\0';
    return n;
}

std::size_t SafeCopy(char* dst, std::size_t dstSize, const char* src)
{
    return SafeCopyN(dst, dstSize, src, static_cast<std::size_t>(-1));
}

std::size_t SafeAppend(char* dst, std::size_t dstSize, const char* src)
{
    if (!dst || dstSize == 0)
        return 0;
    // strnlen stops at dstSize-1, so a dst with no terminator counts as full. The copy then only
    // writes a terminator into its last byte.
    const std::size_t used = strnlen(dst, dstSize - 1);
    return SafeCopy(dst + used, dstSize - used, src);
}

int SafeFormat(char* dst, std::size_t dstSize, const char* format, ...)
{
    if (!dst || dstSize == 0)
        return 0;
    va_list args;
    va_start(args, format);
    const int n = std::vsnprintf(dst, dstSize, format, args);
    va_end(args);
    if (n < 0)
        dst[0] = '\0';
    // n is the length the whole text would have had, so n >= dstSize tells the caller the text was
    // cut. A negative n (formatting error) leaves dst empty.
    return n;
}

char AsciiLower(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

int LeadingInt(const char* text)
{
    if (!text)
        return 0;
    while (*text == ' ' || *text == '\t')
        ++text;
    bool negative = false;
    if (*text == '+' || *text == '-')
        negative = *text++ == '-';
    long long value = 0;
    while (*text >= '0' && *text <= '9') {
        value = value * 10 + (*text++ - '0');
        // Capping inside the loop keeps value from growing further: "99999999999" gives 2147483647
        // and "-99999999999" gives -2147483647.
        if (value > 0x7FFFFFFF)
            value = 0x7FFFFFFF;
    }
    return static_cast<int>(negative ? -value : value);
}

void SingleLineBreaks(const char* text, char* out, std::size_t size)
{
    if (!out || size == 0)
        return;
    std::size_t n = 0;
    // n + 1 < size keeps room for the terminator. The bytes a, CR, LF, b, CR, c become a, LF, b,
    // LF, c.
    for (const char* in = text ? text : ""; *in != '\0' && n + 1 < size; ++in) {
        if (*in == '\r') {
            out[n++] = '\n';
            if (in[1] == '\n')
                ++in;
        } else {
            out[n++] = *in;
        }
    }
    out[n] = '\0';
}

QString FrenchSpacing(const QString& text, bool narrowAvailable)
{
    constexpr char16_t kNoBreak = 0x00A0;
    constexpr char16_t kNarrowNoBreak = 0x202F;
    QString shown = text;
    const qsizetype n = shown.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (shown[i] != QLatin1Char(' '))
            continue;
        // A zero stands for no neighbour at either end of the text. "Oui ?" gets the narrow space
        // before '?'; in "« Oui »" both spaces become plain no-break spaces.
        const char16_t after = i + 1 < n ? shown[i + 1].unicode() : 0;
        const char16_t before = i > 0 ? shown[i - 1].unicode() : 0;
        if (after == u'?' || after == u'!' || after == u';')
            shown[i] = QChar(narrowAvailable ? kNarrowNoBreak : kNoBreak);
        else if (after == u':' || after == u'\u00BB' || before == u'\u00AB')
            shown[i] = QChar(kNoBreak);
    }
    return shown;
}

} // namespace Text
