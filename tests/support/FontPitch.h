#pragma once
// What a reader sees of a font's pitch: whether narrow and wide letters, digits
// and punctuation all take the same advance. A face may be monospaced without
// declaring it (its fixed-pitch flag unset), so the flag alone can't tell.

#include <QFont>
#include <QFontMetricsF>
#include <QString>

#include <cmath>

namespace qv::test {

inline bool everyGlyphHasOneAdvance(const QFont& font) {
  const QFontMetricsF metrics(font);
  const double advance = metrics.horizontalAdvance(QStringLiteral("iiiiiiii"));
  for (const QString& run : {QStringLiteral("WWWWWWWW"), QStringLiteral("mmmmmmmm"), QStringLiteral("00000000"),
                             QStringLiteral("........"), QStringLiteral("iWm0.lMx")})
    if (std::abs(metrics.horizontalAdvance(run) - advance) > 0.5) return false;
  return advance > 0;
}

}  // namespace qv::test
