// The inspector in the real application window, driven as a user would with
// xdotool on the private X server: the stored tab opens the panel, a click on
// "Scene" shows the Scene form and stores the tab, and a click on a layout tile
// changes the live program and the stored settings; the desktop tile puts the
// root's picture behind the stage, and the Presenter tab's Position menu moves
// the running timer, and the wheel over a control nobody clicked scrolls the
// panel and leaves the control; a picture added with the wallpapers' "+" gets
// a tile showing it.
// Pictures of the panel are kept for review.
#include "PanelScroll.h"
#include "StudioApp.h"
#include "app/controls/InlineRow.h"
#include "app/controls/Palette.h"
#include "app/inspector/CameraSourcePicker.h"
#include "app/inspector/InspectorView.h"
#include "app/pickers/SourceTile.h"
#include "app/root/TitleBar.h"
#include "app/studio/SidebarView.h"
#include "app/studio/StageColumn.h"
#include "inspector/InspectorTab.h"
#include "model/StudioSettings.h"
#include "platform/UserDefaults.h"
#include "support/QuietEngine.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdio>

namespace qv {
namespace {

using namespace std::chrono_literals;
using test::run;
using test::StudioApp;

constexpr uint32_t cameraColour = 0x20C040;  // the file camera's one colour

bool near(QRgb p, const QColor& c, int within) {
  return std::abs(qRed(p) - c.red()) <= within && std::abs(qGreen(p) - c.green()) <= within &&
         std::abs(qBlue(p) - c.blue()) <= within;
}

// Where the panel's parts lie in a shot of the window: found from the title bar,
// the first row of the window's left edge in the surface colour (the menu bar is
// above it); then the fixed sizes of the bar and the section header.
struct PanelPlaces {
  int left = 0;     // the panel's leading edge
  int tabTop = 0;   // the top of the tab buttons
  QPoint tab(InspectorTab t) const {
    int index = 0;
    while (allInspectorTabs[size_t(index)] != t) ++index;
    return {left + InspectorView::barInset + index * (45 + 2) + 22, tabTop + 22};
  }
  // A point of the chosen chip above the symbol.
  QPoint chip(InspectorTab t) const { return tab(t) - QPoint(0, 19); }
  // The layout tile of `index` (three a row), as the Layout section lays them out when open.
  QPoint tile(int index) const {
    const int gridTop = tabTop + 44 + InspectorView::barInset + 1 + 36;
    const int tileWidth = (InspectorView::inspectorWidth - 28 - 12) / 3;
    return {left + 14 + (index % 3) * (tileWidth + 6) + tileWidth / 2, gridTop + (index / 3) * (66 + 6) + 33};
  }
};

std::optional<PanelPlaces> panelPlaces(const QImage& shot, Appearance appearance) {
  const QColor surface = Palette::surface.resolve(appearance);
  int top = 0;
  while (top < shot.height() / 4 && !near(shot.pixel(4, top), surface, 3)) ++top;
  if (top >= shot.height() / 4) return std::nullopt;
  return PanelPlaces{shot.width() - InspectorView::inspectorWidth, top + TitleBar::barHeight + InspectorView::barInset};
}

bool click(const std::string& window, QPoint at) {
  return run("xdotool", {"mousemove", "--window", window, std::to_string(at.x()), std::to_string(at.y()), "click", "1"},
             30s);
}

// The settings and the tab the application stored, read from its file.
struct Stored {
  StudioSettings settings;
  std::optional<QString> tab;
};
Stored storedBy(const StudioApp& app) {
  UserDefaults::setStandardPath(app.settingsFile());  // re-reads the file
  return {StudioSettings::load(), UserDefaults::standard().string(inspectorTabKey)};
}

std::optional<StageScene> storedLayout(const StudioSettings& s) {
  const auto index = s.activeSceneIndex();
  if (!index) return std::nullopt;
  return s.scenes[*index].base;
}

QString artefactsDir() {
  const QString dir = QStringLiteral(QV_ARTEFACTS_DIR);
  QDir().mkpath(dir);
  return dir;
}

class InspectorX11 : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = new QTemporaryDir;
    clip_ = dir_->filePath(QStringLiteral("green-camera.mp4"));
    ASSERT_TRUE(test::makeCameraClip(clip_, "20C040")) << "ffmpeg couldn't make the camera clip";
  }
  static void TearDownTestSuite() {
    delete dir_;
    dir_ = nullptr;
  }
  static inline QTemporaryDir* dir_ = nullptr;
  static inline QString clip_;
};

TEST_F(InspectorX11, ClickingTheSceneTabAndATileChangesTheProgramAndTheStoredSettings) {
  for (const auto& [mode, appearance] : {std::pair{"light", Appearance::light}, std::pair{"dark", Appearance::dark}}) {
    SCOPED_TRACE(mode);
    StudioApp app({"QV_FILE_CAMERA=" + clip_.toStdString()}, QString::fromLatin1(mode), [](const QString& file) {
      UserDefaults defaults(file);
      defaults.setString(inspectorTabKey, QStringLiteral("Screen"));
      defaults.sync();
    });
    const QColor chip = Palette::control.resolve(appearance);
    std::optional<PanelPlaces> places;
    std::string last;
    // The stored tab is the one shown when the window opens.
    QImage shot = app.awaitShot(
        [&](const QImage& s) -> std::string {
          places = panelPlaces(s, appearance);
          if (!places) return "no title bar found";
          if (!near(s.pixel(places->chip(InspectorTab::screen)), chip, 3)) return "the Screen tab isn't chosen";
          return {};
        },
        last);
    ASSERT_FALSE(shot.isNull()) << last;
    EXPECT_FALSE(near(shot.pixel(places->chip(InspectorTab::look)), chip, 3));
    const auto window = test::windowNamed("Quorvane");
    ASSERT_TRUE(window);

    ASSERT_TRUE(click(*window, places->tab(InspectorTab::look)));
    ASSERT_TRUE(test::pollUntil([&] { return storedBy(app).tab == QStringLiteral("Look"); }, 30s))
        << "the click on Scene stored no tab";
    shot = app.awaitShot(
        [&](const QImage& s) {
          return near(s.pixel(places->chip(InspectorTab::look)), chip, 3) ? std::string() : "Scene isn't chosen";
        },
        last);
    ASSERT_FALSE(shot.isNull()) << last;
    const QString path = artefactsDir() + QStringLiteral("/inspector-scene-%1.png").arg(QLatin1String(mode));
    EXPECT_TRUE(shot.copy(shot.width() - InspectorView::inspectorWidth, 0, InspectorView::inspectorWidth, shot.height())
                    .save(path));
    std::printf("  picture for review: %s\n", qPrintable(path));

    // The middle of the stage shows the captured screen, not the camera, until
    // "Camera only" is clicked; then the camera fills the program.
    const QPoint stageMiddle((SidebarView::sidebarWidth + shot.width() - InspectorView::inspectorWidth) / 2,
                             shot.height() / 2);
    const QColor camera = QColor::fromRgb(cameraColour);
    EXPECT_FALSE(near(shot.pixel(stageMiddle), camera, 40));
    EXPECT_NE(storedLayout(storedBy(app).settings), std::optional(StageScene::cameraOnly));
    ASSERT_TRUE(click(*window, places->tile(2)));
    EXPECT_TRUE(test::pollUntil(
        [&] { return storedLayout(storedBy(app).settings) == std::optional(StageScene::cameraOnly); }, 30s))
        << "the camera-only tile changed no stored scene";
    const QImage cameraOnly =
        app.awaitShot([&](const QImage& s) { return near(s.pixel(stageMiddle), camera, 40) ? "" : "no camera there"; },
                      last);
    EXPECT_FALSE(cameraOnly.isNull()) << last;
    EXPECT_EQ(app.close(), std::optional<int>(0));
  }
}


// The first tile of the field colour in the panel's column below `from`: the
// new-gradient tile, the first tile after the gradients that is no gradient.
std::optional<QPoint> firstPlainTile(const QImage& shot, const PanelPlaces& places, int from, const QColor& field) {
  const int x = places.left + 14 + 20;
  for (int y = from; y < shot.height(); ++y) {
    if (!near(shot.pixel(x, y), field, 0)) continue;
    int bottom = y;
    while (bottom + 1 < shot.height() && near(shot.pixel(x, bottom + 1), field, 0)) ++bottom;
    return QPoint(x, (y + bottom) / 2);
  }
  return std::nullopt;
}

// The Look tab's desktop tile, which leads the wallpapers: the next plain tile
// down past the gradients' "+"; its centre, or why there is none in `why`.
std::optional<QPoint> desktopTileIn(const QImage& shot, const PanelPlaces& places, const QColor& field,
                                    std::string& why) {
  const auto plus = firstPlainTile(shot, places, places.tabTop + 100, field);
  if (!plus) {
    why = "no new-gradient tile";
    return std::nullopt;
  }
  int below = plus->y();
  while (below < shot.height() && near(shot.pixel(places.left + 34, below), field, 0)) ++below;
  const auto desktop = firstPlainTile(shot, places, below + 1, field);
  if (!desktop) why = "no desktop tile";
  return desktop;
}

// Opens the Look tab with the Layout section closed, so the backdrop tiles show.
void lookTabWithoutLayout(const QString& file) {
  UserDefaults defaults(file);
  defaults.setString(inspectorTabKey, QStringLiteral("Look"));
  defaults.setBool(QStringLiteral("inspector.open.Layout"), false);
  defaults.sync();
}

bool key(const std::string& keys) { return run("xdotool", {"key", "--clearmodifiers", keys}, 30s); }

void saveReview(const QImage& picture, const QString& name) {
  const QString path = artefactsDir() + QLatin1Char('/') + name;
  EXPECT_TRUE(picture.save(path)) << path.toStdString();
  std::printf("  picture for review: %s\n", qPrintable(path));
}

TEST_F(InspectorX11, TheCustomShapePopoverAndTheGradientEditorInBothAppearances) {
  for (const auto& [mode, appearance] : {std::pair{"light", Appearance::light}, std::pair{"dark", Appearance::dark}}) {
    SCOPED_TRACE(mode);
    StudioApp app({"QV_FILE_CAMERA=" + clip_.toStdString()}, QString::fromLatin1(mode), lookTabWithoutLayout);
    std::optional<PanelPlaces> places;
    std::optional<QPoint> plusTile;
    std::string last;
    const QColor field = Palette::sunken.resolve(appearance);
    const QImage shot = app.awaitShot(
        [&](const QImage& s) -> std::string {
          places = panelPlaces(s, appearance);
          if (!places) return "no title bar found";
          plusTile = firstPlainTile(s, *places, places->tabTop + 100, field);
          return plusTile ? "" : "no new-gradient tile";
        },
        last);
    ASSERT_FALSE(shot.isNull()) << last;
    const auto window = test::windowNamed("Quorvane");
    ASSERT_TRUE(window);
    const QPoint windowOrigin(1400, 100);  // where StudioApp places the window

    // The gradient editor opens from the new-gradient tile; Escape saves nothing.
    ASSERT_TRUE(click(*window, *plusTile));
    std::optional<std::string> editor;
    ASSERT_TRUE(test::pollUntil([&] { return (editor = test::windowNamed("Gradient")).has_value(); }, 30s))
        << "no gradient editor opened";
    QThread::msleep(500);
    const QString editorShot = QDir(artefactsDir()).filePath(QStringLiteral("gradient-editor-%1.png").arg(QLatin1String(mode)));
    EXPECT_TRUE(run("import", {"-window", *editor, editorShot.toStdString()}, 30s));
    std::printf("  picture for review: %s\n", qPrintable(editorShot));
    EXPECT_FALSE(QImage(editorShot).isNull());
    ASSERT_TRUE(run("xdotool", {"windowfocus", "--sync", *editor}, 30s));
    ASSERT_TRUE(key("Escape"));
    EXPECT_TRUE(test::pollUntil([&] { return !test::windowNamed("Gradient"); }, 30s)) << "Escape left the editor open";
    EXPECT_TRUE(storedBy(app).settings.customGradients.empty());

    // The stage shape: the label at the header's right end opens the menu; the last
    // row, Custom…, switches to the stored 21:9 and opens the editor under the label.
    const QPoint shapeLabel(shot.width() - InspectorView::inspectorWidth - StageColumn::paddingX - 12,
                            places->tabTop - InspectorView::barInset + StageColumn::paddingY + StageColumn::headerHeight / 2);
    ASSERT_TRUE(click(*window, shapeLabel));
    QThread::msleep(400);
    ASSERT_TRUE(key("Up"));
    ASSERT_TRUE(key("Return"));
    EXPECT_TRUE(test::pollUntil([&] { return storedBy(app).settings.aspect == StageAspect::custom; }, 30s))
        << "Custom… stored no custom shape";
    QThread::msleep(500);
    // The popover is a window of its own over the main one: the screen shows both.
    const QString screen = QDir(artefactsDir()).filePath(QStringLiteral("screen.png"));
    ASSERT_TRUE(run("import", {"-window", "root", screen.toStdString()}, 30s));
    const QImage popover = QImage(screen).copy(QRect(windowOrigin, shot.size()));
    QFile::remove(screen);
    saveReview(popover, QStringLiteral("custom-shape-popover-%1.png").arg(QLatin1String(mode)));
    // The editor shows the stored parts under the label, over the stage.
    EXPECT_NE(popover.pixel(shapeLabel + QPoint(-100, 60)), app.shot().pixel(shapeLabel + QPoint(-100, 60)));
    // The width field has the focus with its text selected: typing replaces it; Return sets.
    ASSERT_TRUE(run("xdotool", {"type", "--delay", "50", "32"}, 30s));
    ASSERT_TRUE(key("Return"));
    EXPECT_TRUE(test::pollUntil([&] { return storedBy(app).settings.customAspectWidth == 32; }, 30s))
        << "Return set no width";
    EXPECT_EQ(storedBy(app).settings.customAspectHeight, 9);
    ASSERT_TRUE(key("Escape"));
    EXPECT_EQ(app.close(), std::optional<int>(0));
  }
}

// Pixels of `image` in `box` within 12 of `colour` in every channel.
int pixelsNear(const QImage& image, const QRect& box, const QColor& colour) {
  int n = 0;
  for (int y = box.top(); y <= box.bottom(); y += 2)
    for (int x = box.left(); x <= box.right(); x += 2) n += near(image.pixel(x, y), colour, 12);
  return n;
}

// The desktop's picture is a #3366CC root picture (as desktop setters leave
// it; GNOME's key names no picture here): the desktop tile writes it as a PNG
// into the application's Backdrops folder and the program shows it behind the
// stage.
TEST_F(InspectorX11, TheDesktopTilePutsTheRootPictureBehindTheStage) {
  ASSERT_TRUE(run(QV_ROOT_PICTURE, {"3366CC"}, 30s));
  StudioApp app({"QV_FILE_CAMERA=" + clip_.toStdString(), "GSETTINGS_BACKEND=keyfile"}, QStringLiteral("dark"),
                lookTabWithoutLayout);
  std::optional<PanelPlaces> places;
  std::optional<QPoint> desktopTile;
  std::string last;
  const QColor field = Palette::sunken.resolve(Appearance::dark);
  const QImage before = app.awaitShot(
      [&](const QImage& s) -> std::string {
        places = panelPlaces(s, Appearance::dark);
        if (!places) return "no title bar found";
        std::string why;
        desktopTile = desktopTileIn(s, *places, field, why);
        return desktopTile ? "" : why;
      },
      last);
  ASSERT_FALSE(before.isNull()) << last;
  const QRect stage(SidebarView::sidebarWidth + 20, 80, before.width() - InspectorView::inspectorWidth - SidebarView::sidebarWidth - 40,
                    before.height() - 300);
  const QColor blue(0x33, 0x66, 0xCC);
  const int blueBefore = pixelsNear(before, stage, blue);
  const auto window = test::windowNamed("Quorvane");
  ASSERT_TRUE(window);
  ASSERT_TRUE(click(*window, *desktopTile));

  std::optional<QString> path;
  ASSERT_TRUE(test::pollUntil([&] { return (path = storedBy(app).settings.backdropImagePath).has_value(); }, 30s))
      << "the desktop tile stored no picture";
  const QString backdrops = QFileInfo(app.settingsFile()).absolutePath() + QStringLiteral("/../../data/Quorvane/Backdrops");
  EXPECT_EQ(QFileInfo(*path).absolutePath(), QFileInfo(backdrops).absoluteFilePath());
  EXPECT_TRUE(QFileInfo(*path).fileName().startsWith(QStringLiteral("Desktop "))) << path->toStdString();
  const QImage picture(*path);
  ASSERT_FALSE(picture.isNull());
  EXPECT_TRUE(near(picture.pixel(picture.width() / 2, picture.height() / 2), blue, 0));
  const QImage after = app.awaitShot(
      [&](const QImage& s) {
        return pixelsNear(s, stage, blue) > blueBefore + stage.width() * stage.height() / 40 ? "" : "no blue behind the stage";
      },
      last);
  EXPECT_FALSE(after.isNull()) << last << " (" << blueBefore << " blue before)";
  if (!after.isNull()) saveReview(after, QStringLiteral("desktop-picture-backdrop.png"));
  EXPECT_EQ(app.close(), std::optional<int>(0));
  EXPECT_TRUE(run(QV_ROOT_PICTURE, {"none"}, 30s));
}

// A picture of the user's own, added with the wallpapers' "+" through the file
// dialog, gets a tile showing it, where the "+" was.
TEST_F(InspectorX11, APictureAddedWithPlusGetsATileShowingIt) {
  QTemporaryDir scratch;
  // JPEGs alone in their folder: the dialog opens on all the picture kinds, so the
  // file list shows them (on "PNG image" it would list nothing).
  const QString folder = scratch.filePath(QStringLiteral("Pictures"));
  ASSERT_TRUE(QDir().mkpath(folder));
  const QString picturePath = QDir(folder).filePath(QStringLiteral("Magenta field.jpg"));
  const QColor magenta(0xC0, 0x30, 0xC0);
  {
    QImage picture(1600, 1000, QImage::Format_RGB32);
    picture.fill(magenta);
    ASSERT_TRUE(picture.save(picturePath, "JPEG", 95));
    picture.fill(Qt::gray);
    ASSERT_TRUE(picture.save(QDir(folder).filePath(QStringLiteral("Another field.jpg")), "JPEG", 95));
  }
  StudioApp app({"QV_FILE_CAMERA=" + clip_.toStdString()}, QStringLiteral("dark"), lookTabWithoutLayout);
  std::optional<PanelPlaces> places;
  std::optional<QPoint> plus;
  std::string last;
  const QColor field = Palette::sunken.resolve(Appearance::dark);
  const QImage before = app.awaitShot(
      [&](const QImage& s) -> std::string {
        places = panelPlaces(s, Appearance::dark);
        if (!places) return "no title bar found";
        std::string why;
        const auto desktop = desktopTileIn(s, *places, field, why);
        if (!desktop) return why;
        // No wallpapers on this machine: the "+" is the next tile right of the desktop's.
        int x = desktop->x();
        while (x < s.width() && near(s.pixel(x, desktop->y()), field, 0)) ++x;
        while (x < s.width() && !near(s.pixel(x, desktop->y()), field, 0)) ++x;
        const int start = x;
        while (x < s.width() && near(s.pixel(x, desktop->y()), field, 0)) ++x;
        if (x - start < 20) return "no tile right of the desktop's";
        plus = QPoint((start + x) / 2, desktop->y());
        return "";
      },
      last);
  ASSERT_FALSE(before.isNull()) << last;
  const auto window = test::windowNamed("Quorvane");
  ASSERT_TRUE(window);
  ASSERT_TRUE(click(*window, *plus));
  std::optional<std::string> dialog;
  ASSERT_TRUE(test::pollUntil([&] { return (dialog = test::windowNamed("Choose a picture.*")).has_value(); }, 30s))
      << "no file dialog";
  ASSERT_TRUE(run("xdotool", {"windowfocus", "--sync", *dialog}, 30s));
  QThread::msleep(500);
  // The folder typed into the name field, then its file list's last file (Home
  // first: End alone selects nothing when the list's current row is already the last).
  ASSERT_TRUE(run("xdotool", {"type", "--delay", "20", folder.toStdString()}, 60s));
  ASSERT_TRUE(key("Return"));
  const auto taken = [&] { return storedBy(app).settings.backdropImagePath == picturePath; };
  for (int attempt = 0; attempt < 4 && !taken(); ++attempt) {
    QThread::msleep(1000);  // the listing arrives a moment after the folder changes
    if (!test::windowNamed("Choose a picture.*")) break;
    ASSERT_TRUE(run("xdotool", {"windowfocus", "--sync", *dialog}, 30s));
    if (attempt == 0) {
      ASSERT_TRUE(key("shift+Tab"));  // from the name field to the list
    } else {
      // Keys a loaded machine took before the list was ready: a click into the
      // list's empty part below its file, as a user would.
      const QString shot = scratch.filePath(QStringLiteral("dialog.png"));
      ASSERT_TRUE(run("import", {"-window", *dialog, shot.toStdString()}, 30s));
      const QSize size = QImage(shot).size();
      ASSERT_TRUE(click(*dialog, QPoint(size.width() * 3 / 5, size.height() * 11 / 20)));
    }
    ASSERT_TRUE(key("Home"));
    ASSERT_TRUE(key("End"));
    ASSERT_TRUE(key("Return"));
    test::pollUntil(taken, 5s);
  }
  ASSERT_TRUE(test::pollUntil(taken, 30s)) << "the picture wasn't taken as the backdrop";
  const QImage after = app.awaitShot(
      [&](const QImage& s) {
        const QRect tile(*plus - QPoint(8, 8), QSize(17, 17));
        return pixelsNear(s, tile, magenta) >= 60 ? "" : "the new tile doesn't show the picture";
      },
      last, 30s);
  const QImage seen = after.isNull() ? app.shot() : after;
  if (!seen.isNull()) saveReview(seen.copy(places->left, 0, InspectorView::inspectorWidth, seen.height()),
                                 QStringLiteral("wallpaper-added-with-plus.png"));
  EXPECT_FALSE(after.isNull()) << last;
  EXPECT_EQ(app.close(), std::optional<int>(0));
}

// Pixels of the `quarter` (0 top left … 3 bottom right) of `area` that differ
// by more than 40 in a channel between two shots.
int changedIn(const QImage& a, const QImage& b, const QRect& area, int quarter) {
  const int w = area.width() / 2, h = area.height() / 2;
  const QRect box(area.x() + (quarter % 2) * w, area.y() + (quarter / 2) * h, w, h);
  int n = 0;
  for (int y = box.top(); y <= box.bottom(); y += 2)
    for (int x = box.left(); x <= box.right(); x += 2) n += !near(a.pixel(x, y), b.pixelColor(x, y), 40);
  return n;
}

// A link handed to the running application by a second launch, as a user's
// launcher or automation would.
bool sendLink(const StudioApp& app, const std::string& link) {
  const std::string h = QDir::cleanPath(QFileInfo(app.settingsFile()).absolutePath() + QStringLiteral("/../..")).toStdString();
  return run("env", {"QT_QPA_PLATFORM=xcb", "HOME=" + h + "/home", "XDG_CONFIG_HOME=" + h + "/config",
                     "XDG_DATA_HOME=" + h + "/data", "XDG_STATE_HOME=" + h + "/state", "XDG_CACHE_HOME=" + h + "/cache",
                     "XDG_RUNTIME_DIR=" + h, QV_QUORVANE, link},
             30s);
}

// The Presenter tab's Position menu moves the running timer on the stage: the
// timer starts at the top left; "Bottom right", chosen with the keyboard in the
// opened menu, moves it to the bottom right of the program.
TEST_F(InspectorX11, ThePositionMenuMovesTheTimerOnTheStage) {
  StudioApp app({"QV_FILE_CAMERA=" + clip_.toStdString()}, QStringLiteral("dark"), [](const QString& file) {
    UserDefaults::setStandardPath(file);
    UserDefaults::standard().setString(inspectorTabKey, QStringLiteral("Presenter"));
    // Only the timer's section open, so its menus sit near the top of the form.
    for (const char* closed : {"Name card", "Teleprompter", "Logo"})
      UserDefaults::standard().setBool(QStringLiteral("inspector.open.") + QString::fromLatin1(closed), false);
    UserDefaults::standard().setBool(QStringLiteral("inspector.open.Meeting timer"), true);
    StudioSettings settings;
    settings.timer.visibility = TimerVisibility::audience;
    settings.timer.position = TimerPosition::topLeft;
    settings.timer.size = TimerSize::large;
    settings.save();
    UserDefaults::standard().sync();
  });
  std::optional<PanelPlaces> places;
  std::optional<QPoint> menu;
  std::string last;
  // The menu: down the form's right side, runs of 14 rows or more off the
  // panel's colour are the timer's segments and menus (taller than a line of
  // text; the fields, and the buttons of a timer not started, are drawn near
  // the panel's colour); the Position menu is the last of them.
  const QColor surface = Palette::surface.resolve(Appearance::dark);
  QImage bare = app.awaitShot(
      [&](const QImage& s) -> std::string {
        places = panelPlaces(s, Appearance::dark);
        if (!places) return "no title bar";
        const int x = s.width() - 60;
        std::vector<QPoint> runs;
        for (int y = places->tabTop + 50, run = 0; y < s.height() - 120; ++y) {
          run = near(s.pixel(x, y), surface, 12) ? 0 : run + 1;
          if (run == 14) runs.emplace_back(x, y - 7);
        }
        if (runs.size() < 4) return "the timer's section isn't laid out";
        menu = runs.back();
        return "";
      },
      last);
  ASSERT_FALSE(bare.isNull()) << last;
  const QRect stage(SidebarView::sidebarWidth, 140, bare.width() - InspectorView::inspectorWidth - SidebarView::sidebarWidth,
                    bare.height() - 360);
  // On a busy machine the camera's first picture can come after the form is
  // laid out: the stage counts as bare once it has stopped changing.
  for (int look = 0; look < 40; ++look) {
    QThread::msleep(500);
    const QImage next = app.shot();
    bool same = next.size() == bare.size();
    for (int quarter = 0; same && quarter < 4; ++quarter) same = changedIn(bare, next, stage, quarter) == 0;
    bare = next;
    if (same) break;
  }
  const auto window = test::windowNamed("Quorvane");
  ASSERT_TRUE(window);

  ASSERT_TRUE(sendLink(app, "quorvane://timer"));
  const QImage topLeft = app.awaitShot(
      [&](const QImage& s) { return changedIn(bare, s, stage, 0) > 100 ? "" : "no timer at the top left"; }, last, 60s);
  ASSERT_FALSE(topLeft.isNull()) << last;
  EXPECT_LT(changedIn(bare, topLeft, stage, 3), 20);
  // The presenter's own panel opened below the window on the window's monitor
  // (the window covers the monitor's corner); the menu places the audience's
  // timer, never that panel.
  const auto panel = test::windowNamed("Timer");
  ASSERT_TRUE(panel);
  const QPoint panelPlace = test::frameOf(*panel).topLeft();
  EXPECT_EQ(panelPlace, QPoint(1400 + 1384 - 260, 100 + 844 + 12));

  ASSERT_TRUE(click(*window, *menu));
  QThread::msleep(400);
  ASSERT_TRUE(key("End"));
  ASSERT_TRUE(key("Return"));
  EXPECT_TRUE(test::pollUntil([&] { return storedBy(app).settings.timer.position == TimerPosition::bottomRight; }, 30s))
      << "the menu stored no position";
  const QImage bottomRight = app.awaitShot(
      [&](const QImage& s) {
        return changedIn(bare, s, stage, 3) > 100 && changedIn(bare, s, stage, 0) < 20 ? "" : "the timer never moved";
      },
      last, 30s);
  EXPECT_FALSE(bottomRight.isNull()) << last;
  if (!bottomRight.isNull()) saveReview(bottomRight, QStringLiteral("timer-bottom-right.png"));
  EXPECT_EQ(test::frameOf(*panel).topLeft(), panelPlace);
  EXPECT_EQ(app.close(), std::optional<int>(0));
}

// The studio's inspector laid out again in this process over a copy of the
// window's settings (the stored tab, the open sections, the values), at the
// window's inspector size: its controls' places map onto the window's shot.
class MirrorInspector {
 public:
  MirrorInspector(const StudioApp& app, const QString& scratch, const QImage& shot, int height)
      : origin_(shot.width() - InspectorView::inspectorWidth, test::menuBand(shot) + TitleBar::barHeight) {
    const QString copy = scratch + QStringLiteral("/mirror.conf");
    QFile::remove(copy);
    QFile::copy(app.settingsFile(), copy);
    UserDefaults::setStandardPath(copy);
    engine_ = test::makeQuietEngine();
    view_ = std::make_unique<InspectorView>(*engine_);
    view_->resize(InspectorView::inspectorWidth, height);
    view_->show();
    QApplication::processEvents();
  }
  QWidget& form() const { return *view_->currentPage(); }
  // Where the middle of `control` lies in the shot; nothing when the panel
  // shows it only after a scroll.
  std::optional<QPoint> at(const QWidget& control) const {
    const QPoint middle = control.mapTo(view_.get(), control.rect().center());
    const QWidget* viewport = view_->scrollArea()->viewport();
    const QRect shown(viewport->mapTo(view_.get(), QPoint(0, 0)), viewport->size());
    if (!shown.adjusted(0, 0, 0, -20).contains(middle)) return std::nullopt;
    return origin_ + middle;
  }

 private:
  QPoint origin_;
  std::unique_ptr<StudioEngine> engine_;
  std::unique_ptr<InspectorView> view_;
};

// The first of `form`'s widgets of type T named `name` for assistive
// technology, else the control of type T of the row titled `name`.
template <typename T>
QWidget* controlNamed(QWidget& form, const QString& name) {
  for (T* w : form.findChildren<T*>())
    if (w->accessibleName() == name) return w;
  for (QWidget* w : form.findChildren<QWidget*>())  // a row is no QObject of its own kind
    if (auto* row = dynamic_cast<InlineRow*>(w); row && row->titleLabel()->text() == name)
      if (auto* control = qobject_cast<T*>(row->control())) return control;
  return nullptr;
}

// A control of the studio's inspector the wheel goes over, and the stored value
// it shows: each seeded with its first choice or lowest value, so a wheel down
// that reached it would change it.
struct WheelCase {
  const char* what;
  const char* tab;
  std::vector<std::pair<const char*, bool>> sections;  // shown open or closed
  std::function<void(StudioSettings&)> seed;
  std::function<QWidget*(QWidget& form)> control;
  std::function<std::string(const StudioSettings&)> stored;
};

std::vector<WheelCase> wheelCases() {
  const auto text = [](auto v) { return std::to_string(double(v)); };
  return {
      {"the Pointer tab's Laser key menu", "Pointer", {{"Draw & laser", true}, {"Clicks", true}, {"Zoom", true}, {"Cursor", true}, {"Keystrokes", true}},
       [](StudioSettings& s) { s.laserKey = LaserKey::off; },
       [](QWidget& f) { return controlNamed<QComboBox>(f, QStringLiteral("Laser key")); },
       [=](const StudioSettings& s) { return text(int(s.laserKey)); }},
      {"the Pointer tab's click style picker", "Pointer", {{"Draw & laser", true}, {"Clicks", true}, {"Zoom", true}, {"Cursor", true}, {"Keystrokes", true}},
       [](StudioSettings& s) { s.clickStyle = ClickStyle::ripple; },
       [](QWidget& f) { return controlNamed<QComboBox>(f, QStringLiteral("Style")); },
       [=](const StudioSettings& s) { return text(int(s.clickStyle)); }},
      {"the Pointer tab's Laser fades slider", "Pointer", {{"Draw & laser", true}, {"Clicks", true}, {"Zoom", true}, {"Cursor", true}, {"Keystrokes", true}},
       [](StudioSettings& s) { s.laserFadeAfter = 0.6; },
       [](QWidget& f) { return controlNamed<QWidget>(f, QStringLiteral("Laser fades")); },
       [=](const StudioSettings& s) { return text(s.laserFadeAfter); }},
      {"the timer's Format menu", "Presenter", {{"Name card", false}, {"Teleprompter", true}, {"Logo", false}, {"Meeting timer", true}},
       [](StudioSettings& s) { s.timer.format = TimerFormat::minutesSeconds; },
       [](QWidget& f) { return controlNamed<QComboBox>(f, QStringLiteral("Format")); },
       [=](const StudioSettings& s) { return text(int(s.timer.format)); }},
      {"the timer's Who sees it menu", "Presenter", {{"Name card", false}, {"Teleprompter", true}, {"Logo", false}, {"Meeting timer", true}},
       [](StudioSettings& s) { s.timer.visibility = TimerVisibility::presenter; },
       [](QWidget& f) { return controlNamed<QComboBox>(f, QStringLiteral("Who sees it")); },
       [=](const StudioSettings& s) { return text(int(s.timer.visibility)); }},
      {"the timer length's minutes box", "Presenter", {{"Name card", false}, {"Teleprompter", true}, {"Logo", false}, {"Meeting timer", true}},
       [](StudioSettings& s) { s.timer.durationSeconds = 60; },
       [](QWidget& f) -> QWidget* {
         auto* box = controlNamed<QWidget>(f, QStringLiteral("Length"));
         const auto fields = box ? box->findChildren<QLineEdit*>() : QList<QLineEdit*>();
         return fields.size() == 3 ? fields[1] : nullptr;
       },
       [=](const StudioSettings& s) { return text(s.timer.durationSeconds); }},
      {"the Cam & Audio tab's camera picker", "Camera", {{"Camera", true}, {"Audio", true}, {"Camera look", true}, {"Framing", true}},
       [](StudioSettings&) {},
       [](QWidget& f) -> QWidget* {
         auto* picker = f.findChild<CameraSourcePicker*>();
         return picker ? picker->findChild<SourceTile*>() : nullptr;
       },
       [](const StudioSettings& s) { return s.cameraID.value_or(QString()).toStdString(); }},
      {"the Cam & Audio tab's microphone picker", "Camera", {{"Camera", true}, {"Audio", true}, {"Camera look", true}, {"Framing", true}},
       [](StudioSettings&) {},
       [](QWidget& f) { return controlNamed<QComboBox>(f, QStringLiteral("Microphone")); },
       [](const StudioSettings& s) { return s.microphoneID.value_or(QString()).toStdString(); }},
  };
}

// The wheel over a control of the studio's inspector that nobody clicked: the
// panel scrolls under the pointer and the control keeps its value.
constexpr int dockHeight = 110;

void wheelOver(const WheelCase& c, const QString& clip, const QString& scratch) {
  StudioApp app({"QV_FILE_CAMERA=" + clip.toStdString()}, QStringLiteral("dark"), [&](const QString& file) {
    UserDefaults::setStandardPath(file);
    UserDefaults::standard().setString(inspectorTabKey, QString::fromLatin1(c.tab));
    // The form taller than the panel, the control above the fold.
    for (const auto& [title, open] : c.sections)
      UserDefaults::standard().setBool(QStringLiteral("inspector.open.") + QString::fromLatin1(title), open);
    StudioSettings settings;
    c.seed(settings);
    settings.save();
    UserDefaults::standard().sync();
  });
  const StudioSettings seeded = storedBy(app).settings;
  std::optional<PanelPlaces> places;
  std::string last;
  QImage before = app.awaitShot(
      [&](const QImage& s) -> std::string {
        places = panelPlaces(s, Appearance::dark);
        return places ? "" : "no title bar";
      },
      last);
  ASSERT_FALSE(before.isNull()) << last;
  const auto window = test::windowNamed("Quorvane");
  ASSERT_TRUE(window);
  // The form settles once the camera's first picture is in.
  QThread::msleep(1500);
  before = app.shot();
  std::optional<QPoint> at;
  {
    // The panel runs down to the output dock.
    MirrorInspector mirror(app, scratch, before, before.height() - places->tabTop - dockHeight);
    QWidget* control = c.control(mirror.form());
    ASSERT_NE(control, nullptr) << "no such control in the " << c.tab << " tab";
    at = mirror.at(*control);
    ASSERT_TRUE(at) << "the control lies below the panel's fold";
  }
  const QString name = QString::fromLatin1(c.what).replace(QLatin1Char(' '), QLatin1Char('-'));
  saveReview(before, QStringLiteral("wheel-before-%1.png").arg(name));
  ASSERT_TRUE(run("xdotool", {"mousemove", "--window", *window, std::to_string(at->x()), std::to_string(at->y())}, 30s));
  QThread::msleep(300);
  ASSERT_TRUE(run("xdotool", {"click", "--repeat", "3", "--delay", "150", "5"}, 30s));
  // Scrolled: the form shows again higher up, the control with it.
  const QRect form(places->left + 8, places->tabTop + 50, InspectorView::inspectorWidth - 30,
                   before.height() - places->tabTop - 300);
  const auto scrolled = [&](const QImage& s) { return test::scrolledBy(before, s, form, at->y()); };
  const QImage after = app.awaitShot([&](const QImage& s) { return scrolled(s) ? "" : "the panel didn't scroll"; },
                                     last, 20s);
  saveReview(after.isNull() ? app.shot() : after, QStringLiteral("wheel-after-%1.png").arg(name));
  EXPECT_FALSE(after.isNull()) << last;
  QThread::msleep(500);
  EXPECT_EQ(app.close(), std::optional<int>(0));
  EXPECT_EQ(c.stored(storedBy(app).settings), c.stored(seeded)) << "the wheel changed the control";
}

TEST_F(InspectorX11, TheWheelOverAControlScrollsThePanelAndLeavesTheControl) {
  for (const WheelCase& c : wheelCases()) {
    SCOPED_TRACE(c.what);
    wheelOver(c, clip_, dir_->path());
  }
}

}  // namespace
}  // namespace qv
