#include "model/CustomGradient.h"

namespace qv {

std::optional<CustomGradient> CustomGradient::fromJson(const Json& j) {
  if (!j.is_object()) return std::nullopt;
  CustomGradient g;
  json::read(j, "id", g.id);
  json::read(j, "name", g.name);
  json::read(j, "kind", g.kind);
  json::read(j, "colors", g.colors);  // all or nothing: one bad colour keeps the default pair
  json::read(j, "angle", g.angle);
  return g;
}

Json CustomGradient::toJson() const {
  static const CustomGradient defaults;  // only its field values are used
  Json j = Json::object();
  json::write(j, "id", id);
  json::write(j, "name", name);
  json::write(j, "kind", kind);
  json::write(j, "colors", colors);
  json::writeNumber(j, "angle", angle, defaults.angle);
  return j;
}

}  // namespace qv
