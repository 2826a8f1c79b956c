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

// `pathText` is the original path, absolute for the home trash and relative to
// the top folder for a trash on another file system.
QByteArray trashInfo(const QString& pathText) {
  QByteArray text("[Trash Info]\nPath=");
  text += QUrl::toPercentEncoding(pathText, "/");
  text += "\nDeletionDate=";
  text += QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")).toLatin1();
  text += '\n';
  return text;
}

struct TrashPlace {
  QString folder;  // holds files/ and info/
  QString top;     // the file system's top folder; empty for the home trash
};

bool isOwnPrivateFolder(const QString& path) {
  struct stat info {};
  return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISDIR(info.st_mode) &&
         info.st_uid == ::getuid();
}

// The top folder of the file system holding `path`'s parent: the last folder on
// the way up that is still on `device`.
QString mountTop(const QString& path, dev_t device) {
  QString current = QFileInfo(path).absolutePath();
  for (;;) {
    const QString parent = QFileInfo(current).absolutePath();
    struct stat info {};
    if (parent == current || ::stat(QFile::encodeName(parent).constData(), &info) != 0 || info.st_dev != device)
      return current;
    current = parent;
  }
}

// The trash of another file system: $top/.Trash/$uid when the administrator
// made a shared, sticky .Trash there, else $top/.Trash-$uid. Links are refused:
// they could send the user's files somewhere else.
std::optional<QString> topTrashFolder(const QString& top) {
  const QString uid = QString::number(::getuid());
  const QString base = top == QLatin1String("/") ? QString() : top;
  const QString shared = base + QStringLiteral("/.Trash");
  struct stat info {};
  if (::lstat(QFile::encodeName(shared).constData(), &info) == 0 && S_ISDIR(info.st_mode) && (info.st_mode & S_ISVTX)) {
    const QString own = shared + u'/' + uid;
    if ((::mkdir(QFile::encodeName(own).constData(), 0700) == 0 || errno == EEXIST) && isOwnPrivateFolder(own))
      return own;
  }
  const QString own = base + QStringLiteral("/.Trash-") + uid;
  if ((::mkdir(QFile::encodeName(own).constData(), 0700) == 0 || errno == EEXIST) && isOwnPrivateFolder(own))
    return own;
  return std::nullopt;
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
  // XDG folders given as relative paths are ignored.
  if (data.isEmpty() || !QDir::isAbsolutePath(data)) data = QDir::homePath() + QStringLiteral("/.local/share");
  return QDir::cleanPath(data + QStringLiteral("/Trash"));
}

std::optional<AppError> moveToTrash(const QString& path, QString* trashedPath) {
  const QFileInfo item(path);
  QString original = QDir::cleanPath(item.absoluteFilePath());
  const QString name = item.fileName();
  if (name.isEmpty() || path.contains(QChar(0))) return systemError(EINVAL);
  struct stat itemInfo {};
  if (::lstat(QFile::encodeName(original).constData(), &itemInfo) != 0) return systemError(errno);

  TrashPlace place{homeTrashFolder(), QString()};
  if (!makePrivateFolder(place.folder)) return systemError(errno);
  struct stat homeInfo {};
  if (::stat(QFile::encodeName(place.folder).constData(), &homeInfo) != 0) return systemError(errno);
  if (homeInfo.st_dev != itemInfo.st_dev) {
    // Another drive: its own trash, so nothing is copied across. The real path,
    // so a linked videos folder still finds the drive's top folder.
    const QString realParent = QFileInfo(item.absolutePath()).canonicalFilePath();
    if (realParent.isEmpty()) return systemError(ENOENT);
    original = realParent == QLatin1String("/") ? u'/' + name : realParent + u'/' + name;
    place.top = mountTop(original, itemInfo.st_dev);
    const auto folder = topTrashFolder(place.top);
    if (!folder) return systemError(EXDEV);
    place.folder = *folder;
  }
  if (original == place.folder || original.startsWith(place.folder + u'/')) return systemError(EINVAL);
  const QString files = place.folder + QStringLiteral("/files");
  const QString info = place.folder + QStringLiteral("/info");
  if (!makePrivateFolder(files) || !makePrivateFolder(info)) return systemError(errno);

  QString recorded = original;
  if (!place.top.isEmpty()) recorded = place.top == QLatin1String("/") ? original.mid(1) : original.mid(place.top.size() + 1);
  const QByteArray contents = trashInfo(recorded);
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
