// The desktop's wallpapers from real folders laid out as GNOME lays them out, with
// real pictures made by ImageMagick: which files are listed and in what order,
// listing once, thumbnails made small off the main thread, and a library that goes
// while its thumbnails are still being made.
#include "capture/WallpaperLibrary.h"
#include "support/TestSupport.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

namespace qv {
namespace {

bool makePicture(const QString& path, const QString& size, const QString& colour) {
  return QProcess::execute(QStringLiteral("convert"), {QStringLiteral("-size"), size, QStringLiteral("xc:") + colour, path}) == 0;
}

void touch(const QString& path) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

TEST(WallpaperLibrary, ListsThePicturesOfEveryBackgroundsFolderByCodePoint) {
  QTemporaryDir data;
  const QString backgrounds = data.filePath(QStringLiteral("backgrounds"));
  ASSERT_TRUE(QDir().mkpath(backgrounds + QStringLiteral("/gnome/deep")));
  for (const char* name : {"B.heic", "a.png", "C.mov", "d.tiff"}) touch(backgrounds + QLatin1Char('/') + QLatin1String(name));
  touch(backgrounds + QStringLiteral("/gnome/Hills.HEIC"));
  touch(backgrounds + QStringLiteral("/gnome/deep/z.png"));  // two levels down: not a wallpaper folder
  QTemporaryDir empty;

  const QStringList folders = WallpaperLibrary::wallpaperFolders({empty.path(), data.path()});
  EXPECT_EQ(folders, (QStringList{QDir(backgrounds).absolutePath(), QDir(backgrounds + "/gnome").absolutePath()}));
  QStringList names;
  for (const Wallpaper& w : WallpaperLibrary::listWallpapers({backgrounds}))
    names << w.name;
  EXPECT_EQ(names, (QStringList{"B", "a"}));
  names.clear();
  for (const Wallpaper& w : WallpaperLibrary::listWallpapers(folders)) names << w.name;
  EXPECT_EQ(names, (QStringList{"B", "Hills", "a"}));

  WallpaperLibrary library({data.path()});
  library.loadIfNeeded();
  library.loadIfNeeded();
  EXPECT_EQ(library.listings(), 1);
  EXPECT_EQ(library.system().size(), 3u);
}

TEST(WallpaperLibrary, ThumbnailsAreMadeSmallAndArriveOnTheMainThread) {
  QTemporaryDir data;
  const QString folder = data.filePath(QStringLiteral("backgrounds"));
  ASSERT_TRUE(QDir().mkpath(folder));
  ASSERT_TRUE(makePicture(folder + QStringLiteral("/wide.png"), QStringLiteral("1600x1000"), QStringLiteral("#3366CC")));
  ASSERT_TRUE(makePicture(folder + QStringLiteral("/small.jpg"), QStringLiteral("120x90"), QStringLiteral("#E5484D")));
  touch(folder + QStringLiteral("/broken.png"));
  WallpaperLibrary library({data.path()});
  QSignalSpy changed(&library, &WallpaperLibrary::changed);
  library.loadIfNeeded();
  ASSERT_TRUE(test::pollUntil([&] { return !library.thumbnailOf(folder + QStringLiteral("/wide.png")).isNull(); }));
  const QImage wide = library.thumbnailOf(folder + QStringLiteral("/wide.png"));
  EXPECT_EQ(wide.size(), QSize(200, 125));
  EXPECT_EQ(QColor(wide.pixel(100, 60)).rgb() & 0xFFFFFF, 0x3366CCu);
  EXPECT_EQ(library.thumbnailOf(folder + QStringLiteral("/small.jpg")).size(), QSize(120, 90));
  EXPECT_TRUE(library.thumbnailOf(folder + QStringLiteral("/broken.png")).isNull());
  EXPECT_GE(changed.count(), 2);
}

// The second look at a large picture reads the desktop's shared thumbnail
// cache; a picture changed since (a new modification time) is read again.
TEST(WallpaperLibrary, ALargePictureIsReadOnceThenFromTheSharedCacheUntilItChanges) {
  QTemporaryDir data;
  const QString path = data.filePath(QStringLiteral("hills.png"));
  ASSERT_TRUE(makePicture(path, QStringLiteral("1600x900"), QStringLiteral("#3366CC")));
  const QString uri = QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded);
  const QString cached = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
                         QStringLiteral("/thumbnails/large/") +
                         QString::fromLatin1(QCryptographicHash::hash(uri.toUtf8(), QCryptographicHash::Md5).toHex()) +
                         QStringLiteral(".png");
  QFile::remove(cached);
  const QImage first = WallpaperLibrary::thumbnail(path);
  EXPECT_EQ(first.size(), QSize(200, 112));
  const QImage entry(cached);
  EXPECT_EQ(entry.size(), QSize(256, 144)) << "the shared cache's large size";
  EXPECT_EQ(entry.text(QStringLiteral("Thumb::URI")), uri);
  EXPECT_EQ(entry.text(QStringLiteral("Thumb::MTime")), QString::number(QFileInfo(path).lastModified().toSecsSinceEpoch()));

  // The entry is what the second look shows: mark it, and the mark comes back.
  QImage marked(cached);
  marked.fill(QColor(0xE5, 0x48, 0x4D));
  for (const char* key : {"Thumb::URI", "Thumb::MTime"}) marked.setText(QString::fromLatin1(key), entry.text(QString::fromLatin1(key)));
  ASSERT_TRUE(marked.save(cached));
  EXPECT_EQ(WallpaperLibrary::thumbnail(path).pixel(100, 50) & 0xFFFFFF, 0xE5484Du) << "not read from the cache";

  // Changed on disk: read again, and the entry follows.
  QFile picture(path);
  ASSERT_TRUE(picture.open(QIODevice::ReadWrite));
  ASSERT_TRUE(picture.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
  picture.close();
  EXPECT_EQ(WallpaperLibrary::thumbnail(path).pixel(100, 50) & 0xFFFFFF, 0x3366CCu) << "a stale entry was shown";
  EXPECT_EQ(QImage(cached).text(QStringLiteral("Thumb::MTime")),
            QString::number(QFileInfo(path).lastModified().toSecsSinceEpoch()));
}

TEST(WallpaperLibrary, ALibraryGoneWhileMakingThumbnailsWaitsForItsWorkAndHearsNothing) {
  QTemporaryDir data;
  const QString folder = data.filePath(QStringLiteral("backgrounds"));
  ASSERT_TRUE(QDir().mkpath(folder));
  for (int i = 0; i < 6; ++i)
    ASSERT_TRUE(makePicture(folder + QStringLiteral("/p%1.png").arg(i), QStringLiteral("2400x1600"), QStringLiteral("#30A46C")));
  for (int round = 0; round < 3; ++round) {
    auto library = std::make_unique<WallpaperLibrary>(QStringList{data.path()});
    library->loadIfNeeded();
    ASSERT_EQ(library->system().size(), 6u);
    library.reset();  // joins the work; its late result finds no library
    QCoreApplication::processEvents();
  }
  // A library made afterwards does the whole work itself.
  WallpaperLibrary again({data.path()});
  again.loadIfNeeded();
  EXPECT_TRUE(test::pollUntil([&] {
    for (const Wallpaper& w : again.system())
      if (again.thumbnailOf(w.path).isNull()) return false;
    return true;
  }));
}

}  // namespace
}  // namespace qv
