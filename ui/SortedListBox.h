// List and drop-down controls that keep their entries in alphabetical order by
// themselves, whatever order the entries are added in; duplicates are kept.
#pragma once

#include <QAbstractListModel>
#include <QByteArray>
#include <QComboBox>
#include <QListView>
#include <vector>

// The entries of the result list, in the program's code page; they become
// Unicode only when shown.
class CResultModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    const QByteArray& At(int row) const { return m_entries[std::size_t(row)]; }
    int Size() const { return int(m_entries.size()); }
    void Insert(int row, QByteArray entry);
    void Replace(std::vector<QByteArray> entries);

private:
    std::vector<QByteArray> m_entries;
};

// The result list: a single-selection list that keeps its titles sorted. A
// listing adds its titles as one batch, sorted once and shown in one step.
class CSortedListBox : public QListView {
    Q_OBJECT
public:
    explicit CSortedListBox(QWidget* parent = nullptr);

    // Inserts an entry at its place in the order; returns its row (-1 while
    // adding in a batch).
    int AddString(const QString& text);
    int AddEntry(const QByteArray& cp1252);
    // Entries, those of a batch under way included.
    int GetCount() const { return m_model.Size() + int(m_pending.size()); }
    void ResetContent();
    void BeginAdding();
    void EndAdding();

    // Entries as shown, and where.
    int count() const { return m_model.Size(); }
    QString Text(int row) const;
    QByteArray Entry(int row) const { return m_model.At(row); }
    int FindString(const QString& text) const; // exact match, -1 when absent
    QRect ItemRect(int row) const;
    // The selected row, -1 when none.
    int GetCurSel() const;
    void SetCurSel(int row);

signals:
    // The selection changed: the user chose another entry, or the list was
    // emptied under a selection.
    void SelectionChanged();

private:
    CResultModel m_model;
    bool m_bAdding = false;
    std::vector<QByteArray> m_pending;
};

class CSortedComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit CSortedComboBox(QWidget* parent = nullptr);
    int AddString(const QString& text);
};
