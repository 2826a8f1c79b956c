/*
 * Picks a stroke's colour and fade delay by tool: a drawn delay of 0.4 becomes 0, exactly 0.5 is
 * kept, and a laser delay of 0.1 is raised to 0.3.
 */
#include "engine/StrokeStyle.h"

#include <algorithm>

namespace qv {

namespace {
constexpr double shortestDrawFade = 0.5;
constexpr double shortestLaserFade = 0.3;
}  // namespace

StrokeStyle strokeStyle(const StudioSettings& settings, bool laser) {
  if (laser) return {settings.laserColorHex, std::max(settings.laserFadeAfter, shortestLaserFade)};
  const double fade = settings.drawFadeAfter < shortestDrawFade ? 0 : settings.drawFadeAfter;
  return {settings.drawColorHex, fade};
}

}  // namespace qv
