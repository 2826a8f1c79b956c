/*
 * Runs V4l2Output against an in-memory driver, so device choice, format setting, frame writes and
 * failures are checked without a video device. Each test fills a FakeLoopback with devices, passes
 * its calls() to a V4l2Output and compares what the output reports with what the fake recorded.
 * The calls hold the fake's address, so the fake is declared first and has to outlive the output.
 * Its map of open descriptors shows whether a refused or failed device was closed again.
 */
#include "V4l2Output.h"

#include <gtest/gtest.h>

#include <linux/videodev2.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <optional>
#include <set>

namespace qv::camera {
namespace {

// Answers the calls as the v4l2loopback driver does: QUERYCAP reports the card
// label given when the module was loaded and the output capability while no
// writer is attached; S_FMT on the output type takes the size and pixel format
// and fills in the row and image sizes.
struct FakeLoopback {
  // Tests fill this by position, as in {"Quorvane Camera", true, false, 1280}, so a new field
  // belongs at the end.
  struct Device {
    std::string label;
    bool offersOutput = true;
    bool refusesFormat = false;
    uint32_t forcedWidth = 0;  // a driver that changes the size
  };
  // A vector, not a map: listDevices reports this order, and the choice between two equal labels
  // depends on it.
  std::vector<std::pair<std::string, Device>> devices;
  std::map<int, std::string> open;  // fd → path
  // Paths stay here after close, so a test can tell that a device was never even tried.
  std::set<std::string> opened;
  // Numbers count up and are not reused, so a call on a closed descriptor fails with EBADF instead
  // of reaching a later device.
  int nextFd = 40;
  // Empty until S_FMT succeeds; a refused format leaves it as it was.
  std::optional<v4l2_pix_format> format;
  std::optional<v4l2_fract> timePerFrame;
  std::vector<uint8_t> written;
  // The errno the next writes fail with; 0 lets them through.
  int writeError = 0;

  // Finds the device through the path stored for the descriptor. Null means the descriptor is
  // closed or unknown, which the callers turn into EBADF.
  const Device* device(int fd) const {
    for (const auto& [path, device] : devices)
      if (open.count(fd) && open.at(fd) == path) return &device;
    return nullptr;
  }

  V4l2Calls calls() {
    V4l2Calls calls;
    calls.listDevices = [this] {
      std::vector<std::string> paths;
      for (const auto& entry : devices) paths.push_back(entry.first);
      return paths;
    };
    calls.open = [this](const char* path, int) {
      for (const auto& entry : devices)
        if (entry.first == path) {
          open[nextFd] = path;
          opened.insert(path);
          // The map entry above uses the number before the increment: the first open stores and
          // returns 40, the second 41.
          return nextFd++;
        }
      errno = ENOENT;
      return -1;
    };
    calls.ioctl = [this](int fd, unsigned long request, void* argument) { return ioctl(fd, request, argument); };
    calls.write = [this](int fd, const void* data, size_t size) -> ssize_t {
      if (!device(fd)) return errno = EBADF, -1;
      if (writeError) return errno = writeError, -1;
      // Replaces the previous image, so the buffer shows the last successful write alone and its
      // size tells whether that write was a whole frame.
      written.assign(static_cast<const uint8_t*>(data), static_cast<const uint8_t*>(data) + size);
      return ssize_t(size);
    };
    calls.close = [this](int fd) { return open.erase(fd) ? 0 : (errno = EBADF, -1); };
    return calls;
  }

  int ioctl(int fd, unsigned long request, void* argument) {
    const Device* dev = device(fd);
    if (!dev) return errno = EBADF, -1;
    if (request == VIDIOC_QUERYCAP) {
      auto* caps = static_cast<v4l2_capability*>(argument);
      *caps = {};
      std::strncpy(reinterpret_cast<char*>(caps->driver), "v4l2 loopback", sizeof caps->driver - 1);
      std::strncpy(reinterpret_cast<char*>(caps->card), dev->label.c_str(), sizeof caps->card - 1);
      // Both kinds of device offer streaming and read/write, so the output bit is what tells a
      // usable device from one that already has a writer.
      caps->device_caps = V4L2_CAP_STREAMING | V4L2_CAP_READWRITE |
                          (dev->offersOutput ? V4L2_CAP_VIDEO_OUTPUT : V4L2_CAP_VIDEO_CAPTURE);
      caps->capabilities = caps->device_caps | V4L2_CAP_DEVICE_CAPS;
      return 0;
    }
    if (request == VIDIOC_S_FMT) {
      auto* requested = static_cast<v4l2_format*>(argument);
      if (requested->type != V4L2_BUF_TYPE_VIDEO_OUTPUT || dev->refusesFormat) return errno = EINVAL, -1;
      v4l2_pix_format& pix = requested->fmt.pix;
      // The call still succeeds with the changed size, so the caller has to compare the answer: it
      // asks for 1920, reads 1280 and gets 0 as the result.
      if (dev->forcedWidth) pix.width = dev->forcedWidth;
      // YUYV takes two bytes a pixel: 1920 wide gives rows of 3840 bytes and, at 1080 rows, an
      // image of 4,147,200.
      pix.bytesperline = pix.width * 2;
      pix.sizeimage = pix.bytesperline * pix.height;
      format = pix;
      return 0;
    }
    if (request == VIDIOC_S_PARM) {
      auto* parm = static_cast<v4l2_streamparm*>(argument);
      if (parm->type != V4L2_BUF_TYPE_VIDEO_OUTPUT) return errno = EINVAL, -1;
      timePerFrame = parm->parm.output.timeperframe;
      return 0;
    }
    return errno = ENOTTY, -1;
  }
};

FakeLoopback::Device labelled(const std::string& label, bool offersOutput = true) { return {label, offersOutput}; }

}  // namespace

// The label has to match as a whole: a shorter one ("Quorvane Cam") and a longer one ("Quorvane
// Camera 2") are both refused, and so is the right label without the output capability.
TEST(V4l2Output, ChoosesTheDeviceLabelledQuorvaneCameraAmongSeveralLoopbacks) {
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, FakeLoopback::Device>> devices;
    std::string chosen;  // empty: refused
  } cases[] = {
      {"labelled device after others",
       {{"/dev/video0", labelled("Integrated Webcam", false)},
        {"/dev/video2", labelled("Dummy video device (0x0000)")},
        {"/dev/video3", labelled("Quorvane Camera")},
        {"/dev/video4", labelled("Quorvane Camera")}},
       "/dev/video3"},
      {"only other loopback devices", {{"/dev/video0", labelled("Dummy video device (0x0000)")}, {"/dev/video1", labelled("Quorvane Cam")}}, ""},
      {"label with a suffix is another camera", {{"/dev/video0", labelled("Quorvane Camera 2")}}, ""},
      {"labelled device that already has a writer", {{"/dev/video5", labelled("Quorvane Camera", false)}}, ""},
      {"no video devices at all", {}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeLoopback fake;
    fake.devices = c.devices;
    V4l2Output output(fake.calls());
    std::string error;
    const bool opened = output.open(error);
    EXPECT_EQ(opened, !c.chosen.empty()) << error;
    EXPECT_EQ(output.readerPath(), c.chosen);
    if (c.chosen.empty()) {
      EXPECT_NE(error.find("\"Quorvane Camera\""), std::string::npos) << error;
      // Devices that were opened just to read their label must be closed again, also when none is
      // chosen.
      EXPECT_TRUE(fake.open.empty()) << "descriptors left open";
    } else {
      ASSERT_EQ(fake.open.size(), 1u) << "only the chosen device stays open";
      EXPECT_EQ(fake.open.begin()->second, c.chosen);
      EXPECT_FALSE(fake.opened.count("/dev/video4")) << "the search stops at the first labelled device";
    }
  }
}

TEST(V4l2Output, SetsYuyvFullHdAtThirtyFramesOnTheOutputType) {
  FakeLoopback fake;
  fake.devices = {{"/dev/video7", labelled("Quorvane Camera")}};
  V4l2Output output(fake.calls());
  std::string error;
  ASSERT_TRUE(output.open(error)) << error;
  ASSERT_TRUE(fake.format);
  EXPECT_EQ(fake.format->width, 1920u);
  EXPECT_EQ(fake.format->height, 1080u);
  EXPECT_EQ(fake.format->pixelformat, uint32_t(V4L2_PIX_FMT_YUYV));
  EXPECT_EQ(fake.format->field, uint32_t(V4L2_FIELD_NONE));
  EXPECT_EQ(fake.format->colorspace, uint32_t(V4L2_COLORSPACE_REC709));
  EXPECT_EQ(fake.format->quantization, uint32_t(V4L2_QUANTIZATION_LIM_RANGE));
  // The interval is seconds per frame, a thirtieth, hence 1 over 30 and not 30 over 1.
  ASSERT_TRUE(fake.timePerFrame);
  EXPECT_EQ(fake.timePerFrame->numerator, 1u);
  EXPECT_EQ(fake.timePerFrame->denominator, 30u);
}

// The label and capability are right in both rows, so the refusal can come from the format step
// alone, after the device was opened. The error names the path, and the descriptor must not stay
// open.
TEST(V4l2Output, RefusesADeviceWhoseDriverRejectsOrChangesTheFormat) {
  struct Case {
    const char* name;
    FakeLoopback::Device device;
  } cases[] = {
      {"format refused", {"Quorvane Camera", true, true, 0}},
      {"size changed", {"Quorvane Camera", true, false, 1280}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeLoopback fake;
    fake.devices = {{"/dev/video1", c.device}};
    V4l2Output output(fake.calls());
    std::string error;
    EXPECT_FALSE(output.open(error));
    EXPECT_NE(error.find("/dev/video1"), std::string::npos) << error;
    EXPECT_FALSE(output.isOpen());
    EXPECT_TRUE(fake.open.empty());
  }
}

TEST(V4l2Output, WritesEachFrameConvertedToOneWholeYuyvImage) {
  FakeLoopback fake;
  fake.devices = {{"/dev/video1", labelled("Quorvane Camera")}};
  V4l2Output output(fake.calls());
  std::string error;
  ASSERT_TRUE(output.open(error)) << error;
  // Four bytes a pixel in the order blue, green, red, alpha; the loop makes the picture opaque
  // red.
  std::vector<uint8_t> frame(1920 * 1080 * 4);
  for (size_t i = 0; i < frame.size(); i += 4) {
    frame[i + 2] = 255;  // red
    frame[i + 3] = 255;
  }
  frame[0] = 255;  // the first pixel is magenta
  ASSERT_TRUE(output.write(frame.data(), 1));
  ASSERT_EQ(fake.written.size(), size_t(1920 * 2 * 1080));
  // Rec. 709 luma in limited range: 16 + 219 × (0.2126 + 0.0722) ≈ 78 for magenta, and 16 + 219 ×
  // 0.2126 ≈ 63 for red.
  EXPECT_EQ(fake.written[0], 78);   // magenta's luma
  EXPECT_EQ(fake.written[2], 63);   // red's luma
  const size_t last = fake.written.size() - 4;
  // The last two pixels as Y, Cb, Y, Cr. Red alone gives Cb 102 and Cr 240, and finding them in
  // the final four bytes shows the conversion reached the end of the image.
  EXPECT_EQ((std::vector<uint8_t>(fake.written.begin() + long(last), fake.written.end())),
            (std::vector<uint8_t>{63, 102, 63, 240}));
}

TEST(V4l2Output, FullDriverDropsTheFrameAndAFailedWriteClosesTheDevice) {
  FakeLoopback fake;
  fake.devices = {{"/dev/video1", labelled("Quorvane Camera")}};
  V4l2Output output(fake.calls());
  std::string error;
  ASSERT_TRUE(output.open(error)) << error;
  std::vector<uint8_t> frame(1920 * 1080 * 4, 0);

  fake.writeError = EAGAIN;
  // A full driver counts as success with one dropped frame: the device stays open for the next
  // one.
  EXPECT_TRUE(output.write(frame.data(), 1));
  EXPECT_EQ(output.droppedFrames(), 1u);
  EXPECT_TRUE(output.isOpen());

  fake.writeError = ENODEV;  // the module was unloaded
  EXPECT_FALSE(output.write(frame.data(), 2));
  EXPECT_FALSE(output.isOpen());
  EXPECT_EQ(output.readerPath(), "");
  EXPECT_TRUE(fake.open.empty());

  fake.writeError = 0;
  // The same object can be opened again after a failed write, which is how the camera can come
  // back.
  ASSERT_TRUE(output.open(error)) << error;
  EXPECT_TRUE(output.write(frame.data(), 3));
}

}  // namespace qv::camera
