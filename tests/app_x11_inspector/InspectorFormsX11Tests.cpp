// The Camera, Screen, Pointer and Presenter tabs in the real application window,
// driven as a user would with xdotool on the private X server: a click on a tab
// shows its form, a click on a control changes the program the window shows and
// the settings the application stores. Pictures of each tab are kept in both
// appearances for review, with the panel's palette checked at known spots.
#include "InspectorPanelPlaces.h"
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
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdio>

namespace qv {
namespace {

using namespace std::chrono_literals;
using test::near;
using test::PanelPlaces;
using test::panelPlaces;
using test::run;
using test::storedSettings;
using test::StudioApp;

constexpr uint32_t cameraColour = 0x20C040;  // green, with a red mark in the clip's top-left corner
constexpr uint32_t windowFill = 0x2050D0;    // blue: what the captured monitor shows

bool isRed(QRgb p) { return qRed(p) > 170 && qGreen(p) < 90 && qBlue(p) < 90; }

QString artefactsDir() { return QStringLiteral(QV_ARTEFACTS_DIR); }

void saveReview(const QImage& picture, const QString& name) { test::saveReview(picture, name, artefactsDir()); }

// The red mark's horizontal middle in the stage column, or nothing without a mark.
std::optional<double> markMiddle(const QImage& shot) {
  QRect box;
  for (int y = 0; y < shot.height(); y += 2)
    for (int x = SidebarView::sidebarWidth; x < shot.width() - InspectorView::inspectorWidth; x += 2)
      if (isRed(shot.pixel(x, y))) box |= QRect(x, y, 1, 1);
  if (box.width() < 6) return std::nullopt;
  return box.center().x();
}

int stageMiddle(const QImage& shot) { return (SidebarView::sidebarWidth + shot.width() - InspectorView::inspectorWidth) / 2; }

// How many pixels of the stage, below its tool row, show the captured monitor's blue.
int screenPixels(const QImage& shot, int from) {
  int n = 0;
  for (int y = from; y < shot.height(); y += 2)
    for (int x = SidebarView::sidebarWidth; x < shot.width() - InspectorView::inspectorWidth; x += 2)
      n += near(shot.pixel(x, y), QColor::fromRgb(windowFill), 40);
  return n;
}

// The first small button of the form's first section: the first run of 14 rows
// that differ from the surface along its left edge, below the section header.
std::optional<QPoint> buttonBelow(const QImage& shot, const PanelPlaces& places, Appearance appearance) {
  const QColor surface = Palette::surface.resolve(appearance);
  const int x = places.left + InspectorSection::sideInset;
  int run = 0;
  // Under the closed "Source" header and the first section's own.
  for (int y = places.formTop() + 2 * InspectorSection::headerHeight; y < shot.height() / 2; ++y) {
    run = near(shot.pixel(x, y), surface, 6) ? 0 : run + 1;
    if (run == 14) return QPoint(x + 30, y - 6);
  }
  return std::nullopt;
}

// Before launch: the Camera tab open, and a scene on stage that shows only the camera.
void seedCameraOnCameraTab(const QString& file) {
  UserDefaults::setStandardPath(file);
  UserDefaults& defaults = UserDefaults::standard();
  defaults.setString(inspectorTabKey, QStringLiteral("Camera"));
  // The source pickers at the tops of the forms stay closed: the spots below are the look sections'.
  for (const char* title : {"Camera", "Audio", "Source"}) storeSectionOpen(defaults, QString::fromLatin1(title), false);
  StudioSettings s;
  s.ensureScenes();
  s.scenes[*s.activeSceneIndex()].base = StageScene::cameraOnly;
  s.apply(s.scenes[*s.activeSceneIndex()]);
  ASSERT_TRUE(s.save());
  defaults.sync();
}

// The window's first look is ready once the panel and the camera's mark show;
// the check notes where the panel lies.
// The Mirror switch: the first accent-tinted switch of the Camera form.
std::optional<QPoint> mirrorSwitch(const QImage& shot, const PanelPlaces& places, Appearance appearance) {
  const QColor accent = Palette::accent.resolve(appearance);
  const int x = shot.width() - InspectorSection::sideInset - 6;
  const int below = places.formTop() + 150 + 2 * InspectorSection::headerHeight;
  for (int y = places.formTop(); y < below && y < shot.height(); ++y)
    if (near(shot.pixel(x, y), accent, 3)) return QPoint(x, y);
  return std::nullopt;
}

// The window as it opens on the Camera tab. On a loaded machine the form may be
// laid out a frame after the stage shows the camera: its Mirror switch is waited for too.
std::function<std::string(const QImage&)> firstLook(std::optional<PanelPlaces>& places, Appearance appearance) {
  return [&places, appearance](const QImage& s) -> std::string {
    places = panelPlaces(s, appearance);
    if (!places) return "no title bar found";
    if (!markMiddle(s)) return "no camera mark on the stage";
    if (!mirrorSwitch(s, *places, appearance)) return "no Mirror switch";
    return {};
  };
}

std::function<std::string(const QImage&)> markAtRight(bool right) {
  return [right](const QImage& s) -> std::string {
    const auto middle = markMiddle(s);
    if (!middle) return "no camera mark";
    return (*middle > stageMiddle(s)) == right ? "" : right ? "the mark isn't at the right" : "the mark isn't at the left";
  };
}

// Clicks the Mirror switch at `at` to turn it off, as a user would: a bare X
// server may drop the very first click of a fresh window, and a busy one may
// still move the form after the shot. So when the stage doesn't follow, the
// user looks again and clicks again only while the switch still shows on,
// where it shows now. The shot once the stage shows the camera unmirrored,
// or a null one.
QImage clickMirrorOff(StudioApp& app, const std::string& window, std::optional<PanelPlaces>& places,
                      Appearance appearance, QPoint at, std::string& last) {
  for (int attempt = 0; attempt < 3; ++attempt) {
    if (!test::clickAt(window, at)) return {};
    QImage shot = app.awaitShot(markAtRight(false), last, attempt < 2 ? 10s : 30s);
    if (!shot.isNull()) return shot;
    const QImage now = app.awaitShot(firstLook(places, appearance), last);
    const std::optional<QPoint> still = now.isNull() ? std::nullopt : mirrorSwitch(now, *places, appearance);
    // Off on the switch: the stage follows later.
    if (!still) return app.awaitShot(markAtRight(false), last, 30s);
    at = *still + QPoint(0, 2);
  }
  return {};
}

class InspectorFormsX11 : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = new QTemporaryDir;
    clip_ = dir_->filePath(QStringLiteral("marked-camera.mp4"));
    // A green camera with a red mark in its top-left corner, so a flip shows.
    ASSERT_TRUE(run("ffmpeg", {"-hide_banner", "-loglevel", "error", "-f", "lavfi", "-i",
                               "color=c=0x20C040:s=640x360:r=30,drawbox=x=0:y=0:w=160:h=120:color=0xE01010:t=fill",
                               "-t", "2", "-c:v", "libx264", "-pix_fmt", "yuv420p", clip_.toStdString()},
                    60s))
        << "ffmpeg couldn't make the camera clip";
    char window[64];
    std::snprintf(window, sizeof window, "captured:1280x1080+0+0:%06X:%06X", windowFill, windowFill);
    windows_ = new test::Spawned(QV_COLOUR_WINDOWS, {window});
    ASSERT_TRUE(windows_->started());
    ASSERT_EQ(windows_->readLine(20s), std::optional<std::string>("ready")) << "the test window never appeared";
  }
  static void TearDownTestSuite() {
    delete windows_;
    windows_ = nullptr;
    delete dir_;
    dir_ = nullptr;
  }
  static inline QTemporaryDir* dir_ = nullptr;
  static inline QString clip_;
  static inline test::Spawned* windows_ = nullptr;
};

TEST_F(InspectorFormsX11, TheFourTabsMirrorTheCameraAndBringTheScreenBackInBothAppearances) {
  for (const auto& [mode, appearance] : {std::pair{"light", Appearance::light}, std::pair{"dark", Appearance::dark}}) {
    SCOPED_TRACE(mode);
    StudioApp app({"QV_FILE_CAMERA=" + clip_.toStdString()}, QString::fromLatin1(mode), seedCameraOnCameraTab);
    std::optional<PanelPlaces> places;
    std::string last;
    QImage shot = app.awaitShot(firstLook(places, appearance), last);
    ASSERT_FALSE(shot.isNull()) << last;
    const auto window = test::windowNamed("Quorvane");
    ASSERT_TRUE(window);
    const QColor surface = Palette::surface.resolve(appearance);
    const QColor chip = Palette::control.resolve(appearance);
    const auto panelShot = [&](const QImage& s) {
      return s.copy(places->left, 0, InspectorView::inspectorWidth, s.height());
    };

    // The Camera tab: the Mirror switch is the first accent-tinted switch of the form.
    EXPECT_TRUE(near(shot.pixel(places->chip(InspectorTab::camera)), chip, 3));
    const std::optional<QPoint> mirror = mirrorSwitch(shot, *places, appearance);
    ASSERT_TRUE(mirror) << "no Mirror switch";
    const int switchX = mirror->x(), mirrorY = mirror->y();
    EXPECT_TRUE(near(shot.pixel(places->left + 6, mirrorY), surface, 3));
    saveReview(panelShot(shot), QStringLiteral("inspector-camera-%1.png").arg(QLatin1String(mode)));
    // Mirrored, the clip's top-left mark shows at the right; unmirrored, at the left.
    EXPECT_GT(*markMiddle(shot), stageMiddle(shot));
    shot = clickMirrorOff(app, *window, places, appearance, QPoint(switchX, mirrorY + 2), last);
    EXPECT_FALSE(shot.isNull()) << last;
    EXPECT_TRUE(test::pollUntil([&] { return !storedSettings(app).mirrorCamera; }, 30s)) << "Mirror stored nothing";

    // The Pointer and Presenter tabs, for review, with their palette spots.
    for (InspectorTab tab : {InspectorTab::pointer, InspectorTab::presenter}) {
      ASSERT_TRUE(test::clickAt(*window, places->tab(tab)));
      shot = app.awaitShot([&](const QImage& s) { return near(s.pixel(places->chip(tab)), chip, 3) ? "" : "not chosen"; },
                           last);
      ASSERT_FALSE(shot.isNull()) << last;
      EXPECT_TRUE(near(shot.pixel(places->left + 6, places->formTop() + 18), surface, 3));
      saveReview(panelShot(shot), QStringLiteral("inspector-%1-%2.png").arg(rawValue(tab).toLower(), QLatin1String(mode)));
    }

    // The Screen tab says the camera-only scene shows no screen and offers the way back.
    ASSERT_TRUE(test::clickAt(*window, places->tab(InspectorTab::screen)));
    shot = app.awaitShot(
        [&](const QImage& s) { return near(s.pixel(places->chip(InspectorTab::screen)), chip, 3) ? "" : "not chosen"; },
        last);
    ASSERT_FALSE(shot.isNull()) << last;
    saveReview(panelShot(shot), QStringLiteral("inspector-screen-notice-%1.png").arg(QLatin1String(mode)));
    EXPECT_LT(screenPixels(shot, places->formTop()), 50);
    const std::optional<QPoint> useScreen = buttonBelow(shot, *places, appearance);
    ASSERT_TRUE(useScreen) << "no Use Screen + camera button";
    ASSERT_TRUE(test::clickAt(*window, *useScreen));
    EXPECT_TRUE(test::pollUntil(
        [&] {
          const StudioSettings s = storedSettings(app);
          const auto index = s.activeSceneIndex();
          return index && s.scenes[*index].base == StageScene::screenAndCamera;
        },
        30s))
        << "the button stored no layout";
    // The screen layer is back on the stage, and the tab shows the screen's look.
    shot = app.awaitShot(
        [&](const QImage& s) { return screenPixels(s, places->formTop()) > 5000 ? "" : "no screen on the stage"; }, last);
    ASSERT_FALSE(shot.isNull()) << last;
    saveReview(panelShot(shot), QStringLiteral("inspector-screen-%1.png").arg(QLatin1String(mode)));
    EXPECT_TRUE(near(shot.pixel(places->left + 6, places->formTop() + 18), surface, 3));
    EXPECT_EQ(app.close(), std::optional<int>(0));
  }
}

// The clip's top-left mark at the right of the stage (mirrored) or at its left.
// The window as it opens on the Camera tab, mirrored, after one click on its
// Mirror switch: the window and the switch's place once the stage shows the
// camera unmirrored.
struct MirrorTurnedOff {
  std::string window;
  QPoint mirror;
};

void turnMirrorOff(StudioApp& app, std::optional<MirrorTurnedOff>& off) {
  std::optional<PanelPlaces> places;
  std::string last;
  QImage shot = app.awaitShot(firstLook(places, Appearance::light), last);
  ASSERT_FALSE(shot.isNull()) << last;
  const auto window = test::windowNamed("Quorvane");
  ASSERT_TRUE(window);
  const std::optional<QPoint> mirror = mirrorSwitch(shot, *places, Appearance::light);
  ASSERT_TRUE(mirror) << "no Mirror switch";
  ASSERT_TRUE(storedSettings(app).mirrorCamera);
  shot = clickMirrorOff(app, *window, places, Appearance::light, *mirror + QPoint(0, 2), last);
  ASSERT_FALSE(shot.isNull()) << last;
  off = MirrorTurnedOff{*window, *mirror};
}

// A change made just before quitting: the window shows it at once, the file
// gets it only after a delay (lengthened here to a minute), and quitting within
// that delay still leaves it on disk, in the settings and in the project's file.
TEST_F(InspectorFormsX11, AChangeMadeJustBeforeQuittingIsOnDiskAfterwards) {
  StudioApp app({"QV_FILE_CAMERA=" + clip_.toStdString(), "QV_DEFAULTS_SAVE_DELAY_MS=60000"}, QStringLiteral("light"),
                seedCameraOnCameraTab);
  std::optional<MirrorTurnedOff> off;
  turnMirrorOff(app, off);
  ASSERT_TRUE(off);
  EXPECT_TRUE(storedSettings(app).mirrorCamera) << "written before the delay ran out";

  EXPECT_EQ(app.close(), std::optional<int>(0));
  EXPECT_FALSE(storedSettings(app).mirrorCamera) << "the change was lost on quitting";
  QFile project(app.home() + QStringLiteral("/Videos/Quorvane/Untitled/Project.qvPreset"));
  ASSERT_TRUE(project.open(QIODevice::ReadOnly)) << "no project file: " << project.fileName().toStdString();
  StudioSettings read;
  ASSERT_TRUE(read.applyPreset(project.readAll()));
  EXPECT_FALSE(read.mirrorCamera);
}

// Ctrl+Z on the studio page takes the last stage change back, and Ctrl+Shift+Z
// makes it again: the stage, the switch and the stored settings all follow.
TEST_F(InspectorFormsX11, CtrlZOnTheStudioPageUndoesTheLastChangeAndCtrlShiftZRedoesIt) {
  StudioApp app({"QV_FILE_CAMERA=" + clip_.toStdString()}, QStringLiteral("light"), seedCameraOnCameraTab);
  std::optional<MirrorTurnedOff> off;
  turnMirrorOff(app, off);
  ASSERT_TRUE(off);
  const auto stored = [&](bool mirrored) {
    return test::pollUntil([&] { return storedSettings(app).mirrorCamera == mirrored; }, 30s);
  };
  ASSERT_TRUE(stored(false)) << "the click stored nothing";

  const auto chord = [&](const char* keys) {
    return run("xdotool", {"mousemove", "--window", off->window, "400", "300", "key", "--clearmodifiers", keys}, 30s);
  };
  std::string last;
  ASSERT_TRUE(chord("ctrl+z"));
  QImage shot = app.awaitShot(markAtRight(true), last);
  ASSERT_FALSE(shot.isNull()) << "Ctrl+Z: " << last;
  EXPECT_TRUE(stored(true)) << "Ctrl+Z left the change in the settings";
  EXPECT_TRUE(near(shot.pixel(off->mirror), Palette::accent.resolve(Appearance::light), 3)) << "the switch shows off";

  ASSERT_TRUE(chord("ctrl+shift+z"));
  shot = app.awaitShot(markAtRight(false), last);
  ASSERT_FALSE(shot.isNull()) << "Ctrl+Shift+Z: " << last;
  EXPECT_TRUE(stored(false)) << "Ctrl+Shift+Z didn't make the change again";
  EXPECT_EQ(app.close(), std::optional<int>(0));
}

}  // namespace
}  // namespace qv
