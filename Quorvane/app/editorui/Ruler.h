#pragma once
// The time scale above the timeline's lanes: a tick and a minute:second label
// every step, the step the first of a fixed list wide enough for a label. It
// draws into a rectangle of the lanes widget; scrubbing is the lanes' pointer
// handling, which turns x into x ÷ pps, unclamped.
//
// Thread: the arithmetic any thread; paint on the main thread.

#include <QString>

#include <vector>

class QPainter;
class QRectF;
class QWidget;

namespace qv {

struct Ruler {
  static constexpr double minStepWidth = 70;  // points between labels
  static constexpr double fallbackStep = 900;
  static constexpr double tickHeight = 6;
  // However long the take and however far out the zoom, no more ticks than this.
  static constexpr long maximumTicks = 4096;

  double duration = 0;
  double pps = 1;

  // Seconds between ticks at `pps`.
  static double step(double pps);
  // "m:ss" with whole minutes never folded into hours.
  static QString label(double t);
  // Tick times 0, step, … while t ≤ duration, at most `maximumTicks`; none for
  // a negative or non-finite duration.
  std::vector<double> ticks() const;
  // The ticks whose label or mark may touch [fromX, toX], drawn in `rect`
  // (the ruler row, its left at lane x 0): the loop runs over the visible
  // ticks only, and never more than `maximumTicks` of them.
  void paint(QPainter& painter, const QWidget& on, const QRectF& rect, double fromX, double toX) const;
};

}  // namespace qv
