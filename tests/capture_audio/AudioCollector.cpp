/*
 * Callbacks append under one mutex and wake the waiters, which test their condition again under
 * the same lock. The getters return copies, so a test can inspect them while audio still arrives.
 */
#include "AudioCollector.h"

#include <pthread.h>

namespace qv::test {

QString currentThreadName() {
  char name[32] = {};
  pthread_getname_np(pthread_self(), name, sizeof name);
  return QString::fromUtf8(name);
}

void AudioCollector::addSamples(const AudioSamples& samples) {
  std::lock_guard guard(mutex_);
  // The name must be read here, on the delivering thread; a later reader would get its own.
  deliveries_.push_back({samples, currentThreadName()});
  frames_ += samples.frameCount();
  changed_.notify_all();
}

void AudioCollector::addLevel(float level) {
  std::lock_guard guard(mutex_);
  levels_.push_back(level);
  changed_.notify_all();
}

void AudioCollector::addEvent() {
  std::lock_guard guard(mutex_);
  ++events_;
  changed_.notify_all();
}

bool AudioCollector::waitForLevels(const std::function<bool(const std::vector<float>&)>& ready,
                                   std::chrono::milliseconds timeout) {
  std::unique_lock guard(mutex_);
  // `ready` runs with mutex_ held, so it must not call the collector, or it deadlocks. A condition
  // that already holds returns at once; on timeout its last result is returned.
  return changed_.wait_for(guard, timeout, [&] { return ready(levels_); });
}

bool AudioCollector::waitForEvents(int count, std::chrono::milliseconds timeout) {
  std::unique_lock guard(mutex_);
  return changed_.wait_for(guard, timeout, [&] { return events_ >= count; });
}

bool AudioCollector::waitForFrames(size_t frames, std::chrono::milliseconds timeout) {
  std::unique_lock guard(mutex_);
  // Counts from the last clear(), not from this call: two buffers of 960 frames already satisfy
  // 1920.
  return changed_.wait_for(guard, timeout, [&] { return frames_ >= frames; });
}

bool AudioCollector::waitForDeliveries(const std::function<bool(const std::vector<Delivery>&)>& ready,
                                       std::chrono::milliseconds timeout) {
  std::unique_lock guard(mutex_);
  return changed_.wait_for(guard, timeout, [&] { return ready(deliveries_); });
}

std::vector<float> AudioCollector::levels() const {
  std::lock_guard guard(mutex_);
  return levels_;
}

std::vector<Delivery> AudioCollector::deliveries() const {
  std::lock_guard guard(mutex_);
  return deliveries_;
}

size_t AudioCollector::deliveryCount() const {
  std::lock_guard guard(mutex_);
  return deliveries_.size();
}

// Totals and lists reset under one lock, so frames_ keeps matching deliveries_.
void AudioCollector::clear() {
  std::lock_guard guard(mutex_);
  levels_.clear();
  deliveries_.clear();
  frames_ = 0;
  events_ = 0;
}

}  // namespace qv::test
