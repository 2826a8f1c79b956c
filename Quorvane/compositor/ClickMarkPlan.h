#pragma once
// Which sprite a click shows in this frame: the style (taps while mirroring a
// phone, clicks otherwise), the colour (right clicks have their own), the radius
// and one of 30 frames over the click's life. Also the cache key of that sprite.
// Plain value and a pure function, any thread.

#include "model/MarkTiming.h"
#include "model/SettingEnums.h"
#include "model/StudioSettings.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace qv {

struct ClickMarkPlan {
  static constexpr int framesPerLife = 30;
  static constexpr double shortestDuration = marktiming::shortestClickSeconds;
  static constexpr int smallestRadius = 6;          // pixels

  ClickStyle style = ClickStyle::ripple;
  uint32_t colorHex = 0;
  int radius = smallestRadius;  // pixels
  int frame = 0;                // 0...29

  // "style|colour|radius|frame", the colour in decimal.
  QString key() const;
  double progress() const { return double(frame) / framesPerLife; }

  friend bool operator==(const ClickMarkPlan&, const ClickMarkPlan&) = default;
};

// The click radius on a stage of shorter side `unit` pixels: 2.2 % of it times
// `clickSize`, rounded, at least 6, and never more than the stage's shorter side.
int clickRadius(double unit, double clickSize);

// Nothing when the style is `none` or the click is not within its life
// (0 <= age / duration < 1).
std::optional<ClickMarkPlan> clickMarkPlan(bool isRight, const StudioSettings& settings, double age, double unit);

}  // namespace qv
