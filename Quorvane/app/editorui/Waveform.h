#pragma once
// The voice lane's loudness bars: one bar every 3 points across the width it is
// given, each the loudest level of its share of the levels. The bars depend on
// the levels and the width only, so the lanes keep them until either changes:
// scrolling and the playhead never compute them again.
//
// Thread: the arithmetic any thread; paint on the main thread.

#include <QRectF>

#include <vector>

class QPainter;
class QWidget;

namespace qv {

struct Waveform {
  static constexpr double barPitch = 3;
  static constexpr double loudFrom = 0.3;

  struct Bar {
    double peak = 0;
    bool loud() const { return peak >= loudFrom; }
    friend bool operator==(const Bar&, const Bar&) = default;
  };

  // Nothing for no levels or a duration ≤ 0; otherwise max(1, ⌊width ÷ 3⌋) bars.
  static std::vector<Bar> bars(const std::vector<float>& levels, double duration, double width);
  // Bar i's rectangle in a lane `height` tall whose top is at 0.
  static QRectF barRect(int i, const Bar& bar, double height);
  // Bars overlapping [fromX, toX], drawn in `lane`.
  static void paint(QPainter& painter, const QWidget& on, const std::vector<Bar>& bars, const QRectF& lane,
                    double fromX, double toX);
};

}  // namespace qv
