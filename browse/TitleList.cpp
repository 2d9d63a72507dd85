/*
 * Keeps titles as spans (offset, length) into one byte string. Adding a title appends its bytes,
 * while CutAtZero and Reorder change only the spans, so the text itself never moves once written.
 */
#include "browse/TitleList.h"

#include <cstring>

namespace Browse {

TitleList::TitleList(std::initializer_list<QByteArrayView> titles)
{
    for (const QByteArrayView title : titles)
        push_back(title);
}

void TitleList::reserve(std::size_t count, std::size_t bytes)
{
    m_spans.reserve(count);
    m_bytes.reserve(bytes);
}

void TitleList::push_back(QByteArrayView title)
{
    m_spans.push_back({m_bytes.size(), static_cast<std::size_t>(title.size())});
    m_bytes.append(title.data(), static_cast<std::size_t>(title.size()));
}

void TitleList::insert(std::size_t i, QByteArrayView title)
{
    // The bytes still go at the buffer's end and only the span is placed at i, so every existing
    // offset stays valid.
    m_spans.insert(m_spans.begin() + static_cast<std::ptrdiff_t>(i), {m_bytes.size(), static_cast<std::size_t>(title.size())});
    m_bytes.append(title.data(), static_cast<std::size_t>(title.size()));
}

void TitleList::clear()
{
    m_spans.clear();
    m_bytes.clear();
}

void TitleList::CutAtZero()
{
    for (Span& span : m_spans) {
        // A title without a zero byte keeps its length; the bytes after a cut stay in the buffer
        // unused.
        const void* zero = std::memchr(m_bytes.data() + span.offset, 0, span.length);
        if (zero)
            span.length = static_cast<std::size_t>(static_cast<const char*>(zero) - (m_bytes.data() + span.offset));
    }
}

void TitleList::Reorder(const std::vector<std::uint32_t>& order)
{
    std::vector<Span> spans;
    spans.reserve(order.size());
    // Each entry must be a current position, below size().
    for (const std::uint32_t i : order)
        spans.push_back(m_spans[i]);
    m_spans.swap(spans);
}

std::vector<QByteArray> TitleList::ToVector() const
{
    std::vector<QByteArray> titles;
    titles.reserve(size());
    for (std::size_t i = 0; i < size(); ++i)
        titles.push_back((*this)[i].toByteArray());
    return titles;
}

bool operator==(const TitleList& a, const TitleList& b)
{
    if (a.size() != b.size())
        return false;
    // Compares the titles' bytes, not their offsets, so lists built in different ways can still be
    // equal.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i])
            return false;
    return true;
}

} // namespace Browse
