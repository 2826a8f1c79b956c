#pragma once
// Picture operations of the screen layer: the colour controls, placing one
// region of a frame onto a stage rectangle, and the zoom and motion blurs of a
// moving zoom window. Images are PlacedImages in image space (origin
// bottom-left); the blurs repeat a picture's edge pixels beyond it, so a
// blurred picture never darkens at its border. Pure functions, any thread.

#include "imaging/BilinearScaler.h"
#include "imaging/Imaging.h"
#include "imaging/PixelBuffer.h"
#include "imaging/PlacedImage.h"
#include "platform/Geometry.h"

#include <opencv2/core.hpp>

#include <optional>

namespace qv {

// Saturation (towards Rec. 709 luma), then brightness added, then contrast
// about mid-grey; on unpremultiplied colour, clamped to 0...1.
void applyColorControls(PixelBuffer& picture, double brightness, double contrast, double saturation);

// The part `region` (image coordinates over `frame`, whose extent is (0, 0,
// width, height)) of `frame`, scaled to cover `target` exactly. Large
// reductions are made as `reduction` says first. Empty when either rectangle is
// empty.
PlacedImage placedRegion(const PixelBuffer& frame, const Rect& region, const Rect& target,
                         Reduction reduction = Reduction::averaged);

// How placedRegion with Reduction::halved makes its picture: `source` (a view
// of the frame, or of `reduced`, which it keeps) resampled by a
// BilinearScaler with edges clamped along `x` and `y` onto `box` (image
// space), whose rows run top-down. Nothing when placedRegion gives an empty image.
struct RegionScaling {
  PixelBuffer reduced;
  cv::Mat source;
  BilinearScaler::Axis x, y;
  IntRect box;
};
std::optional<RegionScaling> regionScaling(const PixelBuffer& frame, const Rect& region, const Rect& target);

// Each pixel averaged along its line towards `centre` (image coordinates):
// samples from the pixel itself to `amount` percent of the way to the centre.
void zoomBlur(PlacedImage& picture, double amount, Point centre);

// Each pixel averaged along a line of half-length `radius` pixels at `angle`
// (radians, image coordinates: counter-clockwise from +x).
void motionBlur(PlacedImage& picture, double radius, double angle);

// The zoom blur, then the motion blur (an amount or radius of 0 leaves one
// out). From an amount of 10 or a radius of 8 both are drawn at half size,
// where the streak hides the finest detail anyway.
void zoomAndMotionBlur(PlacedImage& picture, double amount, Point centre, double radius, double angle);

}  // namespace qv
