#pragma once
// The default sound output on the sound server: one playback stream per voice on
// the server's default sink, over the shared connection of PulseAudioBackend.
// Each stream asks for a short buffer, and every write pulls its TimedSound for
// the host time it will be heard: now plus the stream's latency as the server
// reports it (automatic timing updates, interpolated in between).
//
// Thread: play from any thread but the sound server's loop (it waits for the
// stream to start, at most the backend's reply timeout); the pulls run on the
// loop thread. A voice's destructor detaches it under the loop lock.

#include "media/SoundOutput.h"

#include <memory>

namespace qv {

class PulseAudioBackend;

class PulseSoundOutput : public SoundOutput {
 public:
  // Ahead of the moment it is heard, the server is asked to hold this much.
  static constexpr int bufferMilliseconds = 60;

  explicit PulseSoundOutput(std::shared_ptr<PulseAudioBackend> backend);
  std::unique_ptr<Voice> play(std::shared_ptr<TimedSound> sound) override;

 private:
  std::shared_ptr<PulseAudioBackend> backend_;
};

// The output on the process-wide sound-server connection (sharedAudioBackend).
std::shared_ptr<SoundOutput> defaultSoundOutput();

}  // namespace qv
