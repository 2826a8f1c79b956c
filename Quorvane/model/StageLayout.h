#pragma once
// Values that describe where the screen and the camera stand on the stage: the kind
// of layout, its parameters (persisted as JSON), the resolved placement of one frame
// and an animated change between two placements. Plain values without identity,
// safe to copy to and use from any thread.

#include "platform/Enum.h"
#include "platform/Geometry.h"
#include "platform/Json.h"

#include <optional>

namespace qv {

enum class StageScene { screenAndCamera, sideBySide, cameraOnly, screenOnly, away };

enum class StageAspect { landscape, portrait, square, standard, standardPortrait, custom };

enum class CameraCorner { bottomLeft, bottomRight, topLeft, topRight };

enum class CameraShape { circle, rounded, square };

template <> struct EnumTraits<StageScene> {
  static constexpr std::array cases{
      EnumCase<StageScene>{StageScene::screenAndCamera, "screenAndCamera"},
      EnumCase<StageScene>{StageScene::sideBySide, "sideBySide"},
      EnumCase<StageScene>{StageScene::cameraOnly, "cameraOnly"},
      EnumCase<StageScene>{StageScene::screenOnly, "screenOnly"},
      EnumCase<StageScene>{StageScene::away, "away"},
  };
};

template <> struct EnumTraits<StageAspect> {
  static constexpr std::array cases{
      EnumCase<StageAspect>{StageAspect::landscape, "landscape"},
      EnumCase<StageAspect>{StageAspect::portrait, "portrait"},
      EnumCase<StageAspect>{StageAspect::square, "square"},
      EnumCase<StageAspect>{StageAspect::standard, "standard"},
      EnumCase<StageAspect>{StageAspect::standardPortrait, "standardPortrait"},
      EnumCase<StageAspect>{StageAspect::custom, "custom"},
  };
};

template <> struct EnumTraits<CameraCorner> {
  static constexpr std::array cases{
      EnumCase<CameraCorner>{CameraCorner::bottomLeft, "bottomLeft"},
      EnumCase<CameraCorner>{CameraCorner::bottomRight, "bottomRight"},
      EnumCase<CameraCorner>{CameraCorner::topLeft, "topLeft"},
      EnumCase<CameraCorner>{CameraCorner::topRight, "topRight"},
  };
};

template <> struct EnumTraits<CameraShape> {
  static constexpr std::array cases{
      EnumCase<CameraShape>{CameraShape::circle, "circle"},
      EnumCase<CameraShape>{CameraShape::rounded, "rounded"},
      EnumCase<CameraShape>{CameraShape::square, "square"},
  };
};

// Width over height of the stage. The custom terms (the settings' defaults are 21
// and 9) are used only by `custom`: the height never divides below 0.01 (nor as
// NaN), and the ratio stays within 0.25...4 (NaN gives 4).
double ratio(StageAspect aspect, double customAspectWidth = 21, double customAspectHeight = 9);

// The knobs of one scene's layout. Lengths are fractions of the stage's shorter
// side, shifts fractions of the stage (x of the width, y of the height). Stored
// values are kept as given; the geometry limits what it uses.
struct LayoutParams {
  CameraShape cameraShape = CameraShape::circle;
  double cameraSize = 0.27;
  CameraCorner cameraCorner = CameraCorner::bottomLeft;
  double padding = 0.09;
  std::optional<double> paddingY;
  Point cameraShift;
  Point screenShift;
  std::optional<double> sideCameraShare;
  std::optional<double> sideFill;
  std::optional<double> sideCameraFill;
  double sideGap = 0.03;
  std::optional<double> sideRadius;
  bool sideCameraFirst = false;
  double screenOnlyPadding = 0.04;
  double cameraOnlyInset = 0;
  double cameraOnlyRadius = 0;

  // Every key decodes on its own; a missing, null or unreadable one keeps its
  // default. Empty only when `json` is not an object.
  static std::optional<LayoutParams> fromJson(const Json& json);
  // Keys in field order; absent optionals are left out and a non-finite number is
  // written as its field's default, so the document never holds NaN or null.
  Json toJson() const;

  friend bool operator==(const LayoutParams&, const LayoutParams&) = default;
};

// The resolved placement of one frame in stage units (origin top-left, y down).
struct LayoutFrame {
  Rect screen;
  double screenOpacity = 0;
  Rect camera;
  double cameraRadius = 0;
  double cameraOpacity = 0;
  double cardOpacity = 0;
  double nameOpacity = 0;
  double cameraFit = 0;  // 0 fills (crops to) `camera`, 1 fits inside it

  friend bool operator==(const LayoutFrame&, const LayoutFrame&) = default;
};

// An animated change from one frame to another on the live engine's clock.
// A `start` of +infinity is a transition set up but not yet begun: it shows `from`.
struct SceneTransition {
  LayoutFrame from;
  LayoutFrame to;
  double start = 0;     // seconds
  double duration = 0;  // seconds

  // Eased progress 1 - (1 - p)^4 at `now`, p limited to 0...1 (NaN gives 0), and
  // p = 1 when the duration is not above 0.
  double easedProgress(double now) const;
  // The frame shown at `now`.
  LayoutFrame frame(double now) const;

  friend bool operator==(const SceneTransition&, const SceneTransition&) = default;
};

}  // namespace qv
