#include "presenter/PanelPlaces.h"

namespace qv {

namespace {
int rightOf(const QRect& r) { return r.x() + r.width(); }
}  // namespace

QPoint teleprompterPlace(const QRect& available) {
  return {available.x() + available.width() / 2 - 310, available.y() + 8};
}

QPoint timerPlace(const QRect& available) { return {rightOf(available) - 280, available.y() + 8}; }

QPoint remotePlace(const QRect& available) { return {rightOf(available) - 340, available.y() + 20}; }

std::optional<QPoint> keptPlace(const std::optional<QPoint>& saved, const QSize& size,
                                const std::vector<QRect>& availableAreas) {
  if (!saved) return std::nullopt;
  const QRect frame(*saved, size);
  for (const QRect& area : availableAreas)
    if (area.intersects(frame)) return saved;
  return std::nullopt;
}

}  // namespace qv
