/*
 * Builds folder paths, file names and clock text without creating anything on disk. Only
 * programDataPath checks whether its candidates exist; the other folders are returned unchecked.
 */
#include "platform/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <cmath>

namespace qv {

QString projectsFolder() {
  QString movies = QStandardPaths::writableLocation(QStandardPaths::MoviesLocation);
  if (movies.isEmpty()) movies = QDir::homePath() + QStringLiteral("/Videos");
  return QDir(movies).filePath(QStringLiteral("Quorvane"));
}

QString applicationDataFolder() {
  const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  return QDir(data).filePath(QStringLiteral("Quorvane"));
}

QString programDataPath(const QString& name) {
  const QDir program(QCoreApplication::applicationDirPath());
  const QString beside = program.filePath(name);
  if (QFileInfo::exists(beside)) return beside;
  // For a program in /usr/bin, cleanPath folds "/usr/bin/../share/quorvane/x" into
  // "/usr/share/quorvane/x".
  const QString installed = QDir::cleanPath(program.filePath(QStringLiteral("../share/quorvane/") + name));
  return QFileInfo::exists(installed) ? installed : beside;
}

QString sanitizedName(const QString& name) {
  static const QString forbidden = QStringLiteral("/:\\?%*|\"<>");
  QString out;
  out.reserve(name.size());
  for (QChar c : name) {
    if (c == QChar(0)) continue;
    out.append(forbidden.contains(c) ? QChar(u'-') : c);
  }
  // Trimming has to precede the control character pass, or a trailing newline would become "-"
  // instead of vanishing: "My/Take\n" gives "My-Take".
  out = out.trimmed();
  // Inner control characters (a tab, an escape) make names that terminals and
  // file dialogs show garbled; the ends were white space and are gone already.
  for (QChar& c : out) {
    if (c.category() == QChar::Other_Control) c = QChar(u'-');
  }
  // Tested last, because " .. " only turns into ".." once trimmed.
  if (out.isEmpty() || out == QLatin1String(".") || out == QLatin1String("..")) return QStringLiteral("Untitled");
  return out;
}

QString clockText(double seconds) {
  if (!std::isfinite(seconds) || seconds < 0) seconds = 0;
  // Far beyond any take; keeps the integer conversion defined.
  seconds = std::min(seconds, 9.0e15);
  // Fractions are dropped: 3725.9 gives s = 3725, then 1 hour, 62 - 60 = 2 minutes and 5 seconds,
  // "01:02:05".
  const long long s = static_cast<long long>(std::floor(seconds));
  const long long hours = s / 3600;
  const long long minutes = s / 60 - hours * 60;
  const long long secs = s % 60;
  return QString::asprintf("%02lld:%02lld:%02lld", hours, minutes, secs);
}

}  // namespace qv
