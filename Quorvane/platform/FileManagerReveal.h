#pragma once
// Shows a file selected in the desktop's file manager: the file-manager interface
// on the session bus (org.freedesktop.FileManager1, ShowItems), and when no file
// manager answers there, the file's folder opened as the desktop opens folders.
// A file that no longer exists is asked for all the same; nothing is reported.
//
// Thread: main. The bus call is asynchronous; the fallback runs on the main thread
// when the bus answers with an error (or at once without a session bus).

#include <QDBusConnection>
#include <QString>
#include <QUrl>

#include <functional>

namespace qv {

// Opens a folder; empty: the desktop's default handler.
using OpenFolder = std::function<void(const QUrl& folder)>;

// Over the session bus.
void revealInFileManager(const QString& file, OpenFolder openFolder = {});
// Over `bus` (a test's own bus).
void revealInFileManager(const QString& file, OpenFolder openFolder, QDBusConnection bus);

}  // namespace qv
