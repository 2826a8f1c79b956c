#pragma once
// Turns one CompositeInputs into one program frame. The frame is drawn layer by
// layer, bottom first, straight into a pooled output buffer: backdrop, screen
// block, camera block, lower third, away card, overlays, keystroke badge,
// caption, timer, and the fade-out of an earlier frame on top.
//
// Owns the output pool, the backdrop state and the shadow and text pictures
// (TextImages). Thread: one serial queue per compositor (the live engine's
// render queue, or one editor compositor's queue); no locks. The inputs'
// buffers are only read.

#include "compositor/BackdropRenderer.h"
#include "compositor/CaptionCache.h"
#include "compositor/CameraLayer.h"
#include "compositor/CameraLayerResult.h"
#include "compositor/CompositeInputs.h"
#include "compositor/OverlayRenderer.h"
#include "compositor/PointerMarkLayer.h"
#include "compositor/ScreenLayer.h"
#include "compositor/TextImages.h"
#include "imaging/Canvas.h"
#include "imaging/PixelBuffer.h"
#include "imaging/PixelBufferPool.h"
#include "imaging/PlacedImage.h"
#include "media/PictureProvider.h"
#include "platform/Geometry.h"

#include <memory>
#include <optional>
#include <vector>

namespace qv {

// An overlay ready for the renderer, with the opacity the compositor lays it at.
struct OverlayPassItem {
  const OverlayLayer* layer = nullptr;
  double alpha = 1;
};

// The overlays drawn, in order: scene overlays, then global ones; each visible,
// with layer and overlay opacity above 0.001; alpha = overlay x layer opacity.
std::vector<OverlayPassItem> overlayPass(const std::vector<OverlayLayer>& sceneOverlays,
                                         const std::vector<OverlayLayer>& globalOverlays);

class Compositor {
 public:
  static constexpr int minimumPoolBuffers = 6;

  // Backdrop pictures and picture overlays come from `pictures`: the live
  // provider for the render queue, the exact one for the editor and export.
  // Without one, picture files are not drawn.
  explicit Compositor(std::shared_ptr<PictureProvider> pictures = nullptr);
  ~Compositor();

  Compositor(const Compositor&) = delete;
  Compositor& operator=(const Compositor&) = delete;

  // A buffer of width x height pixels (truncated) from the pool, made anew (and
  // the shadow cache emptied) when the size changes. Nothing when no buffer can
  // be had; the caller then drops the frame.
  std::optional<PixelBuffer> makeOutputBuffer(double width, double height);

  // The frame for `inputs`, drawn into a fresh pooled buffer of width x height.
  // Nothing when the size is not finite and positive or no buffer can be had.
  std::optional<PixelBuffer> compose(const CompositeInputs& inputs, double width, double height);
  // The frame drawn into a buffer the caller supplies (the editor's render target);
  // every pixel of it is written.
  void composeInto(const CompositeInputs& inputs, PixelBuffer& target);

  // The camera picture with its shadow and rim, as the camera block draws it.
  void drawCamera(Canvas& canvas, const CameraLayerResult& picture, const LayoutFrame& frame);

  // The shadow and text pictures, shared with the cards and badges.
  TextImages& textImages() { return text_; }

  // Whether the layers under an opaque screen leave out what it covers
  // (the default); the same frame either way.
  void setCoveredPixels(CoveredPixels covered) { covered_ = covered; }

 private:
  void drawBackdrop(Canvas& canvas, const CompositeInputs& inputs, const IntRect& hidden);
  void drawScreenBlock(Canvas& canvas, const CompositeInputs& inputs, const std::optional<PreparedScreen>& screen);
  void drawCameraBlock(Canvas& canvas, const CompositeInputs& inputs);
  std::optional<CameraLayerResult> cameraLayer(const PixelBuffer& frame, const std::optional<PixelBuffer>& mask,
                                               const CompositeInputs& inputs, int width, int height);
  void drawLowerThird(Canvas& canvas, const CompositeInputs& inputs);
  void drawAwayCard(Canvas& canvas, const CompositeInputs& inputs);
  void drawOverlays(Canvas& canvas, const CompositeInputs& inputs);
  std::optional<PlacedImage> overlayImage(const OverlayLayer& layer, const VideoFrameProvider& videoFrames,
                                          int width, int height);
  void drawKeystroke(Canvas& canvas, const CompositeInputs& inputs);
  void drawCaption(Canvas& canvas, const CompositeInputs& inputs);
  void drawTimer(Canvas& canvas, const CompositeInputs& inputs);
  void drawFade(Canvas& canvas, const CompositeInputs& inputs);

  std::unique_ptr<PixelBufferPool> pool_;
  Size poolSize_;
  BackdropRenderer backdrop_;
  CameraLayer camera_;  // the camera picture and its chroma-key lookup
  TextImages text_;  // shadows, texts and pills
  std::shared_ptr<PictureProvider> pictures_;
  std::unique_ptr<OverlayRenderer> overlayRenderer_;  // made on first use
  PointerMarkLayer marks_;  // click sprites and pointer pictures
  CaptionCache captions_;  // caption bitmaps, bounded by entries and bytes
  CoveredPixels covered_ = CoveredPixels::leftOut;
};

}  // namespace qv
