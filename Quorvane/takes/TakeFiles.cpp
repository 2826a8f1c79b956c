/*
 * Loads and saves the JSON files of a take folder and resolves the paths of its movies. A load
 * first has readTakeFile look at the path and fetch the bytes, then has decoded parse them and
 * hand the document to the type's own decoder; the first step that fails decides the problem
 * sentence. A missing file stays apart from a refused one all the way through, so callers can tell
 * a take without an edit from one whose edit is broken. Saving encodes in memory first and touches
 * the disk only in written.
 */
#include "takes/TakeFiles.h"

#include "platform/AtomicFile.h"
#include "platform/KeptAside.h"
#include "platform/Localization.h"
#include "platform/OutsideFile.h"
#include "takes/TakeJson.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <cerrno>

namespace qv {

namespace {

// T appears only in the result, so each caller has to name it. The file was there, hence missing
// is false.
template <typename T> TakeFileRead<T> refused(TakeFileFault fault, const QString& file, const QString& key = {}) {
  return {std::nullopt, takeFileProblem(fault, file, key), false};
}

// Looked at before the read only to say what is wrong: readOutsideFile refuses
// the same things on the opened descriptor.
TakeFileRead<QByteArray> readTakeFile(const QString& takeFolder, const QString& file, qint64 limit) {
  const QString path = QDir(takeFolder).absoluteFilePath(file);
  const QFileInfo info(path);
  // exists() follows links and is false for a link whose target is gone. The isSymLink test keeps
  // such a link from counting as a missing file; it is refused as not regular just below.
  if (!info.exists() && !info.isSymLink()) return {std::nullopt, std::nullopt, true};
  if (!info.isFile()) return refused<QByteArray>(TakeFileFault::notRegular, file);
  // A file of exactly the limit still passes; for the manifest that is 64 << 20 = 67108864 bytes.
  if (info.size() > limit) return refused<QByteArray>(TakeFileFault::tooLarge, file);
  // The file can change after the look above, so the limit is handed on to the read as well. A
  // failure here gets the general "couldn't be read" sentence, whatever its cause.
  auto bytes = readOutsideFile(path, limit);
  if (!bytes) return refused<QByteArray>(TakeFileFault::unreadable, file);
  return {std::move(bytes), std::nullopt, false};
}

// fromJson takes the document and a QString to fill. When it returns nothing, a filled key means a
// number out of range and an empty one a value of the wrong kind, so a decoder must set the key
// only in the first case.
template <typename T, typename FromJson>
TakeFileRead<T> decoded(TakeFileRead<QByteArray> bytes, const QString& file, FromJson fromJson) {
  // Without bytes there is nothing to parse: the earlier problem or the missing mark is passed on
  // unchanged.
  if (!bytes.value) return {std::nullopt, std::move(bytes.problem), bytes.missing};
  const auto document = takejson::parse(*bytes.value);
  if (!document) return refused<T>(TakeFileFault::notJson, file);
  QString outOfRange;
  std::optional<T> value = fromJson(*document, &outOfRange);
  if (value) return {std::move(value), std::nullopt, false};
  if (!outOfRange.isEmpty()) return refused<T>(TakeFileFault::outOfRange, file, outOfRange);
  return refused<T>(TakeFileFault::wrongKind, file);
}

// Every failed write is reported as EIO; the text from writeFileAtomically carries the detail.
std::optional<AppError> written(const QString& path, const QByteArray& bytes) {
  QString error;
  if (writeFileAtomically(path, bytes, &error)) return std::nullopt;
  return AppError{EIO, error};
}

}  // namespace

QString takeFilePath(const QString& takeFolder, const QString& file) { return QDir(takeFolder).filePath(file); }

// Returns a reference to one of the constants at namespace scope, so the caller may hold on to it.
// The program movie is also the answer for a value outside the enum.
const QString& takeMovieFile(TakeMovie movie) {
  switch (movie) {
    case TakeMovie::screen: return kScreenMovieFile;
    case TakeMovie::camera: return kCameraMovieFile;
    case TakeMovie::program: break;
  }
  return kProgramMovieFile;
}

QString takeMoviePath(const QString& takeFolder, TakeMovie movie) {
  return takeFilePath(takeFolder, takeMovieFile(movie));
}

// The key is used only by the out-of-range sentence; the other faults ignore it.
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

TakeFileRead<QByteArray> readTakeManifestBytes(const QString& takeFolder) {
  return readTakeFile(takeFolder, kTakeManifestFile, kTakeManifestLimit);
}

TakeFileRead<TakeManifest> loadTakeManifest(const QString& takeFolder) {
  return decoded<TakeManifest>(readTakeManifestBytes(takeFolder), kTakeManifestFile,
                               [](const Json& j, QString* key) { return TakeManifest::fromJson(j, key); });
}

TakeFileRead<std::vector<TakeEvent>> loadTakeEvents(const QString& takeFolder) {
  TakeFileRead<QByteArray> bytes = readTakeFile(takeFolder, kTakeEventsFile, kTakeEventsLimit);
  // The quick path: the view borrows from bytes, which therefore stay in place until this attempt
  // has failed and are moved into decoded only then. An empty but valid list counts as success,
  // since the optional is tested and not the vector.
  if (bytes.value)
    if (auto events = readTakeEventList(std::string_view(bytes.value->constData(), std::size_t(bytes.value->size()))))
      return {std::move(events), std::nullopt, false};
  // A log that isn't a list of good events is read again as a document, which says what is wrong.
  return decoded<std::vector<TakeEvent>>(std::move(bytes), kTakeEventsFile, takeEventsFromJson);
}

TakeFileRead<EditDocument> loadTakeEdit(const QString& takeFolder) {
  return decoded<EditDocument>(readTakeFile(takeFolder, kTakeEditFile, kTakeEditLimit), kTakeEditFile,
                               [](const Json& j, QString* key) { return EditDocument::fromJson(j, key); });
}

// Drops the problem and the missing mark; a caller that has to say why nothing came back needs
// loadTakeManifest.
std::optional<TakeManifest> readTakeManifest(const QString& takeFolder) { return loadTakeManifest(takeFolder).value; }

std::optional<std::vector<TakeEvent>> readTakeEvents(const QString& takeFolder) {
  return loadTakeEvents(takeFolder).value;
}

// Only the captions' texts are looked at, so an edit document the editor
// refuses for another reason still finds its take in a search.
QString takeCaptionText(const QString& takeFolder) {
  const auto bytes = readTakeFile(takeFolder, kTakeEditFile, kTakeEditLimit).value;
  if (!bytes) return {};
  const auto document = json::parse(std::string_view(bytes->constData(), std::size_t(bytes->size())));
  if (!document || !document->is_object()) return {};
  const auto captions = document->find("captions");
  if (captions == document->end() || !captions->is_array()) return {};
  QStringList texts;
  for (const auto& caption : *captions) {
    // An entry that isn't an object empties the whole result, while an object without a string
    // "text" is merely skipped: "a", no text, "b" gives "a b".
    if (!caption.is_object()) return {};
    const auto text = caption.find("text");
    if (text != caption.end() && text->is_string())
      texts.append(QString::fromStdString(text->get_ref<const std::string&>()));
  }
  return texts.join(u' ');
}

std::optional<AppError> writeTakeManifest(const QString& takeFolder, const TakeManifest& manifest) {
  return written(QDir(takeFolder).absoluteFilePath(kTakeManifestFile), manifest.encode());
}

std::optional<AppError> writeTakeEvents(const QString& takeFolder, const std::vector<TakeEvent>& events) {
  return written(QDir(takeFolder).absoluteFilePath(kTakeEventsFile), encodeTakeEvents(events));
}

std::optional<AppError> writeTakeEdit(const QString& takeFolder, const EditDocument& doc) {
  const std::optional<QByteArray> bytes = doc.encode();
  // Encoding comes before any file access, so a refusal leaves the disk untouched. EINVAL tells it
  // from a failed write, which is EIO.
  if (!bytes) return AppError{EINVAL, QStringLiteral("the edit holds a number that can't be written.")};
  return written(QDir(takeFolder).absoluteFilePath(kTakeEditFile), *bytes);
}

std::variant<QString, AppError> keepTakeEditAside(const QString& takeFolder) {
  const QString aside = unreadableCopyPath(takeFolder, kTakeEditFile);
  QString why;
  // The rename doesn't replace, so a name taken since it was picked gives an error and no file is
  // lost. After a success the folder has no edit document, and the next loadTakeEdit reports it as
  // missing.
  if (renameWithoutReplacing(takeFilePath(takeFolder, kTakeEditFile), aside, &why)) return aside;
  return AppError{EIO, why};
}

}  // namespace qv
