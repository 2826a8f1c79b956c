#pragma once
// The screen layer: the latest screen frame colour-corrected, cut to the shown
// part of the content, fitted into the layout's screen rectangle, blurred while
// the zoom window moves, rounded, and drawn over the backdrop with its shadow
// and a phone bezel or a plain border. It hands the rectangles it used to the
// pointer marks so they follow the picture through crop and zoom.
//
// Free functions over a Canvas; they run on the compositor's thread and keep
// no state (the shadow comes from the compositor's cache through `shadow`).

#include "compositor/CompositeInputs.h"
#include "compositor/ScreenFilters.h"
#include "compositor/ScreenGeometry.h"
#include "imaging/Canvas.h"
#include "imaging/PlacedImage.h"

#include <functional>
#include <optional>

namespace qv {

// What the pointer marks need of the drawn screen.
struct ScreenPlacement {
  Rect shown;          // r, source coordinates
  Rect fitted;         // F, stage coordinates
  Rect target;         // T, image coordinates
  double opacity = 1;  // the layout's screen opacity
  double stageHeight = 0;
  friend bool operator==(const ScreenPlacement&, const ScreenPlacement&) = default;
};

// Compositor::shadowImage: (rect, radius, unit) -> the soft shadow.
using ShadowMaker = std::function<PlacedImage(const Rect&, double, double)>;

// The screen picture alone: colour-corrected, placed on T, blurred, rounded.
PlacedImage screenPicture(const PixelBuffer& screen, const ScreenLookValues& look, const ScreenGeometry& geometry,
                          const ScreenBlur& blur, Reduction reduction = Reduction::averaged);

// Where `picture` (the screen picture for `geometry`), drawn at `opacity`,
// covers what lies under it whole: inside its rounded corners, where every
// pixel is opaque. Empty when it is faded or not opaque there.
IntRect hiddenUnderScreen(const PlacedImage& picture, const ScreenGeometry& geometry, double opacity);

// Whether the layers under the opaque screen leave out what it covers whole.
enum class CoveredPixels {
  leftOut,  // the backdrop, shadow and bezel leave it out; the screen's inside may be scaled into the frame
  drawn,    // every layer drawn whole but the shadow: the plain order, which the tests compare with
};

// The screen layer of one frame, made before anything is drawn, so that the
// backdrop can leave out what the screen will cover.
struct PreparedScreen {
  ScreenLookValues look;
  ScreenGeometry geometry;
  double opacity = 1;
  PlacedImage picture;         // rounded and filtered, or only its edges when `insideDrawn`
  IntRect hidden;              // image space: covered whole by the picture
  bool underLeftOut = false;   // the layers under the picture may leave `hidden` out
  bool insideDrawn = false;    // `hidden` already holds the picture, which lacks it

  // What the layers under the screen leave out (image space).
  IntRect leftOut() const { return underLeftOut ? hidden : IntRect{}; }
};

// The layer's picture when the layout shows the screen (opacity above 0.001)
// and a screen frame is present; nothing otherwise. With CoveredPixels::leftOut
// the inside of an opaque, unfiltered screen is scaled straight into `canvas`
// here: what is drawn under it must then leave `leftOut()` out.
std::optional<PreparedScreen> prepareScreenLayer(Canvas& canvas, const CompositeInputs& inputs,
                                                 CoveredPixels covered);

// Draws the prepared layer: the shadow, the bezel or border, the picture.
ScreenPlacement drawScreenLayer(Canvas& canvas, const PreparedScreen& screen, const ShadowMaker& shadow);

// Both at once in the plain order, over whatever `canvas` holds.
std::optional<ScreenPlacement> drawScreenLayer(Canvas& canvas, const CompositeInputs& inputs,
                                               const ShadowMaker& shadow);

}  // namespace qv
