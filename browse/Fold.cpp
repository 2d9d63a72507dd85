#include "browse/Fold.h"

#include <array>
#include <cstring>

namespace Browse {

namespace {

// What one byte folds to: one to three bytes.
struct Folded {
    char bytes[3];
    unsigned char length;
};

struct Tables {
    std::array<Folded, 256> fold{};
    std::array<unsigned char, 256> base{};
    // Folded and without accent at once, for the bytes that fold to one
    // byte; 0 for the others (and for the byte 0 itself, which folds to 0).
    std::array<unsigned char, 256> foldBase{};
};

Tables MakeTables()
{
    Tables t;
    for (int b = 0; b < 256; ++b) {
        t.fold[b] = {{static_cast<char>(b), 0, 0}, 1};
        t.base[b] = static_cast<unsigned char>(b);
    }
    auto one = [&](int b, int to) { t.fold[b] = {{static_cast<char>(to), 0, 0}, 1}; };
    auto text = [&](int b, const char* to) {
        Folded f{{0, 0, 0}, static_cast<unsigned char>(std::strlen(to))};
        std::memcpy(f.bytes, to, f.length);
        t.fold[b] = f;
    };
    // Case: A-Z and the capitals of the code page (0xD7 is the sign ×).
    for (int b = 'A'; b <= 'Z'; ++b)
        one(b, b + 32);
    for (int b = 0xC0; b <= 0xDE; ++b)
        if (b != 0xD7)
            one(b, b + 32);
    one(0x8A, 0x9A); // Š
    one(0x8E, 0x9E); // Ž
    one(0x9F, 0xFF); // Ÿ
    // Ligatures and the characters a keyboard does not offer.
    text(0x8C, "oe");  // Œ
    text(0x9C, "oe");  // œ
    text(0xC6, "ae");  // Æ
    text(0xE6, "ae");  // æ
    text(0x85, "..."); // …
    one(0x91, '\'');   // ‘
    one(0x92, '\'');   // ’
    one(0x93, '"');    // “
    one(0x94, '"');    // ”
    one(0xAB, '"');    // «
    one(0xBB, '"');    // »
    one(0x96, '-');    // –
    one(0x97, '-');    // —
    one(0xA0, ' ');    // no-break space

    // Accents, on the lower-case letters that folding leaves.
    auto base = [&](int from, int to, char letter) {
        for (int b = from; b <= to; ++b)
            t.base[b] = static_cast<unsigned char>(letter);
    };
    base(0xE0, 0xE5, 'a'); // à á â ã ä å
    base(0xE7, 0xE7, 'c'); // ç
    base(0xE8, 0xEB, 'e'); // è é ê ë
    base(0xEC, 0xEF, 'i'); // ì í î ï
    base(0xF1, 0xF1, 'n'); // ñ
    base(0xF2, 0xF6, 'o'); // ò ó ô õ ö
    base(0xF8, 0xF8, 'o'); // ø
    base(0xF9, 0xFC, 'u'); // ù ú û ü
    base(0xFD, 0xFD, 'y'); // ý
    base(0xFF, 0xFF, 'y'); // ÿ
    base(0x9A, 0x9A, 's'); // š
    base(0x9E, 0x9E, 'z'); // ž
    for (int b = 0; b < 256; ++b)
        if (t.fold[b].length == 1)
            t.foldBase[b] = t.base[static_cast<unsigned char>(t.fold[b].bytes[0])];
    return t;
}

const Tables& Table()
{
    static const Tables tables = MakeTables();
    return tables;
}

} // namespace

void FoldText(const char* text, std::size_t length, std::string& out, std::vector<std::uint32_t>* from)
{
    const Tables& t = Table();
    for (std::size_t i = 0; i < length; ++i) {
        const Folded& f = t.fold[static_cast<unsigned char>(text[i])];
        out.append(f.bytes, f.length);
        if (from)
            from->insert(from->end(), f.length, static_cast<std::uint32_t>(i));
    }
}

unsigned char BaseLetter(unsigned char folded)
{
    return Table().base[folded];
}

void FoldBase(const char* text, std::size_t length, std::string& out)
{
    // Written in place: the search index folds every text of the collection
    // through here. Every byte folds to at least one, so room for `length`
    // bytes is made at once; the few that fold to more (œ, æ, …) make theirs
    // when met, rather than every text being read twice to size it.
    const Tables& t = Table();
    std::size_t at = out.size();
    out.resize(at + length);
    // Through a pointer of our own: a store through the string would make
    // the compiler read the string's own pointer again after every byte.
    char* write = out.data() + at;
    for (std::size_t i = 0; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const unsigned char one = t.foldBase[byte];
        if (one != 0) {
            *write++ = static_cast<char>(one);
            continue;
        }
        const Folded& f = t.fold[byte];
        const std::size_t written = static_cast<std::size_t>(write - out.data());
        out.resize(out.size() + f.length - 1u);
        write = out.data() + written;
        for (unsigned char k = 0; k < f.length; ++k)
            *write++ = static_cast<char>(t.base[static_cast<unsigned char>(f.bytes[k])]);
    }
}

std::string SearchKey(const char* typed)
{
    std::string key;
    if (!typed)
        return key;
    std::string plain(typed);
    for (char& c : plain)
        if (c == '%' || c == '_')
            c = ' ';
    FoldText(plain.data(), plain.size(), key);
    return key;
}

std::string BaseKey(const std::string& key)
{
    std::string out(key);
    for (char& c : out)
        c = static_cast<char>(BaseLetter(static_cast<unsigned char>(c)));
    return out;
}

bool MatchesAt(const char* folded, const std::string& key)
{
    const Tables& t = Table();
    for (std::size_t i = 0; i < key.size(); ++i) {
        const auto have = static_cast<unsigned char>(folded[i]);
        const auto want = static_cast<unsigned char>(key[i]);
        // A key letter with an accent is never any letter's base, so only
        // the same byte matches it.
        if (have != want && t.base[have] != want)
            return false;
    }
    return true;
}

std::size_t FindKey(const char* folded, std::size_t length, const std::string& key, std::size_t start)
{
    const std::size_t n = key.size();
    if (n == 0 || n > length)
        return std::string::npos;
    for (std::size_t at = start; at + n <= length; ++at)
        if (MatchesAt(folded + at, key))
            return at;
    return std::string::npos;
}

bool TextContains(const char* text, std::size_t length, const std::string& key, std::string& work)
{
    work.clear();
    FoldText(text, length, work);
    return FindKey(work.data(), work.size(), key) != std::string::npos;
}

} // namespace Browse
