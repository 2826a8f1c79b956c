#include "platform/OutsideFile.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qv {

namespace {

std::optional<QByteArray> encodedPath(const QString& path) {
  if (path.isEmpty() || !QDir::isAbsolutePath(path) || path.contains(QChar(0))) return std::nullopt;
  return QFile::encodeName(path);
}

}  // namespace

bool isReadableOutsideFile(const QString& path) {
  const auto name = encodedPath(path);
  if (!name) return false;
  struct stat info {};
  return ::stat(name->constData(), &info) == 0 && S_ISREG(info.st_mode);
}

int openOutsideFile(const QString& path) {
  const auto name = encodedPath(path);
  if (!name) return -1;
  struct stat info {};
  // Refuse anything but a regular file before opening: opening some devices acts.
  if (::stat(name->constData(), &info) != 0 || !S_ISREG(info.st_mode)) return -1;
  // O_NONBLOCK: should the path have become a FIFO meanwhile, open returns at once.
  const int fd = ::open(name->constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return -1;
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return -1;
  }
  // A regular file: ordinary blocking reads from here on.
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  return fd;
}

std::optional<QByteArray> readOutsideFile(const QString& path, qint64 maximumBytes) {
  const int fd = openOutsideFile(path);
  if (fd < 0) return std::nullopt;
  struct FdCloser {
    int fd;
    ~FdCloser() { ::close(fd); }
  } closer{fd};
  struct stat info {};
  if (::fstat(fd, &info) != 0 || info.st_size > maximumBytes) return std::nullopt;

  QByteArray bytes;
  bytes.resize(qsizetype(info.st_size));
  qint64 done = 0;
  while (done < info.st_size) {
    const ssize_t n = ::read(fd, bytes.data() + done, std::size_t(info.st_size - done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += n;
  }
  if (done != info.st_size) return std::nullopt;
  return bytes;
}

}  // namespace qv
