#include "platform/AtomicFile.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qv {

namespace {

QString errnoText(int number) { return QString::fromLocal8Bit(std::strerror(number)); }

bool writeAll(int fd, const QByteArray& bytes, int* number) {
  qsizetype done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      *number = n < 0 ? errno : ENOSPC;
      return false;
    }
    done += n;
  }
  return true;
}

// Makes the rename itself survive a power cut; a folder that can't be synced
// (some file systems refuse) doesn't undo a rename that already happened.
void syncFolder(const QByteArray& folder) {
  const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

// Every step's result is checked before the rename: a buffered library write
// can report success for bytes a full disk refused, and renaming that empty or
// cut temporary file over the target would lose the only good copy.
bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* error) {
  auto failed = [&](int number, const QByteArray& temporary) {
    if (!temporary.isEmpty()) ::unlink(temporary.constData());
    if (error) *error = QStringLiteral("%1: %2").arg(path, errnoText(number));
    return false;
  };
  if (path.isEmpty() || path.contains(QChar(0))) return failed(EINVAL, {});
  const QByteArray target = QFile::encodeName(path);
  QByteArray temporary = target + ".XXXXXX";
  const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) return failed(errno, {});
  // The new file keeps the old one's permissions; a new document is readable by all
  // (reading the umask would change it for every thread for a moment).
  struct stat old {};
  const mode_t mode = ::stat(target.constData(), &old) == 0 ? (old.st_mode & 07777) : 0644;
  int number = 0;
  if (::fchmod(fd, mode) != 0 || !writeAll(fd, bytes, &number) || ::fsync(fd) != 0) {
    if (number == 0) number = errno;
    ::close(fd);
    return failed(number, temporary);
  }
  if (::close(fd) != 0) return failed(errno, temporary);
  if (::rename(temporary.constData(), target.constData()) != 0) return failed(errno, temporary);
  syncFolder(QFile::encodeName(QFileInfo(path).absolutePath()));
  return true;
}

namespace {

bool failed(int number, QString* error, int* errorNumber) {
  if (error) *error = QString::fromLocal8Bit(std::strerror(number));
  if (errorNumber) *errorNumber = number;
  return false;
}

// For file systems without RENAME_NOREPLACE. A file: link(2) refuses an existing
// target, then the old name goes. A folder: mkdir(2) claims the name, and
// rename(2) may then replace only that empty folder of ours.
bool renameByClaimingTheName(const QByteArray& from, const QByteArray& to, QString* error, int* errorNumber) {
  struct stat info {};
  if (::lstat(from.constData(), &info) != 0) return failed(errno, error, errorNumber);
  if (S_ISDIR(info.st_mode)) {
    if (::mkdir(to.constData(), 0700) != 0) return failed(errno, error, errorNumber);
    if (::rename(from.constData(), to.constData()) != 0) {
      const int number = errno;
      ::rmdir(to.constData());
      return failed(number, error, errorNumber);
    }
    return true;
  }
  if (::link(from.constData(), to.constData()) != 0) return failed(errno, error, errorNumber);
  if (::unlink(from.constData()) != 0) {
    const int number = errno;
    ::unlink(to.constData());
    return failed(number, error, errorNumber);
  }
  return true;
}

}  // namespace

bool renameWithoutReplacing(const QString& from, const QString& to, QString* error, int* errorNumber) {
  if (from.isEmpty() || to.isEmpty() || from.contains(QChar(0)) || to.contains(QChar(0)))
    return failed(EINVAL, error, errorNumber);
  const QByteArray source = QFile::encodeName(from);
  const QByteArray target = QFile::encodeName(to);
  if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0) return true;
  const int number = errno;
  // EINVAL/ENOSYS: the file system or kernel doesn't offer the flag.
  if (number == EINVAL || number == ENOSYS) return renameByClaimingTheName(source, target, error, errorNumber);
  return failed(number, error, errorNumber);
}

}  // namespace qv
