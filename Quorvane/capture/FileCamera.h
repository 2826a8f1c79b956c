#pragma once
// A camera whose pictures come from a video clip, decoded by FFmpeg and played in
// a loop at the active format's size and frame duration. For machines without a
// camera (build and test machines); the application uses V4L2 devices whenever
// there are any.
//
// Thread: members from any thread (one mutex); samples are delivered on the
// camera's own playback thread, stamped on the host clock as they are handed out.

#include "capture/CameraDevice.h"

#include <condition_variable>
#include <mutex>
#include <thread>

namespace qv {

class FileCamera final : public CameraDevice {
 public:
  // `formats` is what the camera offers; empty means the clip's own size at its
  // own rate. The first format is active until another is set.
  FileCamera(QString uniqueID, QString name, QString clipPath, std::vector<DeviceFormat> formats = {});
  ~FileCamera() override;

  QString uniqueID() const override { return uniqueID_; }
  QString localizedName() const override { return name_; }
  std::vector<DeviceFormat> formats() const override { return formats_; }
  std::optional<DeviceFormat> activeFormat() const override;
  // The duration frames are paced by now.
  FrameDuration activeFrameDuration() const;

  std::optional<AppError> open() override;
  bool lockForConfiguration() override;
  void unlockForConfiguration() override;
  void setActiveFormat(const DeviceFormat& format) override;
  void setFrameDuration(FrameDuration duration) override;

  void startRunning(std::function<void(CameraSample)> onSample) override;
  void stopRunning() override;
  bool isRunning() const override;

 private:
  void play();

  const QString uniqueID_;
  const QString name_;
  const QString clipPath_;
  std::vector<DeviceFormat> formats_;

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  bool opened_ = false;
  bool configuring_ = false;
  size_t activeIndex_ = 0;
  FrameDuration duration_;
  bool running_ = false;
  std::function<void(CameraSample)> onSample_;
  std::thread player_;
};

}  // namespace qv
