/*
 * Folds the outgoing pictures upward into one stack, then lays the current camera over it, moving
 * picture, rectangle and removal amount by the same fraction at each step.
 */
#include "compositor/CameraStack.h"

#include "compositor/ImageFunctions.h"
#include "model/LayoutGeometry.h"

#include <algorithm>

namespace qv {

namespace {

double toward(double from, double to, double fraction) { return from + (to - from) * fraction; }

}  // namespace

CameraLayerResult stackCameras(const CameraLayerResult& current, const std::vector<WeightedCamera>& outgoing,
                               double cameraBlend) {
  if (outgoing.empty() || !(cameraBlend < 0.999)) return current;  // NaN too
  // The lowest picture is the base, so its own weight is never read.
  CameraLayerResult stack = outgoing.front().picture;
  for (std::size_t i = 1; i < outgoing.size(); ++i) {
    const CameraLayerResult& next = outgoing[i].picture;
    const double w = std::clamp(outgoing[i].weight, 0.0, 1.0);
    stack.image = composited(next.image, stack.image, w);
    stack.rect = {toward(stack.rect.x, next.rect.x, w), toward(stack.rect.y, next.rect.y, w),
                  toward(stack.rect.width, next.rect.width, w), toward(stack.rect.height, next.rect.height, w)};
    stack.removal = toward(stack.removal, next.removal, w);
  }
  // Only the lower end needs a clamp, as NaN and values from 0.999 up have returned above.
  const double p = std::max(cameraBlend, 0.0);
  return {composited(current.image, stack.image, p), interpolateRect(stack.rect, current.rect, p),
          toward(stack.removal, current.removal, p)};
}

}  // namespace qv
