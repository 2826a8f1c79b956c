#pragma once
// The user's capture-format choice for one camera, kept in the settings per
// camera unique identifier. Every field may be absent, which means automatic;
// a choice with all three absent acts like no choice. The numbers are kept as
// stored; the format matching limits them. Plain value; any thread.

#include "platform/Json.h"

#include <QString>

#include <cstdint>

#include <optional>

namespace qv {

struct CameraFormatChoice {
  std::optional<QString> shape;   // a shape name such as "16:9"
  std::optional<int64_t> longSide;   // wanted long side in pixels
  std::optional<int64_t> frameRate;  // wanted frames per second

  bool isAutomatic() const { return !shape && !longSide && !frameRate; }

  // Each key on its own: a missing, null or unreadable key leaves its field
  // absent. Empty only when `j` is not an object.
  static std::optional<CameraFormatChoice> fromJson(const Json& j);
  // Only the fields that are present.
  Json toJson() const;

  friend bool operator==(const CameraFormatChoice&, const CameraFormatChoice&) = default;
};

}  // namespace qv
