#include "YuyvConversion.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace qv::camera {
namespace {

struct Rgb {
  uint8_t r, g, b;
};

// One pixel pair in, Y0 U Y1 V out.
std::array<int, 4> convertPair(Rgb left, Rgb right) {
  const uint8_t in[8] = {left.b, left.g, left.r, 255, right.b, right.g, right.r, 255};
  uint8_t out[4] = {};
  convertBGRAToYUYV(in, sizeof in, 2, 1, out, sizeof out);
  return {out[0], out[1], out[2], out[3]};
}

}  // namespace

// Expected values worked out by hand from BT.709 (Kr 0.2126, Kb 0.0722), limited
// range: Y = 16 + 219·Y', Cb/Cr = 128 + 224·(B'−Y')/1.8556 and (R'−Y')/1.5748.
TEST(YuyvConversion, KnownColoursInBT709LimitedRange) {
  struct Case {
    const char* name;
    Rgb colour;
    int y, u, v;
  } cases[] = {
      {"black", {0, 0, 0}, 16, 128, 128},      {"white", {255, 255, 255}, 235, 128, 128},
      {"grey", {128, 128, 128}, 126, 128, 128}, {"red", {255, 0, 0}, 63, 102, 240},
      {"green", {0, 255, 0}, 173, 42, 26},     {"blue", {0, 0, 255}, 32, 240, 118},
      {"yellow", {255, 255, 0}, 219, 16, 138}, {"cyan", {0, 255, 255}, 188, 154, 16},
      {"magenta", {255, 0, 255}, 78, 214, 230},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(convertPair(c.colour, c.colour), (std::array{c.y, c.u, c.y, c.v})) << c.name;
  }
}

TEST(YuyvConversion, PairSharesTheChromaOfItsAverageAndKeepsEachLuma) {
  EXPECT_EQ(convertPair({0, 0, 0}, {255, 255, 255}), (std::array{16, 128, 235, 128}));
  // Red beside blue: Cb = 128 + 224·(0.5·(−0.1146 + 0.5)), Cr = 128 + 224·(0.5·(0.5 − 0.0458)).
  EXPECT_EQ(convertPair({255, 0, 0}, {0, 0, 255}), (std::array{63, 171, 32, 179}));
}

TEST(YuyvConversion, RowsFollowTheirOwnStridesInBothPictures) {
  // 4 × 2 pixels with padded rows on both sides; the padding stays untouched.
  const int width = 4, height = 2;
  const size_t inStride = width * 4 + 12, outStride = width * 2 + 6;
  std::vector<uint8_t> in(inStride * height, 0);
  for (int x = 0; x < width; ++x) {
    uint8_t* bottom = &in[inStride + size_t(x) * 4];
    bottom[0] = bottom[1] = bottom[2] = 255;  // the second row is white
  }
  std::vector<uint8_t> out(outStride * height, 0xAB);
  convertBGRAToYUYV(in.data(), inStride, width, height, out.data(), outStride);
  const std::vector<uint8_t> top(out.begin(), out.begin() + width * 2);
  const std::vector<uint8_t> bottom(out.begin() + outStride, out.begin() + outStride + width * 2);
  EXPECT_EQ(top, (std::vector<uint8_t>{16, 128, 16, 128, 16, 128, 16, 128}));
  EXPECT_EQ(bottom, (std::vector<uint8_t>{235, 128, 235, 128, 235, 128, 235, 128}));
  for (size_t i = width * 2; i < outStride; ++i) EXPECT_EQ(out[i], 0xAB) << "padding byte " << i;
}

}  // namespace qv::camera
