// The alphabetical order of joke titles and category names, as a French reader
// expects it: letters compared without their accents and case (œ as "oe", æ as
// "ae"), numbers by their value, blanks and punctuation before numbers and
// numbers before letters; texts equal that way put the unaccented one first,
// then order by case. A text in the program's single-byte code page ends at
// its first zero byte, as every listing shows it.
#pragma once

#include "browse/TitleList.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <cstdint>
#include <vector>

namespace TitleOrder {

// < 0, 0 or > 0 as a sorts before, with or after b.
int Compare(const QString& a, const QString& b);
// The same for texts in the program's single-byte code page.
int CompareCp1252(QByteArrayView a, QByteArrayView b);

// Sorts single-byte texts in that order, keeping equal ones in their order.
void SortCp1252(std::vector<QByteArray>& texts);
void SortCp1252(Browse::TitleList& texts);
// The place of each of `count` single-byte texts in that order, from 0
// (equal texts in their order). The texts lie one after another in `bytes`,
// the i-th from starts[i] to starts[i + 1].
std::vector<std::uint32_t> RanksCp1252(const char* bytes, const std::uint32_t* starts, std::size_t count);

} // namespace TitleOrder
