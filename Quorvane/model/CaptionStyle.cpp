/*
 * Carries a caption style to and from a JSON object, one key per field. A new field needs a line
 * in both directions, or it would be lost between saving and loading.
 */
#include "model/CaptionStyle.h"

namespace qv {

std::optional<CaptionStyle> CaptionStyle::fromJson(const Json& j) {
  if (!j.is_object()) return std::nullopt;
  // Starts from the struct's initialisers, so an object holding only a size of 0.05 changes the
  // size and leaves the other eleven fields at their defaults.
  CaptionStyle c;
  json::read(j, "font", c.font);
  json::read(j, "weight", c.weight);
  json::read(j, "size", c.size);
  json::read(j, "textHex", c.textHex);
  json::read(j, "background", c.background);
  json::read(j, "backgroundHex", c.backgroundHex);
  json::read(j, "backgroundOpacity", c.backgroundOpacity);
  json::read(j, "position", c.position);
  json::read(j, "maxWidth", c.maxWidth);
  json::read(j, "uppercase", c.uppercase);
  json::read(j, "animation", c.animation);
  json::read(j, "highlightHex", c.highlightHex);
  return c;
}

Json CaptionStyle::toJson() const {
  // Supplies the default that goes with each of the four floating-point fields, so those numbers
  // are kept only in the struct.
  const CaptionStyle d;
  Json j = Json::object();
  json::write(j, "font", font);
  json::write(j, "weight", weight);
  json::writeNumber(j, "size", size, d.size);
  json::write(j, "textHex", textHex);
  json::write(j, "background", background);
  json::write(j, "backgroundHex", backgroundHex);
  json::writeNumber(j, "backgroundOpacity", backgroundOpacity, d.backgroundOpacity);
  json::writeNumber(j, "position", position, d.position);
  json::writeNumber(j, "maxWidth", maxWidth, d.maxWidth);
  json::write(j, "uppercase", uppercase);
  json::write(j, "animation", animation);
  json::write(j, "highlightHex", highlightHex);
  return j;
}

}  // namespace qv
