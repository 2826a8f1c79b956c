// The colour guided filter on its own: what it refuses, what it keeps, and the
// edge it finds between two colours of one brightness.

#include "imaging/ColourGuidedFilter.h"

#include <gtest/gtest.h>

#include <opencv2/imgproc.hpp>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

namespace qv {
namespace {

cv::Mat noisyPicture(int w, int h, int seed) {
  cv::Mat picture(h, w, CV_8UC4);
  cv::RNG rng(seed);
  rng.fill(picture, cv::RNG::UNIFORM, 0, 256);
  return picture;
}

TEST(ColourGuidedFilter, RefusesMismatchedPicturesAndLeavesTheOutputAlone) {
  const cv::Mat guide = noisyPicture(40, 30, 1);
  const cv::Mat mask(30, 40, CV_8U, cv::Scalar(200));
  struct Case {
    std::string what;
    cv::Mat guide, mask, out;
  };
  const std::vector<Case> cases{
      {"guide of three channels", cv::Mat(30, 40, CV_8UC3, cv::Scalar::all(9)), mask, cv::Mat(30, 40, CV_8U)},
      {"mask of floats", guide, cv::Mat(30, 40, CV_32F, cv::Scalar(0.5)), cv::Mat(30, 40, CV_8U)},
      {"mask of another size", guide, cv::Mat(30, 41, CV_8U, cv::Scalar(200)), cv::Mat(30, 40, CV_8U)},
      {"output of another size", guide, mask, cv::Mat(29, 40, CV_8U)},
      {"output of floats", guide, mask, cv::Mat(30, 40, CV_32F)},
      {"empty guide", cv::Mat(), cv::Mat(), cv::Mat()},
  };
  ColourGuidedFilter filter;
  for (Case c : cases) {
    SCOPED_TRACE(c.what);
    if (!c.out.empty()) c.out.setTo(cv::Scalar::all(77));
    const cv::Mat before = c.out.clone();
    EXPECT_FALSE(filter.apply(c.guide, c.mask, 4, 1e-3, GuidedRamp{}, c.out));
    if (!before.empty()) {
      EXPECT_EQ(cv::norm(before, c.out, cv::NORM_INF), 0);
    }
  }
}

// A mask of one value has nothing to fit: it comes out as that value through the
// ramp, whatever the picture, the size, or a radius or epsilon out of range.
TEST(ColourGuidedFilter, AnEvenMaskStaysEvenThroughTheRamp) {
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  struct Case {
    int w, h;
    double radius, eps;
    GuidedRamp ramp;
    int expected;
  };
  const std::vector<Case> cases{
      {320, 180, 4, 1e-3, {}, 128},           {640, 360, 8, 4e-4, {}, 128},
      {1, 1, 4, 1e-3, {}, 128},               {3, 2, 50, 1e-3, {}, 128},
      {17, 9, nan, 1e-3, {}, 128},            {64, 48, inf, 1e-3, {}, 128},
      {64, 48, 4, 0, {}, 128},                {64, 48, 4, nan, {}, 128},
      {64, 48, 4, 1e-3, {510, -127.5}, 128},  {64, 48, 4, 1e-3, {255 / 0.2, -255 * 0.2 / 0.2}, 255},
      {64, 48, 4, 1e-3, {255 / 0.2, -255 * 0.6 / 0.2}, 0},
  };
  ColourGuidedFilter filter;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " radius " << c.radius << " eps " << c.eps << " gain "
                                    << c.ramp.gain << " offset " << c.ramp.offset);
    const cv::Mat guide = noisyPicture(c.w, c.h, c.w * 31 + c.h);
    const cv::Mat mask(c.h, c.w, CV_8U, cv::Scalar(128));
    cv::Mat out(c.h, c.w, CV_8U, cv::Scalar(7));
    ASSERT_TRUE(filter.apply(guide, mask, c.radius, c.eps, c.ramp, out));
    double lo = 0, hi = 0;
    cv::minMaxLoc(out, &lo, &hi);
    EXPECT_NEAR(lo, c.expected, 1);
    EXPECT_NEAR(hi, c.expected, 1);
  }
}

// Two halves of one luma but different hue, and a mask that only knows roughly
// where the line between them runs: the refined mask steps at the line.
TEST(ColourGuidedFilter, SnapsToAnEdgeOfColourAlone) {
  const int w = 160, h = 90, edge = 83;
  cv::Mat guide(h, w, CV_8UC4, cv::Scalar(200, 149, 60, 255));                 // blue-grey
  guide(cv::Rect(0, 0, edge, h)).setTo(cv::Scalar(60, 110, 190, 255));       // rust, the same luma
  cv::Mat grey;
  cv::cvtColor(guide, grey, cv::COLOR_BGRA2GRAY);
  double lo = 0, hi = 0;
  cv::minMaxLoc(grey, &lo, &hi);
  ASSERT_LE(hi - lo, 1) << "the halves must be equally bright";
  cv::Mat mask(h, w, CV_8U, cv::Scalar(0));
  mask(cv::Rect(0, 0, edge, h)).setTo(255);
  cv::GaussianBlur(mask, mask, cv::Size(0, 0), 3);  // soft over about ±9 px
  for (const int radius : {3, 4, 8}) {
    SCOPED_TRACE(testing::Message() << "radius " << radius);
    cv::Mat out(h, w, CV_8U);
    ColourGuidedFilter filter;
    ASSERT_TRUE(filter.apply(guide, mask, radius, 1e-3, GuidedRamp{}, out));
    for (const int y : {0, h / 2, h - 1}) {
      SCOPED_TRACE(testing::Message() << "row " << y);
      auto m = [&](int x) { return int(mask.at<uint8_t>(y, x)); };
      auto q = [&](int x) { return int(out.at<uint8_t>(y, x)); };
      // The soft mask changes little from one pixel to the next at the line; the
      // refined one steps there and is nearly flat on either side.
      EXPECT_LT(m(edge - 1) - m(edge), 40);
      EXPECT_GE(q(edge - 1) - q(edge), 150);
      EXPECT_GE(q(edge - 1), 200);
      EXPECT_LE(q(edge), 60);
      EXPECT_LE(std::abs(q(edge - 4) - q(edge - 1)), 20);
      EXPECT_LE(std::abs(q(edge) - q(edge + 3)), 20);
    }
  }
}

}  // namespace
}  // namespace qv
