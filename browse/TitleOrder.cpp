#include "browse/TitleOrder.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace TitleOrder {

namespace {

// A collation key: one 32-bit weight per unit, its class in the top byte, so
// that blanks and punctuation sort before numbers and numbers before letters.
using Key = std::vector<quint32>;
constexpr quint32 kOther = 1u << 24;
constexpr quint32 kNumber = 2u << 24;
constexpr quint32 kLetter = 3u << 24;

// The base letter of an accented letter, folded to lower case.
char16_t BaseLetterOf(QChar c)
{
    if (c.decompositionTag() == QChar::Canonical) {
        const QString parts = c.decomposition();
        if (!parts.isEmpty())
            c = parts.at(0);
    }
    return c.toCaseFolded().unicode();
}

// The same for every character the collection can hold (Windows-1252 reaches
// up to U+2122), looked up instead of decomposed each time.
constexpr char16_t kTableEnd = 0x2200;

char16_t BaseLetter(QChar c)
{
    static const std::vector<char16_t> table = [] {
        std::vector<char16_t> t(kTableEnd);
        for (char16_t u = 0; u < kTableEnd; ++u)
            t[u] = BaseLetterOf(QChar(u));
        return t;
    }();
    return c.unicode() < kTableEnd ? table[c.unicode()] : BaseLetterOf(c);
}

Key MakeKey(const QString& text)
{
    Key key;
    key.reserve(std::size_t(text.size()) + 2);
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n;) {
        const QChar c = text.at(i);
        if (c.isDigit()) {
            // A number by its value: its length without leading zeros, then
            // its digits.
            qsizetype end = i;
            while (end < n && text.at(end).isDigit())
                ++end;
            qsizetype first = i;
            while (first + 1 < end && text.at(first).digitValue() == 0)
                ++first;
            key.push_back(kNumber | quint32(end - first));
            for (qsizetype d = first; d < end; ++d)
                key.push_back(kNumber | 0x10000u | quint32(text.at(d).digitValue()));
            i = end;
            continue;
        }
        if (c.isLetter()) {
            switch (c.unicode()) {
            case 0x0152: case 0x0153: // Œ œ
                key.push_back(kLetter | 'o');
                key.push_back(kLetter | 'e');
                break;
            case 0x00C6: case 0x00E6: // Æ æ
                key.push_back(kLetter | 'a');
                key.push_back(kLetter | 'e');
                break;
            case 0x00DF: // ß
                key.push_back(kLetter | 's');
                key.push_back(kLetter | 's');
                break;
            default:
                key.push_back(kLetter | quint32(BaseLetter(c)));
                break;
            }
        } else {
            key.push_back(kOther | c.unicode());
        }
        ++i;
    }
    return key;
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

int CompareKeys(const Key& a, const Key& b)
{
    const auto mismatch = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    if (mismatch.first == a.end())
        return mismatch.second == b.end() ? 0 : -1;
    if (mismatch.second == b.end())
        return 1;
    return *mismatch.first < *mismatch.second ? -1 : 1;
}

} // namespace

int Compare(const QString& a, const QString& b)
{
    const int primary = CompareKeys(MakeKey(a), MakeKey(b));
    return primary != 0 ? primary : TieBreak(a, b);
}

void Sort(QStringList& texts)
{
    if (texts.size() < 2)
        return;
    std::vector<std::pair<Key, qsizetype>> keyed;
    keyed.reserve(std::size_t(texts.size()));
    for (qsizetype i = 0; i < texts.size(); ++i)
        keyed.emplace_back(MakeKey(texts[i]), i);
    std::stable_sort(keyed.begin(), keyed.end(), [&texts](const auto& a, const auto& b) {
        const int primary = CompareKeys(a.first, b.first);
        return primary != 0 ? primary < 0 : TieBreak(texts[a.second], texts[b.second]) < 0;
    });
    QStringList sorted;
    sorted.reserve(texts.size());
    for (const auto& entry : keyed)
        sorted.append(texts[entry.second]);
    texts.swap(sorted);
}

} // namespace TitleOrder
