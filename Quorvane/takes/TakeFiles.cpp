#include "takes/TakeFiles.h"

#include "platform/AtomicFile.h"
#include "platform/OutsideFile.h"

#include <QDir>

#include <cerrno>

namespace qv {

namespace {

// Far above any real take (an hour of cursor events is a few megabytes) and
// low enough that a stray huge file can't exhaust memory.
constexpr qint64 kEventsLimit = 256LL << 20;

std::optional<AppError> written(const QString& path, const QByteArray& bytes) {
  QString error;
  if (writeFileAtomically(path, bytes, &error)) return std::nullopt;
  return AppError{EIO, error};
}

}  // namespace

std::optional<TakeManifest> readTakeManifest(const QString& takeFolder) {
  const auto bytes = readOutsideFile(QDir(takeFolder).absoluteFilePath(kTakeManifestFile), kTakeManifestLimit);
  if (!bytes) return std::nullopt;
  return TakeManifest::decode(*bytes);
}

std::optional<std::vector<TakeEvent>> readTakeEvents(const QString& takeFolder) {
  const auto bytes = readOutsideFile(QDir(takeFolder).absoluteFilePath(kTakeEventsFile), kEventsLimit);
  if (!bytes) return std::nullopt;
  return decodeTakeEvents(*bytes);
}

std::optional<AppError> writeTakeManifest(const QString& takeFolder, const TakeManifest& manifest) {
  return written(QDir(takeFolder).absoluteFilePath(kTakeManifestFile), manifest.encode());
}

std::optional<AppError> writeTakeEvents(const QString& takeFolder, const std::vector<TakeEvent>& events) {
  return written(QDir(takeFolder).absoluteFilePath(kTakeEventsFile), encodeTakeEvents(events));
}

}  // namespace qv
