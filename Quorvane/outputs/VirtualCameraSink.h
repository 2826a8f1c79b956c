#pragma once
// The application's end of the virtual camera: program frames are fitted into
// the camera's 1920 x 1080 picture and handed to the camera daemon through the
// daemon's socket. It is the engine's virtual-camera output: the render tick
// pushes every frame, and the fitting and hand-over happen on the output's own
// worker, so the tick never waits (a full queue, or no free slot at the
// daemon, drops the frame and counts it).
//
// While not connected, a frame tries to connect when more than 2 s have passed
// since the last attempt; at most one frame is sent every 0.029333 s. A
// connection the daemon closed (it stopped or restarted) is noticed on the next
// frame and replaced by a new one, with the same spacing of attempts. While
// another program holds the camera the daemon turns the sink away; it keeps
// trying every 2 s and takes the camera once the other program has left.
//
// Threads: `start`, `stop` and `setFraming` on the main thread (`setFraming`
// also from any other); `pushFrame` on the render queue; the type-level device
// lookups on any thread; everything else on the worker.

#include "imaging/PixelBuffer.h"
#include "model/SettingEnums.h"
#include "outputs/QueuedOutput.h"
#include "outputs/VirtualCameraFitter.h"

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace qv {

class PixelBufferPool;
class VirtualCameraConnection;

// The fit and the margins from the settings.
struct VirtualCameraFraming {
  VirtualCameraFit fit = VirtualCameraFit::full;
  double marginX = 0;
  double marginY = 0;
  friend bool operator==(const VirtualCameraFraming&, const VirtualCameraFraming&) = default;
};

class VirtualCameraSink : public QueuedOutput {
 public:
  static constexpr double minimumFrameInterval = 0.029333333333333333;
  static constexpr double connectionAttemptInterval = 2.0;
  static constexpr auto queryTimeout = std::chrono::milliseconds(100);

  // A sink for the daemon at `socketPath` (empty: the user's runtime folder).
  explicit VirtualCameraSink(std::string socketPath = {});
  ~VirtualCameraSink() override;

  // Whether the camera daemon answers on its socket.
  static bool findDevice(const std::string& socketPath = {});
  // How many programs read the camera now; 0 when the daemon doesn't answer
  // within `queryTimeout`.
  static uint32_t readerCount(const std::string& socketPath = {});

  void setFraming(const VirtualCameraFraming& framing);

  // The camera's picture for `frame` (BGRA, any size): `frame` itself when it
  // already is the picture, else a new buffer; null when none can be had.
  // Worker thread (or a caller that owns the sink alone).
  PixelBuffer fitFrame(const PixelBuffer& frame, bool center43, double marginX, double marginY);
  // The camera's picture for `frame` written into `picture` (1920 x 1080 BGRA,
  // rows 7680 bytes apart): a shared-memory slot. False for a frame that is no
  // BGRA picture. Worker thread.
  bool fitInto(const PixelBuffer& frame, const VirtualCameraFraming& framing, uint8_t* picture);

  int64_t droppedCount() const override { return QueuedOutput::droppedCount() + slotDrops_.load(); }
  bool isConnected() const { return connected_.load(); }
  int64_t connectionAttempts() const { return attempts_.load(); }
  int64_t sentFrames() const { return sent_.load(); }
  // Connections found broken (the daemon went away while we were sending).
  int64_t lostConnections() const { return lost_.load(); }
  // Connections the daemon turned away because another program sends to the camera.
  int64_t refusedConnections() const { return refused_.load(); }
  // Whether the last connection was turned away that way.
  bool isRefused() const { return refusedNow_.load(); }

 protected:
  void deliverFrame(const PixelBuffer& frame, int64_t hostTimeNanos) override;
  void close() override;

 private:
  bool ensureConnected(double now);
  void dropConnection();
  // Drops a connection the daemon ended, counting why.
  void connectionEnded();

  const std::string socketPath_;
  mutable std::mutex framingLock_;
  VirtualCameraFraming framing_;

  // Worker only.
  std::unique_ptr<VirtualCameraConnection> connection_;
  std::unique_ptr<PixelBufferPool> pool_;
  VirtualCameraFitter fitter_;
  double lastAttempt_ = 0;
  double lastSent_ = 0;

  std::atomic<bool> connected_{false};
  std::atomic<int64_t> attempts_{0};
  std::atomic<int64_t> sent_{0};
  std::atomic<int64_t> lost_{0};
  std::atomic<int64_t> refused_{0};
  std::atomic<bool> refusedNow_{false};
  std::atomic<int64_t> slotDrops_{0};
};

}  // namespace qv
