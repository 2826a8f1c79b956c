// The editor's timeline band painted offscreen over a 60-minute take: 60 scenes,
// 300 zooms, 400 cuts, 1,000 captions and 180,000 speech levels, in a band
// 1,400 points wide and 284 tall, at timeline zoom 1, 4 and 12. Each case drives
// the band as a user does and lets Qt paint what it exposes:
//
//   ms_per_scroll_frame  scrolling a third of the view, then its repaint
//   ms_per_zoom_step     the zoom slider moved by 0.5, then the repaint
//   ms_per_tick          one 30 Hz playhead step, then the repaint
//   bar_passes           voice-bar computations per step (one per zoom step,
//                        none for scrolls and ticks)
//
// Goals on one core: scroll and zoom under 8 ms (half a 60 Hz frame), a tick
// under 1 ms.
//
//   QT_QPA_PLATFORM=offscreen taskset -c 0 build/bench/bench_editor_timeline_bench

#include "app/editorui/EditorTimeline.h"
#include "app/editorui/TimelineLanes.h"
#include "editor/EditorModel.h"
#include "editor/EditorTransport.h"
#include "TakeWithEdit.h"
#include "platform/UserDefaults.h"
#include "takes/EditDocument.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

namespace {

using namespace qv;

constexpr double takeSeconds = 3600;

// The real model publishing levels as its speech analysis does.
class LevelsModel : public EditorModel {
 public:
  using EditorModel::setWaveformValue;
};

EditDocument hourLongDocument() {
  EditDocument doc;
  doc.duration = takeSeconds;
  for (int i = 0; i < 60; ++i) {
    SceneBlock scene;
    scene.start = i * 60.0;
    scene.scene = StageScene(i % 4);
    doc.scenes.push_back(scene);
  }
  for (int i = 0; i < 300; ++i) {
    ZoomBlock zoom;
    zoom.start = i * 12.0 + 1;
    zoom.end = zoom.start + 3;
    zoom.level = 1.5 + (i % 3) * 0.5;
    doc.zooms.push_back(zoom);
  }
  for (int i = 0; i < 400; ++i) {
    CutRange cut;
    cut.start = i * 9.0 + 5;
    cut.end = cut.start + 0.8;
    cut.reason = CutReason(i % 3);
    doc.cuts.push_back(cut);
  }
  for (int i = 0; i < 1000; ++i) {
    CaptionLine line;
    line.start = i * 3.6;
    line.end = line.start + 3;
    line.text = QStringLiteral("caption number %1 with a few words").arg(i);
    doc.captions.push_back(line);
  }
  return doc;
}

std::vector<float> hourOfLevels() {
  std::vector<float> levels(180000);
  for (size_t i = 0; i < levels.size(); ++i) levels[i] = float(0.5 + 0.5 * std::sin(double(i) * 0.013));
  return levels;
}

// One open take in a shown band; made once per zoom.
struct Band {
  QTemporaryDir dir;
  LevelsModel model;
  QWidget host;
  EditorTimeline* timeline = nullptr;

  explicit Band(double zoom) {
    UserDefaults::setStandardPath(dir.filePath(QStringLiteral("defaults.conf")));
    const TakeSummary summary =
        test::writeTakeWithEdit(dir.filePath(QStringLiteral("Take 1")), hourLongDocument());
    model.open(summary);
    model.setWaveformValue(hourOfLevels());
    timeline = new EditorTimeline(model, &host);
    host.resize(1400, EditorTimeline::bandHeight);
    timeline->resize(host.size());
    host.show();
    timeline->setZoomLevel(zoom);
    settle();
  }
  static void settle() { QCoreApplication::processEvents(); }
  TimelineLanes& lanes() { return *timeline->lanes(); }
  QScrollBar& scroll() { return *timeline->scrollArea()->horizontalScrollBar(); }
};

void report(benchmark::State& state, const char* name, double ms, int passes) {
  const auto steps = double(state.iterations());
  state.counters[name] = benchmark::Counter(ms / steps);
  state.counters["bar_passes"] = benchmark::Counter(double(passes) / steps);
}

void BM_ScrollFrame(benchmark::State& state) {
  Band band(double(state.range(0)));
  const int third = int(band.lanes().viewWidth() / 3);
  const int passes = band.lanes().barPasses();
  QElapsedTimer clock;
  qint64 nanos = 0;
  for (auto _ : state) {
    const int next = band.scroll().value() + third > band.scroll().maximum() ? 0 : band.scroll().value() + third;
    clock.start();
    band.scroll().setValue(next);
    Band::settle();
    nanos += clock.nsecsElapsed();
  }
  report(state, "ms_per_scroll_frame", double(nanos) / 1e6, band.lanes().barPasses() - passes);
}

void BM_ZoomStep(benchmark::State& state) {
  const double zoom = double(state.range(0));
  Band band(zoom);
  const double other = zoom >= 12 ? zoom - 0.5 : zoom + 0.5;
  const int passes = band.lanes().barPasses();
  QElapsedTimer clock;
  qint64 nanos = 0;
  bool away = false;
  for (auto _ : state) {
    away = !away;
    clock.start();
    band.timeline->setZoomLevel(away ? other : zoom);
    Band::settle();
    nanos += clock.nsecsElapsed();
  }
  report(state, "ms_per_zoom_step", double(nanos) / 1e6, band.lanes().barPasses() - passes);
}

void BM_Tick(benchmark::State& state) {
  Band band(double(state.range(0)));
  band.model.transport().seek(0);
  Band::settle();
  const int passes = band.lanes().barPasses();
  QElapsedTimer clock;
  qint64 nanos = 0;
  int frame = 0;
  for (auto _ : state) {
    ++frame;
    clock.start();
    band.model.transport().seek(std::fmod(frame / 30.0, 20.0));
    Band::settle();
    nanos += clock.nsecsElapsed();
  }
  report(state, "ms_per_tick", double(nanos) / 1e6, band.lanes().barPasses() - passes);
}

BENCHMARK(BM_ScrollFrame)->Arg(1)->Arg(4)->Arg(12)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZoomStep)->Arg(1)->Arg(4)->Arg(12)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Tick)->Arg(1)->Arg(4)->Arg(12)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
