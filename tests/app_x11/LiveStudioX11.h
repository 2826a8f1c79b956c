#pragma once
// What the live-studio window tests share: the captured window of known
// colours and the clip camera, set up once for the suite; where the default
// scene puts them; and how a shot of the window is read.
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

namespace qv::livestudio {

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

inline std::ostream& operator<<(std::ostream& out, const Rgb& c) {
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
inline LayoutFrame defaultLayout(const StudioSettings& settings) {
  return resolvedLayoutFrame(StageScene::screenAndCamera, settings.layoutParams(), settings.outputSize());
}
// The captured picture keeps its own shape inside the screen's place.
inline Rect capturedPicture(const StudioSettings& settings) {
  return aspectFitRect(double(capturedWidth) / capturedHeight, defaultLayout(settings).screen);
}

inline std::vector<Spot> expectedSpots(const StudioSettings& settings) {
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
inline std::string mismatches(const std::vector<Spot>& spots, PixelAt pixelAt, int within = tolerance) {
  std::ostringstream out;
  for (const Spot& s : spots) {
    const Rgb seen = pixelAt(s.x, s.y);
    if (!seen.near(s.colour, within))
      out << s.what << " at (" << int(s.x) << "," << int(s.y) << "): want " << s.colour << ", saw " << seen << "; ";
  }
  return out.str();
}

inline Rgb framePixel(const PixelBuffer& frame, double x, double y) {
  const int px = std::clamp(int(x), 0, frame.width() - 1), py = std::clamp(int(y), 0, frame.height() - 1);
  const uint8_t* p = frame.row(py) + 4 * px;  // B, G, R, A
  return {p[2], p[1], p[0]};
}

inline std::string hex(uint32_t colour) {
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
inline bool pumpUntil(Done done, std::chrono::milliseconds timeout) {
  QDeadlineTimer deadline(timeout);
  while (!done()) {
    if (deadline.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    QThread::msleep(20);
  }
  return true;
}

// Finishes the launch of the application in this process: once its capture
// runs, its window goes to the second monitor, away from the captured window,
// and takes the focus. What went wrong; "" when nothing did.
inline std::string finishLaunchOnSecondMonitor(AppDelegate& delegate) {
  delegate.applicationDidFinishLaunching();
  if (!pumpUntil([&] { return delegate.engine().sourcesRunning(); }, 60s)) return "capture never started";
  MainWindow& window = *delegate.mainWindow();
  window.move(capturedWidth + 20, 20);
  window.raise();
  if (!pumpUntil([&] { return window.isVisible() && window.isActiveWindow(); }, 30s) &&
      !run("xdotool", {"windowfocus", "--sync", std::to_string(window.winId())}, 30s))
    return "the window never took the focus";
  return {};
}

// Where the program lies in a shot of the window, wherever the page puts the
// preview: found by the captured window's top-left quarter, a colour no view of
// the stage column uses. Frame pixel (x, y) shows at origin + (x, y) × scale.
struct ShownProgram {
  QPointF origin;
  double scale = 0;
  Rgb pixel(const QImage& shot, double x, double y) const {
    const QRgb p = shot.pixel(std::clamp(int(origin.x() + x * scale), 0, shot.width() - 1),
                              std::clamp(int(origin.y() + y * scale), 0, shot.height() - 1));
    return {qRed(p), qGreen(p), qBlue(p)};
  }
};

inline std::optional<ShownProgram> shownProgram(const QImage& shot, const StudioSettings& settings) {
  QRect quarter;
  // Only the stage column: the inspector's backdrop swatches hold blues of their own.
  const int stageRight = shot.width() > InspectorView::inspectorWidth ? shot.width() - InspectorView::inspectorWidth
                                                                       : shot.width();
  // Only runs of at least 8 blue pixels: the quarter is solid, while the title
  // bar's icon has a few blue edge pixels of its own.
  constexpr int minimumRun = 8;
  for (int y = 0; y < shot.height(); ++y) {
    int run = 0;
    for (int x = 0; x <= stageRight; ++x) {
      const QRgb p = x < stageRight ? shot.pixel(x, y) : 0;
      if (x < stageRight && Rgb{qRed(p), qGreen(p), qBlue(p)}.near(Rgb::of(windowCorner), tolerance)) {
        ++run;
        continue;
      }
      if (run >= minimumRun) quarter |= QRect(x - run, y, run, 1);
      run = 0;
    }
  }
  if (quarter.width() < 8 || quarter.height() < 8) return std::nullopt;
  const Rect picture = capturedPicture(settings);
  const double scale = quarter.width() / (picture.width / 2);
  return ShownProgram{QPointF(quarter.x() - picture.x * scale, quarter.y() - picture.y * scale), scale};
}

// Whether the shot shows the program's picture at all.
inline bool showsProgram(const QImage& shot) { return !shot.isNull() && shownProgram(shot, StudioSettings()).has_value(); }

inline QSize defaultFrameSize() {
  const Size size = StudioSettings().outputSize();
  return QSize(int(size.width), int(size.height));
}

inline Rgb shotPixel(const QImage& shot, double x, double y) {
  const QRgb p = shot.pixel(std::clamp(int(x), 0, shot.width() - 1), std::clamp(int(y), 0, shot.height() - 1));
  return {qRed(p), qGreen(p), qBlue(p)};
}

// Where a window in `appearance` shows the palette's colours: the title bar and
// both side columns on the surface, the stage column's margin on the canvas.
// The window's menu bar is above them, on the canvas: the title bar begins at the
// first surface-coloured row of the window's left edge.
inline std::vector<Spot> windowColourSpots(const QImage& shot, Appearance appearance) {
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
inline QString artefactsDir() {
  const QString dir = QStringLiteral(QV_ARTEFACTS_DIR);
  QDir().mkpath(dir);
  return dir;
}

}  // namespace qv::livestudio
