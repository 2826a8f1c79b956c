/*
 * Stores each new value of the studio's state and tells the views. A setter first assigns its
 * field, and goes on to emit only if that changed something, so a slot that reads the object back
 * already sees the new value. Setting an equal value is silent and returns false.
 */
#include "engine/StudioStatus.h"

#include "engine/PublishedField.h"

namespace qv {

bool StudioStatus::setRecording(bool recording, bool paused) {
  // Both fields are assigned before the one signal, so a view never sees a new recording flag
  // beside an old pause flag. The second assign must run even when the first changed something,
  // hence no short-circuiting "or".
  bool any = assign(isRecording_, recording);
  any |= assign(isPaused_, paused);
  if (any) emit recordingChanged();
  return any;
}

bool StudioStatus::setRecordElapsed(double seconds) {
  if (!assign(recordElapsed_, seconds)) return false;
  emit recordingChanged();
  return true;
}

bool StudioStatus::setLayout(StageScene layout) {
  if (!assign(layout_, layout)) return false;
  emit layoutChanged();
  return true;
}

bool StudioStatus::setVirtualCameraOn(bool on) {
  if (!assign(virtualCameraOn_, on)) return false;
  emit virtualCameraChanged();
  return true;
}

bool StudioStatus::setStreamState(StreamState state) {
  if (!assign(streamState_, std::move(state))) return false;
  emit streamChanged();
  return true;
}

bool StudioStatus::setMicLevel(float level) {
  if (!assign(micLevel_, level)) return false;
  emit micLevelChanged(level);
  return true;
}

bool StudioStatus::setPerformance(const PerformanceMonitor::Snapshot& snapshot) {
  if (!assign(performance_, snapshot)) return false;
  emit performanceChanged();
  return true;
}

bool StudioStatus::setErrorMessage(std::optional<QString> message) {
  if (!assign(errorMessage_, std::move(message))) return false;
  emit errorChanged();
  return true;
}

void StudioStatus::repeatErrorMessage(QString message) {
  errorMessage_ = std::move(message);
  emit errorChanged();
}

bool StudioStatus::setSourcesRunning(bool running) {
  if (!assign(sourcesRunning_, running)) return false;
  emit sourcesChanged();
  return true;
}

}  // namespace qv
