// The alphabetical order of joke titles and category names, as a French reader
// expects it: letters compared without their accents and case (œ as "oe", æ as
// "ae"), numbers by their value, blanks and punctuation before numbers and
// numbers before letters; texts equal that way put the unaccented one first,
// then order by case.
#pragma once

#include <QString>
#include <QStringList>

namespace TitleOrder {

// < 0, 0 or > 0 as a sorts before, with or after b.
int Compare(const QString& a, const QString& b);

// Sorts texts in that order, keeping equal ones in their order; each text's
// key is made once.
void Sort(QStringList& texts);

} // namespace TitleOrder
