#pragma once
// What the microphone and system-audio sources need of a sound server: the list of
// capture devices, the defaults, a record stream that can be moved to another
// device while it runs, and word when devices come and go. PulseAudioBackend is
// the one backend (it also serves PipeWire desktops through pipewire-pulse).
//
// Thread: every call may block the caller, each for at most a few seconds.
// Sample and device-change callbacks run on the backend's own thread and must
// return quickly (copy and hand on); nothing of the backend ever joins that
// thread while one of them runs.

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "capture/AudioDropCounters.h"
#include "media/AudioSamples.h"
#include "platform/AppError.h"

namespace qv {

// A capture device as the sound server names it. `uniqueID` is stable across runs
// (the server's device name); `localizedName` is for people.
struct AudioDevice {
  QString uniqueID;
  QString localizedName;
  bool isMonitor = false;  // a loopback of an output, not a microphone

  friend bool operator==(const AudioDevice&, const AudioDevice&) = default;
};

struct AudioFormat {
  int sampleRate = 48000;
  int channels = 1;

  friend bool operator==(const AudioFormat&, const AudioFormat&) = default;
};

// A running record stream. Destroying it stops delivery: no sample callback
// starts after the destructor returns.
class AudioCaptureStream {
 public:
  virtual ~AudioCaptureStream() = default;
  // Moves the running stream to another device without stopping it.
  virtual std::optional<AppError> moveTo(const QString& deviceID) = 0;
  // False once the server has dropped the stream (device gone, server gone).
  virtual bool isAlive() const = 0;
};

using AudioSampleHandler = std::function<void(AudioSamples&&)>;
using OpenedCapture = std::variant<std::unique_ptr<AudioCaptureStream>, AppError>;

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  // Every capture device, monitors included, in the server's order; empty when the
  // server cannot be reached.
  virtual std::vector<AudioDevice> captureDevices() = 0;
  // The server's default capture device, when it has one.
  virtual std::optional<QString> defaultCaptureDeviceID() = 0;
  // The monitor of the server's default output, when there is one.
  virtual std::optional<QString> defaultOutputMonitorID() = 0;

  // Starts recording `deviceID` as interleaved float samples in `format`; returns
  // once the stream runs or has failed. Each buffer is stamped with the host
  // time of its first frame (see AudioSampleClock); audio the server skipped or
  // repeated is added to `counters`, which must outlive the stream.
  virtual OpenedCapture openCapture(const QString& deviceID, AudioFormat format,
                                    AudioSampleHandler handler, AudioDropCounters& counters) = 0;

  // `observer` is called whenever a capture device appears or disappears and when
  // the server's defaults change. Returns a token for removeDevicesObserver; once
  // that returns, the observer is never called again. Observers must not call back
  // into the backend (they run on its thread): post the work elsewhere.
  virtual int addDevicesObserver(std::function<void()> observer) = 0;
  virtual void removeDevicesObserver(int token) = 0;

  // The sound-server error that a failed call left behind, for callers that must
  // report why.
  virtual AppError lastError() const = 0;
};

// The process-wide backend (one server connection shared by all audio sources).
std::shared_ptr<AudioBackend> sharedAudioBackend();

}  // namespace qv
