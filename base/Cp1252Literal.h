// The Windows-1252 code page, and French texts written in the code as they
// read.
//
// The program keeps its texts in Windows-1252 (see base/Text.h), but a text in
// the code is written in UTF-8, as anyone reads and searches it:
//
//     ReportError(QL_CP1252("Le fichier n'a pas pu être chargé."));
//
// QL_CP1252 turns the UTF-8 literal into its Windows-1252 bytes while the
// program compiles, into a static array, and gives its const char*. A
// character the code page cannot hold, or a literal that is not valid UTF-8
// (bytes already written as escapes, say), stops the build: nothing becomes
// '?' behind the writer's back. A printf format given to Text::SafeFormat goes
// through QL_SAFE_FORMAT_CP1252 instead, so that the compiler still checks its
// arguments.
//
// This header needs no Qt: the table below is also the one Text::FromCp1252
// and Text::ToCp1252 read.
#pragma once

#include <cstddef>
#include <cstdio>

namespace Text {

// Unicode code points of bytes 0x80..0x9F. The five bytes that Windows-1252
// leaves undefined map to the C1 control of the same value, so that every byte
// survives a round trip.
// Tables laid out by hand, several values a line.
// clang-format off
inline constexpr char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};
// clang-format on

// The Windows-1252 byte of a code point, or -1 when the code page has none.
constexpr int Cp1252ByteFor(char32_t u)
{
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return static_cast<int>(u);
    for (int i = 0; i < 32; ++i)
        if (kCp1252High[i] == u)
            return 0x80 + i;
    return -1;
}

namespace Cp1252Detail {

// Deliberately neither constexpr nor defined: reaching one while a literal is
// converted ends the constant evaluation, and the compiler's error names it.
void CharacterNotInWindows1252();
void LiteralIsNotUtf8();

// The converted text; never longer than its UTF-8 form, so N bytes hold it
// and its terminator.
template <std::size_t N>
struct Bytes {
    char text[N];
};

template <std::size_t N>
constexpr Bytes<N> FromUtf8(const char (&utf8)[N])
{
    Bytes<N> out{};
    std::size_t o = 0;
    std::size_t i = 0;
    const std::size_t end = N - 1; // the literal's terminator is not converted
    while (i < end) {
        const unsigned char lead = static_cast<unsigned char>(utf8[i]);
        char32_t u = 0;
        std::size_t length = 0;
        char32_t smallest = 0; // below it, the sequence is an overlong form
        if (lead < 0x80) {
            u = lead;
            length = 1;
        } else if ((lead & 0xE0) == 0xC0) {
            u = lead & 0x1F;
            length = 2;
            smallest = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            u = lead & 0x0F;
            length = 3;
            smallest = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            u = lead & 0x07;
            length = 4;
            smallest = 0x10000;
        } else {
            LiteralIsNotUtf8();
            return out;
        }
        if (length > end - i) {
            LiteralIsNotUtf8();
            return out;
        }
        for (std::size_t k = 1; k < length; ++k) {
            const unsigned char next = static_cast<unsigned char>(utf8[i + k]);
            if ((next & 0xC0) != 0x80) {
                LiteralIsNotUtf8();
                return out;
            }
            u = (u << 6) | (next & 0x3F);
        }
        if (u < smallest || u > 0x10FFFF || (u >= 0xD800 && u <= 0xDFFF)) {
            LiteralIsNotUtf8();
            return out;
        }
        const int byte = Cp1252ByteFor(u);
        if (byte < 0) {
            CharacterNotInWindows1252();
            return out;
        }
        out.text[o++] = static_cast<char>(byte);
        i += length;
    }
    return out; // value-initialised: terminated after the last byte
}

} // namespace Cp1252Detail
} // namespace Text

// The Windows-1252 bytes of a UTF-8 string literal, zero-terminated, as a
// const char* to a static array made at compile time.
#define QL_CP1252(utf8)                                                                                           \
    ([]() -> const char* {                                                                                        \
        static constexpr ::Text::Cp1252Detail::Bytes<sizeof(utf8)> kBytes = ::Text::Cp1252Detail::FromUtf8(utf8); \
        return kBytes.text;                                                                                       \
    }())

// Text::SafeFormat(dst, size, QL_CP1252(format), ...) with the compiler's
// printf check kept: the conversion changes no ASCII byte, so the UTF-8 format
// has the same directives, and the never-taken branch lets the compiler check
// the arguments against it. The caller includes base/Text.h.
#define QL_SAFE_FORMAT_CP1252(dst, size, format, ...)       \
    (false ? std::snprintf(nullptr, 0, format, __VA_ARGS__) \
           : ::Text::SafeFormat(dst, size, QL_CP1252(format), __VA_ARGS__))
