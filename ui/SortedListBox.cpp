#include "ui/SortedListBox.h"

#include "browse/TitleOrder.h"

namespace {
// First row whose entry sorts after `text` (so equal entries keep their
// arrival order).
template <typename TextAt>
int UpperBound(int count, const QString& text, TextAt textAt)
{
    int low = 0;
    int high = count;
    while (low < high) {
        const int middle = (low + high) / 2;
        if (TitleOrder::Compare(textAt(middle), text) <= 0)
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}
} // namespace

CSortedListBox::CSortedListBox(QWidget* parent)
    : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
}

int CSortedListBox::AddString(const QString& text)
{
    if (m_bAdding) {
        m_pending.append(text);
        return -1;
    }
    const int row = UpperBound(count(), text, [this](int r) { return item(r)->text(); });
    insertItem(row, text);
    return row;
}

void CSortedListBox::ResetContent()
{
    m_pending.clear();
    clear();
}

void CSortedListBox::BeginAdding()
{
    m_bAdding = true;
}

void CSortedListBox::EndAdding()
{
    m_bAdding = false;
    QStringList batch;
    batch.swap(m_pending);
    TitleOrder::Sort(batch);
    if (count() == 0) {
        addItems(batch);
        return;
    }
    for (const QString& text : batch)
        AddString(text);
}

CSortedComboBox::CSortedComboBox(QWidget* parent)
    : QComboBox(parent)
{
}

int CSortedComboBox::AddString(const QString& text)
{
    const int row = UpperBound(count(), text, [this](int r) { return itemText(r); });
    // Adding by program must not look like a choice of the user.
    const bool blocked = blockSignals(true);
    insertItem(row, text);
    blockSignals(blocked);
    return row;
}
