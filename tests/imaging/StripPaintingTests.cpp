// Fills painted strip by strip, so that Qt's raster engine keeps them on the
// painting thread: the same pixels as one fill.

#include "imaging/Imaging.h"
#include "imaging/PixelChecks.h"
#include "imaging/RoundedShape.h"
#include "imaging/StripPainting.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <cmath>

namespace qv {
namespace {

using test::opaque;

// Paints the same rounded shape twice, once through paintInStrips() and once in a single fill, and
// allows no difference in any channel. The second test looks at roundedRectStrips() alone: its
// strips must be non-empty, join without gap or overlap, and run from the first covered row to the
// last. Together they keep the split invisible in the picture.
TEST(StripPainting, ARoundedFillStripByStripEqualsOneFill) {
  struct Case {
    const char* name;
    int width, height;
    Rect rect;
    double radius;
    QColor colour;
    double opacity;
  };
  // The last shape starts at row 120 of a 100-row picture, so both buffers must keep their
  // background.
  const Case cases[] = {
      {"a square", 64, 48, {0, 0, 64, 48}, 0, QColor(255, 255, 255), 1},
      {"fractional edges", 80, 300, {3.25, 1.5, 70.5, 296.75}, 9.6, QColor(30, 200, 90), 1},
      {"a big circle", 900, 900, {10, 10, 880, 880}, 440, QColor(255, 255, 255), 0.6},
      {"a circle off the top and bottom", 400, 300, {40.5, -60.25, 330, 420}, 500, QColor(200, 40, 40, 180), 1},
      {"a wide bar with round ends", 1280, 90, {12.75, 20.5, 1250, 49}, 30, QColor(0, 0, 0), 0.35},
      {"below the picture", 100, 100, {10, 120, 50, 50}, 10, QColor(255, 255, 255), 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QPainterPath path = roundedRectPath(c.rect, c.radius);
    // Both paintings share this function and the path, so only the splitting can make them differ.
    // It leaves antialiasing unset: the single fill turns it on itself, and the strips can match
    // at fractional edges only if paintInStrips() does too.
    auto fill = [&](QPainter& p) {
      p.setOpacity(c.opacity);
      p.fillPath(path, c.colour);
    };
    PixelBuffer strips = test::filled(c.width, c.height, opaque(0x405060));
    paintInStrips(strips, roundedRectStrips(c.rect, c.radius, c.height), fill);

    PixelBuffer whole = test::filled(c.width, c.height, opaque(0x405060));
    QImage view = imageView(whole);
    QPainter p(&view);
    p.setRenderHint(QPainter::Antialiasing);
    fill(p);
    p.end();
    EXPECT_EQ(test::bufferDistance(strips, whole), 0);
  }
}

TEST(StripPainting, StripsFollowOnEachOtherOverTheRowsTheShapeCovers) {
  struct Case {
    const char* name;
    Rect rect;
    double radius;
    int height;
    int top, bottom;  // the rows covered within the picture
  };
  // Rows are half-open and widened to whole pixels: 0.5 to 1000.5 covers 0 to 1001. The cut shape
  // spans -20.5 to 119.5 and is clipped to 0 to 100.
  const Case cases[] = {
      {"a tall rectangle", {0, 0.5, 10, 1000}, 0, 1080, 0, 1001},
      {"a circle", {100, 100, 600, 600}, 300, 1080, 100, 700},
      {"cut by the picture's edges", {0, -20.5, 50, 140}, 12, 100, 0, 100},
      {"outside", {0, 200, 50, 50}, 12, 100, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<RowStrip> strips = roundedRectStrips(c.rect, c.radius, c.height);
    // Equal bounds mean no covered row; front() and back() below need at least one strip.
    if (c.bottom == c.top) {
      EXPECT_TRUE(strips.empty());
      continue;
    }
    ASSERT_FALSE(strips.empty());
    EXPECT_EQ(strips.front().top, c.top);
    EXPECT_EQ(strips.back().bottom, c.bottom);
    for (size_t i = 0; i < strips.size(); ++i) {
      EXPECT_LT(strips[i].top, strips[i].bottom);
      if (i > 0) {
        EXPECT_EQ(strips[i].top, strips[i - 1].bottom);
      }
    }
  }
}

}  // namespace
}  // namespace qv
