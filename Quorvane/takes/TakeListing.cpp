/*
 * Gets a take's creation time and duration out of its manifest without building the settings, and
 * remembers the outcome for each folder. The uncached readListedManifest and the cache's readOne
 * share listedFromRead, so both judge a manifest alike. In the cache, listed asks lookup first and
 * goes to readOne only when the file's stamp is new or different. The mutex guards the map and the
 * counters; files are read outside it, so a slow disk doesn't hold up other threads.
 */
#include "takes/TakeListing.h"

#include "platform/Json.h"
#include "takes/TakeJson.h"
#include "takes/TakeManifest.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>

#include <string>

namespace qv {

namespace {

// The manifest's facts with the settings already pruned to an empty object;
// the whole decode's own checks decide.
std::optional<ListedManifest> listedFrom(const Json& document, QString* problem) {
  QString outOfRange;
  const auto manifest = TakeManifest::fromJson(document, &outOfRange);
  if (manifest) return ListedManifest{manifest->createdAt, manifest->duration};
  // fromJson names a key only for a number out of range, so an empty outOfRange means some other
  // refusal.
  if (problem)
    *problem = outOfRange.isEmpty() ? takeFileProblem(TakeFileFault::wrongKind, kTakeManifestFile)
                                    : takeFileProblem(TakeFileFault::outOfRange, kTakeManifestFile, outOfRange);
  return std::nullopt;
}

QString manifestPath(const QString& takeFolder) { return QDir(takeFolder).absoluteFilePath(kTakeManifestFile); }

struct FileStamp {
  int64_t size = -1;
  int64_t modified = 0;
};

std::optional<FileStamp> stampOf(const QString& path) {
  struct stat info {};
  if (::stat(QFile::encodeName(path).constData(), &info) != 0) return std::nullopt;
  // Seconds and nanoseconds become one number: 2 s and 5 ns give 2000000005. stat follows links,
  // so a linked manifest has its target's stamp.
  return FileStamp{int64_t(info.st_size), int64_t(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec};
}

}  // namespace

std::optional<ListedManifest> decodeListedManifest(const QByteArray& bytes, QString* problem) {
  // Inside "settings" every member is skipped as it is parsed: the object
  // stays (it must be one) but nothing of it is built.
  std::string topKey;
  const Json::parser_callback_t prune = [&topKey](int depth, Json::parse_event_t event, Json& parsed) {
    if (event != Json::parse_event_t::key) return true;
    if (depth == 1) topKey = parsed.get<std::string>();
    // Top-level keys come at depth 1 and those directly inside them at depth 2, so topKey is then
    // the parent. With {"fps":60,"settings":{"a":1}} only "a" is refused, leaving "settings" as
    // {}.
    return !(depth == 2 && topKey == "settings");
  };
  const Json document =
      Json::parse(bytes.constData(), bytes.constData() + bytes.size(), prune, /*allow_exceptions=*/false);
  // What this parser can't take (a number past a double's range) goes through
  // the whole decode, which knows how.
  if (document.is_discarded()) {
    const auto whole = takejson::parse(bytes);
    if (whole) return listedFrom(*whole, problem);
    if (problem) *problem = takeFileProblem(TakeFileFault::notJson, kTakeManifestFile);
    return std::nullopt;
  }
  return listedFrom(document, problem);
}

namespace {

TakeFileRead<ListedManifest> listedFromRead(const TakeFileRead<QByteArray>& bytes) {
  // Hands on the reader's own problem and missing flag, so an absent file isn't reported as
  // damaged.
  if (!bytes.value) return {std::nullopt, bytes.problem, bytes.missing};
  QString problem;
  auto manifest = decodeListedManifest(*bytes.value, &problem);
  if (manifest) return {std::move(manifest), std::nullopt, false};
  return {std::nullopt, problem, false};
}

}  // namespace

TakeFileRead<ListedManifest> readListedManifest(const QString& takeFolder) {
  return listedFromRead(readTakeManifestBytes(takeFolder));
}

TakeListingCache& TakeListingCache::shared() {
  // Never deleted, so no destructor at exit can take it from a thread still running.
  static TakeListingCache* cache = new TakeListingCache;  // lives as long as the process
  return *cache;
}

TakeListingCache::Lookup TakeListingCache::lookup(const QString& takeFolder) const {
  const auto stamp = stampOf(manifestPath(takeFolder));
  // Known with neither manifest nor problem is how listed() recognises a missing file.
  if (!stamp) return {true, std::nullopt};  // nothing to read there
  std::lock_guard lock(mutex_);
  const auto it = entries_.constFind(takeFolder);
  // Any difference counts, so putting back an older file also causes a new read.
  if (it == entries_.constEnd() || it->size != stamp->size || it->modified != stamp->modified) return {};
  return {true, it->manifest, it->problem};
}

void TakeListingCache::read(const QStringList& takeFolders) {
  for (const QString& folder : takeFolders) readOne(folder);
}

std::optional<ListedManifest> TakeListingCache::manifest(const QString& takeFolder) {
  return listed(takeFolder).value;
}

TakeFileRead<ListedManifest> TakeListingCache::listed(const QString& takeFolder) {
  Lookup found = lookup(takeFolder);
  // The lock is free between lookup and readOne, so two threads may read the same manifest. The
  // later insert replaces the earlier, and each entry carries the stamp it was read under.
  if (!found.known) return readOne(takeFolder);
  const bool missing = !found.manifest && !found.problem;
  return {std::move(found.manifest), std::move(found.problem), missing};
}

TakeFileRead<ListedManifest> TakeListingCache::readOne(const QString& takeFolder) {
  // Stamped before reading: a change meanwhile is read again next time.
  const auto stamp = stampOf(manifestPath(takeFolder));
  if (!stamp) return {std::nullopt, std::nullopt, true};
  const TakeFileRead<QByteArray> bytes = readTakeManifestBytes(takeFolder);
  TakeFileRead<ListedManifest> read = listedFromRead(bytes);
  // Problems are kept too: a damaged manifest isn't read again until its stamp changes.
  Entry entry{stamp->size, stamp->modified, read.value, read.problem};
  std::lock_guard lock(mutex_);
  entries_.insert(takeFolder, std::move(entry));
  ++manifestsRead_;
  // A failed read still counts as one manifest, with 0 bytes.
  bytesRead_ += bytes.value ? bytes.value->size() : 0;
  return read;
}

int TakeListingCache::manifestsRead() const {
  std::lock_guard lock(mutex_);
  return manifestsRead_;
}

int64_t TakeListingCache::bytesRead() const {
  std::lock_guard lock(mutex_);
  return bytesRead_;
}

}  // namespace qv
