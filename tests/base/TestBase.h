// What every suite may use, whatever library it tests: a temporary working
// folder, file contents, root's powers given up, open descriptors, and the
// captions of recorded messages. Qt Core only.
#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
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

// The user's configuration folder ($XDG_CONFIG_HOME) pointed at a fresh
// folder for the lifetime of the object: a program that keeps its settings
// there (started from a folder without the data file) keeps them apart from
// every other test.
class ScopedConfigHome {
public:
    ScopedConfigHome();
    ~ScopedConfigHome();
    ScopedConfigHome(const ScopedConfigHome&) = delete;
    ScopedConfigHome& operator=(const ScopedConfigHome&) = delete;
    QString Path() const { return m_dir.path(); }
    // The settings file the program keeps there.
    QString SettingsFile() const { return m_dir.path() + QStringLiteral("/QuolibracLite/QuolibracLite.ini"); }

private:
    QTemporaryDir m_dir;
    QByteArray m_previous;
    bool m_wasSet;
};

// A program run to its end: its exit code (-1 when it crashed or did not end
// in time) and what it wrote.
struct ProcessResult {
    int code = -1;
    QByteArray out;
    QByteArray err;
};
ProcessResult RunProcess(const QString& program, const QStringList& args, const QString& folder,
                         const QProcessEnvironment& env, int timeoutMs = 60000);

// The number of file descriptors this process has open (to tell a leaked
// socket).
int OpenDescriptors();

// How far this process's resident memory rose at its peak since the object
// was made (Linux: the peak is reset through /proc/self/clear_refs, then read
// as VmHWM from /proc/self/status), in MiB.
class MemoryRise {
public:
    MemoryRise();
    double PeakMiB() const;

private:
    qint64 m_startKb = 0;
};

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
