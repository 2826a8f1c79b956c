#include "platform/Color.h"

#include <algorithm>
#include <cmath>

namespace qv {

namespace {

uint32_t channel(uint32_t hex, int shift) { return (hex >> shift) & 0xFFu; }

uint32_t component255(double c) {
  if (!std::isfinite(c)) c = 0;
  return static_cast<uint32_t>(std::round(std::clamp(c, 0.0, 1.0) * 255.0));
}

// A 16-bit channel in 0...255, cut toward zero; integer arithmetic, so a channel
// made from a byte value (b × 257) comes back as b.
uint32_t truncated255(uint16_t c) { return static_cast<uint32_t>(c) * 255u / 65535u; }

uint32_t truncated255(double c) {
  if (!std::isfinite(c)) c = 0;
  return static_cast<uint32_t>(std::trunc(std::clamp(c, 0.0, 1.0) * 255.0));
}

}  // namespace

QColor colorFromHex(uint32_t hex, double alpha) {
  return QColor::fromRgbF(static_cast<float>(channel(hex, 16) / 255.0),
                          static_cast<float>(channel(hex, 8) / 255.0),
                          static_cast<float>(channel(hex, 0) / 255.0),
                          static_cast<float>(std::isnan(alpha) ? 1.0 : std::clamp(alpha, 0.0, 1.0)));
}

uint32_t hexValue(const QColor& color) {
  if (!color.isValid()) return 0xFFFFFF;
  // Extended colours may lie outside 0...1 and are clamped below; every other
  // colour model converts to 16-bit RGB, fine enough for 8-bit rounding.
  const QColor rgb = color.spec() == QColor::ExtendedRgb ? color : color.toRgb();
  return component255(rgb.redF()) << 16 | component255(rgb.greenF()) << 8 | component255(rgb.blueF());
}

uint32_t truncatedHexValue(const QColor& color) {
  if (!color.isValid()) return 0xFFFFFF;
  if (color.spec() == QColor::ExtendedRgb)
    return truncated255(double(color.redF())) << 16 | truncated255(double(color.greenF())) << 8 |
           truncated255(double(color.blueF()));
  const QRgba64 rgb = color.toRgb().rgba64();
  return truncated255(rgb.red()) << 16 | truncated255(rgb.green()) << 8 | truncated255(rgb.blue());
}

}  // namespace qv
