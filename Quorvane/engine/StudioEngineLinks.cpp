// The engine's side of links of the scheme "quorvane": each verb calls one
// engine operation.

#include "engine/DrawingTools.h"
#include "engine/LinkHandler.h"
#include "engine/MeetingTimer.h"
#include "engine/StudioEngine.h"

namespace qv {

// Fills the link handler's callbacks, sharing the record and camera toggles with the hot keys.
// They capture only the engine and read its members when called, so drawing_, timer_ and
// liveStream_ must exist by the first link, not yet here.
void StudioEngine::makeLinkHandler() {
  LinkHandler::Actions a;
  // Unlike the hot key, a link emits no sceneHotkeyPressed.
  a.scene = [this](int number) { document_.activateScene(number); };
  a.layout = [this](StageScene scene) { document_.applyLayout(scene); };
  a.record = [this] { toggleRecordingFromHotkey(); };
  a.pause = [this] { togglePause(); };
  a.camera = [this] { toggleVirtualCameraFromHotkey(); };
  a.stream = [this] { liveStream_->toggle(); };
  a.prompter = [this] { toggleTeleprompterPlayback(); };
  a.draw = [this] { drawing_->toggle(); };
  a.laser = [this] { drawing_->toggleLaser(); };
  a.spotlight = [this] { drawing_->toggleSpotlight(); };
  a.timer = [this] { timer_->toggle(); };
  a.zoom = [this] { drawing_->toggleZoomLock(); };
  links_ = std::make_unique<LinkHandler>(std::move(a), [this](std::function<void()> work) { onMain(std::move(work)); });
}

}  // namespace qv
