// The chroma-key cube and its cache, applying a cube to pixels, and measuring the
// key colour from a camera picture.

#include "compositor/ChromaKey.h"
#include "compositor/ColorCubeLookup.h"
#include "imaging/PixelChecks.h"

#include <gtest/gtest.h>

#include <array>

namespace qv {
namespace {

using test::opaque;

std::array<float, 4> entry(const ChromaCubeData& cube, int i, int j, int k) {
  const std::size_t at = 4 * ((std::size_t(k) * 48 + j) * 48 + i);
  return {(*cube)[at], (*cube)[at + 1], (*cube)[at + 2], (*cube)[at + 3]};
}

TEST(ChromaKeyCube, KeyColourVanishesFarColoursStayAndSpillIsTakenOff) {
  struct Case {
    const char* name;
    uint32_t key;
    double tolerance, softness, spill;
    std::array<int, 3> at;  // red, green, blue index
    std::array<float, 4> expected;
  };
  const std::vector<Case> cases{
      {"pure green key is transparent", 0x00FF00, 0.1, 0.1, 0.5, {0, 47, 0}, {0, 0, 0, 0}},
      {"pure red is opaque red", 0x00FF00, 0.1, 0.1, 0.5, {47, 0, 0}, {1, 0, 0, 1}},
      {"pure blue key is transparent", 0x0000FF, 0.1, 0.1, 0.5, {0, 0, 47}, {0, 0, 0, 0}},
      // (23/47, 1, 0) lies 0.258 from green: opaque; half of its green excess goes.
      {"spill 0.5 on an opaque greenish colour", 0x00FF00, 0.1, 0.1, 0.5, {23, 47, 0},
       {23 / 47.0f, 1 - 0.5f * (1 - 23 / 47.0f), 0, 1}},
      {"spill 0 keeps it", 0x00FF00, 0.1, 0.1, 0.0, {23, 47, 0}, {23 / 47.0f, 1, 0, 1}},
      {"spill 1 takes all of it", 0x00FF00, 0.1, 0.1, 1.0, {23, 47, 0}, {23 / 47.0f, 23 / 47.0f, 0, 1}},
      {"grey is far from green", 0x00B140, 0.14, 0.08, 0.6, {24, 24, 24}, {24 / 47.0f, 24 / 47.0f, 24 / 47.0f, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto cube = chromaKeyCube(c.key, c.tolerance, c.softness, c.spill);
    ASSERT_EQ(cube->size(), 442368u);
    const auto got = entry(cube, c.at[0], c.at[1], c.at[2]);
    for (int ch = 0; ch < 4; ++ch) EXPECT_NEAR(got[ch], c.expected[ch], 1e-5) << "channel " << ch;
  }
}

TEST(ChromaKeyCube, TheEdgeIsASmoothstepAndSoftnessHasAFloor) {
  // Along the red axis from the green key, alpha rises from 0 to 1 without dips.
  const auto cube = chromaKeyCube(0x00FF00, 0.1, 0.3, 0.5);
  float last = -1;
  int partial = 0;
  for (int i = 0; i < 48; ++i) {
    const float a = entry(cube, i, 47, 0)[3];
    EXPECT_GE(a, last);
    last = a;
    if (a > 0.001f && a < 0.999f) ++partial;
  }
  EXPECT_GT(partial, 3);  // a soft edge several entries wide

  // Softness 0 behaves as 0.005: the same cube, and a nearly hard edge.
  const std::vector<float> hard = *chromaKeyCube(0x00FF00, 0.1, 0.0, 0.5);
  EXPECT_EQ(hard, *chromaKeyCube(0x00FF00, 0.1, 0.005, 0.5));
  EXPECT_EQ(hard, *chromaKeyCube(0x00FF00, 0.1, -3.0, 0.5));
  auto partialEntries = [](const std::vector<float>& cube) {
    int n = 0;
    for (std::size_t e = 3; e < cube.size(); e += 4) n += cube[e] > 0.001f && cube[e] < 0.999f;
    return n;
  };
  const int soft = partialEntries(*chromaKeyCube(0x00FF00, 0.1, 0.1, 0.5));
  EXPECT_GT(soft, 0);
  EXPECT_LT(partialEntries(hard) * 5, soft);
}

TEST(ChromaKeyCube, TheCacheHoldsTheLastSettingsOnly) {
  EXPECT_EQ(chromaKeyCacheKey(0x000000, 0.3, 0.08, 0.5), QStringLiteral("0|0.3|0.08|0.5"));
  EXPECT_EQ(chromaKeyCacheKey(0x00B140, 0.14, 1e-05, 1), QStringLiteral("45376|0.14|1e-05|1"));

  const ChromaCubeData a = chromaKeyCube(0x00B140, 0.14, 0.08, 0.6);
  EXPECT_EQ(chromaKeyCube(0x00B140, 0.14, 0.08, 0.6), a);  // served, not recomputed
  const ChromaCubeData b = chromaKeyCube(0x00B140, 0.14, 0.08, 0.7);
  EXPECT_NE(b, a);
  EXPECT_NE(*b, *a);
  const ChromaCubeData again = chromaKeyCube(0x00B140, 0.14, 0.08, 0.6);
  EXPECT_NE(again, a);  // the spill change evicted it: computed anew
  EXPECT_EQ(*again, *a);
}

TEST(ColorCubeLookup, PixelsGoThroughTheCubeAndKeepTheirOwnAlpha) {
  ColorCubeLookup lookup;
  lookup.use(chromaKeyCube(0x00FF00, 0.1, 0.1, 0.5));
  PixelBuffer picture = PixelBuffer::make(4, 1);
  const std::array<uint32_t, 4> in{opaque(0x00FF00), opaque(0xFF0000), 0x80800000u, 0};
  for (int x = 0; x < 4; ++x) reinterpret_cast<uint32_t*>(picture.row(0))[x] = in[x];
  lookup.apply(picture);
  EXPECT_EQ(pixelAt(picture, 0, 0), 0u);                // the key vanishes
  EXPECT_EQ(pixelAt(picture, 1, 0), opaque(0xFF0000));  // red stays
  EXPECT_LE(test::channelDistance(pixelAt(picture, 2, 0), 0x80800000u), 1);  // half-transparent red stays so
  EXPECT_EQ(pixelAt(picture, 3, 0), 0u);

  // Between entries the cube is interpolated: a colour between the key and a far
  // one is partly transparent.
  lookup.use(chromaKeyCube(0x00FF00, 0.1, 0.4, 0.0));
  PixelBuffer between = test::filled(1, 1, opaque(0x60FF00));
  lookup.apply(between);
  const int a = test::alphaAt(between, 0, 0);
  EXPECT_GT(a, 10);
  EXPECT_LT(a, 245);
}

TEST(SampleKeyColor, TheTwoTopCornersAreAveraged) {
  struct Case {
    const char* name;
    PixelBuffer image;
    std::optional<uint32_t> expected;
  };
  PixelBuffer corners = test::filled(2, 2, opaque(0x000000));
  reinterpret_cast<uint32_t*>(corners.row(0))[0] = opaque(0x00C800);  // (0, 200, 0)
  reinterpret_cast<uint32_t*>(corners.row(0))[1] = opaque(0x006400);  // (0, 100, 0)
  // 100 x 100: the patches are 15 x 20 at the top corners; the rest must not count.
  PixelBuffer large = test::filled(100, 100, opaque(0xFF00FF));
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 100; ++x)
      reinterpret_cast<uint32_t*>(large.row(y))[x] = x < 15 ? opaque(0x10A020) : x >= 85 ? opaque(0x30C041) : opaque(0xFF00FF);
  const std::vector<Case> cases{
      {"black", test::filled(2, 2, opaque(0x000000)), 0x000000u},
      {"two greens", corners, 0x009600u},
      {"patches of a larger picture", large, 0x20B031u},  // 0x41 + 0x20 = 97 -> 48.5 rounds away to 49
      {"no picture", PixelBuffer(), std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(sampleKeyColor(c.image), c.expected);
  }
}

}  // namespace
}  // namespace qv
