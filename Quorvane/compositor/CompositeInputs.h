#pragma once
// Everything the compositor needs for one program frame. Built fresh for every
// frame by the live engine and by the editor's timeline evaluator, handed to
// Compositor::compose by value and never kept. The buffers and the video frame
// provider are shared references the compositor only reads.

#include "compositor/LookAnimation.h"
#include "compositor/OutgoingCamera.h"
#include "compositor/OverlayInputs.h"
#include "compositor/OverlayLayer.h"
#include "compositor/PointerMarks.h"
#include "imaging/PixelBuffer.h"
#include "model/StageLayout.h"
#include "model/StudioSettings.h"
#include "platform/Geometry.h"

#include <functional>
#include <optional>
#include <vector>

namespace qv {

// The current frame of a video overlay at a time on its clock; absent when none.
using VideoFrameProvider = std::function<std::optional<PixelBuffer>(const StageOverlay&, double)>;

struct CompositeInputs {
  LayoutFrame frame;                         // stage coordinates (origin top-left)
  std::optional<PixelBuffer> screen;         // absent: no screen layer, no pointer marks
  std::optional<PixelBuffer> camera;         // absent: no camera layer
  std::optional<PixelBuffer> cameraMask;     // person mask of `camera`
  std::vector<OutgoingCamera> outgoingCameras;  // lowest first
  double cameraBlend = 1;                    // the current camera over the outgoing ones
  Rect visibleRect{0, 0, 1, 1};              // zoom window, source coordinates
  std::vector<ClickMark> clicks;
  StudioSettings settings;
  OverlayInputs overlays;
  LookAnimation anim;
  std::vector<OverlayLayer> sceneOverlays;   // drawn first, lowest first
  std::vector<OverlayLayer> globalOverlays;  // above every scene overlay
  VideoFrameProvider videoFrames;            // empty: video overlays have no frame
};

}  // namespace qv
