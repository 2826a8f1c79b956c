// The live studio end to end, on the private X server and sound server the
// wrapper starts: a window of known colours fills the captured monitor, a clip
// of one solid colour stands in for the camera, and the program frames must show
// both where the layout puts them — first as the engine hands them to its
// outputs, then in the real application's window.
#include "Spawned.h"
#include "app/LivePreviewWidget.h"
#include "engine/StudioEngine.h"
#include "model/LayoutGeometry.h"
#include "outputs/PreviewOutput.h"
#include "platform/UserDefaults.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <cmath>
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
std::vector<Spot> expectedSpots(const StudioSettings& settings) {
  const LayoutFrame frame =
      resolvedLayoutFrame(StageScene::screenAndCamera, settings.layoutParams(), settings.outputSize());
  // The captured picture keeps its own shape inside the screen's place.
  const Rect picture = aspectFitRect(double(capturedWidth) / capturedHeight, frame.screen);
  return {
      {"the window's top-left quarter", picture.x + picture.width * 0.25, picture.y + picture.height * 0.25,
       Rgb::of(windowCorner)},
      {"the window's fill (lower right)", picture.x + picture.width * 0.75, picture.y + picture.height * 0.75,
       Rgb::of(windowFill)},
      {"the camera", frame.camera.midX(), frame.camera.midY(), Rgb::of(cameraColour)},
  };
}

constexpr int tolerance = 28;

// Empty when every spot shows its colour; otherwise what was seen instead.
template <typename PixelAt>
std::string mismatches(const std::vector<Spot>& spots, PixelAt pixelAt) {
  std::ostringstream out;
  for (const Spot& s : spots) {
    const Rgb seen = pixelAt(s.x, s.y);
    if (!seen.near(s.colour, tolerance))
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

// The id of the top-level window titled exactly `title`, once it is mapped.
// (import itself would wait for a mouse click when given a window not there yet.)
std::optional<std::string> windowNamed(const std::string& title) {
  test::Spawned search("xdotool", {"search", "--onlyvisible", "--name", "^" + title + "$"});
  auto id = search.readLine(10s);
  search.wait(10s);
  if (!id || id->empty()) return std::nullopt;
  return id;
}

class LiveStudioX11 : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = new QTemporaryDir;
    clip_ = dir_->filePath(QStringLiteral("green-camera.mp4"));
    // Two seconds of one colour; the file camera plays it in a loop.
    ASSERT_TRUE(test::runProgram("ffmpeg", {"-hide_banner", "-loglevel", "error", "-f", "lavfi", "-i",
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
  StudioEngine::Dependencies deps;
  deps.cameraDiscovery = makeCameraDiscovery({clip_});
  deps.loadVisionModels = false;
  deps.watchDevices = false;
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
  ASSERT_TRUE(matched) << last << (engine.errorMessage() ? " engine: " + engine.errorMessage()->toStdString() : "");
  EXPECT_EQ(shown.width(), int(size.width));
  EXPECT_EQ(shown.height(), int(size.height));
  EXPECT_TRUE(engine.sourcesRunning());
  // The device list is published on its own turn of the event loop.
  EXPECT_TRUE(pumpUntil([&] { return !engine.cameras().empty(); }, 30s));
  ASSERT_EQ(engine.cameras().size(), 1u);
  EXPECT_EQ(engine.cameras().front().name, QStringLiteral("green-camera"));

  // The preview receives the same program.
  const PixelBuffer previewed = engine.previewOutput().latestFrame().frame;
  ASSERT_FALSE(previewed.isNull());
  EXPECT_EQ(mismatches(spots, [&](double x, double y) { return framePixel(previewed, x, y); }), "");
}

TEST_F(LiveStudioX11, TheApplicationWindowShowsTheLiveProgram) {
  QTemporaryDir home;
  const std::string h = home.path().toStdString();
  QDir().mkpath(home.filePath(QStringLiteral("home")));
  // The window goes onto the second monitor, away from the captured one.
  test::Spawned app("env", {"QT_QPA_PLATFORM=xcb", "QV_FILE_CAMERA=" + clip_.toStdString(), "HOME=" + h + "/home",
                            "XDG_CONFIG_HOME=" + h + "/config", "XDG_DATA_HOME=" + h + "/data",
                            "XDG_STATE_HOME=" + h + "/state", "XDG_CACHE_HOME=" + h + "/cache", QV_QUORVANE,
                            "-qwindowgeometry", "1384x844+1400+100"});
  ASSERT_TRUE(app.started());

  StudioSettings defaults;
  const std::vector<Spot> spots = expectedSpots(defaults);
  const QSize frameSize(int(defaults.outputSize().width), int(defaults.outputSize().height));
  const QString shotPath = home.filePath(QStringLiteral("window.png"));
  std::string last = "the window never appeared";
  std::optional<std::string> window;
  QDeadlineTimer deadline(120s);
  bool matched = false;
  while (!matched && !deadline.hasExpired()) {
    QThread::msleep(300);
    if (app.wait(0ms)) break;  // the application ended early
    QFile::remove(shotPath);
    if (!window) window = windowNamed("Quorvane");
    if (!window) continue;
    if (!test::runProgram("import", {"-window", *window, shotPath.toStdString()}, 30s)) continue;
    const QImage shot(shotPath);
    if (shot.isNull()) continue;
    // The preview fills the window and fits the frame inside it.
    const QRect target = LivePreviewWidget::fittedRect(frameSize, shot.rect());
    const double scale = double(target.width()) / frameSize.width();
    last = mismatches(spots, [&](double x, double y) {
      const QRgb p = shot.pixel(std::clamp(int(target.x() + x * scale), 0, shot.width() - 1),
                                std::clamp(int(target.y() + y * scale), 0, shot.height() - 1));
      return Rgb{qRed(p), qGreen(p), qBlue(p)};
    });
    matched = last.empty();
    if (matched) {
      EXPECT_EQ(shot.size(), QSize(1384, 844));
      // Outside the fitted frame the preview is black.
      ASSERT_GT(target.top(), 2);
      EXPECT_TRUE(Rgb::of(shot.pixel(target.center().x(), target.top() / 2) & 0xFFFFFF).near({0, 0, 0}, 8));
    }
  }
  EXPECT_TRUE(matched) << last;

  // Closing the window ends the application cleanly with its engine running. A
  // close request can be lost on a bare X server (no window manager), so it is
  // sent again every few seconds, as a user would click again.
  std::optional<int> exitCode;
  for (int attempt = 0; attempt < 20 && !exitCode; ++attempt) {
    test::runProgram(QV_CLOSE_WINDOW, {"Quorvane"}, 30s);
    exitCode = app.wait(3s);
  }
  EXPECT_EQ(exitCode, std::optional<int>(0));
}

}  // namespace
}  // namespace qv
