// The engine's side of links of the scheme "quorvane": each verb calls one
// engine operation.

#include "engine/DrawingTools.h"
#include "engine/LinkHandler.h"
#include "engine/MeetingTimer.h"
#include "engine/StudioEngine.h"

namespace qv {

void StudioEngine::makeLinkHandler() {
  LinkHandler::Actions a;
  a.scene = [this](int number) { activateScene(number); };
  a.layout = [this](StageScene scene) { applyLayout(scene); };
  a.record = [this] { toggleRecordingFromHotkey(); };
  a.pause = [this] { togglePause(); };
  a.camera = [this] { toggleVirtualCameraFromHotkey(); };
  a.stream = [this] { toggleStreamingHook(); };
  a.prompter = [this] { toggleTeleprompterHook(); };
  a.draw = [this] { toggleDrawingHook(); };
  a.laser = [this] { toggleLaserHook(); };
  a.spotlight = [this] { toggleSpotlightHook(); };
  a.timer = [this] { toggleTimerHook(); };
  a.zoom = [this] { toggleZoomLockHook(); };
  links_ = std::make_unique<LinkHandler>(std::move(a), [this](std::function<void()> work) { onMain(std::move(work)); });
}

// ---- actions of later work ---------------------------------------------------

void StudioEngine::toggleLaserHook() { drawing_->toggleLaser(); }
void StudioEngine::toggleTimerHook() { timer_->toggle(); }

}  // namespace qv
