#pragma once
// Reading and writing a take folder's two JSON files. Writes are atomic (a
// temporary file beside the target, then a rename), so a crash while a take
// stops leaves the old file or the new one, never half of one. Blocking file
// I/O; any thread but the render queue.

#include "platform/AppError.h"
#include "takes/TakeEvent.h"
#include "takes/TakeManifest.h"

#include <QString>

#include <optional>
#include <vector>

namespace qv {

inline const QString kTakeManifestFile = QStringLiteral("take.json");
// A larger manifest is refused unread.
inline constexpr qint64 kTakeManifestLimit = 64LL << 20;
inline const QString kTakeEventsFile = QStringLiteral("events.json");

// Nothing when the file is missing, no regular file, too large or doesn't decode.
std::optional<TakeManifest> readTakeManifest(const QString& takeFolder);
std::optional<std::vector<TakeEvent>> readTakeEvents(const QString& takeFolder);

// The write's error, or nothing on success.
std::optional<AppError> writeTakeManifest(const QString& takeFolder, const TakeManifest& manifest);
std::optional<AppError> writeTakeEvents(const QString& takeFolder, const std::vector<TakeEvent>& events);

}  // namespace qv
