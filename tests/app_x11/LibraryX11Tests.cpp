// The library tab of the real application on the private X server, driven as a
// user drives it with xdotool: take folders written as the recorder writes
// them (movies in colour slots made by ffmpeg) show on cards with their
// thumbnails; renaming with spaces only removes the title file; a take recorded
// while the library shows appears without asking; a search narrows the cards;
// the pointer across a thumbnail shows the frames under it; and the context
// menu moves a take to the freedesktop Trash, and its Show in Folder says so
// when nothing opens a folder.
#include "StudioApp.h"
#include "engine/HotkeyCenter.h"
#include "engine/PrivateHome.h"
#include "support/LibraryTakes.h"
#include "support/TestSupport.h"

#include "app/library/TakePlayerSheet.h"
#include "app/root/TitleBar.h"
#include "capture/PulseSoundOutput.h"
#include "engine/CallPlayback.h"
#include "engine/StudioEngine.h"
#include "media/MoviePlayer.h"
#include "platform/UserDefaults.h"

#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QUrl>
#include <gtest/gtest.h>

namespace qv {
namespace {

using namespace std::chrono_literals;
using test::hex;
using test::menuBand;
using test::run;
using test::StudioApp;

// Colours no control of the window uses: the resting frames of the three
// fixture takes, the later slots of the third one, and the camera.
constexpr QRgb alphaOne = qRgb(0xff, 0xff, 0x00);
constexpr QRgb alphaTwo = qRgb(0xff, 0x00, 0xff);
constexpr QRgb betaStart = qRgb(0xff, 0x88, 0x00);
constexpr QRgb betaMiddle = qRgb(0x00, 0xc8, 0xc8);
constexpr QRgb betaEnd = qRgb(0x7a, 0x00, 0xff);
constexpr QRgb camera = qRgb(0x30, 0xd0, 0x30);

bool near(QRgb a, QRgb b) {
  return std::abs(qRed(a) - qRed(b)) < 36 && std::abs(qGreen(a) - qGreen(b)) < 36 && std::abs(qBlue(a) - qBlue(b)) < 36;
}

// Where `colour` shows in the shot: its pixel count and bounding box.
struct Patch {
  int pixels = 0;
  QRect box;
};
Patch find(const QImage& shot, QRgb colour) {
  Patch patch;
  for (int y = 0; y < shot.height(); ++y)
    for (int x = 0; x < shot.width(); ++x)
      if (near(shot.pixel(x, y), colour)) {
        ++patch.pixels;
        patch.box |= QRect(x, y, 1, 1);
      }
  return patch;
}

// A thumbnail is at least a few thousand pixels of its colour.
constexpr int shown = 2000;

std::string expect(const QImage& shot, const std::vector<std::pair<const char*, QRgb>>& present,
                   const std::vector<std::pair<const char*, QRgb>>& absent) {
  for (const auto& [name, colour] : present)
    if (find(shot, colour).pixels < shown) return std::string(name) + " isn't shown";
  for (const auto& [name, colour] : absent)
    if (find(shot, colour).pixels >= shown / 4) return std::string(name) + " is still shown";
  return {};
}

void keep(const QImage& shot, const char* name);

// The first shot in which `mismatches` finds nothing; the last one is kept
// under `name` when none came.
QImage awaitKept(StudioApp& app, const char* name, const std::function<std::string(const QImage&)>& mismatches,
                 std::string& last) {
  QImage latest;
  const QImage shot = app.awaitShot(
      [&](const QImage& s) {
        latest = s;
        return mismatches(s);
      },
      last);
  keep(shot.isNull() ? latest : shot, name);
  return shot;
}

void keep(const QImage& shot, const char* name) {
  QDir().mkpath(QStringLiteral(QV_ARTEFACTS_DIR));
  shot.save(QStringLiteral(QV_ARTEFACTS_DIR "/library-%1.png").arg(QString::fromLatin1(name)));
}

bool xdo(const std::vector<std::string>& arguments) { return run("xdotool", arguments, 30s); }

// Gives the keyboard to the window whose whole title matches the pattern
// `title` once it is mapped.
bool focusWindow(const std::string& title) {
  std::optional<std::string> id;
  if (!test::pollUntil([&] { return (id = test::windowNamed(title)).has_value(); }, 30s)) return false;
  return xdo({"windowfocus", "--sync", *id});
}

// The window once painted, given the keyboard: its first shot and id (empty
// when it never was). Until the first paint lands there is no menu band, and a
// click would miss the tab.
struct PaintedWindow {
  QImage first;
  std::string window;
};
PaintedWindow paintedWindow(StudioApp& app, std::string& last) {
  PaintedWindow painted;
  painted.first = app.awaitShot(
      [&](const QImage& shot) { return shot.width() > 1000 && menuBand(shot) < 100 ? "" : "no painted window"; }, last);
  if (!painted.first.isNull() && app.focus()) painted.window = test::windowNamed("Quorvane").value_or(std::string());
  return painted;
}

// Clicks the tab switch's third segment, at the top centre under the menu bar,
// until `listed` holds; a click the busy window drops is given once more. The
// last shot is kept under `name` when none came.
QImage openLibrary(StudioApp& app, const PaintedWindow& painted, const char* name,
                   const std::function<std::string(const QImage&)>& listed, std::string& last) {
  const int tabX = painted.first.width() / 2 + TitleBar::chooserWidth / 3;
  const int tabY = menuBand(painted.first) + TitleBar::barHeight / 2;
  QImage shot;
  for (int attempt = 0; attempt < 2 && shot.isNull(); ++attempt) {
    if (!xdo({"mousemove", "--window", painted.window, std::to_string(tabX), std::to_string(tabY), "click", "1"}))
      return {};
    shot = attempt == 0 ? app.awaitShot(listed, last, 30s) : awaitKept(app, name, listed, last);
  }
  return shot;
}

TEST(LibraryX11, TheLibraryTabShowsRealTakesAndActsOnThem) {
  HotkeyCenter::shared().unregisterAll();
  QTemporaryDir scratch;
  const QString clip = scratch.filePath(QStringLiteral("camera.mp4"));
  ASSERT_TRUE(test::makeCameraClip(clip, hex(camera).mid(2).toStdString()));
  // An xdg-open that notes what it was asked to open: with no file manager on
  // the bus, showing a file opens its folder through it.
  const QString tools = scratch.filePath(QStringLiteral("tools"));
  const QString opened = scratch.filePath(QStringLiteral("opened.txt"));
  QDir().mkpath(tools);
  {
    QFile fake(tools + QStringLiteral("/xdg-open"));
    ASSERT_TRUE(fake.open(QIODevice::WriteOnly));
    fake.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$1\" >> '%1'\n").arg(opened).toUtf8());
    fake.close();
    fake.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
  QString alphaTake, betaTake;
  StudioApp app({"QV_FILE_CAMERA=" + clip.toStdString(),
                 "PATH=" + tools.toStdString() + ":" + qgetenv("PATH").toStdString()},
                std::nullopt, [&](const QString& defaultsFile) {
    // The application's home: beside its config folder.
    const QString home = QFileInfo(defaultsFile).dir().absoluteFilePath(QStringLiteral("../../home"));
    test::PrivateHome privateHome(QDir::cleanPath(home));
    const QDateTime day(QDate(2026, 3, 4), QTime(9, 0), Qt::UTC);
    alphaTake = test::makeLibraryTake("Alpha", "Take 1", day, 10, {hex(alphaOne)});
    test::makeLibraryTake("Alpha", "Take 2", day.addSecs(60), 12, {hex(alphaTwo)});
    betaTake = test::makeLibraryTake("beta", "Take 1", day.addSecs(120), 46, {hex(betaStart), hex(betaMiddle), hex(betaEnd)});
    setTakeTitle(QStringLiteral("Launch"), alphaTake);
  });
  ASSERT_FALSE(alphaTake.isEmpty());
  ASSERT_FALSE(betaTake.isEmpty());
  ASSERT_TRUE(QFileInfo::exists(alphaTake + QStringLiteral("/title.txt")));
  std::string last;
  const PaintedWindow painted = paintedWindow(app, last);
  ASSERT_FALSE(painted.window.empty()) << last;
  const std::string window = painted.window;
  const int top = menuBand(painted.first);
  QImage shot = openLibrary(
      app, painted, "listed",
      [](const QImage& s) {
        return expect(s,
                      {{"Alpha's first take", alphaOne}, {"Alpha's second take", alphaTwo}, {"beta's take", betaStart}},
                      {{"beta's middle", betaMiddle}});
      },
      last);
  ASSERT_FALSE(shot.isNull()) << last;

  // Rename with spaces only: the context menu's third item, then the dialog.
  const QRect yellow = find(shot, alphaOne).box;
  ASSERT_TRUE(xdo({"mousemove", "--window", window, std::to_string(yellow.center().x()),
                   std::to_string(yellow.center().y()), "click", "3"}));
  QThread::msleep(500);
  ASSERT_TRUE(xdo({"key", "Down", "Down", "Down", "Return"}));
  ASSERT_TRUE(focusWindow("Rename take"));
  ASSERT_TRUE(xdo({"key", "ctrl+a", "space", "space", "space", "Return"}));
  EXPECT_TRUE(test::pollUntil([&] { return !QFileInfo::exists(alphaTake + QStringLiteral("/title.txt")); }, 20s));
  EXPECT_TRUE(QFileInfo::exists(alphaTake + QStringLiteral("/take.json")));

  // A take recorded while the library shows is listed without asking: its
  // thumbnail shows the camera.
  ASSERT_TRUE(app.focus());
  ASSERT_TRUE(xdo({"key", "--clearmodifiers", "ctrl+shift+r"}));
  QStringList recorded;
  ASSERT_TRUE(test::pollUntil([&] { return test::takeFolders(app.home()).size() == 4; }, 60s));
  QThread::sleep(3);
  ASSERT_TRUE(xdo({"key", "--clearmodifiers", "ctrl+shift+r"}));
  shot = awaitKept(app, "recorded",
      [](const QImage& s) { return find(s, camera).pixels >= 200 ? std::string() : "the new take isn't shown"; }, last);
  ASSERT_FALSE(shot.isNull()) << last;

  // A search for the word only beta holds leaves beta's card alone.
  ASSERT_TRUE(xdo({"mousemove", "--window", window, "200", std::to_string(top + TitleBar::barHeight + 16 + 28 + 4 + 27),
                   "click", "1"}));
  ASSERT_TRUE(xdo({"type", "--delay", "40", "beta"}));
  shot = awaitKept(app, "searched",
      [](const QImage& s) {
        return expect(s, {{"beta's take", betaStart}},
                      {{"Alpha's first take", alphaOne}, {"Alpha's second take", alphaTwo}, {"the new take", camera}});
      },
      last);
  ASSERT_FALSE(shot.isNull()) << last;

  // The pointer at the start, the middle and the end of the thumbnail.
  const QRect thumb = find(shot, betaStart).box;
  const int y = thumb.center().y();
  struct Place {
    int x;
    QRgb colour;
    const char* name;
  };
  for (const Place& place : std::vector<Place>{{thumb.left() + 1, betaStart, "start"},
                                               {thumb.center().x(), betaMiddle, "middle"},
                                               {thumb.right() - 1, betaEnd, "end"}}) {
    SCOPED_TRACE(place.name);
    ASSERT_TRUE(xdo({"mousemove", "--window", window, std::to_string(place.x), std::to_string(y)}));
    shot = awaitKept(app, place.name,
        [&](const QImage& s) {
          const Patch patch = find(s, place.colour);
          return patch.pixels >= shown && thumb.contains(patch.box.center()) ? std::string() : "the frame isn't shown";
        },
        last);
    ASSERT_FALSE(shot.isNull()) << last;
  }

  // A click on the thumbnail opens the player sheet; Escape closes it.
  ASSERT_TRUE(xdo({"click", "1"}));
  ASSERT_TRUE(focusWindow("Take 1")) << "no player sheet";
  // The sheet plays the movie far larger than the card's thumbnail.
  const std::string sheet = test::windowNamed("Take 1").value_or(std::string());
  const QString sheetShot = scratch.filePath(QStringLiteral("sheet.png"));
  QImage played;
  EXPECT_TRUE(test::pollUntil(
      [&] {
        played = run("import", {"-window", sheet, sheetShot.toStdString()}, 30s) ? QImage(sheetShot) : QImage();
        return !played.isNull() && find(played, betaStart).pixels > 100000;
      },
      30s))
      << "the sheet shows no movie";
  keep(played, "player");
  ASSERT_TRUE(xdo({"key", "Escape"}));
  EXPECT_TRUE(test::pollUntil([] { return !test::windowNamed("Take 1"); }, 20s)) << "the sheet stayed";
  ASSERT_TRUE(app.focus());

  // The context menu's "Show in Folder" opens the take's folder.
  ASSERT_TRUE(xdo({"mousemove", "--window", window, std::to_string(thumb.right() - 1), std::to_string(y)}));
  ASSERT_TRUE(xdo({"click", "3"}));
  QThread::msleep(500);
  ASSERT_TRUE(xdo({"key", "Down", "Down", "Down", "Down", "Return"}));
  const auto readOpened = [&] {
    QFile file(opened);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed() : QString();
  };
  EXPECT_TRUE(test::pollUntil([&] { return !readOpened().isEmpty(); }, 20s)) << "nothing was opened";
  EXPECT_EQ(QUrl(readOpened()).toLocalFile(), betaTake);
  ASSERT_TRUE(app.focus());

  // The context menu's last item, then the alert's default button.
  ASSERT_TRUE(xdo({"mousemove", "--window", window, std::to_string(thumb.right() - 1), std::to_string(y)}));
  ASSERT_TRUE(xdo({"click", "3"}));
  QThread::msleep(500);
  ASSERT_TRUE(xdo({"key", "Up", "Return"}));
  ASSERT_TRUE(focusWindow("Move this take to the Trash\\?"));
  ASSERT_TRUE(xdo({"key", "Return"}));
  const QString trashed = QFileInfo(app.settingsFile()).dir().absoluteFilePath(QStringLiteral("../../data/Trash"));
  EXPECT_TRUE(test::pollUntil([&] { return !QFileInfo::exists(betaTake); }, 20s));
  EXPECT_TRUE(QFileInfo::exists(trashed + QStringLiteral("/files/Take 1/program.mov")));
  EXPECT_TRUE(QFileInfo::exists(trashed + QStringLiteral("/info/Take 1.trashinfo")));
  shot = awaitKept(app, "trashed",
      [](const QImage& s) { return expect(s, {}, {{"beta's take", betaStart}, {"beta's end", betaEnd}}); }, last);
  EXPECT_FALSE(shot.isNull()) << last;
  EXPECT_EQ(app.close(), std::optional<int>(0));
}

// On a desktop where nothing opens a folder (this machine's xdg-open finds no
// file manager, none answers on the bus), a card's Show in Folder puts up an
// alert over the window naming the take's folder.
TEST(LibraryX11, ShowInFolderOnACardSaysWhenNothingOpensTheFolder) {
  ASSERT_TRUE(run("xdg-open", {"--version"}, 10s)) << "xdg-open is not installed here";
  QTemporaryDir scratch;
  const QString clip = scratch.filePath(QStringLiteral("camera.mp4"));
  ASSERT_TRUE(test::makeCameraClip(clip, hex(camera).mid(2).toStdString()));
  QString take;
  StudioApp app(
      {"QV_FILE_CAMERA=" + clip.toStdString(), "DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/no-file-manager-here"},
      std::nullopt, [&](const QString& defaultsFile) {
        const QString home = QFileInfo(defaultsFile).dir().absoluteFilePath(QStringLiteral("../../home"));
        test::PrivateHome privateHome(QDir::cleanPath(home));
        take = test::makeLibraryTake("Alpha", "Take 1", QDateTime(QDate(2026, 3, 4), QTime(9, 0), Qt::UTC), 10,
                                     {hex(alphaOne)});
      });
  ASSERT_FALSE(take.isEmpty());
  std::string last;
  const PaintedWindow painted = paintedWindow(app, last);
  ASSERT_FALSE(painted.window.empty()) << last;
  const std::string window = painted.window;
  const QImage shot = openLibrary(
      app, painted, "unopened-listed",
      [](const QImage& s) {
        return expect(s, {{"the take", alphaOne}}, {});
      },
      last);
  ASSERT_FALSE(shot.isNull()) << last;

  // The context menu's fourth item.
  const QRect thumb = find(shot, alphaOne).box;
  ASSERT_TRUE(xdo({"mousemove", "--window", window, std::to_string(thumb.center().x()),
                   std::to_string(thumb.center().y()), "click", "3"}));
  QThread::msleep(500);
  ASSERT_TRUE(xdo({"key", "Down", "Down", "Down", "Down", "Return"}));
  const std::optional<QString> alert = test::alertOverWindow(30s);
  keep(app.shot(), "unopened-told");
  ASSERT_TRUE(alert) << "no alert over the window";
  std::string seen;
  EXPECT_TRUE(app.awaitLine(QString::fromUtf8("Couldn't open “%1”").arg(QFileInfo(take).absoluteFilePath()), 10s, seen))
      << "the log never named the take's folder";
  ASSERT_TRUE(xdo({"windowfocus", "--sync", alert->toStdString()}));
  ASSERT_TRUE(xdo({"key", "Return"}));
  EXPECT_TRUE(test::pollUntil([&] { return !test::dialogs().contains(*alert); }, 20s)) << "the alert stayed";
  EXPECT_EQ(app.close(), std::optional<int>(0));
}

// The sound server's playback streams now.
int sinkInputs() {
  auto list = test::start("pactl", {"list", "short", "sink-inputs"});
  int count = 0;
  while (auto line = list->readLine(5s)) count += !line->empty();
  list->wait(5s);
  return count;
}

// Whether this process holds the file open.
bool holdsOpen(const QString& path) {
  const QString target = QFileInfo(path).canonicalFilePath();
  for (const QFileInfo& fd : QDir(QStringLiteral("/proc/self/fd")).entryInfoList(QDir::System | QDir::Files))
    if (fd.symLinkTarget() == target) return true;
  return false;
}

TEST(LibraryX11, ThePlayerSheetPlaysWithSoundAndLetsGoOfTheMovieOnEscape) {
  QTemporaryDir dir;
  test::PrivateHome home(dir.filePath(QStringLiteral("home")));
  UserDefaults::setStandardPath(dir.filePath(QStringLiteral("defaults.conf")));
  const QString folder = test::makeLibraryTake("Alpha", "Take 1", QDateTime::currentDateTimeUtc(), 6);
  ASSERT_FALSE(folder.isEmpty());
  const QString movie = folder + QStringLiteral("/program.mov");
  ASSERT_TRUE(run("ffmpeg", {"-hide_banner", "-loglevel", "error", "-f", "lavfi", "-i",
                             "color=c=0x00c8c8:s=320x180:r=25:d=6", "-f", "lavfi", "-i", "sine=f=440:d=6", "-c:v",
                             "libx264", "-pix_fmt", "yuv420p", "-c:a", "aac", "-shortest", movie.toStdString()},
                  60s));
  StudioEngine::Dependencies deps;
  deps.cameraDiscovery = [] { return std::vector<std::shared_ptr<CameraDevice>>{}; };
  deps.loadVisionModels = false;
  deps.watchDevices = false;
  StudioEngine engine(std::move(deps));
  const auto projects = listProjects();
  ASSERT_EQ(projects.size(), 1u);
  ASSERT_EQ(projects[0].takes.size(), 1u);
  const int before = sinkInputs();

  TakePlayerSheet sheet(engine.callPlayback(), engine.status(), projects[0].takes[0], defaultSoundOutput(), {});
  sheet.open();
  EXPECT_TRUE(test::pollUntil([&] { return sheet.player().position() > 0.5; }, 1500ms))
      << "position " << sheet.player().position();
  EXPECT_TRUE(test::pollUntil([&] { return sinkInputs() == before + 1; }, 5s)) << sinkInputs() << " streams";
  EXPECT_TRUE(holdsOpen(movie));
  EXPECT_EQ(sheet.callButton()->text(), QStringLiteral("Play into call"));

  // Play into call pauses the sheet and turns the button; stopping turns it back.
  sheet.callButton()->click();
  EXPECT_FALSE(sheet.player().isPlaying());
  EXPECT_EQ(engine.callPlayback().playing(), std::optional<QString>(movie));
  EXPECT_EQ(sheet.callButton()->text(), QStringLiteral("Stop call playback"));
  sheet.callButton()->click();
  EXPECT_EQ(engine.callPlayback().playing(), std::nullopt);
  EXPECT_EQ(sheet.callButton()->text(), QStringLiteral("Play into call"));
  EXPECT_FALSE(sheet.player().isPlaying()) << "stopping the call doesn't resume the sheet";
  sheet.player().play();

  QTest::keyClick(&sheet, Qt::Key_Escape);
  EXPECT_FALSE(sheet.isVisible());
  EXPECT_FALSE(sheet.player().isOpen()) << "the sheet's player let go at once";
  EXPECT_TRUE(test::pollUntil([&] { return sinkInputs() == before; }, 5s)) << sinkInputs() << " streams";
  // The call's stopped source is released on the engine's own queue.
  EXPECT_TRUE(test::pollUntil([&] { return !holdsOpen(movie); }, 5s));
}

}  // namespace
}  // namespace qv
