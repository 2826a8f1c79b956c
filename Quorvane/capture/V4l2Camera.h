#pragma once
// A V4L2 video-capture device opened through libv4l2: format enumeration,
// format and frame-interval configuration, and a memory-mapped stream read by
// its own thread, each buffer decoded to BGRA by CameraFrameDecoder.
//
// Device nodes come only from the udev enumeration of this discovery; a stored
// identifier selects among discovered cameras and is never opened as a path.
// Thread: members from any thread (guarded by one mutex); samples are delivered
// on the reader thread.

#include "capture/CameraDevice.h"
#include "capture/V4l2FormatTable.h"

#include <QString>

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>

namespace qv {

class V4l2Camera final : public CameraDevice {
 public:
  // What the discovery learnt about one capture node.
  struct Identity {
    QString devnode;    // "/dev/videoN", from udev
    QString uniqueID;   // the /dev/v4l/by-id link name, else "v4l2:" + bus info
    QString name;       // the driver's card name
    QString busInfo;    // checked again when the node is opened
  };

  V4l2Camera(Identity identity, std::vector<DeviceFormat> formats);
  ~V4l2Camera() override;

  // The video-capture nodes udev lists, in udev's order; nodes that are not
  // streaming capture devices (metadata nodes, outputs) are left out.
  static std::vector<std::shared_ptr<CameraDevice>> discover();

  // The driver's full answer to the format enumeration on an open descriptor.
  static V4l2FormatTable enumerateFormats(int fd);

  // When a dequeued buffer was captured, on the host clock: the driver's own
  // stamp when its flags say it comes from the monotonic clock, else (no such
  // stamp, or one that is zero or later than the dequeue) `dequeuedAtNs`.
  static int64_t sampleTime(uint32_t bufferFlags, int64_t stampSeconds, int64_t stampMicroseconds,
                            int64_t dequeuedAtNs);
  // Frames the driver dropped between two buffers, from their sequence numbers
  // (wrapping at 2^32); none after the first buffer of a stream or when the
  // numbering went back.
  static uint32_t framesLostBetween(std::optional<uint32_t> previousSequence, uint32_t sequence);

  QString uniqueID() const override { return identity_.uniqueID; }
  QString localizedName() const override { return identity_.name; }
  std::vector<DeviceFormat> formats() const override { return formats_; }
  std::optional<DeviceFormat> activeFormat() const override;

  std::optional<AppError> open() override;
  bool lockForConfiguration() override;
  void unlockForConfiguration() override;
  void setActiveFormat(const DeviceFormat& format) override;
  void setFrameDuration(FrameDuration duration) override;

  void startRunning(std::function<void(CameraSample)> onSample) override;
  void stopRunning() override;
  bool isRunning() const override;

 private:
  struct Mapped {
    void* start = nullptr;
    size_t length = 0;
  };

  bool applyConfigurationLocked();
  bool startStreamLocked();
  void stopStreamLocked();
  void readLoop();
  void closeLocked();

  const Identity identity_;
  const std::vector<DeviceFormat> formats_;

  mutable std::mutex mutex_;
  int fd_ = -1;
  bool configuring_ = false;
  std::optional<DeviceFormat> pendingFormat_;
  std::optional<FrameDuration> pendingDuration_;
  DeviceFormat streamFormat_;
  std::vector<Mapped> buffers_;
  std::mutex receiverMutex_;  // guards onSample_; never taken together with a join
  std::function<void(CameraSample)> onSample_;
  std::atomic<bool> streaming_{false};
  std::thread reader_;
};

}  // namespace qv
