/*
 * Turns an aspect choice into a bounded ratio, carries layout parameters to and from JSON, and
 * works out the placement shown during an animated scene change. Reading starts from default
 * parameters and replaces what the document supplies; writing uses the same key names, so a new
 * field needs a line in both lists to survive a round trip. A transition turns the time into eased
 * progress and blends its two end frames by it. Nothing is changed while computing, so frames may
 * be asked for in any order.
 */
#include "model/StageLayout.h"

#include "model/LayoutGeometry.h"
#include "model/MotionTiming.h"

#include <algorithm>

namespace qv {

double ratio(StageAspect aspect, double customAspectWidth, double customAspectHeight) {
  switch (aspect) {
    case StageAspect::landscape: return 16.0 / 9.0;
    case StageAspect::portrait: return 9.0 / 16.0;
    case StageAspect::square: return 1;
    case StageAspect::standard: return 4.0 / 3.0;
    case StageAspect::standardPortrait: return 3.0 / 4.0;
    case StageAspect::custom: break;
  }
  // The comparison is false for NaN too, so a zero, negative or NaN height becomes 0.01.
  const double height = customAspectHeight >= 0.01 ? customAspectHeight : 0.01;
  const double r = customAspectWidth / height;
  // Written as a negated "less than" so that NaN ends here; std::max below would pass it through.
  // 21 by 9 gives about 2.33 and is kept, 5 by 0 gives 500 and returns 4, and a negative width
  // ends at 0.25.
  if (!(r < 4)) return 4;
  return std::max(r, 0.25);
}

std::optional<LayoutParams> LayoutParams::fromJson(const Json& json) {
  if (!json.is_object()) return std::nullopt;
  LayoutParams p;
  json::read(json, "cameraShape", p.cameraShape);
  json::read(json, "cameraSize", p.cameraSize);
  json::read(json, "cameraCorner", p.cameraCorner);
  json::read(json, "padding", p.padding);
  json::read(json, "paddingY", p.paddingY);
  json::read(json, "cameraShift", p.cameraShift);
  json::read(json, "screenShift", p.screenShift);
  json::read(json, "sideCameraShare", p.sideCameraShare);
  json::read(json, "sideFill", p.sideFill);
  json::read(json, "sideCameraFill", p.sideCameraFill);
  json::read(json, "sideGap", p.sideGap);
  json::read(json, "sideRadius", p.sideRadius);
  json::read(json, "sideCameraFirst", p.sideCameraFirst);
  json::read(json, "screenOnlyPadding", p.screenOnlyPadding);
  json::read(json, "cameraOnlyInset", p.cameraOnlyInset);
  json::read(json, "cameraOnlyRadius", p.cameraOnlyRadius);
  return p;
}

Json LayoutParams::toJson() const {
  // Supplies the fallback for each plain number, so the defaults are stated only in the struct.
  const LayoutParams d;
  Json j = Json::object();
  json::write(j, "cameraShape", cameraShape);
  json::writeNumber(j, "cameraSize", cameraSize, d.cameraSize);
  json::write(j, "cameraCorner", cameraCorner);
  json::writeNumber(j, "padding", padding, d.padding);
  json::writeOptionalNumber(j, "paddingY", paddingY);
  // A point's non-finite coordinate is written as 0, which is the default's.
  json::write(j, "cameraShift", cameraShift);
  json::write(j, "screenShift", screenShift);
  json::writeOptionalNumber(j, "sideCameraShare", sideCameraShare);
  json::writeOptionalNumber(j, "sideFill", sideFill);
  json::writeOptionalNumber(j, "sideCameraFill", sideCameraFill);
  json::writeNumber(j, "sideGap", sideGap, d.sideGap);
  json::writeOptionalNumber(j, "sideRadius", sideRadius);
  json::write(j, "sideCameraFirst", sideCameraFirst);
  json::writeNumber(j, "screenOnlyPadding", screenOnlyPadding, d.screenOnlyPadding);
  json::writeNumber(j, "cameraOnlyInset", cameraOnlyInset, d.cameraOnlyInset);
  json::writeNumber(j, "cameraOnlyRadius", cameraOnlyRadius, d.cameraOnlyRadius);
  return j;
}

double SceneTransition::easedProgress(double now) const {
  // Also true for a NaN duration, and keeps the division below from dividing by zero.
  if (!(duration > 0)) return 1;
  // A transition that has not begun (start +inf) gives NaN or less than 0: none of it.
  return motiontiming::easeOut((now - start) / duration);
}

// `now` must come from the same clock as `start`. With start 10 and duration 2, a `now` of 11 is
// half the time but 1 - 0.5^4 = 0.9375 of the way to `to`.
LayoutFrame SceneTransition::frame(double now) const {
  return interpolateLayoutFrame(from, to, easedProgress(now));
}

}  // namespace qv
