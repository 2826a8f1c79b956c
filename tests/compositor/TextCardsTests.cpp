// The lower third and the away card: their geometry, colours, and when they are
// drawn on a frame.

#include "compositor/AwayCard.h"
#include "compositor/Compositor.h"
#include "compositor/LowerThird.h"
#include "imaging/PixelChecks.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

using test::channelDistance;
using test::rgbAt;

// Coordinates are compared to within 1e-9, not exactly, because the layouts multiply by factors
// such as 0.08 that binary doubles can't hold exactly.
void expectNear(Point actual, Point expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-9);
  EXPECT_NEAR(actual.y, expected.y, 1e-9);
}

// Chosen by the type of the first argument, so callers can pass the expected rectangle as a plain
// braced list of x, y, width, height.
void expectNear(const Rect& actual, const Rect& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-9);
  EXPECT_NEAR(actual.y, expected.y, 1e-9);
  EXPECT_NEAR(actual.width, expected.width, 1e-9);
  EXPECT_NEAR(actual.height, expected.height, 1e-9);
}

// Rows (buffer space) where the frame differs from a plain backdrop frame.
std::pair<int, int> changedRows(const PixelBuffer& frame, const PixelBuffer& plain) {
  // Stays {-1, -1} when the frames are equal, so callers must check the first row before looping
  // from it. The plain frame is read at the other's coordinates and has to be at least as large.
  int first = -1, last = -1;
  for (int y = 0; y < frame.height(); ++y)
    for (int x = 0; x < frame.width(); ++x)
      if (pixelAt(frame, x, y) != pixelAt(plain, x, y)) {
        // Rows are scanned from the top, so the first is set once and the last is overwritten by
        // each later row that differs. One differing pixel settles a row, hence the break.
        if (first < 0) first = y;
        last = y;
        break;
      }
  return {first, last};
}

TEST(LowerThirdLayout, BoxAndTextsFollowTheShorterSide) {
  // 1920 x 1080: m = 1080, margins 32.4 and 23.76, gap 8.64, radius 19.44.
  const LowerThirdLayout withTitle = lowerThirdLayout({200, 40}, Size{300, 26}, 1920, 1080);
  expectNear(withTitle.box, {96, 86.4, 364.8, 122.16});
  EXPECT_NEAR(withTitle.radius, 19.44, 1e-9);
  expectNear(withTitle.name, {128.4, 144.8});  // top - 23.76 - 40
  ASSERT_TRUE(withTitle.title);
  expectNear(*withTitle.title, {128.4, 110.16});

  // Without a title the gap goes too: the height is 40 + 47.52 = 87.52, and the name takes the
  // place at 110.16 that the title had.
  const LowerThirdLayout nameOnly = lowerThirdLayout({200, 40}, std::nullopt, 1920, 1080);
  expectNear(nameOnly.box, {96, 86.4, 264.8, 87.52});
  expectNear(nameOnly.name, {128.4, 110.16});
  EXPECT_FALSE(nameOnly.title);

  // A portrait stage measures from its width.
  const LowerThirdLayout portrait = lowerThirdLayout({100, 20}, std::nullopt, 1080, 1920);
  // Only the margins come from the shorter side. The origin still takes each side by itself: 0.05
  // x 1080 = 54 across and 0.08 x 1920 = 153.6 up.
  expectNear(portrait.box, {54, 153.6, 164.8, 67.52});
}

// The grey backdrop must stay the one that the plain frame in the step test uses; otherwise the
// cases expecting an unchanged frame would fail.
StudioSettings presenter(QString name, QString title) {
  StudioSettings settings;
  settings.backdropColorHex = 0x808080;
  settings.presenterName = std::move(name);
  settings.presenterTitle = std::move(title);
  return settings;
}

TEST(LowerThirdImage, TheBoxHoldsNameAndTitle) {
  TextImages images;
  const auto card = lowerThirdImage(images, presenter(QStringLiteral("Ada"), QStringLiteral("Engineer")), 1920, 1080);
  ASSERT_TRUE(card);
  // Text sizes depend on the fonts at hand, so they are measured here with the same strings,
  // colours, sizes and weights as the card, then fed to the layout. No pixel size is fixed in the
  // test.
  const PlacedImage name = images.textImage(QStringLiteral("Ada"), QColor::fromRgbF(0.95f, 0.95f, 0.95f),
                                                0.034 * 1080, QFont::DemiBold);
  const PlacedImage title = images.textImage(QStringLiteral("Engineer"), QColor::fromRgbF(0.79f, 0.82f, 0.87f),
                                                 0.022 * 1080, QFont::Normal);
  const LowerThirdLayout layout = lowerThirdLayout({double(name.pixels.width()), double(name.pixels.height())},
                                                   Size{double(title.pixels.width()), double(title.pixels.height())},
                                                   1920, 1080);
  // The image covers whole pixels, so its extent is the layout's fractional box rounded outwards.
  EXPECT_EQ(card->extent(), IntRect::enclosing(layout.box));
  // Box colour (0.043, 0.051, 0.063) at 0.82 alpha, just inside the bottom-left margin.
  const uint32_t shade = premultipliedPixel(QColor::fromRgbF(0.043f, 0.051f, 0.063f, 0.82f));
  // Column 20 lies inside the 32.4 px side margin, where no glyph can reach, so the box colour is
  // seen alone. The distance of 2 leaves room for rounding.
  EXPECT_LE(channelDistance(pixelAt(card->pixels, 20, card->pixels.height() / 2), shade), 2);
  EXPECT_EQ(pixelAt(card->pixels, 0, 0) >> 24, 0u);  // rounded corner
  // A title can't stand without a name: there is no card at all, not one with the title alone.
  EXPECT_FALSE(lowerThirdImage(images, presenter(QString(), QStringLiteral("Engineer")), 1920, 1080));
}

TEST(LowerThirdStep, DrawnOnlyWithANameTheSwitchAndSomeOpacity) {
  struct Case {
    const char* name;
    QString presenterName;
    bool show;
    double opacity;
    bool drawn;
  };
  // Each case carries the title "Engineer", so the empty name shows that a title doesn't bring the
  // box back.
  const std::vector<Case> cases{
      {"shown", QStringLiteral("Ada"), true, 1, true},
      {"faded in part", QStringLiteral("Ada"), true, 0.5, true},
      {"empty name with a title", QString(), true, 1, false},
      {"switched off", QStringLiteral("Ada"), false, 1, false},
      {"faded out", QStringLiteral("Ada"), true, 0.001, false},
  };
  Compositor compositor;
  CompositeInputs plainInputs;
  plainInputs.settings.backdropColorHex = 0x808080;
  const auto plain = compositor.compose(plainInputs, 640, 360);
  ASSERT_TRUE(plain);
  // The box's middle-left, inside its margin: (0.05 W + 4, 0.08 H + 10) in image space.
  const int bx = 36, by = 360 - 39;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CompositeInputs inputs;
    inputs.settings = presenter(c.presenterName, QStringLiteral("Engineer"));
    inputs.settings.showLowerThird = c.show;
    inputs.frame.nameOpacity = c.opacity;
    const auto frame = compositor.compose(inputs, 640, 360);
    ASSERT_TRUE(frame);
    // A card that isn't drawn must leave the frame exactly equal to the plain one, not merely
    // close.
    if (!c.drawn) {
      EXPECT_EQ(test::bufferDistance(*frame, *plain), 0);
      continue;
    }
    // The box darkens the grey backdrop by 0.82 x opacity.
    const double a = 0.82 * c.opacity;
    // At full opacity a = 0.82, which gives 128 x 0.18 + 13.005 x 0.82 = 33.7, so 34. At half
    // opacity a = 0.41 and the result is 81.
    const int expected = int(std::lround(128 * (1 - a) + 0.051 * 255 * a));
    // The shift by 8 picks the green byte, which is why the expected value uses the box colour's
    // green part, 0.051. Column 36 is 4 px into the box, left of the text, which starts after a
    // margin of 10.8 px.
    EXPECT_NEAR(int((pixelAt(*frame, bx, by) >> 8) & 0xFF), expected, 2);
    EXPECT_EQ(rgbAt(*frame, 20, by), 0x808080u);  // left of the box
  }
}

// The argument says whether the backdrop is light, so true gives the dark ink.
TEST(AwayCardColors, FlipOnALightBackdrop) {
  const AwayCardColors light = awayCardColors(true), dark = awayCardColors(false);
  EXPECT_EQ(light.heading, QColor::fromRgbF(0.08f, 0.08f, 0.08f));
  EXPECT_EQ(light.subline, QColor::fromRgbF(0.3f, 0.3f, 0.3f));
  EXPECT_EQ(dark.heading, QColor::fromRgbF(0.93f, 0.93f, 0.93f));
  EXPECT_EQ(dark.subline, QColor::fromRgbF(0.79f, 0.82f, 0.87f));
  for (const AwayCardColors& colors : {light, dark}) {
    EXPECT_EQ(colors.heading.alphaF(), 1.0f);
    EXPECT_EQ(colors.subline.alphaF(), 1.0f);
  }
}

// Both texts are centred across: (1920 - 600) / 2 = 660 and (1920 - 300) / 2 = 810. Half of g lies
// on each side of the middle at 540, so the heading's bottom is at 550.8 and the subline's at 540
// - 10.8 - 30 = 499.2.
TEST(AwayCardLayout, HeadingAboveTheMiddleSublineBelow) {
  // 1920 x 1080: g = 21.6.
  const AwayCardLayout both = awayCardLayout({600, 70}, Size{300, 30}, 1920, 1080);
  expectNear(both.heading, {660, 550.8});
  ASSERT_TRUE(both.subline);
  expectNear(*both.subline, {810, 499.2});
  const AwayCardLayout alone = awayCardLayout({600, 70}, std::nullopt, 1920, 1080);
  // The heading doesn't move to the middle when it stands alone.
  expectNear(alone.heading, {660, 550.8});
  EXPECT_FALSE(alone.subline);
}

TEST(AwayCardText, AnEmptyMessageShowsTheDefault) {
  StudioSettings settings;
  settings.awayMessage.clear();
  EXPECT_EQ(awayHeadingText(settings), QStringLiteral("Back in a few minutes"));
  settings.awayMessage = QStringLiteral("Lunch");
  EXPECT_EQ(awayHeadingText(settings), QStringLiteral("Lunch"));
}

TEST(AwayCardStep, DrawsHeadingAndSublineInColoursThatSuitTheBackdrop) {
  struct Case {
    const char* name;
    uint32_t backdrop;
    QString presenterName;
    bool inkIsDarker;
    bool sublineDrawn;
  };
  const std::vector<Case> cases{
      {"light backdrop, subline", 0xF0F0F0, QStringLiteral("Ada Lovelace"), true, true},
      {"dark backdrop, subline", 0x202020, QStringLiteral("Ada Lovelace"), false, true},
      {"light backdrop, heading alone", 0xF0F0F0, QString(), true, false},
      {"dark backdrop, heading alone", 0x202020, QString(), false, false},
  };
  Compositor compositor;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CompositeInputs inputs;
    inputs.settings.backdropColorHex = c.backdrop;
    inputs.settings.awayMessage.clear();
    inputs.settings.presenterName = c.presenterName;
    // Both frames come from the same inputs with only the card's opacity changed, so whatever else
    // is drawn is in both and the difference is the card.
    const auto plain = compositor.compose(inputs, 640, 360);
    inputs.frame.cardOpacity = 1;
    const auto frame = compositor.compose(inputs, 640, 360);
    ASSERT_TRUE(plain && frame);
    const auto [first, last] = changedRows(*frame, *plain);
    // Stops here if nothing changed, since the loop below would otherwise start at row -1.
    ASSERT_GE(first, 0);
    // Buffer row 180 is the middle; the heading's bottom is g / 2 = 3.6 px above it.
    EXPECT_LT(first, 180);
    // A heading alone ends at 180 - 3.6 = 176.4, so row 176 is the last it touches and 177 leaves
    // one row to spare.
    if (c.sublineDrawn)
      EXPECT_GT(last, 180);
    else
      EXPECT_LE(last, 177);
    // Every changed pixel moves the same way: dark ink on light, light on dark.
    const int backdropLevel = int(c.backdrop & 0xFF);
    for (int y = first; y <= last; ++y)
      for (int x = 0; x < 640; ++x) {
        // The lowest byte is enough because both backdrops are greys with equal channels.
        // Unchanged pixels pass either way, as the comparisons allow equality.
        const int level = int(pixelAt(*frame, x, y) & 0xFF);
        if (c.inkIsDarker)
          ASSERT_LE(level, backdropLevel) << x << "," << y;
        else
          ASSERT_GE(level, backdropLevel) << x << "," << y;
      }
  }
}

TEST(AwayCardStep, FadesWithTheCardOpacity) {
  Compositor compositor;
  CompositeInputs inputs;
  inputs.settings.backdropColorHex = 0x202020;
  const auto plain = compositor.compose(inputs, 640, 360);
  inputs.frame.cardOpacity = 0.001;
  const auto hidden = compositor.compose(inputs, 640, 360);
  inputs.frame.cardOpacity = 0.5;
  const auto half = compositor.compose(inputs, 640, 360);
  inputs.frame.cardOpacity = 1;
  const auto full = compositor.compose(inputs, 640, 360);
  ASSERT_TRUE(plain && hidden && half && full);
  EXPECT_EQ(test::bufferDistance(*hidden, *plain), 0);
  const int halfChange = test::bufferDistance(*half, *plain), fullChange = test::bufferDistance(*full, *plain);
  // Heading ink is about 237 on a backdrop of 32, roughly 205 apart, so 150 still holds if thin
  // strokes don't reach full coverage.
  EXPECT_GT(fullChange, 150);
  // Blending is linear in the opacity, so half of it gives half the change. The 3 covers 8-bit
  // rounding and the integer division.
  EXPECT_NEAR(halfChange, fullChange / 2, 3);
}

}  // namespace
}  // namespace qv
