/*
 * Reduces a click's age and the user's settings to a small value of whole numbers, so that clicks
 * at nearly the same moment of their life share one sprite key.
 */
#include "compositor/ClickMarkPlan.h"

#include <algorithm>
#include <cmath>

namespace qv {

QString ClickMarkPlan::key() const {
  const std::string_view name = rawValue(style);
  return QString::fromLatin1(name.data(), qsizetype(name.size())) + QLatin1Char('|') + QString::number(colorHex) + QLatin1Char('|') +
         QString::number(radius) + QLatin1Char('|') + QString::number(frame);
}

int clickRadius(double unit, double clickSize) {
  // On a stage with a shorter side of 1080 and clickSize 1 this is 23.76, rounded to 24.
  const double r = roundHalfAway(unit * 0.022 * clickSize);
  if (!(r >= ClickMarkPlan::smallestRadius)) return ClickMarkPlan::smallestRadius;  // NaN too
  // A stored size far out of range must not ask for a sprite bigger than the stage.
  return int(std::min(r, std::max(std::floor(unit), double(ClickMarkPlan::smallestRadius))));
}

std::optional<ClickMarkPlan> clickMarkPlan(bool isRight, const StudioSettings& settings, double age, double unit) {
  ClickMarkPlan plan;
  plan.style = settings.captureKind == CaptureKind::mirroring ? settings.tapStyle : settings.clickStyle;
  if (plan.style == ClickStyle::none) return std::nullopt;
  // Written so that a NaN duration also falls back to the shortest one, which keeps the division
  // below meaningful.
  const double duration =
      settings.clickDuration >= ClickMarkPlan::shortestDuration ? settings.clickDuration : ClickMarkPlan::shortestDuration;
  const double d = age / duration;
  if (!(d >= 0 && d < 1)) return std::nullopt;
  // Halfway through its life, d = 0.5, a click shows frame 15.
  plan.frame = std::min(int(d * ClickMarkPlan::framesPerLife), ClickMarkPlan::framesPerLife - 1);
  plan.radius = clickRadius(unit, settings.clickSize);
  plan.colorHex = isRight ? settings.rightClickColorHex : settings.clickColorHex;
  return plan;
}

}  // namespace qv
