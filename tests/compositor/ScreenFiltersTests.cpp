// Placing one region of a captured frame onto the stage: the picture read
// through a view of the frame must equal the one made from a cut-out copy of
// the same pixels, edges included (the pixels just outside the region differ
// sharply, so a read past the region would show).

#include "compositor/ScreenFilters.h"
#include "imaging/ImageSpace.h"
#include "imaging/Imaging.h"
#include "imaging/PixelChecks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace qv {
namespace {

// Every pixel different, with a bright frame around a dark middle.
PixelBuffer patterned(int width, int height) {
  PixelBuffer b = PixelBuffer::make(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const bool rim = x < 8 || y < 8 || x >= width - 8 || y >= height - 8;
      const uint32_t r = rim ? 255 : (x * 7) % 200, g = rim ? 255 : (y * 13) % 200, bl = (x + y) % 256;
      reinterpret_cast<uint32_t*>(b.row(y))[x] = 0xFF000000u | (r << 16) | (g << 8) | bl;
    }
  return b;
}

// The region placed the way a copy of its pixels would place it.
PlacedImage placedFromCopy(const PixelBuffer& frame, const Rect& region, const Rect& target) {
  const IntRect box = IntRect::enclosing(target);
  const Rect from = bufferRect(region, Rect{0, 0, double(frame.width()), double(frame.height())});
  const IntRect take = IntRect::enclosing(from).intersected({0, 0, frame.width(), frame.height()});
  PixelBuffer source = cropped(frame, take);
  Rect s{from.x - take.x, from.y - take.y, from.width, from.height};
  const Rect to = bufferRect(target, box.rect());
  double sx = to.width / s.width, sy = to.height / s.height;
  if (sx < 0.5 || sy < 0.5) {
    const int w = std::max(1, int(std::ceil(source.width() * std::min(sx, 1.0))));
    const int h = std::max(1, int(std::ceil(source.height() * std::min(sy, 1.0))));
    const double fx = double(w) / source.width(), fy = double(h) / source.height();
    source = resized(source, w, h);
    s = {s.x * fx, s.y * fy, s.width * fx, s.height * fy};
    sx = to.width / s.width;
    sy = to.height / s.height;
  }
  const cv::Matx23d transform(sx, 0, (0.5 - s.x) * sx + to.x - 0.5, 0, sy, (0.5 - s.y) * sy + to.y - 0.5);
  return {warped(source, transform, box.width, box.height, Edges::clamp), box.x, box.y};
}

int differingPixels(const PixelBuffer& a, const PixelBuffer& b) {
  int n = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) n += pixelAt(a, x, y) != pixelAt(b, x, y);
  return n;
}

TEST(PlacedRegion, ReadsTheFrameInPlaceWithTheSamePixelsAsACopy) {
  const PixelBuffer frame = patterned(640, 360);
  struct Case {
    const char* name;
    Rect region;  // image space over the frame
    Rect target;  // image space over the stage
  };
  const std::vector<Case> cases{
      {"whole frame enlarged", {0, 0, 640, 360}, {100, 50, 1280, 720}},
      {"inner region, fractional edges", {100.3, 40.6, 200.5, 120.2}, {10.5, 20.25, 401, 240.7}},
      {"region at the top-right corner", {500, 260, 140, 100}, {0, 0, 280, 200}},
      {"strong reduction (averaged first)", {8, 8, 624, 344}, {3.5, 2.5, 150, 80}},
      {"mild reduction", {0, 0, 640, 360}, {0, 0, 400, 230}},
      {"region past the frame's edge", {600, 300, 100, 100}, {0, 0, 200, 200}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PlacedImage placed = placedRegion(frame, c.region, c.target);
    const PlacedImage expected = placedFromCopy(frame, c.region, c.target);
    ASSERT_FALSE(placed.isEmpty());
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_EQ(placed.extent(), expected.extent());
    ASSERT_EQ(placed.pixels.width(), expected.pixels.width());
    ASSERT_EQ(placed.pixels.height(), expected.pixels.height());
    EXPECT_EQ(differingPixels(placed.pixels, expected.pixels), 0);
  }
}

TEST(PlacedRegion, LeavesTheCapturedFrameUntouched) {
  PixelBuffer frame = patterned(320, 180);
  const PixelBuffer before = frame.deepCopy();
  const PlacedImage placed = placedRegion(frame, {20, 20, 100, 60}, {0, 0, 300, 180});
  ASSERT_FALSE(placed.isEmpty());
  EXPECT_FALSE(placed.pixels == frame);
  EXPECT_EQ(differingPixels(frame, before), 0);
}

TEST(PlacedRegion, EmptyRegionOrTargetGivesNothing) {
  const PixelBuffer frame = patterned(64, 64);
  EXPECT_TRUE(placedRegion(frame, {0, 0, 0, 10}, {0, 0, 10, 10}).isEmpty());
  EXPECT_TRUE(placedRegion(frame, {0, 0, 10, 10}, {0, 0, 0, 10}).isEmpty());
  EXPECT_TRUE(placedRegion(frame, {100, 100, 10, 10}, {0, 0, 10, 10}).isEmpty());
  EXPECT_TRUE(placedRegion(PixelBuffer{}, {0, 0, 10, 10}, {0, 0, 10, 10}).isEmpty());
}

TEST(PlacedRegion, HalvingForThePreviewLandsWhereAveragingDoes) {
  // Smooth ramps with a dark square: any shift of the picture shows at the
  // square's edges, and the two reductions agree on smooth parts.
  PixelBuffer frame = PixelBuffer::make(1280, 720);
  for (int y = 0; y < 720; ++y)
    for (int x = 0; x < 1280; ++x) {
      const bool square = x >= 400 && x < 720 && y >= 200 && y < 440;
      const uint32_t r = square ? 0 : x * 255 / 1279, g = square ? 0 : y * 255 / 719;
      reinterpret_cast<uint32_t*>(frame.row(y))[x] = 0xFF000000u | (r << 16) | (g << 8) | 0x80;
    }
  struct Case {
    const char* name;
    Rect region, target;
  };
  const std::vector<Case> cases{
      {"whole frame to a third", {0, 0, 1280, 720}, {0, 0, 427, 240}},
      {"inner region, fractional edges", {100.3, 40.6, 900.5, 600.2}, {10.5, 20.25, 201, 130.7}},
      {"to an eighth", {0, 0, 1280, 720}, {3, 4, 160, 90}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PlacedImage halved = placedRegion(frame, c.region, c.target, Reduction::halved);
    const PlacedImage averaged = placedRegion(frame, c.region, c.target, Reduction::averaged);
    ASSERT_FALSE(halved.isEmpty());
    EXPECT_EQ(halved.extent(), averaged.extent());
    ASSERT_EQ(halved.pixels.width(), averaged.pixels.width());
    ASSERT_EQ(halved.pixels.height(), averaged.pixels.height());
    int worst = 0;
    double sum = 0;
    for (int y = 0; y < halved.pixels.height(); ++y)
      for (int x = 0; x < halved.pixels.width(); ++x) {
        const int d = test::channelDistance(pixelAt(halved.pixels, x, y), pixelAt(averaged.pixels, x, y));
        worst = std::max(worst, d);
        sum += d;
      }
    EXPECT_LT(sum / (halved.pixels.width() * halved.pixels.height()), 2.0);
    EXPECT_LE(worst, 80) << "only at the square's edges, within a pixel";
  }
  // A mild reduction has nothing to halve: the two ways differ only in their
  // bilinear step. The warp rounds sample positions to 1/32 of a pixel, so at
  // the square's sharp edges the two may part by a few levels; a shift of a
  // pixel would part them by tens.
  const PlacedImage mild = placedRegion(frame, {0, 0, 1280, 720}, {0, 0, 900, 500}, Reduction::halved);
  const PlacedImage mildAveraged = placedRegion(frame, {0, 0, 1280, 720}, {0, 0, 900, 500});
  int worst = 0;
  for (int y = 0; y < 500; ++y)
    for (int x = 0; x < 900; ++x)
      worst = std::max(worst, test::channelDistance(pixelAt(mild.pixels, x, y), pixelAt(mildAveraged.pixels, x, y)));
  EXPECT_LE(worst, 4) << "a mild reduction lands where the warp puts it";
}

}  // namespace
}  // namespace qv
