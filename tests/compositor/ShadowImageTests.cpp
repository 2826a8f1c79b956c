// The soft shadow is blurred on its coverage alone; every byte of it must be
// what filling and blurring the whole black picture gives.

#include "compositor/TextImages.h"
#include "imaging/Canvas.h"
#include "imaging/Imaging.h"

#include <gtest/gtest.h>
#include <opencv2/core.hpp>

#include <cstring>

namespace qv {
namespace {

// The shadow drawn the long way: black filled into a four-channel picture and
// all four channels blurred.
PlacedImage fourChannelShadow(const Rect& rect, double radius, double unit) {
  const double grow = 0.08 * unit;
  const Rect crop{rect.x - grow, rect.y - grow, rect.width + 2 * grow, rect.height + 2 * grow};
  const IntRect box = IntRect::enclosing(crop);
  PlacedImage shadow{PixelBuffer::make(box.width, box.height), box.x, box.y};
  if (shadow.isEmpty()) return shadow;
  QColor black(Qt::black);
  black.setAlphaF(0.45f);
  const Rect local{rect.x - box.x, rect.y - 0.017 * unit - box.y, rect.width, rect.height};
  Canvas(shadow.pixels).fillRoundedRect(black, local, radius);
  gaussianBlur(shadow.pixels, 0.022 * unit, Edges::transparent);
  return shadow;
}

// The first pixel at which two pictures of one size differ, as "x,y: a vs b".
std::string firstDifference(const PixelBuffer& a, const PixelBuffer& b) {
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (pixelAt(a, x, y) != pixelAt(b, x, y))
        return std::to_string(x) + "," + std::to_string(y) + ": " + std::to_string(pixelAt(a, x, y)) + " vs " +
               std::to_string(pixelAt(b, x, y));
  return {};
}

struct ShadowCase {
  const char* name;
  Rect rect;
  double radius;
  double unit;  // the blur's sigma is 0.022 of it
};

TEST(ShadowImage, IsByteForByteTheFourChannelBlurOfTheBlackShape) {
  const ShadowCase cases[] = {
      {"narrow blur, square corners", {10.3, 7.6, 41.7, 23.2}, 0, 100},
      {"narrow blur, small radius", {3, 4, 60, 40}, 3, 300},
      {"just under the reduced blur", {20.25, 11.5, 301.5, 171.75}, 9, 363},
      {"just over the reduced blur", {20.25, 11.5, 301.5, 171.75}, 9, 364},
      {"reduced by two", {40.6, 30.1, 451.3, 253.9}, 12.5, 500},
      {"reduced by four, odd size", {77.7, 55.3, 641.1, 359.9}, 17, 800},
      {"1080p stage screen", {160, 90, 1600, 900}, 21.6, 1080},
      {"1080p growing screen", {159.25, 88.4, 1601.5, 900.85}, 21.6, 1080},
      {"1080p half-side radius", {300.5, 200.5, 480.3, 480.3}, 240.15, 1080},
      {"1080p radius past half", {300.5, 200.5, 480.3, 240.1}, 400, 1080},
      {"1080p small rect", {500.4, 300.7, 12.2, 9.8}, 0.3, 1080},
      {"reduced blur, tiny rect", {50.4, 30.7, 3.2, 3.8}, 0.5, 400},
      {"tiny everything", {1.5, 1.5, 2.2, 3.1}, 1, 10},
      {"4K stage screen", {320.3, 180.6, 3200.4, 1800.2}, 43.2, 2160},
      {"below the origin", {-30.6, -12.2, 120.5, 80.5}, 6, 400},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TextImages images;
    const PlacedImage ours = images.shadowImage(c.rect, c.radius, c.unit);
    const PlacedImage expected = fourChannelShadow(c.rect, c.radius, c.unit);
    ASSERT_FALSE(expected.isEmpty());
    ASSERT_FALSE(ours.isEmpty());
    EXPECT_EQ(ours.x, expected.x);
    EXPECT_EQ(ours.y, expected.y);
    ASSERT_EQ(ours.pixels.width(), expected.pixels.width());
    ASSERT_EQ(ours.pixels.height(), expected.pixels.height());
    ASSERT_EQ(ours.pixels.format(), PixelFormat::bgra32Premultiplied);
    EXPECT_EQ(firstDifference(ours.pixels, expected.pixels), "");
    // Not an empty picture matching an empty one: some of it is shaded.
    double darkest = 0;
    cv::Mat bgra = matView(ours.pixels), alpha;
    cv::extractChannel(bgra, alpha, 3);
    cv::minMaxLoc(alpha, nullptr, &darkest);
    EXPECT_GT(darkest, 0);
  }
}

}  // namespace
}  // namespace qv
