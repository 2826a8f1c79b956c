/*
 * Lends out storage through shared handles whose deleter brings it back instead of freeing it. The
 * idle list and its mutex live in a separately owned core, which lets a late return find out
 * whether the pool still exists.
 */
#include "imaging/PixelBufferPool.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <vector>

namespace qv {

struct PixelBufferPool::Core {
  std::mutex mutex;
  std::vector<std::unique_ptr<PixelBuffer::Storage>> idle;
  int maximumIdle = 6;
  int allocated = 0;

  void recycle(PixelBuffer::Storage* storage) {
    // Declared before the lock, so a surplus buffer is freed only after the mutex is released.
    std::unique_ptr<PixelBuffer::Storage> owned(storage);
    std::lock_guard lock(mutex);
    if (static_cast<int>(idle.size()) < maximumIdle) idle.push_back(std::move(owned));
  }
};

PixelBufferPool::PixelBufferPool(int width, int height, PixelFormat format, int minimumBufferCount)
    : width_(width), height_(height), format_(format), core_(std::make_shared<Core>()) {
  // A count of zero or less still keeps one idle buffer.
  core_->maximumIdle = std::max(minimumBufferCount, 1);
}

PixelBufferPool::~PixelBufferPool() = default;

std::optional<PixelBuffer> PixelBufferPool::makeBuffer() {
  std::unique_ptr<PixelBuffer::Storage> storage;
  {
    std::lock_guard lock(core_->mutex);
    if (!core_->idle.empty()) {
      storage = std::move(core_->idle.back());
      core_->idle.pop_back();
    }
  }
  // Allocating and zeroing happen outside the lock, so buffers returning from other threads need
  // not wait.
  if (!storage) {
    storage = PixelBuffer::allocate(width_, height_, format_);
    if (!storage) return std::nullopt;
    std::memset(storage->bytes, 0, static_cast<std::size_t>(storage->bytesPerRow) * storage->height);
    std::lock_guard lock(core_->mutex);
    ++core_->allocated;
  }
  // Weak, so buffers still out don't keep the idle list alive after the pool.
  std::weak_ptr<Core> home = core_;
  std::shared_ptr<PixelBuffer::Storage> shared(storage.release(), [home](PixelBuffer::Storage* s) {
    // Holding the core here keeps its mutex valid until recycle returns, even if the pool goes
    // meanwhile.
    if (auto core = home.lock()) {
      core->recycle(s);
    } else {
      delete s;
    }
  });
  return PixelBuffer(std::move(shared));
}

int PixelBufferPool::allocatedCount() const {
  std::lock_guard lock(core_->mutex);
  return core_->allocated;
}

int PixelBufferPool::idleCount() const {
  std::lock_guard lock(core_->mutex);
  return static_cast<int>(core_->idle.size());
}

}  // namespace qv
