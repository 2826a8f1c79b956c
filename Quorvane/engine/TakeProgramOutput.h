#pragma once
// The running take's program movie as one of the program's outputs. The tick
// names the take it read (or none) before it hands the frame over, so the
// frame goes to the take of the same snapshot. Its drops are the program frames
// every take of this engine dropped so far.
//
// Threads: `setRecorder` and `pushFrame` on the render queue; `droppedCount`
// from any thread.

#include "outputs/ProgramOutput.h"

#include <memory>
#include <mutex>

namespace qv {

class TakeRecorder;

class TakeProgramOutput : public ProgramOutput {
 public:
  void setRecorder(const std::shared_ptr<TakeRecorder>& recorder);

  // The take starts and finishes its movies itself.
  bool start() override { return true; }
  void stop() override {}
  void pushFrame(const PixelBuffer& frame, int64_t hostTimeNanos) override;
  // The take's sound comes straight from the capture queues.
  void pushAudio(const AudioSamples&) override {}
  int64_t droppedCount() const override;

 private:
  mutable std::mutex mutex_;  // guards the fields against `droppedCount`; written on the render queue only
  std::shared_ptr<TakeRecorder> recorder_;
  int64_t earlierTakes_ = 0;  // program frames the takes before this one dropped
};

}  // namespace qv
