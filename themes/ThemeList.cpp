/*
 * Fills the fixed name slots and the matching list of paths that the main window steps through. It
 * also maps between slot indexes, saved names and shown labels. Build runs first; the other
 * functions read the names and the count it returns.
 */
#include "themes/ThemeList.h"

#include "base/Text.h"

#include <QFileInfo>

#include <cstring>

namespace ThemeList {

int Build(const QStringList& files, Names& names, QStringList& paths)
{
    Text::SafeCopy(names[0], kNoTheme);
    paths = QStringList{QString()};
    int count = 1;
    for (const QString& path : files) {
        if (count >= kSlots)
            break;
        QByteArray bytes;
        // A name that fails strict conversion, fills the slot or holds a zero byte is skipped
        // without using a slot, so later files move up.
        if (!Text::ToCp1252Strict(QFileInfo(path).fileName(), bytes) || bytes.size() >= kNameSize
            || bytes.contains('\0'))
            continue;
        Text::SafeCopy(names[count], bytes.constData());
        paths << path;
        ++count;
    }
    return count;
}

int FindSaved(const Names& names, int count, const char* saved)
{
    if (!saved || saved[0] == '\0')
        return -1;
    for (int i = 1; i < count && i < kSlots; ++i) {
        if (std::strcmp(names[i], saved) == 0)
            return i;
    }
    return -1;
}

int Next(int index, int count)
{
    if (count <= 0)
        return 0;
    return (index + 1) % count;
}

int Previous(int index, int count)
{
    if (count <= 0)
        return 0;
    // Going back from slot 0 wraps to the last slot: with 5 slots, index 0 gives 4.
    return index > 0 ? (index - 1) % count : count - 1;
}

QString Label(const char* name)
{
    char label[kNameSize];
    Text::SafeCopy(label, name);
    if (char* extension = std::strstr(label, ".ini"))
        *extension = '\0';
    return Text::FromCp1252(label);
}

const char* SavedName(const Names& names, int count, int index)
{
    if (index > 0 && index < count && index < kSlots)
        return names[index];
    return "";
}

} // namespace ThemeList
