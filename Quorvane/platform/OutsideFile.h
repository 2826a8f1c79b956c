#pragma once
// The one way to read a file whose path came from outside the program's own
// folders: settings, presets, takes and edit documents name backdrop images,
// overlay media and clips. Only an absolute path to a regular file is read; a
// FIFO, socket or device node is refused without waiting on it, and the check is
// made again on the opened descriptor so a swapped path can't slip through.
// Blocking file I/O: call it off the render queue and the main thread.

#include <QByteArray>
#include <QString>

#include <optional>

namespace qv {

// True when `path` names, right now, a regular file by an absolute path.
bool isReadableOutsideFile(const QString& path);

// A read-only descriptor of the regular file at `path` (blocking reads, closed
// on exec), or -1 when the path is refused or can't be opened. A FIFO or device
// is never waited on: it is refused before and after the non-blocking open.
// The caller closes it.
int openOutsideFile(const QString& path);

// The whole file, or nothing when the path is refused, can't be read or is
// larger than `maximumBytes`.
std::optional<QByteArray> readOutsideFile(const QString& path, qint64 maximumBytes);

}  // namespace qv
