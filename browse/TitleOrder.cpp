#include "browse/TitleOrder.h"

#include <QCollator>
#include <QLocale>

namespace TitleOrder {

namespace {
const QCollator& Collator()
{
    static const QCollator collator = [] {
        QCollator c(QLocale(QLocale::French, QLocale::France));
        c.setCaseSensitivity(Qt::CaseInsensitive);
        c.setNumericMode(true);
        c.setIgnorePunctuation(false);
        return c;
    }();
    return collator;
}
} // namespace

int Compare(const QString& a, const QString& b)
{
    const int primary = Collator().compare(a, b);
    if (primary != 0)
        return primary;
    // Equal but for case or accents: keep a fixed order between them.
    return QString::compare(a, b, Qt::CaseSensitive);
}

} // namespace TitleOrder
