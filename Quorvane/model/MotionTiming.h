#pragma once
// How the picture moves: the ease of layout changes and cross-fades, when the
// pointer jumps instead of gliding, and when a zoom counts as zoomed. The live
// program and the editor both read them here, so a take composed again in the
// editor moves as the audience saw it. Pure functions and constants; any thread.

namespace qv::motiontiming {

// A zoom level above this is zoomed in: its pan blurs and the take logs it.
inline constexpr double zoomedAbove = 1.02;
// A pointer move longer than this (in shares of the content) is a jump, shown
// at once rather than smoothed.
inline constexpr double snapDistance = 0.35;

// What is left of the quartic ease-out at progress `p`: (1 - p)^4, with p
// limited to 0 … 1 (NaN gives 0, so 1 is left).
constexpr double easeOutLeft(double p) {
  if (!(p >= 0)) p = 0;
  if (p > 1) p = 1;
  const double rest = 1 - p;
  return rest * rest * rest * rest;
}

// The quartic ease-out at progress `p`: 1 - (1 - p)^4, fast at first and
// settling gently; p limited as above.
constexpr double easeOut(double p) { return 1 - easeOutLeft(p); }

}  // namespace qv::motiontiming
