// The encoders' BGRA to 4:2:0 conversion: exact BT.709 limited-range values
// for plain colours, agreement with libswscale on a busy picture whose width
// leaves a tail past the vector loop, NV12 as I420 interleaved, and the wide
// vector path the same, byte for byte, as the baseline one.
#include "imaging/VectorUnits.h"
#include "imaging/YuvConversion.h"

#include <gtest/gtest.h>

extern "C" {
#include <libavutil/pixfmt.h>
#include <libswscale/swscale.h>
}

#include <cmath>
#include <algorithm>
#include <cstdlib>
#include <random>
#include <vector>

namespace qv {
namespace {

struct I420 {
  int width, height;
  std::vector<uint8_t> y, u, v;
  I420(int w, int h) : width(w), height(h), y(size_t(w) * h), u(size_t(w / 2) * (h / 2)), v(u.size()) {}
  YuvPlanes planes() { return {y.data(), width, u.data(), width / 2, v.data(), width / 2, false}; }
};

std::vector<uint8_t> solid(int w, int h, int b, int g, int r) {
  std::vector<uint8_t> p(size_t(w) * h * 4);
  for (size_t i = 0; i < p.size(); i += 4) p[i] = uint8_t(b), p[i + 1] = uint8_t(g), p[i + 2] = uint8_t(r), p[i + 3] = 255;
  return p;
}

TEST(YuvConversion, PlainColoursLandOnTheirBt709LimitedRangeValues) {
  struct Case {
    const char* name;
    int b, g, r;
  };
  const Case cases[] = {{"black", 0, 0, 0},     {"white", 255, 255, 255}, {"grey", 128, 128, 128},
                        {"red", 0, 0, 255},     {"green", 0, 255, 0},     {"blue", 255, 0, 0},
                        {"camera green", 0x30, 0xd0, 0x30}, {"orange", 0, 0x88, 0xff}};
  for (const Case& c : cases) {
    // 34 columns: two vector blocks and a tail of one 2 × 2 block.
    const int w = 34, h = 4;
    const std::vector<uint8_t> in = solid(w, h, c.b, c.g, c.r);
    I420 out(w, h);
    convertBgraToYuv420(in.data(), w * 4, w, h, out.planes());
    const double kr = 0.2126, kb = 0.0722, kg = 1 - kr - kb;
    const double luma = kr * c.r + kg * c.g + kb * c.b;
    const double y = 16 + luma * 219 / 255;
    const double u = 128 + (c.b - luma) / (2 * (1 - kb)) * 224 / 255;
    const double v = 128 + (c.r - luma) / (2 * (1 - kr)) * 224 / 255;
    for (int x : {0, 15, 16, 31, 32, 33}) {
      EXPECT_NEAR(out.y[size_t(w + x)], y, 0.51) << c.name << " at column " << x;
      EXPECT_NEAR(out.u[size_t(w / 2 + x / 2)], u, 0.51) << c.name << " at column " << x;
      EXPECT_NEAR(out.v[size_t(w / 2 + x / 2)], v, 0.51) << c.name << " at column " << x;
    }
    if (c.b == c.g && c.g == c.r) {
      EXPECT_EQ(out.u[0], 128) << c.name;
      EXPECT_EQ(out.v[0], 128) << c.name;
    }
  }
}

TEST(YuvConversion, ABusyPictureAgreesWithLibswscaleAndNv12IsI420Interleaved) {
  const int w = 70, h = 38, stride = w * 4 + 24;  // a padded row, as pixel buffers have
  std::vector<uint8_t> in(size_t(stride) * h);
  std::mt19937 random(7);
  for (auto& byte : in) byte = uint8_t(random());
  // Smooth areas too, where a rounding slip would show as a shift.
  for (int row = 0; row < h / 2; ++row)
    for (int x = 0; x < w; ++x)
      for (int k = 0; k < 3; ++k) in[size_t(row) * stride + x * 4 + k] = uint8_t(x + row * 2 + k * 50);

  I420 ours(w, h);
  convertBgraToYuv420(in.data(), stride, w, h, ours.planes());

  I420 theirs(w, h);
  SwsContext* sws = sws_getContext(w, h, AV_PIX_FMT_BGRA, w, h, AV_PIX_FMT_YUV420P, SWS_BILINEAR | SWS_ACCURATE_RND,
                                   nullptr, nullptr, nullptr);
  ASSERT_NE(sws, nullptr);
  const int* bt709 = sws_getCoefficients(SWS_CS_ITU709);
  sws_setColorspaceDetails(sws, bt709, 1, bt709, 0, 0, 1 << 16, 1 << 16);
  const uint8_t* src[1] = {in.data()};
  const int srcStride[1] = {stride};
  uint8_t* dst[3] = {theirs.y.data(), theirs.u.data(), theirs.v.data()};
  const int dstStride[3] = {w, w / 2, w / 2};
  sws_scale(sws, src, srcStride, 0, h, dst, dstStride);
  sws_freeContext(sws);

  int worstLuma = 0;
  for (size_t i = 0; i < ours.y.size(); ++i) worstLuma = std::max(worstLuma, std::abs(ours.y[i] - theirs.y[i]));
  EXPECT_LE(worstLuma, 1);
  // Chroma is filtered differently (a 2 × 2 box here, a wider kernel there),
  // so it is compared where the picture is smooth, away from the noise.
  int worstChroma = 0;
  for (int row = 0; row < h / 4 - 1; ++row)
    for (int x = 1; x < w / 2 - 1; ++x) {
      const size_t i = size_t(row) * (w / 2) + x;
      worstChroma = std::max({worstChroma, std::abs(ours.u[i] - theirs.u[i]), std::abs(ours.v[i] - theirs.v[i])});
    }
  EXPECT_LE(worstChroma, 1);

  std::vector<uint8_t> y(size_t(w) * h), uv(size_t(w) * (h / 2));
  convertBgraToYuv420(in.data(), stride, w, h, {y.data(), w, uv.data(), w, nullptr, 0, true});
  EXPECT_EQ(y, ours.y);
  for (size_t i = 0; i < ours.u.size(); ++i) {
    ASSERT_EQ(uv[2 * i], ours.u[i]) << i;
    ASSERT_EQ(uv[2 * i + 1], ours.v[i]) << i;
  }
}

TEST(YuvConversion, TheWideVectorPathGivesTheBaselinePathsBytes) {
  if (!processorHasAvx2()) GTEST_SKIP() << "this processor has no AVX2";
  // Full-range noise with plain, dark and bright runs, on widths that end on
  // the wide loop, past it on the narrow one, and in the 2 x 2 tail.
  for (const int w : {64, 1920, 1926, 1942, 98}) {
    const int h = 6, stride = w * 4 + 40;
    std::vector<uint8_t> in(size_t(stride) * h);
    std::mt19937 random{uint32_t(w)};
    for (auto& byte : in) byte = uint8_t(random());
    for (int x = 0; x < w / 3; ++x)
      for (int k = 0; k < 4; ++k) in[size_t(2) * stride + x * 4 + k] = x % 2 ? 255 : 0;
    I420 wide(w, h), base(w, h);
    convertBgraToYuv420(in.data(), stride, w, h, wide.planes());
    convertBgraToYuv420Baseline(in.data(), stride, w, h, base.planes());
    EXPECT_EQ(wide.y, base.y) << w;
    EXPECT_EQ(wide.u, base.u) << w;
    EXPECT_EQ(wide.v, base.v) << w;
    std::vector<uint8_t> y(size_t(w) * h), uv(size_t(w) * (h / 2)), baseY(y.size()), baseUV(uv.size());
    convertBgraToYuv420(in.data(), stride, w, h, {y.data(), w, uv.data(), w, nullptr, 0, true});
    convertBgraToYuv420Baseline(in.data(), stride, w, h, {baseY.data(), w, baseUV.data(), w, nullptr, 0, true});
    EXPECT_EQ(y, baseY) << w;
    EXPECT_EQ(uv, baseUV) << w;
  }
}

}  // namespace
}  // namespace qv
