#include "engine/TakeProgramOutput.h"

#include "takes/TakeRecorder.h"

namespace qv {

void TakeProgramOutput::setRecorder(const std::shared_ptr<TakeRecorder>& recorder) {
  if (recorder == recorder_) return;  // the render queue is the only writer
  std::lock_guard lock(mutex_);
  if (recorder_) earlierTakes_ += recorder_->dropped().programFrames;
  recorder_ = recorder;
}

void TakeProgramOutput::pushFrame(const PixelBuffer& frame, int64_t hostTimeNanos) {
  // Read without the lock: the render queue is also where it changes.
  if (recorder_) recorder_->appendProgram(frame, hostTimeNanos);
}

int64_t TakeProgramOutput::droppedCount() const {
  std::lock_guard lock(mutex_);
  return earlierTakes_ + (recorder_ ? recorder_->dropped().programFrames : 0);
}

}  // namespace qv
