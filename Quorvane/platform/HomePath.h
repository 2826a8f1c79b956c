#pragma once
// A path as people read it: the home folder written "~". Pure; any thread.

#include <QString>

namespace qv {

// `path` with a leading `home` replaced by "~" when the home is the whole path or
// is followed by "/"; any other path (also one that merely contains the home's
// text, such as /mnt/home/u/Videos) comes back unchanged.
QString tildeHomePath(const QString& path, const QString& home);
// The same with the current user's home folder.
QString tildeHomePath(const QString& path);

}  // namespace qv
