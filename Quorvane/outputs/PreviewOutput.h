#pragma once
// The live preview's output: a one-frame mailbox. The newest frame replaces the
// one not yet shown, so the preview never falls behind and never blocks.
//
// The view says how large it shows the program (`setViewSize`); while only the
// preview takes frames the engine composes them at that size instead of the
// stage's, which is most of an idle studio's work.
//
// Threads: `pushFrame` on the render queue; `setOnFrame` and `setViewSize` on the
// main thread, also while frames arrive (a new preview view replaces the last
// one's callback); `onFrame` runs on the render queue and must only schedule work
// (the preview posts a repaint); `latestFrame` and `pictureSizeWanted` from any
// thread.

#include "outputs/ProgramOutput.h"

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

namespace qv {

class PreviewOutput : public ProgramOutput {
 public:
  struct Shown {
    PixelBuffer frame;
    int64_t hostTimeNanos = 0;
    uint64_t sequence = 0;  // grows with every frame, so a viewer can skip a repeat
  };

  void setOnFrame(std::function<void()> onFrame);
  // The size in device pixels the view shows the program at; absent (as at
  // first): the view wants the whole stage at its full size.
  void setViewSize(std::optional<Size> size);

  bool start() override;
  void stop() override;
  void pushFrame(const PixelBuffer& frame, int64_t hostTimeNanos) override;
  void pushAudio(const AudioSamples&) override {}
  // Frames replaced before anyone took them.
  int64_t droppedCount() const override { return replaced_.load(); }
  std::optional<Size> pictureSizeWanted() const override;

  // The newest frame; a viewer that takes it marks it seen.
  Shown latestFrame();

 private:
  mutable std::mutex mutex_;
  std::optional<Size> viewSize_;  // guarded by mutex_
  std::shared_ptr<const std::function<void()>> onFrame_;  // guarded by mutex_
  Shown latest_;
  bool taken_ = true;
  bool running_ = true;
  std::atomic<int64_t> replaced_{0};
};

}  // namespace qv
