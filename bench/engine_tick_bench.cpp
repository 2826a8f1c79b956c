// One render tick of the studio engine at 1920 x 1080, 30 fps: the capture
// hand-off (a screen frame, a camera frame and its person mask handed to the
// engine's capture callbacks, which store them under its frame lock), then the
// engine's own tick on its render queue: the snapshot, the live composition and
// the fan-out of the one frame to the preview and to a null output standing in
// for the stream. Two scenes: the camera bubble over the screen, and the camera
// filling the stage with its background removed.
//
// A second benchmark runs the engine's strict render timer for 3 s at 30 fps
// while the main thread keeps resizing a live preview widget that shows the
// frames, and counts the ticks whose frames reached the fan-out in those 3 s
// (90 when none was skipped).
//
//   taskset -c 0-3 bench_engine_tick_bench [--frames-to=DIR] [benchmark flags]
//   taskset -c 0 bench_engine_tick_bench
// --frames-to saves each scene's last frame as a PNG, to see what was timed.

#include "app/LivePreviewWidget.h"
#include "engine/StudioEngine.h"
#include "imaging/Imaging.h"
#include "outputs/NullOutput.h"
#include "outputs/PreviewOutput.h"
#include "platform/HostClock.h"
#include "platform/UserDefaults.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <array>
#include <atomic>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

using namespace qv;

constexpr int screenW = 1920, screenH = 1080;
constexpr int cameraW = 1280, cameraH = 720, maskW = 256, maskH = 144;
QString framesFolder;  // --frames-to

PixelBuffer paintedFrame(int w, int h, QColor a, QColor b, int shift) {
  PixelBuffer buffer = PixelBuffer::make(w, h);
  QImage view = imageView(buffer);
  QPainter p(&view);
  QLinearGradient g(0, 0, w, h);
  g.setColorAt(0, a);
  g.setColorAt(1, b);
  p.fillRect(QRect(0, 0, w, h), g);
  for (int i = 0; i < 16; ++i)
    p.fillRect(QRect((w * i / 16 + shift * 7) % w, h * (i % 5) / 6, w / 40, h / 7), QColor::fromHsv((i * 41) % 360, 150, 220));
  return buffer;
}

PixelBuffer personMask() {
  PixelBuffer mask = PixelBuffer::make(maskW, maskH, PixelFormat::oneComponent8);
  QImage view = imageView(mask);
  QPainter p(&view);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawEllipse(QPointF(maskW / 2.0, maskH * 1.05), maskW * 0.29, maskH * 0.51);  // shoulders
  p.drawEllipse(QPointF(maskW / 2.0, maskH * 0.38), maskW * 0.11, maskH * 0.23);  // head
  return mask;
}

// Captured material that changes from tick to tick: three screen frames and
// three camera frames taken in turn, as a capture pool would hand them out.
struct Captures {
  std::array<PixelBuffer, 3> screens, cameras;
  PixelBuffer mask = personMask();
  Captures() {
    for (int i = 0; i < 3; ++i) {
      screens[i] = paintedFrame(screenW, screenH, QColor(240, 240, 248), QColor(190, 205, 230), i);
      cameras[i] = paintedFrame(cameraW, cameraH, QColor(225, 180, 150), QColor(40, 50, 70), i);
    }
  }
};

const Captures& captures() {
  static const Captures* made = new Captures;
  return *made;
}

enum class Scene { cameraBubble, cameraFullStageCutout };

// The stored settings an engine starts from: the default scene (the screen
// with the camera bubble), or a scene where the camera fills the stage with its
// background removed.
StudioSettings settingsFor(Scene scene) {
  StudioSettings s;  // 1080p, 30 fps, the default backdrop
  s.ensureScenes();
  if (scene == Scene::cameraFullStageCutout) {
    StudioScene cameraOnly;
    cameraOnly.name = QStringLiteral("Camera");
    cameraOnly.base = StageScene::cameraOnly;
    cameraOnly.params = s.layoutParams();
    s.scenes.push_back(cameraOnly);
    s.activeSceneID = cameraOnly.id;
    s.removeBackground = true;
  }
  return s;
}

// Counts the frames the fan-out hands it whose time falls in a window.
class CountingOutput : public ProgramOutput {
 public:
  void setWindow(int64_t startNanos, int64_t endNanos) {
    start_ = startNanos;
    end_ = endNanos;
  }
  int framesInWindow() const { return inWindow_.load(); }

  bool start() override { return true; }
  void stop() override {}
  void pushFrame(const PixelBuffer&, int64_t hostTimeNanos) override {
    if (hostTimeNanos >= start_.load() && hostTimeNanos < end_.load()) ++inWindow_;
  }
  void pushAudio(const AudioSamples&) override {}
  int64_t droppedCount() const override { return 0; }

 private:
  std::atomic<int64_t> start_{INT64_MAX}, end_{INT64_MAX};
  std::atomic<int> inWindow_{0};
};

// One studio engine without running capture sources: the benchmark hands it
// frames through its capture callbacks and runs its ticks. Its stream output
// (live, so every tick reaches it) is `stream`.
class TickRig {
 public:
  TickRig(Scene scene, std::shared_ptr<ProgramOutput> stream) {
    UserDefaults::setStandardPath(dir_.filePath(QStringLiteral("defaults.conf")));
    settingsFor(scene).save();
    StudioEngine::Dependencies d;
    d.cameraDiscovery = [] { return std::vector<std::shared_ptr<CameraDevice>>{}; };
    d.loadVisionModels = false;  // the mask comes with the captures
    d.watchDevices = false;
    engine_ = std::make_unique<StudioEngine>(std::move(d));
    engine_->setStreamOutput(std::move(stream));
    engine_->liveFrames().setStreaming(true);
  }

  StudioEngine& engine() { return *engine_; }
  PreviewOutput& preview() { return engine_->previewOutput(); }
  // What the capture queues do when a screen frame, a camera frame and its mask arrive.
  void handOff(int n) {
    const Captures& c = captures();
    const int64_t now = hostTimeNanos();
    engine_->screenFrameArrived(c.screens[n % 3], now);
    engine_->cameraFrameArrived(CameraSample{c.cameras[n % 3], now, 0}, c.cameras[n % 3]);
    engine_->maskArrived(CameraMask{c.mask, now});
  }

  // One tick on the engine's render queue: snapshot, compose, fan-out.
  void tick() { engine_->renderTick(); }

  // Ticks until the first-frame work is done and the look has eased in (the
  // background removal fades in over a few hundred milliseconds).
  void settle() {
    QElapsedTimer clock;
    clock.start();
    int n = 0;
    while (clock.elapsed() < 1500) {
      handOff(n++);
      tick();
      preview().latestFrame();
    }
  }

 private:
  QTemporaryDir dir_;
  std::unique_ptr<StudioEngine> engine_;
};

void runTick(benchmark::State& state, Scene scene) {
  TickRig rig(scene, std::make_shared<NullOutput>());
  rig.settle();
  int n = 0;
  QElapsedTimer timer;
  timer.start();
  for (auto _ : state) {
    rig.handOff(n++);
    rig.tick();
    rig.preview().latestFrame();  // the preview takes what it was given
  }
  const double ms = timer.nsecsElapsed() / 1e6 / std::max(n, 1);
  const PreviewOutput::Shown last = rig.preview().latestFrame();
  if (!framesFolder.isEmpty() && !last.frame.isNull()) {
    PixelBuffer frame = last.frame;
    imageView(frame).save(framesFolder + (scene == Scene::cameraBubble ? "/tick-bubble.png" : "/tick-full-stage.png"));
  }
  state.counters["ms_per_tick"] = ms;
  state.counters["budget_share"] = ms / (1000.0 / 30);
  if (last.frame.isNull()) state.SkipWithError("the ticks produced no frame");
}

void BM_TickCameraBubble(benchmark::State& state) { runTick(state, Scene::cameraBubble); }
void BM_TickCameraFullStageCutout(benchmark::State& state) { runTick(state, Scene::cameraFullStageCutout); }

// Ticks of the strict render timer at 30 fps over 3 s while the main thread
// resizes the preview widget that shows them.
void BM_TicksIn3sWhilePreviewResizes(benchmark::State& state) {
  constexpr int64_t windowNanos = 3'000'000'000;
  double ticksCounted = 0, shownUpTo = 0, resizes = 0;
  for (auto _ : state) {
    auto counter = std::make_shared<CountingOutput>();
    TickRig rig(Scene::cameraBubble, counter);
    rig.handOff(0);
    rig.settle();
    LivePreviewWidget widget;
    widget.attach(rig.preview());
    widget.resize(960, 540);
    widget.show();
    QCoreApplication::processEvents();

    // The capture side keeps delivering at 30 fps on a thread of its own.
    std::atomic<bool> capturing{true};
    std::thread capture([&] {
      for (int n = 0; capturing.load(); ++n) {
        rig.handOff(n);
        std::this_thread::sleep_for(std::chrono::milliseconds(33));
      }
    });
    const int64_t start = hostTimeNanos();
    counter->setWindow(start, start + windowNanos);
    rig.engine().startRenderTimer();
    int step = 0;
    while (hostTimeNanos() < start + windowNanos + 200'000'000) {
      // A user dragging the window's edge: a new size every few milliseconds.
      widget.resize(640 + (step * 37) % 1280, 360 + (step * 23) % 720);
      ++step;
      QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
      std::this_thread::sleep_for(std::chrono::milliseconds(4));
    }
    capturing = false;
    capture.join();
    ticksCounted += counter->framesInWindow();
    shownUpTo += double(widget.shownSequence());
    resizes += step;
  }
  const double runs = double(state.iterations());
  state.counters["ticks"] = ticksCounted / runs;
  state.counters["frames_shown_up_to"] = shownUpTo / runs;
  state.counters["resizes"] = resizes / runs;
}

// The main thread's share: one paint of the preview at the window's default size
// with a new 1080p frame (the frame drawn scaled straight from its memory).
void BM_PreviewPaint1080pFrame(benchmark::State& state) {
  PreviewOutput output;
  LivePreviewWidget widget;
  widget.attach(output);
  widget.resize(1384, 844);
  widget.show();
  QCoreApplication::processEvents();
  const Captures& c = captures();
  int n = 0;
  QElapsedTimer timer;
  timer.start();
  for (auto _ : state) {
    output.pushFrame(c.screens[n % 3], n);
    ++n;
    widget.repaint();
  }
  state.counters["ms_per_paint"] = timer.nsecsElapsed() / 1e6 / std::max(n, 1);
  QCoreApplication::processEvents();
  if (widget.shownSequence() != uint64_t(n)) state.SkipWithError("a paint missed its frame");
}

// The work runs on the engine's render queue, so the calling thread's CPU time
// says nothing: iterations are counted against real time.
BENCHMARK(BM_TickCameraBubble)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();
BENCHMARK(BM_TickCameraFullStageCutout)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();
BENCHMARK(BM_PreviewPaint1080pFrame)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_TicksIn3sWhilePreviewResizes)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const QString arg = QString::fromLocal8Bit(argv[i]);
    if (arg.startsWith(QStringLiteral("--frames-to="))) framesFolder = arg.mid(12);
  }
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  QStandardPaths::setTestModeEnabled(true);  // keep away from the user's own folders
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
