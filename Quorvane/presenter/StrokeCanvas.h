#pragma once
// The strokes of the drawing window without the window: the stroke under way,
// the finished ones with their end times, how opaque each is now, and when they
// go. Points are the window's own (top-left origin, y down, in points); what is
// handed out is turned into desktop points (bottom-left origin, y up) against
// the height of the first screen, as the engine's drawing side expects.
//
// Threads: main thread only; every callback runs on it, inside the call that
// causes it.

#include "platform/Geometry.h"

#include <QPointF>
#include <QRectF>

#include <functional>
#include <optional>
#include <vector>

namespace qv {

class StrokeCanvas {
 public:
  struct Stroke {
    std::vector<QPointF> points;
    double end = 0;  // seconds of the clock
  };
  // The window's top-left corner in the desktop's top-down space, and the
  // height of the first screen.
  struct Placement {
    QPointF origin;
    double firstScreenHeight = 0;
  };

  StrokeCanvas(Placement placement, bool laser, double fadeAfter, std::function<double()> clock);

  std::function<void(const std::vector<Point>&)> onStroke;
  std::function<void(const std::optional<std::vector<Point>>&)> onStrokeUpdate;
  std::function<void(Point)> onMouseDown;  // laser windows only

  void press(QPointF at);
  void drag(QPointF at);
  // Ends the stroke under way: reported when it has two points or more.
  void finish();
  // Empties the canvas; nothing is reported.
  void clear();
  // Drops the strokes that have faded out; true when more fading is to come.
  bool prune();
  // Whether a fade timer is needed: fading strokes, or a stroke under way that will fade.
  bool needsFadeTimer() const;

  // How opaque a finished stroke is now.
  double opacity(const Stroke& stroke) const;
  const std::vector<Stroke>& strokes() const { return strokes_; }
  const std::vector<QPointF>& current() const { return current_; }
  bool isLaser() const { return laser_; }
  double fadeAfter() const { return fadeAfter_; }
  // What a change since the last call touches, in window points (with room
  // for the pen); empty when nothing changed.
  QRectF takeDirty();
  // The bounds of a list of points with room for the pen.
  QRectF boundsOf(const std::vector<QPointF>& points) const;
  // Room around a stroke for its pen and glow.
  double margin() const { return laser_ ? 16 : 4; }

  Point desktopPoint(QPointF at) const;
  std::vector<Point> desktopPoints(const std::vector<QPointF>& points) const;

 private:
  void markDirty(const QRectF& area);

  Placement placement_;
  bool laser_;
  double fadeAfter_;
  std::function<double()> clock_;
  std::vector<Stroke> strokes_;
  std::vector<QPointF> current_;
  QRectF dirty_;
};

}  // namespace qv
