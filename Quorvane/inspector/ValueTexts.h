#pragma once
// The value texts of the inspector's sliders and the reading of a typed whole
// number. Pure functions, any thread.

#include <QLocale>
#include <QString>

#include <cstdint>
#include <optional>

namespace qv {

// A share as a whole percent, halves away from zero, sign kept: 0.125 → "13%",
// -0.125 → "-13%".
QString percentText(double share);
// Seconds with two decimals and "s", always with a point: 0.35 → "0.35s".
QString secondsText(double seconds);
// The "Corners" value of the side-by-side panel: the radius times 1000, halves away
// from zero, without unit (0.015 → "15").
QString thousandthsText(double value);
// Whole degrees, the fraction cut toward zero: 179.9 → "179°", -12.7 → "-12°".
QString degreesText(double degrees);

// "%+.0f" of a camera value: hundredths (0.25 → "+25"), brightness over its ±0.3
// range (0.15 → "+50") and a factor around 1 (contrast 0.6 → "-40").
QString signedHundredthsText(double value);
QString signedBrightnessText(double value);
QString signedFactorText(double value);
// A zoom or size factor with one decimal: 2.5 → "2.5×".
QString factorText(double value);
// A plus sign above 0, then the whole percent, never "-0%": 0.004 → "+0%",
// -0.004 → "0%", -0.3 → "-30%".
QString signedPercentText(double value);
// The pan of a zoomed screen as an arrow ("←"/"→", or "↑"/"↓"), "•" within ±0.01.
QString panArrowText(double value, bool horizontal);
// How long a drawing stays: "Never" below half a second, else whole seconds as
// printf rounds them (0.5 → "0s", ties to even).
QString penFadeText(double seconds);
// The whole number with the fraction cut off (42.9 → "42"), and with "pt".
QString truncatedWholeText(double value);
QString pointSizeText(double value);

struct WholeRange {
  int64_t lower = 0;
  int64_t upper = 0;
};

// A number typed into a timer field, read in `locale` and clamped into `range`;
// nothing when the text is no number. A number too long for 64 bits still counts:
// it lies beyond a bound and clamps to it.
std::optional<int64_t> typedWholeNumber(const QString& text, const QLocale& locale, WholeRange range);

}  // namespace qv
