#include "Synthetic.h"

#include "imaging/Imaging.h"
#include "takes/FrameFitter.h"

#include <gtest/gtest.h>

using namespace qv;
using namespace qv::test;

namespace {

constexpr uint32_t black = 0xFF000000u;
constexpr uint32_t blue = 0xFF0000C8u;   // main colour of the frames below
constexpr uint32_t red = 0xFFFF0000u;    // their top-left quadrant

PixelBuffer source(int w, int h) { return markedFrame(w, h, {0, 0, 200}, {255, 0, 0}); }

}  // namespace

TEST(FrameFitter, AFrameOfTheTargetSizeOrAnEmptyTargetIsPassedOnWithoutACopy) {
  FrameFitter fitter;
  const PixelBuffer frame = source(64, 36);
  for (auto [w, h] : {std::pair{64, 36}, std::pair{0, 36}, std::pair{64, -1}}) {
    const auto out = fitter.fit(frame, w, h);
    ASSERT_TRUE(out);
    EXPECT_TRUE(*out == frame) << w << "x" << h;  // the same pixels, not a copy
  }
  EXPECT_FALSE(fitter.fit(PixelBuffer(), 64, 36));
  EXPECT_FALSE(fitter.fit(PixelBuffer::make(8, 8, PixelFormat::oneComponent8), 64, 36));
}

// Into a 1920 × 1080 movie: a same-aspect frame fills it; a square one is
// scaled to 1080 × 1080 and placed 420 pixels from the left over black.
TEST(FrameFitter, FitsCentredOverBlackKeepingTheAspect) {
  struct Row {
    int w, h;          // source
    int x0, y0, x1, y1;  // where the picture lands (exclusive ends)
  };
  const Row rows[] = {
      {1280, 720, 0, 0, 1920, 1080},    // scaled by 1.5, fills exactly
      {3840, 2160, 0, 0, 1920, 1080},   // scaled down by 2
      {1000, 1000, 420, 0, 1500, 1080}, // scaled by 1.08, bars left and right
      {1920, 540, 0, 270, 1920, 810},   // wider: bars above and below
  };
  FrameFitter fitter;
  for (const Row& r : rows) {
    const auto out = fitter.fit(source(r.w, r.h), 1920, 1080);
    ASSERT_TRUE(out) << r.w;
    ASSERT_EQ(out->width(), 1920);
    ASSERT_EQ(out->height(), 1080);
    const int midY = (r.y0 + r.y1) / 2;
    const int midX = (r.x0 + r.x1) / 2;
    // Inside: the marked quadrant stays top-left, the rest is the main colour.
    EXPECT_EQ(pixelAt(*out, r.x0 + 4, r.y0 + 4), red) << r.w;
    EXPECT_EQ(pixelAt(*out, r.x1 - 5, r.y1 - 5), blue) << r.w;
    EXPECT_EQ(pixelAt(*out, r.x1 - 5, r.y0 + 4), blue) << r.w;
    EXPECT_EQ(pixelAt(*out, r.x0 + 4, r.y1 - 5), blue) << r.w;
    // Outside: opaque black, right up to the picture's edge.
    if (r.x0 > 0) {
      EXPECT_EQ(pixelAt(*out, 0, midY), black) << r.w;
      EXPECT_EQ(pixelAt(*out, r.x0 - 1, midY), black) << r.w;
      EXPECT_EQ(pixelAt(*out, r.x1, midY), black) << r.w;
      EXPECT_EQ(pixelAt(*out, 1919, midY), black) << r.w;
      EXPECT_NE(pixelAt(*out, r.x0, midY), black) << r.w;
      EXPECT_NE(pixelAt(*out, r.x1 - 1, midY), black) << r.w;
    }
    if (r.y0 > 0) {
      EXPECT_EQ(pixelAt(*out, midX, 0), black) << r.w;
      EXPECT_EQ(pixelAt(*out, midX, r.y0 - 1), black) << r.w;
      EXPECT_EQ(pixelAt(*out, midX, r.y1), black) << r.w;
      EXPECT_EQ(pixelAt(*out, midX, 1079), black) << r.w;
      EXPECT_NE(pixelAt(*out, midX, r.y0), black) << r.w;
    }
  }
}

TEST(FrameFitter, AnOddFrameGoesUnscaledIntoTheEvenSizeWithABlackEdge) {
  FrameFitter fitter;
  PixelBuffer frame = source(33, 21);
  const auto out = fitter.fit(frame, 34, 22);
  ASSERT_TRUE(out);
  for (int y = 0; y < 21; ++y)
    for (int x = 0; x < 33; ++x) ASSERT_EQ(pixelAt(*out, x, y), pixelAt(frame, x, y)) << x << "," << y;
  for (int y = 0; y < 22; ++y) EXPECT_EQ(pixelAt(*out, 33, y), black);
  for (int x = 0; x < 34; ++x) EXPECT_EQ(pixelAt(*out, x, 21), black);
}

TEST(FrameFitter, ReusedBuffersCarryNothingOfAnEarlierFrame) {
  FrameFitter fitter;
  // A frame that fills the target, then one that leaves bars where the first was.
  for (int i = 0; i < 8; ++i) {
    const auto full = fitter.fit(source(32, 18), 64, 36);
    ASSERT_TRUE(full);
  }
  const auto square = fitter.fit(source(20, 20), 64, 36);
  ASSERT_TRUE(square);
  EXPECT_EQ(pixelAt(*square, 2, 18), black);
  EXPECT_EQ(pixelAt(*square, 61, 18), black);
}
