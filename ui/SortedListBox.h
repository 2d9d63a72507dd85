// List and drop-down controls that keep their entries in alphabetical order by
// themselves, whatever order the entries are added in; duplicates are kept.
#pragma once

#include <QComboBox>
#include <QListWidget>

class CSortedListBox : public QListWidget {
    Q_OBJECT
public:
    explicit CSortedListBox(QWidget* parent = nullptr);
    // Inserts the entry at its place in the order; returns its row.
    int AddString(const QString& text);
    int GetCount() const { return count(); }
    void ResetContent() { clear(); }
};

class CSortedComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit CSortedComboBox(QWidget* parent = nullptr);
    int AddString(const QString& text);
};
