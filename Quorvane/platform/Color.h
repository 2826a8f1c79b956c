#pragma once
// Conversion between stored 0xRRGGBB colours and drawing colours. Every place
// that turns a stored colour into paint goes through colorFromHex, so fills,
// strokes and text agree. Pure functions, any thread.

#include <QColor>

#include <cstdint>

namespace qv {

// sRGB colour of a 0xRRGGBB value; the top byte is ignored.
QColor colorFromHex(uint32_t hex, double alpha = 1.0);

// The 0xRRGGBB value of a colour in sRGB; alpha is dropped. An invalid colour
// gives white. Components are clamped to 0...1 before rounding halves away from zero.
uint32_t hexValue(const QColor& color);

// The same, with each component times 255 cut toward zero instead of rounded (254.9
// gives 254): what the colour wells of the forms store. Exact for every colour made
// from a 0xRRGGBB value; an invalid colour gives white.
uint32_t truncatedHexValue(const QColor& color);

}  // namespace qv
