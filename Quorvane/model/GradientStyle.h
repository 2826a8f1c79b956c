#pragma once
// The resolved drawing of one gradient backdrop: a linear blend of stops between
// two points, with soft circular glows laid over it. Every gradient the program
// draws goes through here (built-in backdrops, the user's gradients, picker
// swatches and the program frame), so each looks the same everywhere. Drawing
// one into pixels is gradientImage() of the compositor.
//
// Coordinates are shares of the picture: x from the left edge, y from the top
// edge (y down). Pure values and functions, any thread.

#include "model/CustomGradient.h"
#include "model/SettingEnums.h"
#include "platform/Geometry.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace qv {

struct GradientStyle {
  struct Glow {
    uint32_t hex = 0;     // 0xRRGGBB
    double x = 0;         // centre, share of the width from the left
    double y = 0;         // centre, share of the height from the top
    double radius = 0;    // share of the longer side of the picture
    double strength = 0;  // opacity at the centre, falling linearly to 0 at the radius
    friend bool operator==(const Glow&, const Glow&) = default;
  };

  std::vector<uint32_t> stops;  // 0xRRGGBB, evenly spaced from start to end
  Point start;
  Point end;
  std::vector<Glow> glows;      // painted over the blend, in order


  // Whether the stops are light on average (mean luminance above 0.62); glows
  // don't count, and a style without stops is not light.
  bool isLight() const;

  friend bool operator==(const GradientStyle&, const GradientStyle&) = default;
};

// The fixed style of a built-in backdrop.
GradientStyle style(Backdrop backdrop);

// The style of a user gradient, by its kind.
GradientStyle style(const CustomGradient& gradient);

}  // namespace qv
