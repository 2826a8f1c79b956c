/*
 * Scales a stored value to what a slider shows, then rounds it or cuts its fraction and adds sign
 * or unit. Some texts go through formatNumber with a printf pattern, others convert to an integer
 * first, which decides how halves and small negatives come out. In the other direction, a typed
 * text is parsed in the user's locale and brought into a range.
 */
#include "inspector/ValueTexts.h"

#include "platform/FormatNumber.h"
#include "platform/Localization.h"

#include <algorithm>
#include <cmath>

namespace qv {

QString percentText(double share) {
  return QString::number(static_cast<long long>(std::round(share * 100))) + QLatin1Char('%');
}

QString secondsText(double seconds) { return formatNumber("%.2fs", seconds); }

QString thousandthsText(double value) { return QString::number(static_cast<long long>(std::round(value * 1000))); }

QString degreesText(double degrees) {
  return localizedFormat(QStringLiteral("%1$@\u00B0"), {QString::number(static_cast<long long>(std::trunc(degrees)))});
}

QString signedHundredthsText(double value) { return formatNumber("%+.0f", value * 100); }

QString signedBrightnessText(double value) { return formatNumber("%+.0f", value / 0.3 * 100); }

// A factor of 1 is neutral, so only the distance from it is shown: 1.25 gives "+25".
QString signedFactorText(double value) { return formatNumber("%+.0f", (value - 1) * 100); }

QString factorText(double value) { return formatNumber("%.1f", value) + QChar(0x00D7); }

QString signedPercentText(double value) {
  // Rounding to an integer loses the sign of a small negative, while the plus below is chosen from
  // the unrounded value.
  const long long whole = static_cast<long long>(std::round(value * 100));
  return (value > 0 ? QStringLiteral("+") : QString()) + QString::number(whole) + QLatin1Char('%');
}

QString panArrowText(double value, bool horizontal) {
  // NaN fails both comparisons and ends as the dot.
  if (value < -0.01) return horizontal ? QStringLiteral("\u2190") : QStringLiteral("\u2191");
  if (value > 0.01) return horizontal ? QStringLiteral("\u2192") : QStringLiteral("\u2193");
  return QStringLiteral("\u2022");
}

QString penFadeText(double seconds) {
  // Written as a negation so that NaN also reads as "Never".
  if (!(seconds >= 0.5)) return localized(QStringLiteral("Never"));
  return formatNumber("%.0fs", seconds);
}

QString truncatedWholeText(double value) {
  // Infinity and NaN have no defined conversion to an integer, so they are caught before the cast.
  if (!std::isfinite(value)) return QStringLiteral("0");
  return QString::number(static_cast<long long>(std::trunc(value)));
}

QString pointSizeText(double value) { return truncatedWholeText(value) + QStringLiteral("pt"); }

// `range.lower` must not exceed `range.upper`, as std::clamp requires.
std::optional<int64_t> typedWholeNumber(const QString& text, const QLocale& locale, WholeRange range) {
  const QString trimmed = text.trimmed();
  bool whole = false;
  const qlonglong exact = locale.toLongLong(trimmed, &whole);
  if (whole) return std::clamp<int64_t>(exact, range.lower, range.upper);
  // Too many digits for 64 bits, or a fraction: read as a number and clamp before
  // any cast, so nothing out of range is ever converted.
  bool number = false;
  const double value = locale.toDouble(trimmed, &number);
  if (!number || std::isnan(value)) return std::nullopt;
  if (value <= double(range.lower)) return range.lower;
  // For the largest 64-bit bound, double() rounds up to 2^63, which no int64_t holds; `>=` returns
  // the bound before such a value reaches the cast.
  if (value >= double(range.upper)) return range.upper;
  // Strictly inside the bounds here; 2.5 in 0 to 10 becomes 3.
  return static_cast<int64_t>(std::round(value));
}

}  // namespace qv
