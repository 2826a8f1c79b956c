#include "compositor/ScreenLayer.h"

#include "compositor/ImageFunctions.h"
#include "compositor/ScreenFilters.h"
#include "imaging/ImageSpace.h"
#include "imaging/Imaging.h"
#include "platform/Color.h"

#include <algorithm>
#include <cmath>

namespace qv {

namespace {

Rect grown(const Rect& r, double by) { return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by}; }

// A dark bezel with a light 1.5 px rim around it.
void drawDeviceFrame(Canvas& canvas, const ScreenGeometry& g, double alpha) {
  const PlacedImage rim = roundedRectImage(QColor::fromRgbF(0.35f, 0.37f, 0.4f), grown(g.outer, 1.5),
                                           g.radius + g.bezel + 1.5);
  const PlacedImage bezel = roundedRectImage(QColor::fromRgbF(0.06f, 0.065f, 0.075f), g.outer, g.radius + g.bezel);
  canvas.draw(composited(bezel, rim), alpha);
}

// The whole pixels inside `r`.
IntRect inside(const Rect& r) {
  const int x0 = int(std::ceil(r.minX())), y0 = int(std::ceil(r.minY()));
  const int x1 = int(std::floor(r.maxX())), y1 = int(std::floor(r.maxY()));
  return x1 > x0 && y1 > y0 ? IntRect{x0, y0, x1 - x0, y1 - y0} : IntRect{};
}

}  // namespace

IntRect hiddenUnderScreen(const PlacedImage& picture, const ScreenGeometry& g, double opacity) {
  if (picture.isEmpty() || opacity < 0.999) return {};
  // Clear of the rounded corners and their soft edge.
  const double inset = std::ceil(std::max(g.radius, 0.0)) + 1;
  const IntRect hidden = inside(grown(g.target, -inset)).intersected(picture.extent());
  if (hidden.isEmpty()) return {};
  const Rect inPicture = bufferRect(hidden.rect(), picture.extent().rect());
  return isOpaque(picture.pixels, IntRect::nearest(inPicture)) ? hidden : IntRect{};
}

PlacedImage screenPicture(const PixelBuffer& screen, const ScreenLookValues& look, const ScreenGeometry& g,
                          const ScreenBlur& blur, Reduction reduction) {
  PlacedImage picture = placedRegion(screen, g.sourcePixels, g.target, reduction);
  if (picture.isEmpty()) return {};
  if (needsColorControls(look)) applyColorControls(picture.pixels, look.brightness, look.contrast, look.saturation);
  if (blur.zoomActive) zoomBlur(picture, blur.zoomAmount, blur.zoomCentre);
  if (blur.panActive) motionBlur(picture, blur.panRadius, blur.panAngle);
  return clipToRoundedRect(std::move(picture), g.target, g.radius);
}

std::optional<ScreenPlacement> drawScreenLayer(Canvas& canvas, const CompositeInputs& inputs,
                                               const ShadowMaker& shadow) {
  const double o = inputs.frame.screenOpacity;
  if (!(o > 0.001) || !inputs.screen || inputs.screen->isNull()) return std::nullopt;
  const double W = canvas.width(), H = canvas.height(), m = std::min(W, H);
  const PixelBuffer& screen = *inputs.screen;
  const ScreenLookValues look = resolvedScreenLook(inputs.settings, inputs.anim);
  const Rect extent{0, 0, double(screen.width()), double(screen.height())};
  const ScreenGeometry g = screenGeometry(look, inputs.visibleRect, inputs.frame.screen, extent, W, H);
  const PlacedImage clipped = screenPicture(screen, look, g, screenBlur(inputs.anim, g, H),
                                            Reduction::halved);

  // The opaque screen drawn last covers most of its shadow: that part is left out.
  if (look.shadowAmount > 0.01 && shadow)
    canvas.draw(shadow(g.outer, g.radius + g.bezel, m), look.shadowAmount * o, hiddenUnderScreen(clipped, g, o));
  if (g.bezel > 0.5) drawDeviceFrame(canvas, g, std::clamp(look.deviceAmount, 0.0, 1.0) * o);
  const double border = look.borderWidth * m;
  if (border > 0.5 && g.bezel < 0.5)
    canvas.fillRoundedRect(colorFromHex(look.borderHex), grown(g.target, border), g.radius + border, o);
  canvas.draw(clipped, o);
  return ScreenPlacement{g.shown, g.fitted, g.target, o, H};
}

}  // namespace qv
