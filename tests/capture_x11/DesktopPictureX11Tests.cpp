// The desktop picture on a real X server: a picture set on the root by a
// setter's way is grabbed for the monitor and written as a PNG of that colour;
// GNOME's setting (real gsettings on a private key file) naming a JPEG gives
// the JPEG itself and writes nothing.
#include "Spawned.h"
#include "capture/DesktopPicture.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

namespace qv {
namespace {

// gsettings on a key file in `config`, never the user's own settings.
QProcessEnvironment privateSettings(const QString& config) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("GSETTINGS_BACKEND"), QStringLiteral("keyfile"));
  env.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
  return env;
}

DesktopPicture::SettingsReader readerIn(const QString& config) {
  return [config](const QStringList& args) -> std::optional<QString> {
    QProcess p;
    p.setProcessEnvironment(privateSettings(config));
    p.start(QStringLiteral("gsettings"), args);
    if (!p.waitForFinished(10000) || p.exitCode() != 0) return std::nullopt;
    return QString::fromUtf8(p.readAllStandardOutput());
  };
}

TEST(DesktopPictureX11, TheRootPictureOfTheMonitorIsWrittenAsAPng) {
  ASSERT_EQ(QProcess::execute(QStringLiteral(QV_ROOT_PICTURE), {QStringLiteral("3366CC")}), 0);
  QTemporaryDir dir;
  const QString folder = dir.filePath(QStringLiteral("Backdrops"));
  const QRect monitor(960, 0, 960, 1080);  // the right one of the server's two
  const auto path = DesktopPicture::find(monitor, folder, readerIn(dir.filePath(QStringLiteral("config"))));
  ASSERT_TRUE(path);
  EXPECT_EQ(QFileInfo(*path).absolutePath(), QFileInfo(folder).absoluteFilePath());
  EXPECT_TRUE(QFileInfo(*path).fileName().startsWith(QStringLiteral("Desktop "))) << path->toStdString();
  const QImage picture(*path);
  ASSERT_EQ(picture.size(), monitor.size());
  EXPECT_EQ(picture.pixel(480, 540) & 0xFFFFFF, 0x3366CCu);
  EXPECT_EQ(picture.pixel(0, 0) & 0xFFFFFF, 0x3366CCu);
  EXPECT_EQ(QProcess::execute(QStringLiteral(QV_ROOT_PICTURE), {QStringLiteral("none")}), 0);
}

TEST(DesktopPictureX11, GnomesSettingNamingAJpegGivesItAndWritesNothing) {
  QTemporaryDir dir;
  const QString config = dir.filePath(QStringLiteral("config"));
  const QString jpeg = dir.filePath(QStringLiteral("hills.jpg"));
  ASSERT_EQ(QProcess::execute(QStringLiteral("convert"), {QStringLiteral("-size"), QStringLiteral("64x32"),
                                                          QStringLiteral("xc:#E5484D"), jpeg}),
            0);
  QProcess set;
  set.setProcessEnvironment(privateSettings(config));
  set.start(QStringLiteral("gsettings"), {QStringLiteral("set"), QStringLiteral("org.gnome.desktop.background"),
                                          QStringLiteral("picture-uri"), QUrl::fromLocalFile(jpeg).toString()});
  ASSERT_TRUE(set.waitForFinished(10000));
  ASSERT_EQ(set.exitCode(), 0) << set.readAllStandardError().toStdString();
  const QString folder = dir.filePath(QStringLiteral("Backdrops"));
  EXPECT_EQ(DesktopPicture::find(QRect(0, 0, 960, 1080), folder, readerIn(config)), std::optional<QString>(jpeg));
  EXPECT_FALSE(QDir(folder).exists()) << "nothing written";
}

}  // namespace
}  // namespace qv
