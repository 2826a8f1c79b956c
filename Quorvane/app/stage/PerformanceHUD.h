#pragma once
// The render read-out over the program preview: frames per second achieved, the
// average and 95th-percentile render time (red once the p95 passes 85 % of the
// frame budget), the late frames and, once any output or capture source
// dropped, how many each dropped. Always in the dark appearance, on a dark translucent plate.
// Redraws only when the engine publishes a new snapshot.
//
// Thread: main.

#include "engine/PerformanceMonitor.h"

#include <QWidget>

#include <cstdint>

namespace qv {

class StageDocument;
class StageLabel;
class StudioStatus;

class PerformanceHUD : public QWidget {
  Q_OBJECT
 public:
  PerformanceHUD(const StudioStatus& status, const StageDocument& document, QWidget* parent = nullptr);

  // Milliseconds one frame may take at `fps`; a rate below 2 counts as 1.
  static double frameBudgetMs(int64_t fps);
  // Whether the render line is shown in red.
  static bool renderLineIsLate(double p95Ms, int64_t fps);
  // The lines, translated; the drops line is "" while no output or source dropped any.
  static QString fpsLine(const PerformanceMonitor::Snapshot& snapshot);
  static QString renderLine(const PerformanceMonitor::Snapshot& snapshot);
  static QString lateFramesLine(const PerformanceMonitor::Snapshot& snapshot);
  static QString outputDropsLine(const PerformanceMonitor::Snapshot& snapshot);

  const StageLabel& renderLabel() const { return *render_; }
  // The lines shown.
  QStringList lines() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void refresh();

  const StudioStatus& status_;
  const StageDocument& document_;
  StageLabel* fps_;
  StageLabel* render_;
  StageLabel* late_;
  StageLabel* outputDrops_;
};

}  // namespace qv
