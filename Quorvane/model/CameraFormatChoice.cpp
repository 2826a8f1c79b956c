/*
 * Maps the choice to and from a JSON object under three keys, which both directions must spell
 * alike for a saved choice to load again.
 */
#include "model/CameraFormatChoice.h"

namespace qv {

std::optional<CameraFormatChoice> CameraFormatChoice::fromJson(const Json& j) {
  if (!j.is_object()) return std::nullopt;
  CameraFormatChoice c;
  json::read(j, "shape", c.shape);
  json::read(j, "longSide", c.longSide);
  json::read(j, "frameRate", c.frameRate);
  return c;
}

Json CameraFormatChoice::toJson() const {
  Json j = Json::object();
  json::write(j, "shape", shape);
  json::write(j, "longSide", longSide);
  json::write(j, "frameRate", frameRate);
  return j;
}

}  // namespace qv
