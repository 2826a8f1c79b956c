#include "platform/AtomicFile.h"

#include <QFile>
#include <QSaveFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qv {

bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* error) {
  QSaveFile file(path);
  // QSaveFile writes to a temporary file beside the target and renames on commit.
  if (!file.open(QIODevice::WriteOnly)) {
    if (error) *error = file.errorString();
    return false;
  }
  if (file.write(bytes) != bytes.size()) {
    if (error) *error = file.errorString();
    file.cancelWriting();
    return false;
  }
  if (!file.commit()) {
    if (error) *error = file.errorString();
    return false;
  }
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
