/*
 * Edits a gradient's colours in place, draws random colours and an angle, and formats the angle.
 * canRemoveColor and canAddColor hold the limits of two and four; removeColor and addColor don't
 * test them, so the caller asks first.
 */
#include "inspector/GradientEditing.h"

#include "platform/Color.h"
#include "platform/Localization.h"

#include <QColor>

#include <algorithm>
#include <array>
#include <cmath>
#include <random>

namespace qv {

RandomSource systemRandom() {
  return [] {
    static thread_local std::mt19937_64 engine{std::random_device{}()};
    return std::uniform_real_distribution<double>(0, 1)(engine);
  };
}

bool canRemoveColor(const CustomGradient& g) { return g.colors.size() >= 3; }
bool canAddColor(const CustomGradient& g) { return g.colors.size() <= 3; }

void removeColor(CustomGradient& g) {
  if (!g.colors.empty()) g.colors.pop_back();
}

void addColor(CustomGradient& g) { g.colors.push_back(g.colors.empty() ? 0xFFFFFFu : g.colors.back()); }

void swapColors(CustomGradient& g) { std::reverse(g.colors.begin(), g.colors.end()); }

void randomColors(CustomGradient& g, const RandomSource& random) {
  const std::size_t n = g.colors.size();
  // Draws are taken in a fixed order: base hue, then saturation and brightness for each colour,
  // then the angle. Reordering them changes the result for a given sequence.
  const double base = random();
  // Draws in [low, high], both ends included as far as a [0, 1) draw can reach them.
  const auto between = [&](double low, double high) { return low + (high - low) * random(); };
  for (std::size_t i = 0; i < n; ++i) {
    // With four colours and base 0.8 the hues are 0.8, 0.89, 0.98 and 0.8 + 3 × 0.45 = 2.15,
    // wrapped to 0.15.
    const double step = (n >= 3 && i == n - 1) ? 0.45 : 0.09;
    double hue = base + step * double(i);
    hue -= std::floor(hue);
    const double saturation = between(0.55, 0.85);
    const double brightness = between(0.55, 0.95);
    g.colors[i] = hexValue(QColor::fromHsvF(float(hue), float(saturation), float(brightness)));
  }
  static constexpr std::array<double, 6> angles{0, 45, 90, 135, 225, 315};
  g.angle = angles[std::min<std::size_t>(angles.size() - 1, std::size_t(random() * double(angles.size())))];
}

QString angleText(double angle) {
  // Bounded before the cast, as converting an infinite, NaN or too large double to an integer is
  // undefined.
  const double whole = std::isfinite(angle) ? std::clamp(std::trunc(angle), -1e15, 1e15) : 0;
  return fillFormat(localized(QStringLiteral("%1$@°")), {QString::number(static_cast<long long>(whole))});
}

}  // namespace qv
