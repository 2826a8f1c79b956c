// The live studio end to end, on the private X server and sound server the
// wrapper starts: a window of known colours fills the captured monitor, a clip
// of one solid colour stands in for the camera, and the program frames must show
// both where the layout puts them — first as the engine hands them to its
// outputs, then in the real application's window. Quitting while recording waits
// for the take.
#include "Spawned.h"
#include "TestOutput.h"
#include "StudioApp.h"
#include "support/TestSupport.h"
#include "app/AppDelegate.h"
#include "app/stage/LivePreviewWidget.h"
#include "app/MainWindow.h"
#include "app/controls/Palette.h"
#include "app/dock/OutputDock.h"
#include "app/dock/RecordCard.h"
#include "app/stage/BusySpinner.h"
#include "app/stage/CapturePrompt.h"
#include "app/stage/PreviewBorder.h"
#include "app/stage/ProgramPreview.h"
#include "app/stage/StageDragOverlay.h"
#include "app/stage/StageLabel.h"
#include "app/stage/TakeStrip.h"
#include "app/golive/StreamSetupView.h"
#include "app/inspector/InspectorView.h"
#include "app/root/TitleBar.h"
#include "app/studio/SidebarView.h"
#include "app/studio/StageColumn.h"
#include "engine/HotkeyCenter.h"
#include "engine/PrivateHome.h"
#include "engine/ProjectControl.h"
#include "engine/StudioEngine.h"
#include "capture/picker/AreaOutline.h"
#include "takes/EditDocument.h"
#include "takes/TakeFiles.h"
#include "takes/TimelineEvaluator.h"
#include "model/Appearance.h"
#include "model/LayoutGeometry.h"
#include "outputs/PreviewOutput.h"
#include "outputs/VirtualCameraSink.h"
#include "platform/Paths.h"
#include "platform/UserDefaults.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMenu>
#include <QTest>
#include <QPushButton>
#include <QTest>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <functional>
#include <memory>
#include <sstream>
#include <sys/stat.h>

namespace qv {
namespace {

using namespace std::chrono_literals;
using test::run;
using test::StudioApp;
using test::start;
using test::takeFolders;
using test::windowNamed;

// What the captured monitor shows: one window over all of it, filled with one
// colour and its top-left quarter with another, so a flipped picture is caught.
constexpr int capturedWidth = 1280, capturedHeight = 1080;
constexpr uint32_t windowFill = 0xD03020;    // red
constexpr uint32_t windowCorner = 0x2050D0;  // blue
constexpr uint32_t cameraColour = 0x20C040;  // green, never in the window

struct Rgb {
  int r = 0, g = 0, b = 0;
  static Rgb of(uint32_t hex) { return {int(hex >> 16 & 0xFF), int(hex >> 8 & 0xFF), int(hex & 0xFF)}; }
  bool near(const Rgb& o, int tolerance) const {
    return std::abs(r - o.r) <= tolerance && std::abs(g - o.g) <= tolerance && std::abs(b - o.b) <= tolerance;
  }
};

std::ostream& operator<<(std::ostream& out, const Rgb& c) {
  return out << "(" << c.r << "," << c.g << "," << c.b << ")";
}

// One place of the program frame (frame pixels) and the colour it must show.
struct Spot {
  const char* what;
  double x, y;
  Rgb colour;
};

// Where the default scene (the screen with the camera bubble) puts the window's
// quarter, the window's fill and the camera, for a stage of `settings`' size.
LayoutFrame defaultLayout(const StudioSettings& settings) {
  return resolvedLayoutFrame(StageScene::screenAndCamera, settings.layoutParams(), settings.outputSize());
}
// The captured picture keeps its own shape inside the screen's place.
Rect capturedPicture(const StudioSettings& settings) {
  return aspectFitRect(double(capturedWidth) / capturedHeight, defaultLayout(settings).screen);
}

std::vector<Spot> expectedSpots(const StudioSettings& settings) {
  const LayoutFrame frame = defaultLayout(settings);
  const Rect picture = capturedPicture(settings);
  return {
      {"the window's top-left quarter", picture.x + picture.width * 0.25, picture.y + picture.height * 0.25,
       Rgb::of(windowCorner)},
      {"the window's fill (lower right)", picture.x + picture.width * 0.75, picture.y + picture.height * 0.75,
       Rgb::of(windowFill)},
      {"the camera", frame.camera.midX(), frame.camera.midY(), Rgb::of(cameraColour)},
  };
}

// Picture colours pass through capture, scaling and encoding; the window's own
// colours are drawn directly and are checked much more tightly.
constexpr int tolerance = 28;

// Empty when every spot shows its colour; otherwise what was seen instead.
template <typename PixelAt>
std::string mismatches(const std::vector<Spot>& spots, PixelAt pixelAt, int within = tolerance) {
  std::ostringstream out;
  for (const Spot& s : spots) {
    const Rgb seen = pixelAt(s.x, s.y);
    if (!seen.near(s.colour, within))
      out << s.what << " at (" << int(s.x) << "," << int(s.y) << "): want " << s.colour << ", saw " << seen << "; ";
  }
  return out.str();
}

Rgb framePixel(const PixelBuffer& frame, double x, double y) {
  const int px = std::clamp(int(x), 0, frame.width() - 1), py = std::clamp(int(y), 0, frame.height() - 1);
  const uint8_t* p = frame.row(py) + 4 * px;  // B, G, R, A
  return {p[2], p[1], p[0]};
}

std::string hex(uint32_t colour) {
  char text[8];
  std::snprintf(text, sizeof text, "%06X", colour);
  return text;
}

class LiveStudioX11 : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = new QTemporaryDir;
    clip_ = dir_->filePath(QStringLiteral("green-camera.mp4"));
    ASSERT_TRUE(test::makeCameraClip(clip_, hex(cameraColour)))
        << "ffmpeg couldn't make the camera clip";
    const std::string window = "captured:" + std::to_string(capturedWidth) + "x" + std::to_string(capturedHeight) +
                               "+0+0:" + hex(windowFill) + ":" + hex(windowCorner);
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
  // An engine on the file camera, without vision models or device watching.
  static StudioEngine::Dependencies clipEngine() {
    StudioEngine::Dependencies deps;
    deps.cameraDiscovery = makeCameraDiscovery({clip_});
    deps.loadVisionModels = false;
    deps.watchDevices = false;
    return deps;
  }

  static inline QString clip_;
  static inline test::Spawned* windows_ = nullptr;
};

// Runs the event loop until `done` holds or `timeout` has passed.
template <typename Done>
bool pumpUntil(Done done, std::chrono::milliseconds timeout) {
  QDeadlineTimer deadline(timeout);
  while (!done()) {
    if (deadline.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    QThread::msleep(20);
  }
  return true;
}

TEST_F(LiveStudioX11, TheEngineComposesTheCapturedWindowAndTheCameraWhereTheLayoutPutsThem) {
  QTemporaryDir home;
  UserDefaults::setStandardPath(home.filePath(QStringLiteral("defaults.conf")));
  StudioEngine::Dependencies deps = clipEngine();
  StudioEngine engine(std::move(deps));
  // A test output on the fan-out, where the stream would be.
  auto out = std::make_shared<PreviewOutput>();
  engine.setStreamOutput(out);
  engine.liveFrames().setStreaming(true);
  engine.start();

  const std::vector<Spot> spots = expectedSpots(engine.settings());
  const Size size = engine.settings().outputSize();
  std::string last = "no frame reached the output";
  PixelBuffer shown;
  const bool matched = pumpUntil(
      [&] {
        const PixelBuffer frame = out->latestFrame().frame;
        if (frame.isNull()) return false;
        last = mismatches(spots, [&](double x, double y) { return framePixel(frame, x, y); });
        if (!last.empty()) return false;
        shown = frame;
        return true;
      },
      120s);
  ASSERT_TRUE(matched) << last << " (capture running: " << engine.sourcesRunning()
                       << ", screen frame held: " << engine.liveFrames().takeSnapshot(0).screen.has_value()
                       << ", camera frame held: " << engine.liveFrames().latestCamera().has_value() << ")"
                       << (engine.errorMessage() ? " engine: " + engine.errorMessage()->toStdString() : "");
  EXPECT_EQ(shown.width(), int(size.width));
  EXPECT_EQ(shown.height(), int(size.height));
  EXPECT_TRUE(engine.sourcesRunning());
  // The device list is published on its own turn of the event loop.
  EXPECT_TRUE(pumpUntil([&] { return !engine.sources().cameras().empty(); }, 30s));
  ASSERT_EQ(engine.sources().cameras().size(), 1u);
  EXPECT_EQ(engine.sources().cameras().front().name, QStringLiteral("green-camera"));

  // The preview receives the same program: one tick's frame is the very same
  // buffer in every output (caught when both hold the same tick's frame).
  PreviewOutput::Shown inPreview, inOutput;
  EXPECT_TRUE(pumpUntil(
      [&] {
        inPreview = engine.previewOutput().latestFrame();
        inOutput = out->latestFrame();
        return inPreview.hostTimeNanos == inOutput.hostTimeNanos;
      },
      30s));
  ASSERT_FALSE(inPreview.frame.isNull());
  EXPECT_TRUE(inPreview.frame == inOutput.frame);
  EXPECT_EQ(mismatches(spots, [&](double x, double y) { return framePixel(inPreview.frame, x, y); }), "");
}

// Where the program lies in a shot of the window, wherever the page puts the
// preview: found by the captured window's top-left quarter, a colour no view of
// the window uses. Frame pixel (x, y) shows at origin + (x, y) × scale.
struct ShownProgram {
  QPointF origin;
  double scale = 0;
  Rgb pixel(const QImage& shot, double x, double y) const {
    const QRgb p = shot.pixel(std::clamp(int(origin.x() + x * scale), 0, shot.width() - 1),
                              std::clamp(int(origin.y() + y * scale), 0, shot.height() - 1));
    return {qRed(p), qGreen(p), qBlue(p)};
  }
};

std::optional<ShownProgram> shownProgram(const QImage& shot, const StudioSettings& settings) {
  QRect quarter;
  for (int y = 0; y < shot.height(); ++y)
    for (int x = 0; x < shot.width(); ++x) {
      const QRgb p = shot.pixel(x, y);
      if (Rgb{qRed(p), qGreen(p), qBlue(p)}.near(Rgb::of(windowCorner), tolerance)) quarter |= QRect(x, y, 1, 1);
    }
  if (quarter.width() < 8 || quarter.height() < 8) return std::nullopt;
  const Rect picture = capturedPicture(settings);
  const double scale = quarter.width() / (picture.width / 2);
  return ShownProgram{QPointF(quarter.x() - picture.x * scale, quarter.y() - picture.y * scale), scale};
}

// Whether the shot shows the program's picture at all.
bool showsProgram(const QImage& shot) { return !shot.isNull() && shownProgram(shot, StudioSettings()).has_value(); }

QSize defaultFrameSize() {
  const Size size = StudioSettings().outputSize();
  return QSize(int(size.width), int(size.height));
}

TEST_F(LiveStudioX11, TheApplicationWindowShowsTheLiveProgram) {
  StudioApp app({"QV_FILE_CAMERA=" + clip_.toStdString()});
  const std::vector<Spot> spots = expectedSpots(StudioSettings());
  const QSize frameSize = defaultFrameSize();
  std::string last;
  const QImage shown = app.awaitShot(
      [&](const QImage& shot) -> std::string {
        const std::optional<ShownProgram> program = shownProgram(shot, StudioSettings());
        if (!program) return "the program isn't in the window";
        return mismatches(spots, [&](double x, double y) { return program->pixel(shot, x, y); });
      },
      last);
  ASSERT_FALSE(shown.isNull()) << last;
  EXPECT_EQ(shown.size(), QSize(1384, 844));
  // The picture keeps the program's shape: its width matches the stage column's.
  const double scale = shownProgram(shown, StudioSettings())->scale;
  EXPECT_LE(scale * frameSize.width(), 1384 - SidebarView::sidebarWidth - InspectorView::inspectorWidth);

  // Closing the window ends the application cleanly with its engine running.
  EXPECT_EQ(app.close(), std::optional<int>(0));
}

TEST_F(LiveStudioX11, WithoutCameraOrSoundServerTheApplicationSaysSoAndStillShowsItsProgram) {
  // No clip camera, and a sound server that isn't there.
  StudioApp app({"PULSE_SERVER=unix:/nonexistent/quorvane-test-socket"});
  bool said = false;
  std::vector<std::string> lines;
  QDeadlineTimer deadline(60s);
  while (!said && !deadline.hasExpired()) {
    const auto line = app.readLine(1s);
    if (!line) continue;
    lines.push_back(*line);
    said = line->rfind("quorvane: ", 0) == 0 && line->size() > 12;
  }
  EXPECT_TRUE(said) << "no error sentence among " << lines.size() << " lines";

  // The program is still composed (the backdrop at least) and shown.
  bool shown = false;
  while (!shown && !deadline.hasExpired() && !app.ended()) {
    QThread::msleep(300);
    shown = showsProgram(app.shot());
  }
  EXPECT_TRUE(shown) << "the captured window never showed in the preview";
  EXPECT_EQ(app.close(), std::optional<int>(0));
}

Rgb shotPixel(const QImage& shot, double x, double y) {
  const QRgb p = shot.pixel(std::clamp(int(x), 0, shot.width() - 1), std::clamp(int(y), 0, shot.height() - 1));
  return {qRed(p), qGreen(p), qBlue(p)};
}

// Where a window in `appearance` shows the palette's colours: the title bar and
// both side columns on the surface, the stage column's margin on the canvas.
// The window's menu bar is above them, on the canvas: the title bar begins at the
// first surface-coloured row of the window's left edge.
std::vector<Spot> windowColourSpots(const QImage& shot, Appearance appearance) {
  const auto colour = [appearance](const DynamicColor& c) { return Rgb::of(c.resolve(appearance).rgb() & 0xFFFFFF); };
  int top = 0;
  while (top < shot.height() / 4 && !shotPixel(shot, 4, top).near(colour(Palette::surface), 3)) ++top;
  const double stageLeft = SidebarView::sidebarWidth, stageRight = shot.width() - InspectorView::inspectorWidth;
  const double belowBar = top + TitleBar::barHeight + StageColumn::paddingY / 2.0;
  return {
      {"the menu bar's empty end", shot.width() - 6.0, top / 2.0, colour(Palette::canvas)},
      {"the title bar beside the tab chooser", shot.width() / 2.0 + TitleBar::chooserWidth / 2.0 + 40,
       top + TitleBar::barHeight / 2.0, colour(Palette::surface)},
      {"the sidebar under the scenes", stageLeft / 2, shot.height() * 0.6, colour(Palette::surface)},
      {"the inspector under its tabs", stageRight + InspectorView::inspectorWidth / 2.0, shot.height() * 0.6,
       colour(Palette::surface)},
      {"the stage column's top margin", (stageLeft + stageRight) / 2, belowBar, colour(Palette::canvas)},
      {"the stage column's left margin", stageLeft + StageColumn::paddingX / 2.0, shot.height() / 3.0,
       colour(Palette::canvas)},
  };
}

// Where pictures for a person to look at are written.
QString artefactsDir() {
  const QString dir = QStringLiteral(QV_ARTEFACTS_DIR);
  QDir().mkpath(dir);
  return dir;
}

TEST_F(LiveStudioX11, TheWindowAndTheStageShowThePaletteColourOfTheStoredAppearance) {
  // An engine of this process may hold the desktop's chords from an earlier
  // test; the application would then show its red hint where the sidebar is sampled.
  HotkeyCenter::shared().unregisterAll();
  for (const auto& [mode, appearance] : {std::pair{"light", Appearance::light}, std::pair{"dark", Appearance::dark}}) {
    SCOPED_TRACE(mode);
    StudioApp app({"QV_FILE_CAMERA=" + clip_.toStdString()}, QString::fromLatin1(mode));
    std::string last;
    const QImage shown = app.awaitShot(
        [&](const QImage& shot) {
          return mismatches(windowColourSpots(shot, appearance), [&](double x, double y) { return shotPixel(shot, x, y); }, 3);
        },
        last);
    ASSERT_FALSE(shown.isNull()) << last;
    const QString path = artefactsDir() + QStringLiteral("/main-window-%1.png").arg(QLatin1String(mode));
    EXPECT_TRUE(shown.save(path)) << path.toStdString();
    std::printf("  picture for review: %s\n", qPrintable(path));
    EXPECT_EQ(app.close(), std::optional<int>(0));
  }
}

// Whatever sits at the settings path, the application opens its window at once
// on the default settings, keeps the user's file (left alone, or moved aside when
// it can't be read) and says so in a bar over the window.
TEST_F(LiveStudioX11, ASettingsPathHoldingNoReadableFileNeitherHoldsTheLaunchNorGetsLost) {
  const char garbageBytes[] = "\x7f" "ELF this is no settings file\n\x01\x02\x03\n[broken\n";
  const QByteArray garbage(garbageBytes, sizeof garbageBytes - 1);
  const auto entryKind = [](const QString& path) {
    struct stat s {};
    if (::lstat(QFile::encodeName(path).constData(), &s) != 0) return std::string("nothing");
    return std::string(S_ISFIFO(s.st_mode) ? "FIFO" : S_ISDIR(s.st_mode) ? "folder" : S_ISREG(s.st_mode) ? "file" : "other");
  };
  const struct {
    const char* name;
    std::function<void(const QString&)> make;
    std::string kindAfter;
  } cases[] = {
      {"a FIFO", [](const QString& p) { ASSERT_EQ(::mkfifo(QFile::encodeName(p).constData(), 0600), 0); }, "FIFO"},
      {"a folder", [](const QString& p) { ASSERT_TRUE(QDir().mkpath(p)); }, "folder"},
      {"a garbage file",
       [&](const QString& p) {
         QFile f(p);
         ASSERT_TRUE(f.open(QIODevice::WriteOnly));
         ASSERT_EQ(f.write(garbage), garbage.size());
       },
       "file"},
  };
  const Rgb amber = Rgb::of(Palette::amber.resolve(Appearance::dark).rgb() & 0xFFFFFF);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QElapsedTimer launched;
    launched.start();
    StudioApp app({"QV_FILE_CAMERA=" + clip_.toStdString()}, std::nullopt, [&c](const QString& defaultsFile) {
      QDir().mkpath(QFileInfo(defaultsFile).absolutePath());
      c.make(defaultsFile);
    });
    // A launch that waits on the settings path never shows its window (the tool
    // gives up after 20 s).
    ASSERT_TRUE(run(QV_CLOSE_WINDOW, {"--shown", "Quorvane"}, 30s)) << "no window";
    std::printf("  %s: window shown %lld ms after launch\n", c.name, static_cast<long long>(launched.elapsed()));

    // The bar runs along the top of the window, over the menu bar's row.
    std::string last;
    const QImage shown = app.awaitShot(
        [&](const QImage& shot) -> std::string {
          for (int y = 0; y < 120 && y < shot.height(); ++y)
            if (shotPixel(shot, shot.width() - 4, y).near(amber, 3) && shotPixel(shot, 4, y).near(amber, 3)) return {};
          return "no amber bar across the window's top";
        },
        last);
    ASSERT_FALSE(shown.isNull()) << last;
    const QString picture = artefactsDir() + QStringLiteral("/settings-notice-%1.png").arg(QString::fromLatin1(c.name).split(u' ').last());
    EXPECT_TRUE(shown.save(picture));
    std::printf("  picture for review: %s\n", qPrintable(picture));
    bool logged = false;
    while (!logged) {
      const auto line = app.readLine(5s);
      if (!line) break;
      logged = line->find("Settings file") != std::string::npos;
    }
    EXPECT_TRUE(logged) << "the log names the settings file";
    EXPECT_EQ(app.close(), std::optional<int>(0));

    EXPECT_EQ(entryKind(app.settingsFile()), c.kindAfter);
    const QDir folder = QFileInfo(app.settingsFile()).absoluteDir();
    const QStringList aside = folder.entryList({QStringLiteral("Quorvane.conf.unreadable-*")}, QDir::Files);
    if (c.kindAfter == "file") {
      ASSERT_EQ(aside.size(), 1) << folder.entryList().join(u' ').toStdString();
      QFile kept(folder.filePath(aside.front()));
      ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
      EXPECT_EQ(kept.readAll(), garbage);
      EXPECT_FALSE(UserDefaults(app.settingsFile()).openProblem().has_value()) << "the new settings file reads";
    } else {
      EXPECT_TRUE(aside.isEmpty());
    }
  }
}

// The recording chord belongs both to the Stage menu and to the engine's grab of
// the whole desktop; pressed in the focused window it must act once: a second
// action would stop the take it just started.
TEST_F(LiveStudioX11, ARecordingChordPressedInTheWindowActsOnce) {
  // An engine of this process may hold the desktop's chords from an earlier test.
  HotkeyCenter::shared().unregisterAll();
  StudioApp app({"QV_FILE_CAMERA=" + clip_.toStdString()});
  std::string last;
  ASSERT_FALSE(app.awaitShot(
                      [](const QImage& shot) { return showsProgram(shot) ? std::string() : "no program shown"; }, last)
                   .isNull())
      << last;
  ASSERT_TRUE(app.focus());

  const auto press = [] { return run("xdotool", {"key", "--clearmodifiers", "ctrl+shift+r"}, 30s); };
  ASSERT_TRUE(press());
  QStringList takes;
  ASSERT_TRUE(test::pollUntil([&] { return !(takes = takeFolders(app.home())).isEmpty(); }, 60s));
  ASSERT_EQ(takes.size(), 1);
  const QString manifest = takes.front() + QStringLiteral("/take.json");
  // Still recording: a second action would have stopped it and written the manifest.
  QThread::sleep(4);
  EXPECT_FALSE(QFileInfo::exists(manifest));

  ASSERT_TRUE(press());
  EXPECT_TRUE(test::pollUntil([&] { return QFileInfo::exists(manifest); }, 120s));
  EXPECT_EQ(takeFolders(app.home()), takes);
  EXPECT_EQ(app.close(), std::optional<int>(0));
}

TEST_F(LiveStudioX11, QuittingWhileRecordingWaitsForTheTakeWithAWindowSayingSo) {
  QTemporaryDir home;
  test::PrivateHome privateHome(home.filePath(QStringLiteral("home")));
  UserDefaults::setStandardPath(home.filePath(QStringLiteral("defaults.conf")));
  StudioEngine::Dependencies deps = clipEngine();
  AppDelegate delegate(std::move(deps));
  StudioEngine& engine = delegate.engine();
  std::vector<std::pair<bool, bool>> approvals;  // (takeSaved, finished on disk) at each approval
  QObject::connect(&delegate, &AppDelegate::terminateApproved, [&](bool takeSaved) {
    approvals.emplace_back(takeSaved, engine.takes().waitUntilTakeFinished(0ms));
  });
  delegate.applicationDidFinishLaunching();
  ASSERT_TRUE(pumpUntil([&] { return engine.sourcesRunning(); }, 60s)) << "capture never started";

  // Idle: quitting is approved at once.
  delegate.requestQuit();
  ASSERT_EQ(approvals, (std::vector<std::pair<bool, bool>>{{true, true}}));
  approvals.clear();

  engine.startRecording();
  ASSERT_TRUE(engine.isRecording()) << engine.errorMessage().value_or(QString()).toStdString();
  ASSERT_TRUE(pumpUntil([&] { return engine.recordElapsed() > 1.0; }, 60s));
  delegate.requestQuit();
  EXPECT_FALSE(engine.isRecording());
  EXPECT_TRUE(delegate.isSavingTake());
  const auto saving = [] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible() && w->windowTitle() == QString::fromUtf8("Saving the take…")) return true;
    return false;
  };
  EXPECT_TRUE(saving());
  delegate.requestQuit();  // asked again meanwhile: still one answer
  ASSERT_TRUE(pumpUntil([&] { return !approvals.empty(); }, 90s)) << "quitting was never approved";
  pumpUntil([] { return false; }, 300ms);
  // Approved once, only with the take on disk.
  EXPECT_EQ(approvals, (std::vector<std::pair<bool, bool>>{{true, true}}));
  ASSERT_TRUE(engine.takes().lastTake() || pumpUntil([&] { return engine.takes().lastTake().has_value(); }, 30s));
  EXPECT_TRUE(QFileInfo::exists(QDir(engine.takes().lastTake()->folder).filePath(QStringLiteral("take.json"))));
}

// The go-live sheet's stage-shape button can't change the stage under a take
// being recorded, and says why.
TEST_F(LiveStudioX11, TheSheetsShapeButtonWaitsForTheTakeToEnd) {
  QTemporaryDir home;
  test::PrivateHome privateHome(home.filePath(QStringLiteral("home")));
  UserDefaults::setStandardPath(home.filePath(QStringLiteral("defaults.conf")));
  StudioEngine::Dependencies deps = clipEngine();
  StudioEngine engine(std::move(deps));
  StudioSettings s = engine.settings();
  s.aspect = StageAspect::landscape;
  engine.setSettings(s);
  engine.start();
  ASSERT_TRUE(pumpUntil([&] { return engine.sourcesRunning(); }, 60s)) << "capture never started";

  StreamSetupView sheet(engine);
  sheet.selectPlatform(StreamPlatform::tiktok);
  ASSERT_FALSE(sheet.shapeWarning()->isHidden());
  EXPECT_TRUE(sheet.shapeButton()->isEnabled());

  engine.startRecording();
  ASSERT_TRUE(engine.isRecording()) << engine.errorMessage().value_or(QString()).toStdString();
  pumpUntil([] { return false; }, 100ms);
  EXPECT_FALSE(sheet.shapeButton()->isEnabled());
  EXPECT_EQ(sheet.shapeButton()->toolTip(), QStringLiteral("Stop recording to change the stage shape"));

  engine.stopRecording();
  ASSERT_TRUE(pumpUntil([&] { return !engine.isRecording() && !engine.takes().isFinishingTake(); }, 60s));
  EXPECT_TRUE(sheet.shapeButton()->isEnabled());
  EXPECT_EQ(sheet.shapeButton()->toolTip(), QStringLiteral("Change the stage shape to match TikTok"));
}


// The dock's record card through a real take: a click starts it, the card's menu
// pauses and resumes it, a click stops it, and the card waits, dimmed and deaf to
// clicks, until the take's files are written.
TEST_F(LiveStudioX11, TheRecordCardFollowsATakeFromItsStartUntilItIsSaved) {
  QTemporaryDir home;
  test::PrivateHome privateHome(home.filePath(QStringLiteral("home")));
  UserDefaults::setStandardPath(home.filePath(QStringLiteral("defaults.conf")));
  StudioEngine engine(clipEngine());
  StudioSettings s = engine.settings();
  s.fps = 24;
  engine.setSettings(s);
  engine.start();
  ASSERT_TRUE(pumpUntil([&] { return engine.sourcesRunning(); }, 60s)) << "capture never started";
  OutputDock dock(engine);
  dock.resize(1384, dock.sizeHint().height());
  dock.show();
  RecordCard& card = *dock.recordCard();
  const auto says = [&](const char* title, const char* help, const char* accessible) {
    EXPECT_EQ(card.content().title, QString::fromUtf8(title));
    EXPECT_EQ(card.toolTip(), QString::fromUtf8(help));
    EXPECT_EQ(card.accessibleName(), QString::fromUtf8(accessible));
    EXPECT_EQ(card.content().detail, QStringLiteral("1080p · 24 fps · separate tracks"));
  };
  const char* recordingHelp = "Stop recording and save the take (Ctrl+Shift+R). Right-click to pause (Ctrl+Shift+P)";
  const auto menuItem = [&]() -> QAction* {
    std::unique_ptr<QMenu> menu = card.makeMenu();
    if (!menu || menu->actions().size() != 1) return nullptr;
    QAction* item = menu->actions().front();
    item->setParent(&card);  // outlives the menu
    return item;
  };

  QTest::mouseClick(&card, Qt::LeftButton);
  ASSERT_TRUE(engine.isRecording()) << engine.errorMessage().value_or(QString()).toStdString();
  ASSERT_TRUE(pumpUntil([&] { return engine.recordElapsed() >= 1.0; }, 60s));
  says("Recording", recordingHelp, "Stop recording");
  EXPECT_EQ(card.content().state, clockText(engine.recordElapsed()));
  EXPECT_TRUE(card.content().state.startsWith(QStringLiteral("00:00:")));
  EXPECT_TRUE(card.content().active);

  QAction* pause = menuItem();
  ASSERT_NE(pause, nullptr);
  EXPECT_EQ(pause->text(), QStringLiteral("Pause"));
  EXPECT_EQ(pause->toolTip(), QStringLiteral("Pause recording without ending the take (Ctrl+Shift+P)"));
  pause->trigger();
  ASSERT_TRUE(engine.isPaused());
  says("Paused", recordingHelp, "Stop recording");
  EXPECT_TRUE(card.content().active);  // keeps the red tint
  QAction* resume = menuItem();
  ASSERT_NE(resume, nullptr);
  EXPECT_EQ(resume->text(), QStringLiteral("Resume"));
  EXPECT_EQ(resume->toolTip(), QStringLiteral("Continue recording (Ctrl+Shift+P)"));
  resume->trigger();
  EXPECT_FALSE(engine.isPaused());
  says("Recording", recordingHelp, "Stop recording");

  QTest::mouseClick(&card, Qt::LeftButton);
  ASSERT_FALSE(engine.isRecording());
  ASSERT_TRUE(engine.takes().isFinishingTake());
  says("Record", "Saving the last take…", "Start recording");
  EXPECT_EQ(card.content().state, QStringLiteral("Saving"));
  EXPECT_FALSE(card.isEnabled());
  QTest::mouseClick(&card, Qt::LeftButton);  // ignored while saving
  EXPECT_FALSE(engine.isRecording());
  EXPECT_EQ(card.makeMenu(), nullptr);

  ASSERT_TRUE(pumpUntil([&] { return !engine.takes().isFinishingTake(); }, 90s)) << "the take was never saved";
  says("Record", "Start recording the stage to a new take (Ctrl+Shift+R)", "Start recording");
  EXPECT_EQ(card.content().state, QStringLiteral("Ready"));
  EXPECT_TRUE(card.isEnabled());
  ASSERT_TRUE(engine.takes().lastTake().has_value());
  EXPECT_TRUE(QFileInfo::exists(QDir(engine.takes().lastTake()->folder).filePath(QStringLiteral("take.json"))));
}

// The studio's program preview in this process, on the engine capturing the test
// window and the clip camera: the grab of its window shows the composed program
// where the fitted picture lies, and the stage can be arranged over exactly that
// rectangle once capture runs.
TEST_F(LiveStudioX11, TheProgramPreviewShowsTheComposedProgram) {
  QTemporaryDir home;
  test::PrivateHome privateHome(home.filePath(QStringLiteral("home")));
  UserDefaults::setStandardPath(home.filePath(QStringLiteral("defaults.conf")));
  StudioEngine engine(clipEngine());
  ProgramPreview preview(engine);
  preview.resize(960, 700);
  preview.show();
  engine.start();

  const std::vector<Spot> spots = expectedSpots(engine.settings());
  const Size size = engine.settings().outputSize();
  std::string last = "the preview never showed a frame";
  const bool matched = pumpUntil(
      [&] {
        if (preview.picture()->shownSequence() == 0) return false;
        const QImage shot = preview.window()->grab().toImage();
        const QRect picture = preview.pictureRect();
        const double scale = picture.width() / size.width;
        last = mismatches(spots, [&](double x, double y) {
          const QRgb p = shot.pixel(std::clamp(int(picture.x() + x * scale), 0, shot.width() - 1),
                                    std::clamp(int(picture.y() + y * scale), 0, shot.height() - 1));
          return Rgb{qRed(p), qGreen(p), qBlue(p)};
        });
        return last.empty();
      },
      120s);
  ASSERT_TRUE(matched) << last << (engine.errorMessage() ? " engine: " + engine.errorMessage()->toStdString() : "");
  EXPECT_EQ(preview.pictureRect(), QRect(0, 80, 960, 540));
  ASSERT_TRUE(engine.sourcesRunning());
  ASSERT_TRUE(preview.dragOverlay());
  EXPECT_EQ(preview.dragOverlay()->geometry(), preview.pictureRect());
  EXPECT_FALSE(preview.capturePrompt()->isVisible());
}

// One real take seen by the take strip and the preview's frame: the running clock,
// the saving spinner, then the saved take with its two actions.
TEST_F(LiveStudioX11, TheTakeStripAndThePreviewsFrameFollowARealTake) {
  QTemporaryDir home;
  test::PrivateHome privateHome(home.filePath(QStringLiteral("home")));
  UserDefaults::setStandardPath(home.filePath(QStringLiteral("defaults.conf")));
  StudioEngine engine(clipEngine());
  engine.projects().setProjectName(QStringLiteral("Strip demo"));
  StudioSettings s = engine.settings();
  s.quality = 360;
  engine.setSettings(s);
  ProgramPreview preview(engine);
  TakeStrip strip(engine);
  std::vector<QString> revealed;
  strip.setReveal([&](const QString& file) { revealed.push_back(file); });
  preview.resize(640, 400);
  strip.resize(900, 44);
  preview.show();
  strip.show();
  engine.start();
  ASSERT_TRUE(pumpUntil([&] { return engine.sourcesRunning(); }, 60s)) << "capture never started";
  const int number = engine.projects().takeNumber();
  EXPECT_EQ(strip.titleLabel().text(), QStringLiteral("Next: Take %1").arg(number));

  engine.startRecording();
  ASSERT_TRUE(engine.isRecording()) << engine.errorMessage().value_or(QString()).toStdString();
  EXPECT_EQ(strip.titleLabel().text(), QStringLiteral("Take %1").arg(number));
  EXPECT_TRUE(strip.clockLabel().isVisible());
  EXPECT_EQ(strip.statusLabel().text(),
            QStringLiteral("Scene switches, moves, zooms and clicks are saved with each take"));
  // The frame turns red, easing there.
  EXPECT_EQ(preview.border().colour(), Palette::red);
  EXPECT_TRUE(preview.border().isEasing());
  // The clock runs in whole seconds as hh:mm:ss. A slow (sanitized) build may
  // show a second only between two looks, so it is read as a time, not matched.
  const auto shownSeconds = [&strip] {
    const QStringList parts = strip.clockLabel().text().split(u':');
    if (parts.size() != 3 || parts[0].size() != 2 || parts[1].size() != 2 || parts[2].size() != 2) return -1;
    return parts[0].toInt() * 3600 + parts[1].toInt() * 60 + parts[2].toInt();
  };
  ASSERT_TRUE(pumpUntil([&] { return shownSeconds() >= 2; }, 30s)) << strip.clockLabel().text().toStdString();

  engine.stopRecording();
  EXPECT_EQ(strip.statusLabel().text(), QString::fromUtf8("Saving take…"));
  EXPECT_TRUE(strip.spinner().isVisible());
  EXPECT_FALSE(strip.revealButton()->isVisible());
  ASSERT_TRUE(pumpUntil([&] { return !engine.takes().isFinishingTake() && engine.takes().lastTake().has_value(); }, 60s));
  pumpUntil([] { return false; }, 100ms);
  const TakeSummary take = *engine.takes().lastTake();
  EXPECT_EQ(strip.titleLabel().text(), QStringLiteral("Next: Take %1").arg(number + 1));
  EXPECT_EQ(strip.statusLabel().text(), QString::fromUtf8("Saved %1 · %2").arg(take.name, clockText(take.duration)));
  EXPECT_FALSE(strip.spinner().isVisible());
  ASSERT_TRUE(strip.revealButton()->isVisible());
  ASSERT_TRUE(strip.postButton()->isVisible());
  EXPECT_EQ(preview.border().colour(), Palette::wash(0.10));

  const QString movie = QDir(take.folder).filePath(QStringLiteral("program.mov"));
  QTest::mouseClick(strip.revealButton(), Qt::LeftButton);
  EXPECT_EQ(revealed, std::vector<QString>{movie});
  QTest::mouseClick(strip.postButton(), Qt::LeftButton);
  ASSERT_TRUE(engine.takes().socialPost());
  EXPECT_EQ(engine.takes().socialPost()->file, movie);
  EXPECT_EQ(engine.takes().socialPost()->title, QStringLiteral("Strip demo"));
}

// ---- the pointer, clicks, the zoom key and the area outline --------------------

// Moves the pointer to share `p` of the captured monitor.
bool pointerTo(Point p) {
  return run("xdotool",
             {"mousemove", "--sync", std::to_string(int(p.x * capturedWidth)), std::to_string(int(p.y * capturedHeight))},
             30s);
}

// Where the program frame (pixels from its top-left) shows share `p` of the
// captured monitor, unzoomed.
Point framePointOf(Point p, const StudioSettings& settings) {
  const Rect picture = capturedPicture(settings);
  return {picture.x + p.x * picture.width, picture.y + p.y * picture.height};
}

Rgb windowColourAt(Point p) { return Rgb::of(p.x < 0.5 && p.y < 0.5 ? windowCorner : windowFill); }

// The largest channel difference from `background` among the pixels within
// `radius` of `centre`: large where the pointer's picture is drawn over a
// flat colour.
template <typename PixelAt>
int largestDeviation(PixelAt pixelAt, Point centre, int radius, const Rgb& background) {
  int most = 0;
  for (int dy = -radius; dy <= radius; ++dy)
    for (int dx = -radius; dx <= radius; ++dx) {
      const Rgb c = pixelAt(centre.x + dx, centre.y + dy);
      most = std::max({most, std::abs(c.r - background.r), std::abs(c.g - background.g), std::abs(c.b - background.b)});
    }
  return most;
}

// `r` with every edge moved out by `by` (in by a negative `by`).
Rect grown(const Rect& r, double by) { return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by}; }
bool holds(const Rect& r, Point p) { return p.x >= r.minX() && p.x < r.maxX() && p.y >= r.minY() && p.y < r.maxY(); }

// A pixel of a click mark's light blue (0x6BB3FF, or the right clicks' cyan set below, blended) over the window's
// red; neither the red, the pointer's black and white nor their blends pass.
// Only places on the red are checked.
bool clickColoured(const Rgb& c) { return c.r < 200 && c.g > 110 && c.b > 150; }

// Click-coloured pixels within `radius` of `centre` (frame pixels), on a grid
// of two frame pixels.
template <typename PixelAt>
int clickColouredNear(PixelAt pixelAt, Point centre, int radius) {
  int n = 0;
  for (int dy = -radius; dy <= radius; dy += 2)
    for (int dx = -radius; dx <= radius; dx += 2)
      if (dx * dx + dy * dy <= radius * radius && clickColoured(pixelAt(centre.x + dx, centre.y + dy))) ++n;
  return n;
}

// Shares of the captured monitor visited in turn. Each step is longer than the
// pointer smoother's snapping distance (0.35 of the content), so the drawn
// pointer lands on the new place at once; all lie on the window's red, away
// from its blue quarter and from the camera bubble.
const std::vector<Point> pointerPath = {{0.62, 0.22}, {0.2, 0.7}, {0.85, 0.45}, {0.3, 0.9}, {0.75, 0.15}, {0.55, 0.62}};

std::string shareText(Point p) { return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")"; }

// The path's places must stay clear of the camera bubble and the quarter for
// the checks below to mean anything.
void expectPathClearOfTheCamera(const StudioSettings& settings) {
  const Rect camera = defaultLayout(settings).camera;
  for (Point p : pointerPath) {
    const Point f = framePointOf(p, settings);
    EXPECT_FALSE(holds(grown(camera, 60), f))
        << shareText(p) << " lies on the camera";
    EXPECT_FALSE(p.x < 0.56 && p.y < 0.56) << shareText(p) << " lies on or near the blue quarter";
  }
}

// Settings for the application whose first scene captures the first monitor
// whole and whose second an area of it.
constexpr Rect outlinedArea{200, 150, 480, 360};
StudioSettings sceneSettings() {
  StudioSettings s;
  s.ensureScenes();
  while (s.scenes.size() < 2) s.scenes.push_back(s.scenes.front()), s.scenes.back().id = QUuid::createUuid();
  SceneSources display;
  display.captureKind = CaptureKind::display;
  SceneSources area;
  area.captureKind = CaptureKind::area;
  area.area = outlinedArea;
  s.scenes[0].sources = display;
  s.scenes[1].sources = area;
  s.scenes[1].name = QStringLiteral("Area");
  s.activeSceneID = s.scenes[0].id;
  // Marks that last long enough for a shot of the window; clicks that keep the
  // whole picture, so every place maps as unzoomed.
  s.clickDuration = 4;
  s.autoZoom = false;
  // Right clicks get a colour of their own, light as the left one's.
  s.rightClickColorHex = 0x5CE1E6;
  return s;
}

// What xwininfo says of the window titled `title`: its place and whether it is
// shown; nothing when there is no such window.
struct WindowState {
  QRect frame;
  bool viewable = false;
};
std::optional<WindowState> windowState(const std::string& title) {
  const auto info = start("xwininfo", {"-name", title});
  WindowState state;
  bool any = false;
  std::map<std::string, int> numbers;
  while (const auto line = info->readLine(10s)) {
    const auto colon = line->find(':');
    if (colon == std::string::npos) continue;
    std::string key = line->substr(0, colon);
    key.erase(0, key.find_first_not_of(' '));
    const std::string value = line->substr(colon + 1);
    if (key == "Map State") {
      any = true;
      state.viewable = value.find("IsViewable") != std::string::npos;
    } else {
      try {
        numbers[key] = std::stoi(value);
      } catch (...) {
      }
    }
  }
  info->wait(10s);
  if (!any) return std::nullopt;
  state.frame = QRect(numbers["Absolute upper-left X"], numbers["Absolute upper-left Y"], numbers["Width"],
                      numbers["Height"]);
  return state;
}

// The real application, driven as a user would with xdotool: the pointer shows
// where the layout maps it, holding the zoom key zooms toward it, a take logs
// the pointer's path and every click (the first one too), each click is marked
// on the stage, and a captured area gets its outline.
TEST_F(LiveStudioX11, TheApplicationFollowsThePointerItsClicksAndTheZoomKey) {
  HotkeyCenter::shared().unregisterAll();
  const StudioSettings settings = sceneSettings();
  StudioApp app({"QV_FILE_CAMERA=" + clip_.toStdString()}, std::nullopt, [&settings](const QString& defaultsFile) {
    UserDefaults::setStandardPath(defaultsFile);
    settings.save();
    UserDefaults::standard().sync();
  });
  expectPathClearOfTheCamera(settings);
  std::string last;
  const QImage first = app.awaitShot(
      [&](const QImage& shot) {
        const std::optional<ShownProgram> program = shownProgram(shot, settings);
        if (!program) return std::string("the program isn't in the window");
        return mismatches(expectedSpots(settings), [&](double x, double y) { return program->pixel(shot, x, y); });
      },
      last);
  ASSERT_FALSE(first.isNull()) << last;
  const ShownProgram program = *shownProgram(first, settings);
  const auto inShot = [&](const QImage& shot) {
    return [&shot, &program](double x, double y) { return program.pixel(shot, x, y); };
  };

  // The pointer along the path, in the window's preview.
  std::optional<Point> previous;
  for (Point p : pointerPath) {
    SCOPED_TRACE(shareText(p));
    ASSERT_TRUE(pointerTo(p));
    const QImage shown = app.awaitShot(
        [&](const QImage& shot) -> std::string {
          // A few pixels of the shot around the point: the preview is scaled down.
          const int at = largestDeviation(inShot(shot), framePointOf(p, settings), 8, windowColourAt(p));
          if (at <= 90) return "no pointer drawn there (" + std::to_string(at) + ")";
          if (previous && largestDeviation(inShot(shot), framePointOf(*previous, settings), 8,
                                           windowColourAt(*previous)) > tolerance)
            return "the pointer still shows at " + shareText(*previous);
          return {};
        },
        last);
    EXPECT_FALSE(shown.isNull()) << last;
    previous = p;
  }
  const QString pointerShot = artefactsDir() + QStringLiteral("/pointer-in-preview.png");
  app.shot().save(pointerShot);
  std::printf("  picture for review: %s\n", qPrintable(pointerShot));

  // Holding the zoom key (Alt alone) with another program in front zooms toward
  // the pointer: with the pointer low on the right, a place a fifth in from the
  // picture's top-left corner shows the red fill instead of the blue quarter,
  // while the picture's very corner still shows the quarter.
  const auto captured = windowNamed("captured");
  ASSERT_TRUE(captured);
  ASSERT_TRUE(run("xdotool", {"windowfocus", "--sync", *captured}, 30s));
  const Point held{0.75, 0.62};
  ASSERT_TRUE(pointerTo(held));
  const Rect picture = capturedPicture(settings);
  const auto pictureSpot = [&](const char* what, double u, double v, uint32_t colour) {
    return Spot{what, picture.x + u * picture.width, picture.y + v * picture.height, Rgb::of(colour)};
  };
  const std::vector<Spot> unzoomed = {pictureSpot("a fifth in", 0.2, 0.2, windowCorner)};
  const std::vector<Spot> zoomed = {pictureSpot("a fifth in", 0.2, 0.2, windowFill),
                                    pictureSpot("the corner", 0.03, 0.03, windowCorner)};
  EXPECT_EQ(mismatches(unzoomed, inShot(app.shot())), "");
  ASSERT_TRUE(run("xdotool", {"keydown", "alt"}, 30s));
  const QImage zoomedShot = app.awaitShot([&](const QImage& shot) { return mismatches(zoomed, inShot(shot)); }, last);
  ASSERT_TRUE(run("xdotool", {"keyup", "alt"}, 30s));
  EXPECT_FALSE(zoomedShot.isNull()) << "holding the zoom key never zoomed: " << last;
  const QString zoomShot = artefactsDir() + QStringLiteral("/zoom-key-held.png");
  zoomedShot.save(zoomShot);
  std::printf("  picture for review: %s\n", qPrintable(zoomShot));
  // Released: back to the whole picture once the automatic zoom's hold is over.
  EXPECT_FALSE(app.awaitShot([&](const QImage& shot) { return mismatches(unzoomed, inShot(shot)); }, last).isNull())
      << last;

  // A take, started with the window in front (as after pressing Record in it):
  // the pointer rests at each place of the path and clicks at most of them.
  ASSERT_TRUE(app.focus());
  ASSERT_TRUE(pointerTo(pointerPath.front()));
  ASSERT_TRUE(run("xdotool", {"key", "--clearmodifiers", "ctrl+shift+r"}, 30s));
  QStringList takes;
  ASSERT_TRUE(test::pollUntil([&] { return !(takes = takeFolders(app.home())).isEmpty(); }, 60s));
  QThread::msleep(800);  // the take's clock has started
  struct Click {
    Point at;
    bool right;
  };
  std::vector<Click> clicks;
  for (size_t i = 0; i < pointerPath.size(); ++i) {
    const Point p = pointerPath[i];
    ASSERT_TRUE(pointerTo(p));
    QThread::msleep(350 * test::slowdown);  // a few ticks log the pointer at rest
    if (i == 3) continue;
    const Point f = framePointOf(p, settings);
    EXPECT_LT(clickColouredNear(inShot(app.shot()), f, 40), 6) << "a mark before the click at " << shareText(p);
    const bool right = i == 2;
    ASSERT_TRUE(run("xdotool", {"click", right ? "3" : "1"}, 30s));
    clicks.push_back({p, right});
    const QImage marked = app.awaitShot(
        [&](const QImage& shot) {
          const int n = clickColouredNear(inShot(shot), f, 40);
          return n >= 15 ? std::string() : "no click mark around the click (" + std::to_string(n) + " pixels)";
        },
        last);
    EXPECT_FALSE(marked.isNull()) << "click " << clicks.size() << " at " << shareText(p) << ": " << last;
    if (!marked.isNull())
      std::printf("  click %zu: mark of %d pixels\n", clicks.size(), clickColouredNear(inShot(marked), f, 40));
    if (clicks.size() == 1 && !marked.isNull()) {
      const QString path = artefactsDir() + QStringLiteral("/first-click-of-take.png");
      marked.save(path);
      std::printf("  picture for review: %s\n", qPrintable(path));
    }
  }
  ASSERT_TRUE(run("xdotool", {"key", "--clearmodifiers", "ctrl+shift+r"}, 30s));
  ASSERT_EQ(takes.size(), 1);
  const QString folder = takes.front();
  ASSERT_TRUE(test::pollUntil([&] { return QFileInfo::exists(folder + QStringLiteral("/take.json")); }, 120s));

  const auto manifest = readTakeManifest(folder);
  const auto events = readTakeEvents(folder);
  ASSERT_TRUE(manifest);
  ASSERT_TRUE(events);
  EXPECT_TRUE(manifest->cursorDrawnByApp);
  const auto pixelsApart = [](Point a, Point b) {
    return std::hypot((a.x - b.x) * capturedWidth, (a.y - b.y) * capturedHeight);
  };

  // Every click, the first one too, at its place and with its button.
  std::vector<TakeEvent> logged;
  for (const TakeEvent& e : *events)
    if (e.kind == TakeEvent::Kind::click) logged.push_back(e);
  ASSERT_EQ(logged.size(), clicks.size());
  for (size_t i = 0; i < clicks.size(); ++i) {
    SCOPED_TRACE("click " + std::to_string(i));
    ASSERT_TRUE(logged[i].x && logged[i].y);
    EXPECT_LE(pixelsApart({*logged[i].x, *logged[i].y}, clicks[i].at), 2.0);
    EXPECT_EQ(logged[i].right.value_or(false), clicks[i].right);
  }

  // The cursor events follow the path: each lies on one of its places, in the
  // path's order, and every place has some.
  std::vector<std::vector<double>> timesAt(pointerPath.size());
  size_t place = 0;
  int cursorEvents = 0;
  for (const TakeEvent& e : *events) {
    if (e.kind != TakeEvent::Kind::cursor) continue;
    ++cursorEvents;
    ASSERT_TRUE(e.x && e.y);
    // The take opens with wherever the pointer was left before the path began.
    if (cursorEvents == 1 && pixelsApart({*e.x, *e.y}, pointerPath.front()) > 2.0) continue;
    while (place < pointerPath.size() && pixelsApart({*e.x, *e.y}, pointerPath[place]) > 2.0) ++place;
    ASSERT_LT(place, pointerPath.size()) << "a cursor event off the path at " << shareText({*e.x, *e.y}) << ", t "
                                         << e.t;
    timesAt[place].push_back(e.t);
  }
  std::printf("  take: %d cursor events, %zu clicks\n", cursorEvents, logged.size());
  EditDocument doc;
  doc.duration = manifest->duration;
  doc.settings = manifest->settings;
  const TimelineEvaluator evaluator(doc, manifest, *events);
  double worst = 0;
  for (size_t i = 0; i < pointerPath.size(); ++i) {
    SCOPED_TRACE(shareText(pointerPath[i]));
    ASSERT_GE(timesAt[i].size(), test::slowdown == 1 ? 3u : 1u) << "the pointer rested there without cursor events";
    // The replay joins samples at most 0.3 s apart; a sanitized build ticks a
    // few times a second, so there the events alone are checked.
    if (test::slowdown > 1) continue;
    const double t = (timesAt[i].front() + timesAt[i].back()) / 2;
    const std::optional<Point> replayed = evaluator.cursor(t, false);
    ASSERT_TRUE(replayed) << "no pointer at " << t << " s of a " << manifest->duration << " s take";
    worst = std::max(worst, pixelsApart(*replayed, pointerPath[i]));
    EXPECT_LE(pixelsApart(*replayed, pointerPath[i]), 2.0);
  }
  std::printf("  the evaluator's pointer at the path's %zu places: at most %.2f px off\n", pointerPath.size(), worst);

  // The area scene (its hot key) shows the outline around the area; the display
  // scene takes it away again.
  const std::string outline = "Quorvane area outline";
  const auto shownOutline = [&] {
    const auto state = windowState(outline);
    return state && state->viewable;
  };
  EXPECT_FALSE(shownOutline());
  ASSERT_TRUE(run("xdotool", {"key", "--clearmodifiers", "super+shift+2"}, 30s));
  ASSERT_TRUE(test::pollUntil(shownOutline, 30s)) << "no outline around the captured area";
  const auto around = windowState(outline);
  ASSERT_TRUE(around);
  std::printf("  outline window: %dx%d+%d+%d\n", around->frame.width(), around->frame.height(), around->frame.x(),
              around->frame.y());
  const int pad = AreaOutline::pad;
  EXPECT_EQ(around->frame, QRect(int(outlinedArea.x) - pad, int(outlinedArea.y) - pad - AreaOutline::tabStrip,
                                 int(outlinedArea.width) + 2 * pad, int(outlinedArea.height) + 2 * pad + AreaOutline::tabStrip));
  ASSERT_TRUE(run("xdotool", {"key", "--clearmodifiers", "super+shift+1"}, 30s));
  EXPECT_TRUE(test::pollUntil([&] { return !shownOutline(); }, 30s)) << "the outline stayed with a display captured";
  EXPECT_EQ(app.close(), std::optional<int>(0));
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

// The camera daemon's recorded output: every frame's digest, in order.
std::vector<uint64_t> recordedCameraFrames(const QString& path) {
  QFile file(path);
  std::vector<uint64_t> digests;
  if (!file.open(QIODevice::ReadOnly)) return digests;
  camera::TestFrameRecord record;
  while (file.read(reinterpret_cast<char*>(&record), sizeof record) == qint64(sizeof record)) {
    if (record.magic != camera::TestFrameRecord().magic) break;
    digests.push_back(record.digest);
    if (record.rowsFollow && !file.skip(qint64(record.bytesPerRow) * record.height)) break;
  }
  return digests;
}

// Pixels of the title bar's right half in the colour of `colour`, either appearance.
int titleBarPixels(const QImage& shot, const DynamicColor& colour, int tolerance) {
  int top = 0;
  while (top < shot.height() / 4 && !shotPixel(shot, 4, top).near(Rgb::of(Palette::surface.resolve(Appearance::light).rgb() & 0xFFFFFF), 3) &&
         !shotPixel(shot, 4, top).near(Rgb::of(Palette::surface.resolve(Appearance::dark).rgb() & 0xFFFFFF), 3))
    ++top;
  int count = 0;
  for (int y = top; y < top + TitleBar::barHeight && y < shot.height(); ++y)
    for (int x = shot.width() / 2 + TitleBar::chooserWidth / 2; x < shot.width(); ++x) {
      const Rgb seen = shotPixel(shot, x, y);
      for (Appearance a : {Appearance::light, Appearance::dark})
        if (seen.near(Rgb::of(colour.resolve(a).rgb() & 0xFFFFFF), tolerance)) {
          ++count;
          break;
        }
    }
  return count;
}

// The daemon answers, but no loopback device carries the camera's label (this
// machine loads no kernel modules): call applications would see nothing, so
// the pill must not say ready, and the switch, pressed, stays off and says why.
TEST_F(LiveStudioX11, WithTheDaemonButNoLabelledDeviceTheCameraIsNotReadyAndItsSwitchStaysOff) {
  if (QDir(QStringLiteral("/sys/class/video4linux")).exists())
    for (const QString& entry : QDir(QStringLiteral("/sys/class/video4linux")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
      QFile name(QStringLiteral("/sys/class/video4linux/%1/name").arg(entry));
      if (name.open(QIODevice::ReadOnly) && name.readAll().trimmed() == "Quorvane Camera")
        GTEST_SKIP() << "this machine has the labelled device";
    }
  QTemporaryDir runtime;
  QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  const QString frames = runtime.filePath(QStringLiteral("camera-frames"));
  const QString readers = runtime.filePath(QStringLiteral("camera-readers"));
  QFile(readers).open(QIODevice::WriteOnly);
  // A call application reading the camera: whatever it would be shown is recorded.
  QFile reader(readers);
  ASSERT_TRUE(reader.open(QIODevice::ReadOnly));
  const auto daemon = start("env", {"XDG_RUNTIME_DIR=" + runtime.path().toStdString(), QV_CAMERA_DAEMON, "--test-output",
                                    frames.toStdString(), "--test-readers", readers.toStdString()});
  const std::string socket = runtime.filePath(QStringLiteral("quorvane-camera.sock")).toStdString();
  ASSERT_TRUE(test::pollUntil([&] { return VirtualCameraSink::findDevice(socket); }, 20s)) << "the daemon never answered";

  StudioApp app({"QV_FILE_CAMERA=" + clip_.toStdString(), "XDG_RUNTIME_DIR=" + runtime.path().toStdString()});
  std::string last;
  const QImage shown = app.awaitShot(
      [](const QImage& shot) { return showsProgram(shot) ? std::string() : "no program shown"; }, last);
  ASSERT_FALSE(shown.isNull()) << last;
  const QString path = artefactsDir() + QStringLiteral("/camera-without-device.png");
  EXPECT_TRUE(shown.save(path));
  std::printf("  picture for review: %s\n", qPrintable(path));
  EXPECT_EQ(titleBarPixels(shown, Palette::accent, 6), 0) << "the pill shows the ready camera's accent";
  EXPECT_GT(titleBarPixels(shown, Palette::textTertiary, 6), 10) << "no grey dot of a camera that isn't ready";

  ASSERT_TRUE(app.focus());
  ASSERT_TRUE(run("xdotool", {"key", "--clearmodifiers", "ctrl+shift+v"}, 30s));
  const std::string sentence =
      "quorvane: The virtual camera isn't installed yet. Choose Install Camera under Virtual camera in the inspector's "
      "Camera tab.";
  bool said = false;
  for (QDeadlineTimer deadline(30s); !said && !deadline.hasExpired();)
    if (const auto line = app.readLine(1s)) said = *line == sentence;
  EXPECT_TRUE(said) << "the switch didn't say why it stays off";
  QThread::sleep(3);
  // The call application saw only the daemon's own placeholder.
  const std::vector<uint64_t> recorded = recordedCameraFrames(frames);
  ASSERT_GT(recorded.size(), 30u);
  EXPECT_TRUE(std::all_of(recorded.begin(), recorded.end(), [&](uint64_t d) { return d == recorded.front(); }))
      << "the program reached a camera call applications can't see";
  EXPECT_EQ(app.close(), std::optional<int>(0));
}

}  // namespace
}  // namespace qv
