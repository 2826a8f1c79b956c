#pragma once
// The meeting timer's persisted settings: held whole in the settings field
// `timer` and handed to the compositor as the timer's style. A plain value,
// copied between the main thread and the render queue.

#include "platform/Enum.h"
#include "platform/Json.h"

#include <array>
#include <cstdint>
#include <optional>

namespace qv {

enum class TimerMode { countdown, countUp };
enum class TimerFormat { minutesSeconds, hoursMinutesSeconds, minutesOnly };
enum class TimerVisibility { presenter, audience };  // audience: also drawn into the program
enum class TimerSize { small, medium, large };
enum class TimerPosition { topLeft, topCenter, topRight, bottomLeft, bottomCenter, bottomRight };

template <> struct EnumTraits<TimerMode> {
  static constexpr std::array cases{
      EnumCase<TimerMode>{TimerMode::countdown, "countdown"},
      EnumCase<TimerMode>{TimerMode::countUp, "countUp"},
  };
};

template <> struct EnumTraits<TimerFormat> {
  static constexpr std::array cases{
      EnumCase<TimerFormat>{TimerFormat::minutesSeconds, "minutesSeconds"},
      EnumCase<TimerFormat>{TimerFormat::hoursMinutesSeconds, "hoursMinutesSeconds"},
      EnumCase<TimerFormat>{TimerFormat::minutesOnly, "minutesOnly"},
  };
};

template <> struct EnumTraits<TimerVisibility> {
  static constexpr std::array cases{
      EnumCase<TimerVisibility>{TimerVisibility::presenter, "presenter"},
      EnumCase<TimerVisibility>{TimerVisibility::audience, "audience"},
  };
};

template <> struct EnumTraits<TimerSize> {
  static constexpr std::array cases{
      EnumCase<TimerSize>{TimerSize::small, "small"},
      EnumCase<TimerSize>{TimerSize::medium, "medium"},
      EnumCase<TimerSize>{TimerSize::large, "large"},
  };
};

template <> struct EnumTraits<TimerPosition> {
  static constexpr std::array cases{
      EnumCase<TimerPosition>{TimerPosition::topLeft, "topLeft"},
      EnumCase<TimerPosition>{TimerPosition::topCenter, "topCenter"},
      EnumCase<TimerPosition>{TimerPosition::topRight, "topRight"},
      EnumCase<TimerPosition>{TimerPosition::bottomLeft, "bottomLeft"},
      EnumCase<TimerPosition>{TimerPosition::bottomCenter, "bottomCenter"},
      EnumCase<TimerPosition>{TimerPosition::bottomRight, "bottomRight"},
  };
};

struct TimerSettings {
  // A countdown read from a file is kept within one second and a day less one.
  static constexpr int minDurationSeconds = 1;
  static constexpr int maxDurationSeconds = 86399;

  int durationSeconds = 600;
  TimerMode mode = TimerMode::countdown;
  TimerFormat format = TimerFormat::minutesSeconds;
  TimerVisibility visibility = TimerVisibility::presenter;
  TimerSize size = TimerSize::medium;
  uint32_t colorHex = 0xF5F5F5;
  bool showBackground = true;
  TimerPosition position = TimerPosition::topCenter;

  // Every member is read on its own; a missing or unreadable one keeps its
  // default. Empty only when `j` is not an object.
  static std::optional<TimerSettings> fromJson(const Json& j);
  Json toJson() const;

  friend bool operator==(const TimerSettings&, const TimerSettings&) = default;
};

}  // namespace qv
