#pragma once
// Turns one camera frame, with its optional person mask, into the camera picture
// on the stage: placed in the layout's camera rectangle, colour-corrected and
// white-balanced, its background blurred or removed by the refined person mask or
// keyed out by colour, mirrored, zoomed and panned (with automatic framing), and
// cut to a rounded rectangle.
//
// The work is done only on the part of the picture that shows (plus what the
// blur and the mask filter reach), at the stage's resolution when the picture is
// shown smaller than its own, at its own otherwise; so a 720p camera in a small
// bubble costs the bubble's pixels.
//
// Owns the colour-cube lookup built from the shared chroma-key cube, rebuilt only
// when the key settings change, and pools of working buffers. Thread: the compositor's rendering thread.

#include "compositor/CameraLayerResult.h"
#include "compositor/ColorCubeLookup.h"
#include "compositor/LookAnimation.h"
#include "imaging/Imaging.h"
#include "imaging/PixelBuffer.h"
#include "imaging/PixelBufferPool.h"
#include "model/StageLayout.h"
#include "model/StudioSettings.h"

#include <map>
#include <memory>
#include <optional>
#include <tuple>

#include <opencv2/core.hpp>

namespace qv {

class CameraLayer {
 public:
  // The picture of `camera` for a stage `stageHeight` pixels tall. A camera frame
  // with no pixels, or a camera rectangle with no area, gives an empty picture;
  // the removal amount is reported either way. A strong reduction of the camera
  // picture is made as `reduction` says.
  CameraLayerResult cameraLayer(const PixelBuffer& camera, const std::optional<PixelBuffer>& mask,
                                const LayoutFrame& frame, const StudioSettings& settings, const LookAnimation& look,
                                double stageHeight, Reduction reduction = Reduction::averaged);

 // A scale and move on each axis between two image spaces (defined with the layer).
  struct AxisMap;

 private:
  // A working buffer of this size, from a pool kept for it, so frames reuse
  // memory instead of faulting in fresh pages.
  PixelBuffer scratch(int width, int height, PixelFormat format);
  PixelBuffer warpInto(const PixelBuffer& src, const AxisMap& map, const IntRect& box, PixelFormat format,
                       Reduction reduction = Reduction::averaged);
  void blurInto(const PixelBuffer& picture, double sigma, PixelBuffer& out);

  ColorCubeLookup chroma_;
  std::map<std::tuple<int, int, int>, std::unique_ptr<PixelBufferPool>> pools_;
  cv::Mat blurSmall_;
};

}  // namespace qv
