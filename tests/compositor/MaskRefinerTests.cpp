// Refining the person mask against the camera picture.

#include "compositor/MaskRefiner.h"
#include "imaging/PixelChecks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace qv {
namespace {

PixelBuffer maskOf(int w, int h, uint8_t value) {
  PixelBuffer m = PixelBuffer::make(w, h, PixelFormat::oneComponent8);
  for (int y = 0; y < h; ++y) std::memset(m.row(y), value, std::size_t(w));
  return m;
}

TEST(MaskRefiner, LevelsFollowTightnessAndSoftness) {
  struct Case {
    double tightness, softness;
    RefineLevels expected;
  };
  const std::vector<Case> cases{
      {0.5, 0.5, {0.29, 0.395, 0.395}},
      {0, 0, {0.08, 0.12, 0.12}},
      {1, 1, {0.5, 0.67, 0.35}},   // lo held at 0.85 - width, so opaque is still reachable
      {3, 7, {0.5, 0.67, 0.35}},   // above 1 counts as 1
      {-1, -1, {0.08, 0.12, 0.12}},
      {0.35, 0.35, {0.227, 0.3125, 0.3125}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.tightness << ", " << c.softness);
    const RefineLevels l = refineLevels(c.tightness, c.softness);
    EXPECT_NEAR(l.width, c.expected.width, 1e-12);
    EXPECT_NEAR(l.tight, c.expected.tight, 1e-12);
    EXPECT_NEAR(l.lo, c.expected.lo, 1e-12);
  }
}

TEST(MaskRefiner, TheRadiusGrowsWithSoftnessAndFrameHeight) {
  struct Case {
    double softness, height, expected;
  };
  const std::vector<Case> cases{
      {0, 1080, 5}, {1, 1080, 15}, {0.5, 720, 20.0 / 3}, {0, 144, 2}, {-2, 1080, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.softness << " at " << c.height);
    EXPECT_NEAR(refineRadius(c.softness, c.height), c.expected, 1e-12);
  }
}

TEST(MaskRefiner, AFlatMaskGoesThroughTheRamp) {
  // On a flat picture the filter leaves a flat mask as it is; only the ramp acts.
  // Softness 0.5, tightness 0.5: up to 0.395 vanishes, from 0.685 up opaque.
  const PixelBuffer guide = test::filled(64, 36, test::opaque(0x808080));
  struct Case {
    uint8_t mask, expected;
  };
  const std::vector<Case> cases{{0, 0}, {100, 0}, {128, 94}, {160, 204}, {175, 255}, {255, 255}};
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.mask));
    const PixelBuffer out = refineMask(maskOf(16, 9, c.mask), guide, 0.5, 0.5);
    ASSERT_EQ(out.width(), 64);
    ASSERT_EQ(out.height(), 36);
    ASSERT_EQ(out.format(), PixelFormat::oneComponent8);
    EXPECT_NEAR(out.row(18)[32], c.expected, 1);
    EXPECT_NEAR(out.row(0)[0], c.expected, 1);
  }
}

TEST(MaskRefiner, EdgesSnapToThePicture) {
  // The picture's edge is sharp at x = 128; the mask's, a 16-wide mask stretched
  // 16 times with its edge a little to the right, is a ramp some 30 px wide.
  const int w = 256, h = 1080;
  PixelBuffer guide = test::filled(w, h, test::opaque(0x202020));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < 128; ++x) reinterpret_cast<uint32_t*>(guide.row(y))[x] = test::opaque(0xE0D0C0);
  PixelBuffer mask = maskOf(16, 9, 0);
  for (int y = 0; y < 9; ++y)
    for (int x = 0; x < 16; ++x) mask.row(y)[x] = x < 8 ? 255 : x == 8 ? 70 : 0;
  const PixelBuffer stretched = refineMask(mask, test::filled(w, h, test::opaque(0x808080)), 0.35, 0.35);
  const PixelBuffer refined = refineMask(mask, guide, 0.35, 0.35);
  auto crossing = [&](const PixelBuffer& m) {
    int x = 0;
    while (x < w && m.row(540)[x] >= 128) ++x;
    return x;
  };
  auto steepestStep = [&](const PixelBuffer& m) {
    int most = 0;
    for (int x = 1; x < w; ++x) most = std::max(most, std::abs(int(m.row(540)[x]) - int(m.row(540)[x - 1])));
    return most;
  };
  EXPECT_GE(crossing(stretched), 131);
  EXPECT_NEAR(crossing(refined), 128, 1);  // moved onto the picture's edge
  EXPECT_LE(steepestStep(stretched), 45);
  EXPECT_GE(int(refined.row(540)[127]) - int(refined.row(540)[128]), 80);  // a step where the picture has one
  EXPECT_EQ(refined.row(540)[100], 255);
  EXPECT_EQ(refined.row(540)[160], 0);
}

TEST(MaskRefiner, EveryColumnIsRefinedAlikeWhateverTheWidth) {
  // A picture and mask that change only from top to bottom: every pixel of a row
  // must come out the same, the last few columns (which a 16-pixel stride
  // doesn't reach) included. Rows: dark red over a light blue-grey of the same
  // brightness, the mask's edge a little below the picture's.
  for (const int w : {53, 64, 301}) {
    SCOPED_TRACE(w);
    const int h = 90;
    PixelBuffer guide = test::filled(w, h, test::opaque(0x3C95C8));
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < w; ++x) reinterpret_cast<uint32_t*>(guide.row(y))[x] = test::opaque(0xBE6E3C);
    PixelBuffer mask = maskOf(w, h, 0);
    for (int y = 0; y < 46; ++y) std::memset(mask.row(y), y < 38 ? 255 : 140, std::size_t(w));
    const PixelBuffer out = guidedRefine(mask, guide, 6, refineLevels(0.35, 0.35));
    ASSERT_EQ(out.width(), w);
    for (int y = 0; y < h; ++y)
      for (int x = 1; x < w; ++x) ASSERT_EQ(out.row(y)[x], out.row(y)[0]) << "row " << y << ", column " << x;
    EXPECT_EQ(out.row(10)[0], 255);
    EXPECT_EQ(out.row(80)[0], 0);
    EXPECT_LE(out.row(44)[w - 1], 30);  // the mask's soft rim on the wall is cut back to the picture's edge
  }
}

TEST(MaskRefiner, MismatchedBuffersAreRefused) {
  const PixelBuffer guide = test::filled(32, 18, test::opaque(0x808080));
  const PixelBuffer mask = maskOf(32, 18, 200);
  const RefineLevels levels = refineLevels(0.35, 0.35);
  PixelBuffer out = maskOf(32, 18, 7);
  struct Case {
    const char* what;
    PixelBuffer mask, guide;
  };
  const std::vector<Case> cases{
      {"mask of another size", maskOf(16, 9, 200), guide},
      {"a colour picture as the mask", guide, guide},
      {"a mask as the guide", mask, maskOf(32, 18, 90)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_FALSE(guidedRefine(c.mask, c.guide, 4, levels, out));
    EXPECT_EQ(out.row(5)[5], 7);  // untouched
  }
  PixelBuffer wrongOut = maskOf(16, 9, 7);
  EXPECT_FALSE(guidedRefine(mask, guide, 4, levels, wrongOut));
  EXPECT_TRUE(guidedRefine(mask, guide, 4, levels, out));
}

TEST(MaskRefiner, TinyPicturesAndAnyRadiusAreRefined) {
  // A flat mask on a flat picture stays flat whatever the size and radius; the
  // cases reach the smallest reduced copies and kernels wider than the picture.
  struct Case {
    int w, h;
    double radius;
  };
  const std::vector<Case> cases{{1, 1, 2},     {2, 3, 2},        {7, 5, 40},          {17, 9, 1e9},
                                {640, 8, 300}, {1920, 1080, 1e6}, {64, 36, std::nan("")}, {64, 36, -5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " radius " << c.radius);
    const PixelBuffer out =
        guidedRefine(maskOf(c.w, c.h, 160), test::filled(c.w, c.h, test::opaque(0x406080)), c.radius,
                     refineLevels(0.5, 0.5));
    ASSERT_EQ(out.width(), c.w);
    ASSERT_EQ(out.height(), c.h);
    ASSERT_EQ(out.format(), PixelFormat::oneComponent8);
    for (int y = 0; y < c.h; y += std::max(1, c.h / 7))
      for (int x = 0; x < c.w; x += std::max(1, c.w / 7)) EXPECT_NEAR(out.row(y)[x], 204, 1);
  }
}

TEST(MaskRefiner, NothingToRefineGivesTheMaskBack) {
  const PixelBuffer mask = maskOf(16, 9, 90);
  EXPECT_TRUE(refineMask(mask, PixelBuffer(), 0.5, 0.5) == mask);
  EXPECT_TRUE(refineMask(PixelBuffer(), test::filled(8, 8, 0xFF000000), 0.5, 0.5).isNull());
}

}  // namespace
}  // namespace qv
