#pragma once
// Eases the look of the screen layer and the camera toward the current settings
// so a switch (shadow, mirror, background removal, colour, crop) never jumps,
// and frames the camera on the presenter's face when auto-framing is on.
// A plain value stepped once per tick; render queue only.

#include "platform/Geometry.h"

#include <optional>

namespace qv {

struct StudioSettings;

struct LookSmoother {
  double cornerRadius = 0.012;
  double shadow = 1;
  double flip = -1;
  double bgRemoval = 0;
  double bgBlur = 0;
  double spotlight = 0;
  double cursor = 1;
  double deviceFrame = 0;
  double camZoom = 1;
  double offX = 0;
  double offY = 0;
  Point focus{0.5, 0.5};  // camera picture shares, origin bottom-left
  double focusAmount = 0;
  double brightness = 0;
  double contrast = 1;
  double saturation = 1;
  double warmth = 0;
  Rect crop{0, 0, 1, 1};
  bool started = false;

  // `face`: the latest face rectangle (camera shares, origin bottom-left);
  // `dt`: seconds since the previous tick, 0 … 0.1.
  void step(const StudioSettings& settings, bool spotlightOn, std::optional<Rect> face, double dt);
};

}  // namespace qv
