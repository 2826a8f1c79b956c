#pragma once
// One block of a timeline lane (a scene, zoom, cut or caption) as geometry and
// gesture rules: where it is drawn, which part of it the pointer holds, and what
// a click or a drag of its body or of an edge asks for when it ends. The lanes
// widget paints blocks and feeds them pointer positions; nothing is written to
// the document until the end of a drag, and a click reports a selection only.
//
// Thread: plain value, any thread; the lanes drive it on the main thread.

#include "editor/EditTimeline.h"

#include <QPointF>

#include <optional>
#include <utility>

namespace qv {

struct TimelineBlock {
  static constexpr double dragDistance = 3;  // points before a press becomes a drag
  static constexpr double handleWidth = 10;  // hit area of an edge handle
  static constexpr double minWidth = 4;      // points, however short the block
  static constexpr double minLength = 0.1;   // seconds a plain resize keeps

  enum class Grip { body, leading, trailing };

  // What the end of a press asks for, in this order: select, then commit;
  // a trim alone.
  struct Release {
    bool select = false;
    std::optional<std::pair<double, double>> commit;  // new start and end
    std::optional<std::pair<TrimEdge, double>> trim;   // edge and its new time
    friend bool operator==(const Release&, const Release&) = default;
  };

  double start = 0;
  double end = 0;
  double pps = 1;
  double height = 28;
  double minStart = 0;
  double maxEnd = 0;
  bool movable = true;
  bool resizeLeft = true;
  bool resizeRight = true;
  std::optional<TrimLimits> trim;
  bool optionMovesBoundary = false;

  // Gesture state: undecided between edge drags, offsets 0 at rest.
  std::optional<bool> trimming;
  double dStart = 0;
  double dEnd = 0;

  double shownStart() const { return start + dStart; }
  double shownEnd() const { return end + dEnd; }
  // In lane points from the lane's leading edge.
  double left() const { return shownStart() * pps; }
  double width() const;
  double right() const { return left() + width(); }
  // The part under lane x: the trailing handle lies over the leading one,
  // both over the body. Nothing outside the block and its handles.
  std::optional<Grip> gripAt(double x) const;
  bool pressed() const { return grip_.has_value(); }
  bool dragging() const { return dragging_; }

  void press(Grip grip, QPointF at);
  // The pointer at `at` while pressed; `altHeld` counts only at the first
  // change of an edge drag. True when the shown times changed.
  bool drag(QPointF at, bool altHeld);
  Release release();
  // Takes over the press of `other` (the same block rebuilt from a new document).
  void adoptGesture(const TimelineBlock& other);
  // Forgets a press without reporting anything (the lane went away).
  void cancel();

 private:
  void dragEdge(Grip grip, double t, bool altHeld);

  std::optional<Grip> grip_;
  QPointF pressAt_;
  bool dragging_ = false;
};

}  // namespace qv
