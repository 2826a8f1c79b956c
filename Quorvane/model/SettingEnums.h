#pragma once
// The small choice enumerations of the settings and scene records. Their raw
// values are stored in every settings file, preset and take, so they must never
// change; each equals its case name. Plain values, used from any thread.

#include "platform/Enum.h"

#include <array>

namespace qv {

// The 27 built-in gradient backdrops, in picker order.
enum class Backdrop {
  blossom, aurora, nebula, iris, prism, sunset, candy, tide, lavender,
  ember, dusk, graphite, moss, clay, paper, ocean, lagoon, peach,
  citrus, mint, midnight, rose, forest, glacier, plum, noir, meadow,
};
inline constexpr Backdrop defaultBackdrop = Backdrop::dusk;

template <> struct EnumTraits<Backdrop> {
  static constexpr std::array cases{
      EnumCase<Backdrop>{Backdrop::blossom, "blossom"},   EnumCase<Backdrop>{Backdrop::aurora, "aurora"},
      EnumCase<Backdrop>{Backdrop::nebula, "nebula"},     EnumCase<Backdrop>{Backdrop::iris, "iris"},
      EnumCase<Backdrop>{Backdrop::prism, "prism"},       EnumCase<Backdrop>{Backdrop::sunset, "sunset"},
      EnumCase<Backdrop>{Backdrop::candy, "candy"},       EnumCase<Backdrop>{Backdrop::tide, "tide"},
      EnumCase<Backdrop>{Backdrop::lavender, "lavender"}, EnumCase<Backdrop>{Backdrop::ember, "ember"},
      EnumCase<Backdrop>{Backdrop::dusk, "dusk"},         EnumCase<Backdrop>{Backdrop::graphite, "graphite"},
      EnumCase<Backdrop>{Backdrop::moss, "moss"},         EnumCase<Backdrop>{Backdrop::clay, "clay"},
      EnumCase<Backdrop>{Backdrop::paper, "paper"},       EnumCase<Backdrop>{Backdrop::ocean, "ocean"},
      EnumCase<Backdrop>{Backdrop::lagoon, "lagoon"},     EnumCase<Backdrop>{Backdrop::peach, "peach"},
      EnumCase<Backdrop>{Backdrop::citrus, "citrus"},     EnumCase<Backdrop>{Backdrop::mint, "mint"},
      EnumCase<Backdrop>{Backdrop::midnight, "midnight"}, EnumCase<Backdrop>{Backdrop::rose, "rose"},
      EnumCase<Backdrop>{Backdrop::forest, "forest"},     EnumCase<Backdrop>{Backdrop::glacier, "glacier"},
      EnumCase<Backdrop>{Backdrop::plum, "plum"},         EnumCase<Backdrop>{Backdrop::noir, "noir"},
      EnumCase<Backdrop>{Backdrop::meadow, "meadow"},
  };
};

// What is sent as the screen. `device` and `mirroring` are the phone kinds.
enum class CaptureKind { display, window, device, mirroring, area };

template <> struct EnumTraits<CaptureKind> {
  static constexpr std::array cases{
      EnumCase<CaptureKind>{CaptureKind::display, "display"},
      EnumCase<CaptureKind>{CaptureKind::window, "window"},
      EnumCase<CaptureKind>{CaptureKind::device, "device"},
      EnumCase<CaptureKind>{CaptureKind::mirroring, "mirroring"},
      EnumCase<CaptureKind>{CaptureKind::area, "area"},
  };
};

// Modifiers held with a digit 1-9 to switch scenes from any application.
enum class SceneHotkeyModifier { controlShift, controlOption, optionCommand, control };

template <> struct EnumTraits<SceneHotkeyModifier> {
  static constexpr std::array cases{
      EnumCase<SceneHotkeyModifier>{SceneHotkeyModifier::controlShift, "controlShift"},
      EnumCase<SceneHotkeyModifier>{SceneHotkeyModifier::controlOption, "controlOption"},
      EnumCase<SceneHotkeyModifier>{SceneHotkeyModifier::optionCommand, "optionCommand"},
      EnumCase<SceneHotkeyModifier>{SceneHotkeyModifier::control, "control"},
  };
};

// Keys held while dragging to draw with the laser; `off` never starts it.
enum class LaserKey { off, controlOption, controlCommand, optionCommand };

template <> struct EnumTraits<LaserKey> {
  static constexpr std::array cases{
      EnumCase<LaserKey>{LaserKey::off, "off"},
      EnumCase<LaserKey>{LaserKey::controlOption, "controlOption"},
      EnumCase<LaserKey>{LaserKey::controlCommand, "controlCommand"},
      EnumCase<LaserKey>{LaserKey::optionCommand, "optionCommand"},
  };
};

// How a click or a tap is marked on the program; `none` draws nothing.
enum class ClickStyle { ripple, pulse, halo, ring, touch, none };

template <> struct EnumTraits<ClickStyle> {
  static constexpr std::array cases{
      EnumCase<ClickStyle>{ClickStyle::ripple, "ripple"}, EnumCase<ClickStyle>{ClickStyle::pulse, "pulse"},
      EnumCase<ClickStyle>{ClickStyle::halo, "halo"},     EnumCase<ClickStyle>{ClickStyle::ring, "ring"},
      EnumCase<ClickStyle>{ClickStyle::touch, "touch"},   EnumCase<ClickStyle>{ClickStyle::none, "none"},
  };
};

// How quickly zoom follows its target.
enum class ZoomFeel { gentle, smooth, snappy };

template <> struct EnumTraits<ZoomFeel> {
  static constexpr std::array cases{
      EnumCase<ZoomFeel>{ZoomFeel::gentle, "gentle"},
      EnumCase<ZoomFeel>{ZoomFeel::smooth, "smooth"},
      EnumCase<ZoomFeel>{ZoomFeel::snappy, "snappy"},
  };
};

// What happens behind the person in the camera picture. Derived from three
// settings flags and never written to a file.
enum class CameraBackground { original, blur, remove, chromaKey };

template <> struct EnumTraits<CameraBackground> {
  static constexpr std::array cases{
      EnumCase<CameraBackground>{CameraBackground::original, "original"},
      EnumCase<CameraBackground>{CameraBackground::blur, "blur"},
      EnumCase<CameraBackground>{CameraBackground::remove, "remove"},
      EnumCase<CameraBackground>{CameraBackground::chromaKey, "chromaKey"},
  };
};

// Person segmentation: speed against edge detail.
enum class CutoutQuality { fast, balanced, best };
inline constexpr CutoutQuality defaultCutoutQuality = CutoutQuality::balanced;

template <> struct EnumTraits<CutoutQuality> {
  static constexpr std::array cases{
      EnumCase<CutoutQuality>{CutoutQuality::fast, "fast"},
      EnumCase<CutoutQuality>{CutoutQuality::balanced, "balanced"},
      EnumCase<CutoutQuality>{CutoutQuality::best, "best"},
  };
};

// How the stage is fitted into the virtual camera; `center43` keeps the picture
// inside the 4:3 centre that call applications leave uncropped.
enum class VirtualCameraFit { full, center43 };

template <> struct EnumTraits<VirtualCameraFit> {
  static constexpr std::array cases{
      EnumCase<VirtualCameraFit>{VirtualCameraFit::full, "full"},
      EnumCase<VirtualCameraFit>{VirtualCameraFit::center43, "center43"},
  };
};

}  // namespace qv
