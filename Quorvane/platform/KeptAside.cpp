#include "platform/KeptAside.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace qv {

QString unreadableCopyPath(const QString& folder, const QString& name) {
  const QDir dir(folder);
  const QString stem = name + QStringLiteral(".unreadable-") +
                       QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
  QString candidate = stem;
  // exists() follows links: a dangling link's name counts as taken too.
  for (int n = 2; QFileInfo(dir.filePath(candidate)).isSymLink() || QFileInfo::exists(dir.filePath(candidate)); ++n)
    candidate = stem + QStringLiteral("-%1").arg(n);
  return dir.filePath(candidate);
}

}  // namespace qv
