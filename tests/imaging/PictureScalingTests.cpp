// The fixed-point picture kernels against plain double-precision references:
// the exact halving and the bilinear scaler, on odd sizes, sizes that end
// partway through a vector block, one-pixel pictures and both kinds of edge;
// and the blurs' passes against the same work done picture by picture.

#include "imaging/BilinearScaler.h"
#include "imaging/MeanPasses.h"
#include "imaging/PictureHalving.h"

#include <gtest/gtest.h>
#include <opencv2/core.hpp>

#include <algorithm>
#include <cmath>
#include <random>

namespace qv::test {
namespace {

cv::Mat randomPicture(int w, int h, unsigned seed) {
  cv::Mat m(h, w, CV_8UC4);
  std::mt19937 random(seed);
  for (int y = 0; y < h; ++y)
    for (int i = 0; i < w * 4; ++i) m.ptr<uint8_t>(y)[i] = uint8_t(random() & 0xFF);
  return m;
}

// Channel c of pixel (x, y).
int at(const cv::Mat& m, int x, int y, int c) { return m.ptr<uint8_t>(y)[4 * x + c]; }

int largestDifference(const cv::Mat& a, const cv::Mat& b) {
  int worst = 0;
  for (int y = 0; y < a.rows; ++y)
    for (int i = 0; i < a.cols * 4; ++i) worst = std::max(worst, std::abs(a.ptr<uint8_t>(y)[i] - b.ptr<uint8_t>(y)[i]));
  return worst;
}

TEST(PictureHalving, EveryPixelIsTheRoundedMeanOfItsBlock) {
  // Widths around the 4- and 8-pixel vector blocks, odd heights, one pixel.
  const cv::Size sizes[] = {{1, 1}, {2, 2}, {3, 5}, {15, 4}, {16, 3}, {17, 9}, {31, 2}, {33, 7}, {64, 33}, {1919, 3}};
  for (const cv::Size& size : sizes) {
    SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
    const cv::Mat src = randomPicture(size.width, size.height, unsigned(size.area()));
    cv::Mat half;
    halvePicture(src, half);
    ASSERT_EQ(half.cols, (size.width + 1) / 2);
    ASSERT_EQ(half.rows, (size.height + 1) / 2);
    int wrong = 0;
    for (int y = 0; y < half.rows; ++y)
      for (int x = 0; x < half.cols; ++x)
        for (int c = 0; c < 4; ++c) {
          // An odd last column or row counts twice.
          const int x1 = std::min(2 * x + 1, src.cols - 1), y1 = std::min(2 * y + 1, src.rows - 1);
          const int sum = at(src, 2 * x, 2 * y, c) + at(src, x1, 2 * y, c) + at(src, 2 * x, y1, c) + at(src, x1, y1, c);
          wrong += at(half, x, y, c) != (sum + 2) / 4;
        }
    EXPECT_EQ(wrong, 0);
  }
}

TEST(PictureHalving, HalvingInStripsGivesTheWholeHalving) {
  const cv::Mat src = randomPicture(37, 23, 5);
  cv::Mat whole, strips(halvedSize(src.size()), CV_8UC4, cv::Scalar::all(7));
  halvePicture(src, whole);
  for (int from = 0; from < strips.rows; from += 5) halvePictureRows(src, strips, from, from + 5);
  EXPECT_EQ(largestDifference(whole, strips), 0);
}

// What bilinear sampling gives, worked in doubles: the two neighbours either
// side of the sample point, each counted only where it lies on the source
// (transparent edge) or with the point held inside the source (clamped edge).
cv::Mat reference(const cv::Mat& src, cv::Size size, BilinearScaler::Axis ax, BilinearScaler::Axis ay,
                  BilinearScaler::Edge edge) {
  const bool clamp = edge == BilinearScaler::Edge::clamp;
  const auto taps = [&](double u, int n, int& i0, double& w0, double& w1) {
    if (clamp) u = std::clamp(u, 0.0, n - 1.0);
    i0 = int(std::floor(u));
    w1 = u - i0;
    w0 = 1 - w1;
    if (i0 < 0 || i0 >= n) w0 = 0;
    if (i0 + 1 < 0 || i0 + 1 >= n) w1 = 0;
  };
  cv::Mat out(size, CV_8UC4);
  for (int y = 0; y < size.height; ++y) {
    int j;
    double v0, v1;
    taps(ay.origin + y * ay.step, src.rows, j, v0, v1);
    for (int x = 0; x < size.width; ++x) {
      int i;
      double u0, u1;
      taps(ax.origin + x * ax.step, src.cols, i, u0, u1);
      for (int c = 0; c < 4; ++c) {
        double sum = 0;
        const auto add = [&](int px, int py, double w) {
          if (w > 0) sum += w * at(src, px, py, c);
        };
        add(i, j, u0 * v0);
        add(i + 1, j, u1 * v0);
        add(i, j + 1, u0 * v1);
        add(i + 1, j + 1, u1 * v1);
        out.ptr<uint8_t>(y)[4 * x + c] = uint8_t(std::lround(sum));
      }
    }
  }
  return out;
}

TEST(BilinearScaler, MatchesTheReferenceWithinOneLevel) {
  using Edge = BilinearScaler::Edge;
  struct Row {
    const char* name;
    cv::Size from, to;
    Edge edge;
    double shiftX = 0, shiftY = 0;  // added to the spanning axes' origins
  };
  const Row rows[] = {
      {"camera-sized down to 0.8", {240, 135}, {192, 108}, Edge::clamp},
      {"down to just over half", {101, 57}, {51, 29}, Edge::clamp},
      {"up from odd sizes", {7, 5}, {33, 21}, Edge::clamp},
      {"a tail after the vector blocks", {29, 11}, {13, 9}, Edge::clamp},
      {"one pixel wide and high", {1, 1}, {6, 3}, Edge::clamp},
      {"one column", {1, 9}, {5, 17}, Edge::clamp},
      {"shifted past the edges, clamped", {40, 30}, {37, 29}, Edge::clamp, 1.7, -2.3},
      {"edges between pixels", {40, 30}, {37, 29}, Edge::transparent, -0.35, 0.6},
      {"mostly beyond the source", {12, 12}, {30, 30}, Edge::transparent, -9.5, 6.25},
      {"one pixel, transparent", {1, 1}, {4, 4}, Edge::transparent, -0.4, -0.1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const cv::Mat src = randomPicture(row.from.width, row.from.height, unsigned(row.to.area()));
    BilinearScaler::Axis ax = BilinearScaler::spanning(row.from.width, row.to.width);
    BilinearScaler::Axis ay = BilinearScaler::spanning(row.from.height, row.to.height);
    ax.origin += row.shiftX;
    ay.origin += row.shiftY;
    cv::Mat out(row.to, CV_8UC4);
    BilinearScaler scaler;
    scaler.scale(src, out, ax, ay, row.edge);
    EXPECT_LE(largestDifference(out, reference(src, row.to, ax, ay, row.edge)), 1);
  }
}

TEST(BilinearScaler, TheSameSizeIsAnExactCopyAndStripsMatchTheWhole) {
  const cv::Mat src = randomPicture(45, 26, 3);
  cv::Mat same(src.size(), CV_8UC4);
  BilinearScaler scaler;
  scaler.scale(src, same, BilinearScaler::spanning(45, 45), BilinearScaler::spanning(26, 26),
               BilinearScaler::Edge::clamp);
  EXPECT_EQ(largestDifference(src, same), 0);

  // Scaled in strips of rows after one prepare, reusing the taps of a first scale.
  const BilinearScaler::Axis ax = BilinearScaler::spanning(45, 31), ay = BilinearScaler::spanning(26, 40);
  cv::Mat whole(40, 31, CV_8UC4), strips(40, 31, CV_8UC4, cv::Scalar::all(9));
  scaler.scale(src, whole, ax, ay, BilinearScaler::Edge::clamp);
  scaler.prepare(src, strips, ax, ay, BilinearScaler::Edge::clamp);
  EXPECT_EQ(scaler.sourceRowsRead(strips.rows), src.rows);
  for (int from = 0; from < strips.rows; from += 7) scaler.scaleRows(src, strips, from, from + 7);
  EXPECT_EQ(largestDifference(whole, strips), 0);
}

TEST(BilinearScaler, AShiftReadingNeighboursInOrderGivesThePixelByPixelBlend) {
  // A shift's taps read side-by-side pixels with one weight, which the vector
  // path loads whole. Pieces narrower than its block of eight take the pixel by
  // pixel path: put together they must give the same bytes. The origins are
  // exact in binary, so each piece's taps are the whole's.
  struct Case {
    const char* name;
    double x, y;
    BilinearScaler::Edge edge;
  };
  const Case cases[] = {{"left and down by fractions", -7.375, 3.8125, BilinearScaler::Edge::clamp},
                        {"right, past the edge", 12.25, -0.5, BilinearScaler::Edge::clamp},
                        {"whole pixels", 5, 2, BilinearScaler::Edge::clamp},
                        {"transparent edges", -2.625, 0.125, BilinearScaler::Edge::transparent}};
  const cv::Mat src = randomPicture(203, 37, 11);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    cv::Mat whole(37, 203, CV_8UC4), pieces(37, 203, CV_8UC4);
    BilinearScaler().scale(src, whole, {c.x, 1}, {c.y, 1}, c.edge);
    for (int x0 = 0; x0 < 203; x0 += 7) {
      const int w = std::min(7, 203 - x0);
      cv::Mat piece = pieces(cv::Rect(x0, 0, w, 37));
      BilinearScaler().scale(src, piece, {c.x + x0, 1}, {c.y, 1}, c.edge);
    }
    EXPECT_EQ(largestDifference(whole, pieces), 0);
  }
}

TEST(BilinearScaler, SpansOfARowPutTogetherGiveTheWholeRow) {
  // Each row cut at places that split the vector blocks and the run of
  // neighbours read in order; the spans written out of order.
  struct Case {
    const char* name;
    cv::Size to;
    BilinearScaler::Axis x, y;
  };
  const cv::Mat src = randomPicture(203, 37, 5);
  const Case cases[] = {{"enlarged", {317, 51}, BilinearScaler::spanning(203, 317), BilinearScaler::spanning(37, 51)},
                        {"reduced", {131, 29}, BilinearScaler::spanning(203, 131), BilinearScaler::spanning(37, 29)},
                        {"shifted", {203, 37}, {-3.25, 1}, {1.5, 1}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    cv::Mat whole(c.to, CV_8UC4), spans(c.to, CV_8UC4, cv::Scalar::all(7));
    BilinearScaler scaler;
    scaler.scale(src, whole, c.x, c.y, BilinearScaler::Edge::clamp);
    scaler.prepare(src, spans.size(), c.x, c.y, BilinearScaler::Edge::clamp);
    const int w = c.to.width, cuts[] = {0, 3, 13, w / 2 + 1, w - 5, w};
    for (int r = 0; r < c.to.height; ++r)
      for (int k = 4; k >= 0; --k) scaler.scaleSpan(src, r, cuts[k], cuts[k + 1], spans.ptr<uint8_t>(r) + 4 * cuts[k]);
    EXPECT_EQ(largestDifference(whole, spans), 0);
  }
}

TEST(BilinearScaler, AnEdgeHalfwayThroughAPixelHalfCoversIt) {
  // An opaque white picture placed from half a pixel in: the first column is
  // half covered, the rest whole; clamped, the first column is whole too.
  const cv::Mat white(4, 8, CV_8UC4, cv::Scalar::all(255));
  cv::Mat out(4, 9, CV_8UC4);
  BilinearScaler scaler;
  const BilinearScaler::Axis ax{-0.5, 1}, ay{0, 1};
  scaler.scale(white, out, ax, ay, BilinearScaler::Edge::transparent);
  EXPECT_NEAR(at(out, 0, 2, 3), 128, 1);
  EXPECT_EQ(at(out, 1, 2, 3), 255);
  EXPECT_NEAR(at(out, 8, 2, 3), 128, 1);
  scaler.scale(white, out, ax, ay, BilinearScaler::Edge::clamp);
  EXPECT_EQ(at(out, 0, 2, 3), 255);
  EXPECT_EQ(at(out, 8, 2, 3), 255);
}

// ---- the blurs' passes -------------------------------------------------------

// Resampled and averaged a row at a time in bands, against the same work done
// picture by picture: the whole picture scaled, then cv::addWeighted of the
// two. Byte for byte, on sizes that split into several bands and ones that
// don't, with pictures whose sums are often odd.

int differingBytes(const cv::Mat& a, const cv::Mat& b) {
  cv::Mat diff;
  cv::compare(a.reshape(1), b.reshape(1), diff, cv::CMP_NE);
  return cv::countNonZero(diff);
}

struct Case {
  const char* name;
  cv::Size size;
  BilinearScaler::Axis x, y;
  BilinearScaler::Edge edge;
};

const Case cases[] = {
    {"a pan's shift, stage-sized", {1600, 900}, {-7.37, 1}, {3.81, 1}, BilinearScaler::Edge::clamp},
    {"a zoom's scaling about a point", {1600, 900}, {52.4, 0.934}, {21.9, 0.934}, BilinearScaler::Edge::clamp},
    {"a whole-pixel shift", {801, 451}, {5, 1}, {-3, 1}, BilinearScaler::Edge::clamp},
    {"transparent edges", {1280, 720}, {-2.5, 1}, {0.75, 1}, BilinearScaler::Edge::transparent},
    {"too small for two bands", {37, 23}, {0.3, 0.9}, {-0.6, 1}, BilinearScaler::Edge::clamp},
};

TEST(MeanPasses, AveragedRowByRowEqualsTheAverageOfTheWholeScaledPicture) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const cv::Mat src = randomPicture(c.size.width, c.size.height, unsigned(c.size.area()));
    cv::Mat scaled(src.size(), src.type()), expected;
    BilinearScaler().scale(src, scaled, c.x, c.y, c.edge);
    cv::addWeighted(src, 0.5, scaled, 0.5, 0, expected);
    cv::Mat averaged;
    meanWithScaled(src, averaged, c.x, c.y, c.edge);
    ASSERT_EQ(averaged.size(), src.size());
    EXPECT_EQ(differingBytes(averaged, expected), 0);
    cv::Mat inBands;
    scaledInBands(src, inBands, c.x, c.y, c.edge);
    EXPECT_EQ(differingBytes(inBands, scaled), 0);
  }
}

TEST(MeanPasses, RoundsHalvesToEvenAsAddWeightedDoes) {
  // Every pair of byte values once: the mean of an odd sum lies halfway.
  cv::Mat a(256, 256, CV_8UC4), b(256, 256, CV_8UC4);
  for (int y = 0; y < 256; ++y)
    for (int x = 0; x < 256; ++x) {
      a.at<cv::Vec4b>(y, x) = cv::Vec4b(uint8_t(x), uint8_t(y), uint8_t(255 - x), uint8_t(x ^ y));
      b.at<cv::Vec4b>(y, x) = cv::Vec4b(uint8_t(y), uint8_t(x), uint8_t(y), uint8_t(255 - y));
    }
  // A zero shift resamples `b` into itself: the pass is then the mean of a and b.
  cv::Mat expected, averaged;
  cv::addWeighted(b, 0.5, b, 0.5, 0, expected);
  ASSERT_EQ(differingBytes(expected, b), 0);
  cv::Mat pair;
  cv::hconcat(a, b, pair);
  // Each half of `pair` read back shifted by 256 pixels: a's pixels meet b's.
  meanWithScaled(pair(cv::Rect(0, 0, 256, 256)).clone(), averaged, {0, 1}, {0, 1}, BilinearScaler::Edge::clamp);
  EXPECT_EQ(differingBytes(averaged, a), 0) << "the mean of a picture with itself is the picture";
  cv::Mat shiftedBack(256, 512, CV_8UC4), mixed;
  meanWithScaled(pair, shiftedBack, {256, 1}, {0, 1}, BilinearScaler::Edge::clamp);
  cv::addWeighted(a, 0.5, b, 0.5, 0, mixed);
  EXPECT_EQ(differingBytes(shiftedBack(cv::Rect(0, 0, 256, 256)), mixed), 0);
}

}  // namespace
}  // namespace qv::test
