#pragma once
// Captures one microphone as 48 kHz mono float samples and hands each buffer, and
// its meter level, to callbacks. The live engine owns one for the whole run and
// calls start() again when the chosen microphone changes; the running stream is
// moved to the new device in place, never stopped and started again.
//
// Owns the record stream and the serial queue "digital.orvel.Quorvane.mic".
// Thread: start() and currentDeviceID() on the main thread (start waits for the
// sound server a few seconds at most). onSample, onLevel and onDevicesChanged run
// on that queue, never on the sound server's thread; set them before the first
// start and leave them alone afterwards (nothing calls them before it). At most
// one second of audio waits on the queue; beyond that, buffers are dropped and
// counted. Destroy the source on the thread that starts it, never from one of
// its own callbacks: the destructor drains and joins the queue.

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "capture/AudioBackend.h"
#include "capture/AudioDropCounters.h"
#include "capture/CaptureErrors.h"
#include "media/AudioSamples.h"
#include "platform/AppError.h"

namespace qv {

class AudioHandOff;
class SerialQueue;

class MicrophoneSource {
 public:
  static constexpr int sampleRate = 48000;
  static constexpr int channelCount = 1;
  static constexpr int noMicrophoneErrorCode = captureErrors::noMicrophone;

  // Uses the process's shared sound-server connection.
  MicrophoneSource();
  explicit MicrophoneSource(std::shared_ptr<AudioBackend> backend);
  ~MicrophoneSource();

  MicrophoneSource(const MicrophoneSource&) = delete;
  MicrophoneSource& operator=(const MicrophoneSource&) = delete;

  std::function<void(const AudioSamples&)> onSample;
  std::function<void(float)> onLevel;
  // A microphone was plugged in or out, or the default changed: re-list.
  std::function<void()> onDevicesChanged;

  // The microphones in the server's order, fresh on every call. Monitors of
  // outputs are loopbacks of what the desktop plays, not microphones.
  static std::vector<AudioDevice> discoverMicrophones();
  static std::vector<AudioDevice> discoverMicrophones(AudioBackend& backend);

  // Records `deviceID` when it is a discovered microphone, else the server's
  // default microphone, else the first discovered one. nullopt on success;
  // error 21 "No microphone found." when there is none (nothing changes then);
  // the sound server's error when the device cannot be opened (nothing is
  // captured then and currentDeviceID keeps its value).
  std::optional<AppError> start(const std::optional<QString>& deviceID);

  // The uniqueID of the microphone of the last successful start.
  std::optional<QString> currentDeviceID() const { return currentDeviceID_; }

  // Audio lost or dropped so far, from any thread.
  AudioDropCounts dropCounts() const { return counters_.snapshot(); }
  // Frames waiting on the queue for the callbacks (at most a second's worth),
  // from any thread.
  int64_t queuedFrames() const;

 private:
  std::optional<AudioDevice> pickDevice(const std::optional<QString>& deviceID);
  std::optional<AppError> capture(const QString& deviceID);
  void deliver(const AudioSamples& samples);

  void observeDevices();

  std::shared_ptr<AudioBackend> backend_;
  AudioDropCounters counters_;
  std::unique_ptr<SerialQueue> queue_;
  std::unique_ptr<AudioHandOff> handOff_;
  std::unique_ptr<AudioCaptureStream> stream_;
  std::optional<QString> currentDeviceID_;
  std::optional<int> devicesObserver_;
};

}  // namespace qv
