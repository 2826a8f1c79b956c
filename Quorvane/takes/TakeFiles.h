#pragma once
// A take folder's files, and the one place that names, reads and writes them:
// the manifest, the event log, the edit document, the three movies and the
// microphone's copies. The JSON files are read with the same limits (a
// regular file only, never waited on, of a bounded size, its numbers in
// range) and written atomically (a temporary file beside the target, then a
// rename), so a crash while a take stops leaves the old file or the new one,
// never half of one. The movies and sound files are written by encoders and
// read by the media readers; they find them here. Blocking file I/O; any
// thread but the render queue.

#include "platform/AppError.h"
#include "takes/EditDocument.h"
#include "takes/TakeEvent.h"
#include "takes/TakeManifest.h"

#include <QString>

#include <optional>
#include <variant>
#include <vector>

namespace qv {

// The manifest, the event log and the edit document.
inline const QString kTakeManifestFile = QStringLiteral("take.json");
// A larger manifest is refused unread.
inline constexpr qint64 kTakeManifestLimit = 64LL << 20;
inline const QString kTakeEventsFile = QStringLiteral("events.json");
inline const QString kTakeEditFile = QStringLiteral("edit.json");
// Far above any real take (an hour of cursor events is a few megabytes) and
// low enough that a stray huge file can't exhaust memory.
inline constexpr qint64 kTakeEventsLimit = 256LL << 20;
inline constexpr qint64 kTakeEditLimit = 256LL << 20;

enum class TakeMovie { program, screen, camera };
inline const QString kProgramMovieFile = QStringLiteral("program.mov");
inline const QString kScreenMovieFile = QStringLiteral("screen.mov");
inline const QString kCameraMovieFile = QStringLiteral("camera.mov");
// The program's microphone track copied out once, and its cleaned-up rendering.
inline const QString kTakeMicFile = QStringLiteral("mic.m4a");
inline const QString kTakeCleanVoiceFile = QStringLiteral("mic-clean.caf");

// Where `file` of the take folder is (it may not exist).
QString takeFilePath(const QString& takeFolder, const QString& file);
const QString& takeMovieFile(TakeMovie movie);
QString takeMoviePath(const QString& takeFolder, TakeMovie movie);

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

// The manifest's bytes, for a reader that decodes only part of it.
TakeFileRead<QByteArray> readTakeManifestBytes(const QString& takeFolder);

TakeFileRead<TakeManifest> loadTakeManifest(const QString& takeFolder);
TakeFileRead<std::vector<TakeEvent>> loadTakeEvents(const QString& takeFolder);
TakeFileRead<EditDocument> loadTakeEdit(const QString& takeFolder);

// Nothing when the file is missing, no regular file, too large or doesn't decode.
std::optional<TakeManifest> readTakeManifest(const QString& takeFolder);
std::optional<std::vector<TakeEvent>> readTakeEvents(const QString& takeFolder);

// The texts of the edit document's captions, in order, joined with one space;
// "" when the file is missing, refused or not of that shape.
QString takeCaptionText(const QString& takeFolder);

// The write's error, or nothing on success.
std::optional<AppError> writeTakeManifest(const QString& takeFolder, const TakeManifest& manifest);
std::optional<AppError> writeTakeEvents(const QString& takeFolder, const std::vector<TakeEvent>& events);
// Refused, the old file kept, when a number of the document isn't finite: JSON
// has no form for it and a stand-in would silently change the edit.
std::optional<AppError> writeTakeEdit(const QString& takeFolder, const EditDocument& doc);

// Moves an edit document that can't be read aside, to a free name beside it
// ("edit.json.unreadable-<time>"), so that nothing is ever saved over it: the
// new path, or why it couldn't be moved.
std::variant<QString, AppError> keepTakeEditAside(const QString& takeFolder);

}  // namespace qv
