#include "capture/WallpaperLibrary.h"

#include "capture/ReducedPngReader.h"
#include "platform/Paths.h"

#include <QCryptographicHash>
#include <QCursor>
#include <QDateTime>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QFileInfo>
#include <QImageReader>
#include <QSaveFile>
#include <QThread>
#include <QStandardPaths>
#include <QUrl>

#include <algorithm>
#include <memory>

namespace qv {

namespace {

bool isPicture(const QFileInfo& file) {
  const QString suffix = file.suffix().toLower();
  return suffix == QLatin1String("heic") || suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg") ||
         suffix == QLatin1String("png");
}

}  // namespace

WallpaperLibrary::WallpaperLibrary(QStringList dataFolders, QObject* parent)
    : QObject(parent), dataFolders_(std::move(dataFolders)) {}

WallpaperLibrary::~WallpaperLibrary() {
  stopThumbnails();
  joinCaptures();
  stoppingPictures_ = true;
  pictureQueue_.reset();
}

WallpaperLibrary& WallpaperLibrary::shared() {
  static auto* library =
      new WallpaperLibrary(QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation));
  return *library;
}

QStringList WallpaperLibrary::wallpaperFolders(const QStringList& dataFolders) {
  QStringList folders;
  for (const QString& data : dataFolders) {
    const QDir backgrounds(QDir(data).filePath(QStringLiteral("backgrounds")));
    if (!backgrounds.exists()) continue;
    folders << backgrounds.absolutePath();
    for (const QFileInfo& inside : backgrounds.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name))
      folders << inside.absoluteFilePath();
  }
  folders.removeDuplicates();
  return folders;
}

std::vector<Wallpaper> WallpaperLibrary::listWallpapers(const QStringList& folders) {
  std::vector<Wallpaper> found;
  for (const QString& folder : folders)
    for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden))
      if (isPicture(file)) found.push_back({file.absoluteFilePath(), file.completeBaseName()});
  // Plain code-point order: upper case before lower case, no locale rules.
  std::stable_sort(found.begin(), found.end(), [](const Wallpaper& a, const Wallpaper& b) { return a.name < b.name; });
  return found;
}

namespace {

// The desktop's shared thumbnail cache (the freedesktop "large" size, 256 on
// the longer side): a picture the file manager or an earlier run has seen
// costs a small PNG read instead of decoding the whole wallpaper again.
constexpr int cachedPixels = 256;

QString cachedThumbnailPath(const QString& uri) {
  const QByteArray hash = QCryptographicHash::hash(uri.toUtf8(), QCryptographicHash::Md5).toHex();
  return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + QStringLiteral("/thumbnails/large/") +
         QString::fromLatin1(hash) + QStringLiteral(".png");
}

// Valid only for the same file at the same modification second.
// (The keys are read from the picture: QImageReader::text() splits keys at their colons.)
QImage readCached(const QString& cached, const QString& uri, qint64 mtime) {
  if (!QFileInfo::exists(cached)) return {};
  QImage image(cached);
  if (image.text(QStringLiteral("Thumb::URI")) != uri ||
      image.text(QStringLiteral("Thumb::MTime")) != QString::number(mtime))
    return {};
  return image;
}

void writeCached(const QImage& image, const QString& cached, const QString& uri, qint64 mtime) {
  QImage tagged = image;
  tagged.setText(QStringLiteral("Thumb::URI"), uri);
  tagged.setText(QStringLiteral("Thumb::MTime"), QString::number(mtime));
  tagged.setText(QStringLiteral("Software"), QStringLiteral("Quorvane"));
  QDir().mkpath(QFileInfo(cached).absolutePath());
  QSaveFile file(cached);
  if (!file.open(QIODevice::WriteOnly) || !tagged.save(&file, "PNG", 100)) return;
  file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  file.commit();
}

// The picture read at most `pixels` on its longer side.
QImage decodeSmall(const QString& path, int pixels) {
  QImageReader reader(path);
  reader.setAutoTransform(true);
  // A large PNG is averaged down row by row rather than decoded whole first.
  if (reader.format() == "png")
    if (QImage small = readReducedPng(path, pixels); !small.isNull()) return small;
  const QSize full = reader.size();
  // Decoding at the small size, so large pictures are never read whole; except a
  // picture with a palette, whose colours Qt's scaled PNG reading loses: read whole,
  // then scaled in colour.
  const QImage::Format stored = reader.imageFormat();
  const bool palette = stored == QImage::Format_Mono || stored == QImage::Format_MonoLSB ||
                       stored == QImage::Format_Indexed8;
  if (full.isValid() && std::max(full.width(), full.height()) > pixels && !palette &&
      reader.supportsOption(QImageIOHandler::ScaledSize))
    reader.setScaledSize(full.scaled(pixels, pixels, Qt::KeepAspectRatio));
  QImage image = reader.read();
  if (image.isNull()) return image;
  if (image.format() == QImage::Format_Mono || image.format() == QImage::Format_MonoLSB ||
      image.format() == QImage::Format_Indexed8)
    image = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
  if (std::max(image.width(), image.height()) > pixels)
    image = image.scaled(pixels, pixels, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  return image;
}

QImage shrunk(const QImage& image, int pixels) {
  if (std::max(image.width(), image.height()) <= pixels) return image;
  return image.scaled(pixels, pixels, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

}  // namespace

QImage WallpaperLibrary::thumbnail(const QString& path) {
  const QFileInfo file(path);
  if (!file.isFile()) return {};
  const QString uri = QUrl::fromLocalFile(file.absoluteFilePath()).toString(QUrl::FullyEncoded);
  const qint64 mtime = file.lastModified().toSecsSinceEpoch();
  const QString cached = cachedThumbnailPath(uri);
  if (const QImage hit = readCached(cached, uri, mtime); !hit.isNull()) return shrunk(hit, thumbnailPixels);
  const QImage made = decodeSmall(path, cachedPixels);
  if (made.isNull()) return made;
  // Pictures no bigger than a thumbnail are quicker to read than a cache entry.
  if (std::max(made.width(), made.height()) == cachedPixels) writeCached(made, cached, uri, mtime);
  return shrunk(made, thumbnailPixels);
}

void WallpaperLibrary::loadIfNeeded() {
  if (!system_.empty()) return;
  system_ = listWallpapers(folders());
  ++listings_;
  emit changed();
  if (system_.empty()) return;
  stopThumbnails();
  stopping_ = false;
  // A few pictures at once; the live program keeps the rest of the machine.
  const int count = std::clamp(QThread::idealThreadCount() / 2, 1, 4);
  auto next = std::make_shared<std::atomic<size_t>>(0);
  for (int i = 0; i < std::min<int>(count, int(system_.size())); ++i)
    workers_.emplace_back([this, next, list = system_] {
      for (size_t at = (*next)++; at < list.size() && !stopping_; at = (*next)++) {
        const QImage image = thumbnail(list[at].path);
        if (image.isNull()) continue;
        // Delivered on the main thread; the library waits for this thread before it goes.
        QMetaObject::invokeMethod(
            this,
            [this, path = list[at].path, image] {
              if (thumbnails_.contains(path)) return;
              thumbnails_.insert(path, image);
              emit changed();
            },
            Qt::QueuedConnection);
      }
    });
}

void WallpaperLibrary::makeThumbnails(const QStringList& paths) {
  QStringList wanted;
  for (const QString& path : paths) {
    if (thumbnails_.contains(path) || asked_.contains(path)) continue;
    asked_.insert(path);
    wanted << path;
  }
  if (wanted.isEmpty()) return;
  if (!pictureQueue_) pictureQueue_ = std::make_unique<SerialQueue>(QStringLiteral("digital.orvel.Quorvane.wallpaperThumbnails"));
  pictureQueue_->async([this, wanted] {
    for (const QString& path : wanted) {
      if (stoppingPictures_) return;
      const QImage image = thumbnail(path);
      if (image.isNull()) continue;
      // Delivered on the main thread; the library drains this queue before it goes.
      QMetaObject::invokeMethod(
          this,
          [this, path, image] {
            thumbnails_.insert(path, image);
            emit changed();
          },
          Qt::QueuedConnection);
    }
  });
}

QString WallpaperLibrary::backdropsFolder() {
  return QDir(applicationDataFolder()).filePath(QStringLiteral("Backdrops"));
}

void WallpaperLibrary::captureCurrentDesktop(std::function<void(std::optional<QString>)> done) {
  QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
  if (!screen) screen = QGuiApplication::primaryScreen();
  if (!screen) {
    done(std::nullopt);
    return;
  }
  const QRect g = screen->geometry();
  const qreal scale = screen->devicePixelRatio();
  const QRect monitor(QPoint(int(g.x() * scale), int(g.y() * scale)), QSize(int(g.width() * scale), int(g.height() * scale)));
  ++capturing_;
  emit changed();
  captures_.emplace_back([this, monitor, read = settingsReader_, done = std::move(done)]() mutable {
    const std::optional<QString> path = DesktopPicture::find(monitor, backdropsFolder(), read);
    const QImage small = path ? thumbnail(*path) : QImage();
    // Delivered on the main thread; the library joins this thread before it goes.
    QMetaObject::invokeMethod(
        this,
        [this, path, small, done = std::move(done)] {
          --capturing_;
          if (path && !small.isNull()) thumbnails_.insert(*path, small);
          else if (path) thumbnails_.remove(*path);
          emit changed();
          done(path);
        },
        Qt::QueuedConnection);
  });
}

void WallpaperLibrary::joinCaptures() {
  for (std::thread& t : captures_)
    if (t.joinable()) t.join();
  captures_.clear();
}

void WallpaperLibrary::stopThumbnails() {
  stopping_ = true;
  for (std::thread& t : workers_) t.join();
  workers_.clear();
}

}  // namespace qv
