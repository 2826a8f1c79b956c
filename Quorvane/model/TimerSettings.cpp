#include "model/TimerSettings.h"

#include <algorithm>

namespace qv {

std::optional<TimerSettings> TimerSettings::fromJson(const Json& j) {
  if (!j.is_object()) return std::nullopt;
  TimerSettings t;
  // Read as 64-bit so a huge stored length clamps to the maximum instead of
  // being dropped back to the default.
  int64_t duration = 0;
  if (json::read(j, "durationSeconds", duration))
    t.durationSeconds = static_cast<int>(std::clamp<int64_t>(duration, minDurationSeconds, maxDurationSeconds));
  json::read(j, "mode", t.mode);
  json::read(j, "format", t.format);
  json::read(j, "visibility", t.visibility);
  json::read(j, "size", t.size);
  json::read(j, "colorHex", t.colorHex);
  json::read(j, "showBackground", t.showBackground);
  json::read(j, "position", t.position);
  return t;
}

Json TimerSettings::toJson() const {
  Json j = Json::object();
  json::write(j, "durationSeconds", durationSeconds);
  json::write(j, "mode", mode);
  json::write(j, "format", format);
  json::write(j, "visibility", visibility);
  json::write(j, "size", size);
  json::write(j, "colorHex", colorHex);
  json::write(j, "showBackground", showBackground);
  json::write(j, "position", position);
  return j;
}

}  // namespace qv
