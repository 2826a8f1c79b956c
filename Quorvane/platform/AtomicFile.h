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

}  // namespace qv
