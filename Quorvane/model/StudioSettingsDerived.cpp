#include "model/StudioSettings.h"

#include "model/GradientStyle.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

// Values that follow from the flat settings fields, and the two backdrop
// mutations that keep the gradient list and the scenes consistent.
// (backdropIsLight lives with the gradient styles it depends on.)

namespace qv {

Size StudioSettings::outputSize() const {
  const double q = quality;
  const double r = ratio(aspect, customAspectWidth, customAspectHeight);
  const bool portraitForm = aspect == StageAspect::portrait || aspect == StageAspect::standardPortrait ||
                            (aspect == StageAspect::custom && r < 1);
  // The side that follows from the ratio is rounded to an even number of pixels.
  if (portraitForm) return {q, 2 * roundHalfAway(q / r / 2)};
  return {2 * roundHalfAway(r * q / 2), q};
}

Size sanitizedFrameSize(Size size) {
  double w = size.width;
  double h = size.height;
  if (!(w > 0 && h > 0) || !std::isfinite(w) || !std::isfinite(h)) return {1920, 1080};
  // Scale as a whole first, so an absurd quality keeps the frame's shape.
  const double shrink = std::min(1.0, kMaxFrameSide / std::max(w, h));
  w *= shrink;
  h *= shrink;
  const double grow = std::min(kMinFrameSide / std::min(w, h), kMaxFrameSide / std::max(w, h));
  if (grow > 1) {
    w *= grow;
    h *= grow;
  }
  // Chroma subsampling needs even sides; the limits are even themselves.
  const auto evenSide = [](double v) { return std::clamp(2 * roundHalfAway(v / 2), kMinFrameSide, kMaxFrameSide); };
  return {evenSide(w), evenSide(h)};
}

ScreenLook StudioSettings::screenLook() const {
  ScreenLook look;
  look.cornerRadius = screenCornerRadius;
  look.shadow = screenShadow;
  look.deviceFrame = deviceFrame;
  look.cropLeft = screenCropLeft;
  look.cropRight = screenCropRight;
  look.cropTop = screenCropTop;
  look.cropBottom = screenCropBottom;
  look.borderWidth = screenBorderWidth;
  look.borderHex = screenBorderHex;
  look.brightness = screenBrightness;
  look.contrast = screenContrast;
  look.saturation = screenSaturation;
  look.zoom = screenZoom;
  look.offsetX = screenOffsetX;
  look.offsetY = screenOffsetY;
  return look;
}

QString StudioSettings::awaySublineText() const {
  // A stored subline wins even when empty: the user cleared it on purpose.
  if (awaySubline) return *awaySubline;
  QStringList parts;
  if (!presenterName.isEmpty()) parts << presenterName;
  if (!presenterTitle.isEmpty()) parts << presenterTitle;
  return parts.join(QStringLiteral(" \u00B7 "));
}

bool StudioSettings::capturesPhone() const {
  return captureKind == CaptureKind::device || captureKind == CaptureKind::mirroring;
}

LayoutParams StudioSettings::layoutParams() const {
  LayoutParams p;
  p.cameraShape = cameraShape;
  p.cameraSize = cameraSize;
  p.cameraCorner = cameraCorner;
  p.padding = padding;
  p.paddingY = paddingY;
  p.cameraShift = {cameraShiftX, cameraShiftY};
  p.screenShift = {screenShiftX, screenShiftY};
  p.sideCameraShare = sideCameraShare;
  p.sideFill = sideFill;
  p.sideCameraFill = sideCameraFill;
  p.sideGap = sideGap;
  p.sideRadius = sideRadius;
  p.sideCameraFirst = sideCameraFirst;
  p.screenOnlyPadding = screenOnlyPadding;
  p.cameraOnlyInset = cameraOnlyInset;
  p.cameraOnlyRadius = cameraOnlyRadius;
  return p;
}

void StudioSettings::setLayoutParams(const LayoutParams& p) {
  cameraShape = p.cameraShape;
  cameraSize = p.cameraSize;
  cameraCorner = p.cameraCorner;
  padding = p.padding;
  paddingY = p.paddingY;
  cameraShiftX = p.cameraShift.x;
  cameraShiftY = p.cameraShift.y;
  screenShiftX = p.screenShift.x;
  screenShiftY = p.screenShift.y;
  sideCameraShare = p.sideCameraShare;
  sideFill = p.sideFill;
  sideCameraFill = p.sideCameraFill;
  sideGap = p.sideGap;
  sideRadius = p.sideRadius;
  sideCameraFirst = p.sideCameraFirst;
  screenOnlyPadding = p.screenOnlyPadding;
  cameraOnlyInset = p.cameraOnlyInset;
  cameraOnlyRadius = p.cameraOnlyRadius;
}

CameraBackground StudioSettings::cameraBackground() const {
  if (chromaKey) return CameraBackground::chromaKey;
  if (removeBackground) return CameraBackground::remove;
  if (blurBackground) return CameraBackground::blur;
  return CameraBackground::original;
}

void StudioSettings::setCameraBackground(CameraBackground background) {
  // The three flags are exclusive; their amounts and key settings are kept for
  // when the user switches back.
  removeBackground = background == CameraBackground::remove;
  blurBackground = background == CameraBackground::blur;
  chromaKey = background == CameraBackground::chromaKey;
}

void StudioSettings::useCustomGradient(const CustomGradient& gradient) {
  backdropGradient = gradient;
  backdropImagePath.reset();
  backdropColorHex.reset();
  const auto same = std::find_if(customGradients.begin(), customGradients.end(),
                                 [&](const CustomGradient& g) { return g.id == gradient.id; });
  if (same != customGradients.end()) {
    *same = gradient;
  } else {
    customGradients.push_back(gradient);
  }
}

void StudioSettings::deleteCustomGradient(const QUuid& id) {
  std::erase_if(customGradients, [&](const CustomGradient& g) { return g.id == id; });
  if (backdropGradient && backdropGradient->id == id) backdropGradient.reset();
  // Scenes that showed it fall back to their other backdrop fields.
  for (auto& scene : scenes) {
    if (scene.backdropGradient && scene.backdropGradient->id == id) scene.backdropGradient.reset();
  }
}

bool StudioSettings::backdropIsLight() const {
  if (backdropImagePath) return false;
  if (backdropColorHex) {
    const uint32_t hex = *backdropColorHex;
    const double r = ((hex >> 16) & 0xFF) / 255.0, g = ((hex >> 8) & 0xFF) / 255.0, b = (hex & 0xFF) / 255.0;
    return r * 0.2126 + g * 0.7152 + b * 0.0722 > 0.62;
  }
  if (backdropGradient) return style(*backdropGradient).isLight();
  return style(backdrop).isLight();
}

}  // namespace qv
