/*
 * Works out which part of the captured picture is shown, in shares of its width and height, and
 * converts the look to and from JSON. sourceRect() starts from cropRect() and narrows it by zoom
 * and offset, so the view stays inside the crop. Limits are applied while a rectangle is computed;
 * the stored fields are left as they are.
 */
#include "model/ScreenLook.h"

#include <algorithm>
#include <cmath>

namespace qv {

namespace {

constexpr double kMaxCrop = 0.45;
constexpr double kMinVisible = 0.1;

// 0…0.45; a value that is not a number cuts nothing.
double limitedCrop(double v) {
  if (!(v > 0)) return 0;
  return std::min(v, kMaxCrop);
}

// -1…1; a value that is not a number keeps the view centred.
double limitedOffset(double v) {
  // NaN is tested first because std::clamp would hand it back unchanged.
  if (std::isnan(v)) return 0;
  return std::clamp(v, -1.0, 1.0);
}

}  // namespace

Rect ScreenLook::cropRect() const {
  const double left = limitedCrop(cropLeft);
  const double right = limitedCrop(cropRight);
  const double top = limitedCrop(cropTop);
  const double bottom = limitedCrop(cropBottom);
  // Two opposite crops at their limit leave 1 - 0.45 - 0.45 = 0.1, and the floor keeps rounding
  // from taking the result below that.
  return {left, top, std::max(1 - left - right, kMinVisible), std::max(1 - top - bottom, kMinVisible)};
}

Rect ScreenLook::sourceRect() const {
  const Rect crop = cropRect();
  double z = zoom;
  // Zooms below 1 and NaN both fail this test and show the whole crop.
  if (!(z >= 1)) return crop;
  if (z >= 4) {
    z = 4;
  } else if (z <= 1.001) {
    return crop;  // too close to 1 to be worth resampling
  }
  const double w = crop.width / z;
  const double h = crop.height / z;
  const double ox = limitedOffset(offsetX);
  const double oy = limitedOffset(offsetY);
  // The offset moves the view by a share of the room left around it. With no crop, zoom 2 and
  // `offsetX` 1, x is 0.5 - 0.25 + 0.25 = 0.5, so the view touches the right edge; -1 gives 0.
  return {crop.midX() - w / 2 + (crop.width - w) / 2 * ox, crop.midY() - h / 2 + (crop.height - h) / 2 * oy, w, h};
}

std::optional<ScreenLook> ScreenLook::fromJson(const Json& j) {
  if (!j.is_object()) return std::nullopt;
  ScreenLook s;
  // The results of these reads are ignored, so a member that cannot be read does not fail the
  // record.
  json::read(j, "cornerRadius", s.cornerRadius);
  json::read(j, "shadow", s.shadow);
  json::read(j, "deviceFrame", s.deviceFrame);
  json::read(j, "cropLeft", s.cropLeft);
  json::read(j, "cropRight", s.cropRight);
  json::read(j, "cropTop", s.cropTop);
  json::read(j, "cropBottom", s.cropBottom);
  json::read(j, "borderWidth", s.borderWidth);
  json::read(j, "borderHex", s.borderHex);
  json::read(j, "brightness", s.brightness);
  json::read(j, "contrast", s.contrast);
  json::read(j, "saturation", s.saturation);
  json::read(j, "zoom", s.zoom);
  json::read(j, "offsetX", s.offsetX);
  json::read(j, "offsetY", s.offsetY);
  return s;
}

Json ScreenLook::toJson() const {
  // A fresh look supplies the default that goes with each number, so the defaults are not repeated
  // here.
  const ScreenLook d;
  Json j = Json::object();
  json::writeNumber(j, "cornerRadius", cornerRadius, d.cornerRadius);
  json::write(j, "shadow", shadow);
  json::write(j, "deviceFrame", deviceFrame);
  json::writeNumber(j, "cropLeft", cropLeft, d.cropLeft);
  json::writeNumber(j, "cropRight", cropRight, d.cropRight);
  json::writeNumber(j, "cropTop", cropTop, d.cropTop);
  json::writeNumber(j, "cropBottom", cropBottom, d.cropBottom);
  json::writeNumber(j, "borderWidth", borderWidth, d.borderWidth);
  json::write(j, "borderHex", borderHex);
  json::writeNumber(j, "brightness", brightness, d.brightness);
  json::writeNumber(j, "contrast", contrast, d.contrast);
  json::writeNumber(j, "saturation", saturation, d.saturation);
  json::writeNumber(j, "zoom", zoom, d.zoom);
  json::writeNumber(j, "offsetX", offsetX, d.offsetX);
  json::writeNumber(j, "offsetY", offsetY, d.offsetY);
  return j;
}

}  // namespace qv
