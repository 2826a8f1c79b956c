#pragma once
// What one assignment of the engine's settings implies beyond saving and
// copying them to the render side: which sources restart, which transitions
// begin, what the camera source is told. A pure function of the two values, so
// the rules are tested without an engine.

#include "model/SettingEnums.h"
#include "model/StageLayout.h"

#include <optional>

namespace qv {

struct StudioSettings;

struct SettingsChange {
  // The active scene's base differs from the published layout: a scene transition.
  std::optional<StageScene> sceneTransitionTo;
  // Otherwise, changed layout parameters: a layout transition.
  bool layoutTransition = false;
  bool replaceOverlays = false;  // the live overlays differ
  bool logLayout = false;        // overlays, every-scene overlays or the screen look differ
  bool restartCapture = false;
  bool rearmRenderTimer = false;
  bool setUpCamera = false;
  bool updateAreaOutline = false;
  bool setUpMicrophone = false;
  bool updateMute = false;
  bool registerHotkeys = false;
  std::optional<bool> segmentationEnabled;
  std::optional<CutoutQuality> cutoutQuality;
  std::optional<bool> faceTrackingEnabled;

  bool restartsNothing() const;
};

SettingsChange settingsChange(const StudioSettings& old, const StudioSettings& now, StageScene publishedLayout,
                              bool micMutedNow);

}  // namespace qv
