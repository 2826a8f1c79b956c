/*
 * Names a picture size by a familiar ratio when it is close to one, otherwise by its reduced
 * terms.
 */
#include "editor/AspectRatioLabel.h"

#include <cmath>
#include <cstdint>
#include <numeric>

namespace qv {

QString aspectRatioLabel(double width, double height) {
  const double w = std::round(width);
  const double h = std::round(height);
  // Written as negations so that NaN also gets the fallback.
  if (!(w >= 1) || !(h >= 1)) return QStringLiteral("16:9");
  struct Known {
    const char* label;
    double value;
  };
  static constexpr Known known[] = {{"16:9", 16.0 / 9}, {"9:16", 9.0 / 16}, {"1:1", 1.0},
                                    {"4:3", 4.0 / 3},   {"3:4", 3.0 / 4},   {"21:9", 7.0 / 3}};
  const double r = w / h;
  for (const Known& k : known)
    if (std::abs(k.value - r) < 0.02) return QString::fromLatin1(k.label);
  const auto a = static_cast<int64_t>(w), b = static_cast<int64_t>(h);
  // 1280 by 1024 shares 256, giving 5:4.
  const int64_t g = std::gcd(a, b);
  return QStringLiteral("%1:%2").arg(a / g).arg(b / g);
}

}  // namespace qv
