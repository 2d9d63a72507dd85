// The desktop entry that starts the program when the user logs in, under
// $XDG_CONFIG_HOME/autostart/: it runs the program with --notification, which
// shows the day's joke as a desktop notification.
#pragma once

#include <QString>

namespace Autostart {

// The entry's path: $XDG_CONFIG_HOME/autostart/<desktop id>.desktop (or
// ~/.config/autostart/ when the variable is unset or relative).
QString EntryPath();

// Whether the entry exists.
bool IsEnabled();

// The entry's text for a program at `program` (an absolute path).
QByteArray EntryText(const QString& program);

// Writes the entry for `program` (the running program when empty), through a
// temporary file renamed over the old one; or removes it. Answers false when
// that could not be done.
bool Enable(const QString& program = QString());
bool Disable();

// `program` as one argument of a desktop entry's Exec key: quoted when it
// holds a character the key reserves, with the escapes the key's rules
// ask for.
QString QuoteExecArgument(const QString& program);

} // namespace Autostart
