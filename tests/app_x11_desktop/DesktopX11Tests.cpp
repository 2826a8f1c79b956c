// The program as a desktop shows it, on the studio's private X server: its mark
// in the title bar's icon slot left of "Quorvane", the icon its windows hand the
// window manager (_NET_WM_ICON, read with xprop), and the About box a user opens
// from the Help menu; for the program built and for it installed under a
// DESTDIR (`cmake --install`), where it has only what the install put under its
// prefix.

#include "StudioApp.h"
#include "support/TestSupport.h"

#include "app/controls/Palette.h"
#include "app/root/StartupGate.h"
#include "model/AppLanguage.h"
#include "model/Appearance.h"
#include "platform/UserDefaults.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

namespace qv {
namespace {

using namespace std::chrono_literals;
using test::run;
using test::StudioApp;

// The drawing's two colours: the palette's accent and white.
const QColor iconAccent(0x26, 0x70, 0xD6);
const QColor iconWhite(0xFF, 0xFF, 0xFF);

bool near(QRgb pixel, const QColor& colour, int within) {
  return std::abs(qRed(pixel) - colour.red()) <= within && std::abs(qGreen(pixel) - colour.green()) <= within &&
         std::abs(qBlue(pixel) - colour.blue()) <= within;
}

int pixelsNear(const QImage& shot, const QRect& area, const QColor& colour) {
  int count = 0;
  const QRect inside = area & shot.rect();
  for (int y = inside.top(); y <= inside.bottom(); ++y)
    for (int x = inside.left(); x <= inside.right(); ++x) count += near(shot.pixel(x, y), colour, 24);
  return count;
}

// The title bar's leading corner, where the 20 x 20 icon sits 16 points in
// from the edge, under the menu bar.
QRect iconSlot(const QImage& shot) { return QRect(8, test::menuBand(shot), 40, 52); }

std::string iconMismatch(const QImage& shot, const QRect& area, int least) {
  const int accent = pixelsNear(shot, area, iconAccent), white = pixelsNear(shot, area, iconWhite);
  if (accent >= least && white >= least / 4) return "";
  return std::to_string(accent) + " accent and " + std::to_string(white) + " white pixels where the icon goes";
}

// The studio's dock: its record card's red dot along the bottom.
bool showsRecordCard(const QImage& shot) {
  return pixelsNear(shot, QRect(0, shot.height() - 80, shot.width(), 80), Palette::red.resolve(Appearance::dark)) > 20;
}

// The icon a window hands the window manager, as xprop prints it.
std::string windowIcon(const std::string& window) { return test::outputOf("xprop", {"-id", window, "_NET_WM_ICON"}); }

void keep(const QImage& shot, const QString& name) {
  QDir().mkpath(QStringLiteral(QV_ARTEFACTS_DIR));
  const QString path = QStringLiteral(QV_ARTEFACTS_DIR "/") + name;
  EXPECT_TRUE(shot.save(path)) << path.toStdString();
  std::printf("  picture for review: %s\n", qPrintable(path));
}

// The build installed as a packager does: its configured prefix under a
// private DESTDIR.
class InstalledTree {
 public:
  InstalledTree() {
    installed_ = run("env", {"DESTDIR=" + root_.path().toStdString(), QV_CMAKE, "--install", QV_BUILD_DIR}, 300s);
  }
  bool installed() const { return installed_; }
  QString program() const { return root_.path() + QStringLiteral(QV_INSTALL_PREFIX "/bin/quorvane"); }

 private:
  QTemporaryDir root_;
  bool installed_ = false;
};

// The real program, in `language`, on a fresh home with a file camera.
std::unique_ptr<StudioApp> startStudio(const QTemporaryDir& scratch, const char* language,
                                       const std::optional<QString>& program) {
  const QString clip = scratch.filePath(QStringLiteral("camera.mp4"));
  if (!QFileInfo::exists(clip)) {
    EXPECT_TRUE(test::makeCameraClip(clip, "30d030"));
  }
  // A desktop session's UTF-8 locale, also where the test runs in the C locale
  // (a fresh root): there the German About box's title was never found.
  return std::make_unique<StudioApp>(std::vector<std::string>{"QV_FILE_CAMERA=" + clip.toStdString(), "LC_ALL=C.UTF-8"},
                                     QStringLiteral("dark"),
                                     [&](const QString& defaults) {
                                       UserDefaults stored(defaults);
                                       stored.setStringList(appLanguagesKey, {QString::fromLatin1(language)});
                                       stored.setBool(onboardingCompletedKey, true);
                                       stored.sync();
                                     },
                                     program);
}

// Waits for the studio with the icon in its title bar and checks the icon its
// window hands over; the window's id.
std::optional<std::string> awaitStudioWithIcon(StudioApp& app, const QString& name) {
  std::string last;
  const QImage shot = app.awaitShot(
      [](const QImage& s) -> std::string {
        if (s.width() < 1000 || test::menuBand(s) >= 100) return "no painted window";
        if (!showsRecordCard(s)) return "no studio dock";
        return iconMismatch(s, iconSlot(s), 100);
      },
      last);
  if (const QImage now = app.shot(); !now.isNull()) keep(now, QStringLiteral("studio-%1.png").arg(name));
  EXPECT_FALSE(shot.isNull()) << last;
  if (shot.isNull()) return std::nullopt;
  const std::optional<std::string> window = test::windowNamed("Quorvane");
  EXPECT_TRUE(window.has_value());
  if (window) {
    EXPECT_NE(windowIcon(*window).find("Icon ("), std::string::npos) << windowIcon(*window);
  }
  return window;
}

// Opens the About box from the Help menu, the menu bar's last, with the mouse:
// checks the icon it shows and hands over; a picture of it, null when no window
// titled `title` came.
QImage aboutBox(const std::string& window, const char* title, const QString& name) {
  const QRect frame = test::frameOf(window);
  const auto clickAt = [&](int x) {
    return run("xdotool", {"mousemove", std::to_string(frame.x() + x), std::to_string(frame.y() + 8), "click", "1"},
               30s);
  };
  // The first menu opens with a click; Left goes round to the last one, Up to its
  // last item, About. A loaded machine may drop a key: the user tries again.
  std::optional<std::string> about;
  for (int attempt = 0; attempt < 3 && !about; ++attempt) {
    if (attempt > 0)  // closes what the lost key left open
      for (const char* key : {"Escape", "Escape"}) EXPECT_TRUE(run("xdotool", {"key", key}, 30s));
    EXPECT_TRUE(clickAt(20));
    for (const char* key : {"Left", "Up", "Return"}) {
      QThread::msleep(400);
      EXPECT_TRUE(run("xdotool", {"key", key}, 30s));
    }
    test::pollUntil([&] { return (about = test::windowNamed(title)).has_value(); }, 15s);
  }
  EXPECT_TRUE(about.has_value()) << "no window titled \"" << title << "\"";
  if (!about) return {};
  EXPECT_NE(windowIcon(*about).find("Icon ("), std::string::npos) << windowIcon(*about);
  QTemporaryDir scratch;
  const QString path = scratch.filePath(QStringLiteral("about.png"));
  QImage box;
  EXPECT_TRUE(test::pollUntil(
      [&] {
        box = run("import", {"-window", *about, path.toStdString()}, 30s) ? QImage(path) : QImage();
        return !box.isNull() && iconMismatch(box, box.rect(), 1000).empty();
      },
      30s))
      << "the About box: " << iconMismatch(box, box.rect(), 1000);
  if (!box.isNull()) keep(box, QStringLiteral("about-%1.png").arg(name));
  EXPECT_TRUE(run("xdotool", {"windowfocus", "--sync", *about}, 30s));
  EXPECT_TRUE(run("xdotool", {"key", "Return"}, 30s));
  EXPECT_TRUE(test::pollUntil([&] { return !test::windowNamed(title); }, 30s)) << "the About box stayed";
  return box;
}

TEST(DesktopX11, TheBuiltProgramShowsItsIconInTheTitleBarOnItsWindowsAndInTheAboutBox) {
  QTemporaryDir scratch;
  auto app = startStudio(scratch, "en", std::nullopt);
  const std::optional<std::string> window = awaitStudioWithIcon(*app, QStringLiteral("built"));
  ASSERT_TRUE(window.has_value());
  EXPECT_FALSE(aboutBox(*window, "About Quorvane", QStringLiteral("built")).isNull());
  EXPECT_EQ(app->close(), std::optional<int>(0));
}

// What the installed program reads (Info.json, the catalogues) is found under
// share/quorvane/ of its prefix: its About box shows what the built program's
// shows (the version and build from Info.json), and in German it is titled so.
TEST(DesktopX11, TheInstalledProgramFindsItsDataUnderItsPrefix) {
  const InstalledTree tree;
  ASSERT_TRUE(tree.installed()) << "cmake --install into a DESTDIR failed";
  const QFileInfo program(tree.program());
  ASSERT_TRUE(program.isExecutable()) << program.filePath().toStdString();
  QTemporaryDir scratch;
  QImage built;
  {
    auto app = startStudio(scratch, "en", std::nullopt);
    const std::optional<std::string> window = awaitStudioWithIcon(*app, QStringLiteral("built-reference"));
    ASSERT_TRUE(window.has_value());
    built = aboutBox(*window, "About Quorvane", QStringLiteral("built-reference"));
    ASSERT_FALSE(built.isNull());
    EXPECT_EQ(app->close(), std::optional<int>(0));
  }
  const struct {
    const char* language;
    const char* aboutTitle;
  } launches[] = {{"en", "About Quorvane"}, {"de", "Über Quorvane"}};
  for (const auto& launch : launches) {
    SCOPED_TRACE(launch.language);
    const QString name = QStringLiteral("installed-%1").arg(QString::fromLatin1(launch.language));
    auto app = startStudio(scratch, launch.language, program.filePath());
    const std::optional<std::string> window = awaitStudioWithIcon(*app, name);
    ASSERT_TRUE(window.has_value());
    const QImage box = aboutBox(*window, launch.aboutTitle, name);
    ASSERT_FALSE(box.isNull());
    if (QLatin1String(launch.language) == QLatin1String("en")) {
      EXPECT_TRUE(box == built) << "the installed program's About box differs from the built one's: see the artefacts";
    }
    EXPECT_EQ(app->close(), std::optional<int>(0));
  }
}

}  // namespace
}  // namespace qv
