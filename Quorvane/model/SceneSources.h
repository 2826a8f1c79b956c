#pragma once
// What a scene captures: the screen source (display, window, device screen or
// area), the camera, the microphone and the audio flags. Absent members leave the
// live choice unchanged when the scene is applied. Plain value; any thread.

#include "model/SettingEnums.h"
#include "platform/Geometry.h"
#include "platform/Json.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace qv {

struct SceneSources {
  CaptureKind captureKind = CaptureKind::display;
  std::optional<uint32_t> displayID;  // display capture, and the display of an area
  std::optional<uint32_t> windowID;   // window number
  std::optional<QString> deviceScreenID;
  std::optional<QString> cameraID;
  std::optional<Rect> area;  // in the display's points
  std::optional<QString> windowApp;
  std::optional<QString> windowTitle;
  std::optional<QString> microphoneID;
  std::optional<bool> micMuted;
  std::optional<bool> systemAudio;

  // Strict, unlike the other records: "captureKind" must name a case, and any
  // other member that is present (not null) must have its proper type, or the
  // whole record fails.
  static std::optional<SceneSources> fromJson(const Json& j);
  // "captureKind" always; the other keys only when present.
  Json toJson() const;

  friend bool operator==(const SceneSources&, const SceneSources&) = default;
};

}  // namespace qv
