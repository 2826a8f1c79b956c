#include "platform/Trash.h"

#include "platform/AtomicFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qv {

namespace {

AppError systemError(int number) {
  return AppError{number, QString::fromLocal8Bit(std::strerror(number))};
}

// mkdir -p with the private mode the trash wants for the folders it creates.
bool makePrivateFolder(const QString& path) {
  if (QFileInfo(path).isDir()) return true;
  const QString parent = QFileInfo(path).absolutePath();
  if (parent != path && !makePrivateFolder(parent)) return false;
  return ::mkdir(QFile::encodeName(path).constData(), 0700) == 0 || errno == EEXIST;
}

QByteArray trashInfo(const QString& originalPath) {
  QByteArray text("[Trash Info]\nPath=");
  text += QUrl::toPercentEncoding(originalPath, "/");
  text += "\nDeletionDate=";
  text += QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")).toLatin1();
  text += '\n';
  return text;
}

// Creates the info file only when no other has that name: O_EXCL is what makes
// a trash name ours. errno tells why when it fails.
bool claimInfoFile(const QString& infoPath, const QByteArray& contents) {
  const int fd = ::open(QFile::encodeName(infoPath).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  qsizetype done = 0;
  while (done < contents.size()) {
    const ssize_t n = ::write(fd, contents.constData() + done, std::size_t(contents.size() - done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      const int number = n < 0 ? errno : EIO;
      ::close(fd);
      ::unlink(QFile::encodeName(infoPath).constData());
      errno = number;
      return false;
    }
    done += n;
  }
  if (::close(fd) != 0) {
    const int number = errno;
    ::unlink(QFile::encodeName(infoPath).constData());
    errno = number;
    return false;
  }
  return true;
}

// "name", then "name.2", "name.3", …
QString candidateName(const QString& name, int attempt) {
  return attempt == 1 ? name : name + u'.' + QString::number(attempt);
}

}  // namespace

QString homeTrashFolder() {
  QString data = qEnvironmentVariable("XDG_DATA_HOME");
  // The base directory spec ignores a relative value.
  if (data.isEmpty() || !QDir::isAbsolutePath(data)) data = QDir::homePath() + QStringLiteral("/.local/share");
  return QDir::cleanPath(data + QStringLiteral("/Trash"));
}

std::optional<AppError> moveToTrash(const QString& path, QString* trashedPath) {
  const QFileInfo item(path);
  const QString original = QDir::cleanPath(item.absoluteFilePath());
  const QString name = item.fileName();
  if (name.isEmpty() || path.contains(QChar(0))) return systemError(EINVAL);
  struct stat itemInfo {};
  if (::lstat(QFile::encodeName(original).constData(), &itemInfo) != 0) return systemError(errno);

  const QString trash = homeTrashFolder();
  const QString files = trash + QStringLiteral("/files");
  const QString info = trash + QStringLiteral("/info");
  if (!makePrivateFolder(files) || !makePrivateFolder(info)) return systemError(errno);
  if (original == trash || original.startsWith(trash + u'/')) return systemError(EINVAL);

  const QByteArray contents = trashInfo(original);
  for (int attempt = 1; attempt < 100000; ++attempt) {
    const QString trashName = candidateName(name, attempt);
    const QString infoPath = info + u'/' + trashName + QStringLiteral(".trashinfo");
    if (!claimInfoFile(infoPath, contents)) {
      if (errno == EEXIST) continue;
      return systemError(errno);
    }
    const QString target = files + u'/' + trashName;
    int number = 0;
    if (renameWithoutReplacing(original, target, nullptr, &number)) {
      if (trashedPath) *trashedPath = target;
      return std::nullopt;
    }
    QFile::remove(infoPath);
    // A leftover item without its info file holds that name; try the next one.
    if (number != EEXIST && number != ENOTEMPTY) return systemError(number);
  }
  return systemError(EEXIST);
}

}  // namespace qv
