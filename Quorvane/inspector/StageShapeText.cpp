/*
 * Names and describes the stage shapes, and converts the parts of a custom ratio between text and
 * number. Typed text is first checked character by character, then converted, and `appliedRatio`
 * combines the two parts and limits their ratio. The same limits decide which icon a custom shape
 * gets, so icon and applied shape agree.
 */
#include "inspector/StageShapeText.h"

#include "platform/FormatNumber.h"
#include "platform/Localization.h"

#include <algorithm>
#include <cmath>

namespace qv {

namespace {

// The first double too large for a signed 64-bit integer; casting it or anything above is
// undefined.
constexpr double twoTo63 = 9223372036854775808.0;
constexpr double smallestRatio = 0.25;
constexpr double largestRatio = 4;

bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// Sign, digits with at most one point (a digit somewhere), then an optional exponent.
bool isPlainNumber(const QString& t) {
  // One index walks the text through all the steps, and `digits` advances it and returns how many
  // it passed.
  qsizetype i = 0;
  const auto digits = [&] {
    const qsizetype from = i;
    while (i < t.size() && isDigit(t[i])) ++i;
    return i - from;
  };
  if (i < t.size() && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-'))) ++i;
  // Digits on both sides of the point are counted together, so "5." and ".5" pass while "." alone
  // fails.
  qsizetype mantissa = digits();
  if (i < t.size() && t[i] == QLatin1Char('.')) {
    ++i;
    mantissa += digits();
  }
  if (mantissa == 0) return false;
  if (i < t.size() && (t[i] == QLatin1Char('e') || t[i] == QLatin1Char('E'))) {
    ++i;
    if (i < t.size() && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-'))) ++i;
    if (digits() == 0) return false;
  }
  // Anything left over refuses the text, such as the second point in "1.2.3" or a trailing blank.
  return i == t.size();
}

}  // namespace

QString ratioPartText(double part) {
  // The finite and size tests must come before the cast below. 21 gives "21", while 2.35 fails the
  // whole-number test and keeps its decimals.
  if (std::isfinite(part) && std::abs(part) < twoTo63 && part == std::round(part))
    return QString::number(static_cast<long long>(std::round(part)));
  // Fractions, and what no 64-bit integer holds, as a number text without a cast.
  return formatNumber(std::isfinite(part) && part == std::round(part) ? "%.0f" : "%.2f", part);
}

std::optional<double> readRatioPart(const QString& text) {
  QString t = text;
  // Every comma is replaced, so "1,234" reads as 1.234 and "1,234.5" ends up with two points and
  // is refused.
  t.replace(QLatin1Char(','), QLatin1Char('.'));
  if (!isPlainNumber(t)) return std::nullopt;
  bool ok = false;
  const double value = t.toDouble(&ok);  // C locale, as QString always reads
  if (!ok || !std::isfinite(value) || std::abs(value) >= twoTo63) return std::nullopt;
  return value;
}

std::optional<RatioParts> appliedRatio(const QString& widthText, const QString& heightText, RatioParts stored) {
  const double width = readRatioPart(widthText).value_or(stored.width);
  const double height = readRatioPart(heightText).value_or(stored.height);
  // "Not above 0" also refuses a stored NaN.
  if (!(width > 0) || !(height > 0)) return std::nullopt;
  // 21 and 9 give 2.33 and keep their height. 10 and 1 give 10, limited to 4, so the stored parts
  // become 10 and 2.5.
  const double ratio = std::clamp(width / height, smallestRatio, largestRatio);
  return RatioParts{width, width / ratio};
}

QString stageShapeShortName(StageAspect aspect, RatioParts custom) {
  switch (aspect) {
    case StageAspect::landscape: return QStringLiteral("16:9");
    case StageAspect::portrait: return QStringLiteral("9:16");
    case StageAspect::square: return QStringLiteral("1:1");
    case StageAspect::standard: return QStringLiteral("4:3");
    case StageAspect::standardPortrait: return QStringLiteral("3:4");
    case StageAspect::custom:
      return localizedFormat(QStringLiteral("%1$@:%2$@"), {ratioPartText(custom.width), ratioPartText(custom.height)});
  }
  return {};
}

QString stageShapeRowName(StageAspect aspect) {
  // The empty parts are never read, as only the custom shape uses them and it is handled first.
  return aspect == StageAspect::custom ? QStringLiteral(QV_TEXT("Custom…")) : stageShapeShortName(aspect, {});
}

QString stageShapeDescription(StageAspect aspect) {
  switch (aspect) {
    case StageAspect::landscape: return QStringLiteral("Widescreen — YouTube, most streams and calls");
    case StageAspect::portrait: return QStringLiteral("Vertical — Reels, Shorts, TikTok");
    case StageAspect::square: return QStringLiteral("Square — feeds");
    case StageAspect::standard: return QStringLiteral("Classic — slides and older displays");
    case StageAspect::standardPortrait: return QStringLiteral("Tall — Instagram and LinkedIn feed posts");
    case StageAspect::custom: return QStringLiteral(QV_TEXT("Any shape you type in"));
  }
  return {};
}

QString stageShapeSymbol(StageAspect aspect, RatioParts custom) {
  // The floor of 0.01 avoids dividing by a zero height. Parts of 9 and 16 give about 0.56 and the
  // portrait icon; equal parts give 1, which is not below 1, and the plain one.
  const bool portrait = aspect == StageAspect::portrait || aspect == StageAspect::standardPortrait ||
                        (aspect == StageAspect::custom &&
                         std::clamp(custom.width / std::max(custom.height, 0.01), smallestRatio, largestRatio) < 1);
  return portrait ? QStringLiteral("rectangle.portrait") : QStringLiteral("rectangle");
}

}  // namespace qv
