// Where the program finds its shared files: the data file and the themes.
//
// The working folder comes first, as it always did (the build folder, a
// portable copy); an installed program started anywhere else falls back to the
// share folder of its own prefix, found from the program's location, so a
// prefix moved elsewhere keeps working.
#pragma once

#include <QString>
#include <QStringList>

namespace Locations {

// The installed share folder (<prefix>/share/quolibraclite) of a program that
// lives in `programDir` (<prefix>/bin). An empty `programDir` means the running
// program's own folder.
QString InstalledDataDir(const QString& programDir = QString());

// A file of the program (`name` relative to the working folder, such as
// "QuolibracLite.qlb"): the working folder's copy when it exists, else the
// installed one when that exists, else `name` itself, so that the failure to
// open it names the file as the user knows it.
QString FindFile(const QString& name, const QString& programDir = QString());

// The theme folders that exist, the working folder's "themes" first, then the
// installed one (each at most once, even when both are the same folder).
QStringList ThemeFolders(const QString& programDir = QString());

// The theme files (*.ini, case-insensitive) of those folders as paths, each
// file name listed once: a name in the working folder hides the installed
// theme of the same name. Working folder first, each folder in its own
// directory order.
QStringList ThemeFiles(const QString& programDir = QString());

} // namespace Locations
