/*
 * Keeps list and drop-down entries sorted by inserting each at the upper bound of a binary search,
 * so equal entries keep their arrival order. CResultModel stores the list's entries as single-byte
 * code-page strings and converts them only for display. CSortedListBox inserts one row at a time,
 * or queues entries between BeginAdding and EndAdding and adds them at the end; a whole
 * replacement goes through one model reset, which the constructor wires to SelectionChanged.
 */
#include "ui/SortedListBox.h"

#include "browse/TitleOrder.h"
#include "base/Text.h"

#include <QItemSelectionModel>

namespace {
// First row whose entry sorts after `entry` (so equal entries keep their
// arrival order).
template <typename Entry, typename EntryAt, typename Compare>
int UpperBound(int count, const Entry& entry, EntryAt entryAt, Compare compare)
{
    int low = 0;
    int high = count;
    while (low < high) {
        // Example: entries A, B, B, C and a new B: middle 2 (B sorts with B) sets low to 3, middle
        // 3 (C after B) sets high to 3, so row 3, after both Bs.
        const int middle = (low + high) / 2;
        if (compare(entryAt(middle), entry) <= 0)
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}
} // namespace

int CResultModel::rowCount(const QModelIndex& parent) const
{
    // A flat list: only the invisible root has rows.
    return parent.isValid() ? 0 : Size();
}

QVariant CResultModel::data(const QModelIndex& index, int role) const
{
    // A title too long for the list is shortened with "…" at its end (the
    // view's elide mode); pointing at it shows it whole.
    if (!index.isValid() || index.row() >= Size()
        || (role != Qt::DisplayRole && role != Qt::AccessibleTextRole && role != Qt::ToolTipRole))
        return QVariant();
    const QByteArrayView entry = At(index.row());
    return Text::FromCp1252(entry.data(), entry.size());
}

void CResultModel::Insert(int row, QByteArrayView entry)
{
    // Announcing the row before the vector changes lets views and the selection shift the rows
    // below it.
    beginInsertRows(QModelIndex(), row, row);
    m_entries.insert(std::size_t(row), entry);
    endInsertRows();
}

void CResultModel::Replace(Browse::TitleList entries)
{
    beginResetModel();
    m_entries = std::move(entries);
    endResetModel();
}

CSortedListBox::CSortedListBox(QWidget* parent)
    : QListView(parent)
    , m_model(this)
{
    setModel(&m_model);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setUniformItemSizes(true); // one line each: no per-row measuring
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &CSortedListBox::SelectionChanged);
    // Emptying the list drops its selection without a selection change.
    connect(&m_model, &QAbstractItemModel::modelReset, this, &CSortedListBox::SelectionChanged);
}

int CSortedListBox::AddEntry(QByteArrayView cp1252)
{
    if (m_bAdding) {
        // No row exists yet for a queued entry, hence -1.
        m_pending.push_back(cp1252);
        return -1;
    }
    return InsertSorted(cp1252);
}

int CSortedListBox::InsertSorted(QByteArrayView entry)
{
    const int row = UpperBound(
        m_model.Size(), entry, [this](int r) { return m_model.At(r); }, TitleOrder::CompareCp1252);
    m_model.Insert(row, entry);
    return row;
}

int CSortedListBox::AddString(const QString& text)
{
    return AddEntry(Text::ToCp1252(text));
}

void CSortedListBox::ResetContent()
{
    // Dropping the queue too keeps a batch under way from bringing old entries back at EndAdding;
    // an empty list skips the reset and its SelectionChanged.
    m_pending.clear();
    if (m_model.Size() > 0)
        m_model.Replace({});
}

void CSortedListBox::BeginAdding()
{
    m_bAdding = true;
}

void CSortedListBox::EndAdding()
{
    m_bAdding = false;
    Browse::TitleList batch;
    // The swap empties m_pending before any insertion.
    std::swap(batch, m_pending);
    if (batch.empty())
        return;
    // Into an empty list the batch goes as one reset (ReplaceContent sorts it); otherwise each
    // entry is its own row insertion.
    if (m_model.Size() == 0) {
        ReplaceContent(std::move(batch));
        return;
    }
    TitleOrder::SortCp1252(batch);
    for (std::size_t i = 0; i < batch.size(); ++i)
        InsertSorted(batch[i]);
}

void CSortedListBox::ReplaceContent(Browse::TitleList entries, Order order)
{
    // Replacing ends any batch and discards its queued entries.
    m_bAdding = false;
    m_pending.clear();
    if (order == AnyOrder)
        TitleOrder::SortCp1252(entries);
    if (m_model.Size() > 0 || !entries.empty())
        m_model.Replace(std::move(entries));
}

QString CSortedListBox::Text(int row) const
{
    if (row < 0 || row >= m_model.Size())
        return QString();
    const QByteArrayView entry = m_model.At(row);
    return Text::FromCp1252(entry.data(), entry.size());
}

int CSortedListBox::FindString(const QString& text) const
{
    const QByteArray entry = Text::ToCp1252(text);
    // Compares code-page bytes, so the match is byte-exact and returns the first of duplicates.
    for (int row = 0; row < m_model.Size(); ++row)
        if (m_model.At(row) == entry)
            return row;
    return -1;
}

QRect CSortedListBox::ItemRect(int row) const
{
    return visualRect(m_model.index(row));
}

int CSortedListBox::GetCurSel() const
{
    const QModelIndexList rows = selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.front().row();
}

void CSortedListBox::SetCurSel(int row)
{
    // Any row out of range, -1 included, clears the selection.
    if (row < 0 || row >= m_model.Size())
        selectionModel()->clearSelection();
    else
        selectionModel()->select(m_model.index(row), QItemSelectionModel::ClearAndSelect);
}

CSortedComboBox::CSortedComboBox(QWidget* parent)
    : QComboBox(parent)
{
}

int CSortedComboBox::AddString(const QString& text)
{
    // The drop-down compares its QString item texts with TitleOrder::Compare rather than code-page
    // bytes.
    const int row = UpperBound(
        count(), text, [this](int r) { return itemText(r); }, TitleOrder::Compare);
    // Adding by program must not look like a choice of the user.
    const bool blocked = blockSignals(true);
    insertItem(row, text);
    blockSignals(blocked);
    return row;
}
