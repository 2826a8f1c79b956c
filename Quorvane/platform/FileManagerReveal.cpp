/*
 * Asks the desktop's file manager over D-Bus to show a file, and opens the file's folder when that
 * can't be done. The short overload supplies the session bus to the one that does the work. That
 * one prepares the fallback first, since it may be needed at once or only when the asynchronous
 * call ends in an error.
 */
#include "platform/FileManagerReveal.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDesktopServices>
#include <QFileInfo>

namespace qv {

namespace {

const QString fileManagerService = QStringLiteral("org.freedesktop.FileManager1");
const QString fileManagerPath = QStringLiteral("/org/freedesktop/FileManager1");
// A file manager started by bus activation may take a while to answer.
constexpr int callTimeoutMs = 10000;

}  // namespace

void revealInFileManager(const QString& file, OpenFolder openFolder) {
  revealInFileManager(file, std::move(openFolder), QDBusConnection::sessionBus());
}

void revealInFileManager(const QString& file, OpenFolder openFolder, QDBusConnection bus) {
  const QFileInfo info(file);
  const QUrl folder = QUrl::fromLocalFile(info.absolutePath());
  // Holds its own copies of the folder and the opener, because it may run long after this function
  // has returned.
  auto fallback = [folder, open = std::move(openFolder)] {
    if (open)
      open(folder);
    else
      QDesktopServices::openUrl(folder);
  };
  if (!bus.isConnected()) {
    fallback();
    return;
  }
  QDBusMessage call = QDBusMessage::createMethodCall(fileManagerService, fileManagerPath, fileManagerService,
                                                     QStringLiteral("ShowItems"));
  call << QStringList{QUrl::fromLocalFile(info.absoluteFilePath()).toString()} << QString();
  auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, callTimeoutMs));
  // The watcher has no parent, so it is released here, after success and error alike.
  QObject::connect(watcher, &QDBusPendingCallWatcher::finished, [fallback](QDBusPendingCallWatcher* finished) {
    if (finished->isError()) fallback();
    finished->deleteLater();
  });
}

}  // namespace qv
