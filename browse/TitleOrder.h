// The alphabetical order of joke titles and category names, as a French reader
// expects it: letters compared without their accents and case (œ as "oe", æ as
// "ae"), numbers by their value, blanks and punctuation before numbers and
// numbers before letters; texts equal that way put the unaccented one first,
// then order by case.
#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

namespace TitleOrder {

// < 0, 0 or > 0 as a sorts before, with or after b.
int Compare(const QString& a, const QString& b);
// The same for texts in the program's single-byte code page.
int CompareCp1252(const QByteArray& a, const QByteArray& b);

// Sorts single-byte texts in that order, keeping equal ones in their order.
void SortCp1252(std::vector<QByteArray>& texts);

} // namespace TitleOrder
