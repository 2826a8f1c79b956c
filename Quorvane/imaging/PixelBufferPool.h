#pragma once
// Reuses pixel buffers of one size and format, so a frame loop does not allocate
// a fresh frame every tick. A buffer handed out returns here when its last handle
// is released (on any thread); when the pool is gone by then, it is freed.
// A pool serves one size: a size change means a new pool.
//
// Thread: `makeBuffer` from the owner's thread; buffers may come back from any.

#include "imaging/PixelBuffer.h"

#include <memory>
#include <optional>

namespace qv {

class PixelBufferPool {
 public:
  // Keeps up to `minimumBufferCount` free buffers (and at least that many are
  // allowed to be idle) before it frees returned ones.
  PixelBufferPool(int width, int height, PixelFormat format = PixelFormat::bgra32Premultiplied,
                  int minimumBufferCount = 6);
  ~PixelBufferPool();

  PixelBufferPool(const PixelBufferPool&) = delete;
  PixelBufferPool& operator=(const PixelBufferPool&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  PixelFormat format() const { return format_; }

  // A buffer of the pool's size. Its contents are whatever the last user left
  // (a fresh one is zeroed): callers overwrite every pixel. Nothing when the size
  // is invalid or memory runs out.
  std::optional<PixelBuffer> makeBuffer();

  // How many buffers this pool has allocated in its life, and how many wait idle.
  int allocatedCount() const;
  int idleCount() const;

 private:
  struct Core;

  int width_;
  int height_;
  PixelFormat format_;
  std::shared_ptr<Core> core_;
};

}  // namespace qv
