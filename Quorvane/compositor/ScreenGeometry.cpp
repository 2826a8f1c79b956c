/*
 * Turns settings, animation and the visible window into the numbers for placing the screen
 * picture. resolvedScreenLook supplies the crop and amounts that screenGeometry reads, and
 * screenBlur needs that geometry to convert source velocities and the zoom centre to output
 * pixels. Source and fitted rectangles have y down, the target and source pixels y up, so crossing
 * between them flips y.
 */
#include "compositor/ScreenGeometry.h"

#include "model/LayoutGeometry.h"

#include <algorithm>
#include <cmath>

namespace qv {

namespace {

double finiteOr(double v, double fallback) { return std::isfinite(v) ? v : fallback; }

bool showsPhone(CaptureKind kind) { return kind == CaptureKind::device || kind == CaptureKind::mirroring; }

}  // namespace

// An animated value replaces the setting outright: an animated deviceFrame applies even when the
// capture kind isn't a phone.
ScreenLookValues resolvedScreenLook(const StudioSettings& settings, const LookAnimation& anim) {
  const ScreenLook look = settings.screenLook();
  ScreenLookValues v;
  v.crop = anim.screenCrop.value_or(look.sourceRect());
  v.cornerFraction = anim.screenCornerRadius.value_or(settings.screenCornerRadius);
  v.deviceAmount = anim.deviceFrame.value_or(settings.deviceFrame && showsPhone(settings.captureKind) ? 1.0 : 0.0);
  v.shadowAmount = anim.shadow.value_or(settings.screenShadow ? 1.0 : 0.0);
  v.brightness = look.brightness;
  v.contrast = look.contrast;
  v.saturation = look.saturation;
  v.borderWidth = look.borderWidth;
  v.borderHex = look.borderHex;
  return v;
}

bool needsColorControls(const ScreenLookValues& look) {
  return std::abs(look.brightness) > 0.001 || std::abs(look.contrast - 1) > 0.001 ||
         std::abs(look.saturation - 1) > 0.001;
}

// The visible size shrinks by the crop's, stays centred where it was and is clamped into the crop.
// With a crop from 0.2 to 0.7 and a visible width of 0.5 centred on 0.3, the width is 0.25 and x
// moves from 0.175 to 0.2.
Rect shownSourceRect(const Rect& visible, const Rect& crop) {
  const Rect& V = visible;
  const Rect& C = crop;
  if (C.width >= 0.999 && C.height >= 0.999 && C.minX() <= 0.001 && C.minY() <= 0.001) return V;
  const Size size{std::min(V.width, 1.0) * C.width, std::min(V.height, 1.0) * C.height};
  double x = V.width >= 0.999 ? C.minX() : V.midX() - size.width / 2;
  double y = V.height >= 0.999 ? C.minY() : V.midY() - size.height / 2;
  x = std::min(std::max(x, C.minX()), C.maxX() - size.width);
  y = std::min(std::max(y, C.minY()), C.maxY() - size.height);
  return {x, y, size.width, size.height};
}

ScreenGeometry screenGeometry(const ScreenLookValues& look, const Rect& visible, const Rect& screenRect,
                              const Rect& extent, double width, double height) {
  const double m = std::min(width, height);
  const Rect& crop = look.crop;
  const Rect& E = extent;
  ScreenGeometry g;
  g.shown = shownSourceRect(visible, crop);
  // Taken from the crop, not the shown part, so zooming doesn't change the fitted rectangle.
  const double aspect = (crop.width * E.width) / std::max(crop.height * E.height, 1.0);
  g.fitted = aspectFitRect(aspect, screenRect);
  const Rect& F = g.fitted;
  g.target = {F.minX(), height - F.maxY(), F.width, F.height};
  const Rect& r = g.shown;
  g.sourcePixels = {E.minX() + r.minX() * E.width, E.minY() + (1 - r.maxY()) * E.height, r.width * E.width,
                    r.height * E.height};
  const double d = finiteOr(look.deviceAmount, 0);
  const double shorter = std::min(g.target.width, g.target.height);
  const double radiusPx = finiteOr(look.cornerFraction, 0) * m;
  // Blends from the look's radius at d 0 to the device's at 1, where a shorter side of 1000 gives
  // radius 130 and bezel 30.
  g.radius = radiusPx + (0.13 * shorter - radiusPx) * d;
  g.bezel = 0.03 * shorter * d;
  const double b = g.bezel;
  g.outer = {g.target.x - b, g.target.y - b, g.target.width + 2 * b, g.target.height + 2 * b};
  return g;
}

ScreenBlur screenBlur(const LookAnimation& anim, const ScreenGeometry& g, double height) {
  ScreenBlur blur;
  const Rect& r = g.shown;
  const Rect& F = g.fitted;
  const double z = std::abs(finiteOr(anim.zoomVelocity, 0)) * 6;
  // Converts source velocity to pixels: 0.5 with 1200 pixels over a shown width of 0.5 gives 1200,
  // then 10 after the division by 120.
  const double p = std::hypot(finiteOr(anim.panVelocity.x, 0), finiteOr(anim.panVelocity.y, 0)) * F.width /
                   std::max(r.width, 0.05) / 120;
  blur.zoomAmount = std::min(z, 18.0);
  blur.panRadius = std::min(finiteOr(p, 0), 24.0);
  blur.zoomActive = blur.zoomAmount > 0.8;
  blur.panActive = blur.panRadius > 0.8;
  const Point c = anim.zoomCenter.value_or(Point{r.midX(), r.midY()});
  const double u = (c.x - r.minX()) / std::max(r.width, 0.0001);
  const double v = (c.y - r.minY()) / std::max(r.height, 0.0001);
  blur.zoomCentre = {F.minX() + F.width * u, height - (F.minY() + F.height * v)};
  // The picture moves against the window, which negates x; for y, that reversal and the flip to y
  // up cancel out.
  blur.panAngle = std::atan2(anim.panVelocity.y, -anim.panVelocity.x);
  return blur;
}

}  // namespace qv
