// Titles (Windows-1252) kept one after another in a single buffer. A listing
// of a thousand titles is then one allocation instead of a thousand, and
// putting it in another order moves no text.
#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace Browse {

class TitleList {
public:
    TitleList() = default;
    TitleList(std::initializer_list<QByteArrayView> titles);

    std::size_t size() const { return m_spans.size(); }
    bool empty() const { return m_spans.empty(); }
    QByteArrayView operator[](std::size_t i) const
    {
        const Span& span = m_spans[i];
        return QByteArrayView(m_bytes.data() + span.offset, static_cast<qsizetype>(span.length));
    }

    // Read through in order: for (QByteArrayView title : list).
    class const_iterator {
    public:
        const_iterator(const TitleList* list, std::size_t i)
            : m_list(list)
            , m_i(i)
        {
        }
        QByteArrayView operator*() const { return (*m_list)[m_i]; }
        const_iterator& operator++()
        {
            ++m_i;
            return *this;
        }
        bool operator!=(const const_iterator& other) const { return m_i != other.m_i; }

    private:
        const TitleList* m_list;
        std::size_t m_i;
    };
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

    // Room for `count` titles of `bytes` bytes in all.
    void reserve(std::size_t count, std::size_t bytes);
    void push_back(QByteArrayView title);
    // Puts a title in so that it is the i-th.
    void insert(std::size_t i, QByteArrayView title);
    void clear();

    // Ends each title at its first zero byte, as every listing shows it.
    void CutAtZero();
    // Puts the titles in another order: the i-th becomes the one that was
    // order[i]-th (`order` holds each position once).
    void Reorder(const std::vector<std::uint32_t>& order);

    std::vector<QByteArray> ToVector() const;

    friend bool operator==(const TitleList& a, const TitleList& b);
    friend bool operator!=(const TitleList& a, const TitleList& b) { return !(a == b); }

private:
    struct Span {
        std::size_t offset;
        std::size_t length;
    };
    std::string m_bytes;
    std::vector<Span> m_spans;
};

} // namespace Browse
