// The live studio end to end, on the private X server and sound server the
// wrapper starts: a window of known colours fills the captured monitor, a clip
// of one solid colour stands in for the camera, and the program frames must show
// both where the layout puts them — first as the engine hands them to its
// outputs, then in the real application's window. Quitting while recording waits
// for the take.
#include "Spawned.h"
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
#include "engine/StudioEngine.h"
#include "model/Appearance.h"
#include "model/LayoutGeometry.h"
#include "outputs/PreviewOutput.h"
#include "platform/Paths.h"
#include "platform/UserDefaults.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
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
#include <memory>
#include <sstream>

namespace qv {
namespace {

using namespace std::chrono_literals;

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

// Outside programs, named where they are started (the repo check reads the names).
bool run(const std::string& program, const std::vector<std::string>& arguments, std::chrono::milliseconds timeout) {
  return test::runProgram(program, arguments, timeout);
}
std::unique_ptr<test::Spawned> start(const std::string& program, const std::vector<std::string>& arguments) {
  return std::make_unique<test::Spawned>(program, arguments);
}

// The id of the top-level window titled exactly `title`, once it is mapped.
// (import itself would wait for a mouse click when given a window not there yet.)
std::optional<std::string> windowNamed(const std::string& title) {
  const auto search = start("xdotool", {"search", "--onlyvisible", "--name", "^" + title + "$"});
  auto id = search->readLine(10s);
  search->wait(10s);
  if (!id || id->empty()) return std::nullopt;
  return id;
}

class LiveStudioX11 : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = new QTemporaryDir;
    clip_ = dir_->filePath(QStringLiteral("green-camera.mp4"));
    // Two seconds of one colour; the file camera plays it in a loop.
    ASSERT_TRUE(run("ffmpeg", {"-hide_banner", "-loglevel", "error", "-f", "lavfi", "-i",
                                            "color=c=0x" + hex(cameraColour) + ":s=640x360:r=30", "-t", "2",
                                            "-c:v", "libx264", "-pix_fmt", "yuv420p", clip_.toStdString()},
                                 60s))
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
  EXPECT_TRUE(pumpUntil([&] { return !engine.cameras().empty(); }, 30s));
  ASSERT_EQ(engine.cameras().size(), 1u);
  EXPECT_EQ(engine.cameras().front().name, QStringLiteral("green-camera"));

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

// The real application on the private server with a fresh home, its window on
// the second monitor (away from the captured one). Its output and error lines
// come to readLine().
class StudioApp {
 public:
  // `appearance`, when given, is stored as the appearance choice before launch.
  explicit StudioApp(const std::vector<std::string>& environment, const std::optional<QString>& appearance = {}) {
    const std::string h = home_.path().toStdString();
    QDir().mkpath(home_.filePath(QStringLiteral("home")));
    if (appearance) {
      UserDefaults defaults(home_.filePath(QStringLiteral("config/Quorvane/Quorvane.conf")));
      defaults.setString(appearanceModeKey, *appearance);
      defaults.sync();
    }
    // Its own runtime folder: no other application of the test machine's user
    // can take its place as the running one.
    std::vector<std::string> args{"QT_QPA_PLATFORM=xcb", "HOME=" + h + "/home", "XDG_CONFIG_HOME=" + h + "/config",
                                  "XDG_DATA_HOME=" + h + "/data", "XDG_STATE_HOME=" + h + "/state",
                                  "XDG_CACHE_HOME=" + h + "/cache", "XDG_RUNTIME_DIR=" + h};
    args.insert(args.end(), environment.begin(), environment.end());
    for (const std::string& a : {std::string("sh"), std::string("-c"), std::string("exec \"$0\" \"$@\" 2>&1"),
                                 std::string(QV_QUORVANE), std::string("-qwindowgeometry"),
                                 std::string("1384x844+1400+100")})
      args.push_back(a);
    process_ = start("env", args);
    EXPECT_TRUE(process_->started());
  }
  ~StudioApp() { process_->kill(); }

  // A picture of the window; null while there is no window yet.
  QImage shot() {
    if (!window_) window_ = windowNamed("Quorvane");
    if (!window_) return {};
    const QString path = home_.filePath(QStringLiteral("window.png"));
    QFile::remove(path);
    if (!run("import", {"-window", *window_, path.toStdString()}, 30s)) return {};
    return QImage(path);
  }

  // The application's home folder.
  QString home() const { return home_.filePath(QStringLiteral("home")); }
  // Gives the window the keyboard focus (there is no window manager to do it).
  bool focus() {
    if (!window_) window_ = windowNamed("Quorvane");
    return window_ && run("xdotool", {"windowfocus", "--sync", *window_}, 30s);
  }

  // Whether the application has ended by itself.
  bool ended() { return process_->wait(0ms).has_value(); }

  // The first shot of the window in which `mismatches` finds nothing, taken
  // every 300 ms for up to two minutes; null when none came, with the last
  // shot's mismatches in `last`.
  QImage awaitShot(const std::function<std::string(const QImage&)>& mismatches, std::string& last) {
    last = "the window was never seen";
    QDeadlineTimer deadline(120s);
    while (!deadline.hasExpired() && !ended()) {
      QThread::msleep(300);
      const QImage shot = this->shot();
      if (shot.isNull()) continue;
      last = mismatches(shot);
      if (last.empty()) return shot;
    }
    return {};
  }
  std::optional<std::string> readLine(std::chrono::milliseconds timeout) { return process_->readLine(timeout); }

  // Closes the window; the exit code. A close request can be lost on a bare X
  // server (no window manager), so it is sent again every few seconds, as a
  // user would click again.
  std::optional<int> close() {
    std::optional<int> exitCode;
    for (int attempt = 0; attempt < 20 && !exitCode; ++attempt) {
      run(QV_CLOSE_WINDOW, {"Quorvane"}, 30s);
      exitCode = process_->wait(3s);
    }
    return exitCode;
  }

 private:
  QTemporaryDir home_;
  std::unique_ptr<test::Spawned> process_;
  std::optional<std::string> window_;
};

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

// Every take folder under the projects root of `home`, by path.
QStringList takeFolders(const QString& home) {
  QStringList takes;
  const QDir root(home + QStringLiteral("/Videos/Quorvane"));
  for (const QFileInfo& project : root.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    for (const QFileInfo& take : QDir(project.filePath()).entryInfoList({QStringLiteral("Take *")}, QDir::Dirs))
      takes << take.filePath();
  }
  return takes;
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
    approvals.emplace_back(takeSaved, engine.waitUntilTakeFinished(0ms));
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
  ASSERT_TRUE(engine.lastTake() || pumpUntil([&] { return engine.lastTake().has_value(); }, 30s));
  EXPECT_TRUE(QFileInfo::exists(QDir(engine.lastTake()->folder).filePath(QStringLiteral("take.json"))));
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
  ASSERT_TRUE(pumpUntil([&] { return !engine.isRecording() && !engine.isFinishingTake(); }, 60s));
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
  ASSERT_TRUE(engine.isFinishingTake());
  says("Record", "Saving the last take…", "Start recording");
  EXPECT_EQ(card.content().state, QStringLiteral("Saving"));
  EXPECT_FALSE(card.isEnabled());
  QTest::mouseClick(&card, Qt::LeftButton);  // ignored while saving
  EXPECT_FALSE(engine.isRecording());
  EXPECT_EQ(card.makeMenu(), nullptr);

  ASSERT_TRUE(pumpUntil([&] { return !engine.isFinishingTake(); }, 90s)) << "the take was never saved";
  says("Record", "Start recording the stage to a new take (Ctrl+Shift+R)", "Start recording");
  EXPECT_EQ(card.content().state, QStringLiteral("Ready"));
  EXPECT_TRUE(card.isEnabled());
  ASSERT_TRUE(engine.lastTake().has_value());
  EXPECT_TRUE(QFileInfo::exists(QDir(engine.lastTake()->folder).filePath(QStringLiteral("take.json"))));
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
  engine.setProjectName(QStringLiteral("Strip demo"));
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
  const int number = engine.takeNumber();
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
  ASSERT_TRUE(pumpUntil([&] { return !engine.isFinishingTake() && engine.lastTake().has_value(); }, 60s));
  pumpUntil([] { return false; }, 100ms);
  const TakeSummary take = *engine.lastTake();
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
  ASSERT_TRUE(engine.socialPost());
  EXPECT_EQ(engine.socialPost()->file, movie);
  EXPECT_EQ(engine.socialPost()->title, QStringLiteral("Strip demo"));
}

}  // namespace
}  // namespace qv
