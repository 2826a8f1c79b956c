/*
 * Finishes takes whose recording stopped before "take.json" was written. The scan walks the
 * project folders and hands each unfinished take to the recovery, which rebuilds the manifest from
 * the side file's header, the events and the track ends of the movies on disk. The state between
 * runs is in the files alone: the side file marks a take as unfinished until the manifest exists.
 */
#include "takes/TakeRecovery.h"

#include "media/MovieStreams.h"
#include "platform/Localization.h"
#include "platform/Paths.h"
#include "takes/EventJournal.h"
#include "takes/FileOrder.h"
#include "takes/TakeFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>

namespace qv {

namespace {

// A finish writes "take.json" before it removes the side file, so a take holding both counts as
// finished.
bool isUnfinished(const QDir& take) {
  return QFileInfo(take.filePath(kTakeEventsJournalFile)).isFile() && !QFileInfo::exists(take.filePath(kTakeManifestFile));
}

// The end of the movie's shortest track; nothing when no track has a whole packet.
std::optional<double> shortestTrack(const QString& movie) {
  const auto ends = movieTrackEnds(movie);
  if (!ends || ends->empty()) return std::nullopt;
  return *std::min_element(ends->begin(), ends->end());
}

}  // namespace

std::variant<TakeManifest, AppError> recoverTake(const QString& takeFolder) {
  const QDir take(takeFolder);
  const QString journal = take.filePath(kTakeEventsJournalFile);
  if (!isUnfinished(take)) return AppError{ENOENT, localized(QStringLiteral("The take isn't unfinished."))};
  // Checked before anything is read or written, since a take still recording also has a side file
  // and no manifest.
  if (eventJournalInUse(journal)) return AppError{EBUSY, localized(QStringLiteral("The take is still recording."))};
  const std::optional<Json> header = readEventJournalHeader(journal);
  std::optional<TakeManifest> manifest = header ? TakeManifest::fromJson(*header) : std::nullopt;
  if (!manifest)
    return AppError{EINVAL, localized(QStringLiteral("The take's event log doesn't say what the take is."))};

  // A whole "events.json" wins: the finish got that far before it stopped.
  const std::optional<std::vector<TakeEvent>> written = readTakeEvents(takeFolder);
  const std::vector<TakeEvent> events = written ? *written : readEventJournal(journal);

  std::optional<double> duration;
  bool has[3] = {};
  const QString movies[3] = {kProgramMovieFile, kScreenMovieFile, kCameraMovieFile};
  for (int i = 0; i < 3; ++i) {
    const std::optional<double> end = shortestTrack(take.filePath(movies[i]));
    has[i] = end.has_value();
    // The earliest end among the movies wins: ends of 12.4 and 12.1 seconds with no camera movie
    // give 12.1.
    if (end) duration = std::min(duration.value_or(*end), *end);
  }
  if (!duration) {
    // No movie plays at all: the events still tell how long the take ran.
    duration = 0.0;
    for (const TakeEvent& e : events) duration = std::max(*duration, e.t);
  }
  // The header was written at the start, with duration 0 and no screen or camera movie, so both
  // fields are replaced here.
  manifest->duration = std::max(*duration, 0.0);
  manifest->files = takeFiles(has[1], has[2]);

  if (!written)
    if (auto failed = writeTakeEvents(takeFolder, events)) return *failed;
  if (auto failed = writeTakeManifest(takeFolder, *manifest)) return *failed;
  // Removed last: an early return above leaves the side file, so a later start can try again.
  QFile::remove(journal);
  return *manifest;
}

std::vector<TakeSummary> recoverUnfinishedTakes() {
  std::vector<TakeSummary> recovered;
  const QString root = projectsFolder();
  for (const QString& project : listedNames(root)) {
    const QString projectPath = QDir(root).filePath(project);
    if (!QFileInfo(projectPath).isDir()) continue;
    for (const QString& name : listedNames(projectPath)) {
      const QString folder = QDir(projectPath).filePath(name);
      if (!name.startsWith(kTakePrefix) || !isUnfinished(QDir(folder))) continue;
      const auto result = recoverTake(folder);
      // A take that gives an error is left out of the list, and the scan goes on.
      if (const auto* manifest = std::get_if<TakeManifest>(&result))
        recovered.push_back(TakeSummary{folder, name, manifest->createdAt, manifest->duration, takeTitle(folder)});
    }
  }
  return recovered;
}

}  // namespace qv
