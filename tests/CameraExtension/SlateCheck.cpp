#include "SlateCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace qv::test {
namespace {

struct Ink {
  int top = -1, bottom = -1, left = -1, right = -1;
  int brightest = 0;
  int firstRow = 0;
  std::vector<int> perRow;  // inked pixels per row of the band

  int inkedIn(int row) const {
    const int index = row - firstRow;
    return index >= 0 && index < int(perRow.size()) ? perRow[size_t(index)] : 0;
  }
};

// Pixels of the band [firstRow, lastRow] clearly brighter than the background.
Ink inkIn(const std::vector<uint8_t>& bgra, int width, int firstRow, int lastRow) {
  Ink ink;
  ink.firstRow = firstRow;
  ink.perRow.assign(size_t(lastRow - firstRow + 1), 0);
  for (int y = firstRow; y <= lastRow; ++y) {
    for (int x = 0; x < width; ++x) {
      const int red = bgra[(size_t(y) * width + x) * 4 + 2];
      if (red < 60) continue;
      ++ink.perRow[size_t(y - firstRow)];
      ink.brightest = std::max(ink.brightest, red);
      if (ink.top < 0) ink.top = y;
      ink.bottom = y;
      ink.left = ink.left < 0 ? x : std::min(ink.left, x);
      ink.right = std::max(ink.right, x);
    }
  }
  return ink;
}

// The middle of the longest run of rows without ink strictly between the two
// baselines, or -1 when the lines touch. Where the gap lies depends on the
// font's descenders and cap height, so it is found rather than assumed.
int rowBetweenLines(const std::vector<uint8_t>& bgra, int width, int titleBaseline, int lineBaseline) {
  const Ink between = inkIn(bgra, width, titleBaseline + 1, lineBaseline - 1);
  int bestStart = -1, bestLength = 0;
  for (int start = 0; start < int(between.perRow.size());) {
    int end = start;
    while (end < int(between.perRow.size()) && between.perRow[size_t(end)] == 0) ++end;
    if (end - start > bestLength) bestStart = start, bestLength = end - start;
    start = end + 1;
  }
  return bestLength > 0 ? titleBaseline + 1 + bestStart + bestLength / 2 : -1;
}

void expectLine(const Ink& ink, int baseline, int colour, int pixelSize, int width, const char* what) {
  SCOPED_TRACE(what);
  ASSERT_GE(ink.top, 0) << "no text";
  EXPECT_NEAR(ink.brightest, colour, 2);
  EXPECT_NEAR((ink.left + ink.right) / 2.0, width / 2.0, 6.0) << "not centred: " << ink.left << "…" << ink.right;
  // Letters stand on the baseline: the row above it is full of ink, the rows
  // below hold only descenders.
  const int onBaseline = ink.inkedIn(baseline - 2);
  const int belowBaseline = ink.inkedIn(baseline + 3);
  EXPECT_GT(onBaseline, 60);
  EXPECT_LT(belowBaseline * 3, onBaseline) << "baseline not at row " << baseline;
  // Capitals and round overshoots of a sans font at this size rise between 0.6
  // and 0.85 of it above the baseline; descenders go down at most 0.35 of it.
  EXPECT_GE(baseline - ink.top, 0.6 * pixelSize) << "text top at row " << ink.top;
  EXPECT_LE(baseline - ink.top, 0.85 * pixelSize) << "text top at row " << ink.top;
  EXPECT_LE(ink.bottom - baseline, 0.35 * pixelSize) << "text bottom at row " << ink.bottom;
}

}  // namespace

void expectSlatePicture(const std::vector<uint8_t>& bgra, int width, int height) {
  ASSERT_EQ(bgra.size(), size_t(width) * height * 4);
  // Background RGB 0.063, 0.071, 0.086, opaque.
  for (const auto& [x, y] : {std::pair{0, 0}, {width - 1, 0}, {0, height - 1}, {width - 1, height - 1}, {width / 2, 100},
                             {width / 2, height - 100}, {100, height / 2}}) {
    const uint8_t* pixel = &bgra[(size_t(y) * width + x) * 4];
    EXPECT_NEAR(pixel[0], 22, 1) << x << "," << y;
    EXPECT_NEAR(pixel[1], 18, 1) << x << "," << y;
    EXPECT_NEAR(pixel[2], 16, 1) << x << "," << y;
    EXPECT_EQ(pixel[3], 255) << x << "," << y;
  }
  // Baselines in top-down rows: 1080 − 560 = 520 and 1080 − 490 = 590.
  const int titleBaseline = height - (height / 2 + 20);
  const int lineBaseline = height - (height / 2 - 50);
  const int split = rowBetweenLines(bgra, width, titleBaseline, lineBaseline);
  ASSERT_GE(split, 0) << "the title and the line touch";
  const Ink title = inkIn(bgra, width, titleBaseline - 100, split);
  const Ink line = inkIn(bgra, width, split + 1, lineBaseline + 40);
  expectLine(title, titleBaseline, 237, 64, width, "title");
  expectLine(line, lineBaseline, 168, 32, width, "subtitle");
  // The title, 64 px high, is taller and wider than the 32 px line.
  EXPECT_GT(title.bottom - title.top, line.bottom - line.top);
  EXPECT_GT(title.right - title.left, line.right - line.left);
  // Nothing drawn elsewhere.
  EXPECT_LT(inkIn(bgra, width, 0, titleBaseline - 101).top, 0);
  EXPECT_LT(inkIn(bgra, width, lineBaseline + 41, height - 1).top, 0);
}

}  // namespace qv::test
