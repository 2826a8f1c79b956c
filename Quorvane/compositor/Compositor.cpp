/*
 * Assembles one program frame by painting layers over each other on a single canvas. compose takes
 * a buffer from a pool kept for the current output size and hands it to composeInto, which can
 * also paint into a buffer the caller supplies. The draw methods each check their own inputs and
 * opacity, and leave the canvas alone when they have nothing to show. Caches for text, shadows,
 * captions, camera and overlays are members that carry over between frames, so calls change the
 * object even though the inputs are only read.
 */
#include "compositor/Compositor.h"

#include "compositor/AwayCard.h"
#include "compositor/CameraStack.h"
#include "compositor/ImageFunctions.h"
#include "compositor/KeystrokeBadge.h"
#include "compositor/LowerThird.h"
#include "compositor/OverlayRenderer.h"
#include "compositor/ScreenLayer.h"
#include "compositor/TimerBadge.h"
#include "imaging/ImageSpace.h"
#include "imaging/Imaging.h"
#include "model/LayoutGeometry.h"
#include "platform/Color.h"

#include <QImage>

#include <algorithm>
#include <cmath>

namespace qv {


std::vector<OverlayPassItem> overlayPass(const std::vector<OverlayLayer>& sceneOverlays,
                                         const std::vector<OverlayLayer>& globalOverlays) {
  std::vector<OverlayPassItem> items;
  for (const auto* list : {&sceneOverlays, &globalOverlays}) {
    for (const OverlayLayer& layer : *list) {
      if (!layer.overlay.visible || !(layer.opacity > 0.001) || !(layer.overlay.opacity > 0.001)) continue;
      items.push_back({&layer, layer.overlay.opacity * layer.opacity});
    }
  }
  return items;
}

// Members are initialised in the order of their declaration, so backdrop_ has to be declared
// before pictures_; otherwise it would copy a pointer that has already been moved from.
Compositor::Compositor(std::shared_ptr<PictureProvider> pictures)
    : backdrop_(pictures), pictures_(std::move(pictures)) {}
Compositor::~Compositor() = default;

std::optional<PixelBuffer> Compositor::makeOutputBuffer(double width, double height) {
  if (!std::isfinite(width) || !std::isfinite(height) || width < 1 || height < 1) return std::nullopt;
  // poolSize_ keeps the requested size with its fraction, while the pool itself uses whole pixels:
  // 1920.5 makes buffers 1920 wide and matches again on the next call.
  if (!pool_ || poolSize_ != Size{width, height}) {
    // Checked before the pool is replaced, so a request that is too large leaves the present pool
    // and shadows in place.
    if (width > PixelBuffer::maximumSide || height > PixelBuffer::maximumSide) return std::nullopt;
    pool_ = std::make_unique<PixelBufferPool>(int(width), int(height), PixelFormat::bgra32Premultiplied,
                                              minimumPoolBuffers);
    poolSize_ = {width, height};
    text_.clearShadows();
  }
  return pool_->makeBuffer();
}

std::optional<PixelBuffer> Compositor::compose(const CompositeInputs& inputs, double width, double height) {
  auto buffer = makeOutputBuffer(width, height);
  if (!buffer) return std::nullopt;
  composeInto(inputs, *buffer);
  return buffer;
}

// The order of the calls is the stacking order, lowest first, so moving one changes what covers
// what. A null target or one in another pixel format is left untouched.
void Compositor::composeInto(const CompositeInputs& inputs, PixelBuffer& target) {
  if (target.isNull() || target.format() != PixelFormat::bgra32Premultiplied) return;
  Canvas canvas(target);
  // The screen is worked out first: the backdrop leaves out what it will cover.
  const auto screen = prepareScreenLayer(canvas, inputs, covered_);
  drawBackdrop(canvas, inputs, screen ? screen->leftOut() : IntRect{});
  drawScreenBlock(canvas, inputs, screen);
  drawCameraBlock(canvas, inputs);
  drawLowerThird(canvas, inputs);
  drawAwayCard(canvas, inputs);
  drawOverlays(canvas, inputs);
  drawKeystroke(canvas, inputs);
  drawCaption(canvas, inputs);
  drawTimer(canvas, inputs);
  drawFade(canvas, inputs);
  // The canvas is exactly (0, 0, W, H): nothing reaches past it.
}

// Lays the bottom layer with calls that replace pixels instead of blending, so what the buffer
// held before doesn't show through. `hidden` is the area the screen will cover, empty without a
// screen. When there are two pictures, the lower one has to be laid first because the upper is
// blended onto it with topAlpha.
void Compositor::drawBackdrop(Canvas& canvas, const CompositeInputs& inputs, const IntRect& hidden) {
  const auto picture = backdrop_.backdropImage(inputs.settings, inputs.anim.time, canvas.width(), canvas.height());
  if (!picture) {
    canvas.clear(hidden);
    return;
  }
  if (picture->under) {
    canvas.replace(*picture->under, hidden);
    canvas.draw(PlacedImage{picture->top, 0, 0}, picture->topAlpha, hidden);
  } else {
    canvas.replace(picture->top, hidden);
  }
}

void Compositor::drawScreenBlock(Canvas& canvas, const CompositeInputs& inputs,
                                 const std::optional<PreparedScreen>& prepared) {
  if (!prepared) return;
  // The shadow comes from text_, which the camera's shadow uses too and which makeOutputBuffer
  // clears when the output size changes.
  const ScreenPlacement screen = drawScreenLayer(canvas, *prepared, [this](const Rect& rect, double radius, double unit) {
    return text_.shadowImage(rect, radius, unit);
  });
  // Strokes, click marks, the pointer and the spotlight follow the drawn picture.
  marks_.draw(canvas, inputs, screen);
}

// The current camera and the outgoing ones all come through here with the same layout, settings
// and animation; only picture and mask differ.
std::optional<CameraLayerResult> Compositor::cameraLayer(const PixelBuffer& frame,
                                                         const std::optional<PixelBuffer>& mask,
                                                         const CompositeInputs& inputs, int, int height) {
  return camera_.cameraLayer(frame, mask, inputs.frame, inputs.settings, inputs.anim, height,
                             Reduction::halved);
}

void Compositor::drawCameraBlock(Canvas& canvas, const CompositeInputs& inputs) {
  // Without a current camera the outgoing ones are not drawn either.
  if (!(inputs.frame.cameraOpacity > 0.001) || !inputs.camera) return;
  const auto current = cameraLayer(*inputs.camera, inputs.cameraMask, inputs, canvas.width(), canvas.height());
  if (!current) return;
  CameraLayerResult picture = *current;
  // From a blend of 0.999 the outgoing cameras are skipped, which saves preparing their layers.
  // One that yields no layer is left out, and the weights of the rest stay as given.
  if (!inputs.outgoingCameras.empty() && inputs.cameraBlend < 0.999) {
    std::vector<WeightedCamera> outgoing;
    for (const OutgoingCamera& camera : inputs.outgoingCameras) {
      if (auto layer = cameraLayer(camera.frame, camera.mask, inputs, canvas.width(), canvas.height()))
        outgoing.push_back({*layer, camera.weight});
    }
    picture = stackCameras(*current, outgoing, inputs.cameraBlend);
  }
  drawCamera(canvas, picture, inputs.frame);
}

void Compositor::drawCamera(Canvas& canvas, const CameraLayerResult& picture, const LayoutFrame& frame) {
  const double W = canvas.width(), H = canvas.height(), m = std::min(W, H);
  // b is how far the background is removed. The shadow and rim fade by 1 - b: at b = 0.5 and full
  // camera opacity the shadow is drawn at 0.4. They are left out when the camera fills the stage
  // to within a pixel.
  const double b = std::clamp(picture.removal, 0.0, 1.0);
  const bool coversStage = frame.camera.width >= W - 1 && frame.camera.height >= H - 1;
  if (1 - b > 0.01 && !coversStage) {
    const double k = 1 - b;
    // The rim is 3 pixels wide for a shorter side of 1080 (3.24 rounded) and never under 2.
    const double t = std::max(roundHalfAway(m * 0.003), 2.0);
    canvas.draw(text_.shadowImage(picture.rect, frame.cameraRadius, m), 0.8 * frame.cameraOpacity * k);
    const Rect rim{picture.rect.x - t, picture.rect.y - t, picture.rect.width + 2 * t, picture.rect.height + 2 * t};
    QColor white(Qt::white);
    white.setAlphaF(0.92f);
    // A filled shape, not an outline, so it must come before the picture, which leaves only the
    // border showing. Adding t to the radius keeps both corner curves concentric.
    canvas.fillRoundedRect(white, rim, frame.cameraRadius + t, k * frame.cameraOpacity);
  }
  canvas.draw(picture.image, frame.cameraOpacity);
}

void Compositor::drawLowerThird(Canvas& canvas, const CompositeInputs& inputs) {
  // The card needs all three: a visible opacity, the setting switched on and a presenter name.
  if (!(inputs.frame.nameOpacity > 0.001) || !inputs.settings.showLowerThird ||
      inputs.settings.presenterName.isEmpty())
    return;
  if (auto card = lowerThirdImage(text_, inputs.settings, canvas.width(), canvas.height()))
    canvas.draw(*card, inputs.frame.nameOpacity);
}

void Compositor::drawAwayCard(Canvas& canvas, const CompositeInputs& inputs) {
  if (!(inputs.frame.cardOpacity > 0.001)) return;
  if (auto card = awayCardImage(text_, inputs.settings, canvas.width(), canvas.height()))
    canvas.draw(*card, inputs.frame.cardOpacity);
}

std::optional<PlacedImage> Compositor::overlayImage(const OverlayLayer& layer, const VideoFrameProvider& videoFrames,
                                                    int width, int height) {
  // Made at the first overlay and then kept, so a compositor that never shows one doesn't create
  // it.
  if (!overlayRenderer_) overlayRenderer_ = std::make_unique<OverlayRenderer>(pictures_);
  return overlayRenderer_->render(layer, videoFrames, Size{double(width), double(height)});
}

void Compositor::drawOverlays(Canvas& canvas, const CompositeInputs& inputs) {
  for (const OverlayPassItem& item : overlayPass(inputs.sceneOverlays, inputs.globalOverlays)) {
    if (auto image = overlayImage(*item.layer, inputs.videoFrames, canvas.width(), canvas.height())) {
      const double alpha = std::max(item.alpha, 0.0);
      // From 0.999 the overlay is drawn at exactly 1.
      canvas.draw(*image, alpha < 0.999 ? alpha : 1.0);
    }
  }
}

void Compositor::drawKeystroke(Canvas& canvas, const CompositeInputs& inputs) {
  const auto& key = inputs.overlays.keystroke;
  if (!key || key->isEmpty() || !(inputs.overlays.keystrokeOpacity > 0.01)) return;
  const PillText pill = keystrokePill(*key, canvas.width(), canvas.height());
  // The text is rendered first because the badge's box is worked out from its size; the whole pill
  // is then drawn at that box's origin.
  const PlacedImage text = text_.pillTextImage(pill);
  if (text.isEmpty()) return;
  const Size textSize{double(text.pixels.width()), double(text.pixels.height())};
  const KeystrokeBadge badge = keystrokeBadge(pill, textSize, canvas.width(), canvas.height());
  canvas.draw(text_.pillImage(pill, badge.box.origin()), inputs.overlays.keystrokeOpacity);
}

void Compositor::drawCaption(Canvas& canvas, const CompositeInputs& inputs) {
  if (!inputs.overlays.caption || inputs.overlays.caption->isEmpty()) return;
  const CaptionStyle& style = inputs.settings.captionStyle;
  const double W = canvas.width(), H = canvas.height();
  // The bitmap's size is needed to find its origin, so the position is filled in afterwards on
  // this local value.
  PlacedImage caption = captions_.image(*inputs.overlays.caption, style,
                                        captionActiveWord(style, inputs.overlays.captionWord), W, H);
  if (caption.isEmpty()) return;
  const Point at = captionOrigin({double(caption.pixels.width()), double(caption.pixels.height())},
                                 style.position, W, H);
  caption.x = int(at.x);
  caption.y = int(at.y);
  canvas.draw(caption);
}

void Compositor::drawTimer(Canvas& canvas, const CompositeInputs& inputs) {
  // An absent text is what hides the timer; there is no opacity for it.
  if (!inputs.overlays.timerText) return;
  canvas.draw(timerBadgeImage(text_, *inputs.overlays.timerText, inputs.overlays.timerStyle,
                              inputs.overlays.timerOvertime, canvas.width(), canvas.height()));
}

// Draws the picture being faded from over the finished frame, so captions and timer fade with
// everything else. fadeAmount is the old picture's opacity: at 1 it hides the new frame wherever
// it reaches, and at 0.01 or less it is skipped.
void Compositor::drawFade(Canvas& canvas, const CompositeInputs& inputs) {
  const auto& from = inputs.anim.fadeFrom;
  if (!from || from->isNull() || !(inputs.anim.fadeAmount > 0.01)) return;
  const double W = canvas.width(), H = canvas.height();
  // The old picture keeps its proportions: one of 1440 x 1080 on a 1920 x 1080 canvas covers 1440
  // pixels of the width, and the new frame shows beside it at once.
  const Rect fitted = aspectFitRect(double(from->width()) / std::max(from->height(), 1), Rect{0, 0, W, H});
  canvas.draw(scaledInto(*from, stageToImage(fitted, H)), inputs.anim.fadeAmount);
}

}  // namespace qv
