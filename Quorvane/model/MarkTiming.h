#pragma once
// How long the presenter's marks show and how they fade out: clicks, the
// keystroke badge and drawn strokes. The live program steps them tick by tick
// and the editor works them out from a take time; both read them here, so a
// take composed again in the editor shows the marks the audience saw.
// Pure functions and constants; any thread.

#include <algorithm>
#include <optional>

namespace qv::marktiming {

// A click shows for the settings' click duration, never for less than this.
inline constexpr double shortestClickSeconds = 0.15;
// The keystroke badge is fully shown this long after its key, then fades out
// until it is gone.
inline constexpr double keystrokeHoldSeconds = 1.1;
inline constexpr double keystrokeGoneSeconds = 1.4;
// A stroke with a fade of its own fades out over this once its delay is over.
inline constexpr double strokeFadeOutSeconds = 0.5;
// After a clear, the strokes that stay until cleared fade out together over this.
inline constexpr double clearFadeOutSeconds = 0.4;

// How long a click shows for the settings' `clickSeconds`.
constexpr double clickLifetime(double clickSeconds) { return std::max(clickSeconds, shortestClickSeconds); }

// The badge's opacity `age` seconds after its key; nothing once it is gone.
constexpr std::optional<double> keystrokeOpacity(double age) {
  if (!(age < keystrokeGoneSeconds)) return std::nullopt;
  if (age <= keystrokeHoldSeconds) return 1.0;
  return (keystrokeGoneSeconds - age) / (keystrokeGoneSeconds - keystrokeHoldSeconds);
}

// `fading`: seconds since a stroke's own fade-out began (its end plus its delay).
constexpr bool strokeStillFading(double fading) { return fading < strokeFadeOutSeconds; }
constexpr double strokeFadeOpacity(double fading) { return std::max(1 - fading / strokeFadeOutSeconds, 0.0); }

// The opacity of the strokes that stay until cleared, `sinceClear` seconds
// after the clear; 0 or less once they are gone.
constexpr double clearFadeOpacity(double sinceClear) { return 1 - sinceClear / clearFadeOutSeconds; }

}  // namespace qv::marktiming
