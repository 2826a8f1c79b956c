// The main thread's cost of showing one program frame in the studio's program
// preview at 1920 x 1080, 30 fps: from the render queue's wake-up arriving to the
// frame painted in the window's backing store, with the preview's frame, drag
// layer and read-out over the picture. Two sizes: the stage column of the default
// window (816 x 520) and a large window's (1600 x 900).
//
// Beside it, the public peer for the same work: Qt's raster engine drawing the
// same frame scaled into an image of the picture's size, nothing else (what any
// Qt viewer of a 1080p frame must do at least). `ratio_to_bare_draw` is ours over
// that.
//
// Wall time is the figure that counts (Qt's raster engine may spread a scaled
// draw over worker threads while the main thread waits); the main thread's and
// the whole process's CPU time per frame are reported beside it, since a loaded
// machine stretches wall time.
//
//   build/bench/bench_program_preview_bench [benchmark flags]

#include "MovingPictures.h"

#include "app/stage/CapturePrompt.h"
#include "app/stage/LivePreviewWidget.h"
#include "app/stage/ProgramPreview.h"
#include "app/studio/StudioView.h"
#include "engine/StudioEngine.h"
#include "outputs/PreviewOutput.h"
#include "platform/UserDefaults.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <memory>

namespace qv {
namespace {

constexpr int frameW = 1920, frameH = 1080;
constexpr double budgetMs = 1000.0 / 30;

const std::array<PixelBuffer, 3>& frames() {
  static const std::array<PixelBuffer, 3> made{bench::basePicture(frameW, frameH, 1),
                                               bench::basePicture(frameW, frameH, 2),
                                               bench::basePicture(frameW, frameH, 3)};
  return made;
}

double cpuMs(clockid_t clock) {
  timespec t{};
  clock_gettime(clock, &t);
  return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// An engine that is never started: the benchmark hands frames to its preview
// output as the render queue would.
class PreviewRig {
 public:
  PreviewRig() {
    UserDefaults::setStandardPath(dir_.filePath(QStringLiteral("defaults.conf")));
    StudioEngine::Dependencies d;
    d.cameraDiscovery = [] { return std::vector<std::shared_ptr<CameraDevice>>{}; };
    d.loadVisionModels = false;
    d.watchDevices = false;
    engine_ = std::make_unique<StudioEngine>(std::move(d));
    StudioSettings s = engine_->settings();
    s.quality = frameH;
    s.fps = 30;
    s.showPerformanceHUD = true;
    engine_->setSettings(s);
  }
  StudioEngine& engine() { return *engine_; }

 private:
  QTemporaryDir dir_;
  std::unique_ptr<StudioEngine> engine_;
};

void BM_ProgramPreviewFrame1080p30(benchmark::State& state) {
  const QSize size(int(state.range(0)), int(state.range(1)));
  PreviewRig rig;
  ProgramPreview preview(programPreviewParts(rig.engine()));
  preview.resize(size);
  preview.show();
  // As while capture runs: the engine here never starts, so its prompt would
  // otherwise lie over the picture.
  preview.capturePrompt()->hide();
  struct PaintCounter : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::Paint) ++paints;
      return false;
    }
  } counter;
  preview.installEventFilter(&counter);
  QCoreApplication::processEvents();
  counter.paints = 0;
  PreviewOutput& output = rig.engine().previewOutput();
  const auto& f = frames();
  uint64_t n = 0;
  double totalMs = 0, mainCpuMs = 0, processCpuMs = 0;
  for (auto _ : state) {
    output.pushFrame(f[n % 3], int64_t(n));  // the render queue's share, not timed
    ++n;
    const double mainBefore = cpuMs(CLOCK_THREAD_CPUTIME_ID), processBefore = cpuMs(CLOCK_PROCESS_CPUTIME_ID);
    QElapsedTimer timer;
    timer.start();
    while (preview.picture()->shownSequence() < n) QCoreApplication::processEvents();
    const double ms = timer.nsecsElapsed() / 1e6;
    mainCpuMs += cpuMs(CLOCK_THREAD_CPUTIME_ID) - mainBefore;
    processCpuMs += cpuMs(CLOCK_PROCESS_CPUTIME_ID) - processBefore;
    totalMs += ms;
    state.SetIterationTime(ms / 1000);
  }
  const double frames = double(std::max<uint64_t>(n, 1));
  const double perFrame = totalMs / frames;
  state.counters["ms_per_frame"] = perFrame;
  state.counters["parent_paints"] = counter.paints;
  state.counters["main_cpu_ms_per_frame"] = mainCpuMs / frames;
  state.counters["process_cpu_ms_per_frame"] = processCpuMs / frames;
  state.counters["budget_share"] = perFrame / budgetMs;

  // The peer: the same frames drawn scaled into an image of the picture's size.
  const QRect picture = preview.pictureRect();
  QImage target(picture.size(), QImage::Format_ARGB32_Premultiplied);
  QElapsedTimer bare;
  bare.start();
  constexpr int bareFrames = 60;
  for (int i = 0; i < bareFrames; ++i) {
    const PixelBuffer& frame = f[size_t(i % 3)];
    const QImage image(frame.data(), frame.width(), frame.height(), frame.bytesPerRow(),
                       QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&target);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target.rect(), image);
  }
  const double bareMs = bare.nsecsElapsed() / 1e6 / bareFrames;
  state.counters["bare_draw_ms"] = bareMs;
  state.counters["ratio_to_bare_draw"] = perFrame / bareMs;
}

BENCHMARK(BM_ProgramPreviewFrame1080p30)
    ->Args({816, 520})
    ->Args({1600, 900})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

}  // namespace
}  // namespace qv

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  QStandardPaths::setTestModeEnabled(true);  // keep away from the user's own folders
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
