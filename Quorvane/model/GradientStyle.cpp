/*
 * Turns a backdrop, either a built-in case or the user's own gradient, into the stops, end points
 * and glows of a GradientStyle. Built-in cases are literals passed through two helpers that fix
 * the direction of the blend. A user gradient is first brought to between one and four colours,
 * then laid out by its kind, and last padded so that the blend has two ends. isLight() works on
 * the stops of a style from either path.
 */
#include "model/GradientStyle.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace qv {

namespace {

using Glow = GradientStyle::Glow;

// With y pointing down, y = 1 is the bottom edge, so `bottomLeft` is {0, 1}.
constexpr Point topLeft{0, 0}, bottomRight{1, 1}, bottomLeft{0, 1}, topRight{1, 0};

GradientStyle diagonal(std::vector<uint32_t> stops, std::vector<Glow> glows = {}) {
  return {std::move(stops), topLeft, bottomRight, std::move(glows)};
}

// The first stop lies at the bottom left and the last at the top right, so lists read from the
// bottom up.
GradientStyle rising(std::vector<uint32_t> stops, std::vector<Glow> glows = {}) {
  return {std::move(stops), bottomLeft, topRight, std::move(glows)};
}

}  // namespace

GradientStyle style(Backdrop backdrop) {
  switch (backdrop) {
    case Backdrop::blossom:
      // Each glow gives its colour, x, y, radius and strength, so the first one here sits near the
      // bottom left at (0.08, 0.9).
      return diagonal({0xFF5F8F, 0xB04FD8, 0x6A3DE8},
                      {{0xFFB199, 0.08, 0.9, 0.55, 0.85}, {0x7F5BFF, 0.95, 0.1, 0.5, 0.85}});
    case Backdrop::aurora:
      return diagonal({0x0B1026, 0x1B2A6B}, {{0x2DE1C2, 0.18, 0.85, 0.6, 0.85}, {0x8A5CF6, 0.85, 0.15, 0.55, 0.85}});
    case Backdrop::nebula:
      return diagonal({0x120136, 0x035AA6}, {{0xFF4E9B, 0.78, 0.22, 0.5, 0.85}, {0x40BAD5, 0.2, 0.8, 0.5, 0.85}});
    case Backdrop::iris: return diagonal({0x4158D0, 0xC850C0, 0xFFCC70});
    case Backdrop::prism:
      return diagonal({0x1E1B4B, 0x312E81}, {{0xF472B6, 0.15, 0.2, 0.45, 0.85},
                                             {0x22D3EE, 0.85, 0.3, 0.45, 0.85},
                                             {0xFACC15, 0.5, 0.95, 0.45, 0.6}});
    case Backdrop::sunset: return rising({0xFF5F6D, 0xFFC371}, {{0xFF2E93, 0.12, 0.12, 0.5, 0.7}});
    case Backdrop::candy: return diagonal({0xFF6FD8, 0x3813C2});
    case Backdrop::tide: return diagonal({0x00C6FB, 0x005BEA});
    case Backdrop::lavender: return diagonal({0xE0C3FC, 0x8EC5FC});
    case Backdrop::ember: return diagonal({0x1A0A0A, 0x4A1414}, {{0xFF7A18, 0.2, 0.95, 0.6, 0.75}});
    case Backdrop::dusk: return diagonal({0x22344A, 0x2A2D52});
    case Backdrop::graphite: return diagonal({0x2B2F36, 0x1D2026});
    case Backdrop::moss: return diagonal({0x2F4A40, 0x22362F});
    case Backdrop::clay: return diagonal({0x8A4B3A, 0x6B3628});
    case Backdrop::paper: return diagonal({0xE9E6DF, 0xDAD5CB});
    case Backdrop::ocean: return diagonal({0x0F2027, 0x203A43, 0x2C5364}, {{0x4FC3F7, 0.82, 0.88, 0.5, 0.6}});
    case Backdrop::lagoon: return rising({0x43E97B, 0x38F9D7});
    case Backdrop::peach: return diagonal({0xFFDAB9, 0xFF9A8B}, {{0xFF6A88, 0.9, 0.9, 0.5, 0.6}});
    case Backdrop::citrus: return diagonal({0xF7971E, 0xFFD200});
    case Backdrop::mint: return diagonal({0xD4FC79, 0x96E6A1});
    case Backdrop::midnight: return diagonal({0x232526, 0x414345}, {{0x6BB3FF, 0.85, 0.15, 0.45, 0.35}});
    case Backdrop::rose: return diagonal({0xF4C4F3, 0xFC67FA});
    case Backdrop::forest: return diagonal({0x134E5E, 0x71B280});
    case Backdrop::glacier: return diagonal({0xE6F0FF, 0xA8C0FF});
    case Backdrop::plum: return diagonal({0x3A1C71, 0xD76D77, 0xFFAF7B});
    // The glow is centred on the top edge, so its upper half falls outside the picture.
    case Backdrop::noir: return diagonal({0x000000, 0x1F1F1F}, {{0xFFFFFF, 0.5, 0.0, 0.6, 0.12}});
    case Backdrop::meadow: return diagonal({0xA8E063, 0x56AB2F}, {{0xFFF6B7, 0.15, 0.1, 0.5, 0.6}});
  }
  // A value that matches no case above gets the same stops as dusk.
  return diagonal({0x22344A, 0x2A2D52});
}

GradientStyle style(const CustomGradient& gradient) {
  std::vector<uint32_t> colors = gradient.colors;
  // The code below calls back() and indexes the list, so it needs at least one colour; colours
  // past the fourth are dropped.
  if (colors.empty()) colors = {0x222222};
  if (colors.size() > 4) colors.resize(4);

  const double theta = gradient.angle * std::numbers::pi / 180;
  // An angle that is not finite is drawn like angle 0.
  const double c = std::isfinite(theta) ? std::cos(theta) : 1, s = std::isfinite(theta) ? std::sin(theta) : 0;
  // Both points lie on a circle of radius 0.5 around the centre. Angle 0 runs from (0, 0.5) to (1,
  // 0.5), left to right; with y down, 90 runs from (0.5, 0) to (0.5, 1), top to bottom.
  const Point start{0.5 - 0.5 * c, 0.5 - 0.5 * s}, end{0.5 + 0.5 * c, 0.5 + 0.5 * s};

  GradientStyle out;
  switch (gradient.kind) {
    case CustomGradient::Kind::linear: out = {colors, start, end, {}}; break;
    case CustomGradient::Kind::radial:
      // The last colour fills the ground as two equal stops. Glows are painted in order, so the
      // wider middle one must be added before the narrower first colour that covers its centre.
      out = {{colors.back(), colors.back()}, topLeft, bottomRight, {}};
      if (colors.size() >= 3) out.glows.push_back({colors[1], 0.5, 0.5, 0.6, 0.9});
      out.glows.push_back({colors[0], 0.5, 0.5, 0.38, 1.0});
      break;
    case CustomGradient::Kind::mesh:
      // The first two colours form the blend and the others become glows at opposite corners. With
      // just two colours, the first returns as a weaker glow at the bottom left.
      out = {{colors.begin(), colors.begin() + std::min<std::size_t>(colors.size(), 2)}, start, end, {}};
      if (colors.size() == 2) out.glows.push_back({colors[0], 0.12, 0.88, 0.5, 0.6});
      if (colors.size() >= 3) out.glows.push_back({colors[2], 0.15, 0.85, 0.55, 0.85});
      if (colors.size() >= 4) out.glows.push_back({colors[3], 0.85, 0.15, 0.55, 0.85});
      break;
  }
  // A single colour reaches this point as one stop in the linear and mesh kinds; doubling it gives
  // the blend an end colour.
  if (out.stops.size() == 1) out.stops.push_back(out.stops.front());
  return out;
}

bool GradientStyle::isLight() const {
  if (stops.empty()) return false;
  double sum = 0;
  for (uint32_t hex : stops) {
    const double r = ((hex >> 16) & 0xFF) / 255.0, g = ((hex >> 8) & 0xFF) / 255.0, b = (hex & 0xFF) / 255.0;
    // These are the Rec. 709 luminance weights, applied to the channel values without undoing
    // their gamma. The stops of paper come to about 0.90 and 0.84, a mean of 0.87, which counts as
    // light.
    sum += 0.2126 * r + 0.7152 * g + 0.0722 * b;
  }
  return sum / double(stops.size()) > 0.62;
}

}  // namespace qv
