// One render tick of the live engine at 1920 x 1080, 30 fps: the capture
// hand-off (a screen frame, a camera frame and its person mask stored through
// the frame-lock group, as the capture callbacks do), the tick's snapshot,
// the live composition and the fan-out of the one frame to the preview and a
// null output. Two scenes: the camera bubble over the screen, and the camera
// filling the stage with its background removed.
//
// A second benchmark runs the tick on the strict render timer for 3 s at 30 fps
// while the main thread keeps resizing a live preview widget that shows every
// frame, and counts the ticks that ran (90 when none was skipped).
//
//   taskset -c 0-3 bench_engine_tick_bench [--frames-to=DIR] [benchmark flags]
//   taskset -c 0 bench_engine_tick_bench
// --frames-to saves each scene's last frame as a PNG, to see what was timed.

#include "app/LivePreviewWidget.h"
#include "compositor/Compositor.h"
#include "engine/LiveComposer.h"
#include "engine/LiveFrames.h"
#include "engine/RenderTimer.h"
#include "engine/SteadyTimerClock.h"
#include "imaging/Imaging.h"
#include "outputs/NullOutput.h"
#include "outputs/PreviewOutput.h"
#include "platform/HostClock.h"
#include "platform/SerialQueue.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <array>
#include <atomic>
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

StudioSettings settingsFor(Scene scene) {
  StudioSettings s;  // 1080p, 30 fps, the default backdrop
  if (scene == Scene::cameraFullStageCutout) s.removeBackground = true;
  return s;
}

// The render side of one engine without its capture sources: the frame-lock
// group the capture callbacks fill, the live composer and two outputs.
class TickRig {
 public:
  explicit TickRig(Scene scene) : settings_(settingsFor(scene)) {
    auto& layout = composer_.state().layout;
    layout.rScene = scene == Scene::cameraBubble ? StageScene::screenAndCamera : StageScene::cameraOnly;
    layout.rParams = settings_.layoutParams();
    null_.start();
  }
  ~TickRig() { null_.stop(); }

  PreviewOutput& preview() { return preview_; }
  double backgroundRemoval() { return composer_.state().rLook.bgRemoval; }

  // Ticks until the first-frame work is done and the look has eased in (the
  // background removal fades in over a few hundred milliseconds).
  void settle(Scene scene) {
    QElapsedTimer clock;
    clock.start();
    int n = 0;
    while (clock.elapsed() < 600 || (scene == Scene::cameraFullStageCutout && backgroundRemoval() < 0.999)) {
      if (clock.elapsed() > 10000) break;
      handOff(n++);
      tick();
      preview_.latestFrame();
    }
  }
  const NullOutput& null() const { return null_; }

  // What the capture queues do when a screen frame, a camera frame and its mask arrive.
  void handOff(int n) {
    const Captures& c = captures();
    frames_.storeScreen(c.screens[n % 3]);
    frames_.storeCamera(c.cameras[n % 3], mediaNow());
    frames_.storeMask(c.mask);
  }

  // One tick: snapshot under the frame lock, compose, hand the frame to every output.
  bool tick() {
    const int64_t host = hostTimeNanos();
    const double now = host / 1e9;
    LiveFrames::Snapshot snap = frames_.takeSnapshot(now);
    LiveTick t;
    t.hostTimeNanos = host;
    t.now = now;
    t.dateSeconds = now;
    t.settings = settings_;
    t.screen = std::move(snap.screen);
    t.camera = std::move(snap.camera);
    t.mask = std::move(snap.mask);
    t.cameraBlend = snap.cameraBlend;
    t.outgoing = std::move(snap.outgoing);
    t.holdCameraMove = snap.holdCameraMove;
    const std::optional<PixelBuffer> frame = composer_.composeLiveFrame(t);
    if (!frame) return false;
    preview_.pushFrame(*frame, host);
    null_.pushFrame(*frame, host);
    return true;
  }

 private:
  static double mediaNow() { return hostTimeNanos() / 1e9; }

  StudioSettings settings_;
  Compositor compositor_;
  LiveComposer composer_{compositor_, nullptr, [] { return PointerReading{}; }};
  LiveFrames frames_;
  PreviewOutput preview_;
  NullOutput null_;
};

void runTick(benchmark::State& state, Scene scene) {
  TickRig rig(scene);
  rig.settle(scene);
  if (scene == Scene::cameraFullStageCutout && rig.backgroundRemoval() < 0.999) {
    state.SkipWithError("the background removal never came on");
    return;
  }
  int n = 0;
  bool produced = true;
  QElapsedTimer timer;
  timer.start();
  for (auto _ : state) {
    rig.handOff(n++);
    produced = rig.tick() && produced;
    rig.preview().latestFrame();  // the preview takes what it was given
  }
  const double ms = timer.nsecsElapsed() / 1e6 / std::max(n, 1);
  if (!framesFolder.isEmpty()) {
    PixelBuffer last = rig.preview().latestFrame().frame;
    if (!last.isNull())
      imageView(last).save(framesFolder + (scene == Scene::cameraBubble ? "/tick-bubble.png" : "/tick-full-stage.png"));
  }
  state.counters["ms_per_tick"] = ms;
  state.counters["budget_share"] = ms / (1000.0 / 30);
  if (!produced) state.SkipWithError("a tick produced no frame");
}

void BM_TickCameraBubble(benchmark::State& state) { runTick(state, Scene::cameraBubble); }
void BM_TickCameraFullStageCutout(benchmark::State& state) { runTick(state, Scene::cameraFullStageCutout); }

// Ticks of the strict render timer at 30 fps over 3 s while the main thread
// resizes the preview widget that shows them.
void BM_TicksIn3sWhilePreviewResizes(benchmark::State& state) {
  constexpr int64_t fps = 30;
  constexpr int64_t windowNanos = 3'000'000'000;
  double ticksCounted = 0, skipped = 0, shownSequences = 0, resizes = 0;
  for (auto _ : state) {
    TickRig rig(Scene::cameraBubble);
    rig.settle(Scene::cameraBubble);
    LivePreviewWidget widget;
    widget.attach(rig.preview());
    widget.resize(960, 540);
    widget.show();
    QCoreApplication::processEvents();

    SerialQueue renderQueue(QStringLiteral("digital.orvel.Quorvane.render"));
    std::atomic<int> ticks{0};
    std::atomic<int64_t> windowEnd{0};
    int handedOff = 0;  // render queue only
    auto timer = std::make_unique<RenderTimer>(renderQueue, std::make_unique<SteadyTimerClock>(), fps,
                                               [&](int64_t deadline) {
                                                 if (deadline >= windowEnd.load()) return;
                                                 rig.handOff(handedOff++);
                                                 if (rig.tick()) ++ticks;
                                               });
    windowEnd = timer->startNanos() + windowNanos;
    int step = 0;
    while (hostTimeNanos() < windowEnd.load() + 100'000'000) {
      // A user dragging the window's edge: a new size every few milliseconds.
      widget.resize(640 + (step * 37) % 1280, 360 + (step * 23) % 720);
      ++step;
      QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
      std::this_thread::sleep_for(std::chrono::milliseconds(4));
    }
    skipped += double(timer->skippedTicks());
    timer.reset();
    renderQueue.sync([] {});
    ticksCounted += ticks.load();
    shownSequences += double(widget.shownSequence());
    resizes += step;
  }
  const double runs = double(state.iterations());
  state.counters["ticks"] = ticksCounted / runs;
  state.counters["skipped"] = skipped / runs;
  state.counters["frames_shown_up_to"] = shownSequences / runs;
  state.counters["resizes"] = resizes / runs;
}

BENCHMARK(BM_TickCameraBubble)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(BM_TickCameraFullStageCutout)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(BM_TicksIn3sWhilePreviewResizes)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const QString arg = QString::fromLocal8Bit(argv[i]);
    if (arg.startsWith(QStringLiteral("--frames-to="))) framesFolder = arg.mid(12);
  }
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
