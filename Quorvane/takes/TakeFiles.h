#pragma once
// Reading and writing a take folder's JSON files: the one reader the editor
// and the library share, so every take file is read with the same limits (a
// regular file only, never waited on, of a bounded size, its numbers in
// range). Writes are atomic (a temporary file beside the target, then a
// rename), so a crash while a take stops leaves the old file or the new one,
// never half of one. Blocking file I/O; any thread but the render queue.

#include "platform/AppError.h"
#include "takes/EditDocument.h"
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
inline const QString kTakeEditFile = QStringLiteral("edit.json");
// Far above any real take (an hour of cursor events is a few megabytes) and
// low enough that a stray huge file can't exhaust memory.
inline constexpr qint64 kTakeEventsLimit = 256LL << 20;
inline constexpr qint64 kTakeEditLimit = 256LL << 20;

// What reading one take file gave: the decoded value, or a sentence for the
// user saying what is wrong with the file. A missing file has no problem.
template <typename T> struct TakeFileRead {
  std::optional<T> value;
  std::optional<QString> problem;
  bool missing = false;
};

// What can be wrong with a take file, and the user's sentence for it (`key`
// names the number out of range).
enum class TakeFileFault { notRegular, tooLarge, unreadable, notJson, wrongKind, outOfRange };
QString takeFileProblem(TakeFileFault fault, const QString& file, const QString& key = {});

// The bytes of take file `file` (at most `limit`), or why there are none.
TakeFileRead<QByteArray> readTakeFile(const QString& takeFolder, const QString& file, qint64 limit);

TakeFileRead<TakeManifest> loadTakeManifest(const QString& takeFolder);
TakeFileRead<std::vector<TakeEvent>> loadTakeEvents(const QString& takeFolder);
TakeFileRead<EditDocument> loadTakeEdit(const QString& takeFolder);

// Nothing when the file is missing, no regular file, too large or doesn't decode.
std::optional<TakeManifest> readTakeManifest(const QString& takeFolder);
std::optional<std::vector<TakeEvent>> readTakeEvents(const QString& takeFolder);

// The write's error, or nothing on success.
std::optional<AppError> writeTakeManifest(const QString& takeFolder, const TakeManifest& manifest);
std::optional<AppError> writeTakeEvents(const QString& takeFolder, const std::vector<TakeEvent>& events);

}  // namespace qv
