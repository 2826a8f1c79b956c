#pragma once
// The source stream as the standard Linux virtual camera: the v4l2loopback
// device whose card label is "Quorvane Camera" (never simply the first loopback
// device, which may belong to another program), fed YUYV 1920 × 1080 at 30 fps
// through write().
//
// Thread: the device's timer thread.

#include "SourceOutput.h"
#include "V4l2Calls.h"

#include <cstdint>
#include <string>
#include <vector>

namespace qv::camera {

class V4l2Output : public SourceOutput {
 public:
  explicit V4l2Output(V4l2Calls calls = V4l2Calls::system());
  ~V4l2Output() override;

  // Picks the labelled output device and sets its format; fails when no device
  // carries the label or the driver refuses the format.
  bool open(std::string& error) override;
  bool isOpen() const override { return fd_ >= 0; }
  bool write(const uint8_t* bgra, int64_t hostTimeNanos) override;
  std::string readerPath() const override { return path_; }
  // Frames the driver had no room for.
  uint64_t droppedFrames() const { return droppedFrames_; }

 private:
  bool isLabelledOutput(int fd) const;
  bool setFormat(int fd, std::string& error);
  void closeDevice();

  V4l2Calls calls_;
  int fd_ = -1;
  std::string path_;
  uint32_t bytesPerRow_ = 0;
  std::vector<uint8_t> yuyv_;
  uint64_t droppedFrames_ = 0;
};

}  // namespace qv::camera
