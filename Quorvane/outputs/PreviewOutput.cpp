#include "outputs/PreviewOutput.h"

#include <algorithm>

namespace qv {

void PreviewOutput::setOnFrame(std::function<void()> onFrame) {
  auto callback = onFrame ? std::make_shared<const std::function<void()>>(std::move(onFrame)) : nullptr;
  std::lock_guard lock(mutex_);
  onFrame_ = std::move(callback);
}

void PreviewOutput::setViewSize(std::optional<Size> size) {
  // An empty view still gets a picture: one pixel each way at least.
  if (size) size = Size{std::max(size->width, 1.0), std::max(size->height, 1.0)};
  std::lock_guard lock(mutex_);
  viewSize_ = size;
}

std::optional<Size> PreviewOutput::pictureSizeWanted() const {
  std::lock_guard lock(mutex_);
  return viewSize_;
}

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
  std::shared_ptr<const std::function<void()>> onFrame;
  {
    std::lock_guard lock(mutex_);
    if (!running_) return;
    if (!taken_) replaced_.fetch_add(1);
    wasTaken = taken_;
    latest_ = Shown{frame, hostTimeNanos, latest_.sequence + 1};
    taken_ = false;
    onFrame = onFrame_;
  }
  // One wake-up per frame the viewer hasn't asked for yet: a busy main thread
  // gets one repaint request, not a backlog.
  if (wasTaken && onFrame) (*onFrame)();
}

PreviewOutput::Shown PreviewOutput::latestFrame() {
  std::lock_guard lock(mutex_);
  taken_ = true;
  return latest_;
}

}  // namespace qv
