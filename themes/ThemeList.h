// The list of themes the main window steps through: slot 0 is "Aucun skin"
// (no theme file), the others theme file names, each in a fixed slot of the
// program's code page. Stepping wraps around at both ends; the name kept in
// the settings is the applied file's name, empty for slot 0.
#pragma once

#include <QString>
#include <QStringList>

namespace ThemeList {

// Slot 0 and 31 theme files, names of at most 31 bytes.
constexpr int kSlots = 32;
constexpr int kNameSize = 32;
using Names = char[kSlots][kNameSize];

// The name of slot 0.
constexpr char kNoTheme[] = "Aucun skin";

// Fills `names` and `paths` (the file of each slot; slot 0 has none) from the
// theme files `files`, in their order, and answers the number of slots used.
// A file whose name the slot cannot hold whole (more than 31 bytes, or
// characters outside the program's code page) could be neither loaded nor
// saved again: it is left out, and so is every file past the 31st.
int Build(const QStringList& files, Names& names, QStringList& paths);

// The slot holding the saved name `saved`, byte for byte (a name that differs
// in case only is another theme), or -1: slot 0 is never the saved one.
int FindSaved(const Names& names, int count, const char* saved);

// The slot after and before `index` among `count` slots, wrapping around.
int Next(int index, int count);
int Previous(int index, int count);

// What the window shows for a slot's name: the name up to its first
// lower-case ".ini" (other cases are shown whole).
QString Label(const char* name);

// The name the settings keep for slot `index`: its file name, or "" for
// slot 0 and an index outside the list.
const char* SavedName(const Names& names, int count, int index);

} // namespace ThemeList
