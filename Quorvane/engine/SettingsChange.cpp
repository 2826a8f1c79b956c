/*
 * Compares two settings values field by field and records the work each difference calls for,
 * without carrying any of it out. Two decisions also look at live state: the scene transition
 * checks the layout now published, and the mute update checks the microphone's present state.
 */
#include "engine/SettingsChange.h"

#include "model/StudioSettings.h"

namespace qv {

// The optionals are tested for presence, not value: a request to turn segmentation off is still
// work.
bool SettingsChange::restartsNothing() const {
  return !sceneTransitionTo && !layoutTransition && !replaceOverlays && !logLayout && !restartCapture &&
         !rearmRenderTimer && !setUpCamera && !updateAreaOutline && !setUpMicrophone && !updateMute &&
         !registerHotkeys && !segmentationEnabled && !cutoutQuality && !faceTrackingEnabled;
}

SettingsChange settingsChange(const StudioSettings& old, const StudioSettings& now, StageScene publishedLayout,
                              bool micMutedNow) {
  SettingsChange c;
  // Scene and layout transitions exclude each other. Without an active scene, only the layout
  // parameters are compared.
  if (const auto i = now.activeSceneIndex(); i && now.scenes[*i].base != publishedLayout)
    c.sceneTransitionTo = now.scenes[*i].base;
  else
    c.layoutTransition = now.layoutParams() != old.layoutParams();

  c.replaceOverlays = now.overlays != old.overlays;
  c.logLayout = c.replaceOverlays || now.globalOverlays != old.globalOverlays ||
                now.screenLook() != old.screenLook();

  c.rearmRenderTimer = now.fps != old.fps;
  // A new frame rate restarts capture as well as the timer.
  c.restartCapture = c.rearmRenderTimer || now.captureKind != old.captureKind || now.displayID != old.displayID ||
                     now.windowID != old.windowID || now.captureArea != old.captureArea ||
                     now.deviceScreenID != old.deviceScreenID || now.captureSystemAudio != old.captureSystemAudio;
  c.setUpCamera = now.cameraID != old.cameraID || now.cameraFormatChoices != old.cameraFormatChoices;
  c.updateAreaOutline = now.captureKind != old.captureKind || now.captureArea != old.captureArea ||
                        now.displayID != old.displayID || now.showAreaOutline != old.showAreaOutline;
  c.setUpMicrophone = now.microphoneID != old.microphoneID;
  // The second test catches a live mute state that has drifted from settings that didn't change.
  c.updateMute = now.micMuted != old.micMuted || now.micMuted != micMutedNow;
  c.registerHotkeys = now.sceneHotkeys != old.sceneHotkeys || now.scenes.size() != old.scenes.size();

  // Removal and blur share one segmentation switch, so going from one to the other requests
  // nothing.
  const bool segmenting = now.removeBackground || now.blurBackground;
  if (segmenting != (old.removeBackground || old.blurBackground)) c.segmentationEnabled = segmenting;
  if (now.cutoutQuality != old.cutoutQuality) c.cutoutQuality = now.cutoutQuality;
  if (now.cameraAutoFrame != old.cameraAutoFrame) c.faceTrackingEnabled = now.cameraAutoFrame;
  return c;
}

}  // namespace qv
