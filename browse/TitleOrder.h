// The alphabetical order of joke titles and category names, as a French reader
// expects it: accented letters next to their base letter, case only breaking
// ties, numbers in numeric order.
#pragma once

#include <QString>

namespace TitleOrder {

// < 0, 0 or > 0 as a sorts before, with or after b.
int Compare(const QString& a, const QString& b);

} // namespace TitleOrder
