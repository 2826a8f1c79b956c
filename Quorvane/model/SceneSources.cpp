/*
 * Converts a scene's capture choices to and from JSON, refusing a record with a malformed member
 * instead of dropping that member. fromJson() fills a fresh value and returns it once all reads
 * have succeeded, so the caller gets a whole record or nothing. toJson() uses the same keys, and
 * the two lists must stay in step.
 */
#include "model/SceneSources.h"

namespace qv {

namespace {

// A missing or null member leaves the field absent; a member that is there but
// does not decode fails the record.
template <typename T> bool readStrict(const Json& j, const char* key, std::optional<T>& field) {
  const Json* v = json::member(j, key);
  if (!v) return true;
  auto d = json::decode<T>(*v);
  if (!d) return false;
  // Assigned after decoding has succeeded, so a failed member leaves the field as it was.
  field = std::move(*d);
  return true;
}

}  // namespace

std::optional<SceneSources> SceneSources::fromJson(const Json& j) {
  if (!j.is_object()) return std::nullopt;
  SceneSources s;
  if (!json::read(j, "captureKind", s.captureKind)) return std::nullopt;
  // The chain stops at the first member that fails, and the partly filled `s` is then discarded.
  const bool ok = readStrict(j, "displayID", s.displayID) && readStrict(j, "windowID", s.windowID) &&
                  readStrict(j, "deviceScreenID", s.deviceScreenID) && readStrict(j, "cameraID", s.cameraID) &&
                  readStrict(j, "area", s.area) && readStrict(j, "windowApp", s.windowApp) &&
                  readStrict(j, "windowTitle", s.windowTitle) && readStrict(j, "microphoneID", s.microphoneID) &&
                  readStrict(j, "micMuted", s.micMuted) && readStrict(j, "systemAudio", s.systemAudio);
  if (!ok) return std::nullopt;
  return s;
}

Json SceneSources::toJson() const {
  Json j = Json::object();
  json::write(j, "captureKind", captureKind);
  json::write(j, "displayID", displayID);
  json::write(j, "windowID", windowID);
  json::write(j, "deviceScreenID", deviceScreenID);
  json::write(j, "cameraID", cameraID);
  json::write(j, "area", area);
  json::write(j, "windowApp", windowApp);
  json::write(j, "windowTitle", windowTitle);
  json::write(j, "microphoneID", microphoneID);
  json::write(j, "micMuted", micMuted);
  json::write(j, "systemAudio", systemAudio);
  return j;
}

}  // namespace qv
