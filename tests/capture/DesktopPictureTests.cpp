// The desktop picture's rules without a desktop: which GNOME setting names a
// usable picture (read through a stand-in for gsettings that answers from a
// table), which desktop window covers a monitor, and the name of a grab.
#include "capture/DesktopPicture.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QUrl>
#include <gtest/gtest.h>

namespace qv {
namespace {

// gsettings as a table of "schema key" → printed value.
DesktopPicture::SettingsReader table(QMap<QString, QString> values) {
  // The lambda keeps its own copy of the table, so the reader stays usable after table() returns.
  // It understands the three-word call "get schema key" alone; any other call, like a key the
  // table lacks, answers nullopt.
  return [values](const QStringList& args) -> std::optional<QString> {
    if (args.size() != 3 || args[0] != QLatin1String("get")) return std::nullopt;
    const auto it = values.find(args[1] + QLatin1Char(' ') + args[2]);
    if (it == values.end()) return std::nullopt;
    return *it;
  };
}

QString quotedUri(const QString& path) { return QLatin1Char('\'') + QUrl::fromLocalFile(path).toString() + QStringLiteral("'\n"); }

TEST(DesktopPicture, OnlyAFileUriOfAPictureThatIsThereIsTaken) {
  QTemporaryDir dir;
  const QString jpeg = dir.filePath(QStringLiteral("Hills.JPG"));
  const QString dark = dir.filePath(QStringLiteral("night.png"));
  const QString movie = dir.filePath(QStringLiteral("waves.mov"));
  // The files stay empty: being there with a picture's extension is enough to be taken, so no case
  // depends on decodable contents.
  for (const QString& p : {jpeg, dark, movie}) {
    QFile f(p);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  // The folder's name ends in .png, so the extension can't be what turns it down; its not being a
  // file has to.
  ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("folder.png"))));
  const QString light = QStringLiteral("org.gnome.desktop.background picture-uri");
  const QString darkKey = QStringLiteral("org.gnome.desktop.background picture-uri-dark");
  const QString scheme = QStringLiteral("org.gnome.desktop.interface color-scheme");
  struct Case {
    const char* what;
    QMap<QString, QString> values;
    std::optional<QString> expected;
  };
  // The colour scheme decides between two usable pictures: with both keys set, 'prefer-dark' gives
  // night.png and 'default' gives Hills.JPG. The first case has neither a dark key nor a scheme
  // and still gets the light picture. The cases that expect nullopt set the light key at most, so
  // no dark picture could step in.
  const std::vector<Case> cases = {
      {"a JPEG that is there", {{light, quotedUri(jpeg)}}, jpeg},
      {"the dark one when dark is preferred", {{light, quotedUri(jpeg)}, {darkKey, quotedUri(dark)}, {scheme, "'prefer-dark'"}}, dark},
      {"the light one otherwise", {{light, quotedUri(jpeg)}, {darkKey, quotedUri(dark)}, {scheme, "'default'"}}, jpeg},
      {"a deleted file", {{light, quotedUri(dir.filePath(QStringLiteral("gone.jpg")))}}, std::nullopt},
      {"no picture extension", {{light, quotedUri(movie)}}, std::nullopt},
      {"a folder", {{light, quotedUri(dir.filePath(QStringLiteral("folder.png")))}}, std::nullopt},
      {"not a file URI", {{light, "'https://example.org/hills.jpg'"}}, std::nullopt},
      {"an empty key", {{light, "''"}}, std::nullopt},
      {"no gsettings at all", {}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(DesktopPicture::gnomePicture(table(c.values)), c.expected);
  }
}

TEST(DesktopPicture, ADesktopWindowCoversAMonitorWithinTwoPixels) {
  // The monitor starts at x = 1280, so a window has to match in position as well as size. A
  // difference of 1 pixel passes and one of 2 already fails: 1599 wide covers 1600, 1598 doesn't.
  const QRect monitor(1280, 0, 1600, 1080);
  EXPECT_TRUE(DesktopPicture::coversMonitor(monitor, monitor));
  EXPECT_TRUE(DesktopPicture::coversMonitor(QRect(1280, 0, 1599, 1080), monitor)) << "1 narrower";
  EXPECT_FALSE(DesktopPicture::coversMonitor(QRect(1280, 0, 1598, 1080), monitor)) << "2 narrower";
  EXPECT_FALSE(DesktopPicture::coversMonitor(QRect(1280, 0, 1600, 1078), monitor)) << "2 shorter";
  EXPECT_TRUE(DesktopPicture::coversMonitor(QRect(1281, 0, 1600, 1080), monitor)) << "1 to the right";
  EXPECT_FALSE(DesktopPicture::coversMonitor(QRect(1282, 0, 1600, 1080), monitor)) << "2 to the right";
  EXPECT_FALSE(DesktopPicture::coversMonitor(QRect(0, 0, 1280, 1080), monitor)) << "the other monitor";
}

TEST(DesktopPicture, AGrabIsNamedByItsUtcTimeWithDotsForColons) {
  // The 700 ms are there to be dropped, not rounded: 53.7 seconds gives 53 in the name.
  const QDateTime when(QDate(2025, 3, 14), QTime(9, 26, 53, 700), QTimeZone::utc());
  EXPECT_EQ(DesktopPicture::captureFileName(when), QStringLiteral("Desktop 2025-03-14T09.26.53.png"));
  // The same instant one hour east reads 10:26:53 on the clock, so the name comes out equal only
  // if the time is turned back into UTC first.
  EXPECT_EQ(DesktopPicture::captureFileName(when.toTimeZone(QTimeZone(3600))),
            QStringLiteral("Desktop 2025-03-14T09.26.53.png"));
  // Extensions match whatever their case. The list is exact about spelling: "tiff" is in it and
  // "tif" is not, and a name without a dot is no picture.
  for (const char* name : {"a.heic", "b.JPG", "c.jpeg", "d.Png", "e.tiff"}) EXPECT_TRUE(DesktopPicture::isPictureFile(QString::fromLatin1(name))) << name;
  for (const char* name : {"a.tif", "b.mov", "c", "d.webp"}) EXPECT_FALSE(DesktopPicture::isPictureFile(QString::fromLatin1(name))) << name;
}

}  // namespace
}  // namespace qv
