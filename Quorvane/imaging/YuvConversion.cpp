#include "imaging/YuvConversion.h"

#include <opencv2/core/hal/intrin.hpp>

#include <algorithm>

namespace qv {

namespace {

// BT.709 limited range in fixed point. Luma weights carry 15 bits; chroma
// weights 13, because they apply to sums of four pixels. Each chroma row sums
// to zero so every grey lands exactly on 128.
constexpr int yR = 5983, yG = 20127, yB = 2032;
constexpr int uR = -824, uG = -2774, uB = -(uR + uG);
constexpr int vG = -3268, vB = -330, vR = -(vG + vB);
constexpr int half = 1 << 14;

inline uint8_t lumaOf(int b, int g, int r) { return uint8_t(16 + ((yR * r + yG * g + yB * b + half) >> 15)); }
// `b`, `g` and `r` are sums over a 2 × 2 block.
inline uint8_t chromaOf(int cr, int cg, int cb, int r, int g, int b) {
  return uint8_t(std::clamp(128 + ((cr * r + cg * g + cb * b + half) >> 15), 0, 255));
}

void storeChroma(const YuvPlanes& out, int row, int x, uint8_t u, uint8_t v) {
  if (out.interleaved) {
    uint8_t* uv = out.u + row * out.uBytesPerRow + x * 2;
    uv[0] = u;
    uv[1] = v;
  } else {
    out.u[row * out.uBytesPerRow + x] = u;
    out.v[row * out.vBytesPerRow + x] = v;
  }
}

// Columns [from, width) of rows `row` and `row` + 1, one 2 × 2 block at a time.
void convertTail(const uint8_t* top, const uint8_t* bottom, int from, int width, int row, const YuvPlanes& out) {
  uint8_t* y0 = out.y + row * out.yBytesPerRow;
  uint8_t* y1 = y0 + out.yBytesPerRow;
  for (int x = from; x + 1 < width; x += 2) {
    const uint8_t* p[4] = {top + x * 4, top + x * 4 + 4, bottom + x * 4, bottom + x * 4 + 4};
    y0[x] = lumaOf(p[0][0], p[0][1], p[0][2]);
    y0[x + 1] = lumaOf(p[1][0], p[1][1], p[1][2]);
    y1[x] = lumaOf(p[2][0], p[2][1], p[2][2]);
    y1[x + 1] = lumaOf(p[3][0], p[3][1], p[3][2]);
    int b = 0, g = 0, r = 0;
    for (const uint8_t* q : p) {
      b += q[0];
      g += q[1];
      r += q[2];
    }
    storeChroma(out, row / 2, x / 2, chromaOf(uR, uG, uB, r, g, b), chromaOf(vR, vG, vB, r, g, b));
  }
}

#if CV_SIMD128
using cv::v_int16x8;
using cv::v_int32x4;
using cv::v_uint16x8;
using cv::v_uint8x16;

// Eight pixels' luma from their 16-bit channels, still 16 bits wide.
v_int16x8 luma8(const v_int16x8& b, const v_int16x8& g, const v_int16x8& r) {
  const v_int16x8 weightsBG{yB, yG, yB, yG, yB, yG, yB, yG};
  const v_int16x8 weightsR{yR, half, yR, half, yR, half, yR, half};
  const v_int16x8 one = cv::v_setall_s16(1);
  v_int16x8 bg0, bg1, r0, r1;
  cv::v_zip(b, g, bg0, bg1);
  cv::v_zip(r, one, r0, r1);
  const v_int32x4 low = (cv::v_dotprod(bg0, weightsBG) + cv::v_dotprod(r0, weightsR)) >> 15;
  const v_int32x4 high = (cv::v_dotprod(bg1, weightsBG) + cv::v_dotprod(r1, weightsR)) >> 15;
  return cv::v_pack(low, high) + cv::v_setall_s16(16);
}

// One chroma component of eight 2 × 2 blocks from their channel sums.
v_int16x8 chroma8(int cr, int cg, int cb, const v_int16x8& r, const v_int16x8& g, const v_int16x8& b) {
  const short r16 = short(cr), g16 = short(cg), b16 = short(cb);
  const v_int16x8 weightsRG{r16, g16, r16, g16, r16, g16, r16, g16};
  const v_int16x8 weightsB{b16, half, b16, half, b16, half, b16, half};
  v_int16x8 rg0, rg1, b0, b1;
  cv::v_zip(r, g, rg0, rg1);
  cv::v_zip(b, cv::v_setall_s16(1), b0, b1);
  const v_int32x4 low = (cv::v_dotprod(rg0, weightsRG) + cv::v_dotprod(b0, weightsB)) >> 15;
  const v_int32x4 high = (cv::v_dotprod(rg1, weightsRG) + cv::v_dotprod(b1, weightsB)) >> 15;
  return cv::v_pack(low, high) + cv::v_setall_s16(128);
}

struct Channels {
  v_int16x8 b[2], g[2], r[2];  // pixels 0-7 and 8-15
};

Channels load16(const uint8_t* pixels) {
  v_uint8x16 b, g, r, a;
  cv::v_load_deinterleave(pixels, b, g, r, a);
  Channels c;
  v_uint16x8 lo, hi;
  cv::v_expand(b, lo, hi);
  c.b[0] = cv::v_reinterpret_as_s16(lo);
  c.b[1] = cv::v_reinterpret_as_s16(hi);
  cv::v_expand(g, lo, hi);
  c.g[0] = cv::v_reinterpret_as_s16(lo);
  c.g[1] = cv::v_reinterpret_as_s16(hi);
  cv::v_expand(r, lo, hi);
  c.r[0] = cv::v_reinterpret_as_s16(lo);
  c.r[1] = cv::v_reinterpret_as_s16(hi);
  return c;
}

void storeLuma16(uint8_t* to, const Channels& c) {
  cv::v_store(to, cv::v_pack_u(luma8(c.b[0], c.g[0], c.r[0]), luma8(c.b[1], c.g[1], c.r[1])));
}

// The sums over the eight 2 × 2 blocks of one channel of the two rows.
v_int16x8 blockSums(const v_int16x8 (&top)[2], const v_int16x8 (&bottom)[2]) {
  const v_int16x8 one = cv::v_setall_s16(1);
  return cv::v_pack(cv::v_dotprod(top[0] + bottom[0], one), cv::v_dotprod(top[1] + bottom[1], one));
}

// Sixteen columns of two rows; returns the first column not done.
int convertVector(const uint8_t* top, const uint8_t* bottom, int width, int row, const YuvPlanes& out) {
  uint8_t* y0 = out.y + row * out.yBytesPerRow;
  uint8_t* y1 = y0 + out.yBytesPerRow;
  int x = 0;
  for (; x + 16 <= width; x += 16) {
    const Channels a = load16(top + x * 4);
    const Channels c = load16(bottom + x * 4);
    storeLuma16(y0 + x, a);
    storeLuma16(y1 + x, c);
    const v_int16x8 b = blockSums(a.b, c.b), g = blockSums(a.g, c.g), r = blockSums(a.r, c.r);
    const v_int16x8 u = chroma8(uR, uG, uB, r, g, b);
    const v_int16x8 v = chroma8(vR, vG, vB, r, g, b);
    const int chromaRow = row / 2;
    if (out.interleaved) {
      v_int16x8 uv0, uv1;
      cv::v_zip(u, v, uv0, uv1);
      cv::v_store(out.u + chromaRow * out.uBytesPerRow + x, cv::v_pack_u(uv0, uv1));
    } else {
      cv::v_store_low(out.u + chromaRow * out.uBytesPerRow + x / 2, cv::v_pack_u(u, u));
      cv::v_store_low(out.v + chromaRow * out.vBytesPerRow + x / 2, cv::v_pack_u(v, v));
    }
  }
  return x;
}
#else
int convertVector(const uint8_t*, const uint8_t*, int, int, const YuvPlanes&) { return 0; }
#endif

}  // namespace

void convertBgraToYuv420(const uint8_t* bgra, int bgraBytesPerRow, int width, int height, const YuvPlanes& out) {
  for (int row = 0; row + 1 < height; row += 2) {
    const uint8_t* top = bgra + row * bgraBytesPerRow;
    const uint8_t* bottom = top + bgraBytesPerRow;
    const int done = convertVector(top, bottom, width, row, out);
    convertTail(top, bottom, done, width, row, out);
  }
}

}  // namespace qv
