// What a V4L2 camera delivers (Motion-JPEG, YUYV) decoded to opaque BGRA, and
// short or corrupt buffers refused.
#include "capture/CameraFrameDecoder.h"

#include "imaging/Imaging.h"

#include <QBuffer>
#include <QImage>
#include <linux/videodev2.h>

#include <gtest/gtest.h>

namespace qv {
namespace {

struct Bgra {
  int b, g, r, a;
};

// Reads the four bytes in memory order: blue, green, red, alpha. Going through row() allows for
// rows longer than 4 * width. There is no bounds check, so x and y must lie inside the frame.
Bgra bgraAt(const PixelBuffer& frame, int x, int y) {
  const uint8_t* p = frame.row(y) + 4 * x;
  return {p[0], p[1], p[2], p[3]};
}

// Colours may drift through compression and YUV conversion, but alpha must be exactly 255;
// expected.a is not read.
void expectNear(const Bgra& actual, const Bgra& expected, int tolerance) {
  EXPECT_NEAR(actual.b, expected.b, tolerance);
  EXPECT_NEAR(actual.g, expected.g, tolerance);
  EXPECT_NEAR(actual.r, expected.r, tolerance);
  EXPECT_EQ(actual.a, 255);
}

// A 64x32 JPEG: red on the left half, blue on the right.
QByteArray twoColourJpeg() {
  // The colour border at x = 32 falls on a multiple of 16, so no 8 or 16 pixel JPEG block mixes
  // red and blue.
  QImage image(64, 32, QImage::Format_RGB32);
  image.fill(Qt::blue);
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) image.setPixel(x, y, qRgb(255, 0, 0));
  }
  QByteArray bytes;
  // The buffer writes through a pointer to bytes, so bytes is declared first and outlives it.
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  EXPECT_TRUE(image.save(&buffer, "JPG", 95));
  return bytes;
}

TEST(CameraFrameDecoder, DecodesMotionJpegFrames) {
  CameraFrameDecoder decoder;
  const QByteArray jpeg = twoColourJpeg();
  const auto* bytes = reinterpret_cast<const uint8_t*>(jpeg.constData());
  for (int round = 0; round < 2; ++round) {  // the decoder is reused between frames
    SCOPED_TRACE(round);
    const PixelBuffer frame = decoder.decode(V4L2_PIX_FMT_MJPEG, 64, 32, bytes, size_t(jpeg.size()));
    ASSERT_FALSE(frame.isNull());
    EXPECT_EQ(frame.width(), 64);
    EXPECT_EQ(frame.height(), 32);
    EXPECT_EQ(frame.format(), PixelFormat::bgra32Premultiplied);
    // Both sample points lie 24 pixels or more from the colour border, clear of its compression
    // artefacts.
    expectNear(bgraAt(frame, 8, 16), {0, 0, 255, 255}, 16);
    expectNear(bgraAt(frame, 56, 16), {255, 0, 0, 255}, 16);
  }
}

TEST(CameraFrameDecoder, DecodesLimitedRangeYuyv) {
  // Two pixel pairs per row: black then white, in video range (16…235).
  const int width = 4, height = 2;
  std::vector<uint8_t> yuyv;
  for (int y = 0; y < height; ++y) {
    // Each insert adds one luma byte and one neutral chroma byte, giving the order Y U Y V. A row
    // of 4 pixels takes 8 bytes.
    for (uint8_t luma : {16, 16}) yuyv.insert(yuyv.end(), {luma, 128});
    for (uint8_t luma : {235, 235}) yuyv.insert(yuyv.end(), {luma, 128});
  }
  CameraFrameDecoder decoder;
  const PixelBuffer frame = decoder.decode(V4L2_PIX_FMT_YUYV, width, height, yuyv.data(), yuyv.size());
  ASSERT_FALSE(frame.isNull());
  // A decoder that took the samples as full range would give 16 and 235 here, well outside the
  // tolerance of 3.
  expectNear(bgraAt(frame, 0, 0), {0, 0, 0, 255}, 3);
  expectNear(bgraAt(frame, 3, 1), {255, 255, 255, 255}, 3);
}

TEST(CameraFrameDecoder, RefusesShortCorruptAndMismatchedBuffers) {
  const QByteArray jpeg = twoColourJpeg();
  const auto* jpegBytes = reinterpret_cast<const uint8_t*>(jpeg.constData());
  const std::vector<uint8_t> yuyv(4 * 2 * 2 - 1, 128);  // one byte short of 4x2
  struct Case {
    const char* label;
    uint32_t pixelFormat;
    int width, height;
    const uint8_t* bytes;
    size_t size;
  };
  // The sizes given are the real buffer lengths. The 100000x2 case would need 400000 bytes and has
  // 15.
  const std::vector<Case> cases{
      {"truncated JPEG", V4L2_PIX_FMT_MJPEG, 64, 32, jpegBytes, 20},
      {"JPEG of another size than the format", V4L2_PIX_FMT_MJPEG, 32, 32, jpegBytes, size_t(jpeg.size())},
      {"short YUYV", V4L2_PIX_FMT_YUYV, 4, 2, yuyv.data(), yuyv.size()},
      {"no bytes", V4L2_PIX_FMT_YUYV, 4, 2, nullptr, 0},
      {"an encoding it does not decode", V4L2_PIX_FMT_H264, 64, 32, jpegBytes, size_t(jpeg.size())},
      {"absurd size", V4L2_PIX_FMT_YUYV, 100000, 2, yuyv.data(), yuyv.size()},
  };
  // One decoder serves all the cases, so anything a refused buffer left behind would show in the
  // good decode at the end.
  CameraFrameDecoder decoder;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_TRUE(decoder.decode(c.pixelFormat, c.width, c.height, c.bytes, c.size).isNull());
  }
  // After refusals it still decodes a good frame.
  EXPECT_FALSE(decoder.decode(V4L2_PIX_FMT_MJPEG, 64, 32, jpegBytes, size_t(jpeg.size())).isNull());
}

}  // namespace
}  // namespace qv
