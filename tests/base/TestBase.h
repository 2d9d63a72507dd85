// What every suite may use, whatever library it tests: a temporary working
// folder, file contents, root's powers given up, open descriptors, and the
// captions of recorded messages. Qt Core only.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A fresh temporary working folder for the lifetime of the object.
class TempWorkDir {
public:
    TempWorkDir();
    ~TempWorkDir();
    TempWorkDir(const TempWorkDir&) = delete;
    TempWorkDir& operator=(const TempWorkDir&) = delete;
    QString Path() const { return m_dir.path(); }
    // Writes a file in the folder (its folders made as needed).
    void Write(const QString& name, const QByteArray& bytes) const;

private:
    QTemporaryDir m_dir;
    QString m_previous;
};


// Gives up the powers that let root write where permissions forbid it, so
// that a read-only folder is read-only for this test process too. Returns
// false when that could not be done.
bool DropFileAccessOverride();

// A file's whole content ("" when missing).
QByteArray FileBytes(const QString& path);

// The number of file descriptors this process has open (to tell a leaked
// socket).
int OpenDescriptors();

// How many recorded entries (boxes, store messages) have this caption, and
// their captions in order.
template <typename Entries>
int CountCaption(const Entries& entries, const QString& caption)
{
    int n = 0;
    for (const auto& entry : entries)
        if (entry.caption == caption)
            ++n;
    return n;
}

template <typename Entries>
QStringList CaptionsOf(const Entries& entries)
{
    QStringList captions;
    for (const auto& entry : entries)
        captions << entry.caption;
    return captions;
}
