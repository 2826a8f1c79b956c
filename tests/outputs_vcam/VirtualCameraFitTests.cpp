// Fitting a program frame into the camera's 1920 x 1080 picture: where the
// frame goes for each fit and margin, and what the pixels around it show.

#include "imaging/Imaging.h"
#include "outputs/VirtualCameraBackground.h"
#include "outputs/VirtualCameraPlacement.h"
#include "outputs/VirtualCameraSink.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace qv::test {
namespace {

PixelBuffer solid(int w, int h, uint32_t argb) {
  PixelBuffer b = PixelBuffer::make(w, h);
  fill(b, argb);
  return b;
}

// Channel values of the background's darkening (1.2 stops in linear light),
// worked out by hand from the sRGB curves.
constexpr uint8_t darkened200 = 137, darkened100 = 67, darkened255 = 176;

uint32_t opaque(uint8_t r, uint8_t g, uint8_t b) { return 0xFF000000u | (uint32_t(r) << 16) | (uint32_t(g) << 8) | b; }

TEST(VirtualCameraFit, PlacementsForEachFitAndMargin) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Row {
    const char* name;
    int w, h;
    bool center43;
    double mx, my;
    Rect target;
    Rect foreground;
    bool passThrough;
  };
  const Row rows[] = {
      {"full, no margins", 1920, 1080, false, 0, 0, {0, 0, 1920, 1080}, {0, 0, 1920, 1080}, true},
      {"full, 0.1", 1920, 1080, false, 0.1, 0.1, {192, 108, 1536, 864}, {192, 108, 1536, 864}, false},
      {"margins above 0.2 are 0.2", 1920, 1080, false, 0.5, 0.5, {384, 216, 1152, 648}, {384, 216, 1152, 648}, false},
      {"negative and NaN margins are 0", 1920, 1080, false, -0.3, nan, {0, 0, 1920, 1080}, {0, 0, 1920, 1080}, true},
      {"halves round away from zero", 1920, 1080, true, 1.0 / 64, 0.0625, {263, 68, 1394, 944}, {263, 147.9375, 1394, 784.125}, false},
      {"center43", 1920, 1080, true, 0, 0, {240, 0, 1440, 1080}, {240, 135, 1440, 810}, false},
      {"center43 with margins", 1920, 1080, true, 0.1, 0.05, {384, 54, 1152, 972}, {384, 216, 1152, 648}, false},
      {"a smaller frame is never passed through", 1280, 720, false, 0, 0, {0, 0, 1920, 1080}, {0, 0, 1920, 1080}, false},
      {"portrait, full", 1080, 1920, false, 0, 0, {0, 0, 1920, 1080}, {656.25, 0, 607.5, 1080}, false},
      {"4:3 in center43 fills the area", 1440, 1080, true, 0, 0, {240, 0, 1440, 1080}, {240, 0, 1440, 1080}, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const VirtualCameraPlacement p = virtualCameraPlacement(row.w, row.h, row.center43, row.mx, row.my);
    EXPECT_EQ(p.target, row.target);
    EXPECT_EQ(p.foreground, row.foreground);
    EXPECT_EQ(p.passThrough, row.passThrough);
    // The covering copy fills the picture in both directions and is centred.
    EXPECT_GE(row.w * p.coverScale, 1920 - 1e-9);
    EXPECT_GE(row.h * p.coverScale, 1080 - 1e-9);
    EXPECT_NEAR(p.coverOrigin.x * 2 + row.w * p.coverScale, 1920, 1e-9);
    EXPECT_NEAR(p.coverOrigin.y * 2 + row.h * p.coverScale, 1080, 1e-9);
  }
}

TEST(VirtualCameraFit, TheCameraSizedFrameWithoutMarginsIsTheSameBuffer) {
  VirtualCameraSink sink("/nonexistent/socket");
  const PixelBuffer frame = solid(1920, 1080, opaque(10, 20, 30));
  EXPECT_EQ(sink.fitFrame(frame, false, 0, 0), frame);
  const PixelBuffer fitted = sink.fitFrame(frame, false, 0.1, 0);
  ASSERT_FALSE(fitted.isNull());
  EXPECT_FALSE(fitted == frame);
  EXPECT_EQ(fitted.width(), 1920);
  EXPECT_EQ(fitted.height(), 1080);
  EXPECT_TRUE(sink.fitFrame(PixelBuffer{}, false, 0, 0).isNull());
}

TEST(VirtualCameraFit, TheFrameSitsInItsPlaceOverADarkenedCopy) {
  struct Row {
    const char* name;
    int w, h;
    bool center43;
    double mx, my;
    std::vector<std::pair<int, int>> inside;   // show the frame's colour
    std::vector<std::pair<int, int>> outside;  // show the darkened colour
  };
  const Row rows[] = {
      {"full with margins", 1920, 1080, false, 0.1, 0.1, {{960, 540}, {193, 109}, {1726, 970}}, {{10, 10}, {960, 50}, {1900, 1070}, {100, 540}}},
      {"center43", 1920, 1080, true, 0, 0, {{960, 540}, {241, 136}, {1678, 943}}, {{960, 60}, {960, 1020}, {100, 540}, {1850, 540}}},
      {"portrait", 1080, 1920, false, 0, 0, {{960, 540}, {660, 5}, {1260, 1075}}, {{300, 540}, {1700, 100}}},
      {"small landscape", 640, 360, false, 0.2, 0, {{960, 540}, {385, 300}}, {{100, 540}, {1800, 540}}},
      {"4K, from its halving", 3840, 2160, false, 0.1, 0.1, {{960, 540}, {193, 109}, {1726, 970}}, {{10, 10}, {1900, 1070}}},
      {"odd-sized, edges between pixels", 1001, 563, true, 0.05, 0.05, {{960, 540}, {313, 177}, {1606, 902}}, {{100, 540}, {1800, 540}, {960, 100}}},
      {"one pixel", 1, 1, false, 0, 0, {{960, 540}, {421, 1}, {1498, 1078}}, {{100, 540}, {1800, 540}}},
      {"three pixels in a row", 3, 1, false, 0.2, 0.2, {{960, 540}, {385, 540}, {1534, 540}}, {{960, 100}, {960, 1000}, {100, 540}}},
  };
  VirtualCameraSink sink("/nonexistent/socket");
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const PixelBuffer out = sink.fitFrame(solid(row.w, row.h, opaque(200, 100, 255)), row.center43, row.mx, row.my);
    ASSERT_FALSE(out.isNull());
    for (auto [x, y] : row.inside) EXPECT_EQ(pixelAt(out, x, y), opaque(200, 100, 255)) << x << "," << y;
    for (auto [x, y] : row.outside)
      EXPECT_EQ(pixelAt(out, x, y), opaque(darkened200, darkened100, darkened255)) << x << "," << y;
  }
}

TEST(VirtualCameraFit, AnEdgeInTheFrameLandsWhereTheScaleTakesIt) {
  // Red left of source column `edge`, black right of it. Across the picture
  // row through the middle, each pixel samples the frame at its centre's place
  // (bilinear, between the two nearest pixels of the frame or, for a frame
  // twice the box's size or more, of its halving).
  struct Row {
    const char* name;
    int w, h;
    bool center43;
    double margin;
    int edge, halvings;
  };
  const Row rows[] = {
      {"1080p into the full picture with margins", 1920, 1080, false, 0.1, 600, 0},
      {"a small frame enlarged", 640, 360, false, 0, 200, 0},
      {"4K, from its halving", 3840, 2160, false, 0.1, 1200, 1},
      {"4K into the 4:3 area with margins", 3840, 2160, true, 0.2, 1200, 1},
  };
  VirtualCameraSink sink("/nonexistent/socket");
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    PixelBuffer frame = solid(row.w, row.h, opaque(0, 0, 0));
    for (int y = 0; y < row.h; ++y) std::fill_n(reinterpret_cast<uint32_t*>(frame.row(y)), row.edge, opaque(255, 0, 0));
    const PixelBuffer out = sink.fitFrame(frame, row.center43, row.margin, row.margin);
    ASSERT_FALSE(out.isNull());
    const Rect fg = virtualCameraPlacement(row.w, row.h, row.center43, row.margin, row.margin).foreground;
    const double k = 1 << row.halvings, edge = row.edge / k;
    const int landing = int(fg.x + row.edge * fg.width / row.w);
    for (int x = landing - 3; x <= landing + 3; ++x) {
      const double u = ((x + 0.5 - fg.x) * row.w / fg.width) / k - 0.5;
      const double i = std::floor(u), f = u - i;
      const double expected = 255 * ((i < edge ? 1 - f : 0) + (i + 1 < edge ? f : 0));
      EXPECT_NEAR(double((pixelAt(out, x, 540) >> 16) & 0xFF), expected, 2) << x;
    }
  }
}

TEST(VirtualCameraFit, APortraitFramesHalfPixelEdgesArePartlyCovered) {
  VirtualCameraSink sink("/nonexistent/socket");
  const PixelBuffer out = sink.fitFrame(solid(1080, 1920, opaque(255, 255, 255)), false, 0, 0);
  // The frame spans x 656.25 ... 1263.75: the edge pixels mix frame and background.
  for (int x : {656, 1263}) {
    const uint32_t red = (pixelAt(out, x, 540) >> 16) & 0xFF;
    EXPECT_GT(red, darkened255) << x;
    EXPECT_LT(red, 255u) << x;
  }
}

TEST(VirtualCameraFit, AMarkNearTheTopLeftStaysAtTheTopLeft) {
  PixelBuffer frame = solid(1920, 1080, opaque(0, 0, 0));
  // A red block in the frame's top-left corner, 10 % of each side.
  for (int y = 0; y < 108; ++y)
    for (int x = 0; x < 192; ++x) reinterpret_cast<uint32_t*>(frame.row(y))[x] = opaque(255, 0, 0);
  VirtualCameraSink sink("/nonexistent/socket");
  const PixelBuffer out = sink.fitFrame(frame, false, 0.1, 0.1);
  // The frame fills 192, 108, 1536 x 864 (scale 0.8): the block lands at 192...345, 108...194.
  EXPECT_EQ(pixelAt(out, 250, 150), opaque(255, 0, 0));
  EXPECT_EQ(pixelAt(out, 250, 930), opaque(0, 0, 0));
  EXPECT_EQ(pixelAt(out, 1650, 150), opaque(0, 0, 0));
  // Behind the frame, the copy is darkened and blurred: reddish top-left, black bottom-right.
  EXPECT_GT((pixelAt(out, 20, 20) >> 16) & 0xFF, 40u);
  EXPECT_EQ(pixelAt(out, 1900, 1070), opaque(0, 0, 0));
}

TEST(VirtualCameraFit, SeeThroughPartsOfTheFrameShowTheBackground) {
  // Left half clear, right half white: just left of the frame's middle the
  // frame shows nothing, and the blurred copy behind it shows the white's glow.
  PixelBuffer frame = solid(1920, 1080, opaque(255, 255, 255));
  for (int y = 0; y < 1080; ++y) std::fill_n(reinterpret_cast<uint32_t*>(frame.row(y)), 960, 0u);
  VirtualCameraSink sink("/nonexistent/socket");
  const PixelBuffer out = sink.fitFrame(frame, false, 0.1, 0.1);
  EXPECT_GT((pixelAt(out, 940, 540) >> 16) & 0xFF, 20u);
  EXPECT_EQ(pixelAt(out, 1500, 540), opaque(255, 255, 255));
}

TEST(VirtualCameraFit, TheBackgroundIsBlurred) {
  // Left half white, right half black: the background band above a centred 4:3
  // fit shows the edge softened over tens of pixels.
  PixelBuffer frame = solid(1920, 1080, opaque(0, 0, 0));
  for (int y = 0; y < 1080; ++y)
    for (int x = 0; x < 960; ++x) reinterpret_cast<uint32_t*>(frame.row(y))[x] = opaque(255, 255, 255);
  VirtualCameraSink sink("/nonexistent/socket");
  const PixelBuffer out = sink.fitFrame(frame, true, 0, 0);
  const auto red = [&](int x) { return int((pixelAt(out, x, 60) >> 16) & 0xFF); };
  EXPECT_EQ(red(100), darkened255);
  EXPECT_EQ(red(1900), 0);
  EXPECT_GT(red(960), 40);
  EXPECT_LT(red(960), darkened255 - 20);
  EXPECT_GT(red(990), 0);  // about one sigma past the edge, still lit
  EXPECT_LT(red(930), darkened255);
}

TEST(VirtualCameraFit, TheBackgroundIsTheFrameBlurredWithSigma36) {
  // Upright stripes, so the blur is the same on every row: a wide band and a
  // thin line. Beside a centred 4:3 fit the background shows the frame (its
  // covering copy is the frame itself) blurred and darkened; each pixel is
  // checked against a Gaussian of sigma 36 worked in doubles at full size.
  const auto lit = [](int x) { return (x >= 100 && x < 400) || (x >= 1500 && x < 1510); };
  PixelBuffer frame = solid(1920, 1080, opaque(0, 0, 0));
  for (int y = 0; y < 1080; ++y)
    for (int x = 0; x < 1920; ++x)
      if (lit(x)) reinterpret_cast<uint32_t*>(frame.row(y))[x] = opaque(255, 255, 255);
  VirtualCameraSink sink("/nonexistent/socket");
  const PixelBuffer out = sink.fitFrame(frame, true, 0, 0);
  ASSERT_FALSE(out.isNull());
  const double sigma = 36;
  const int reach = int(4 * sigma);
  int worst = 0;
  for (int x = 0; x < 1920; ++x) {
    if (x >= 240 && x < 1680) continue;  // the frame itself
    double sum = 0, weights = 0;
    for (int t = -reach; t <= reach; ++t) {
      const double w = std::exp(-t * t / (2 * sigma * sigma));
      sum += w * (lit(std::clamp(x + t, 0, 1919)) ? 255 : 0);
      weights += w;
    }
    const int expected = VirtualCameraBackground::darkened(uint8_t(std::lround(sum / weights)));
    for (int y : {3, 540, 1076}) worst = std::max(worst, std::abs(int((pixelAt(out, x, y) >> 16) & 0xFF) - expected));
  }
  EXPECT_LE(worst, 2);
}

}  // namespace
}  // namespace qv::test
