// The pixel operations, the image-space conversion and the canvas.

#include "imaging/Canvas.h"
#include "imaging/ImageSpace.h"
#include "imaging/Imaging.h"
#include "imaging/PixelChecks.h"
#include "imaging/PlacedImage.h"
#include "imaging/RoundedShape.h"

#include <QPainter>
#include <gtest/gtest.h>
#include <opencv2/imgproc.hpp>

#include <cmath>
#include <cstring>
#include <thread>
#include <vector>

namespace qv {
namespace {

using test::channelDistance;
using test::opaque;

TEST(ImageSpace, AMarkNearTheBottomLeftCornerLandsInTheBottomRowsOfTheBuffer) {
  // Image space runs up from the bottom: a 4 x 3 mark at (2, 1) of a 40 x 30
  // canvas covers buffer rows 26...28, near the bottom, and columns 2...5.
  Canvas canvas(PixelBuffer::make(40, 30));
  PlacedImage mark{test::filled(4, 3, opaque(0xFF0000)), 2, 1};
  canvas.draw(mark);
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < 40; ++x) {
      const bool inside = x >= 2 && x < 6 && y >= 26 && y < 29;
      // Pixels outside the mark must be exactly 0, so this also needs a new buffer to start out
      // clear.
      ASSERT_EQ(pixelAt(canvas.pixels(), x, y), inside ? opaque(0xFF0000) : 0u) << x << "," << y;
    }
  }
  // The flip measures from the rectangle's far edge: 30 - (1 + 3) = 26. The same formula turns 26
  // back into 1.
  const Rect r = bufferRect(Rect{2, 1, 4, 3}, canvas.extent());
  EXPECT_EQ(r, (Rect{2, 26, 4, 3}));
  EXPECT_EQ(imageRect(r, canvas.extent()), (Rect{2, 1, 4, 3}));
}

// The third case has an extent that doesn't start at zero: x is 12.5 - 10 = 2.5 and y is (2 + 4) -
// (3.25 + 1.5) = 1.25. The fractions are exact in binary, so the results can be compared for
// equality.
TEST(ImageSpace, ConversionsRoundTripInsideAnyExtent) {
  struct Case {
    Rect rect, extent;
    Rect buffer;
  };
  const std::vector<Case> cases{
      {{0, 0, 10, 5}, {0, 0, 100, 50}, {0, 45, 10, 5}},
      {{90, 45, 10, 5}, {0, 0, 100, 50}, {90, 0, 10, 5}},
      {{12.5, 3.25, 2, 1.5}, {10, 2, 8, 4}, {2.5, 1.25, 2, 1.5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.rect.x << "," << c.rect.y);
    EXPECT_EQ(bufferRect(c.rect, c.extent), c.buffer);
    EXPECT_EQ(imageRect(c.buffer, c.extent), c.rect);
    // A point has no height to take off, so it is converted separately from a rectangle's corner.
    // What is checked here is that the way back undoes the way there.
    const Point p = bufferPoint({c.rect.x, c.rect.y}, c.extent);
    EXPECT_EQ(imagePoint(p, c.extent), (Point{c.rect.x, c.rect.y}));
  }
  // A stage rectangle at the top of a 1080-high stage is at the top in image space too.
  EXPECT_EQ(stageToImage(Rect{10, 0, 100, 80}, 1080), (Rect{10, 1000, 100, 80}));
}

TEST(IntRect, EnclosesFractionalRectanglesWithoutGrowingOnRoundingNoise) {
  // The edges 0.5 to 10.5 and 1.2 to 4.2 widen to 0 to 11 and 1 to 5, so the height becomes 4
  // although the input is 3 high.
  EXPECT_EQ(IntRect::enclosing({0.5, 1.2, 10, 3}), (IntRect{0, 1, 11, 4}));
  // The right edge is 101.9999999999, which must end at 102 and give a width of 100.
  EXPECT_EQ(IntRect::enclosing({2, 3, 99.9999999999, 4}), (IntRect{2, 3, 100, 4}));
  // A width that is not a number has no enclosing integers and must come out as an empty
  // rectangle.
  EXPECT_TRUE(IntRect::enclosing({0, 0, std::nan(""), 3}).isEmpty());
  // The edges are rounded, not the size: 0.4 and 10.6 go to 0 and 11, so the width is 11 where
  // rounding 10.2 by itself would give 10.
  EXPECT_EQ(IntRect::nearest({0.4, 0.6, 10.2, 3}), (IntRect{0, 1, 11, 3}));
}

// Expected values follow source + destination x (1 - source alpha), with the source scaled by the
// opacity first. For the half-transparent green over blue, blue keeps 255 x (1 - 128/255) = 127,
// or 7F, and green is the source's own 80.
TEST(SourceOver, CompositesPremultipliedPixelsAtAnOpacity) {
  struct Case {
    const char* name;
    uint32_t src, dst;
    double alpha;
    uint32_t expected;
  };
  const std::vector<Case> cases{
      {"opaque source replaces", opaque(0x00FF00), opaque(0xFF0000), 1.0, opaque(0x00FF00)},
      {"0.999 counts as full", opaque(0x00FF00), opaque(0xFF0000), 0.999, opaque(0x00FF00)},
      {"half opacity mixes", opaque(0x00FF00), opaque(0xFF0000), 0.5, opaque(0x7F8000)},
      {"half-transparent source", 0x80008000u, opaque(0x0000FF), 1.0, opaque(0x00807F)},
      {"zero opacity draws nothing", opaque(0x00FF00), opaque(0xFF0000), 0.0, opaque(0xFF0000)},
      {"negative opacity draws nothing", opaque(0x00FF00), opaque(0xFF0000), -2.0, opaque(0xFF0000)},
      {"onto transparent", 0x80400000u, 0u, 1.0, 0x80400000u},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PixelBuffer dst = test::filled(3, 2, c.dst);
    sourceOver(dst, test::filled(3, 2, c.src), 0, 0, c.alpha);
    // Halves such as 127.5 may round either way, hence the tolerance of one level.
    EXPECT_LE(channelDistance(pixelAt(dst, 1, 1), c.expected), 1) << std::hex << pixelAt(dst, 1, 1);
  }
}

// A wide row of opaque runs broken by single translucent pixels, at the start,
// inside and at the end of the blocks the opaque scan tests together: every
// pixel is composited as if on its own.
TEST(SourceOver, TranslucentPixelsInsideLongOpaqueRunsAreBlended) {
  const int width = 37;
  const uint32_t translucent = 0x80008000u;
  const uint32_t under = opaque(0x0000FF);
  PixelBuffer src = test::filled(width, 1, opaque(0xFF0000));
  auto* row = reinterpret_cast<uint32_t*>(src.row(0));
  // 7 and 8 lie on either side of a multiple of eight, and 36 is the last pixel of a row whose
  // length is no multiple of four or eight, so the leftover pixels after whole blocks are covered
  // too.
  for (int x : {0, 7, 8, 13, 31, 36}) row[x] = translucent;
  PixelBuffer dst = test::filled(width, 1, under);
  sourceOver(dst, src, 0, 0);
  for (int x = 0; x < width; ++x) {
    SCOPED_TRACE(x);
    const bool see = row[x] == translucent;
    EXPECT_LE(channelDistance(pixelAt(dst, x, 0), see ? opaque(0x00807F) : opaque(0xFF0000)), 1)
        << std::hex << pixelAt(dst, x, 0);
  }
}

// A row of clear, opaque and translucent runs of every length around the
// blocks the scans test together, over a destination that differs at every
// pixel: clear pixels leave it as it was, and every other pixel is what
// source-over gives on its own.
TEST(SourceOver, ClearRunsLeaveTheDestinationAndEveryOtherPixelIsCompositedAlone) {
  std::vector<uint32_t> pattern;
  const auto run = [&](int length, uint32_t pixel) { pattern.insert(pattern.end(), size_t(length), pixel); };
  run(1, 0u);
  run(3, opaque(0x102030));
  run(8, 0u);
  run(1, 0x40102000u);
  run(17, 0u);
  run(9, opaque(0xFF0000));
  run(2, 0x80008000u);
  run(7, 0u);
  // Alpha 1 of 255 is nearly clear but not zero, so a scan for clear pixels must not skip it.
  run(1, 0x01010101u);
  run(16, 0u);
  run(1, opaque(0x00FF00));
  run(5, 0u);
  const int width = int(pattern.size());
  PixelBuffer src = test::filled(width, 1, 0u);
  PixelBuffer dst = test::filled(width, 1, 0u);
  auto* s = reinterpret_cast<uint32_t*>(src.row(0));
  auto* d = reinterpret_cast<uint32_t*>(dst.row(0));
  std::vector<uint32_t> under(static_cast<size_t>(width));
  for (int x = 0; x < width; ++x) {
    s[x] = pattern[size_t(x)];
    // The factor steps red, green and blue by 3, 5 and 7 a pixel. The pattern is 71 pixels long,
    // so the largest blue is 490 and carries into green, yet the whole product stays below 24 bits
    // and no two pixels are alike.
    under[size_t(x)] = opaque(uint32_t(x * 0x030507) & 0xFFFFFF);
    d[x] = under[size_t(x)];
  }
  sourceOver(dst, src, 0, 0);
  for (int x = 0; x < width; ++x) {
    SCOPED_TRACE(x);
    const uint32_t p = s[x], q = under[size_t(x)];
    // No tolerance here: a clear source pixel must leave the destination's bits as they were,
    // without even a rounding step.
    if (p == 0) {
      EXPECT_EQ(d[x], q);
      continue;
    }
    const double keep = 1 - (p >> 24) / 255.0;
    uint32_t expected = 0;
    // Worked at x = 12, where 40102000 lies over FF243C54: keep is 1 - 64/255 = 0.749, so red is
    // 16 + 36 x 0.749 = 43, green 77, blue 63 and alpha 255.
    for (int shift : {0, 8, 16, 24})
      expected |= uint32_t(std::lround(((p >> shift) & 0xFF) + ((q >> shift) & 0xFF) * keep)) << shift;
    EXPECT_LE(channelDistance(d[x], expected), 1) << std::hex << d[x] << " " << expected;
  }
}

// Translucent premultiplied pixels of every level in a wide row, at full
// opacity and faded: each pixel comes out exactly as when it is drawn alone
// (a one-pixel source), however the row is cut into runs.
TEST(SourceOver, AWideTranslucentRowBlendsEachPixelAsItWouldAlone) {
  const int width = 77;
  PixelBuffer src = test::filled(width, 3, 0u), under = test::filled(width, 3, 0u);
  uint32_t seed = 12345;
  // The arithmetic wraps at 32 bits, and the fixed start value gives the same pixels on every run.
  const auto next = [&] { return seed = seed * 1664525u + 1013904223u; };
  for (int y = 0; y < 3; ++y) {
    auto* s = reinterpret_cast<uint32_t*>(src.row(y));
    auto* u = reinterpret_cast<uint32_t*>(under.row(y));
    for (int x = 0; x < width; ++x) {
      // The last row gets an opaque pixel at every ninth place, so its translucent runs are broken
      // up. The alpha is drawn before the colour.
      const uint32_t a = y == 2 && x % 9 == 0 ? 255 : next() >> 24, r = next();
      // Scaling by a / 255 keeps a colour channel from exceeding its alpha, as premultiplied
      // pixels require: a byte of 200 at alpha 128 becomes 100.
      s[x] = a << 24 | ((r & 0xFF) * a / 255) << 16 | ((r >> 8 & 0xFF) * a / 255) << 8 | ((r >> 16 & 0xFF) * a / 255);
      u[x] = next() | 0xFF000000u;
    }
  }
  for (const double alpha : {1.0, 0.5, 0.13}) {
    SCOPED_TRACE(alpha);
    PixelBuffer row = test::filled(width, 3, 0u);
    // Copies whole rows with their padding, which relies on the two buffers, made alike, having
    // the same stride. A new copy per opacity keeps one round's result out of the next.
    std::memcpy(row.data(), under.data(), size_t(under.bytesPerRow()) * 3);
    sourceOver(row, src, 0, 0, alpha);
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < width; ++x) {
        // A picture of one pixel can't be part of a longer run, so it shows what the blend gives
        // without neighbours.
        PixelBuffer alone = test::filled(1, 1, pixelAt(under, x, y));
        sourceOver(alone, test::filled(1, 1, pixelAt(src, x, y)), 0, 0, alpha);
        // Equality is exact, unlike the tests against computed colours: the wide and the
        // single-pixel paths must round the same way, or a picture would change with how its rows
        // are divided.
        ASSERT_EQ(pixelAt(row, x, y), pixelAt(alone, 0, 0)) << x << "," << y;
      }
  }
}

TEST(SourceOver, ClipsAtTheDestinationsEdges) {
  PixelBuffer dst = test::filled(10, 10, opaque(0x000000));
  // The source spans columns -2 to 1 and rows 8 to 11, so just the 2 x 2 block at columns 0 and 1,
  // rows 8 and 9, falls inside.
  sourceOver(dst, test::filled(4, 4, opaque(0xFFFFFF)), -2, 8);
  EXPECT_EQ(pixelAt(dst, 0, 8), opaque(0xFFFFFF));
  EXPECT_EQ(pixelAt(dst, 1, 9), opaque(0xFFFFFF));
  EXPECT_EQ(pixelAt(dst, 2, 9), opaque(0x000000));
  EXPECT_EQ(pixelAt(dst, 0, 7), opaque(0x000000));
}

TEST(SourceOver, ASkippedRectangleIsLeftAsItWasAndTheRestIsDrawnAsWhole) {
  PixelBuffer src = PixelBuffer::make(40, 30);
  // Alpha climbs from 0 to 234 across a row and the colour changes with the row, so a source pixel
  // read from the wrong place would show.
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 40; ++x) reinterpret_cast<uint32_t*>(src.row(y))[x] = (uint32_t(x * 6) << 24) | 0x00102030u * (y % 4);
  const PixelBuffer under = test::filled(60, 50, opaque(0x405060));
  struct Case {
    const char* name;
    IntRect skipped;
    double alpha;
  };
  // The source covers columns 7 to 46 and rows 9 to 38. The second rectangle runs over the
  // destination's left and bottom edges, and the fourth doesn't meet the source at all.
  const Case cases[] = {{"inside", {10, 12, 20, 15}, 1},          {"across an edge", {-5, 30, 30, 40}, 1},
                        {"faded", {12, 10, 8, 8}, 0.5},          {"outside the picture", {0, 0, 4, 4}, 1},
                        {"nothing skipped", {}, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PixelBuffer whole = under.deepCopy(), skipping = under.deepCopy();
    sourceOver(whole, src, 7, 9, c.alpha);
    sourceOver(skipping, src, 7, 9, c.alpha, c.skipped);
    for (int y = 0; y < 50; ++y)
      for (int x = 0; x < 60; ++x) {
        // The skipped rectangle is in the destination's coordinates, not the source's. An empty
        // one contains no pixel, so the whole picture is then compared with the plain drawing.
        const bool in = x >= c.skipped.x && x < c.skipped.maxX() && y >= c.skipped.y && y < c.skipped.maxY();
        ASSERT_EQ(pixelAt(skipping, x, y), in ? pixelAt(under, x, y) : pixelAt(whole, x, y)) << x << "," << y;
      }
  }
}

TEST(PixelKernels, ScaleBlendAndMaskPremultipliedPixels) {
  PixelBuffer image = test::filled(2, 1, opaque(0xFF8040));
  scaleAlpha(image, 0.5);
  EXPECT_LE(channelDistance(pixelAt(image, 0, 0), 0x80804020u), 1);

  PixelBuffer mask = PixelBuffer::make(2, 1, PixelFormat::oneComponent8);
  mask.row(0)[0] = 255;
  mask.row(0)[1] = 64;
  PixelBuffer background = test::filled(2, 1, opaque(0x0000FF));
  blendWithMask(background, test::filled(2, 1, opaque(0xFF0000)), mask);
  EXPECT_EQ(pixelAt(background, 0, 0), opaque(0xFF0000));
  // A mask of 64 gives red 64 (40) and leaves blue 255 - 64 = 191 (BF).
  EXPECT_LE(channelDistance(pixelAt(background, 1, 0), opaque(0x4000BF)), 1);

  PixelBuffer masked = test::filled(4, 1, opaque(0xFFFFFF));
  // The mask is placed one pixel in, so its 255 falls on pixel 1 and its 64 on pixel 2. Pixels 0
  // and 3 lie outside it.
  multiplyByMask(masked, mask, 1, 0);
  EXPECT_EQ(pixelAt(masked, 0, 0), opaque(0xFFFFFF));  // outside the mask: untouched
  EXPECT_EQ(pixelAt(masked, 1, 0), opaque(0xFFFFFF));
  // Alpha is scaled along with the colour, which keeps the pixel premultiplied.
  EXPECT_LE(channelDistance(pixelAt(masked, 2, 0), 0x40404040u), 1);
}

TEST(ColorMatrix, WorksOnUnpremultipliedColour) {
  struct Case {
    const char* name;
    ColorMatrix matrix;
    uint32_t in, expected;
  };
  ColorMatrix identity;
  ColorMatrix halfAlpha;
  // A row says how one output channel is mixed from red, green, blue and alpha. Halving alpha
  // leaves the plain colour FF8000 as it is, and premultiplying it again by the new alpha gives
  // 804000.
  halfAlpha.a = {0, 0, 0, 0.5};
  ColorMatrix swapRedBlue;
  swapRedBlue.r = {0, 0, 1, 0};
  swapRedBlue.b = {1, 0, 0, 0};
  ColorMatrix paintClear;
  // The bias is added after the mixing, so a pixel with nothing in it still becomes full green at
  // full alpha.
  paintClear.bias = {0, 1, 0, 1};
  const std::vector<Case> cases{
      {"identity keeps a half-transparent pixel", identity, 0x80402010u, 0x80402010u},
      {"alpha halved keeps the colour", halfAlpha, opaque(0xFF8000), 0x80804000u},
      {"channels swapped", swapRedBlue, opaque(0x102030), opaque(0x302010)},
      {"bias colours a transparent pixel", paintClear, 0u, opaque(0x00FF00)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PixelBuffer b = test::filled(1, 1, c.in);
    applyColorMatrix(b, c.matrix);
    EXPECT_LE(channelDistance(pixelAt(b, 0, 0), c.expected), 1) << std::hex << pixelAt(b, 0, 0);
  }
}

// A picture with hard edges and colour, so a blur has something to smooth.
PixelBuffer blurFixture(int w, int h) {
  PixelBuffer b = test::filled(w, h, opaque(0x101820));
  // The view shares the buffer's memory: what the painter draws lands in b without being copied
  // back.
  QImage view = imageView(b);
  QPainter p(&view);
  p.fillRect(QRect(w / 5, h / 4, w / 3, h / 2), QColor(250, 200, 40));
  p.setBrush(QColor(30, 120, 255));
  p.setPen(Qt::NoPen);
  p.drawEllipse(QPoint(w * 3 / 4, h / 3), h / 5, h / 5);
  return b;
}

TEST(GaussianBlur, AWideBlurOnAReducedCopyMatchesTheFullSizeBlur) {
  for (double sigma : {12.0, 27.0, 54.0}) {
    for (Edges edges : {Edges::clamp, Edges::transparent}) {
      SCOPED_TRACE(::testing::Message() << "sigma " << sigma << (edges == Edges::clamp ? " clamp" : " transparent"));
      PixelBuffer fast = blurFixture(480, 270);
      // The copy has to be taken before the blur, since both versions are blurred in place.
      PixelBuffer full = fast.deepCopy();
      gaussianBlur(fast, sigma, edges);
      cv::Mat fullView = matView(full);
      // A size of 0 x 0 lets OpenCV work out the kernel from sigma. The constant border is zero,
      // which stands for transparent surroundings.
      cv::GaussianBlur(fullView, fullView, cv::Size(0, 0), sigma, sigma,
                       edges == Edges::clamp ? cv::BORDER_REPLICATE : cv::BORDER_CONSTANT);
      int worst = 0, wx = 0, wy = 0;
      for (int y = 0; y < 270; ++y)
        for (int x = 0; x < 480; ++x) {
          // The largest difference is kept with its position, so a failure names one pixel instead
          // of printing thousands.
          int d = channelDistance(pixelAt(fast, x, y), pixelAt(full, x, y));
          if (d > worst) { worst = d; wx = x; wy = y; }
        }
      EXPECT_LE(worst, 3) << wx << "," << wy;
    }
  }
}

TEST(GaussianBlur, AWideBlurAfterALargerOneGivesWhatAFreshThreadGives) {
  // The wide blur keeps its padded copy's memory per thread: what an earlier,
  // larger blur left there must not reach the next one.
  struct Case {
    const char* name;
    int width, height;
    double sigma;
    Edges edges;
  };
  const Case cases[] = {{"transparent edges", 333, 211, 23.76, Edges::transparent},
                        {"repeated edges", 480, 270, 12, Edges::clamp},
                        {"a thin strip", 640, 9, 40, Edges::transparent}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PixelBuffer fresh = blurFixture(c.width, c.height), afterOther = fresh.deepCopy();
    // Earlier tests may have left memory behind on this thread, so the reference is made on a new
    // one. It is joined before anything is compared.
    std::thread([&] { gaussianBlur(fresh, c.sigma, c.edges); }).join();
    // Larger than the cases in both directions and filled with a bright opaque colour, so
    // leftovers read by the next blur would show. It must be blurred between the two results being
    // compared.
    PixelBuffer larger = test::filled(900, 500, opaque(0xF0E0D0));
    gaussianBlur(larger, 30, Edges::clamp);
    gaussianBlur(afterOther, c.sigma, c.edges);
    EXPECT_EQ(test::bufferDistance(afterOther, fresh), 0);
  }
}

TEST(GaussianBlur, OneChannelAloneIsBlurredAsThatChannelOfFourIs) {
  // A black shape's shadow blurs only its alpha; that must be byte for byte the
  // alpha a four-channel blur gives, for any content, at full size and reduced.
  struct Case {
    int width, height;
    double sigma;
    Edges edges;
  };
  // 7.99 and 8.01 at one size sit just either side of 8, and the 9-row strip is far thinner than
  // its sigma of 40.
  const Case cases[] = {{61, 37, 0.6, Edges::transparent},  {200, 113, 2.2, Edges::clamp},
                        {333, 211, 7.99, Edges::transparent}, {333, 211, 8.01, Edges::transparent},
                        {301, 199, 11, Edges::clamp},         {517, 293, 17.6, Edges::transparent},
                        {1001, 563, 23.76, Edges::transparent}, {640, 9, 40, Edges::clamp},
                        {1203, 677, 47.5, Edges::transparent}};
  cv::RNG random(71);
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height << " sigma " << c.sigma);
    PixelBuffer four = PixelBuffer::make(c.width, c.height);
    cv::Mat fourView = matView(four);
    // The upper bound is exclusive, so bytes run from 0 to 255. Colour may exceed alpha here,
    // which the blur has to treat like other content.
    random.fill(fourView, cv::RNG::UNIFORM, 0, 256);
    // Noise alone blurs to a flat grey; a hard-edged patch leaves a gradient.
    fourView(cv::Rect(c.width / 5, c.height / 4, c.width / 3, c.height / 2)).setTo(cv::Scalar(0, 255, 40, 255));
    std::vector<PixelBuffer> channels;
    for (int i = 0; i < 4; ++i) {
      channels.push_back(PixelBuffer::make(c.width, c.height, PixelFormat::oneComponent8));
      cv::Mat one = matView(channels.back());
      // OpenCV writes into an output that already has the right size and type, so this fills the
      // buffer behind the view. It must happen before the four-channel blur below, or the channels
      // would be blurred twice.
      cv::extractChannel(fourView, one, i);
    }
    gaussianBlur(four, c.sigma, c.edges);
    for (int i = 0; i < 4; ++i) {
      gaussianBlur(channels[i], c.sigma, c.edges);
      cv::Mat expected;
      // fourView still looks at the buffer that was just blurred in place, so this takes out the
      // blurred channel.
      cv::extractChannel(fourView, expected, i);
      EXPECT_EQ(cv::countNonZero(expected != matView(channels[i])), 0) << "channel " << i;
    }
  }
}

TEST(BlackWithAlpha, TakesTheMaskAsAlphaOverBlack) {
  PixelBuffer mask = PixelBuffer::make(5, 3, PixelFormat::oneComponent8);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x) mask.row(y)[x] = uint8_t(40 * y + 50 * x);
  const PixelBuffer out = blackWithAlpha(mask);
  ASSERT_EQ(out.format(), PixelFormat::bgra32Premultiplied);
  ASSERT_EQ(out.width(), 5);
  ASSERT_EQ(out.height(), 3);
  // The last pixel's 40 x 2 + 50 x 4 = 280 wraps to 24 in the mask's byte. Shifting 280 up by 24
  // in 32 bits drops the same high bit, so both sides agree.
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x) EXPECT_EQ(pixelAt(out, x, y), uint32_t(40 * y + 50 * x) << 24) << x << "," << y;
  // A picture that isn't one channel, or is null, is refused with a null result.
  EXPECT_TRUE(blackWithAlpha(PixelBuffer::make(5, 3)).isNull());
  EXPECT_TRUE(blackWithAlpha(PixelBuffer{}).isNull());
}

TEST(GaussianBlur, SmallSigmasBlurAtFullSizeAndTinyOnesDoNothing) {
  PixelBuffer b = blurFixture(120, 80);
  PixelBuffer untouched = b.deepCopy();
  gaussianBlur(b, 0.01, Edges::clamp);
  EXPECT_EQ(test::bufferDistance(b, untouched), 0);
  // The first blur left b unchanged, so this one starts from the original picture.
  gaussianBlur(b, 3, Edges::clamp);
  EXPECT_GT(test::bufferDistance(b, untouched), 20);
}

TEST(RoundedShape, MaskingOnlyTheBandsMatchesAFullCoverageMask) {
  struct Case {
    Rect rect;
    double radius;
  };
  // Includes a radius of 100 on a side of 30, square corners on half-pixel edges, and a rectangle
  // reaching so far outside that its corner arcs miss the buffer and nothing is cut.
  const std::vector<Case> cases{
      {{0, 0, 60, 40}, 10},        {{0.5, 0.25, 59, 39.5}, 12.3}, {{3, 2, 50, 30}, 100},
      {{0, 0, 60, 40}, 0.5},       {{0.5, 0.5, 59, 39}, 0},       {{-5, -5, 80, 60}, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.rect.x << "," << c.rect.y << " r " << c.radius);
    PixelBuffer banded = test::filled(60, 40, opaque(0xC08040));
    multiplyByRoundedRect(banded, c.rect, c.radius);

    PixelBuffer reference = test::filled(60, 40, opaque(0xC08040));
    PixelBuffer mask = PixelBuffer::make(60, 40, PixelFormat::oneComponent8);
    QImage view = imageView(mask);
    QPainter p(&view);
    // Pixels the outline crosses get partial coverage, which the fractional rectangles depend on.
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(roundedRectPath(c.rect, c.radius), Qt::white);
    // Ends the painting before the mask's memory is read.
    p.end();
    multiplyByMask(reference, mask);
    EXPECT_LE(test::bufferDistance(banded, reference), 1);
  }
}

TEST(RoundedShape, CapsTheRadiusAtHalfTheShorterSide) {
  // Half of 40 is 20, which caps 50. A radius within the cap passes through, and a negative one
  // becomes 0.
  EXPECT_EQ(cappedRadius({0, 0, 100, 40}, 50), 20);
  EXPECT_EQ(cappedRadius({0, 0, 100, 40}, 7), 7);
  EXPECT_EQ(cappedRadius({0, 0, 100, 40}, -3), 0);
}

TEST(Canvas, FillRoundedRectPlacesTheShapeInImageSpace) {
  Canvas canvas(test::filled(50, 40, opaque(0x000000)));
  canvas.fillRoundedRect(QColor(255, 255, 255), Rect{0, 0, 10, 10}, 0, 0.5);
  // Rows 0 to 10 from the bottom are buffer rows 30 to 39. White at half opacity over black gives
  // about 128, or 80.
  EXPECT_LE(channelDistance(pixelAt(canvas.pixels(), 5, 35), opaque(0x808080)), 1);  // bottom-left of the buffer
  EXPECT_EQ(pixelAt(canvas.pixels(), 5, 5), opaque(0x000000));
}

TEST(Halving, CountsTheHalvingsThatStayAboveTheMinimum) {
  struct Row {
    int width, height;
    Size minimum;
    int times;
  };
  // Both sides must stay large enough: in the third row 960 is below 1000, so nothing is halved
  // although the height would allow it. Meeting the minimum exactly counts, as 480 x 270 does, and
  // 7 goes to 3 and then 1.
  const Row rows[] = {
      {1920, 1080, {600, 338}, 1},  // 960 x 540; 480 would be too narrow
      {1920, 1080, {400, 200}, 2},
      {1920, 1080, {1000, 100}, 0},
      {1921, 1081, {480, 270}, 2},  // sides rounded down: 960 x 540, 480 x 270
      {7, 7, {0, 0}, 2},            // never below one pixel
  };
  for (const Row& r : rows)
    EXPECT_EQ(halvingsAbove(r.width, r.height, r.minimum), r.times) << r.width << "x" << r.height;
}

TEST(Halving, AveragesTwoByTwoBlocksFromTheTopLeftLeavingAnOddRowAndColumnOut) {
  // 5 x 3: the fifth column and the third row are left out of one halving.
  PixelBuffer src = PixelBuffer::make(5, 3);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x) reinterpret_cast<uint32_t*>(src.row(y))[x] = opaque(uint32_t(40 * x + 10 * y) << 16);
  // The red values are chosen so that the block averages are whole numbers, and exact equality
  // doesn't depend on how a half is rounded.
  const PixelBuffer half = halvedTimes(matView(std::as_const(src)), src.format(), 1);
  ASSERT_EQ(half.width(), 2);
  ASSERT_EQ(half.height(), 1);
  // Red of the blocks: (0 + 40 + 10 + 50) / 4 = 25 and (80 + 120 + 90 + 130) / 4 = 105.
  EXPECT_EQ(pixelAt(half, 0, 0), opaque(25u << 16));
  EXPECT_EQ(pixelAt(half, 1, 0), opaque(105u << 16));

  // Twice, on a 8 x 4 picture of one colour per 4 x 4 quarter.
  PixelBuffer quarters = PixelBuffer::make(8, 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 8; ++x) reinterpret_cast<uint32_t*>(quarters.row(y))[x] = opaque(x < 4 ? 0x204060 : 0xA0C0E0);
  // 8 x 4 becomes 4 x 2 and then 2 x 1. The colours meet at column 4, a block boundary both times,
  // so they never mix.
  const PixelBuffer quarter = halvedTimes(matView(std::as_const(quarters)), quarters.format(), 2);
  ASSERT_EQ(quarter.width(), 2);
  ASSERT_EQ(quarter.height(), 1);
  EXPECT_EQ(pixelAt(quarter, 0, 0), opaque(0x204060));
  EXPECT_EQ(pixelAt(quarter, 1, 0), opaque(0xA0C0E0));

  // No halving: a copy of its own.
  const PixelBuffer copy = halvedTimes(matView(std::as_const(src)), src.format(), 0);
  ASSERT_EQ(copy.width(), 5);
  EXPECT_EQ(pixelAt(copy, 4, 2), pixelAt(src, 4, 2));
  // Separate memory even when nothing is halved, so changing one picture can't change the other.
  EXPECT_NE(copy.data(), src.data());
}

TEST(Imaging, AnOpaqueRowCopyKeepsThreeBytesOfEachPixelAndSetsTheFourth) {
  // Odd lengths and a source off word alignment, as a grabbed region's rows can be.
  for (const int pixels : {1, 7, 37, 1921}) {
    // The source has one spare byte in front, and the destination two in front and six behind,
    // filled with 11 to reveal a stray write.
    std::vector<uint8_t> src(std::size_t(pixels) * 4 + 1), dst(std::size_t(pixels) * 4 + 8, 0x11);
    // 37 is odd, so the bytes go through all 256 values before repeating, and a copy shifted by a
    // byte or a pixel is noticed.
    for (std::size_t i = 0; i < src.size(); ++i) src[i] = uint8_t(i * 37 + 5);
    copyOpaqueRow(dst.data() + 2, src.data() + 1, pixels);
    for (int p = 0; p < pixels; ++p)
      for (int b = 0; b < 4; ++b)
        ASSERT_EQ(dst[2 + p * 4 + b], b == 3 ? 0xFF : src[1 + p * 4 + b]) << pixels << " pixels, pixel " << p;
    // Nothing written outside the row.
    EXPECT_EQ(dst[0], 0x11);
    EXPECT_EQ(dst[1], 0x11);
    EXPECT_EQ(dst[2 + std::size_t(pixels) * 4], 0x11);
  }
}

TEST(Imaging, MakingPixelsOpaqueInPlaceSetsOnlyTheFourthByte) {
  // Odd counts and memory off word alignment, as a grabbed picture's can be;
  // 53 is 32 + 16 + 5, so every width of word the loop takes is used.
  for (const std::size_t pixels : {std::size_t(1), std::size_t(7), std::size_t(37), std::size_t(53), std::size_t(1921)}) {
    // One extra byte before and one after the pixels, both checked against the copy taken before
    // the call.
    std::vector<uint8_t> bytes(pixels * 4 + 2);
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = uint8_t(i * 37 + 5);
    const std::vector<uint8_t> before = bytes;
    makeOpaque(bytes.data() + 1, pixels);
    EXPECT_EQ(bytes[0], before[0]);
    EXPECT_EQ(bytes.back(), before.back());
    for (std::size_t p = 0; p < pixels; ++p)
      for (std::size_t b = 0; b < 4; ++b)
        ASSERT_EQ(bytes[1 + p * 4 + b], b == 3 ? 0xFF : before[1 + p * 4 + b]) << pixels << " pixels, pixel " << p;
  }
}

}  // namespace
}  // namespace qv
