/*
 * Creates, checks and removes the desktop entry that starts the program at login. EntryPath gives
 * the entry's location. Enable puts the program's absolute path through QuoteExecArgument inside
 * EntryText, then writes the result through a QSaveFile. IsEnabled and Disable only test or delete
 * that same file.
 */
#include "settings/Autostart.h"

#include "BuildConfig.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace Autostart {

QString EntryPath()
{
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        base = QDir::homePath() + QStringLiteral("/.config");
    return base + QStringLiteral("/autostart/") + QStringLiteral(QL_APP_ID) + QStringLiteral(".desktop");
}

bool IsEnabled()
{
    return QFileInfo(EntryPath()).isFile();
}

QString QuoteExecArgument(const QString& program)
{
    // Characters that make the Exec key quote an argument.
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    bool quote = false;
    // Once a reserved character is seen, quote stays true; "/opt/my app" is quoted because of its
    // space.
    for (const QChar c : program)
        quote = quote || reserved.contains(c);
    QString argument;
    if (!quote) {
        argument = program;
    } else {
        // Inside the quotes, " ` $ and \ take a backslash.
        argument = QStringLiteral("\"");
        for (const QChar c : program) {
            if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
                argument += QLatin1Char('\\');
            argument += c;
        }
        argument += QLatin1Char('"');
    }
    // The key is a string value too: its own escape rule doubles every
    // backslash; '%' introduces field codes and is doubled.
    argument.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    // For example, "/tmp/50%" becomes "/tmp/50%%".
    argument.replace(QLatin1Char('%'), QStringLiteral("%%"));
    return argument;
}

QByteArray EntryText(const QString& program)
{
    QByteArray text;
    text += "[Desktop Entry]\n";
    text += "Type=Application\n";
    text += "Name=QuolibracLite\n";
    text += "Comment=La blague du jour à l'ouverture de session\n";
    text += "Exec=" + QuoteExecArgument(program).toUtf8() + " --notification\n";
    text += "Icon=" QL_APP_ID "\n";
    text += "Terminal=false\n";
    text += "NoDisplay=true\n";
    text += "X-GNOME-Autostart-enabled=true\n";
    return text;
}

bool Enable(const QString& program)
{
    const QString path = EntryPath();
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(QFileInfo(path).path()))
        return false;
    const QString target = program.isEmpty() ? QCoreApplication::applicationFilePath() : program;
    if (target.isEmpty())
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // A relative path is made absolute against the current directory, so the login session finds
    // the program.
    const QByteArray text = EntryText(QFileInfo(target).absoluteFilePath());
    // Returning before commit leaves the old entry untouched; the uncommitted temporary file is
    // discarded.
    if (file.write(text) != text.size())
        return false;
    return file.commit();
}

bool Disable()
{
    const QString path = EntryPath();
    // An entry that is already missing counts as disabled, so this returns true.
    return !QFileInfo::exists(path) || QFile::remove(path);
}

} // namespace Autostart
