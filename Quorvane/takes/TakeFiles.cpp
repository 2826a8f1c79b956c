#include "takes/TakeFiles.h"

#include "platform/AtomicFile.h"
#include "platform/Localization.h"
#include "platform/OutsideFile.h"
#include "takes/TakeJson.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>

namespace qv {

namespace {

template <typename T> TakeFileRead<T> refused(TakeFileFault fault, const QString& file, const QString& key = {}) {
  return {std::nullopt, takeFileProblem(fault, file, key), false};
}

template <typename T, typename FromJson>
TakeFileRead<T> loaded(const QString& folder, const QString& file, qint64 limit, FromJson fromJson) {
  TakeFileRead<QByteArray> bytes = readTakeFile(folder, file, limit);
  if (!bytes.value) return {std::nullopt, std::move(bytes.problem), bytes.missing};
  const auto document = takejson::parse(*bytes.value);
  if (!document) return refused<T>(TakeFileFault::notJson, file);
  QString outOfRange;
  std::optional<T> value = fromJson(*document, &outOfRange);
  if (value) return {std::move(value), std::nullopt, false};
  if (!outOfRange.isEmpty()) return refused<T>(TakeFileFault::outOfRange, file, outOfRange);
  return refused<T>(TakeFileFault::wrongKind, file);
}

std::optional<AppError> written(const QString& path, const QByteArray& bytes) {
  QString error;
  if (writeFileAtomically(path, bytes, &error)) return std::nullopt;
  return AppError{EIO, error};
}

}  // namespace

QString takeFileProblem(TakeFileFault fault, const QString& file, const QString& key) {
  switch (fault) {
    case TakeFileFault::notRegular: return localizedFormat(QStringLiteral("“%1$@” isn't a regular file."), {file});
    case TakeFileFault::tooLarge: return localizedFormat(QStringLiteral("“%1$@” is too large to be a take's."), {file});
    case TakeFileFault::unreadable: return localizedFormat(QStringLiteral("“%1$@” couldn't be read."), {file});
    case TakeFileFault::notJson: return localizedFormat(QStringLiteral("“%1$@” is cut short or isn't JSON."), {file});
    case TakeFileFault::wrongKind:
      return localizedFormat(QStringLiteral("“%1$@” holds a value of the wrong kind."), {file});
    case TakeFileFault::outOfRange:
      return localizedFormat(QStringLiteral("“%1$@” holds a number no take can have at “%2$@”."), {file, key});
  }
  return {};
}

// Looked at before the read only to say what is wrong: readOutsideFile refuses
// the same things on the opened descriptor.
TakeFileRead<QByteArray> readTakeFile(const QString& takeFolder, const QString& file, qint64 limit) {
  const QString path = QDir(takeFolder).absoluteFilePath(file);
  const QFileInfo info(path);
  if (!info.exists() && !info.isSymLink()) return {std::nullopt, std::nullopt, true};
  if (!info.isFile()) return refused<QByteArray>(TakeFileFault::notRegular, file);
  if (info.size() > limit) return refused<QByteArray>(TakeFileFault::tooLarge, file);
  auto bytes = readOutsideFile(path, limit);
  if (!bytes) return refused<QByteArray>(TakeFileFault::unreadable, file);
  return {std::move(bytes), std::nullopt, false};
}

TakeFileRead<TakeManifest> loadTakeManifest(const QString& takeFolder) {
  return loaded<TakeManifest>(takeFolder, kTakeManifestFile, kTakeManifestLimit,
                              [](const Json& j, QString* key) { return TakeManifest::fromJson(j, key); });
}

TakeFileRead<std::vector<TakeEvent>> loadTakeEvents(const QString& takeFolder) {
  return loaded<std::vector<TakeEvent>>(takeFolder, kTakeEventsFile, kTakeEventsLimit, takeEventsFromJson);
}

TakeFileRead<EditDocument> loadTakeEdit(const QString& takeFolder) {
  return loaded<EditDocument>(takeFolder, kTakeEditFile, kTakeEditLimit,
                              [](const Json& j, QString* key) { return EditDocument::fromJson(j, key); });
}

std::optional<TakeManifest> readTakeManifest(const QString& takeFolder) { return loadTakeManifest(takeFolder).value; }

std::optional<std::vector<TakeEvent>> readTakeEvents(const QString& takeFolder) {
  return loadTakeEvents(takeFolder).value;
}

std::optional<AppError> writeTakeManifest(const QString& takeFolder, const TakeManifest& manifest) {
  return written(QDir(takeFolder).absoluteFilePath(kTakeManifestFile), manifest.encode());
}

std::optional<AppError> writeTakeEvents(const QString& takeFolder, const std::vector<TakeEvent>& events) {
  return written(QDir(takeFolder).absoluteFilePath(kTakeEventsFile), encodeTakeEvents(events));
}

}  // namespace qv
