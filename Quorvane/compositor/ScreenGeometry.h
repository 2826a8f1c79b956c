#pragma once
// The numbers behind the screen picture of one frame: the look values in force
// (animated values win over the settings), the shown part of the captured
// content, where it lands on the stage, the corner radius and bezel width, and
// how strongly a moving zoom window blurs it. Plain values and pure functions,
// any thread. Spaces: source (0...1 over the content, origin top-left), stage
// (pixels, origin top-left) and image (pixels, origin bottom-left).

#include "compositor/CompositeInputs.h"
#include "platform/Geometry.h"

#include <cstdint>

namespace qv {

// The look of the screen for one frame.
struct ScreenLookValues {
  Rect crop{0, 0, 1, 1};      // source coordinates
  double cornerFraction = 0;  // of min(W, H)
  double deviceAmount = 0;    // 0...1
  double shadowAmount = 0;    // 0...1
  double brightness = 0;
  double contrast = 1;
  double saturation = 1;
  double borderWidth = 0;     // fraction of min(W, H)
  uint32_t borderHex = 0xFFFFFF;
  friend bool operator==(const ScreenLookValues&, const ScreenLookValues&) = default;
};

ScreenLookValues resolvedScreenLook(const StudioSettings& settings, const LookAnimation& anim);

// True when the colour controls change anything (each beyond 0.001 of neutral).
bool needsColorControls(const ScreenLookValues& look);

// The part of the content actually shown: the zoom window `visible` expressed
// inside `crop`, centred on the window's centre and kept inside the crop.
Rect shownSourceRect(const Rect& visible, const Rect& crop);

struct ScreenGeometry {
  Rect shown;          // r, source coordinates
  Rect fitted;         // F, stage coordinates
  Rect target;         // T, image coordinates
  Rect sourcePixels;   // S, image coordinates over the screen frame
  Rect outer;          // O: T grown by the bezel, image coordinates
  double radius = 0;   // R, pixels, with the device frame's share
  double bezel = 0;    // b, pixels
  friend bool operator==(const ScreenGeometry&, const ScreenGeometry&) = default;
};

// Every rectangle for a screen frame of `extent` (image coordinates) shown in
// the layout rectangle `screenRect` (stage) of a W x H stage.
ScreenGeometry screenGeometry(const ScreenLookValues& look, const Rect& visible, const Rect& screenRect,
                              const Rect& extent, double width, double height);

// The blurs of a moving zoom window.
struct ScreenBlur {
  double zoomAmount = 0;   // z, capped at 18
  double panRadius = 0;    // p in pixels, capped at 24
  bool zoomActive = false; // z > 0.8
  bool panActive = false;  // p > 0.8
  Point zoomCentre;        // image coordinates
  double panAngle = 0;     // radians, image coordinates (y up)
  friend bool operator==(const ScreenBlur&, const ScreenBlur&) = default;
};

ScreenBlur screenBlur(const LookAnimation& anim, const ScreenGeometry& geometry, double height);

}  // namespace qv
