#pragma once
// Every document the program writes goes through here: a temporary file in the
// same folder, flushed to disk, then renamed over the target, so a crash or a full
// disk never leaves a half-written document.

#include <QByteArray>
#include <QString>

namespace qv {

// True on success. On failure the old file (if any) is untouched and `error`, when
// given, receives a readable description.
bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* error = nullptr);

// Moves a file or folder to `to` only when nothing exists there: rename(2) would
// silently replace a file of that name. True on success; on failure nothing has
// moved, `error` receives a readable description and `errorNumber` the errno
// (EEXIST when the target exists). Both paths must be on one file system.
bool renameWithoutReplacing(const QString& from, const QString& to, QString* error = nullptr,
                            int* errorNumber = nullptr);

}  // namespace qv
