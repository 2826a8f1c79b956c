/*
 * Finds the loopback device by its label, agrees a YUYV format with the driver and feeds it
 * converted frames. open() sets fd_ and path_ only after setFormat() has succeeded, which also
 * sizes the buffer and row length that write() relies on. A full driver queue costs one frame, but
 * other write failures close the device, and frames are then refused until open() succeeds again.
 * The system calls go through calls_, so tests can replace them.
 */
#include "V4l2Output.h"

#include "CameraIdentity.h"
#include "YuyvConversion.h"

#include <fcntl.h>
#include <linux/videodev2.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace qv::camera {

V4l2Output::V4l2Output(V4l2Calls calls) : calls_(std::move(calls)) {}

V4l2Output::~V4l2Output() { closeDevice(); }

bool V4l2Output::open(std::string& error) {
  // Releases the descriptor of an earlier open(), which would otherwise leak when fd_ is
  // overwritten.
  closeDevice();
  for (const std::string& path : calls_.listDevices()) {
    const int fd = calls_.open(path.c_str(), O_RDWR | O_NONBLOCK);
    if (fd < 0) continue;
    if (!isLabelledOutput(fd)) {
      calls_.close(fd);
      continue;
    }
    // The first labelled output decides: if it refuses the format, the search ends there and later
    // devices aren't tried.
    if (!setFormat(fd, error)) {
      error = path + ": " + error;
      calls_.close(fd);
      return false;
    }
    fd_ = fd;
    path_ = path;
    return true;
  }
  error = std::string("no loopback device labelled \"") + deviceName + "\"";
  return false;
}

bool V4l2Output::isLabelledOutput(int fd) const {
  v4l2_capability caps{};
  if (calls_.ioctl(fd, VIDIOC_QUERYCAP, &caps) < 0) return false;
  const char* card = reinterpret_cast<const char*>(caps.card);
  // A name that fills the whole array has no terminator, and strcmp would read past its end.
  if (strnlen(card, sizeof caps.card) == sizeof caps.card) return false;
  if (std::strcmp(card, deviceName) != 0) return false;
  // The capabilities field describes the whole physical device and device_caps just this node, so
  // the latter is preferred when the driver fills it in.
  const uint32_t deviceCaps = (caps.capabilities & V4L2_CAP_DEVICE_CAPS) ? caps.device_caps : caps.capabilities;
  // A loopback device that already has a writer offers only capture.
  return (deviceCaps & V4L2_CAP_VIDEO_OUTPUT) != 0;
}

bool V4l2Output::setFormat(int fd, std::string& error) {
  v4l2_format format{};
  format.type = V4L2_BUF_TYPE_VIDEO_OUTPUT;
  format.fmt.pix.width = frameWidth;
  format.fmt.pix.height = frameHeight;
  format.fmt.pix.pixelformat = V4L2_PIX_FMT_YUYV;
  format.fmt.pix.field = V4L2_FIELD_NONE;
  format.fmt.pix.bytesperline = frameWidth * 2;
  format.fmt.pix.sizeimage = frameWidth * 2 * frameHeight;
  format.fmt.pix.colorspace = V4L2_COLORSPACE_REC709;
  format.fmt.pix.ycbcr_enc = V4L2_YCBCR_ENC_709;
  format.fmt.pix.quantization = V4L2_QUANTIZATION_LIM_RANGE;
  if (calls_.ioctl(fd, VIDIOC_S_FMT, &format) < 0) {
    error = std::string("format refused: ") + std::strerror(errno);
    return false;
  }
  const v4l2_pix_format& set = format.fmt.pix;
  // VIDIOC_S_FMT can succeed and still alter the values, so the returned ones are checked. Longer
  // rows are accepted, because the conversion steps by the driver's row length.
  if (set.pixelformat != V4L2_PIX_FMT_YUYV || set.width != uint32_t(frameWidth) || set.height != uint32_t(frameHeight) ||
      set.bytesperline < uint32_t(frameWidth) * 2) {
    error = "the driver changed the format";
    return false;
  }
  // Tells readers the rate; older drivers without it still take the frames.
  v4l2_streamparm rate{};
  rate.type = V4L2_BUF_TYPE_VIDEO_OUTPUT;
  rate.parm.output.timeperframe = {1, framesPerSecond};
  calls_.ioctl(fd, VIDIOC_S_PARM, &rate);

  bytesPerRow_ = set.bytesperline;
  // Takes the larger of the driver's image size and the rows together: 3840-byte rows at a height
  // of 1080 need at least 4,147,200 bytes. Padding the conversion doesn't touch stays zero.
  const size_t size = std::max<size_t>(set.sizeimage, size_t(set.bytesperline) * frameHeight);
  yuyv_.assign(size, 0);
  return true;
}

bool V4l2Output::write(const uint8_t* bgra, int64_t) {
  if (fd_ < 0) return false;
  convertBGRAToYUYV(bgra, size_t(frameWidth) * 4, frameWidth, frameHeight, yuyv_.data(), bytesPerRow_);
  ssize_t written;
  do written = calls_.write(fd_, yuyv_.data(), yuyv_.size());
  while (written < 0 && errno == EINTR);
  if (written == ssize_t(yuyv_.size())) return true;
  if (written < 0 && errno == EAGAIN) {  // the driver's buffers are full: drop rather than stall
    ++droppedFrames_;
    return true;
  }
  // A short write ends up here as well as an error. Closing also clears path_, so readerPath() is
  // empty until the next open().
  closeDevice();
  return false;
}

void V4l2Output::closeDevice() {
  if (fd_ >= 0) calls_.close(fd_);
  fd_ = -1;
  path_.clear();
}

}  // namespace qv::camera
