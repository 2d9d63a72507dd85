// List and drop-down controls that keep their entries in alphabetical order by
// themselves, whatever order the entries are added in; duplicates are kept.
#pragma once

#include <QComboBox>
#include <QListWidget>

class CSortedListBox : public QListWidget {
    Q_OBJECT
public:
    explicit CSortedListBox(QWidget* parent = nullptr);
    // Inserts the entry at its place in the order; returns its row (-1 while
    // adding in a batch).
    int AddString(const QString& text);
    // Entries, those of a batch under way included.
    int GetCount() const { return count() + int(m_pending.size()); }
    void ResetContent();

    // A batch: entries added between the two calls are sorted once and shown
    // in one step, instead of one insertion each (a listing adds up to 50).
    void BeginAdding();
    void EndAdding();

private:
    bool m_bAdding = false;
    QStringList m_pending;
};

class CSortedComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit CSortedComboBox(QWidget* parent = nullptr);
    int AddString(const QString& text);
};
