#include "takes/TakeEvent.h"

#include "takes/TakeFileChecks.h"
#include "takes/TakeJson.h"

#include <cmath>

namespace qv {

TakeEvent::TakeEvent(double t, Kind kind, std::optional<StageScene> scene, std::optional<double> x,
                     std::optional<double> y, std::optional<double> zoom, const TakeEventExtras& extras)
    : t(t),
      kind(kind),
      scene(scene),
      x(x),
      y(y),
      zoom(zoom),
      text(extras.text),
      points(extras.points),
      params(extras.params),
      on(extras.on),
      right(extras.right),
      overlays(extras.overlays),
      globalOverlays(extras.globalOverlays),
      screenLook(extras.screenLook),
      fade(extras.fade),
      laser(extras.laser),
      color(extras.color) {}

std::optional<TakeEvent> TakeEvent::fromJson(const Json& j) {
  if (!j.is_object()) return std::nullopt;
  using takejson::readOptional;
  TakeEvent e;
  if (!takejson::readRequired(j, "t", e.t) || !takejson::readRequired(j, "kind", e.kind)) return std::nullopt;
  const bool ok = readOptional(j, "scene", e.scene) && readOptional(j, "x", e.x) && readOptional(j, "y", e.y) &&
                  readOptional(j, "zoom", e.zoom) && readOptional(j, "text", e.text) &&
                  readOptional(j, "points", e.points) && readOptional(j, "params", e.params) &&
                  readOptional(j, "on", e.on) && readOptional(j, "right", e.right) &&
                  readOptional(j, "overlays", e.overlays) && readOptional(j, "globalOverlays", e.globalOverlays) &&
                  readOptional(j, "screenLook", e.screenLook) && readOptional(j, "fade", e.fade) &&
                  readOptional(j, "laser", e.laser) && readOptional(j, "color", e.color);
  if (!ok) return std::nullopt;
  return e;
}

namespace {

Json encodedPoints(const StrokePoints& points) {
  Json out = Json::array();
  for (const auto& point : points) {
    bool finite = true;
    for (double v : point) finite = finite && std::isfinite(v);
    // A point with a coordinate that isn't a number has no place to be drawn.
    if (finite) out.push_back(point);
  }
  return out;
}

}  // namespace

Json TakeEvent::toJson() const {
  Json j = Json::object();
  j["t"] = json::fromDouble(t, 0);
  json::write(j, "kind", kind);
  json::write(j, "scene", scene);
  json::writeOptionalNumber(j, "x", x);
  json::writeOptionalNumber(j, "y", y);
  json::writeOptionalNumber(j, "zoom", zoom);
  json::write(j, "text", text);
  if (points) j["points"] = encodedPoints(*points);
  json::write(j, "params", params);
  json::write(j, "on", on);
  if (right == true) j["right"] = true;
  json::write(j, "overlays", overlays);
  json::write(j, "globalOverlays", globalOverlays);
  json::write(j, "screenLook", screenLook);
  if (fade && std::isfinite(*fade) && *fade > 0) j["fade"] = *fade;
  if (laser == true) j["laser"] = true;
  json::write(j, "color", color);
  return j;
}

QByteArray encodeTakeEvents(const std::vector<TakeEvent>& events) {
  Json array = Json::array();
  for (const auto& e : events) array.push_back(e.toJson());
  return takejson::sortedPrettyText(array);
}

std::optional<std::vector<TakeEvent>> decodeTakeEvents(const QByteArray& bytes) {
  const auto document = takejson::parse(bytes);
  if (!document) return std::nullopt;
  return takeEventsFromJson(*document);
}

std::optional<std::vector<TakeEvent>> takeEventsFromJson(const Json& document, QString* outOfRange) {
  auto events = json::decode<std::vector<TakeEvent>>(document);
  if (!events) return std::nullopt;
  if (const auto key = outOfRangeKey(*events)) {
    if (outOfRange) *outOfRange = *key;
    return std::nullopt;
  }
  return events;
}

}  // namespace qv
