// The presenter panels' drawing costs on the main thread: one teleprompter tick
// (move the script, draw the visible lines) for a long script, and one drag
// update of the drawing window with many strokes on a 4K screen, repainting
// only what the new segment touches, against repainting everything as a plain
// canvas would on every drag event.
#include "presenter/StrokeCanvas.h"
#include "presenter/StrokePainter.h"
#include "presenter/TeleprompterPage.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QStandardPaths>
#include <benchmark/benchmark.h>

#include <cmath>

namespace qv {
namespace {

QString script(int words) {
  QStringList list;
  for (int i = 0; i < words; ++i) list << QStringLiteral("word%1").arg(i % 211);
  return list.join(QLatin1Char(' '));
}

void BM_PresenterTeleprompterTick(benchmark::State& state) {
  const QString text = script(5000);
  TeleprompterPage page;
  QImage area(620, 204, QImage::Format_ARGB32_Premultiplied);
  double offset = 0;
  double totalMs = 0;
  int64_t ticks = 0;
  for (auto _ : state) {
    QElapsedTimer timer;
    timer.start();
    page.layOut(text, 28, 620);  // laid out once; later ticks only check
    offset += 0.5;               // 30 points a second at 60 ticks
    QPainter painter(&area);
    painter.fillRect(area.rect(), QColor(10, 10, 10));
    benchmark::DoNotOptimize(page.paint(painter, 620, 204, offset, false));
    painter.fillRect(QRectF(0, 204 * TeleprompterPage::readingLine, 620, 1), QColor(0x6B, 0xB3, 0xFF, 128));
    painter.end();
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    state.SetIterationTime(ms / 1000);
    totalMs += ms;
    ++ticks;
  }
  state.counters["ms_per_tick"] = totalMs / double(ticks);
  state.counters["layouts"] = page.layouts();
}

// 50 finished strokes of 200 points each, wandering over a 3840 x 2160 screen.
StrokeCanvas busyCanvas(double* now) {
  StrokeCanvas canvas({QPointF(0, 0), 2160}, false, 0, [now] { return *now; });
  for (int s = 0; s < 50; ++s) {
    canvas.press(QPointF(100 + s * 70, 200));
    for (int i = 1; i < 200; ++i)
      canvas.drag(QPointF(100 + s * 70 + 40 * std::sin(i * 0.1), 200 + i * 9));
    canvas.finish();
  }
  canvas.press(QPointF(1900, 1000));
  canvas.takeDirty();
  return canvas;
}

double paintMs(QImage& screen, const StrokeCanvas& canvas, const QRectF& area) {
  QElapsedTimer timer;
  timer.start();
  QPainter painter(&screen);
  painter.setClipRect(area);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.fillRect(area, Qt::transparent);
  painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
  paintStrokes(painter, canvas, QColor(0x6B, 0xB3, 0xFF), area);
  painter.end();
  return double(timer.nsecsElapsed()) / 1e6;
}

void BM_PresenterDragUpdate(benchmark::State& state) {
  double now = 0;
  StrokeCanvas canvas = busyCanvas(&now);
  QImage screen(3840, 2160, QImage::Format_ARGB32_Premultiplied);
  screen.fill(Qt::transparent);
  double dirtyMs = 0, fullMs = 0;
  int64_t updates = 0;
  int step = 0;
  for (auto _ : state) {
    ++step;
    canvas.drag(QPointF(1900 + 600 * std::sin(step * 0.01), 1000 + 400 * std::cos(step * 0.013)));
    const QRectF dirty = canvas.takeDirty();
    const double ms = paintMs(screen, canvas, dirty);
    state.SetIterationTime(ms / 1000);
    dirtyMs += ms;
    ++updates;
    // Every tenth update, what a full repaint of the same moment costs.
    if (step % 10 == 0) fullMs += paintMs(screen, canvas, QRectF(screen.rect())) * 10;
  }
  state.counters["ms_per_drag_update"] = dirtyMs / double(updates);
  state.counters["full_ms_per_drag_update"] = fullMs / double(updates);
  state.counters["full_over_dirty"] = dirtyMs > 0 ? fullMs / dirtyMs : 0;
}

BENCHMARK(BM_PresenterTeleprompterTick)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);
// A fixed count: the timed updates are so cheap that a time goal would take
// thousands of iterations, and with them hundreds of untimed full repaints.
BENCHMARK(BM_PresenterDragUpdate)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace
}  // namespace qv

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  QStandardPaths::setTestModeEnabled(true);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
