#include "platform/HomePath.h"

#include <QDir>

namespace qv {

QString tildeHomePath(const QString& path, const QString& home) {
  // A home of "/" (or none) would turn every path into "~…".
  QString root = home;
  while (root.size() > 1 && root.endsWith(QLatin1Char('/'))) root.chop(1);
  if (root.isEmpty() || root == QStringLiteral("/")) return path;
  if (path == root) return QStringLiteral("~");
  if (path.startsWith(root + QLatin1Char('/'))) return QLatin1Char('~') + path.mid(root.size());
  return path;
}

QString tildeHomePath(const QString& path) { return tildeHomePath(path, QDir::homePath()); }

}  // namespace qv
