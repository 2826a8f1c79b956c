#pragma once
// The engine's own operations, those no live part has, for a view that
// triggers them without holding the engine. The engine fills them with calls
// into itself (StudioEngine::actions); they are valid as long as the engine.
//
// Threads: main thread.

#include <QString>

#include <functional>
#include <optional>

namespace qv {

struct StudioActions {
  // A start while a take records or is being finished is ignored; a failed
  // start sets the status' error.
  std::function<void()> startRecording;
  std::function<void()> stopRecording;
  // Pauses a running take or resumes a paused one.
  std::function<void()> togglePause;
  std::function<void(bool on)> setVirtualCameraOn;
  // Puts the camera's and/or the screen's stage offsets back to none.
  std::function<void(bool camera, bool screen)> resetPositions;
  std::function<void()> toggleTeleprompterPlayback;
  // Recording, virtual camera on, or a stream connecting or live.
  std::function<bool()> isBusy;
  std::function<void(std::optional<QString> message)> setErrorMessage;
};

}  // namespace qv
