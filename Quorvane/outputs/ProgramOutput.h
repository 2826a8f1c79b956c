#pragma once
// One destination of the composed program. The render tick hands every enabled
// output the same frame; the frame is read-only from then on (no output writes
// into it). An output never blocks the render tick: what it can't take in time
// it drops and counts.
//
// Threads: `start` and `stop` on the main thread; `pushFrame` and `pushAudio` on
// the render queue or a capture queue; `droppedCount` and `pictureSizeWanted`
// from any thread.

#include "imaging/PixelBuffer.h"
#include "media/AudioSamples.h"
#include "platform/Geometry.h"

#include <cstdint>
#include <optional>

namespace qv {

class ProgramOutput {
 public:
  virtual ~ProgramOutput() = default;

  virtual bool start() = 0;
  // Ends delivery; nothing is delivered once it returns.
  virtual void stop() = 0;

  virtual void pushFrame(const PixelBuffer& frame, int64_t hostTimeNanos) = 0;
  virtual void pushAudio(const AudioSamples& samples) = 0;

  virtual int64_t droppedCount() const = 0;

  // The largest picture (pixels) this output makes use of; absent: the whole
  // stage at its full size. A smaller picture still shows the whole stage.
  virtual std::optional<Size> pictureSizeWanted() const { return std::nullopt; }
};

}  // namespace qv
