/*
 * Writes the configuration into the folder, launches nginx on it and hands the running process to
 * the caller, who owns it.
 */
#include "support/NginxProcess.h"

#include <QDir>
#include <QFile>

namespace qv::test {

std::unique_ptr<QProcess> startNginx(const QString& dir, const QString& conf, QString& error) {
  const QDir folder(dir);
  QFile f(folder.filePath(QStringLiteral("nginx.conf")));
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    error = QStringLiteral("nginx.conf could not be written");
    return nullptr;
  }
  f.write(conf.toUtf8());
  // Closed before the launch, so the buffered text has reached the file by the time nginx reads
  // it.
  f.close();
  auto nginx = std::make_unique<QProcess>();
  nginx->setProcessChannelMode(QProcess::ForwardedErrorChannel);
  nginx->start(QStringLiteral("nginx"), {QStringLiteral("-p"), dir + QLatin1Char('/'), QStringLiteral("-e"),
                                          folder.filePath(QStringLiteral("error.log")), QStringLiteral("-c"),
                                          f.fileName()});
  // Success means the program was launched, not that it already accepts connections.
  if (!nginx->waitForStarted(10000)) {
    error = QStringLiteral("nginx did not start");
    return nullptr;
  }
  return nginx;
}

}  // namespace qv::test
