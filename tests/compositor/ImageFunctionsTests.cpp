// The image functions the compositor's layers share: opacity, rounded shapes and
// clips, stacking two images, scaling into a rectangle.

#include "compositor/ImageFunctions.h"
#include "imaging/Imaging.h"
#include "imaging/PixelChecks.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

using test::alphaAt;
using test::channelDistance;
using test::opaque;

TEST(WithOpacity, ScalesAlphaBelowTheOpaqueThresholdAndGivesNothingAtZero) {
  struct Case {
    double alpha;
    bool unchanged;  // the very same pixels come back
    int expectedAlpha;  // -1: nothing at all
  };
  // The opaque threshold lies above 0.998 and no higher than 0.999: 0.998 x 255 is 254.49, so that
  // row expects 254. Values above 1 count as opaque. NaN compares false with everything, so a
  // plain test for alpha <= 0 would let it through; it must give nothing, like zero.
  const std::vector<Case> cases{
      {1.0, true, 255}, {0.999, true, 255}, {5.0, true, 255}, {0.998, false, 254},
      {0.5, false, 128}, {0.0, false, -1},  {-0.5, false, -1}, {std::nan(""), false, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.alpha);
    // An origin away from (0, 0) lets the extent check below catch a result that has lost its
    // place.
    const PlacedImage source{test::filled(4, 4, opaque(0x8040C0)), 3, 7};
    const PlacedImage result = withOpacity(source, c.alpha);
    EXPECT_EQ(pixelAt(source.pixels, 1, 1), opaque(0x8040C0));  // a shared source is never written
    if (c.expectedAlpha < 0) {
      EXPECT_TRUE(result.isEmpty());
      // An empty result has no pixels for the remaining checks to read.
      continue;
    }
    EXPECT_EQ(result.pixels == source.pixels, c.unchanged);
    EXPECT_EQ(result.extent(), source.extent());
    EXPECT_LE(std::abs(alphaAt(result.pixels, 1, 1) - c.expectedAlpha), 1);
  }
}

TEST(WithOpacity, WorksInPlaceOnPixelsNobodyElseHolds) {
  PlacedImage image{test::filled(2, 2, opaque(0xFFFFFF)), 0, 0};
  // The address is read before the move, since image can't be relied on afterwards. The move
  // leaves the pixels with a single holder, so they may be overwritten where they are; equal
  // addresses show that no copy was made.
  const uint8_t* memory = image.pixels.data();
  const PlacedImage faded = withOpacity(std::move(image), 0.5);
  EXPECT_EQ(faded.pixels.data(), memory);
}

TEST(RoundedRectImage, HonoursTheRadiusLimits) {
  const QColor green(0, 200, 0);
  struct Case {
    const char* name;
    Rect rect;
    double radius;
    IntRect extent;
    int cornerAlpha;  // at the buffer's top-left pixel; -1: only "below 255"
  };
  // A radius of 0.6 cuts off only about 0.08 of the corner pixel, so that row asks for no exact
  // alpha. With radius 8 the corner pixel lies wholly outside the arc. A rectangle from 10.5 to
  // 50.5 touches pixels 10 to 50, which makes 41 columns, the outer ones half covered: 0.5 x 255
  // is about 128.
  const std::vector<Case> cases{
      {"0.5 px is square", {10, 20, 40, 30}, 0.5, {10, 20, 40, 30}, 255},
      {"0 is square", {10, 20, 40, 30}, 0, {10, 20, 40, 30}, 255},
      {"just above 0.5 rounds", {10, 20, 40, 30}, 0.6, {10, 20, 40, 30}, -1},
      {"a real radius clears the corner", {10, 20, 40, 30}, 8, {10, 20, 40, 30}, 0},
      {"half-pixel edges are half covered", {10.5, 20, 40, 30}, 0, {10, 20, 41, 30}, 128},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PlacedImage image = roundedRectImage(green, c.rect, c.radius);
    ASSERT_FALSE(image.isEmpty());
    EXPECT_EQ(image.extent(), c.extent);
    const int corner = alphaAt(image.pixels, 0, 0);
    if (c.cornerAlpha < 0) EXPECT_LT(corner, 255);
    else EXPECT_LE(std::abs(corner - c.cornerAlpha), 1);
    EXPECT_EQ(pixelAt(image.pixels, c.extent.width / 2, c.extent.height / 2), opaque(0x00C800));
  }
  // A radius past half the shorter side is held there.
  const PlacedImage capped = roundedRectImage(green, {0, 0, 40, 30}, 1000);
  // Half the shorter side of 40 x 30 is 15, so a radius of 1000 must give the very same pixels.
  const PlacedImage half = roundedRectImage(green, {0, 0, 40, 30}, 15);
  EXPECT_EQ(test::bufferDistance(capped.pixels, half.pixels), 0);
  EXPECT_TRUE(roundedRectImage(green, {0, 0, 0, 30}, 4).isEmpty());
}

// 60 x 40 at (0, 0): grey, with a red mark in its top-left corner (buffer rows
// 0...9, i.e. image space y 30...40).
PlacedImage markedPicture() {
  PlacedImage image{test::filled(60, 40, opaque(0x808080)), 0, 0};
  // The matrix is a view, so writing through it changes the image itself. Its channels run blue,
  // green, red, alpha, which makes this value opaque red.
  matView(image.pixels)(cv::Rect(0, 0, 10, 10)).setTo(cv::Scalar(0, 0, 255, 255));
  return image;
}

TEST(ClipToRoundedRect, CutsInImageSpaceAndRoundsOnlyAboveHalfAPixel) {
  const PlacedImage source = markedPicture();
  struct Case {
    const char* name;
    Rect rect;
    double radius;
    IntRect extent;
    bool cornerClear;
    uint32_t inside;  // at the middle of the result
  };
  // The rectangle reaching past the picture is cut to x 40...60, y 20...40. The result's top-left
  // pixel then lies halfway up the rectangle's left side, away from any rounded corner, and stays
  // filled. A square crop moves its edges to whole pixels instead of leaving them half covered:
  // 10.4 goes to 10 and 10.6 to 11.
  const std::vector<Case> cases{
      {"square crop of the top-left", {0, 30, 10, 10}, 0.5, {0, 30, 10, 10}, false, opaque(0xFF0000)},
      {"rounded crop of the top-left", {0, 30, 10, 10}, 4, {0, 30, 10, 10}, true, opaque(0xFF0000)},
      {"square crop of the bottom-left", {0, 0, 10, 10}, 0, {0, 0, 10, 10}, false, opaque(0x808080)},
      {"rounded, reaching past the picture", {40, 20, 40, 40}, 6, {40, 20, 20, 20}, false, opaque(0x808080)},
      {"square crop snaps to the nearest pixels", {10.4, 10.6, 20, 10}, 0, {10, 11, 20, 10}, false, opaque(0x808080)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PlacedImage clipped = clipToRoundedRect(source, c.rect, c.radius);
    ASSERT_FALSE(clipped.isEmpty());
    EXPECT_EQ(clipped.extent(), c.extent);
    EXPECT_EQ(alphaAt(clipped.pixels, 0, 0) == 0, c.cornerClear);
    EXPECT_EQ(pixelAt(clipped.pixels, c.extent.width / 2, c.extent.height / 2), c.inside);
  }
  EXPECT_EQ(pixelAt(source.pixels, 0, 0), opaque(0xFF0000));  // the shared source is untouched
  // A rectangle that misses the picture altogether gives an empty image.
  EXPECT_TRUE(clipToRoundedRect(source, {100, 100, 5, 5}, 2).isEmpty());
}

TEST(Composited, LaysTheTopImageOverTheBottomOnTheirUnitedExtent) {
  const PlacedImage bottom{test::filled(10, 10, opaque(0x0000FF)), 0, 0};
  const PlacedImage top{test::filled(10, 10, opaque(0xFF0000)), 5, 5};
  // The opacity applies to the top image alone. Results are premultiplied: red at half opacity
  // over nothing is 0x80800000, with the red channel scaled along with alpha.
  const PlacedImage result = composited(top, bottom, 0.5);
  ASSERT_EQ(result.extent(), (IntRect{0, 0, 15, 15}));
  // Image space (7, 7) is buffer (7, 7) of a 15-high extent: both images.
  EXPECT_LE(channelDistance(pixelAt(result.pixels, 7, 7), opaque(0x80007F)), 1);
  // Top-left of the buffer is image space (0, 14): only the top image, at half.
  EXPECT_LE(channelDistance(pixelAt(result.pixels, 12, 1), 0x80800000u), 1);
  // Bottom-left: only the bottom image.
  EXPECT_EQ(pixelAt(result.pixels, 1, 13), opaque(0x0000FF));
  // Buffer (12, 13) is image space (12, 1), inside the united extent but covered by neither image,
  // so it must be fully transparent.
  EXPECT_EQ(pixelAt(result.pixels, 12, 13), 0u);
  // With the top at zero opacity the bottom comes back as it was, not enlarged to the united
  // extent.
  EXPECT_EQ(composited(top, bottom, 0).pixels, bottom.pixels);
}

TEST(ScaledInto, FillsTheRectangleAndKeepsWholeMatchesAsTheyAre) {
  const PixelBuffer picture = test::filled(20, 10, opaque(0x336699));
  // The size matches and the origin is whole, so no resampling is needed and the pixels can be
  // passed on unchanged.
  const PlacedImage same = scaledInto(picture, {5, 5, 20, 10});
  EXPECT_EQ(same.pixels, picture);
  EXPECT_EQ(same.extent(), (IntRect{5, 5, 20, 10}));

  const PlacedImage doubled = scaledInto(picture, {0, 0, 40, 20});
  EXPECT_EQ(doubled.extent(), (IntRect{0, 0, 40, 20}));
  // The last pixel keeps its full colour and alpha, so enlarging must not blend the picture's
  // border with transparency.
  EXPECT_EQ(pixelAt(doubled.pixels, 39, 19), opaque(0x336699));

  // The rectangle spans x 0.5 to 10.5, so it touches 11 columns. The first is half covered, giving
  // an alpha near 128, while column 5 lies fully inside and stays opaque.
  const PlacedImage shifted = scaledInto(picture, {0.5, 0, 10, 5});
  EXPECT_EQ(shifted.extent(), (IntRect{0, 0, 11, 5}));
  EXPECT_NEAR(alphaAt(shifted.pixels, 0, 2), 128, 2);
  EXPECT_EQ(alphaAt(shifted.pixels, 5, 2), 255);
}

}  // namespace
}  // namespace qv
