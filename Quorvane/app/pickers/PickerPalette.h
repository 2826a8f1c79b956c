#pragma once
// The colours the source pickers draw with, by their use: muted icons and
// texts, secondary texts, the empty-picture well, the accent, the selected
// tile's fill, the unselected tile's border, and the loud meter.
//
// Thread: constants, any thread.

#include "app/controls/Palette.h"

namespace qv::PickerPalette {

inline constexpr DynamicColor mutedText = Palette::textTertiary;
inline constexpr DynamicColor secondaryText = Palette::textSecondary;
inline constexpr DynamicColor well = Palette::sunken;
inline constexpr DynamicColor accent = Palette::accent;
inline constexpr DynamicColor selectedFill = Palette::control;
inline constexpr DynamicColor hairline = Palette::line;
inline constexpr DynamicColor danger = Palette::red;

}  // namespace qv::PickerPalette
