// Gradient styles: the built-in table, user gradients of each kind, rendering
// and the light test.

#include "compositor/GradientImage.h"
#include "compositor/GradientSwatches.h"
#include "model/GradientStyle.h"
#include "imaging/PixelChecks.h"
#include "model/StudioSettings.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace qv {
namespace {

using test::channelDistance;
using test::rgbAt;

// Rendered at 160 x 90, the pixels at the top-left corner, the centre (80, 45),
// the bottom-right corner, the bottom-left corner and the top-right corner. The
// values were worked out from the style table with an independent evaluator of
// the blend and glow formulas (pixel centres, glows laid over with source-over).
struct Golden {
  Backdrop backdrop;
  // Each value is 0xRRGGBB without alpha. The golden test pairs pixels[i] with points[i], so the
  // order here and the order of its points must change together.
  std::array<uint32_t, 5> pixels;
};

// The table is built on the first call and shared after that, so the reference stays valid between
// tests. The golden test walks these rows, so it renders a backdrop only if that backdrop has a
// row here.
const std::vector<Golden>& goldenPixels() {
  static const std::vector<Golden> table{
      {Backdrop::blossom, {0xFE6490, 0xB85AD1, 0x6B3DE8, 0xF497A0, 0x8255F7}},
      {Backdrop::aurora, {0x102C3B, 0x355B8E, 0x242E76, 0x208B87, 0x5B45B6}},
      {Backdrop::nebula, {0x13053A, 0x505A93, 0x0959A5, 0x26638F, 0x714992}},
      {Backdrop::iris, {0x4258D0, 0xC851BF, 0xFFCB71, 0x8254C8, 0xE49097}},
      {Backdrop::prism, {0x8A4781, 0x6D6B66, 0x303888, 0x232058, 0x2873A9}},
      {Backdrop::sunset, {0xFF5281, 0xFF8972, 0xFFAB70, 0xFF5F6D, 0xFFC371}},
      {Backdrop::candy, {0xFE6FD8, 0x9B41CD, 0x3913C2, 0xCF59D3, 0x6829C7}},
      {Backdrop::tide, {0x00C6FB, 0x0090F2, 0x005BEA, 0x00ACF7, 0x0075EE}},
      {Backdrop::lavender, {0xE0C3FC, 0xB7C4FC, 0x8EC5FC, 0xCCC3FC, 0xA2C5FC}},
      {Backdrop::ember, {0x240F0B, 0x672B11, 0x4A1414, 0x934312, 0x3E1212}},
      {Backdrop::dusk, {0x22344A, 0x26304E, 0x2A2D52, 0x24324C, 0x282F50}},
      {Backdrop::graphite, {0x2B2F36, 0x24272E, 0x1D2026, 0x282B32, 0x20242A}},
      {Backdrop::moss, {0x2F4A40, 0x284037, 0x22362F, 0x2C453C, 0x253B33}},
      {Backdrop::clay, {0x8A4B3A, 0x7A4031, 0x6B3628, 0x834636, 0x723B2C}},
      {Backdrop::paper, {0xE9E6DF, 0xE1DDD5, 0xDAD5CB, 0xE5E2DA, 0xDED9D0}},
      {Backdrop::ocean, {0x0F2027, 0x274E5D, 0x397D9B, 0x172D35, 0x264754}},
      {Backdrop::lagoon, {0x40ED91, 0x3DF1A9, 0x3BF5C1, 0x43E97B, 0x38F9D7}},
      {Backdrop::peach, {0xFFDAB9, 0xFFB5A0, 0xFF848A, 0xFFCBAE, 0xFFA996}},
      {Backdrop::citrus, {0xF7971E, 0xFBB50F, 0xFFD200, 0xF9A517, 0xFDC407}},
      {Backdrop::mint, {0xD4FC79, 0xB5F18D, 0x96E6A1, 0xC5F783, 0xA5EB97}},
      {Backdrop::midnight, {0x232526, 0x34393D, 0x414345, 0x2A2C2D, 0x455668}},
      {Backdrop::rose, {0xF4C4F3, 0xF895F7, 0xFC67FA, 0xF6AEF5, 0xFA7DF8}},
      {Backdrop::forest, {0x134E5E, 0x42806F, 0x71B280, 0x2A6666, 0x5A9A78}},
      {Backdrop::glacier, {0xE6F0FF, 0xC7D8FF, 0xA8C0FF, 0xD7E4FF, 0xB7CCFF}},
      {Backdrop::plum, {0x3B1D71, 0xD76D77, 0xFFAF7B, 0x864374, 0xEC8F79}},
      {Backdrop::noir, {0x050505, 0x1F1F1F, 0x1F1F1F, 0x070707, 0x1C1C1C}},
      {Backdrop::meadow, {0xCCE986, 0x8BCA53, 0x56AB2F, 0x94D356, 0x6AB83C}},
  };
  return table;
}

TEST(GradientStyle, EveryBuiltInBackdropRendersItsGoldenPixels) {
  constexpr std::array<std::array<int, 2>, 5> points{{{0, 0}, {80, 45}, {159, 89}, {0, 89}, {159, 0}}};
  // A backdrop added without a golden row fails here instead of going unrendered. Only the counts
  // are compared, so keep exactly one row per backdrop.
  ASSERT_EQ(goldenPixels().size(), allCases<Backdrop>().size());
  for (const Golden& g : goldenPixels()) {
    SCOPED_TRACE(std::string(rawValue(g.backdrop)));
    const auto image = gradientImage(style(g.backdrop), 160, 90);
    // Stops the test before a missing image is dereferenced below.
    ASSERT_TRUE(image);
    for (std::size_t i = 0; i < points.size(); ++i) {
      const uint32_t got = rgbAt(*image, points[i][0], points[i][1]);
      // A distance of 3 leaves room for rounding, since the golden values come from a separate
      // evaluator and need not match to the last bit.
      EXPECT_LE(channelDistance(got, g.pixels[i]), 3)
          << "point " << i << " got " << std::hex << got << " expected " << g.pixels[i];
      // Alpha is checked on its own because the golden values hold none: the result must be opaque
      // at these points, whatever the glows do.
      EXPECT_EQ(test::alphaAt(*image, points[i][0], points[i][1]), 255);
    }
  }
}

// Row 0 is the top of the buffer, so (0, 99) is the bottom-left corner, where the blend starts at
// 0xFF5F6D, and (99, 0) is the top-right, where it ends at 0xFFC371. A glow reaching either corner
// would shift its colour. The golden row has the same two corner colours at 160 x 90, so they
// don't depend on the image's proportions.
TEST(GradientStyle, SunsetRisesFromTheBottomLeftAndItsGlowReachesNeitherCorner) {
  const auto image = gradientImage(style(Backdrop::sunset), 100, 100);
  ASSERT_TRUE(image);
  EXPECT_LE(channelDistance(rgbAt(*image, 0, 99), 0xFF5F6D), 3);
  EXPECT_LE(channelDistance(rgbAt(*image, 99, 0), 0xFFC371), 3);
}

TEST(GradientStyle, RendersAtWholePixelsOfAtLeastOne) {
  struct Case {
    double w, h;
    int expectedW, expectedH;
  };
  // Sizes are cut down to whole pixels, not rounded, and then raised to at least 1: 10.9 x 4.2
  // gives 10 x 4, and 0.5 x 0 gives 1 x 1 rather than no image.
  for (const Case& c : std::vector<Case>{{0.5, 0, 1, 1}, {10.9, 4.2, 10, 4}, {3, 7, 3, 7}}) {
    SCOPED_TRACE(::testing::Message() << c.w << "x" << c.h);
    const auto image = gradientImage(style(Backdrop::dusk), c.w, c.h);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width(), c.expectedW);
    EXPECT_EQ(image->height(), c.expectedH);
  }
  // A side one past the maximum gives no image; it is not shrunk to fit, so a caller has to handle
  // the empty result.
  EXPECT_FALSE(gradientImage(style(Backdrop::dusk), PixelBuffer::maximumSide + 1, 10));
}

TEST(GradientStyle, LightMeansBrightStopsOnAverage) {
  EXPECT_TRUE(style(Backdrop::paper).isLight());
  EXPECT_FALSE(style(Backdrop::noir).isLight());
  // A default-constructed style must give an answer too, and it counts as dark.
  EXPECT_FALSE(GradientStyle{}.isLight());
  // Glows don't count: a dark blend with a white glow is still dark.
  GradientStyle glowing{{0x000000, 0x101010}, {0, 0}, {1, 1}, {{0xFFFFFF, 0.5, 0.5, 1, 1}}};
  // The two stops average about 8 of 255 per channel; letting the white glow into that average
  // would raise it a great deal.
  EXPECT_FALSE(glowing.isLight());
}

// Name and id stay at their defaults, so cases differ by kind, colours and angle alone. A case
// that leaves out the angle gets 45 degrees.
CustomGradient gradient(CustomGradient::Kind kind, std::vector<uint32_t> colors, double angle = 45) {
  CustomGradient g;
  g.kind = kind;
  g.colors = std::move(colors);
  g.angle = angle;
  return g;
}

TEST(CustomGradientStyle, EachKindResolvesToStopsAndGlows) {
  using Kind = CustomGradient::Kind;
  using Glow = GradientStyle::Glow;
  constexpr uint32_t A = 0xFF0000, B = 0x00FF00, C = 0x0000FF, D = 0xFFFF00, E = 0x00FFFF;
  // The blend line has length 1 and its middle at (0.5, 0.5). At 45 degrees cosine and sine are
  // equal, so one offset serves both axes: d is about 0.354, which puts the start at 0.146 and the
  // end at 0.854.
  const double d = 0.5 * std::cos(M_PI / 4);
  struct Case {
    const char* name;
    CustomGradient gradient;
    GradientStyle expected;
  };
  // Without colours 0x222222 stands in, and a single linear colour fills both stops. Linear keeps
  // at most four colours. Radial paints its last colour flat, then lays the second (given three or
  // more) and the first over it as glows. Mesh blends the first two and turns the third and fourth
  // into glows; with just two, the first returns as a glow. The order of the glows matters,
  // because a later one lies over an earlier one.
  const std::vector<Case> cases{
      {"linear, no colours", gradient(Kind::linear, {}, 0), {{0x222222, 0x222222}, {0, 0.5}, {1, 0.5}, {}}},
      {"radial, no colours", gradient(Kind::radial, {}), {{0x222222, 0x222222}, {0, 0}, {1, 1}, {{0x222222, 0.5, 0.5, 0.38, 1.0}}}},
      {"mesh, no colours", gradient(Kind::mesh, {}, 90), {{0x222222, 0x222222}, {0.5, 0}, {0.5, 1}, {}}},
      {"linear, one colour", gradient(Kind::linear, {A}, 0), {{A, A}, {0, 0.5}, {1, 0.5}, {}}},
      {"linear, five colours", gradient(Kind::linear, {A, B, C, D, E}, 45),
       {{A, B, C, D}, {0.5 - d, 0.5 - d}, {0.5 + d, 0.5 + d}, {}}},
      {"radial, two colours", gradient(Kind::radial, {A, B}, 10), {{B, B}, {0, 0}, {1, 1}, {Glow{A, 0.5, 0.5, 0.38, 1.0}}}},
      {"radial, three colours", gradient(Kind::radial, {A, B, C}),
       {{C, C}, {0, 0}, {1, 1}, {Glow{B, 0.5, 0.5, 0.6, 0.9}, Glow{A, 0.5, 0.5, 0.38, 1.0}}}},
      {"radial, four colours leaves the third", gradient(Kind::radial, {A, B, C, D}),
       {{D, D}, {0, 0}, {1, 1}, {Glow{B, 0.5, 0.5, 0.6, 0.9}, Glow{A, 0.5, 0.5, 0.38, 1.0}}}},
      {"mesh, two colours", gradient(Kind::mesh, {A, B}, 0), {{A, B}, {0, 0.5}, {1, 0.5}, {Glow{A, 0.12, 0.88, 0.5, 0.6}}}},
      {"mesh, four colours", gradient(Kind::mesh, {A, B, C, D}, 0),
       {{A, B}, {0, 0.5}, {1, 0.5}, {Glow{C, 0.15, 0.85, 0.55, 0.85}, Glow{D, 0.85, 0.15, 0.55, 0.85}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const GradientStyle got = style(c.gradient);
    EXPECT_EQ(got.stops, c.expected.stops);
    // Positions come from cosine and sine, which are inexact at angles such as 90 degrees, so they
    // get a tiny tolerance. Colours and glows involve no such arithmetic and must match exactly.
    EXPECT_NEAR(got.start.x, c.expected.start.x, 1e-12);
    EXPECT_NEAR(got.start.y, c.expected.start.y, 1e-12);
    EXPECT_NEAR(got.end.x, c.expected.end.x, 1e-12);
    EXPECT_NEAR(got.end.y, c.expected.end.y, 1e-12);
    EXPECT_EQ(got.glows, c.expected.glows);
  }
}

// With y growing downwards, a rising angle turns the line clockwise: 0 runs left to right, 90 top
// to bottom, and -45 from the bottom-left corner to the top-right.
TEST(CustomGradientStyle, LinearAndMeshBlendsFollowTheirAngle) {
  using Kind = CustomGradient::Kind;
  constexpr uint32_t A = 0xFF0000, B = 0x0000FF;
  struct Case {
    Kind kind;
    double angle;
    // Where A and B show: buffer points at the start and the end of the line.
    std::array<int, 2> atA, atB;
  };
  // At 45 degrees the corners lie beyond the ends of the line, where the end colours simply
  // continue. The mesh rows probe row 30 and column 80 to keep clear of the glow of A, whose
  // centre (0.12, 0.88) falls near buffer (12, 88).
  const std::vector<Case> cases{
      {Kind::linear, 0, {0, 50}, {99, 50}},     {Kind::linear, 90, {50, 0}, {50, 99}},
      {Kind::linear, 180, {99, 50}, {0, 50}},   {Kind::linear, 270, {50, 99}, {50, 0}},
      {Kind::linear, 45, {0, 0}, {99, 99}},     {Kind::linear, -45, {0, 99}, {99, 0}},
      {Kind::mesh, 180, {99, 30}, {0, 30}},     {Kind::mesh, 90, {80, 0}, {80, 99}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << rawValue(c.kind) << " " << c.angle);
    const auto image = gradientImage(style(gradient(c.kind, {A, B}, c.angle)), 100, 100);
    ASSERT_TRUE(image);
    // At angle 0 the centre of pixel (0, 50) is already 0.005 of the way along the line, about 1
    // of 255 off pure A. The tolerance of 6 absorbs that and still catches a reversed line.
    EXPECT_LE(channelDistance(rgbAt(*image, c.atA[0], c.atA[1]), A), 6);
    EXPECT_LE(channelDistance(rgbAt(*image, c.atB[0], c.atB[1]), B), 6);
  }
}

TEST(CustomGradientStyle, RadialIgnoresTheAngleAndPaintsItsGlowsInTheCentre) {
  constexpr uint32_t A = 0xFF0000, B = 0x00FF00, C = 0x0000FF;
  const auto at0 = gradientImage(style(gradient(CustomGradient::Kind::radial, {A, B, C}, 0)), 90, 60);
  const auto at90 = gradientImage(style(gradient(CustomGradient::Kind::radial, {A, B, C}, 90)), 90, 60);
  ASSERT_TRUE(at0 && at90);
  // A distance of 0 asks for identical pixels, so the angle must not leak in even as a rounding
  // difference.
  EXPECT_EQ(test::bufferDistance(*at0, *at90), 0);
  // This also fixes the paint order: if the glow of B lay on top of the glow of A, green would
  // show here.
  EXPECT_LE(channelDistance(rgbAt(*at0, 45, 30), A), 6);  // the first colour at (nearly) full strength in the middle
  EXPECT_LE(channelDistance(rgbAt(*at0, 0, 0), C), 3);    // the corners stay the last colour
}

TEST(GradientSwatches, AreDoubleDensityAndTheUserStoreEmptiesPastItsLimit) {
  const QImage builtIn = swatchImage(Backdrop::iris);
  EXPECT_EQ(builtIn.size(), QSize(96, 64));
  EXPECT_EQ(builtIn.deviceIndependentSize(), QSizeF(48, 32));
  // Equal cache keys mean that both images share the same pixel data, so the second call returned
  // the stored swatch instead of rendering a new one.
  EXPECT_EQ(swatchImage(Backdrop::iris).cacheKey(), builtIn.cacheKey());

  // The first colour is 1 and the loop below starts at 2, so none of its gradients can match this
  // one.
  CustomGradient first = gradient(CustomGradient::Kind::linear, {0x000001, 0xFFFFFF});
  const qint64 firstKey = swatchImage(first).cacheKey();
  CustomGradient renamed = first;
  renamed.name = QStringLiteral("Other name");
  renamed.id = QUuid::createUuid();
  EXPECT_EQ(swatchImage(renamed).cacheKey(), firstKey);  // same look, same swatch

  // The loop watches the count instead of running a fixed number of times: the store may already
  // hold entries from earlier in the process, and a gradient it already knows adds nothing.
  for (uint32_t i = 2; customSwatchCount() < 65; ++i) swatchImage(gradient(CustomGradient::Kind::linear, {i, 0xFFFFFF}));
  EXPECT_EQ(customSwatchCount(), 65u);
  // The 66th: an angle no earlier run of this test has used (the store is process-wide).
  static double unusedAngle = 1000;
  // A new look that would exceed 65 empties the store and is then kept itself, hence 1 and not 0.
  // A gradient already in the store would leave the count alone, so the angle rises with each run.
  swatchImage(gradient(CustomGradient::Kind::mesh, {0x123456}, ++unusedAngle));
  EXPECT_EQ(customSwatchCount(), 1u);
  EXPECT_NE(swatchImage(first).cacheKey(), firstKey);  // rendered again
}

TEST(BackdropIsLight, APictureWinsThenTheColourThenTheGradientThenTheBuiltIn) {
  CustomGradient light;
  light.colors = {0xFFFFFF, 0xEEEEEE};
  struct Case {
    const char* name;
    std::optional<QString> path;
    std::optional<uint32_t> colour;
    std::optional<CustomGradient> gradient;
    Backdrop backdrop;
    bool light;
  };
  // Wherever one source decides, the later ones that are set would give the opposite answer, so a
  // wrong order of precedence fails. The two grey rows pin the limit between 158 / 255, about
  // 0.6196, and 159 / 255, about 0.6235.
  const std::vector<Case> cases{
      {"a picture reads dark even over white", QStringLiteral("/tmp/x.png"), 0xFFFFFF, light, Backdrop::paper, false},
      {"white", std::nullopt, 0xFFFFFF, std::nullopt, Backdrop::noir, true},
      {"grey 158 is dark", std::nullopt, 0x9E9E9E, light, Backdrop::paper, false},
      {"grey 159 is light", std::nullopt, 0x9F9F9F, std::nullopt, Backdrop::noir, true},
      {"a light user gradient", std::nullopt, std::nullopt, light, Backdrop::noir, true},
      {"built-in paper", std::nullopt, std::nullopt, std::nullopt, Backdrop::paper, true},
      {"built-in noir", std::nullopt, std::nullopt, std::nullopt, Backdrop::noir, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StudioSettings s;
    s.backdropImagePath = c.path;
    s.backdropColorHex = c.colour;
    s.backdropGradient = c.gradient;
    s.backdrop = c.backdrop;
    EXPECT_EQ(s.backdropIsLight(), c.light);
  }
}

}  // namespace
}  // namespace qv
