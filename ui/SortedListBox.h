// List and drop-down controls that keep their entries in alphabetical order by
// themselves, whatever order the entries are added in; duplicates are kept.
#pragma once

#include "browse/TitleList.h"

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

    QByteArrayView At(int row) const { return m_entries[std::size_t(row)]; }
    int Size() const { return int(m_entries.size()); }
    void Insert(int row, QByteArrayView entry);
    void Replace(Browse::TitleList entries);

private:
    Browse::TitleList m_entries;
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
    int AddEntry(QByteArrayView cp1252);
    // Entries, those of a batch under way included.
    int GetCount() const { return m_model.Size() + int(m_pending.size()); }
    void ResetContent();
    void BeginAdding();
    void EndAdding();
    // Shows these entries instead of the list's, sorted, in one step. Entries
    // known to be in the list's order already (InOrder: as
    // Browse::ListedTitles hands a search's titles over) are taken as they come.
    enum Order { AnyOrder,
                 InOrder };
    void ReplaceContent(Browse::TitleList entries, Order order = AnyOrder);

    // Entries as shown, and where.
    int count() const { return m_model.Size(); }
    QString Text(int row) const;
    QByteArray Entry(int row) const { return m_model.At(row).toByteArray(); }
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
    int InsertSorted(QByteArrayView entry);

    CResultModel m_model;
    bool m_bAdding = false;
    Browse::TitleList m_pending;
};

class CSortedComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit CSortedComboBox(QWidget* parent = nullptr);
    int AddString(const QString& text);
};
