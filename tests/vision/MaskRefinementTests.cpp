// The segmenter's own refinement of the network's mask against the frame. A
// person whose hair is as bright as the wall behind it but of another hue: the
// refined mask must find the hairline that the coarse mask only blurs.

#include <gtest/gtest.h>

#include <opencv2/imgproc.hpp>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "VisionTestSupport.h"
#include "capture/VisionModels.h"
#include "imaging/Imaging.h"
#include "vision/SelfieSegmenter.h"

namespace qv::test {
namespace {

struct HairFrame {
  cv::Mat frame;  // BGRA
  cv::Mat truth;  // 255 = person, same size
};

// Rust-coloured hair below a blue-grey wall of the same luma; the hairline waves.
HairFrame hairFrame(int w, int h) {
  const double k = h / 720.0;
  HairFrame f;
  f.truth = cv::Mat::zeros(h, w, CV_8U);
  std::vector<cv::Point> outline;
  for (int x = 0; x <= w; x += 2)
    outline.emplace_back(x, int(std::lround(h * 0.45 + k * (40 * std::sin(x / (60 * k)) + 14 * std::sin(x / (17 * k) + 1)))));
  outline.emplace_back(w, h);
  outline.emplace_back(0, h);
  cv::fillPoly(f.truth, std::vector<std::vector<cv::Point>>{outline}, cv::Scalar(255));
  const cv::Scalar hair(60, 110, 190, 255), wall(200, 149, 60, 255);  // BGRA, luma within 0.5 of each other
  f.frame = cv::Mat(h, w, CV_8UC4, wall);
  f.frame.setTo(hair, f.truth);
  cv::Mat noise(h, w, CV_8UC4);
  cv::RNG rng(7);
  rng.fill(noise, cv::RNG::UNIFORM, 0, 5);  // a camera's grain
  cv::add(f.frame, noise, f.frame);
  return f;
}

// Mean |mask − truth| (0...1) within 3 px of the true edge, at the mask's size.
double bandError(const cv::Mat& mask, const cv::Mat& fullTruth) {
  cv::Mat truth, inside, outside, notTruth;
  cv::resize(fullTruth, truth, mask.size(), 0, 0, cv::INTER_AREA);
  cv::threshold(truth, truth, 127, 255, cv::THRESH_BINARY);
  cv::bitwise_not(truth, notTruth);
  cv::distanceTransform(truth, inside, cv::DIST_L2, 3);
  cv::distanceTransform(notTruth, outside, cv::DIST_L2, 3);
  double sum = 0;
  long count = 0;
  for (int y = 0; y < truth.rows; ++y)
    for (int x = 0; x < truth.cols; ++x) {
      if (std::max(inside.at<float>(y, x), outside.at<float>(y, x)) > 3.5f) continue;
      sum += std::abs(int(mask.at<uint8_t>(y, x)) - int(truth.at<uint8_t>(y, x)));
      ++count;
    }
  return count ? sum / count / 255 : 1;
}

// The same refinement guided by brightness alone, as the segmenter once did: the
// frame reduced to the mask's size, grey, and a one-channel guided filter of the
// same radius and epsilon.
cv::Mat greyGuided(const cv::Mat& frame, const cv::Mat& coarse, const MaskDetail& detail) {
  cv::Mat small, grey, I, p;
  cv::resize(frame, small, coarse.size(), 0, 0, cv::INTER_AREA);
  cv::cvtColor(small, grey, cv::COLOR_BGRA2GRAY);
  grey.convertTo(I, CV_32F, 1.0 / 255);
  coarse.convertTo(p, CV_32F, 1.0 / 255);
  const int r = detail.radius;
  auto mean = [r](const cv::Mat& m) {
    cv::Mat out;
    cv::boxFilter(m, out, CV_32F, cv::Size(2 * r + 1, 2 * r + 1), cv::Point(-1, -1), true, cv::BORDER_REFLECT);
    return out;
  };
  const cv::Mat mI = mean(I), mP = mean(p);
  const cv::Mat a = (mean(I.mul(p)) - mI.mul(mP)) / (mean(I.mul(I)) - mI.mul(mI) + detail.eps);
  const cv::Mat q = mean(a).mul(I) + mean(mP - a.mul(mI));
  cv::Mat out;
  q.convertTo(out, CV_8U, 255);
  return out;
}

TEST(MaskRefinement, TheHairlineIsFoundByColourWhereBrightnessIsEqual) {
  auto segmenter = SelfieSegmenter::load(installedModelsFolder());
  std::printf("  hairline band error (mean |mask - truth|, 0...1)\n");
  std::printf("  %-10s %-9s %-9s %-12s %s\n", "frame", "quality", "enlarged", "grey guide", "colour guide");
  // Frames the guide is reduced from by exact halves, by halves and then a third,
  // and by a factor that no halving fits.
  for (const cv::Size frameSize : {cv::Size(1280, 720), cv::Size(1920, 1080), cv::Size(1366, 768)}) {
    const HairFrame f = hairFrame(frameSize.width, frameSize.height);
    // What the network gives: the truth on the landscape model's grid, soft.
    cv::Mat probabilities;
    cv::resize(f.truth, probabilities, cv::Size(256, 144), 0, 0, cv::INTER_AREA);
    cv::GaussianBlur(probabilities, probabilities, cv::Size(0, 0), 1.0);
    probabilities.convertTo(probabilities, CV_32F, 1.0 / 255);
    for (const auto quality : {CutoutQuality::balanced, CutoutQuality::best}) {
      SCOPED_TRACE(testing::Message() << frameSize << " " << rawValue(quality));
      const MaskDetail detail = maskDetail(quality);
      const PixelBuffer refined = segmenter->maskFrom(f.frame, probabilities, detail);
      ASSERT_FALSE(refined.isNull());
      ASSERT_EQ(refined.format(), PixelFormat::oneComponent8);
      ASSERT_EQ(std::max(refined.width(), refined.height()), detail.longSide);
      cv::Mat coarse;  // the network's mask only enlarged
      cv::resize(probabilities, coarse, cv::Size(refined.width(), refined.height()), 0, 0, cv::INTER_LINEAR);
      coarse.convertTo(coarse, CV_8U, 255);
      const double coarseError = bandError(coarse, f.truth);
      const double greyError = bandError(greyGuided(f.frame, coarse, detail), f.truth);
      const double colourError = bandError(matView(refined), f.truth);
      std::printf("  %4dx%-5d %-9s %-9.4f %-12.4f %.4f\n", frameSize.width, frameSize.height,
                  std::string(rawValue(quality)).c_str(), coarseError, greyError, colourError);
      EXPECT_LT(colourError, coarseError);
      EXPECT_LE(colourError, 0.5 * greyError);
    }
  }
}

TEST(MaskRefinement, AFrameWithoutAlphaGivesNoMask) {
  auto segmenter = SelfieSegmenter::load(installedModelsFolder());
  const cv::Mat bgr = emptyRoomFrame();
  const cv::Mat probabilities(144, 256, CV_32F, cv::Scalar(0.5));
  EXPECT_TRUE(segmenter->maskFrom(bgr, probabilities, maskDetail(CutoutQuality::balanced)).isNull());
  // Without refinement the frame is not read: the network's grid as bytes.
  const PixelBuffer plain = segmenter->maskFrom(bgr, probabilities, maskDetail(CutoutQuality::fast));
  ASSERT_FALSE(plain.isNull());
  EXPECT_EQ(plain.width(), 256);
  EXPECT_EQ(plain.height(), 144);
  EXPECT_NEAR(cv::mean(matView(plain))[0], 127.5, 0.6);
}

}  // namespace
}  // namespace qv::test
