#pragma once
// Captures what the desktop plays (the default output's monitor) as 48 kHz stereo
// float samples for the screen source's "audio" switch.
//
// Owns one record stream on the sound server while started, and the serial queue
// "digital.orvel.Quorvane.screen.audio". Thread: start() and stop() from any one
// thread at a time (they block for at most a few seconds, never indefinitely);
// `onSamples` runs on that queue, one call per captured buffer, in order, never
// on the sound server's thread, so it may call stop() itself. Set `onSamples`
// before start(). At most one second of audio waits on the queue; beyond that,
// buffers are dropped and counted. Destroying the source stops it (not from
// `onSamples`: the destructor joins the queue).

#include <functional>
#include <memory>
#include <optional>

#include "capture/AudioDropCounters.h"
#include "media/AudioSamples.h"
#include "platform/AppError.h"

namespace qv {

class AudioBackend;
class AudioCaptureStream;
class AudioHandOff;
class SerialQueue;

class SystemAudioSource {
 public:
  static constexpr int sampleRate = 48000;
  static constexpr int channelCount = 2;

  // Uses the process's shared sound-server connection.
  SystemAudioSource();
  explicit SystemAudioSource(std::shared_ptr<AudioBackend> backend);
  ~SystemAudioSource();

  SystemAudioSource(const SystemAudioSource&) = delete;
  SystemAudioSource& operator=(const SystemAudioSource&) = delete;

  std::function<void(const AudioSamples&)> onSamples;

  // Stops any running capture, then records the default output's monitor.
  // nullopt once samples are flowing; otherwise the sound server's error (a
  // negative code, never one of the application's own codes) and nothing runs.
  std::optional<AppError> start();
  // Stops capture; no `onSamples` call begins after it returns. Never fails.
  void stop();
  bool isRunning() const;

  // Audio lost or dropped so far, from any thread.
  AudioDropCounts dropCounts() const { return counters_.snapshot(); }
  // Frames waiting on the queue for the callbacks (at most a second's worth),
  // from any thread.
  int64_t queuedFrames() const;

 private:
  std::shared_ptr<AudioBackend> backend_;
  AudioDropCounters counters_;
  std::unique_ptr<SerialQueue> queue_;
  std::unique_ptr<AudioHandOff> handOff_;
  std::unique_ptr<AudioCaptureStream> stream_;
};

}  // namespace qv
