// Placing one region of a captured frame onto the stage: the picture read
// through a view of the frame must equal the one made from a cut-out copy of
// the same pixels, edges included (the pixels just outside the region differ
// sharply, so a read past the region would show).

#include "compositor/ScreenFilters.h"
#include "imaging/ImageSpace.h"
#include "imaging/Imaging.h"
#include "imaging/PixelChecks.h"

#include <gtest/gtest.h>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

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

// ---- the zoom blur -----------------------------------------------------------

// What the zoom blur means: each pixel the mean of evenly spaced samples along
// its line towards the centre, from itself to `amount` percent of the way.
PixelBuffer meanOfSamples(const PixelBuffer& src, double amount, Point c, int samples) {
  cv::Mat sum(src.height(), src.width(), CV_32FC4, cv::Scalar::all(0));
  for (int i = 0; i < samples; ++i) {
    const double k = 1 - amount / 100.0 * i / (samples - 1);
    const cv::Matx23d inverse(k, 0, c.x * (1 - k) + 0.5 * k - 0.5, 0, k, c.y * (1 - k) + 0.5 * k - 0.5);
    cv::Mat sample;
    cv::warpAffine(matView(src), sample, cv::Mat(inverse), matView(src).size(), cv::INTER_LINEAR | cv::WARP_INVERSE_MAP,
                   cv::BORDER_REPLICATE);
    cv::accumulate(sample, sum);
  }
  PixelBuffer out = PixelBuffer::make(src.width(), src.height());
  cv::Mat dst = matView(out);
  sum.convertTo(dst, CV_8UC4, 1.0 / samples);
  return out;
}

// Squares of 16 pixels in colours that change across the picture: edges for the
// streaks to smear, no finer detail than a presenter's screen has.
PixelBuffer squares(int width, int height) {
  PixelBuffer b = PixelBuffer::make(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const bool on = ((x / 16) + (y / 16)) % 2 == 0;
      const uint32_t r = on ? 230 : 20, g = uint32_t(x * 255 / width), bl = uint32_t(y * 255 / height);
      reinterpret_cast<uint32_t*>(b.row(y))[x] = 0xFF000000u | (r << 16) | (g << 8) | bl;
    }
  return b;
}

// Over the whole pictures, or inside a band of `inset` pixels along their edges.
double meanDifference(const PixelBuffer& a, const PixelBuffer& b, int inset = 0) {
  const cv::Rect inner(inset, inset, a.width() - 2 * inset, a.height() - 2 * inset);
  cv::Mat diff;
  cv::absdiff(matView(a)(inner), matView(b)(inner), diff);
  const cv::Scalar m = cv::mean(diff);
  return (m[0] + m[1] + m[2]) / 3;
}

TEST(ZoomBlur, StreaksTowardsTheCentreAsTheMeanOfItsSamplesWould) {
  const PixelBuffer picture = squares(480, 270);
  const Point centre{300, 100};  // image space, y up
  struct Case {
    double amount;
    double most;  // mean difference per channel, in levels of 255
  };
  for (const Case c : {Case{1.5, 1.0}, Case{6, 2.5}, Case{18, 2.5}}) {
    SCOPED_TRACE(c.amount);
    PlacedImage blurred{picture, 0, 0};
    zoomBlur(blurred, c.amount, centre);
    ASSERT_EQ(blurred.pixels.width(), picture.width());
    ASSERT_EQ(blurred.pixels.height(), picture.height());
    const Point inBuffer = bufferPoint(centre, blurred.extent().rect());
    const PixelBuffer expected = meanOfSamples(picture, c.amount, inBuffer, 32);
    EXPECT_LT(meanDifference(blurred.pixels, expected), c.most);
    // It blurs: the sharp squares are further from it than the samples' mean is.
    EXPECT_GT(meanDifference(blurred.pixels, picture), 2 * meanDifference(blurred.pixels, expected));
  }
}

TEST(ZoomBlur, LeavesAFlatPictureAsItIsAndNothingForNoAmount) {
  PixelBuffer flat = PixelBuffer::make(200, 120);
  matView(flat).setTo(cv::Scalar(0xC0, 0x80, 0x30, 0xFF));
  PlacedImage blurred{flat, 0, 0};
  zoomBlur(blurred, 12, {50, 60});
  EXPECT_LT(meanDifference(blurred.pixels, flat), 0.01);
  const PixelBuffer sharp = squares(200, 120);
  PlacedImage untouched{sharp, 0, 0};
  zoomBlur(untouched, 0, {50, 60});
  EXPECT_EQ(untouched.pixels.data(), sharp.data()) << "no amount, no new picture";
}


// What the pan's motion blur means: each pixel the mean of the picture along a
// line of half-length `radius` through it, as one kernel drawn along the line.
// Within the line's length of an edge the blur repeats the edge's pixels in
// its own way, so the two are compared inside that band.
PixelBuffer meanAlongTheLine(const PixelBuffer& src, double radius, double angle) {
  const int half = int(std::ceil(radius));
  const int side = 2 * half + 1;
  cv::Mat kernel(side, side, CV_32F, cv::Scalar::all(0));
  const double dx = std::cos(angle), dy = -std::sin(angle);
  const int steps = 8 * half + 1;
  for (int i = 0; i < steps; ++i) {
    const double t = -radius + 2 * radius * i / (steps - 1);
    const double x = half + t * dx, y = half + t * dy;
    const int x0 = int(std::floor(x)), y0 = int(std::floor(y));
    const double fx = x - x0, fy = y - y0;
    const auto add = [&](int xx, int yy, double w) {
      if (xx >= 0 && yy >= 0 && xx < side && yy < side) kernel.at<float>(yy, xx) += float(w);
    };
    add(x0, y0, (1 - fx) * (1 - fy));
    add(x0 + 1, y0, fx * (1 - fy));
    add(x0, y0 + 1, (1 - fx) * fy);
    add(x0 + 1, y0 + 1, fx * fy);
  }
  kernel /= cv::sum(kernel)[0];
  PixelBuffer out = PixelBuffer::make(src.width(), src.height());
  cv::Mat dst = matView(out);
  cv::filter2D(matView(src), dst, -1, kernel, cv::Point(-1, -1), 0, cv::BORDER_REPLICATE);
  return out;
}

TEST(MotionBlur, SmearsAlongThePansLineAsItsMeanWould) {
  const PixelBuffer picture = squares(480, 270);
  struct Case {
    double radius, angle;
    double most;  // mean difference per channel; a long streak is drawn at half size
  };
  for (const Case c : {Case{1.5, 0.0, 1.5}, Case{6, 0.6, 1.5}, Case{24, 2.3, 2.5}}) {
    SCOPED_TRACE(c.radius);
    PlacedImage blurred{picture, 0, 0};
    motionBlur(blurred, c.radius, c.angle);
    const PixelBuffer expected = meanAlongTheLine(picture, c.radius, c.angle);
    const int band = int(std::ceil(2 * c.radius)) + 2;
    EXPECT_LT(meanDifference(blurred.pixels, expected, band), c.most);
    EXPECT_GT(meanDifference(blurred.pixels, picture, band), 2 * meanDifference(blurred.pixels, expected, band));
    // Nothing from beyond the picture comes in: it stays opaque to its edges.
    std::vector<cv::Mat> channels;
    cv::split(matView(blurred.pixels), channels);
    double least = 0;
    cv::minMaxLoc(channels[3], &least);
    EXPECT_GE(least, 254);
  }
}

// A zoom that moves and scales at once blurs both ways: the pan's mean of the
// zoom's. Short streaks give the bytes of the two blurs one after the other;
// long ones share one half-size picture, a few levels from the means.
TEST(ZoomAndMotionBlur, SmearsTowardsTheCentreAndAlongThePanAsBothMeansWould) {
  const PixelBuffer picture = squares(480, 270);
  const Point centre{300, 100};
  struct Case {
    double amount, radius, angle;
    double most;
  };
  for (const Case c : {Case{6, 4, 0.6, 2.0}, Case{18, 5, 2.3, 3.0}, Case{4, 16, 0.3, 3.5}, Case{18, 24, 1.2, 2.0}}) {
    SCOPED_TRACE(testing::Message() << c.amount << " % and " << c.radius << " px");
    PlacedImage both{picture, 0, 0};
    zoomAndMotionBlur(both, c.amount, centre, c.radius, c.angle);
    ASSERT_EQ(both.pixels.width(), picture.width());
    ASSERT_EQ(both.pixels.height(), picture.height());
    const PixelBuffer zoomed = meanOfSamples(picture, c.amount, bufferPoint(centre, both.extent().rect()), 32);
    const PixelBuffer expected = meanAlongTheLine(zoomed, c.radius, c.angle);
    const int band = int(std::ceil(2 * c.radius)) + 2;
    EXPECT_LT(meanDifference(both.pixels, expected, band), c.most);
    EXPECT_GT(meanDifference(both.pixels, zoomed, band), 2 * meanDifference(both.pixels, expected, band))
        << "the pan's streak is there too";
    if (c.amount < 10 && c.radius < 8) {
      PlacedImage oneThenOther{picture, 0, 0};
      zoomBlur(oneThenOther, c.amount, centre);
      motionBlur(oneThenOther, c.radius, c.angle);
      EXPECT_EQ(meanDifference(both.pixels, oneThenOther.pixels), 0);
    }
  }
}

}  // namespace
}  // namespace qv
