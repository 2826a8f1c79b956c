/*
 * Builds the screen's picture and geometry first and draws them later, so that a backdrop painted
 * in between can skip the pixels the screen will hide. prepareScreenLayer either scales the inside
 * of an opaque, unfiltered screen straight into the canvas or falls back to a whole picture, and
 * records the hidden rectangle. drawScreenLayer then paints the shadow, the device frame or
 * border, and the picture, and must get the same canvas. The overload taking CompositeInputs does
 * both in one go.
 */
#include "compositor/ScreenLayer.h"

#include "compositor/ImageFunctions.h"
#include "compositor/ScreenFilters.h"
#include "compositor/ScreenInside.h"
#include "imaging/ImageSpace.h"
#include "imaging/Imaging.h"
#include "platform/Color.h"

#include <algorithm>
#include <cmath>

namespace qv {

namespace {

Rect grown(const Rect& r, double by) { return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by}; }

// A dark bezel with a light 1.5 px rim around it.
void drawDeviceFrame(Canvas& canvas, const ScreenGeometry& g, double alpha, const IntRect& hidden) {
  // Both radii grow by as much as their rectangles, which keeps the curves concentric. Rim and
  // bezel are joined before `alpha` is applied; faded one by one, the rim would show through the
  // bezel.
  const PlacedImage rim = roundedRectImage(QColor::fromRgbF(0.35f, 0.37f, 0.4f), grown(g.outer, 1.5),
                                           g.radius + g.bezel + 1.5);
  const PlacedImage bezel = roundedRectImage(QColor::fromRgbF(0.06f, 0.065f, 0.075f), g.outer, g.radius + g.bezel);
  canvas.draw(composited(bezel, rim), alpha, hidden);
}

double borderPx(const ScreenLookValues& look, double unit) { return look.borderWidth * unit; }

// The border is painted whole; it stands under the screen only beside a bezel-less picture.
bool drawsBorder(const ScreenLookValues& look, const ScreenGeometry& g, double unit) {
  // With a unit of 1080 a width of 0.01 gives 10.8 px and is drawn, while 0.0004 gives 0.43 px and
  // is not. The bezel test keeps the border apart from the device frame, which needs more than
  // 0.5.
  return borderPx(look, unit) > 0.5 && g.bezel < 0.5;
}

// The inside of an opaque screen without colour controls or blurs can go
// straight into the frame.
bool insideGoesStraight(const PreparedScreen& s, const ScreenBlur& blur, double unit) {
  // Fading would need the backdrop beneath the pixels, colour controls and blurs need a picture to
  // work on, and the border is filled whole and would paint over an inside already in the frame.
  return s.opacity >= 0.999 && !needsColorControls(s.look) && !blur.zoomActive && !blur.panActive &&
         !drawsBorder(s.look, s.geometry, unit);
}

}  // namespace

IntRect hiddenUnderScreen(const PlacedImage& picture, const ScreenGeometry& g, double opacity) {
  if (picture.isEmpty() || opacity < 0.999) return {};
  const IntRect hidden = clearOfCorners(g).intersected(picture.extent());
  if (hidden.isEmpty()) return {};
  // Image space has y up while buffer rows run from the top, so the rectangle is flipped before
  // its pixels are tested. A single see-through pixel gives up the whole rectangle.
  const Rect inPicture = bufferRect(hidden.rect(), picture.extent().rect());
  return isOpaque(picture.pixels, IntRect::nearest(inPicture)) ? hidden : IntRect{};
}

PlacedImage screenPicture(const PixelBuffer& screen, const ScreenLookValues& look, const ScreenGeometry& g,
                          const ScreenBlur& blur, Reduction reduction) {
  PlacedImage picture = placedRegion(screen, g.sourcePixels, g.target, reduction);
  if (picture.isEmpty()) return {};
  if (needsColorControls(look)) applyColorControls(picture.pixels, look.brightness, look.contrast, look.saturation);
  zoomAndMotionBlur(picture, blur.zoomActive ? blur.zoomAmount : 0, blur.zoomCentre,
                    blur.panActive ? blur.panRadius : 0, blur.panAngle);
  // Clipping comes after the blurs; done earlier, they would smear the rounded edge.
  return clipToRoundedRect(std::move(picture), g.target, g.radius);
}

std::optional<PreparedScreen> prepareScreenLayer(Canvas& canvas, const CompositeInputs& inputs,
                                                 CoveredPixels covered) {
  const double o = inputs.frame.screenOpacity;
  // The negated comparison also turns away a NaN opacity.
  if (!(o > 0.001) || !inputs.screen || inputs.screen->isNull()) return std::nullopt;
  const double W = canvas.width(), H = canvas.height(), m = std::min(W, H);
  const PixelBuffer& screen = *inputs.screen;
  PreparedScreen s;
  s.look = resolvedScreenLook(inputs.settings, inputs.anim);
  s.opacity = o;
  const Rect extent{0, 0, double(screen.width()), double(screen.height())};
  s.geometry = screenGeometry(s.look, inputs.visibleRect, inputs.frame.screen, extent, W, H);
  const ScreenBlur blur = screenBlur(inputs.anim, s.geometry, H);
  s.underLeftOut = covered == CoveredPixels::leftOut;
  if (s.underLeftOut && insideGoesStraight(s, blur, m)) {
    const IntRect inside = clearOfCorners(s.geometry).intersected(IntRect::enclosing(canvas.extent()));
    // A refusal can come after some rows were written. The code then makes the whole picture and
    // finds `hidden` anew from it, so those rows end up under either the backdrop or the picture.
    if (auto around = drawInsideOfScreen(canvas, screen, s.geometry, inside)) {
      s.picture = std::move(*around);
      s.hidden = inside;
      s.insideDrawn = true;
      return s;
    }
  }
  s.picture = screenPicture(screen, s.look, s.geometry, blur, Reduction::halved);
  // The plain order looks for what is hidden only to leave out the shadow.
  if (s.underLeftOut || s.look.shadowAmount > 0.01) s.hidden = hiddenUnderScreen(s.picture, s.geometry, o);
  return s;
}

ScreenPlacement drawScreenLayer(Canvas& canvas, const PreparedScreen& s, const ShadowMaker& shadow) {
  const double W = canvas.width(), H = canvas.height(), m = std::min(W, H);
  const ScreenGeometry& g = s.geometry;
  const double o = s.opacity;
  // The opaque screen drawn last covers most of its shadow: that part is left out.
  if (s.look.shadowAmount > 0.01 && shadow)
    canvas.draw(shadow(g.outer, g.radius + g.bezel, m), s.look.shadowAmount * o, s.hidden);
  if (g.bezel > 0.5) drawDeviceFrame(canvas, g, std::clamp(s.look.deviceAmount, 0.0, 1.0) * o, s.leftOut());
  if (drawsBorder(s.look, g, m)) {
    const double border = borderPx(s.look, m);
    canvas.fillRoundedRect(colorFromHex(s.look.borderHex), grown(g.target, border), g.radius + border, o);
  }
  // A picture whose inside went into the frame is undefined there, so that part is skipped.
  // Otherwise it is drawn whole, also over `hidden`, where the layers beneath may have painted
  // nothing.
  canvas.draw(s.picture, o, s.insideDrawn ? s.hidden : IntRect{});
  return ScreenPlacement{g.shown, g.fitted, g.target, o, H};
}

std::optional<ScreenPlacement> drawScreenLayer(Canvas& canvas, const CompositeInputs& inputs,
                                               const ShadowMaker& shadow) {
  // What the canvas holds is the layer's backdrop: nothing may be left out of it.
  const auto screen = prepareScreenLayer(canvas, inputs, CoveredPixels::drawn);
  if (!screen) return std::nullopt;
  return drawScreenLayer(canvas, *screen, shadow);
}

}  // namespace qv
