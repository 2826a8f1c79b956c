/*
 * Switches between scenes by copying values both ways between the live settings and a stored
 * scene. apply() copies a scene into the live fields, and storeActiveScene() writes those fields
 * back into the scene that activeSceneID names, so pending edits must be stored before another
 * scene is applied. ensureScenes() fills an empty list and gives both a valid active id. A scene
 * without sources or screen look leaves the live values standing, and the functions that reach
 * across all scenes must allow for that.
 */
#include "model/StudioSettings.h"

#include <array>

// Operations that connect the flat live fields with the stored scenes: the live
// fields show the active scene, and edits to them are stored back into it.

namespace qv {

namespace {

struct BuiltInScene {
  StageScene base;
  const char* name;
};

// One per layout, in the order the scene list shows them.
constexpr std::array kBuiltInScenes{
    BuiltInScene{StageScene::screenAndCamera, "Screen + camera"},
    BuiltInScene{StageScene::sideBySide, "Side by side"},
    BuiltInScene{StageScene::cameraOnly, "Camera only"},
    BuiltInScene{StageScene::screenOnly, "Screen only"},
    BuiltInScene{StageScene::away, "Away card"},
};

const QString kDefaultAwayMessage = QStringLiteral("Back in a few minutes");

// The screen part of `from` with the camera and audio part of `rest`.
SceneSources withScreenOf(const SceneSources& from, const SceneSources& rest) {
  // Starting from `rest` lets its camera, microphone, mute and system audio values survive; only
  // the screen fields are overwritten.
  SceneSources s = rest;
  s.captureKind = from.captureKind;
  s.displayID = from.displayID;
  s.windowID = from.windowID;
  s.deviceScreenID = from.deviceScreenID;
  s.area = from.area;
  s.windowApp = from.windowApp;
  s.windowTitle = from.windowTitle;
  return s;
}

}  // namespace

SceneSources StudioSettings::liveSources() const {
  SceneSources s;
  s.captureKind = captureKind;
  s.displayID = displayID;
  s.windowID = windowID;
  s.deviceScreenID = deviceScreenID;
  s.cameraID = cameraID;
  s.area = captureArea;
  s.windowApp = windowApp;
  s.windowTitle = windowTitle;
  s.microphoneID = microphoneID;
  s.micMuted = micMuted;
  s.systemAudio = captureSystemAudio;
  return s;
}

// An id that matches no stored scene gives the same empty result as no id at all, so callers
// handle both cases with one check.
std::optional<std::size_t> StudioSettings::activeSceneIndex() const {
  if (!activeSceneID) return std::nullopt;
  for (std::size_t i = 0; i < scenes.size(); ++i)
    if (scenes[i].id == *activeSceneID) return i;
  return std::nullopt;
}

// Only the id is settled here; the live fields are not loaded from the chosen scene. A caller that
// needs them to match must call apply() afterwards, as applyPreset() does.
void StudioSettings::ensureScenes() {
  if (scenes.empty()) {
    const LayoutParams params = layoutParams();
    for (const auto& builtIn : kBuiltInScenes) {
      StudioScene scene;
      scene.name = QString::fromUtf8(builtIn.name);
      scene.base = builtIn.base;
      scene.params = params;
      scene.backdrop = backdrop;
      scene.backdropImagePath = backdropImagePath;
      scene.backdropColorHex.reset();
      scene.backdropBlur.reset();
      scene.backdropGradient.reset();
      scene.overlays = overlays;
      scene.awayMessage = awayMessage;
      scene.awaySubline = awaySubline;
      // Left absent so that apply() keeps the current devices and screen look until
      // storeActiveScene() fills them in.
      scene.sources.reset();
      scene.screenLook.reset();
      scenes.push_back(std::move(scene));
    }
  }
  // A list that holds scenes is never changed; only a lost active scene is repaired.
  if (!activeSceneIndex()) activeSceneID = scenes.front().id;
}

void StudioSettings::apply(const StudioScene& scene) {
  activeSceneID = scene.id;
  setLayoutParams(scene.params);
  backdrop = scene.backdrop;
  backdropImagePath = scene.backdropImagePath;
  backdropColorHex = scene.backdropColorHex;
  backdropGradient = scene.backdropGradient;
  // The live blur always gets a value: a scene without one shows 0, not the blur of the scene
  // before it.
  backdropBlur = scene.backdropBlur.value_or(0);
  overlays = scene.overlays;
  // Only an absent message gets the default; one that is present but empty stays empty.
  awayMessage = scene.awayMessage.value_or(kDefaultAwayMessage);
  awaySubline = scene.awaySubline;

  if (const auto& look = scene.screenLook) {
    screenCornerRadius = look->cornerRadius;
    screenShadow = look->shadow;
    deviceFrame = look->deviceFrame;
    screenCropLeft = look->cropLeft;
    screenCropRight = look->cropRight;
    screenCropTop = look->cropTop;
    screenCropBottom = look->cropBottom;
    screenBorderWidth = look->borderWidth;
    screenBorderHex = look->borderHex;
    screenBrightness = look->brightness;
    screenContrast = look->contrast;
    screenSaturation = look->saturation;
    screenZoom = look->zoom;
    screenOffsetX = look->offsetX;
    screenOffsetY = look->offsetY;
  }

  if (const auto& sources = scene.sources) {
    // The screen choice is the scene's as a whole; an absent display means
    // "the first display", not "keep the current one".
    captureKind = sources->captureKind;
    displayID = sources->displayID;
    windowID = sources->windowID;
    deviceScreenID = sources->deviceScreenID;
    captureArea = sources->area;
    windowApp = sources->windowApp;
    windowTitle = sources->windowTitle;
    // Camera and audio only when the scene names them.
    if (sources->cameraID) cameraID = sources->cameraID;
    if (sources->microphoneID) microphoneID = sources->microphoneID;
    // Tests whether the scene has a value, not what it is: a stored false unmutes, while an absent
    // one keeps the current state.
    if (sources->micMuted) micMuted = *sources->micMuted;
    if (sources->systemAudio) captureSystemAudio = *sources->systemAudio;
  }
}

bool StudioSettings::storeActiveScene() {
  const auto index = activeSceneIndex();
  if (!index) return false;
  StudioScene& current = scenes[*index];
  // Working on a copy keeps the scene's id, name and base, and allows the comparison below to
  // report false when nothing differs.
  StudioScene s = current;
  s.params = layoutParams();
  s.backdrop = backdrop;
  s.backdropImagePath = backdropImagePath;
  s.backdropColorHex = backdropColorHex;
  s.backdropGradient = backdropGradient;
  s.backdropBlur = backdropBlur;
  s.overlays = overlays;
  s.awayMessage = awayMessage;
  s.awaySubline = awaySubline;
  s.sources = liveSources();
  s.screenLook = screenLook();
  if (s == current) return false;
  current = std::move(s);
  return true;
}

// A scene without sources takes the whole live set, so from then on it also has its own screen
// choice and audio. Other scenes change only their camera.
void StudioSettings::useCameraInAllScenes() {
  const SceneSources live = liveSources();
  for (auto& scene : scenes) {
    if (!scene.sources) {
      scene.sources = live;
    } else {
      scene.sources->cameraID = cameraID;
    }
  }
}

void StudioSettings::useAudioInAllScenes() {
  const SceneSources live = liveSources();
  for (auto& scene : scenes) {
    if (!scene.sources) {
      scene.sources = live;
    } else {
      scene.sources->microphoneID = microphoneID;
      scene.sources->micMuted = micMuted;
      scene.sources->systemAudio = captureSystemAudio;
    }
  }
}

void StudioSettings::setSystemAudioInAllScenes(bool on) {
  captureSystemAudio = on;
  // A scene without sources of its own keeps the live value already.
  for (auto& scene : scenes)
    if (scene.sources) scene.sources->systemAudio = on;
}

void StudioSettings::setAwayMessageInAllScenes(const QString& message) {
  awayMessage = message;
  for (auto& scene : scenes) scene.awayMessage = message;
}

void StudioSettings::useScreenInAllScenes() {
  const SceneSources live = liveSources();
  // For a scene with no sources, `live` serves as both parts, so it ends up with the complete live
  // set.
  for (auto& scene : scenes) scene.sources = withScreenOf(live, scene.sources.value_or(live));
}

// Looks up the live window and each scene's window again in the current list and takes over the id
// and title found. Without a match the old values stay, so a later call can try again. True means
// at least one match, even if its id and title were already the same.
bool StudioSettings::relinkWindows(const std::vector<WindowInfo>& windows) {
  // An empty list usually means the listing failed, not that every window closed.
  if (windows.empty()) return false;
  bool changed = false;
  if (captureKind == CaptureKind::window) {
    if (const auto w = matchingWindow(windowID, windowApp, windowTitle, windows)) {
      windowID = w->id;
      windowTitle = w->title;
      changed = true;
    }
  }
  for (auto& scene : scenes) {
    // A scene without sources has no window of its own to relink; it uses the live one handled
    // above.
    if (!scene.sources || scene.sources->captureKind != CaptureKind::window) continue;
    auto& sources = *scene.sources;
    if (const auto w = matchingWindow(sources.windowID, sources.windowApp, sources.windowTitle, windows)) {
      sources.windowID = w->id;
      sources.windowTitle = w->title;
      changed = true;
    }
  }
  return changed;
}

}  // namespace qv
