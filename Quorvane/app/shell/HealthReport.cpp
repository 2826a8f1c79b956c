/*
 * Gathers resource figures of the process on a timer and hands them on as one JSON payload. Each
 * report starts from processFigures, adds the uptime, lets the render callback fill in its part,
 * and passes the result through healthPayload to Diagnostics.
 */
#include "app/shell/HealthReport.h"

#include <QTimer>
#include <nlohmann/json.hpp>

#include <cmath>
#include <sys/resource.h>

namespace qv {

namespace {

// JSON has no NaN or infinity; the library would write null in their place.
double finiteOrZero(double value) { return std::isfinite(value) ? value : 0; }

double seconds(const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; }

}  // namespace

QByteArray healthPayload(const HealthFigures& figures) {
  nlohmann::ordered_json j;
  j["cpuSeconds"] = finiteOrZero(figures.cpuSeconds);
  j["maxResidentKiB"] = figures.maxResidentKiB;
  j["uptimeSeconds"] = finiteOrZero(figures.uptimeSeconds);
  j["droppedFrames"] = figures.droppedFrames;
  j["renderFps"] = finiteOrZero(figures.renderFps);
  j["renderP95Ms"] = finiteOrZero(figures.renderP95Ms);
  // The key comes into being with the first entry, so a report without drops has no "outputDrops"
  // at all.
  for (const OutputDrops& d : figures.outputDrops) j["outputDrops"][d.name.toStdString()] = d.dropped;
  for (const SourceDrops& d : figures.sourceDrops) j["sourceDrops"][d.name.toStdString()] = d.dropped;
  return QByteArray::fromStdString(j.dump());
}

HealthFigures processFigures() {
  HealthFigures figures;
  rusage usage{};
  // If the call fails, both figures keep their 0.
  if (getrusage(RUSAGE_SELF, &usage) == 0) {
    figures.cpuSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
    figures.maxResidentKiB = usage.ru_maxrss;  // Linux counts it in KiB
  }
  return figures;
}

// Only a reference to `diagnostics` is kept, so it must outlive the reporter.
HealthReporter::HealthReporter(const Diagnostics& diagnostics, std::function<void(HealthFigures&)> render,
                               std::chrono::milliseconds interval, QObject* parent)
    : QObject(parent), diagnostics_(diagnostics), render_(std::move(render)) {
  running_.start();
  auto* timer = new QTimer(this);
  connect(timer, &QTimer::timeout, this, &HealthReporter::report);
  // The first report comes after one full interval, not at once.
  timer->start(interval);
}

void HealthReporter::report() {
  HealthFigures figures = processFigures();
  figures.uptimeSeconds = double(running_.elapsed()) / 1000;
  if (render_) render_(figures);
  diagnostics_.didReceiveDiagnosticPayloads({healthPayload(figures)});
}

}  // namespace qv
