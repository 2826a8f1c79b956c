#pragma once
// The named colours every view draws with. Each resolves at paint time from the
// appearance of the widget drawing it (see DynamicColor), so switching the
// application between light and dark re-colours all views without rebuilding them.
// Colours of the user's own content (backdrops, overlay and caption colours) are not
// here.
//
// Thread: constants, any thread.

#include "app/controls/DynamicColor.h"

#include <algorithm>
#include <cmath>

namespace qv::Palette {

constexpr DynamicColor dynamic(uint32_t light, double lightAlpha, uint32_t dark, double darkAlpha) {
  return DynamicColor{light, lightAlpha, dark, darkAlpha};
}

inline constexpr DynamicColor canvas = dynamic(0xEEF0F4, 1, 0x101216, 1);
inline constexpr DynamicColor surface = dynamic(0xF9FAFC, 1, 0x14171C, 1);
inline constexpr DynamicColor elevated = dynamic(0xFFFFFF, 1, 0x1C2027, 1);
inline constexpr DynamicColor sunken = dynamic(0xE3E6EC, 1, 0x0B0D10, 1);
inline constexpr DynamicColor control = dynamic(0xE4E7ED, 1, 0x232833, 1);
inline constexpr DynamicColor controlStrong = dynamic(0xD3D8E1, 1, 0x2A303B, 1);
inline constexpr DynamicColor segmentSelected = dynamic(0xFFFFFF, 1, 0x2A303B, 1);
inline constexpr DynamicColor line = dynamic(0x0B1020, 0.11, 0xFFFFFF, 0.08);
inline constexpr DynamicColor placeholder = dynamic(0x9AA3B4, 1, 0x5A6578, 1);
inline constexpr DynamicColor shadow = dynamic(0x0B1020, 0.2, 0x000000, 0.5);
inline constexpr DynamicColor textPrimary = dynamic(0x14171C, 1, 0xECEEF2, 1);
inline constexpr DynamicColor textBody = dynamic(0x3A4252, 1, 0xC9D1DD, 1);
inline constexpr DynamicColor textSecondary = dynamic(0x4A5263, 1, 0xA9B0BD, 1);
// Light: darker than first drawn, so its small antialiased text still reads
// 4.5:1 on every surface, the selection's fill included.
inline constexpr DynamicColor textTertiary = dynamic(0x5A6276, 1, 0x8A92A2, 1);
inline constexpr DynamicColor accent = dynamic(0x2670D6, 1, 0x6BB3FF, 1);
inline constexpr DynamicColor accentText = dynamic(0x1B58B0, 1, 0xB9DBFF, 1);
inline constexpr DynamicColor onAccent = dynamic(0xFFFFFF, 1, 0x06121F, 1);
inline constexpr DynamicColor red = dynamic(0xD93E22, 1, 0xFF5B3A, 1);
inline constexpr DynamicColor redText = dynamic(0xB3301A, 1, 0xFFB8A6, 1);
inline constexpr DynamicColor onRed = dynamic(0xFFFFFF, 1, 0x1A0A05, 1);
inline constexpr DynamicColor green = dynamic(0x14906F, 1, 0x3CC29A, 1);
inline constexpr DynamicColor amber = dynamic(0xB87708, 1, 0xF5B83D, 1);
inline constexpr DynamicColor waveformSoft = dynamic(0xB6BDCB, 1, 0x3A4453, 1);
inline constexpr DynamicColor waveformLoud = dynamic(0x6B7588, 1, 0x8D98AA, 1);

// A translucent neutral for hover and pressed overlays, outlines over video and faint
// fills. Light needs more alpha than dark to read the same, hence 1.5 ×.
constexpr DynamicColor wash(double opacity) {
  return dynamic(0x0B1020, std::min(1.5 * opacity, 1.0), 0xFFFFFF, opacity);
}

}  // namespace qv::Palette
