#pragma once
// Where the program keeps its folders, and the one rule that turns a user's
// project, take or preset name into a file name.

#include <QString>

namespace qv {

// The projects root: the user's videos folder (XDG_VIDEOS_DIR, else ~/Videos)
// followed by "Quorvane". Nothing is created here.
QString projectsFolder();

// The application's data folder (~/.local/share/Quorvane): presets, backdrops.
QString applicationDataFolder();

// A read-only file or folder the program ships: beside the program in a build
// tree, else in share/quorvane/ of the prefix it is installed in (bin/..).
// The first that exists; the one beside the program when neither does.
QString programDataPath(const QString& name);

// A name usable as exactly one folder or file name inside another folder:
// slash, colon, backslash, ? % * | " < > become "-", white space is trimmed at
// both ends, and "Untitled" stands for nothing left. "." and ".." (and names
// holding a NUL) can't escape the parent: they become "Untitled" / lose the NUL.
// Other control characters left inside the name become "-".
QString sanitizedName(const QString& name);

// Whole seconds as "%02d:%02d:%02d"; hours keep growing past 99.
// Negative or non-finite input reads as 0.
QString clockText(double seconds);

}  // namespace qv
