#pragma once
// Collects what an audio source hands to its callbacks on its own queue, so a test
// on the main thread can wait for and inspect it.

#include <QString>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <vector>

#include "media/AudioSamples.h"

namespace qv::test {

struct Delivery {
  AudioSamples samples;
  QString threadName;
};

class AudioCollector {
 public:
  void addSamples(const AudioSamples& samples);
  void addLevel(float level);
  void addEvent();

  // Waits until `ready` holds for the levels collected so far, or the timeout.
  bool waitForLevels(const std::function<bool(const std::vector<float>&)>& ready,
                     std::chrono::milliseconds timeout);
  bool waitForEvents(int count, std::chrono::milliseconds timeout);
  bool waitForFrames(size_t frames, std::chrono::milliseconds timeout);
  // Waits until `ready` holds for the buffers collected so far, or the timeout.
  bool waitForDeliveries(const std::function<bool(const std::vector<Delivery>&)>& ready,
                         std::chrono::milliseconds timeout);

  std::vector<float> levels() const;
  std::vector<Delivery> deliveries() const;
  size_t deliveryCount() const;
  void clear();

 private:
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<float> levels_;
  std::vector<Delivery> deliveries_;
  size_t frames_ = 0;
  int events_ = 0;
};

// How many buffers are stamped at or before the one before them. A source steps
// its stamps back only where it counted repeated audio.
int64_t stampsGoingBack(const std::vector<Delivery>& deliveries);

// The name of the calling thread (as a serial queue sets it).
QString currentThreadName();

}  // namespace qv::test
