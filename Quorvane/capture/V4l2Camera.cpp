/*
 * Finds cameras through udev and turns one into a stream of decoded samples. Discovery opens a
 * node briefly to read its formats and closes it again; a later open checks that the node still
 * belongs to the same device. Settings collect between the lock and unlock calls and reach the
 * driver together, with a running stream stopped around them. Methods ending in Locked expect the
 * caller to hold mutex_. The reader thread works without that mutex, because a stop joins it while
 * holding the mutex; the descriptor, mappings and stream format therefore change only while no
 * reader uses them.
 */
#include "capture/V4l2Camera.h"

#include "capture/CameraFrameDecoder.h"
#include "platform/HostClock.h"

#include <libudev.h>
#include <libv4l2.h>
#include <linux/videodev2.h>
#include <poll.h>
#include <sys/mman.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <algorithm>

namespace qv {
namespace {

constexpr int streamBufferCount = 4;
// Limits how long the reader waits without a frame before it checks streaming_ again, and so how
// long a stop waits on an idle camera.
constexpr int pollTimeoutMs = 100;
const char* const byIdPrefix = "/dev/v4l/by-id/";

// Repeats a call that a signal interrupted, so a caller sees -1 only for other errors, with errno
// still set.
int xioctl(int fd, unsigned long request, void* arg) {
  int r;
  do {
    r = v4l2_ioctl(fd, request, arg);
  } while (r == -1 && errno == EINTR);
  return r;
}

QString text(const __u8* bytes, size_t size) {
  // strnlen stops at the field's size, so a name that fills the whole field without a terminator
  // is not read past its end.
  return QString::fromUtf8(reinterpret_cast<const char*>(bytes), static_cast<int>(strnlen(reinterpret_cast<const char*>(bytes), size)));
}

AppError systemError(const QString& name, int error) {
  return AppError{error, QStringLiteral("%1: %2").arg(name, QString::fromLocal8Bit(strerror(error)))};
}

V4l2Fraction fraction(const v4l2_fract& f) { return {f.numerator, f.denominator}; }

std::vector<V4l2FrameInterval> enumerateIntervals(int fd, uint32_t pixelFormat, uint32_t width, uint32_t height) {
  std::vector<V4l2FrameInterval> intervals;
  for (uint32_t index = 0;; ++index) {
    v4l2_frmivalenum e{};
    e.index = index;
    e.pixel_format = pixelFormat;
    e.width = width;
    e.height = height;
    // V4L2 marks the end of a list by failing the index after the last one. Other failures end it
    // the same way, keeping what was read so far.
    if (xioctl(fd, VIDIOC_ENUM_FRAMEINTERVALS, &e) != 0) break;
    if (e.type == V4L2_FRMIVAL_TYPE_DISCRETE) {
      intervals.push_back({V4l2FrameInterval::Kind::discrete, fraction(e.discrete), fraction(e.discrete)});
      continue;
    }
    const auto kind = e.type == V4L2_FRMIVAL_TYPE_CONTINUOUS ? V4l2FrameInterval::Kind::continuous
                                                              : V4l2FrameInterval::Kind::stepwise;
    intervals.push_back({kind, fraction(e.stepwise.min), fraction(e.stepwise.max)});
    break;  // a span is the only answer
  }
  return intervals;
}

std::vector<V4l2FrameSize> enumerateSizes(int fd, uint32_t pixelFormat) {
  std::vector<V4l2FrameSize> sizes;
  for (uint32_t index = 0;; ++index) {
    v4l2_frmsizeenum e{};
    e.index = index;
    e.pixel_format = pixelFormat;
    if (xioctl(fd, VIDIOC_ENUM_FRAMESIZES, &e) != 0) break;
    if (e.type == V4L2_FRMSIZE_TYPE_DISCRETE) {
      sizes.push_back({e.discrete.width, e.discrete.height, {}});
      continue;
    }
    const auto& s = e.stepwise;
    // A stepwise or continuous answer describes the whole range at once, so it becomes a list of
    // concrete sizes and the loop ends.
    sizes = expandedFrameSizes(s.min_width, s.max_width, s.step_width, s.min_height, s.max_height, s.step_height);
    break;
  }
  // Intervals are asked for last because the driver answers them per size, and sizes expanded from
  // a range need them too.
  for (auto& size : sizes) size.intervals = enumerateIntervals(fd, pixelFormat, size.width, size.height);
  return sizes;
}

// The udev link under /dev/v4l/by-id (serial-based, stable across ports and replugs).
QString byIdLink(udev_device* device) {
  for (auto* entry = udev_device_get_devlinks_list_entry(device); entry; entry = udev_list_entry_get_next(entry)) {
    const char* link = udev_list_entry_get_name(entry);
    // udev lists other links for the same node, such as those by port, so only the matching prefix
    // counts. Without one the result is empty and probe builds an identifier.
    if (link && std::strncmp(link, byIdPrefix, std::strlen(byIdPrefix)) == 0) return QString::fromUtf8(link);
  }
  return {};
}

std::shared_ptr<CameraDevice> probe(udev_device* device) {
  const char* devnode = udev_device_get_devnode(device);
  if (!devnode) return nullptr;
  const int fd = v4l2_open(devnode, O_RDWR | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return nullptr;
  v4l2_capability cap{};
  std::shared_ptr<CameraDevice> camera;
  if (xioctl(fd, VIDIOC_QUERYCAP, &cap) == 0) {
    // `capabilities` covers the whole physical device, `device_caps` just this node. Testing the
    // former would let a webcam's metadata node pass as a capture node.
    const uint32_t caps = (cap.capabilities & V4L2_CAP_DEVICE_CAPS) ? cap.device_caps : cap.capabilities;
    if ((caps & V4L2_CAP_VIDEO_CAPTURE) && (caps & V4L2_CAP_STREAMING)) {
      V4l2Camera::Identity identity{QString::fromUtf8(devnode), byIdLink(device), text(cap.card, sizeof cap.card),
                                    text(cap.bus_info, sizeof cap.bus_info)};
      // Bus info "usb-1" and name "Cam" give "v4l2:usb-1:Cam". Unlike a by-id link, this changes
      // when the camera moves to another port.
      if (identity.uniqueID.isEmpty()) identity.uniqueID = QStringLiteral("v4l2:%1:%2").arg(identity.busInfo, identity.name);
      camera = std::make_shared<V4l2Camera>(identity, deviceFormats(V4l2Camera::enumerateFormats(fd)));
    }
  }
  v4l2_close(fd);
  return camera;
}

}  // namespace

int64_t V4l2Camera::sampleTime(uint32_t bufferFlags, int64_t stampSeconds, int64_t stampMicroseconds,
                               int64_t dequeuedAtNs) {
  // Stamps from another clock can't be compared with host time, so the dequeue time stands in for
  // them.
  if ((bufferFlags & V4L2_BUF_FLAG_TIMESTAMP_MASK) != V4L2_BUF_FLAG_TIMESTAMP_MONOTONIC) return dequeuedAtNs;
  if (stampSeconds < 0 || stampMicroseconds < 0 || stampMicroseconds >= 1'000'000) return dequeuedAtNs;
  // Comparing whole seconds first keeps the product below at or under dequeuedAtNs, so a huge
  // stamp can't overflow the multiplication.
  if (stampSeconds > dequeuedAtNs / 1'000'000'000) return dequeuedAtNs;
  const int64_t stamp = stampSeconds * 1'000'000'000 + stampMicroseconds * 1'000;
  // A stamp of 12 s and 500000 µs is 12500000000 ns. It is returned for a dequeue at 12530000000,
  // but a dequeue at 12400000000 returns its own time, since a frame can't be captured after it
  // was dequeued.
  return stamp > 0 && stamp <= dequeuedAtNs ? stamp : dequeuedAtNs;
}

uint32_t V4l2Camera::framesLostBetween(std::optional<uint32_t> previousSequence, uint32_t sequence) {
  if (!previousSequence) return 0;
  // Unsigned subtraction carries over the wrap: from 4294967295 to 1 the step is 2, so one frame
  // (number 0) was lost. From 10 back to 8 the step is 4294967294, over half the range, and counts
  // as none.
  const uint32_t step = sequence - *previousSequence;  // wraps
  if (step == 0 || step > UINT32_MAX / 2) return 0;    // repeated, or numbering went back
  return step - 1;
}

V4l2Camera::V4l2Camera(Identity identity, std::vector<DeviceFormat> formats)
    : identity_(std::move(identity)), formats_(std::move(formats)) {}

V4l2Camera::~V4l2Camera() {
  std::lock_guard lock(mutex_);
  closeLocked();
}

std::vector<std::shared_ptr<CameraDevice>> V4l2Camera::discover() {
  std::vector<std::shared_ptr<CameraDevice>> cameras;
  udev* context = udev_new();
  if (!context) return cameras;
  udev_enumerate* enumerate = udev_enumerate_new(context);
  udev_enumerate_add_match_subsystem(enumerate, "video4linux");
  udev_enumerate_scan_devices(enumerate);
  for (auto* entry = udev_enumerate_get_list_entry(enumerate); entry; entry = udev_list_entry_get_next(entry)) {
    udev_device* device = udev_device_new_from_syspath(context, udev_list_entry_get_name(entry));
    if (!device) continue;
    if (auto camera = probe(device)) cameras.push_back(std::move(camera));
    udev_device_unref(device);
  }
  udev_enumerate_unref(enumerate);
  udev_unref(context);
  return cameras;
}

V4l2FormatTable V4l2Camera::enumerateFormats(int fd) {
  V4l2FormatTable table;
  for (uint32_t index = 0;; ++index) {
    v4l2_fmtdesc desc{};
    desc.index = index;
    desc.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    if (xioctl(fd, VIDIOC_ENUM_FMT, &desc) != 0) break;
    table.push_back({desc.pixelformat, desc.flags, text(desc.description, sizeof desc.description),
                     enumerateSizes(fd, desc.pixelformat)});
  }
  return table;
}

// Asks the driver rather than remembering the last request, because a driver may adjust what it
// was asked for. The result is the discovered entry, with its frame rates, or nullopt when the
// device is closed or nothing matches.
std::optional<DeviceFormat> V4l2Camera::activeFormat() const {
  std::lock_guard lock(mutex_);
  if (fd_ < 0) return std::nullopt;
  v4l2_format format{};
  format.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
  if (xioctl(fd_, VIDIOC_G_FMT, &format) != 0) return std::nullopt;
  for (const auto& f : formats_) {
    if (f.pixelFormat == format.fmt.pix.pixelformat && f.width == static_cast<int>(format.fmt.pix.width) &&
        f.height == static_cast<int>(format.fmt.pix.height)) {
      return f;
    }
  }
  return std::nullopt;
}

std::optional<AppError> V4l2Camera::open() {
  std::lock_guard lock(mutex_);
  if (fd_ >= 0) return std::nullopt;
  const QByteArray path = identity_.devnode.toLocal8Bit();
  const int fd = v4l2_open(path.constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return systemError(identity_.name, errno);
  // The node number may have moved to another device since discovery.
  v4l2_capability cap{};
  if (xioctl(fd, VIDIOC_QUERYCAP, &cap) != 0 || text(cap.bus_info, sizeof cap.bus_info) != identity_.busInfo) {
    v4l2_close(fd);
    // A bus mismatch sets no errno, so both cases report ENODEV.
    return systemError(identity_.name, ENODEV);
  }
  fd_ = fd;
  return std::nullopt;
}

// Sets a flag and keeps no mutex between calls. While the flag is set, the setters store their
// values; otherwise they ignore them. Nothing reaches the driver until the unlock, so changing
// both format and rate restarts the stream once.
bool V4l2Camera::lockForConfiguration() {
  std::lock_guard lock(mutex_);
  if (fd_ < 0) return false;
  configuring_ = true;
  return true;
}

void V4l2Camera::setActiveFormat(const DeviceFormat& format) {
  std::lock_guard lock(mutex_);
  if (configuring_) pendingFormat_ = format;
}

void V4l2Camera::setFrameDuration(FrameDuration duration) {
  std::lock_guard lock(mutex_);
  if (configuring_) pendingDuration_ = duration;
}

void V4l2Camera::unlockForConfiguration() {
  std::lock_guard lock(mutex_);
  if (!configuring_) return;
  configuring_ = false;
  // Without a pending change the stream runs on undisturbed.
  if (!pendingFormat_ && !pendingDuration_) return;
  // A driver takes a new format only while it is not streaming.
  const bool wasStreaming = streaming_;
  if (wasStreaming) stopStreamLocked();
  applyConfigurationLocked();
  if (wasStreaming) startStreamLocked();
}

// The format goes first because the intervals a driver offers depend on pixel format and size.
bool V4l2Camera::applyConfigurationLocked() {
  bool ok = true;
  if (pendingFormat_) {
    v4l2_format format{};
    format.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    format.fmt.pix.pixelformat = pendingFormat_->pixelFormat;
    format.fmt.pix.width = static_cast<uint32_t>(pendingFormat_->width);
    format.fmt.pix.height = static_cast<uint32_t>(pendingFormat_->height);
    format.fmt.pix.field = V4L2_FIELD_ANY;
    ok = xioctl(fd_, VIDIOC_S_FMT, &format) == 0;
  }
  // Both numbers must fit the driver's 32-bit fraction, or the casts would cut them. A duration of
  // 1001/30000 s passes through unchanged as numerator and denominator.
  if (pendingDuration_ && pendingDuration_->value > 0 && pendingDuration_->timescale > 0 &&
      pendingDuration_->value <= UINT32_MAX && pendingDuration_->timescale <= UINT32_MAX) {
    v4l2_streamparm parm{};
    parm.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    parm.parm.capture.timeperframe = {static_cast<uint32_t>(pendingDuration_->value),
                                      static_cast<uint32_t>(pendingDuration_->timescale)};
    // The call comes before `ok`, so the interval is still set when the format was refused.
    ok = xioctl(fd_, VIDIOC_S_PARM, &parm) == 0 && ok;
  }
  // Cleared even after a failure, so a refused setting isn't sent again at the next unlock.
  pendingFormat_.reset();
  pendingDuration_.reset();
  return ok;
}

// While streaming, this just replaces the receiver. On a closed device it stores the receiver and
// starts nothing.
void V4l2Camera::startRunning(std::function<void(CameraSample)> onSample) {
  std::lock_guard lock(mutex_);
  {
    std::lock_guard receiverLock(receiverMutex_);
    onSample_ = std::move(onSample);
  }
  if (fd_ >= 0 && !streaming_) startStreamLocked();
}

bool V4l2Camera::startStreamLocked() {
  v4l2_format format{};
  format.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
  if (xioctl(fd_, VIDIOC_G_FMT, &format) != 0) return false;
  // Taken from the driver's answer, since the decoder needs the layout really in use. It is
  // written before the reader thread starts, so the reader needs no lock for it.
  streamFormat_ = {format.fmt.pix.pixelformat, static_cast<int>(format.fmt.pix.width),
                   static_cast<int>(format.fmt.pix.height), {}};
  v4l2_requestbuffers request{};
  request.count = streamBufferCount;
  request.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
  request.memory = V4L2_MEMORY_MMAP;
  // The driver writes back how many buffers it granted, which may differ from the request; the
  // loop below follows that number.
  if (xioctl(fd_, VIDIOC_REQBUFS, &request) != 0 || request.count == 0) return false;
  for (uint32_t i = 0; i < request.count; ++i) {
    v4l2_buffer buffer{};
    buffer.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    buffer.memory = V4L2_MEMORY_MMAP;
    buffer.index = i;
    if (xioctl(fd_, VIDIOC_QUERYBUF, &buffer) != 0) break;
    void* start = v4l2_mmap(nullptr, buffer.length, PROT_READ | PROT_WRITE, MAP_SHARED, fd_, buffer.m.offset);
    if (start == MAP_FAILED) break;
    buffers_.push_back({start, buffer.length});
    if (xioctl(fd_, VIDIOC_QBUF, &buffer) != 0) break;
  }
  v4l2_buf_type type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
  if (buffers_.size() != request.count || xioctl(fd_, VIDIOC_STREAMON, &type) != 0) {
    // Unmaps what was mapped and frees the driver's buffers, so a later start begins with an empty
    // list.
    stopStreamLocked();
    return false;
  }
  // Set before the thread starts, because the loop tests it first and would otherwise end at once.
  streaming_ = true;
  if (reader_.joinable()) reader_.join();  // a reader that ended on an unplug
  reader_ = std::thread([this] { readLoop(); });
  return true;
}

void V4l2Camera::readLoop() {
  CameraFrameDecoder decoder;
  std::optional<uint32_t> previousSequence;  // sequence numbers restart with every stream
  while (streaming_) {
    pollfd p{fd_, POLLIN, 0};
    const int ready = poll(&p, 1, pollTimeoutMs);
    if (ready < 0 && errno != EINTR) break;
    // A timeout or an interrupted wait goes back to the loop condition, where a stop is noticed.
    if (ready <= 0) continue;
    v4l2_buffer buffer{};
    buffer.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    buffer.memory = V4L2_MEMORY_MMAP;
    if (xioctl(fd_, VIDIOC_DQBUF, &buffer) != 0) {
      // The descriptor is non-blocking, so having no buffer ready is not a failure.
      if (errno == EAGAIN) continue;
      break;  // unplugged or failed: no more frames; isRunning stays true until stopped
    }
    CameraSample sample;
    sample.timestampNs = sampleTime(buffer.flags, buffer.timestamp.tv_sec, buffer.timestamp.tv_usec, hostTimeNanos());
    sample.framesLostBefore = framesLostBetween(previousSequence, buffer.sequence);
    previousSequence = buffer.sequence;
    // A damaged buffer skips decoding, but its sample is still delivered with its time and loss
    // count.
    if (buffer.index < buffers_.size() && !(buffer.flags & V4L2_BUF_FLAG_ERROR)) {
      const auto& mapped = buffers_[buffer.index];
      // A compressed frame fills part of its buffer; the smaller length also keeps the decoder
      // inside the mapping.
      sample.image = decoder.decode(streamFormat_.pixelFormat, streamFormat_.width, streamFormat_.height,
                                    static_cast<const uint8_t*>(mapped.start),
                                    std::min<size_t>(buffer.bytesused, mapped.length));
    }
    // Handed back before the receiver runs, so a slow receiver doesn't keep a buffer from the
    // driver.
    xioctl(fd_, VIDIOC_QBUF, &buffer);
    // Held during the call, so startRunning can't replace the function while it runs.
    std::lock_guard receiverLock(receiverMutex_);
    if (onSample_) onSample_(std::move(sample));
  }
}

// The order matters: the reader may be decoding from a mapping, so it must end before the buffers
// are unmapped, and they are unmapped before the driver is asked to free them.
void V4l2Camera::stopStreamLocked() {
  streaming_ = false;
  if (reader_.joinable()) reader_.join();
  if (fd_ < 0) return;
  v4l2_buf_type type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
  xioctl(fd_, VIDIOC_STREAMOFF, &type);
  for (const auto& b : buffers_) v4l2_munmap(b.start, b.length);
  buffers_.clear();
  v4l2_requestbuffers release{};
  release.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
  release.memory = V4L2_MEMORY_MMAP;
  // The count is left at zero, which frees the buffers. Drivers refuse a new format while buffers
  // are allocated.
  xioctl(fd_, VIDIOC_REQBUFS, &release);
}

void V4l2Camera::stopRunning() {
  std::lock_guard lock(mutex_);
  stopStreamLocked();
}

bool V4l2Camera::isRunning() const { return streaming_; }

// The stream stops first because that needs the open descriptor. Setting -1 afterwards lets open()
// run again and a second close do nothing.
void V4l2Camera::closeLocked() {
  stopStreamLocked();
  if (fd_ >= 0) v4l2_close(fd_);
  fd_ = -1;
}

}  // namespace qv
