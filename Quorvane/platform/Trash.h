#pragma once
// Moving a file or folder to the user's trash the way desktop file managers do
// (the freedesktop.org trash): the item goes to $XDG_DATA_HOME/Trash/files under
// a name no other trashed item has, beside a Trash/info/<name>.trashinfo that
// records where it came from and when, so the file manager can put it back.
// Nothing is ever deleted. Blocking file I/O; any thread.

#include "platform/AppError.h"

#include <QString>

#include <optional>

namespace qv {

// The home trash folder: $XDG_DATA_HOME/Trash, else ~/.local/share/Trash.
QString homeTrashFolder();

// Moves `path` (a file or folder, not followed when it is a link) into the home
// trash. On success `trashedPath`, when given, receives its new path. The error's
// code is the errno and its description the system's text for it; the item is
// then where it was. An item on another file system than the home trash goes to
// that file system's own trash ($top/.Trash/$uid or $top/.Trash-$uid, with a
// path relative to $top), never copied across.
std::optional<AppError> moveToTrash(const QString& path, QString* trashedPath = nullptr);

}  // namespace qv
