#pragma once
// Runs one of the user's focus shortcuts: a command the user names in the
// settings, e.g. `/usr/local/bin/focus on` or `notify-send "On air"`.
//
// The command is split into a program and its arguments (words separated by
// white space, double quotes group a word, as QProcess::splitCommand does) and
// the program is started directly, never through a shell, so `;`, `|` or `$(…)`
// in a word reach the program as they are. Nothing waits for it or reads its
// output; a command that can't start is ignored, as is a blank one.
//
// Thread: main.

#include <QString>

namespace qv {

void runShortcut(const QString& command);

}  // namespace qv
