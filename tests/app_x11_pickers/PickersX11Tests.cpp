// The source pickers in the real application window, driven with xdotool on a
// private X server: the Screen tab's window chooser (search, then a click on a
// helper window's thumbnail), its area kind (a rectangle drawn in the area
// picker), the Camera tab's chooser of two file cameras, and the Audio
// section's meter, which follows a microphone and falls silent when it stops
// sending. Checked: what the application stores and what its program preview
// shows. Pictures of the Source, Camera and Audio sections are kept in both
// appearances for review.
#include "SoundServer.h"
#include "Spawned.h"
#include "StudioApp.h"
#include "app/controls/InspectorSection.h"
#include "app/controls/Palette.h"
#include "app/inspector/InspectorView.h"
#include "app/root/TitleBar.h"
#include "app/studio/SidebarView.h"
#include "inspector/InspectorTab.h"
#include "inspector/SectionOpenState.h"
#include "model/StudioSettings.h"
#include "platform/UserDefaults.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <cstdio>

namespace qv {
namespace {

using namespace std::chrono_literals;
using test::run;
using test::StudioApp;

constexpr QRgb notesColour = 0x20A040;    // green: listed first
constexpr QRgb mailboxColour = 0xE08020;  // orange: the window the test picks
constexpr QRgb redCamera = 0xE01010;
constexpr QRgb blueCamera = 0x1020E0;

bool near(QRgb p, QRgb c, int within) {
  return std::abs(qRed(p) - qRed(c)) <= within && std::abs(qGreen(p) - qGreen(c)) <= within &&
         std::abs(qBlue(p) - qBlue(c)) <= within;
}

QString artefactsDir() {
  const QString dir = QStringLiteral(QV_ARTEFACTS_DIR);
  QDir().mkpath(dir);
  return dir;
}

void saveReview(const QImage& picture, const QString& name) {
  const QString path = artefactsDir() + QLatin1Char('/') + name;
  EXPECT_TRUE(picture.save(path)) << path.toStdString();
  std::printf("  picture for review: %s\n", qPrintable(path));
}

StudioSettings storedSettings(const StudioApp& app) {
  UserDefaults::setStandardPath(app.settingsFile());  // re-reads the file
  return StudioSettings::load();
}

// The whole screen, where popups and the area picker show beside the window.
QImage screenShot(const QString& path) {
  QFile::remove(path);
  if (!run("import", {"-window", "root", path.toStdString()}, 30s)) return {};
  return QImage(path);
}

bool clickAt(QPoint at) {
  return run("xdotool", {"mousemove", std::to_string(at.x()), std::to_string(at.y()), "click", "1"}, 30s);
}

// The middle of the largest run of `colour` within `region`, when it is at least `minimum` pixels.
std::optional<QPoint> blobOf(const QImage& shot, const QRect& region, QRgb colour, int minimum) {
  QRect box;
  int count = 0;
  for (int y = std::max(0, region.top()); y <= std::min(shot.height() - 1, region.bottom()); y += 2)
    for (int x = std::max(0, region.left()); x <= std::min(shot.width() - 1, region.right()); x += 2)
      if (near(shot.pixel(x, y), colour, 30)) {
        box |= QRect(x, y, 1, 1);
        ++count;
      }
  if (count < minimum) return std::nullopt;
  return box.center();
}

// Where the window and its panel lie on the screen.
struct Places {
  QRect window;
  int panelLeft = 0;  // global
  int formTop = 0;    // global: under the tab bar
  QRect stage() const {
    return {window.left() + SidebarView::sidebarWidth, formTop, window.width() - SidebarView::sidebarWidth -
                                                                    InspectorView::inspectorWidth,
            window.bottom() - formTop};
  }
  // The first section's content, under its header.
  int contentTop() const { return formTop + InspectorSection::headerHeight; }
  int contentLeft() const { return panelLeft + InspectorSection::sideInset; }
  int contentWidth() const { return InspectorView::inspectorWidth - 2 * InspectorSection::sideInset; }
  // Segment `index` of `count` of the row at the content's top.
  QPoint segment(int index, int count) const {
    return {contentLeft() + contentWidth() * (2 * index + 1) / (2 * count), contentTop() + 12};
  }
  QRect panel() const { return {panelLeft, window.top(), InspectorView::inspectorWidth, window.height()}; }
};

std::optional<Places> placesOf(const std::string& window, const QImage& windowShot, Appearance appearance) {
  const QColor surface = Palette::surface.resolve(appearance);
  int top = 0;
  const auto isSurface = [&](QRgb p) { return near(p, surface.rgb(), 3); };
  while (top < windowShot.height() / 4 && !isSurface(windowShot.pixel(4, top))) ++top;
  if (top >= windowShot.height() / 4) return std::nullopt;
  Places p;
  p.window = test::frameOf(window);
  p.panelLeft = p.window.right() + 1 - InspectorView::inspectorWidth;
  const int tabTop = top + TitleBar::barHeight + InspectorView::barInset;
  p.formTop = p.window.top() + tabTop + 44 + InspectorView::barInset + 1;
  return p;
}

// Where the window lies once its first paint has landed; nothing (and why in `last`) when it never did.
std::optional<Places> shownPlaces(StudioApp& app, Appearance appearance, std::string& last) {
  std::optional<Places> places;
  const QImage first = app.awaitShot(
      [&](const QImage& s) -> std::string {
        const auto window = test::windowNamed("Quorvane");
        if (!window) return "no window";
        places = placesOf(*window, s, appearance);
        return places ? "" : "no title bar found";
      },
      last);
  if (first.isNull()) return std::nullopt;
  return places;
}

class PickersX11 : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = new QTemporaryDir;
    for (const auto& [name, colour] : {std::pair{"red", redCamera}, std::pair{"blue", blueCamera}}) {
      const QString clip = dir_->filePath(QString::fromLatin1(name) + QStringLiteral(".mp4"));
      char hex[8];
      std::snprintf(hex, sizeof hex, "%06X", colour & 0xFFFFFF);
      ASSERT_TRUE(test::makeCameraClip(clip, hex)) << "ffmpeg couldn't make the camera clip";
      clips_ << clip;
    }
    char notes[96], mailbox[96];
    std::snprintf(notes, sizeof notes, "Aardvark notes:500x400+60+60:%06X:%06X", notesColour, notesColour);
    std::snprintf(mailbox, sizeof mailbox, "Mailbox report:500x400+660+400:%06X:%06X", mailboxColour, mailboxColour);
    windows_ = new test::Spawned(QV_COLOUR_WINDOWS, {notes, mailbox});
    ASSERT_TRUE(windows_->started());
    ASSERT_EQ(windows_->readLine(20s), std::optional<std::string>("ready")) << "the test windows never appeared";
  }
  static void TearDownTestSuite() {
    delete windows_;
    windows_ = nullptr;
    delete dir_;
    dir_ = nullptr;
  }

  static std::vector<std::string> cameraEnvironment() {
    return {"QV_FILE_CAMERA=" + clips_.join(QLatin1Char(':')).toStdString()};
  }
  static std::function<void(const QString&)> openTab(const QString& tab) {
    return [tab](const QString& file) {
      UserDefaults::setStandardPath(file);
      UserDefaults::standard().setString(inspectorTabKey, tab);
      UserDefaults::standard().sync();
    };
  }
  QString shotPath() const { return dir_->filePath(QStringLiteral("screen.png")); }

  // The first screen shot in which `check` finds nothing wrong, within `patience`.
  QImage awaitScreen(const std::function<std::string(const QImage&)>& check, std::string& last,
                     std::chrono::milliseconds patience = 60s) {
    last = "no shot";
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < patience.count()) {
      const QImage shot = screenShot(shotPath());
      if (!shot.isNull()) {
        last = check(shot);
        if (last.empty()) return shot;
      }
      QThread::msleep(250);
    }
    const QImage shot = screenShot(shotPath());
    if (!shot.isNull()) saveReview(shot, QStringLiteral("failed-%1.png").arg(++failures_));
    return {};
  }

  static inline QTemporaryDir* dir_ = nullptr;
  static inline QStringList clips_;
  static inline test::Spawned* windows_ = nullptr;
  int failures_ = 0;
};

TEST_F(PickersX11, AWindowFoundBySearchAndADrawnAreaBecomeTheScreenSource) {
  for (const auto& [mode, appearance] : {std::pair{"light", Appearance::light}, std::pair{"dark", Appearance::dark}}) {
    SCOPED_TRACE(mode);
    StudioApp app(cameraEnvironment(), QString::fromLatin1(mode), openTab(QStringLiteral("Screen")));
    std::string last;
    const std::optional<Places> places = shownPlaces(app, appearance, last);
    ASSERT_TRUE(places) << last;
    const auto mailboxID = test::windowNamed("Mailbox report");
    ASSERT_TRUE(mailboxID);

    // "Window": the first listed window is stored at once and the chooser opens.
    const auto windowKind = [&] { return storedSettings(app).captureKind == CaptureKind::window; };
    ASSERT_TRUE(clickAt(places->segment(1, 4)));
    if (!test::pollUntil(windowKind, 10s)) {
      ASSERT_TRUE(clickAt(places->segment(1, 4)));  // a bare server may drop the first click
    }
    ASSERT_TRUE(test::pollUntil(windowKind, 30s)) << "the Window kind stored nothing";
    EXPECT_EQ(storedSettings(app).windowTitle, std::optional<QString>(QStringLiteral("Aardvark notes")));

    // Search, then click the one thumbnail left: the orange window's.
    ASSERT_TRUE(run("xdotool", {"type", "--delay", "60", "mailbox"}, 30s));
    // The chooser lies beside the current-source tile, under the kind selector;
    // a margin inside its edges keeps the stage around it out.
    const QRect chooser(places->contentLeft() - 6 - 460 + 20, places->contentTop() + 34 + 20, 420, 420);
    std::optional<QPoint> tile;
    QImage shot = awaitScreen(
        [&](const QImage& s) -> std::string {
          tile = blobOf(s, chooser, mailboxColour, 200);
          if (!tile) return "no orange thumbnail in the chooser";
          return blobOf(s, chooser, notesColour, 200) ? "the search left the other window's thumbnail" : "";
        },
        last);
    ASSERT_FALSE(shot.isNull()) << last;
    ASSERT_TRUE(clickAt(*tile));
    ASSERT_TRUE(test::pollUntil([&] { return storedSettings(app).windowTitle == QStringLiteral("Mailbox report"); }, 30s))
        << "the chosen window wasn't stored";
    const StudioSettings chosen = storedSettings(app);
    EXPECT_EQ(chosen.captureKind, CaptureKind::window);
    EXPECT_EQ(chosen.windowID, std::optional<uint32_t>(uint32_t(std::stoul(*mailboxID))));
    EXPECT_EQ(chosen.windowApp, std::optional<QString>(QStringLiteral("QvTest")));
    // The program's screen layer shows the orange window.
    shot = awaitScreen(
        [&](const QImage& s) {
          const auto blob = blobOf(s, places->stage(), mailboxColour, 3000);
          return blob ? std::string() : std::string("the stage doesn't show the chosen window");
        },
        last);
    ASSERT_FALSE(shot.isNull()) << last;
    saveReview(shot.copy(places->panel()), QStringLiteral("source-window-%1.png").arg(QLatin1String(mode)));

    // "Area" without an area opens the area picker; a drawn rectangle becomes the capture area.
    ASSERT_TRUE(clickAt(places->segment(2, 4)));
    ASSERT_TRUE(test::pollUntil([] { return test::windowNamed("Quorvane area picker").has_value(); }, 30s))
        << "no area picker";
    const auto drawArea = [&] {
      return run("xdotool", {"mousemove", "200", "150", "mousedown", "1", "mousemove", "500", "300", "mousemove",
                             "840", "510", "mouseup", "1"},
                 30s) &&
             run("xdotool", {"key", "Return"}, 30s);
    };
    const auto areaStored = [&] { return storedSettings(app).captureArea.has_value(); };
    ASSERT_TRUE(drawArea());
    // The drawn area stays: a Return lost on a loaded machine is pressed again, as a
    // user would (drawing again from its corner would only resize it).
    if (!test::pollUntil(areaStored, 10s) && test::windowNamed("Quorvane area picker"))
      ASSERT_TRUE(run("xdotool", {"key", "Return"}, 30s));
    if (!test::pollUntil(areaStored, 30s)) {
      saveReview(screenShot(shotPath()), QStringLiteral("area-not-stored-%1.png").arg(QLatin1String(mode)));
      FAIL() << "no area stored";
    }
    const StudioSettings area = storedSettings(app);
    EXPECT_EQ(area.captureKind, CaptureKind::area);
    EXPECT_NEAR(area.captureArea->x, 200, 4);
    EXPECT_NEAR(area.captureArea->y, 150, 4);
    EXPECT_GT(area.captureArea->width, 400);
    shot = awaitScreen([](const QImage&) { return std::string(); }, last);
    saveReview(shot.copy(places->panel()), QStringLiteral("source-area-%1.png").arg(QLatin1String(mode)));
    EXPECT_EQ(app.close(), std::optional<int>(0));
  }
}

TEST_F(PickersX11, ChoosingTheBlueCameraTurnsTheProgramsCameraBlue) {
  for (const auto& [mode, appearance] : {std::pair{"light", Appearance::light}, std::pair{"dark", Appearance::dark}}) {
    SCOPED_TRACE(mode);
    StudioApp app(cameraEnvironment(), QString::fromLatin1(mode), openTab(QStringLiteral("Camera")));
    std::string last;
    const std::optional<Places> places = shownPlaces(app, appearance, last);
    ASSERT_TRUE(places) << last;
    QImage shot = awaitScreen(
        [&](const QImage& s) {
          return blobOf(s, places->stage(), redCamera, 500) ? std::string() : std::string("no red camera on the stage");
        },
        last);
    ASSERT_FALSE(shot.isNull()) << last;
    // The current camera's tile takes its live picture: red.
    const QRect tileRegion(places->contentLeft(), places->contentTop(), places->contentWidth(), 150);
    shot = awaitScreen(
        [&](const QImage& s) {
          return blobOf(s, tileRegion, redCamera, 300) ? std::string() : std::string("no live picture on the camera tile");
        },
        last, 20s);
    EXPECT_FALSE(shot.isNull()) << last;
    if (!shot.isNull())
      saveReview(shot.copy(places->panel()), QStringLiteral("camera-audio-%1.png").arg(QLatin1String(mode)));

    // The current camera's tile opens the chooser; the blue camera's still appears beside the panel.
    const QPoint currentTile(places->contentLeft() + 60, places->contentTop() + 60);
    const QRect left(places->window.left(), places->window.top(), places->panelLeft - places->window.left(),
                     places->window.height());
    std::optional<QPoint> blue;
    const auto blueStill = [&](const QImage& s) {
      blue = blobOf(s, left, blueCamera, 300);
      return blue ? std::string() : std::string("no blue still in the chooser");
    };
    ASSERT_TRUE(clickAt(currentTile));
    shot = awaitScreen(blueStill, last, 20s);
    if (shot.isNull()) {  // a bare server may drop the first click
      ASSERT_TRUE(clickAt(currentTile));
      shot = awaitScreen(blueStill, last);
    }
    ASSERT_FALSE(shot.isNull()) << last;
    ASSERT_TRUE(clickAt(*blue));
    ASSERT_TRUE(test::pollUntil([&] { return storedSettings(app).cameraID == QStringLiteral("file:") + clips_[1]; }, 30s))
        << "the blue camera wasn't stored";
    QElapsedTimer sinceChoice;
    sinceChoice.start();
    shot = awaitScreen(
        [&](const QImage& s) {
          return blobOf(s, places->stage(), blueCamera, 500) && !blobOf(s, places->stage(), redCamera, 500)
                     ? std::string()
                     : std::string("the stage's camera isn't blue");
        },
        last);
    ASSERT_FALSE(shot.isNull()) << last;
    std::printf("  the program's camera turned blue %lld ms after the choice was stored\n",
                static_cast<long long>(sinceChoice.elapsed()));
    EXPECT_EQ(app.close(), std::optional<int>(0));
  }
}

// The widest run of accent pixels along row `y` from `x` on, in the panel.
int accentRun(const QImage& shot, int x, int y, const QColor& accent) {
  int run = 0;
  while (x + run < shot.width() && near(shot.pixel(x + run, y), accent.rgb(), 40)) ++run;
  return run;
}

TEST_F(PickersX11, PickingTheSecondMicrophoneOpensItTheMeterFollowsItsSineAndFallsWhenItStops) {
  // A second microphone that hears the "mic" sink, which plays a loud sine.
  const QString module = test::loadMicrophone(QStringLiteral("tone-mic"), QStringLiteral("mic"));
  const auto tone = test::playTone(test::writeToneFile(0.2, 440, 90), QStringLiteral("mic"));
  StudioApp app(cameraEnvironment(), QStringLiteral("light"), [](const QString& file) {
    openTab(QStringLiteral("Camera"))(file);
    UserDefaults::setStandardPath(file);
    // The camera section closed, so the audio section sits right under its header.
    storeSectionOpen(UserDefaults::standard(), QStringLiteral("Camera"), false);
    UserDefaults::standard().sync();
  });
  std::string last;
  const std::optional<Places> places = shownPlaces(app, Appearance::light, last);
  ASSERT_TRUE(places) << last;
  // Under the closed camera header (and its rule), the audio header, then the microphone row.
  const int audioTop = places->formTop + InspectorSection::headerHeight + 1 + InspectorSection::headerHeight;
  const QPoint menu(places->panelLeft + InspectorView::inspectorWidth - InspectorSection::sideInset - 30, audioTop + 11);
  const QColor accent = Palette::accent.resolve(Appearance::light);

  const auto chosen = [&] { return storedSettings(app).microphoneID == QStringLiteral("tone-mic"); };
  for (int attempt = 0; attempt < 3 && !chosen(); ++attempt) {
    ASSERT_TRUE(clickAt(menu));
    QThread::msleep(500);
    ASSERT_TRUE(run("xdotool", {"type", "--delay", "60", "tone"}, 30s));
    ASSERT_TRUE(run("xdotool", {"key", "Return"}, 30s));
    test::pollUntil(chosen, 10s);
  }
  ASSERT_TRUE(chosen()) << "the second microphone wasn't stored";
  const QImage shot = awaitScreen(
      [&](const QImage& s) {
        // The meter lies under the microphone row; its fill grows from the left edge.
        for (int y = audioTop + 20; y < audioTop + 70; ++y)
          if (accentRun(s, places->contentLeft() + 1, y, accent) > 60) return std::string();
        return std::string("the meter doesn't move");
      },
      last);
  ASSERT_FALSE(shot.isNull()) << last;
  saveReview(shot.copy(places->panel()), QStringLiteral("audio-meter-light.png"));

  // The microphone stops sending while the sine still plays, as a device that
  // is pulled or falls asleep does: the sound server suspends it and the
  // program's stream gets nothing more. The meter falls to silence instead of
  // holding its last level.
  test::pactl({QStringLiteral("suspend-source"), QStringLiteral("tone-mic"), QStringLiteral("1")});
  const QImage silent = awaitScreen(
      [&](const QImage& s) {
        for (int y = audioTop + 20; y < audioTop + 70; ++y)
          if (accentRun(s, places->contentLeft() + 1, y, accent) > 3) return std::string("the meter still shows a level");
        return std::string();
      },
      last, 10s);
  EXPECT_FALSE(silent.isNull()) << last;
  if (!silent.isNull()) saveReview(silent.copy(places->panel()), QStringLiteral("audio-meter-unplugged-light.png"));
  EXPECT_EQ(app.close(), std::optional<int>(0));
  test::unloadModule(module);
}

}  // namespace
}  // namespace qv
