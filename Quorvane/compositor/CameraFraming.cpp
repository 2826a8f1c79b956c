/*
 * Computes where a camera picture sits on the stage and which part of it shows. One function
 * blends the layout rectangle toward an aspect-fitted one; another derives scale, pan room and
 * centre so that the picture covers its rectangle.
 */
#include "compositor/CameraFraming.h"

#include "model/LayoutGeometry.h"

#include <algorithm>
#include <cmath>

namespace qv {

namespace {

double toward(double from, double to, double fraction) { return from + (to - from) * fraction; }

Point finiteOr0(Point p) { return {std::isfinite(p.x) ? p.x : 0, std::isfinite(p.y) ? p.y : 0}; }

}  // namespace

Rect cameraStageRect(const Rect& layoutRect, double cameraFit, Size pictureSize) {
  // The negated comparisons also catch NaN, which returns the layout rectangle unchanged.
  if (!(cameraFit > 0.001) || !(pictureSize.width > 0) || !(pictureSize.height > 0)) return layoutRect;
  const Rect fit = aspectFitRect(pictureSize.width / pictureSize.height, layoutRect);
  return {toward(layoutRect.x, fit.x, cameraFit), toward(layoutRect.y, fit.y, cameraFit),
          toward(layoutRect.width, fit.width, cameraFit), toward(layoutRect.height, fit.height, cameraFit)};
}

CameraFraming cameraFraming(Size picture, const Rect& rect, const CameraLook& look) {
  CameraFraming f;
  const double fill = std::max(rect.width / picture.width, rect.height / picture.height);
  f.scale = fill * std::max(1.0, look.zoom);  // a zoom that is not a number counts as 1
  // Pan room is half of what the rectangle leaves hidden: 1920 x 1080 in 400 x 400 at zoom 1 shows
  // 1080 x 1080, giving 420 sideways and 0 vertically.
  f.maxPan = {std::max(0.0, (picture.width - rect.width / f.scale) * 0.5),
              std::max(0.0, (picture.height - rect.height / f.scale) * 0.5)};
  const Point mid{picture.width * 0.5, picture.height * 0.5};
  const Point offset = finiteOr0(look.offset);
  Point c{mid.x + offset.x * f.maxPan.x, mid.y + offset.y * f.maxPan.y};
  if (look.focus && look.focusAmount > 0.001) {
    const Point focus = finiteOr0(*look.focus);
    const Point target{focus.x * picture.width, focus.y * picture.height};
    c = {c.x + look.focusAmount * (target.x - c.x), c.y + look.focusAmount * (target.y - c.y)};
  }
  // Clamping after the pull toward the focus keeps the picture's edges from coming inside the
  // rectangle.
  f.center = {std::clamp(c.x, mid.x - f.maxPan.x, mid.x + f.maxPan.x),
              std::clamp(c.y, mid.y - f.maxPan.y, mid.y + f.maxPan.y)};
  if (!std::isfinite(f.center.x)) f.center.x = mid.x;
  if (!std::isfinite(f.center.y)) f.center.y = mid.y;
  return f;
}

double effectiveFlip(double flip) {
  if (!std::isfinite(flip)) return 1;
  // Keeps the sign but holds the size at 0.02 or more, so the flip factor is never zero.
  if (std::abs(flip) < 0.02) return flip < 0 ? -0.02 : 0.02;
  return flip;
}

}  // namespace qv
