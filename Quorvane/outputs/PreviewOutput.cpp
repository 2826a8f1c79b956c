#include "outputs/PreviewOutput.h"

namespace qv {

bool PreviewOutput::start() {
  std::lock_guard lock(mutex_);
  running_ = true;
  return true;
}

void PreviewOutput::stop() {
  std::lock_guard lock(mutex_);
  running_ = false;
  latest_.frame = PixelBuffer();
}

void PreviewOutput::pushFrame(const PixelBuffer& frame, int64_t hostTimeNanos) {
  if (frame.isNull()) return;
  bool wasTaken;
  {
    std::lock_guard lock(mutex_);
    if (!running_) return;
    if (!taken_) replaced_.fetch_add(1);
    wasTaken = taken_;
    latest_ = Shown{frame, hostTimeNanos, latest_.sequence + 1};
    taken_ = false;
  }
  // One wake-up per frame the viewer hasn't asked for yet: a busy main thread
  // gets one repaint request, not a backlog.
  if (wasTaken && onFrame_) onFrame_();
}

PreviewOutput::Shown PreviewOutput::latestFrame() {
  std::lock_guard lock(mutex_);
  taken_ = true;
  return latest_;
}

}  // namespace qv
