#include "ui/DialogSupport.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QWidget>

namespace Dialog {

namespace {
int MulDiv(int number, int numerator, int denominator)
{
    const long long product = static_cast<long long>(number) * numerator;
    // Rounded to nearest, halves away from zero.
    return static_cast<int>((product >= 0 ? product + denominator / 2 : product - denominator / 2) / denominator);
}
} // namespace

QFont TemplateFont()
{
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                      QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("Sans Serif")});
    font.setPointSize(8);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

Units::Units(const QFont& font)
{
    const QFontMetrics metrics(font);
    const int width = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    m_baseX = (width / 26 + 1) / 2;
    m_baseY = metrics.height();
    if (m_baseX < 1)
        m_baseX = 1;
    if (m_baseY < 1)
        m_baseY = 1;
}

int Units::X(int dlu) const { return MulDiv(dlu, m_baseX, 4); }
int Units::Y(int dlu) const { return MulDiv(dlu, m_baseY, 8); }

QRect Units::Rect(int x, int y, int cx, int cy) const
{
    return QRect(X(x), Y(y), X(cx), Y(cy));
}

QSize Units::Size(int cx, int cy) const { return QSize(X(cx), Y(cy)); }

void Place(const Units& units, QWidget* control, int x, int y, int cx, int cy)
{
    control->setGeometry(units.Rect(x, y, cx, cy));
}

int ReadRadioGroup(const std::vector<QAbstractButton*>& group)
{
    for (std::size_t i = 0; i < group.size(); ++i)
        if (group[i]->isChecked())
            return static_cast<int>(i);
    return -1;
}

void WriteRadioGroup(const std::vector<QAbstractButton*>& group, int position)
{
    for (std::size_t i = 0; i < group.size(); ++i) {
        QAbstractButton* button = group[i];
        const bool check = static_cast<int>(i) == position;
        if (button->isChecked() == check)
            continue;
        // An exclusive button cannot be unchecked directly.
        const bool exclusive = button->autoExclusive();
        button->setAutoExclusive(false);
        button->setChecked(check);
        button->setAutoExclusive(exclusive);
    }
}

} // namespace Dialog

namespace Dialog {
QFont FontFromLogicalHeight(QFont font, int height)
{
    if (height < 0) {
        font.setPixelSize(-height);
    } else if (height > 0) {
        font.setPixelSize(height);
        const int cell = QFontMetrics(font).height();
        if (cell > 0 && cell != height)
            font.setPixelSize(qMax(1, MulDiv(height, height, cell)));
    }
    return font;
}
} // namespace Dialog
