/*
 * Resolves where the program's shared files live. Each lookup tries the working folder first, then
 * the installed share folder. InstalledDataDir derives that folder from the program's own folder
 * and a build-configured relative path. FindFile picks one file, and ThemeFolders lists the theme
 * folders that exist, without repeats. ThemeFiles walks those folders in that order, so an earlier
 * folder's theme hides a later one of the same name.
 */
#include "base/Locations.h"

#include "BuildConfig.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace Locations {

namespace {
constexpr const char* kThemesFolder = "themes";
} // namespace

QString InstalledDataDir(const QString& programDir)
{
    // An empty programDir falls back to the running program's folder. When that is empty too there
    // is no share folder, and callers skip the installed step.
    const QString bin = programDir.isEmpty() ? QCoreApplication::applicationDirPath() : programDir;
    if (bin.isEmpty())
        return QString();
    // cleanPath resolves any '.' and '..' steps in the joined path, so the result prints and
    // compares as a plain path.
    return QDir::cleanPath(bin + QLatin1Char('/') + QStringLiteral(QL_INSTALL_DATA_RELDIR));
}

QString FindFile(const QString& name, const QString& programDir)
{
    if (QFileInfo::exists(name))
        return name;
    const QString shared = InstalledDataDir(programDir);
    if (!shared.isEmpty()) {
        const QString installed = shared + QLatin1Char('/') + name;
        if (QFileInfo::exists(installed))
            return installed;
    }
    return name;
}

QStringList ThemeFolders(const QString& programDir)
{
    QStringList folders;
    QStringList seen; // canonical paths, to list the same folder once
    auto add = [&](const QString& folder) {
        const QFileInfo info(folder);
        if (!info.isDir())
            return;
        // Comparing canonical paths catches one folder reached two ways, as when the working
        // folder is the share folder itself. The folder is still listed as passed in.
        const QString canonical = info.canonicalFilePath();
        if (seen.contains(canonical))
            return;
        seen << canonical;
        folders << folder;
    };
    add(QString::fromLatin1(kThemesFolder));
    const QString shared = InstalledDataDir(programDir);
    if (!shared.isEmpty())
        add(shared + QLatin1Char('/') + QLatin1String(kThemesFolder));
    return folders;
}

QStringList ThemeFiles(const QString& programDir)
{
    QStringList files;
    QSet<QString> names; // lower case: theme names match whatever their case
    for (const QString& folder : ThemeFolders(programDir)) {
        // Directory order, unsorted, as the folder lists them.
        const QDir dir(folder);
        const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden, QDir::Unsorted);
        for (const QString& entry : entries) {
            if (!entry.endsWith(QStringLiteral(".ini"), Qt::CaseInsensitive))
                continue;
            // The lower-case key decides clashes: with Dark.ini in the working folder and dark.INI
            // installed, only the working folder's file is listed, because its folder is walked
            // first.
            const QString key = entry.toLower();
            if (names.contains(key))
                continue;
            names.insert(key);
            files << dir.filePath(entry);
        }
    }
    return files;
}

} // namespace Locations
