#pragma once
// The desktop's own wallpapers, offered as backdrops: the pictures (HEIC, JPEG,
// PNG) in each "backgrounds" folder of the XDG data folders and in the folders
// directly inside one (GNOME's are in "backgrounds/gnome"), sorted by name, with
// small thumbnails made off the main thread. One library serves every picker.
//
// Thread: a QObject of the main thread; list, thumbnails and changed() live there.
// The thumbnails are made by a few worker threads (the user's own pictures' on
// a queue of their own), each shown as soon as it is made; they and each
// desktop capture's thread are joined before the library goes, so no result
// reaches a library that is gone.

#include "capture/DesktopPicture.h"

#include "platform/SerialQueue.h"

#include <QHash>
#include <QSet>
#include <QImage>
#include <QObject>
#include <QStringList>

#include <atomic>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

namespace qv {

struct Wallpaper {
  QString path;
  QString name;  // the file name without its extension
  friend bool operator==(const Wallpaper&, const Wallpaper&) = default;
};

class WallpaperLibrary : public QObject {
  Q_OBJECT
 public:
  static constexpr int thumbnailPixels = 200;  // the longer side

  // `dataFolders` stand for the XDG data folders (each may hold "backgrounds").
  explicit WallpaperLibrary(QStringList dataFolders, QObject* parent = nullptr);
  ~WallpaperLibrary() override;

  // The library of the running program, over this desktop's data folders.
  static WallpaperLibrary& shared();

  // The wallpaper folders under `dataFolders`: each "backgrounds" and the folders
  // directly inside it. Pictures in them never count as the user's recent ones.
  static QStringList wallpaperFolders(const QStringList& dataFolders);
  // The pictures directly inside `folders`, by name in code-point order.
  static std::vector<Wallpaper> listWallpapers(const QStringList& folders);
  // A picture read at most `thumbnailPixels` on its longer side; null when unreadable.
  static QImage thumbnail(const QString& path);

  QStringList folders() const { return wallpaperFolders(dataFolders_); }
  const std::vector<Wallpaper>& system() const { return system_; }
  // The thumbnail of `path`, null while none is made.
  QImage thumbnailOf(const QString& path) const { return thumbnails_.value(path); }
  // Lists the folders once (again only while they held nothing) and starts the thumbnails.
  void loadIfNeeded();
  // Makes, off the main thread, the thumbnails of pictures of the user's own
  // (added with "+", or a desktop grab of an earlier run) that have none yet;
  // each is shown through changed() when made. A picture that can't be read
  // keeps no thumbnail and isn't read again in this run.
  void makeThumbnails(const QStringList& paths);
  // How many times the folders were listed (each listing starts thumbnail work).
  int listings() const { return listings_; }

  // Looks for the desktop picture of the monitor under the pointer off the
  // main thread (see DesktopPicture), writing a grab into `backdropsFolder()`.
  // `done` gets the path, or nothing, on the main thread; never once the
  // library is gone. Calls may overlap.
  void captureCurrentDesktop(std::function<void(std::optional<QString>)> done);
  // While at least one capture runs.
  bool capturingDesktop() const { return capturing_ > 0; }
  // Where grabs go: "Backdrops" in the application's data folder.
  static QString backdropsFolder();
  // Stands in for gsettings (tests); the real one unless set.
  void setSettingsReader(DesktopPicture::SettingsReader reader) { settingsReader_ = std::move(reader); }

 signals:
  // The list or the thumbnails changed. Main thread.
  void changed();

 private:
  void stopThumbnails();
  void joinCaptures();

  QStringList dataFolders_;
  std::vector<Wallpaper> system_;
  QHash<QString, QImage> thumbnails_;
  QSet<QString> asked_;  // given to makeThumbnails, made or not
  std::unique_ptr<SerialQueue> pictureQueue_;  // makeThumbnails' work
  int listings_ = 0;
  std::atomic<bool> stopping_{false};
  std::atomic<bool> stoppingPictures_{false};
  std::vector<std::thread> workers_;
  DesktopPicture::SettingsReader settingsReader_ = DesktopPicture::gsettings();
  int capturing_ = 0;
  std::list<std::thread> captures_;
};

}  // namespace qv
