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

// Draws the layer when the layout shows the screen (opacity above 0.001) and a
// screen frame is present; nothing otherwise.
std::optional<ScreenPlacement> drawScreenLayer(Canvas& canvas, const CompositeInputs& inputs,
                                               const ShadowMaker& shadow);

}  // namespace qv
