/*
 * Turns the result of stat or fstat into a comparable stamp; a failed call gives no value.
 */
#include "platform/FileStamp.h"

#include <QFile>

#include <sys/stat.h>

namespace qv {

namespace {

FileStamp stampOf(const struct stat& info) {
  // Seconds and nanoseconds become one count: 2 s and 5 ns give 2'000'000'005. The multiplication
  // is done in 64 bits.
  const auto ns = [](const timespec& t) { return int64_t(t.tv_sec) * 1'000'000'000 + t.tv_nsec; };
  return {info.st_dev, info.st_ino, info.st_size, ns(info.st_mtim), ns(info.st_ctim)};
}

}  // namespace

std::optional<FileStamp> fileStampOf(const QString& path) {
  struct stat info {};
  if (::stat(QFile::encodeName(path).constData(), &info) != 0) return std::nullopt;
  return stampOf(info);
}

std::optional<FileStamp> fileStampOf(int fd) {
  struct stat info {};
  if (::fstat(fd, &info) != 0) return std::nullopt;
  return stampOf(info);
}

}  // namespace qv
