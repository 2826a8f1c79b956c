#pragma once
// Sound laid on the host clock: a player queues decoded chunks, each stamped with
// the host time its first frame is to be heard, and the output pulls frames for
// the host time they will be heard. What comes too late for its time is dropped,
// what is early waits behind silence, so the sound follows the picture's clock
// whatever the output's latency. Volume and mute apply at the pull, so a change
// is heard within one output buffer.
//
// Thread: queue, clear and setVolume from the player's thread or any other;
// pull from the output's own thread. One lock guards everything; pull never
// blocks on anything else.

#include "media/AudioFileReader.h"

#include <cstdint>
#include <deque>
#include <mutex>
#include <vector>

namespace qv {

class TimedSound {
 public:
  static constexpr int sampleRate = DecodedSound::sampleRate;
  static constexpr int channels = DecodedSound::channels;
  // Within this much of its time a frame counts as on time; so the output's
  // jittery latency readings never cut or stretch continuous sound.
  static constexpr int64_t toleranceNanos = 20'000'000;

  void queue(std::vector<float> samples, int64_t hostTime);
  void clear();
  // `volume` is limited to 0...1 (not finite: 1); muted plays silence.
  void setVolume(double volume, bool muted);
  // The host time just after the last queued frame; 0 with nothing queued.
  int64_t queuedUntil() const;

  // Fills `frames` interleaved frames, the first heard at `heardAt`.
  void pull(float* out, std::size_t frames, int64_t heardAt);

 private:
  struct Chunk {
    std::vector<float> samples;
    int64_t hostTime = 0;
  };
  static int64_t nanosOf(std::size_t frames) { return int64_t(frames) * 1'000'000'000 / sampleRate; }

  mutable std::mutex mutex_;
  std::deque<Chunk> chunks_;
  std::size_t read_ = 0;  // frames of the front chunk already pulled or dropped
  float gain_ = 1;
};

}  // namespace qv
