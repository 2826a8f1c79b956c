#pragma once
// What the library's listing needs of a take's manifest ("take.json"): when the
// take was made and how long it runs. A manifest carries every setting of the
// studio, which the listing never looks at, so the settings are checked to be
// an object and otherwise skipped; a manifest is accepted or refused exactly
// as the whole decode would. `TakeListingCache` keeps what was read by the
// file's size and modification time, so listing again reads only manifests
// that are new or changed.
//
// Threads: the free functions on any thread (blocking file reads). The cache
// is safe from any thread; the library lists on the main thread and reads new
// manifests on a worker.

#include "takes/TakeFiles.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <mutex>
#include <optional>

namespace qv {

struct ListedManifest {
  QDateTime createdAt;
  double duration = 0;
  friend bool operator==(const ListedManifest&, const ListedManifest&) = default;
};

// Manifest bytes as the listing reads them; nothing for bytes the whole decode
// refuses, with the user's sentence for what is wrong in `problem`.
std::optional<ListedManifest> decodeListedManifest(const QByteArray& bytes, QString* problem = nullptr);
// The take folder's manifest read that way: missing, damaged (and how) or read.
TakeFileRead<ListedManifest> readListedManifest(const QString& takeFolder);

class TakeListingCache {
 public:
  // The one the library uses; lives as long as the process.
  static TakeListingCache& shared();

  // What is known of the folder's manifest as it is on disk now: `known` is
  // false when it is new or changed since it was read (or can't be looked at
  // at all, then `manifest` is empty and `known` true).
  struct Lookup {
    bool known = false;
    std::optional<ListedManifest> manifest;
    std::optional<QString> problem;  // what is wrong with a manifest there that can't be listed
  };
  Lookup lookup(const QString& takeFolder) const;
  // Reads the folders' manifests and keeps them. Blocking.
  void read(const QStringList& takeFolders);
  // The folder's manifest as it is on disk now: the one kept, or read (and
  // kept) when new or changed. Blocking; empty when there is none to read.
  std::optional<ListedManifest> manifest(const QString& takeFolder);
  // The same, saying what is wrong with a manifest that is there but can't be listed.
  TakeFileRead<ListedManifest> listed(const QString& takeFolder);

  // Manifests read and their bytes, since the start.
  int manifestsRead() const;
  int64_t bytesRead() const;

 private:
  struct Entry {
    int64_t size = -1;
    int64_t modified = 0;  // nanoseconds since the epoch
    std::optional<ListedManifest> manifest;
    std::optional<QString> problem;
  };
  TakeFileRead<ListedManifest> readOne(const QString& takeFolder);

  mutable std::mutex mutex_;
  QHash<QString, Entry> entries_;
  int manifestsRead_ = 0;
  int64_t bytesRead_ = 0;
};

}  // namespace qv
