#include "takes/TakeListing.h"

#include "platform/Json.h"
#include "platform/OutsideFile.h"
#include "takes/TakeFiles.h"
#include "takes/TakeManifest.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>

#include <string>

namespace qv {

namespace {

// The manifest's facts with the settings already pruned to an empty object;
// the whole decode's own checks decide.
std::optional<ListedManifest> listedFrom(const Json& document) {
  const auto manifest = TakeManifest::fromJson(document);
  if (!manifest) return std::nullopt;
  return ListedManifest{manifest->createdAt, manifest->duration};
}

QString manifestPath(const QString& takeFolder) { return QDir(takeFolder).absoluteFilePath(kTakeManifestFile); }

struct FileStamp {
  int64_t size = -1;
  int64_t modified = 0;
};

std::optional<FileStamp> stampOf(const QString& path) {
  struct stat info {};
  if (::stat(QFile::encodeName(path).constData(), &info) != 0) return std::nullopt;
  return FileStamp{int64_t(info.st_size), int64_t(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec};
}

}  // namespace

std::optional<ListedManifest> decodeListedManifest(const QByteArray& bytes) {
  // Inside "settings" every member is skipped as it is parsed: the object
  // stays (it must be one) but nothing of it is built.
  std::string topKey;
  const Json::parser_callback_t prune = [&topKey](int depth, Json::parse_event_t event, Json& parsed) {
    if (event != Json::parse_event_t::key) return true;
    if (depth == 1) topKey = parsed.get<std::string>();
    return !(depth == 2 && topKey == "settings");
  };
  const Json document =
      Json::parse(bytes.constData(), bytes.constData() + bytes.size(), prune, /*allow_exceptions=*/false);
  // What this parser can't take (a number past a double's range) goes through
  // the whole decode, which knows how.
  if (document.is_discarded()) {
    const auto whole = TakeManifest::decode(bytes);
    if (!whole) return std::nullopt;
    return ListedManifest{whole->createdAt, whole->duration};
  }
  return listedFrom(document);
}

std::optional<ListedManifest> readListedManifest(const QString& takeFolder) {
  const auto bytes = readOutsideFile(manifestPath(takeFolder), kTakeManifestLimit);
  if (!bytes) return std::nullopt;
  return decodeListedManifest(*bytes);
}

TakeListingCache& TakeListingCache::shared() {
  static TakeListingCache* cache = new TakeListingCache;  // lives as long as the process
  return *cache;
}

TakeListingCache::Lookup TakeListingCache::lookup(const QString& takeFolder) const {
  const auto stamp = stampOf(manifestPath(takeFolder));
  if (!stamp) return {true, std::nullopt};  // nothing to read there
  std::lock_guard lock(mutex_);
  const auto it = entries_.constFind(takeFolder);
  if (it == entries_.constEnd() || it->size != stamp->size || it->modified != stamp->modified) return {};
  return {true, it->manifest};
}

void TakeListingCache::read(const QStringList& takeFolders) {
  for (const QString& folder : takeFolders) readOne(folder);
}

std::optional<ListedManifest> TakeListingCache::manifest(const QString& takeFolder) {
  Lookup found = lookup(takeFolder);
  return found.known ? std::move(found.manifest) : readOne(takeFolder);
}

std::optional<ListedManifest> TakeListingCache::readOne(const QString& takeFolder) {
  // Stamped before reading: a change meanwhile is read again next time.
  const auto stamp = stampOf(manifestPath(takeFolder));
  if (!stamp) return std::nullopt;
  const auto bytes = readOutsideFile(manifestPath(takeFolder), kTakeManifestLimit);
  Entry entry{stamp->size, stamp->modified, bytes ? decodeListedManifest(*bytes) : std::nullopt};
  std::optional<ListedManifest> manifest = entry.manifest;
  std::lock_guard lock(mutex_);
  entries_.insert(takeFolder, std::move(entry));
  ++manifestsRead_;
  bytesRead_ += bytes ? bytes->size() : 0;
  return manifest;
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
