#pragma once
// A small resource report of our own, delivered to Diagnostics as one JSON
// payload per interval: what the process used (CPU time, peak memory) and how
// the render loop kept up. Main thread.

#include "app/shell/Diagnostics.h"
#include "capture/SourceDrops.h"
#include "outputs/OutputDrops.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>

#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

namespace qv {

// What one report says.
struct HealthFigures {
  double cpuSeconds = 0;        // user + system time of the process so far
  int64_t maxResidentKiB = 0;   // peak resident memory
  double uptimeSeconds = 0;     // since the reporter started
  int64_t droppedFrames = 0;    // render ticks that came too late, so far
  double renderFps = 0;
  double renderP95Ms = 0;
  std::vector<OutputDrops> outputDrops{};  // the outputs that dropped frames so far
  std::vector<SourceDrops> sourceDrops{};  // the capture sources that dropped so far
};

// The payload's bytes: one JSON object with the figures under their field
// names; a non-finite figure is written as 0. The outputs' drops, when any
// dropped, are one object "outputDrops" of counts under the outputs' names; the
// capture sources' likewise, "sourceDrops" under the sources' names.
QByteArray healthPayload(const HealthFigures& figures);

// CPU time and peak memory of this process now.
HealthFigures processFigures();

class HealthReporter : public QObject {
  Q_OBJECT
 public:
  static constexpr std::chrono::minutes defaultInterval{60};

  // `render` fills in the render loop's figures (main thread).
  HealthReporter(const Diagnostics& diagnostics, std::function<void(HealthFigures&)> render,
                 std::chrono::milliseconds interval = defaultInterval, QObject* parent = nullptr);

  // Builds and delivers one report now.
  void report();

 private:
  const Diagnostics& diagnostics_;
  std::function<void(HealthFigures&)> render_;
  QElapsedTimer running_;
};

}  // namespace qv
