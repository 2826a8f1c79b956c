#include "presenter/PanelPlaces.h"

namespace qv {

namespace {

constexpr int gap = 12;

int rightOf(const QRect& r) { return r.x() + r.width(); }

// `at`, moved down below every panel a panel of `size` there meets.
QPoint belowPanels(QPoint at, const QSize& size, const std::vector<QRect>& panels) {
  for (bool moved = true; moved;) {
    moved = false;
    for (const QRect& p : panels)
      if (QRect(at, size).intersects(p)) {
        at.setY(p.y() + p.height() + gap);
        moved = true;
      }
  }
  return at;
}

}  // namespace

QPoint teleprompterPlace(const QRect& available) {
  return {available.x() + available.width() / 2 - 310, available.y() + 8};
}

QPoint timerPlace(const QRect& available) { return {rightOf(available) - 280, available.y() + 8}; }

QPoint remotePlace(const QRect& available) { return {rightOf(available) - 340, available.y() + 20}; }

QPoint firstPanelPlace(PanelKind kind, const QSize& size, const PanelSurroundings& around) {
  const auto corner = [kind](const QRect& area) { return kind == PanelKind::timer ? timerPlace(area) : remotePlace(area); };
  const auto placed = [&](QPoint at, const QRect& area) -> std::optional<QPoint> {
    at = belowPanels(at, size, around.panels);
    const QRect frame(at, size);
    if (area.contains(frame) && !frame.intersects(around.window)) return at;
    return std::nullopt;
  };
  const QRect& w = around.window;
  const QPoint inCorner = corner(around.available);
  // The corner first, then beside the window: right, left, below, above.
  const QPoint candidates[] = {
      inCorner,
      {rightOf(w) + gap, w.y()},
      {w.x() - gap - size.width(), w.y()},
      {rightOf(w) - size.width(), w.y() + w.height() + gap},
      {rightOf(w) - size.width(), w.y() - gap - size.height()},
  };
  for (const QPoint& at : candidates)
    if (const auto found = placed(at, around.available)) return *found;
  // No room beside the window (it fills the only screen it may use): over the
  // stage's picture, which hides some of the program but no control.
  const QRect& stage = around.stage;
  if (!stage.isEmpty()) return belowPanels({rightOf(stage) - gap - size.width(), stage.y() + gap}, size, around.panels);
  return belowPanels(inCorner, size, around.panels);
}

std::optional<QPoint> keptPlace(const std::optional<QPoint>& saved, const QSize& size,
                                const std::vector<QRect>& availableAreas) {
  if (!saved) return std::nullopt;
  const QRect frame(*saved, size);
  for (const QRect& area : availableAreas)
    if (area.intersects(frame)) return saved;
  return std::nullopt;
}

}  // namespace qv
