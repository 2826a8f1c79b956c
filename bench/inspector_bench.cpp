// The inspector panel's "Zoom" slider on the Cam & Audio tab dragged through 600 steps
// while the engine's strict render timer runs at 30 fps: a document of 9 scenes,
// 10 overlays and a 20 KB teleprompter script, a 1920 x 1080 program. Each step
// is one mouse move on the slider: the commit, the engine's settings observer
// and the form's refresh and repaint, all on the main thread.
//
// Reports `ms_per_step` (the main thread's time per step; the goal is under
// 2 ms) and `ticks_lost` (ticks due in the drag's time less those whose frames
// reached the fan-out; the goal is 0), and `cpu_ms_per_step`, the main
// thread's CPU time per step, which a busy machine inflates far less. A second
// run makes the same steps with the render timer stopped, to tell the form's
// share from the render side's.
//
//   QT_QPA_PLATFORM=offscreen taskset -c 0-3 build/bench/bench_inspector_bench

#include "app/controls/SliderRow.h"
#include "app/inspector/InspectorView.h"
#include "inspector/InspectorTab.h"
#include "engine/StudioEngine.h"
#include "imaging/PixelBuffer.h"
#include "outputs/ProgramFanOut.h"
#include "outputs/ProgramOutput.h"
#include "platform/HostClock.h"
#include "platform/UserDefaults.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <atomic>
#include <ctime>
#include <memory>

namespace {

using namespace qv;

// Counts the frames whose time falls in a window; on the render queue.
class CountingOutput : public ProgramOutput {
 public:
  void setWindow(int64_t start, int64_t end) {
    start_ = start;
    end_ = end;
  }
  int framesInWindow() const { return inWindow_.load(); }
  bool start() override { return true; }
  void stop() override {}
  void pushFrame(const PixelBuffer&, int64_t time) override {
    if (time >= start_.load() && time < end_.load()) ++inWindow_;
  }
  void pushAudio(const AudioSamples&) override {}
  int64_t droppedCount() const override { return 0; }

 private:
  std::atomic<int64_t> start_{0}, end_{0};
  std::atomic<int> inWindow_{0};
};

StudioSettings bigDocument() {
  StudioSettings s;
  s.ensureScenes();
  while (s.scenes.size() < 9) {
    StudioScene copy = s.scenes.front();
    copy.id = QUuid::createUuid();
    copy.name = QStringLiteral("Scene %1").arg(s.scenes.size() + 1);
    s.scenes.push_back(copy);
  }
  for (int i = 0; i < 10; ++i) {
    StageOverlay box(QStringLiteral("Box %1").arg(i), i % 2 ? OverlayKind::shape : OverlayKind::text);
    box.text = QStringLiteral("Overlay %1").arg(i);
    box.x = 0.05 + 0.09 * i;
    box.y = 0.1;
    s.overlays.push_back(box);
  }
  QString script;
  while (script.size() < 20000) script += QStringLiteral("Every step of the slider is one commit of the document. ");
  s.teleprompterScript = script;
  return s;
}

PixelBuffer solid(int w, int h) {
  PixelBuffer p = PixelBuffer::make(w, h);
  for (int y = 0; y < h; ++y) std::fill_n(p.row(y), 4 * w, uint8_t(0x80));
  return p;
}

double threadCpuNanos() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1e9 + double(t.tv_nsec);
}

void sendMouse(QWidget* w, QEvent::Type type, QPointF at) {
  QMouseEvent event(type, at, w->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                    type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(w, &event);
}

void runZoomSlider(benchmark::State& state, bool rendering) {
  constexpr int steps = 600;
  double msPerStep = 0, msCommit = 0, ticksLost = 0, cpuMsPerStep = 0;
  for (auto _ : state) {
    QTemporaryDir dir;
    UserDefaults::setStandardPath(dir.filePath(QStringLiteral("defaults.conf")));
    StudioEngine::Dependencies d;
    d.cameraDiscovery = [] { return std::vector<std::shared_ptr<CameraDevice>>{}; };
    d.loadVisionModels = false;
    d.watchDevices = false;
    StudioEngine engine(std::move(d));
    engine.setSettings(bigDocument());
    auto counter = std::make_shared<CountingOutput>();
    engine.programOutputs().set(QStringLiteral("counter"), OutputRule::always, counter);
    engine.capture().screenFrameArrived(solid(1920, 1080), hostTimeNanos());
    engine.capture().cameraFrameArrived({}, solid(1280, 720));

    // The studio's panel on the Cam & Audio tab, at the window's usual height.
    storeInspectorTab(UserDefaults::standard(), InspectorTab::camera);
    InspectorView form(engine);
    form.resize(InspectorView::inspectorWidth, 760);
    form.show();
    QCoreApplication::processEvents();
    SliderRow* zoom = nullptr;
    for (QWidget* child : form.findChildren<QWidget*>())
      if (auto* row = dynamic_cast<SliderRow*>(child); row && row->accessibleName() == QStringLiteral("Zoom")) zoom = row;
    if (!zoom) {
      state.SkipWithError("no Zoom slider");
      return;
    }
    if (rendering) engine.startRenderTimer();
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 300) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);

    const QRectF track = zoom->sliderRect();
    const int64_t start = hostTimeNanos();
    counter->setWindow(start, INT64_MAX);
    QElapsedTimer busy;
    qint64 mainNanos = 0, commitNanos = 0;
    double cpuNanos = 0;
    sendMouse(zoom, QEvent::MouseButtonPress, track.topLeft() + QPointF(0, track.height() / 2));
    for (int i = 0; i < steps; ++i) {
      const double fraction = (i % 200) / 199.0;
      busy.start();
      const double cpuBefore = threadCpuNanos();
      sendMouse(zoom, QEvent::MouseMove, QPointF(track.left() + fraction * track.width(), track.center().y()));
      commitNanos += busy.nsecsElapsed();
      QCoreApplication::processEvents();  // the form's repaint
      mainNanos += busy.nsecsElapsed();
      cpuNanos += threadCpuNanos() - cpuBefore;
      // A pointer reports about every 8 ms; the render ticks run meanwhile.
      QElapsedTimer gap;
      gap.start();
      while (gap.nsecsElapsed() < 8'000'000) QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    sendMouse(zoom, QEvent::MouseButtonRelease, track.center());
    const int64_t end = hostTimeNanos();
    counter->setWindow(start, end);
    QCoreApplication::processEvents();
    const double due = double(end - start) / 1e9 * 30;
    if (rendering) ticksLost += std::max(0.0, std::floor(due) - 1 - counter->framesInWindow());
    msPerStep += mainNanos / 1e6 / steps;
    msCommit += commitNanos / 1e6 / steps;
    cpuMsPerStep += cpuNanos / 1e6 / steps;
  }
  const double runs = double(state.iterations());
  state.counters["ms_per_step"] = msPerStep / runs;
  // Of which the commit itself: the document, the engine's observer and the form's refresh.
  state.counters["ms_commit"] = msCommit / runs;
  state.counters["cpu_ms_per_step"] = cpuMsPerStep / runs;
  if (rendering) state.counters["ticks_lost"] = ticksLost / runs;
}

void BM_InspectorZoomSliderWhileRendering(benchmark::State& state) { runZoomSlider(state, true); }
// The same steps with the render timer stopped: the form's and the document's own share.
void BM_InspectorZoomSliderIdle(benchmark::State& state) { runZoomSlider(state, false); }

}  // namespace

BENCHMARK(BM_InspectorZoomSliderWhileRendering)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_InspectorZoomSliderIdle)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QStandardPaths::setTestModeEnabled(true);  // keep away from the user's own folders
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
