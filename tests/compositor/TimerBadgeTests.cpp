// The timer on the program frame: size, margin, the six places, the overtime
// colour and the pill as it lands on a frame.

#include "compositor/Compositor.h"
#include "compositor/TimerBadge.h"
#include "imaging/PixelChecks.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

using test::channelDistance;
using test::opaque;

TEST(TimerBadgeLayout, SizesFollowTheShorterSide) {
  struct Case {
    TimerSize size;
    double width, height, expected;
  };
  const std::vector<Case> cases{{TimerSize::small, 1920, 1080, 23.76},
                                {TimerSize::medium, 1920, 1080, 32.4},
                                {TimerSize::large, 1920, 1080, 48.6},
                                {TimerSize::medium, 1080, 1920, 32.4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(rawValue(c.size).data());
    EXPECT_NEAR(timerFontSize(c.size, c.width, c.height), c.expected, 1e-9);
  }
}

// Here y grows upwards, so the top anchors are at 1080 - 54 = 1026 and the bottom ones at 54.
TEST(TimerBadgeLayout, EachPositionKeepsTheMarginFromItsEdges) {
  struct Case {
    TimerPosition position;
    Point anchor;
    // Which pill edges sit on the anchor.
    enum { left, centre, right } across;
    bool top;
  };
  // Medium on 1920 x 1080: s = 32.4, e = 54.
  const std::vector<Case> cases{
      {TimerPosition::topLeft, {54, 1026}, Case::left, true},
      {TimerPosition::topCenter, {960, 1026}, Case::centre, true},
      {TimerPosition::topRight, {1866, 1026}, Case::right, true},
      {TimerPosition::bottomLeft, {54, 54}, Case::left, false},
      {TimerPosition::bottomCenter, {960, 54}, Case::centre, false},
      {TimerPosition::bottomRight, {1866, 54}, Case::right, false},
  };
  const Size text{120, 38};
  for (const Case& c : cases) {
    SCOPED_TRACE(rawValue(c.position).data());
    TimerSettings style;
    style.position = c.position;
    const TimerBadgeLayout layout = timerBadgeLayout(style, text, 1920, 1080);
    EXPECT_NEAR(layout.fontSize, 32.4, 1e-9);
    EXPECT_NEAR(layout.margin, 54, 1e-9);
    EXPECT_NEAR(layout.anchor.x, c.anchor.x, 1e-9);
    EXPECT_NEAR(layout.anchor.y, c.anchor.y, 1e-9);
    // The pill adds 0.7 of the font size on the left and right and 0.4 above and below: 120 +
    // 45.36 = 165.36 wide and 38 + 25.92 = 63.92 high.
    EXPECT_NEAR(layout.pill.width, 120 + 1.4 * 32.4, 1e-9);
    EXPECT_NEAR(layout.pill.height, 38 + 0.8 * 32.4, 1e-9);
    // Picks the pill edge that has to lie on the anchor. For a right position that is maxX = 1866,
    // which puts the pill's x at 1866 - 165.36 = 1700.64.
    const double edge = c.across == Case::left ? layout.pill.x
                        : c.across == Case::right ? layout.pill.maxX()
                                                  : layout.pill.midX();
    EXPECT_NEAR(edge, c.anchor.x, 1e-9);
    EXPECT_NEAR(c.top ? layout.pill.maxY() : layout.pill.y, c.anchor.y, 1e-9);
  }
}

TEST(TimerBadgeColour, OvertimeIsRedWhateverTheSetting) {
  // The last setting is the overtime red itself, so the two states may also share a colour.
  for (uint32_t setting : {0xF5F5F5u, 0x00FF00u, 0xFF453Au}) {
    SCOPED_TRACE(setting);
    TimerSettings style;
    style.colorHex = setting;
    EXPECT_EQ(timerColorHex(style, false), setting);
    EXPECT_EQ(timerColorHex(style, true), 0xFF453Au);
    const PillText pill = timerPillText(QStringLiteral("00:10"), style, true, 1920, 1080);
    EXPECT_EQ(pill.colorHex, 0xFF453Au);
    // Digits of equal width keep the pill from changing size as the time counts.
    EXPECT_TRUE(pill.monospacedDigits);
    EXPECT_EQ(pill.weight, QFont::DemiBold);
  }
}

// Pixels of the frame within 3 of `rgb`, and their bounding box (buffer space).
struct Ink {
  // The box starts inside out so that the first match sets all four sides. With a count of 0 it
  // stays that way and its sides mean nothing.
  int count = 0;
  int minX = 1 << 30, minY = 1 << 30, maxX = -1, maxY = -1;
};
// The tolerance of 3 takes in pixels the text covers fully. Smoothed glyph edges blend with what
// is behind them and mostly drop out, so the box can be slightly smaller than the glyphs.
Ink inkOf(const PixelBuffer& frame, uint32_t rgb) {
  Ink ink;
  for (int y = 0; y < frame.height(); ++y)
    for (int x = 0; x < frame.width(); ++x)
      if (channelDistance(pixelAt(frame, x, y), opaque(rgb)) <= 3) {
        ++ink.count;
        ink.minX = std::min(ink.minX, x);
        ink.maxX = std::max(ink.maxX, x);
        ink.minY = std::min(ink.minY, y);
        ink.maxY = std::max(ink.maxY, y);
      }
  return ink;
}

// Blue backdrop, green text and red overtime are far apart, so each ink can be counted without
// catching another. The large size gives strokes thick enough to hold solid pixels.
CompositeInputs timerFrame(TimerPosition position, bool overtime, bool background) {
  CompositeInputs inputs;
  inputs.settings.backdropColorHex = 0x000080;
  inputs.overlays.timerText = QStringLiteral("88:88");
  inputs.overlays.timerStyle.colorHex = 0x00FF00;
  inputs.overlays.timerStyle.size = TimerSize::large;
  inputs.overlays.timerStyle.position = position;
  inputs.overlays.timerStyle.showBackground = background;
  inputs.overlays.timerOvertime = overtime;
  return inputs;
}

TEST(TimerStep, DrawsThePillInItsCornerAndColour) {
  struct Case {
    TimerPosition position;
    bool overtime;
    bool background;
  };
  const std::vector<Case> cases{{TimerPosition::topRight, false, true},
                                {TimerPosition::topRight, true, true},
                                {TimerPosition::bottomLeft, true, false},
                                {TimerPosition::bottomCenter, false, false}};
  Compositor compositor;
  // The same rules at 640 x 360: e is 0.05 x 360 = 18 and s is 16.2, the large font size.
  const double W = 640, H = 360, e = 18, s = 0.045 * 360;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << rawValue(c.position).data() << (c.overtime ? " overtime" : "")
                                    << (c.background ? " pill" : " bare"));
    const auto frame = compositor.compose(timerFrame(c.position, c.overtime, c.background), W, H);
    ASSERT_TRUE(frame);
    const Ink red = inkOf(*frame, 0xFF453A), green = inkOf(*frame, 0x00FF00);
    const Ink& ink = c.overtime ? red : green;
    EXPECT_GT(ink.count, 30);
    // The colour not in use must be missing altogether, so overtime replaces the chosen green
    // instead of mixing with it.
    EXPECT_EQ((c.overtime ? green : red).count, 0);
    // The text sits inside the pill, which keeps e from its edges.
    if (c.position == TimerPosition::topRight) {
      // Pixel rows count downwards here, unlike in the layout, so the top edge is the smallest y.
      // The text can't start above 18 + 6.48 = 24.48, less one pixel for rounding.
      EXPECT_GE(ink.minY, e + 0.4 * s - 1);
      EXPECT_LE(ink.maxX, W - e - 0.7 * s + 1);
      // Together with the line above, this holds the last solid column between 605.6 and 611.7.
      // The extra quarter of s allows for the blank space beside the last glyph.
      EXPECT_GT(ink.maxX, W - e - 0.7 * s - 0.25 * s - 1);
    } else if (c.position == TimerPosition::bottomLeft) {
      EXPECT_LE(ink.maxY, H - e - 0.4 * s + 1);
      EXPECT_GE(ink.minX, e + 0.7 * s - 1);
      EXPECT_LT(ink.minX, e + 0.7 * s + 0.25 * s + 1);
    } else {
      EXPECT_NEAR((ink.minX + ink.maxX) / 2.0, W / 2, 0.05 * s + 2);
    }
    // The pill's dark background only when asked for.
    const int cornerX = c.position == TimerPosition::topRight ? int(W - e - 3) : int(e + 3);
    // The sample lies 3 px in from the pill's outer side, within its padding of 11.34 px, so it
    // meets the background or the backdrop but no glyph.
    const int cornerY = c.position == TimerPosition::topRight ? int(e + 0.4 * s) : int(H - e - 0.4 * s);
    const bool shaded = channelDistance(pixelAt(*frame, cornerX, cornerY), opaque(0x000080)) > 20;
    // A centred pill doesn't reach the sampled corner, so the sample would say nothing about its
    // background.
    if (c.position != TimerPosition::bottomCenter) {
      EXPECT_EQ(shaded, c.background);
    }
  }
}

// A missing text and an empty one must both draw nothing. The background is switched on, so an
// empty pill would show up.
TEST(TimerStep, NothingWithoutText) {
  Compositor compositor;
  CompositeInputs inputs = timerFrame(TimerPosition::topLeft, false, true);
  inputs.overlays.timerText.reset();
  const auto absent = compositor.compose(inputs, 320, 180);
  inputs.overlays.timerText = QString();
  const auto empty = compositor.compose(inputs, 320, 180);
  ASSERT_TRUE(absent && empty);
  // Compared with a plain fill first; comparing the two frames only with each other would also
  // pass if both drew the same stray pill.
  EXPECT_EQ(test::bufferDistance(*absent, test::filled(320, 180, opaque(0x000080))), 0);
  EXPECT_EQ(test::bufferDistance(*empty, *absent), 0);
}

}  // namespace
}  // namespace qv
