#pragma once
// The mark over a part of the take that the cuts remove: a faint red wash with
// red stripes at 45°, 8 points apart, inside a rounded rectangle.
//
// Thread: main (paints).

class QPainter;
class QRectF;
class QWidget;

namespace qv {

struct Hatch {
  static constexpr double stripePitch = 8;
  static constexpr double washOpacity = 0.08;
  static constexpr double stripeOpacity = 0.25;
  static constexpr double narrow = 2 * stripePitch;

  // Draws the mark filling `rect`; only stripes that cross [fromX, toX].
  static void paint(QPainter& painter, const QWidget& on, const QRectF& rect, double fromX, double toX);
};

}  // namespace qv
