// Click-mark sprites and the spotlight: sizes, the shapes' radii and alphas over
// a click's life, and where the spotlight's clear disc lies.

#include "compositor/ClickSprite.h"
#include "compositor/SpotlightImage.h"
#include "imaging/PixelChecks.h"

#include <gtest/gtest.h>

#include <cmath>

namespace qv {
namespace {

using test::alphaAt;

// The middle of the strongest band right of the sprite's centre, on the row
// through the centre, as a distance from the centre, and its alpha.
std::pair<double, int> strongestBandRightOfCentre(const PixelBuffer& sprite) {
  const int row = sprite.height() / 2;
  const double centre = sprite.width() / 2.0;
  int best = -1;
  for (int x = int(centre); x < sprite.width(); ++x) best = std::max(best, alphaAt(sprite, x, row));
  int first = -1, last = -1;
  for (int x = int(centre); x < sprite.width(); ++x) {
    if (alphaAt(sprite, x, row) >= best - 3) {
      if (first < 0) first = x;
      last = x;
    } else if (first >= 0) {
      break;
    }
  }
  return {(first + last + 1) / 2.0 - centre, best};
}

TEST(ClickSprite, SideIsThreeRadiiRoundedUp) {
  struct Case {
    double radius;
    int side;
  };
  for (const Case& c : std::vector<Case>{{10, 30}, {10.1, 31}, {6, 18}, {24, 72}, {0.2, 1}}) {
    SCOPED_TRACE(c.radius);
    EXPECT_EQ(clickSpriteSide(c.radius), c.side);
    for (ClickStyle style : {ClickStyle::ripple, ClickStyle::pulse, ClickStyle::halo, ClickStyle::ring,
                             ClickStyle::touch}) {
      const auto sprite = clickSprite(style, 0x6BB3FF, c.radius, 0);
      ASSERT_TRUE(sprite);
      EXPECT_EQ(sprite->width(), c.side);
      EXPECT_EQ(sprite->height(), c.side);
    }
  }
  EXPECT_FALSE(clickSprite(ClickStyle::none, 0x6BB3FF, 10, 0));
  EXPECT_EQ(clickSpriteSide(NAN), 0);
  EXPECT_EQ(clickSpriteSide(INFINITY), 0);
  EXPECT_FALSE(clickSprite(ClickStyle::ripple, 0x6BB3FF, INFINITY, 0));
}

TEST(ClickSprite, ShapesOverTheClicksLife) {
  const double r = 50;  // side 150, centre 75
  struct Case {
    const char* name;
    ClickStyle style;
    double progress;
    double ringRadius;  // where the strongest alpha right of the centre lies
    int alphaAbove;     // that alpha exceeds this
  };
  const std::vector<Case> cases{
      {"ripple halfway: radius (0.35 + 0.95 x 0.875) r", ClickStyle::ripple, 0.5, (0.35 + 0.95 * 0.875) * r, 110},
      {"ring at a quarter pulls in to 0.656 r", ClickStyle::ring, 0.25, 0.656 * r, 220},
      {"ring at a half is back at 0.8 r", ClickStyle::ring, 0.5, 0.8 * r, 180},
      {"ring later stays at 0.8 r", ClickStyle::ring, 0.75, 0.8 * r, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto sprite = clickSprite(c.style, 0xFF0000, r, c.progress);
    ASSERT_TRUE(sprite);
    const auto [distance, alpha] = strongestBandRightOfCentre(*sprite);
    EXPECT_NEAR(distance, c.ringRadius, 1.5);
    EXPECT_GT(alpha, c.alphaAbove);
  }
}

TEST(ClickSprite, RippleFadesOutAndItsDotShrinks) {
  const auto start = clickSprite(ClickStyle::ripple, 0x00FF00, 20, 0);
  ASSERT_TRUE(start);
  // The centre dot of radius 0.35 r = 7 at 0.25 alpha in the colour, the ring
  // on its rim at 0.95 (its outer half, 7...8.4 px, lies beyond the dot).
  EXPECT_NEAR(alphaAt(*start, 30, 30), 64, 2);
  EXPECT_NEAR(alphaAt(*start, 37, 30), 242, 8);
  EXPECT_EQ(alphaAt(*start, 40, 30), 0);
  EXPECT_EQ(pixelAt(*start, 30, 30) & 0x00FF00FF, 0u);  // no red, no blue
  const auto end = clickSprite(ClickStyle::ripple, 0x00FF00, 20, 1);
  ASSERT_TRUE(end);
  for (int y = 0; y < end->height(); ++y)
    for (int x = 0; x < end->width(); ++x) ASSERT_EQ(pixelAt(*end, x, y), 0u) << x << "," << y;
}

TEST(ClickSprite, TouchIgnoresTheColour) {
  const auto a = clickSprite(ClickStyle::touch, 0xFF0000, 12, 0.3);
  const auto b = clickSprite(ClickStyle::touch, 0x0000FF, 12, 0.3);
  ASSERT_TRUE(a && b);
  EXPECT_EQ(test::bufferDistance(*a, *b), 0);
  EXPECT_GT(alphaAt(*a, 18, 18), 0);
}

TEST(ClickSprite, PulseAndHaloAreBrightestAtTheCentre) {
  for (ClickStyle style : {ClickStyle::pulse, ClickStyle::halo}) {
    SCOPED_TRACE(std::string(rawValue(style)));
    const auto sprite = clickSprite(style, 0xFFFFFF, 20, 0.2);
    ASSERT_TRUE(sprite);
    EXPECT_GT(alphaAt(*sprite, 30, 30), alphaAt(*sprite, 30 + 15, 30));
    EXPECT_EQ(alphaAt(*sprite, 0, 0), 0);  // the corner lies outside every shape
  }
}

TEST(SpotlightImage, ClearDiscSoftEdgeDimmedElsewhere) {
  struct Case {
    double distance;
    double alpha;
  };
  // Reference 1000: clear to 120 px, the edge to 150 px, 60 % dimming beyond.
  for (const Case& c : std::vector<Case>{{0, 0}, {119, 0}, {120, 0}, {135, 0.3}, {150, 0.6}, {400, 0.6}}) {
    SCOPED_TRACE(c.distance);
    EXPECT_NEAR(spotlightAlpha(c.distance, 1000), c.alpha, 1e-9);
  }
}

TEST(SpotlightImage, TheDiscStandsAtItsImageSpacePoint) {
  // Centre (60, 30) in image space on a 200 x 100 frame: buffer row 70 (from the top).
  const PixelBuffer dim = spotlightImage({60, 30}, 200, 100, 100);
  ASSERT_EQ(dim.width(), 200);
  ASSERT_EQ(dim.height(), 100);
  EXPECT_EQ(alphaAt(dim, 60, 70), 0);
  EXPECT_EQ(alphaAt(dim, 60, 30), 153);  // the mirrored place is dimmed
  EXPECT_EQ(alphaAt(dim, 199, 0), 153);
  EXPECT_EQ(pixelAt(dim, 199, 0) & 0xFFFFFF, 0u);  // black
}

}  // namespace
}  // namespace qv
