// The title order on random triples: a strict weak order (irreflexive,
// antisymmetric, transitive, and so is "neither before the other"), the same
// for single-byte texts and for their Unicode form, and a sort that keeps it.
//
// Input: a mode byte, then three texts separated by zero bytes. Mode even:
// single-byte texts, compared in both forms; mode odd: arbitrary UTF-16
// (surrogates alone included), compared in the Unicode form only.
#include "FuzzSupport.h"

#include "base/Text.h"
#include "browse/TitleOrder.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace {
int Sign(int v)
{
    return (v > 0) - (v < 0);
}

template <typename T>
void CheckOrder(const std::array<T, 3>& t, const std::function<int(const T&, const T&)>& compare)
{
    int c[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            c[i][j] = Sign(compare(t[i], t[j]));
    for (int i = 0; i < 3; ++i) {
        FUZZ_CHECK(c[i][i] == 0); // irreflexive
        for (int j = 0; j < 3; ++j) {
            FUZZ_CHECK(c[i][j] == -c[j][i]); // antisymmetric
            for (int k = 0; k < 3; ++k) {
                // Transitive, for "before" and for "neither before the other".
                if (c[i][j] <= 0 && c[j][k] <= 0)
                    FUZZ_CHECK(c[i][k] <= 0 && (c[i][k] < 0 || (c[i][j] == 0 && c[j][k] == 0)));
            }
        }
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray rest(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    const QList<QByteArray> parts = rest.split('\0');
    std::array<QByteArray, 3> bytes;
    for (int i = 0; i < 3; ++i)
        bytes[i] = i < parts.size() ? parts[i] : QByteArray();

    if (data[0] % 2 == 0) {
        CheckOrder<QByteArray>(bytes, [](const QByteArray& a, const QByteArray& b) {
            return TitleOrder::CompareCp1252(a, b);
        });
        std::array<QString, 3> texts;
        for (int i = 0; i < 3; ++i)
            texts[i] = Text::FromCp1252(bytes[i]);
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                FUZZ_CHECK(Sign(TitleOrder::CompareCp1252(bytes[i], bytes[j]))
                           == Sign(TitleOrder::Compare(texts[i], texts[j])));
        // The sort follows the order.
        std::vector<QByteArray> sorted(bytes.begin(), bytes.end());
        TitleOrder::SortCp1252(sorted);
        for (size_t i = 1; i < sorted.size(); ++i)
            FUZZ_CHECK(TitleOrder::CompareCp1252(sorted[i - 1], sorted[i]) <= 0);
        // The places worked out for a whole collection give the same order,
        // equal texts in the order they come.
        QByteArray laidOut;
        std::vector<std::uint32_t> starts;
        for (const QByteArray& text : bytes) {
            starts.push_back(std::uint32_t(laidOut.size()));
            laidOut += text;
        }
        starts.push_back(std::uint32_t(laidOut.size()));
        const std::vector<std::uint32_t> ranks = TitleOrder::RanksCp1252(laidOut.constData(), starts.data(), 3);
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) {
                const int c = Sign(TitleOrder::CompareCp1252(bytes[i], bytes[j]));
                if (i != j)
                    FUZZ_CHECK((ranks[i] < ranks[j]) == (c != 0 ? c < 0 : i < j));
            }
    } else {
        std::array<QString, 3> texts;
        for (int i = 0; i < 3; ++i)
            texts[i] = QString(reinterpret_cast<const QChar*>(bytes[i].constData()), bytes[i].size() / 2);
        CheckOrder<QString>(texts, [](const QString& a, const QString& b) { return TitleOrder::Compare(a, b); });
    }
    return 0;
}
