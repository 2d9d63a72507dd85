#include "browse/TitleOrder.h"

#include "base/Text.h"

#include <algorithm>
#include <cstring>
#include <array>
#include <numeric>
#include <string>
#include <vector>

namespace TitleOrder {

namespace {

// A collation key is a byte string compared with memcmp: three bytes a unit,
// its class then a 16-bit weight, so that blanks and punctuation sort before
// numbers and numbers before letters.
using Key = std::string;
constexpr char kOther = 1;
constexpr char kNumber = 2;
constexpr char kLetter = 3;

void PutUnit(Key& key, char unitClass, unsigned weight)
{
    key.push_back(unitClass);
    key.push_back(static_cast<char>((weight >> 8) & 0xFF));
    key.push_back(static_cast<char>(weight & 0xFF));
}

// The base letter of an accented letter, folded to lower case.
char16_t BaseLetter(QChar c)
{
    if (c.decompositionTag() == QChar::Canonical) {
        const QString parts = c.decomposition();
        if (!parts.isEmpty())
            c = parts.at(0);
    }
    return c.toCaseFolded().unicode();
}

// What one character gives a key: a digit's value, or the units of a letter
// (two for œ, æ and ß) or of another character.
struct CharWeight {
    int digit = -1; // 0..9 for a digit
    Key units;
};

CharWeight WeightOf(QChar c)
{
    CharWeight weight;
    if (c.isDigit()) {
        weight.digit = c.digitValue();
        return weight;
    }
    if (!c.isLetter()) {
        PutUnit(weight.units, kOther, c.unicode());
        return weight;
    }
    switch (c.unicode()) {
    case 0x0152:
    case 0x0153: // Œ œ
        PutUnit(weight.units, kLetter, 'o');
        PutUnit(weight.units, kLetter, 'e');
        break;
    case 0x00C6:
    case 0x00E6: // Æ æ
        PutUnit(weight.units, kLetter, 'a');
        PutUnit(weight.units, kLetter, 'e');
        break;
    case 0x00DF: // ß
        PutUnit(weight.units, kLetter, 's');
        PutUnit(weight.units, kLetter, 's');
        break;
    default:
        PutUnit(weight.units, kLetter, BaseLetter(c));
        break;
    }
    return weight;
}

// The weights of the Latin-1 characters, worked out once; the few others
// (the rest of Windows-1252 among them) are worked out when met.
constexpr char16_t kTableEnd = 0x100;

const CharWeight& WeightOfChar(QChar c)
{
    static const std::vector<CharWeight> table = [] {
        std::vector<CharWeight> t(kTableEnd);
        for (char16_t u = 0; u < kTableEnd; ++u)
            t[u] = WeightOf(QChar(u));
        return t;
    }();
    if (c.unicode() < kTableEnd)
        return table[c.unicode()];
    thread_local CharWeight other; // valid until the next call for such a character
    other = WeightOf(c);
    return other;
}

// The same by byte of Windows-1252, flattened for a tight loop.
struct ByteWeight {
    signed char digit;    // 0..9 for a digit, else -1
    unsigned char length; // bytes of units
    char units[6];
};

const std::array<ByteWeight, 256>& WeightsOfBytes()
{
    static const std::array<ByteWeight, 256> weights = [] {
        std::array<ByteWeight, 256> w{};
        for (int b = 0; b < 256; ++b) {
            const char byte = static_cast<char>(b);
            const CharWeight& weight = WeightOfChar(Text::FromCp1252(&byte, 1).at(0));
            ByteWeight& flat = w[std::size_t(b)];
            flat.digit = static_cast<signed char>(weight.digit);
            flat.length = static_cast<unsigned char>(std::min<std::size_t>(weight.units.size(), 6));
            std::copy_n(weight.units.data(), flat.length, flat.units);
        }
        return w;
    }();
    return weights;
}

// One key maker for both kinds of text: `at(i)` gives the i-th character's
// weight.
template <typename WeightAt>
Key MakeKey(qsizetype n, WeightAt at)
{
    Key key;
    key.reserve(std::size_t(n) * 3 + 6);
    for (qsizetype i = 0; i < n;) {
        const CharWeight& w = at(i);
        if (w.digit < 0) {
            key += w.units;
            ++i;
            continue;
        }
        // A number by its value: its length without leading zeros, then its
        // digits.
        qsizetype end = i;
        while (end < n && at(end).digit >= 0)
            ++end;
        qsizetype first = i;
        while (first + 1 < end && at(first).digit == 0)
            ++first;
        PutUnit(key, kNumber, unsigned(std::min<qsizetype>(end - first, 0xFFFF)));
        for (qsizetype d = first; d < end; ++d)
            PutUnit(key, kNumber, unsigned(at(d).digit));
        i = end;
    }
    return key;
}

Key MakeKey(const QString& text)
{
    return MakeKey(text.size(), [&text](qsizetype i) -> const CharWeight& { return WeightOfChar(text.at(i)); });
}

Key MakeKey(const unsigned char* bytes, qsizetype n)
{
    // The same key as for the Unicode text, written straight into place.
    const auto& weights = WeightsOfBytes();
    char buffer[256 * 6 + 6];
    Key longKey;
    char* begin = buffer;
    if (n > 256) {
        longKey.resize(std::size_t(n) * 6 + 6);
        begin = longKey.data();
    }
    char* out = begin;
    for (qsizetype i = 0; i < n;) {
        const ByteWeight& w = weights[bytes[i]];
        if (w.digit < 0) {
            std::memcpy(out, w.units, 6); // the buffer has room; only `length` count
            out += w.length;
            ++i;
            continue;
        }
        qsizetype end = i;
        while (end < n && weights[bytes[end]].digit >= 0)
            ++end;
        qsizetype first = i;
        while (first + 1 < end && weights[bytes[first]].digit == 0)
            ++first;
        const unsigned length = unsigned(std::min<qsizetype>(end - first, 0xFFFF));
        *out++ = kNumber;
        *out++ = static_cast<char>(length >> 8);
        *out++ = static_cast<char>(length & 0xFF);
        for (qsizetype d = first; d < end; ++d) {
            *out++ = kNumber;
            *out++ = 0;
            *out++ = static_cast<char>(weights[bytes[d]].digit);
        }
        i = end;
    }
    return Key(begin, std::size_t(out - begin));
}

int CompareKeys(const Key& a, const Key& b)
{
    const int c = a.compare(b);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

// Bytes that give a key one unit of their own (not a digit, not a ligature),
// as that unit's value; 0 for the others.
const std::array<quint32, 256>& SimpleUnits()
{
    static const std::array<quint32, 256> units = [] {
        std::array<quint32, 256> u{};
        const auto& weights = WeightsOfBytes();
        for (std::size_t b = 0; b < 256; ++b) {
            const ByteWeight& w = weights[b];
            if (w.digit < 0 && w.length == 3)
                u[b] = quint32(static_cast<unsigned char>(w.units[0])) << 16
                    | quint32(static_cast<unsigned char>(w.units[1])) << 8
                    | quint32(static_cast<unsigned char>(w.units[2]));
        }
        return u;
    }();
    return units;
}

// The order of the keys of two single-byte texts, most often without making
// them: over a common run of plain characters the keys hold the same units,
// and the first two plain characters that differ decide as their units would.
// Where a digit or a ligature comes first, the keys of what follows the common
// run are made and compared (a plain character ends any number before it).
int ComparePrimary(QByteArrayView a, QByteArrayView b)
{
    const auto& simple = SimpleUnits();
    const auto* pa = reinterpret_cast<const unsigned char*>(a.constData());
    const auto* pb = reinterpret_cast<const unsigned char*>(b.constData());
    const qsizetype na = a.size();
    const qsizetype nb = b.size();
    for (qsizetype i = 0;; ++i) {
        if (i == na || i == nb)
            return na == nb ? 0 : (i == na ? -1 : 1);
        const quint32 ua = simple[pa[i]];
        const quint32 ub = simple[pb[i]];
        if (ua == 0 || ub == 0)
            return CompareKeys(MakeKey(pa + i, na - i), MakeKey(pb + i, nb - i));
        if (ua != ub)
            return ua < ub ? -1 : 1;
    }
}

// Texts equal by their letters: unaccented before accented, then a fixed
// order by case.
int TieBreak(const QString& a, const QString& b)
{
    const int accents = QString::compare(a.toCaseFolded(), b.toCaseFolded(), Qt::CaseSensitive);
    if (accents != 0)
        return accents;
    return QString::compare(a, b, Qt::CaseSensitive);
}

int TieBreak(QByteArrayView a, QByteArrayView b)
{
    if (a == b)
        return 0;
    return TieBreak(Text::FromCp1252(a.data(), a.size()), Text::FromCp1252(b.data(), b.size()));
}

int CompareBytes(QByteArrayView a, QByteArrayView b)
{
    const int primary = ComparePrimary(a, b);
    return primary != 0 ? primary : TieBreak(a, b);
}

// Keys of one byte a unit, for ordering a whole collection: the units that
// bytes give (see WeightsOfBytes) are few, so each gets a one-byte number in
// the order of the three-byte units, those of blanks and punctuation first,
// then a mark that starts a number, then the letters'. A number is the mark,
// its length in two bytes and one byte a digit, as in the three-byte key. The
// keys compare as the three-byte ones do, at a third of their length.
struct CompactByte {
    signed char digit;   // 0..9 for a digit, else -1
    unsigned char count; // units (one, or two for a ligature)
    unsigned char units[2];
};

struct CompactTable {
    bool usable = false; // false if the units did not fit in a byte
    unsigned char numberMark = 0;
    std::array<CompactByte, 256> bytes{};
};

const CompactTable& CompactBytes()
{
    static const CompactTable table = [] {
        CompactTable t;
        const auto& weights = WeightsOfBytes();
        auto unitAt = [](const ByteWeight& w, int u) {
            return std::string(w.units + 3 * u, 3); // class, then weight, compare as bytes
        };
        std::vector<std::string> units;
        for (const ByteWeight& w : weights)
            for (int u = 0; w.digit < 0 && u < w.length / 3; ++u)
                units.push_back(unitAt(w, u));
        std::sort(units.begin(), units.end());
        units.erase(std::unique(units.begin(), units.end()), units.end());
        const auto firstLetter = std::find_if(units.begin(), units.end(), [](const std::string& u) { return u[0] >= kLetter; });
        if (units.size() + 2 > 256 || std::any_of(units.begin(), units.end(), [](const std::string& u) { return u[0] == kNumber; }))
            return t;
        // From 1: a key that ends sorts before any that goes on.
        const auto ordinal = [&](const std::string& unit) {
            const auto at = std::lower_bound(units.begin(), units.end(), unit);
            return static_cast<unsigned char>(1 + (at - units.begin()) + (at >= firstLetter ? 1 : 0));
        };
        t.numberMark = static_cast<unsigned char>(1 + (firstLetter - units.begin()));
        for (std::size_t b = 0; b < 256; ++b) {
            const ByteWeight& w = weights[b];
            CompactByte& c = t.bytes[b];
            c.digit = w.digit;
            c.count = static_cast<unsigned char>(w.digit < 0 ? w.length / 3 : 0);
            if (c.count > 2)
                return CompactTable();
            for (int u = 0; u < c.count; ++u)
                c.units[u] = ordinal(unitAt(w, u));
        }
        t.usable = true;
        return t;
    }();
    return table;
}

// Where a compact key goes on: the byte of the text it has reached, and how
// far into that byte's units (a ligature's second, a number's length or
// digits). A text's key is written a piece at a time from there.
struct KeyState {
    static constexpr std::uint32_t kAtStart = 0; // at an element's start
    static constexpr std::uint32_t kLength1 = 1; // a number's mark written
    static constexpr std::uint32_t kLength2 = 2; // and its length's first byte
    static constexpr std::uint32_t kDigits = 3;  // `at` is the next digit to write
    static constexpr std::uint32_t kSecond = 4;  // a ligature's first unit written
    static constexpr std::uint32_t kEnded = 8;   // the last units written ended the key
    std::uint32_t packed = 0;                    // at << 4 | kEnded or not | phase
};

// Writes up to `room` units of the key of `text` (its `n` bytes, up to its
// first zero byte) from `state` on, and moves `state` past them; answers how
// many it wrote (fewer than `room` when the key ends).
std::size_t WriteCompactUnits(const unsigned char* text, std::size_t n, KeyState& state, unsigned char* out,
                              std::size_t room)
{
    const CompactTable& table = CompactBytes();
    std::size_t at = state.packed >> 4;
    std::uint32_t phase = state.packed & 7;
    auto isDigit = [&](std::size_t i) { return i < n && table.bytes[text[i]].digit >= 0; };
    std::size_t written = 0;
    while (written < room) {
        if (phase == KeyState::kAtStart) {
            if (at >= n || text[at] == 0)
                break;
            const CompactByte& c = table.bytes[text[at]];
            if (c.digit < 0) {
                out[written++] = c.units[0];
                if (c.count == 2)
                    phase = KeyState::kSecond;
                else
                    ++at;
            } else {
                out[written++] = table.numberMark;
                phase = KeyState::kLength1;
            }
        } else if (phase == KeyState::kSecond) {
            out[written++] = table.bytes[text[at]].units[1];
            phase = KeyState::kAtStart;
            ++at;
        } else if (phase == KeyState::kDigits) {
            out[written++] = static_cast<unsigned char>(table.bytes[text[at]].digit);
            ++at;
            if (!isDigit(at))
                phase = KeyState::kAtStart;
        } else {
            // A number by its value: its length without leading zeros (in
            // two bytes), then its digits. `at` is where its digits start.
            std::size_t end = at;
            while (isDigit(end))
                ++end;
            std::size_t first = at;
            while (first + 1 < end && table.bytes[text[first]].digit == 0)
                ++first;
            const auto length = static_cast<unsigned>(std::min<std::size_t>(end - first, 0xFFFF));
            if (phase == KeyState::kLength1) {
                out[written++] = static_cast<unsigned char>(length >> 8);
                phase = KeyState::kLength2;
            } else {
                out[written++] = static_cast<unsigned char>(length & 0xFF);
                phase = KeyState::kDigits;
                at = first;
            }
        }
    }
    state.packed = static_cast<std::uint32_t>(at << 4) | (written < room ? KeyState::kEnded : 0) | phase;
    return written;
}

// A single-byte text ends at its first zero byte, as every listing shows it.
QByteArrayView UpToZero(QByteArrayView text)
{
    if (text.isEmpty())
        return text; // its data may be null, which memchr must not get
    const void* zero = std::memchr(text.data(), 0, static_cast<std::size_t>(text.size()));
    return zero ? text.first(static_cast<const char*>(zero) - text.data()) : text;
}

// The positions of `count` texts (`textAt(i)` the i-th) from first to last in
// that order, equal texts in their order.
//
// By compact keys, eight units at a time: the texts are sorted on their
// first eight, then each run that shares them on the next eight, and so on;
// texts whose keys are equal all through go by the tie-break, then their
// order. Each key is made eight units at a time from where the last eight
// ended, never whole: a collection's keys at once would cost memory, making
// them again from their start would cost time, and comparing the texts
// themselves costs several times more where many share their beginnings.
template <typename TextAt>
std::vector<std::uint32_t> OrderOf(std::size_t count, TextAt textAt)
{
    // A key's state holds a byte's place in 28 bits: longer texts (never a
    // title) are compared whole instead.
    bool compact = CompactBytes().usable;
    for (std::size_t i = 0; i < count && compact; ++i)
        compact = static_cast<std::size_t>(textAt(i).size()) < (std::size_t(1) << 28);
    if (!compact) {
        std::vector<std::uint32_t> order(count);
        std::iota(order.begin(), order.end(), 0u);
        std::sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
            const int c = CompareBytes(UpToZero(textAt(a)), UpToZero(textAt(b)));
            return c != 0 ? c < 0 : a < b;
        });
        return order;
    }

    constexpr std::size_t kChunk = 8;
    struct Item {
        std::uint32_t high; // the eight units, big-endian: compare as bytes
        std::uint32_t low;
        std::uint32_t text;
        KeyState state; // where the next eight start, and whether the key ended
    };
    std::vector<Item> items(count);
    for (std::size_t i = 0; i < count; ++i)
        items[i] = {0, 0, static_cast<std::uint32_t>(i), KeyState()};
    auto load = [&](Item& item) {
        unsigned char units[kChunk];
        const QByteArrayView text = textAt(item.text);
        const std::size_t written = WriteCompactUnits(reinterpret_cast<const unsigned char*>(text.data()),
                                                      static_cast<std::size_t>(text.size()), item.state, units, kChunk);
        std::uint64_t value = 0;
        for (std::size_t u = 0; u < kChunk; ++u)
            value = value << 8 | (u < written ? units[u] : 0);
        item.high = static_cast<std::uint32_t>(value >> 32);
        item.low = static_cast<std::uint32_t>(value);
    };
    const auto byChunk = [](const Item& a, const Item& b) {
        return a.high != b.high ? a.high < b.high : (a.low != b.low ? a.low < b.low : a.text < b.text);
    };
    struct Range {
        std::size_t begin;
        std::size_t end;
    };
    std::vector<Range> pending{{0, count}};
    while (!pending.empty()) {
        const Range range = pending.back();
        pending.pop_back();
        for (std::size_t i = range.begin; i < range.end; ++i)
            load(items[i]);
        std::sort(items.begin() + std::ptrdiff_t(range.begin), items.begin() + std::ptrdiff_t(range.end), byChunk);
        for (std::size_t run = range.begin; run < range.end;) {
            std::size_t next = run + 1;
            while (next < range.end && items[next].high == items[run].high && items[next].low == items[run].low)
                ++next;
            // Equal units end at the same place if one of them ends there.
            if (next - run > 1 && (items[run].state.packed & KeyState::kEnded) != 0) {
                std::sort(items.begin() + std::ptrdiff_t(run), items.begin() + std::ptrdiff_t(next),
                          [&](const Item& a, const Item& b) {
                              const int tie = TieBreak(UpToZero(textAt(a.text)), UpToZero(textAt(b.text)));
                              return tie != 0 ? tie < 0 : a.text < b.text;
                          });
            } else if (next - run > 1) {
                pending.push_back({run, next});
            }
            run = next;
        }
    }
    std::vector<std::uint32_t> order(count);
    for (std::size_t place = 0; place < count; ++place)
        order[place] = items[place].text;
    return order;
}

} // namespace

int Compare(const QString& a, const QString& b)
{
    const int primary = CompareKeys(MakeKey(a), MakeKey(b));
    return primary != 0 ? primary : TieBreak(a, b);
}

int CompareCp1252(QByteArrayView a, QByteArrayView b)
{
    return CompareBytes(UpToZero(a), UpToZero(b));
}

void SortCp1252(std::vector<QByteArray>& texts)
{
    const std::vector<std::uint32_t> order = OrderOf(texts.size(), [&texts](std::size_t i) { return QByteArrayView(texts[i]); });
    std::vector<QByteArray> sorted;
    sorted.reserve(texts.size());
    for (const std::uint32_t i : order)
        sorted.push_back(std::move(texts[i]));
    texts.swap(sorted);
}

void SortCp1252(Browse::TitleList& texts)
{
    texts.Reorder(OrderOf(texts.size(), [&texts](std::size_t i) { return texts[i]; }));
}

std::vector<std::uint32_t> RanksCp1252(const char* bytes, const std::uint32_t* starts, std::size_t count)
{
    const std::vector<std::uint32_t> order = OrderOf(count, [bytes, starts](std::size_t i) {
        return QByteArrayView(bytes + starts[i], static_cast<qsizetype>(starts[i + 1] - starts[i]));
    });
    std::vector<std::uint32_t> ranks(count);
    for (std::size_t place = 0; place < count; ++place)
        ranks[order[place]] = static_cast<std::uint32_t>(place);
    return ranks;
}

} // namespace TitleOrder
