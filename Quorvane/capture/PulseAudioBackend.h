#pragma once
// The PulseAudio backend of AudioBackend (also what PipeWire desktops offer through
// pipewire-pulse). Owns one threaded main loop and one server connection, made on
// first use and made again after the server went away.
//
// Each record buffer is stamped on the host clock: the stream's latency, which the
// server keeps current (automatic timing updates, interpolated in between), taken
// back from the time it is read gives its first frame's capture time, and
// AudioSampleClock turns those measurements into smooth stamps and counts the
// audio the stream skipped or repeated. Holes the server leaves in a stream count
// as lost.
//
// Thread: the main loop runs on its own thread, where stream data and server
// events arrive. Public calls may come from any thread except that one; each waits
// for the server at most `replyTimeout`, never indefinitely.

#include <atomic>
#include <chrono>
#include <map>
#include <memory>
#include <mutex>

#include "capture/AudioBackend.h"

struct pa_threaded_mainloop;
struct pa_context;

namespace qv {

class PulseAudioBackend : public AudioBackend,
                          public std::enable_shared_from_this<PulseAudioBackend> {
 public:
  static constexpr std::chrono::milliseconds replyTimeout{3000};

  static std::shared_ptr<PulseAudioBackend> create();
  ~PulseAudioBackend() override;

  std::vector<AudioDevice> captureDevices() override;
  std::optional<QString> defaultCaptureDeviceID() override;
  std::optional<QString> defaultOutputMonitorID() override;
  OpenedCapture openCapture(const QString& deviceID, AudioFormat format,
                            AudioSampleHandler handler, AudioDropCounters& counters) override;
  int addDevicesObserver(std::function<void()> observer) override;
  void removeDevicesObserver(int token) override;
  AppError lastError() const override;

  // Internal to the backend's own files: the loop and the live context.
  pa_threaded_mainloop* mainloop() const { return mainloop_; }
  pa_context* context() const { return context_; }
  // With the loop locked: a connected context, connecting when needed.
  bool ensureConnected();
  // With the loop locked: records the context's current error and returns it.
  AppError recordContextError(const char* what);
  AppError recordTimeout();
  void recordError(AppError error);
  // Called on the loop thread when devices or defaults change.
  void notifyDevicesChanged();
  // On the loop thread, when the context's state changes to `ready` or to
  // failed or ended (`ended`).
  void contextStateChanged(bool ready, bool ended);

 private:
  PulseAudioBackend();
  struct ServerNames;
  std::optional<ServerNames> serverNames();

  pa_threaded_mainloop* mainloop_ = nullptr;
  pa_context* context_ = nullptr;
  // Guarded by the loop's lock: the current context got as far as connected.
  // Only a server that was there and went away changes the devices; a connection
  // that never came up changes nothing, or every retry (each listing makes one)
  // would set off another listing, for ever.
  bool contextWasReady_ = false;

  mutable std::mutex errorMutex_;
  AppError lastError_;

  std::mutex observersMutex_;
  std::map<int, std::function<void()>> observers_;
  int nextObserverToken_ = 1;
};

}  // namespace qv
