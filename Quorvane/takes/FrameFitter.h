#pragma once
// Fits frames whose pixel size changed during a take into the size of the movie
// they go to: the picture keeps its aspect, is scaled to the largest centred
// rectangle that fits and lies over opaque black. One pool of buffers per target
// size, kept for the fitter's life.
//
// Thread: any; fitting is serialised by the fitter's own lock (the screen, camera
// and render queues share one fitter). Never called with the recorder's lock held.

#include "imaging/PixelBuffer.h"
#include "imaging/PixelBufferPool.h"

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

namespace qv {

class FrameFitter {
 public:
  // The frame itself (the same pixels, no copy) when it already has the target
  // size or the target is empty; otherwise a new frame of the target size.
  // Nothing when the frame is no BGRA picture or no buffer could be had.
  //
  // A frame at most one pixel narrower and shorter than the target (an odd size
  // brought up to the even size an encoder needs) is copied unscaled into the
  // top-left corner, the extra row and column black.
  std::optional<PixelBuffer> fit(const PixelBuffer& frame, int targetWidth, int targetHeight);

 private:
  std::mutex lock_;
  std::map<std::pair<int, int>, std::unique_ptr<PixelBufferPool>> pools_;
};

}  // namespace qv
