#pragma once
// The colours of the video-project screens, each with its light and dark
// value. Where the shared palette holds the same colour it is taken from there.
//
// Thread: constants, any thread.

#include "app/controls/Palette.h"
#include "reelyard/RYStatusWords.h"

namespace qv::RYPalette {

inline constexpr DynamicColor accentBlue = Palette::accent;
inline constexpr DynamicColor amber = Palette::amber;
inline constexpr DynamicColor red = Palette::red;
inline constexpr DynamicColor green = Palette::green;
inline constexpr DynamicColor primaryText = Palette::textPrimary;
// A scene's narration: the primary text a little lighter than its heading.
inline constexpr DynamicColor narrationText = Palette::dynamic(0x14171C, 0.9, 0xECEEF2, 0.9);
inline constexpr DynamicColor bodyText = Palette::dynamic(0x4A5263, 1, 0xA9B0BD, 1);
inline constexpr DynamicColor secondaryText = Palette::textTertiary;
// A picture's stand-in and its symbols: quieter than the body, still read 4.5:1.
inline constexpr DynamicColor faintText = Palette::textTertiary;
inline constexpr DynamicColor textOnAccent = Palette::onAccent;
inline constexpr DynamicColor raisedFill = Palette::elevated;
inline constexpr DynamicColor panelFill = Palette::surface;
inline constexpr DynamicColor placeholderFill = Palette::control;
inline constexpr DynamicColor posterBackground = Palette::sunken;
inline constexpr DynamicColor panelOutline = Palette::line;
inline constexpr DynamicColor cardHoverOutline = Palette::dynamic(0x0B1020, 0.27, 0xFFFFFF, 0.18);
inline constexpr DynamicColor tileHoverOutline = Palette::dynamic(0x0B1020, 0.45, 0xFFFFFF, 0.30);
inline constexpr DynamicColor shimmerHighlight = Palette::dynamic(0x0B1020, 0.135, 0xFFFFFF, 0.09);

constexpr DynamicColor ofStatus(StatusTone tone) {
  switch (tone) {
    case StatusTone::accent: return accentBlue;
    case StatusTone::amber: return amber;
    case StatusTone::red: return red;
    case StatusTone::green: return green;
    case StatusTone::secondary: break;
  }
  return secondaryText;
}

// A status word and its symbol over the status's own tint: darker in light,
// lighter in dark, so they read 4.5:1 on the tint over any panel.
constexpr DynamicColor inkOfStatus(StatusTone tone) {
  switch (tone) {
    case StatusTone::accent: return Palette::dynamic(0x1B58B0, 1, 0x8CC4FF, 1);
    case StatusTone::amber: return Palette::dynamic(0x7A4E00, 1, 0xF5B83D, 1);
    case StatusTone::red: return Palette::dynamic(0x9A2B17, 1, 0xFF8F75, 1);
    case StatusTone::green: return Palette::dynamic(0x0A6049, 1, 0x5FD3AE, 1);
    case StatusTone::secondary: break;
  }
  return Palette::textSecondary;
}

}  // namespace qv::RYPalette
