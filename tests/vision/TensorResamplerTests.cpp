// The one-pass resize into a network's input against OpenCV's resize, colour
// conversion and scaling done one after the other.

#include <gtest/gtest.h>

#include <opencv2/imgproc.hpp>

#include <cmath>

#include "vision/TensorResampler.h"

namespace qv::test {
namespace {

// The seed makes the picture repeatable, and different seeds keep the cases from sharing content.
// The upper bound 256 is exclusive, so levels span 0 to 255.
cv::Mat noise(int width, int height, int type, int seed) {
  cv::Mat m(height, width, type);
  cv::RNG rng(static_cast<uint64_t>(seed));
  rng.fill(m, cv::RNG::UNIFORM, cv::Scalar::all(0), cv::Scalar::all(256));
  // Some smooth structure too, so area weights matter beyond the average.
  cv::GaussianBlur(m, m, cv::Size(5, 5), 1.5);
  return m;
}

// Builds the expected picture with OpenCV in separate steps, then compares it with the tensor cell
// by cell inside the target, and with the plain offset outside it.
TEST(TensorResampler, AgreesWithOpenCvResizeAndConversion) {
  struct Case {
    std::string name;
    cv::Mat frame;
    int tensorWidth, tensorHeight;
    cv::Rect target;
    // A level v becomes v * scale + offset, so 1 / 127.5 with -1 maps 0 to 255 onto -1 to 1.
    float scale, offset;
  };
  // The letterboxed case keeps 16:9 as 192x108, which leaves 42 rows of border above and below.
  const std::vector<Case> cases = {
      {"BGRA 720p into the landscape input (a fifth)", noise(1280, 720, CV_8UC4, 1), 256, 144, {0, 0, 256, 144},
       1.f / 255, 0},
      {"BGR portrait into the general input (a half)", noise(512, 512, CV_8UC3, 2), 256, 256, {0, 0, 256, 256},
       1.f / 255, 0},
      {"BGRA 720p letterboxed into the face input", noise(1280, 720, CV_8UC4, 3), 192, 192, {0, 42, 192, 108},
       1.f / 127.5f, -1},
      {"odd ratio, both axes", noise(333, 251, CV_8UC3, 4), 100, 77, {0, 0, 100, 77}, 1.f / 255, 0},
      {"a small frame grown into the input", noise(100, 60, CV_8UC4, 5), 128, 128, {0, 25, 128, 77}, 1.f / 127.5f,
       -1},
  };
  // One resampler serves all cases, so anything it kept from an earlier size or format would show
  // in a later one.
  TensorResampler resampler;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const bool growing = c.target.width > c.frame.cols;
    cv::Mat small, rgb;
    cv::resize(c.frame, small, c.target.size(), 0, 0, growing ? cv::INTER_LINEAR : cv::INTER_AREA);
    cv::cvtColor(small, rgb, c.frame.channels() == 4 ? cv::COLOR_BGRA2RGB : cv::COLOR_BGR2RGB);
    // The odd fill value exposes cells that were never written, in the target as well as in the
    // border.
    std::vector<float> tensor(static_cast<size_t>(c.tensorWidth) * c.tensorHeight * 3, 12345.f);
    resampler.resample(c.frame, tensor.data(), c.tensorWidth, c.tensorHeight, c.target, c.scale, c.offset);
    // Measured in tensor units, which is why the limit below is a fraction of a level times the
    // scale.
    double worst = 0;
    int borderWrong = 0;
    for (int y = 0; y < c.tensorHeight; ++y)
      for (int x = 0; x < c.tensorWidth; ++x)
        for (int k = 0; k < 3; ++k) {
          const float got = tensor[(static_cast<size_t>(y) * c.tensorWidth + x) * 3 + k];
          if (!c.target.contains({x, y})) {
            borderWrong += got != c.offset;
            continue;
          }
          const float want = rgb.at<cv::Vec3b>(y - c.target.y, x - c.target.x)[k] * c.scale + c.offset;
          worst = std::max(worst, std::fabs(static_cast<double>(got) - want));
        }
    // OpenCV rounds to whole levels (and grows in fixed point); the tensor keeps
    // the fraction.
    EXPECT_LE(worst, (growing ? 1.0 : 0.6) * c.scale);
    EXPECT_EQ(borderWrong, 0);
  }
}

// A 16-bit frame must still overwrite the old 7s: level 0 with scale 1 and offset -1 is -1 in
// every cell.
TEST(TensorResampler, FrameItCannotReadLeavesTheTensorBlack) {
  TensorResampler resampler;
  std::vector<float> tensor(4 * 4 * 3, 7.f);
  resampler.resample(cv::Mat(8, 8, CV_16UC3, cv::Scalar::all(1000)), tensor.data(), 4, 4, {0, 0, 4, 4}, 1.f, -1.f);
  for (float v : tensor) EXPECT_EQ(v, -1.f);
}

}  // namespace
}  // namespace qv::test
