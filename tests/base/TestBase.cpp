/*
 * Provides the shared test helpers: a temporary folder entered as the working directory and left
 * again on destruction, writing and reading whole files, giving up root's file-access
 * capabilities, and counting this process's open descriptors through /proc.
 */
#include "tests/base/TestBase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

TempWorkDir::TempWorkDir()
    : m_previous(QDir::currentPath())
{
    // Failing to make or enter the folder aborts the run, since later relative paths would
    // otherwise land in the previous folder.
    if (!m_dir.isValid() || !QDir::setCurrent(m_dir.path()))
        qFatal("cannot enter a temporary working folder");
}

TempWorkDir::~TempWorkDir()
{
    QDir::setCurrent(m_previous);
}

void TempWorkDir::Write(const QString& name, const QByteArray& bytes) const
{
    const QString path = QDir(m_dir.path()).filePath(name);
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write a test file");
}

bool DropFileAccessOverride()
{
    // A process that is not root has no such override to give up.
    if (geteuid() != 0)
        return true;
    // Version 3 capability sets span two 32-bit words, hence two data entries; pid 0 names this
    // process.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2] = {};
    if (syscall(SYS_capget, &header, data) != 0)
        return false;
    for (int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER}) {
        // cap / 32 picks the word and cap % 32 the bit: a capability numbered 33 would clear bit 1
        // of data[1].
        data[cap / 32].effective &= ~(1u << (cap % 32));
        data[cap / 32].permitted &= ~(1u << (cap % 32));
    }
    return syscall(SYS_capset, &header, data) == 0;
}

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

int OpenDescriptors()
{
    return int(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size());
}
