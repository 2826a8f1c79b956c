#pragma once
// Which version of a file is on disk: a rewrite, an append or a replacement
// changes one of these. Plain value; any thread.

#include <QString>

#include <sys/types.h>

#include <cstdint>
#include <optional>

namespace qv {

struct FileStamp {
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  int64_t modifiedNs = 0;
  int64_t changedNs = 0;
  friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

// The file at `path` as it is now; nothing when it can't be looked at.
std::optional<FileStamp> fileStampOf(const QString& path);
// The file an open descriptor reads.
std::optional<FileStamp> fileStampOf(int fd);

}  // namespace qv
