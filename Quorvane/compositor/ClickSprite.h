#pragma once
// One frame of the animation that marks a click or a touch, in the click style
// the user chose: a square sprite of side ceil(3 radius) with the shape centred.
// Drawn on the CPU into a small bitmap; callers cache the result. Pure, any
// thread. Colours are sRGB.

#include "imaging/PixelBuffer.h"
#include "model/SettingEnums.h"

#include <cstdint>
#include <optional>

namespace qv {

// The sprite's side for `radius` pixels: ceil(3 radius); 0 when it can't be a size.
int clickSpriteSide(double radius);

// The sprite at `progress` (0...1 of the click's life); nothing for `none` or
// when no bitmap can be made.
std::optional<PixelBuffer> clickSprite(ClickStyle style, uint32_t colorHex, double radius, double progress);

}  // namespace qv
