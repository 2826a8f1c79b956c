// The engine's side of desktop input: what the global hot keys do.

#include "engine/DesktopInput.h"
#include "engine/StudioEngine.h"

namespace qv {

// Binds global hot keys to engine operations; the two toggles, which links also use, pick their
// direction from status_ at the moment of the call.
void StudioEngine::makeDesktopInput() {
  DesktopInput::Actions a;
  a.scene = [this](int number) {
    // The signal carries a zero-based index, the document takes the number itself: 1 emits 0, then
    // activates scene 1.
    emit sceneHotkeyPressed(number - 1);
    document_.activateScene(number);
  };
  a.record = [this] { toggleRecordingFromHotkey(); };
  a.pause = [this] { togglePause(); };
  a.camera = [this] { toggleVirtualCameraFromHotkey(); };
  a.stream = [this] { liveStream_->toggle(); };
  a.prompter = [this] { toggleTeleprompterPlayback(); };
  // Dereferences capture_ and drawing_, so both must already be made.
  desktopInput_ = std::make_unique<DesktopInput>(engineAccess(&StudioStatus::hotkeysChanged), std::move(a), capture_->screen(), *drawing_);
}

void StudioEngine::toggleRecordingFromHotkey() {
  if (status_.isRecording_) {
    stopRecording();
  } else {
    startRecording();
  }
}

void StudioEngine::toggleVirtualCameraFromHotkey() { setVirtualCameraOn(!status_.virtualCameraOn_); }

}  // namespace qv
