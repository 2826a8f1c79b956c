#include "imaging/YuvConversion.h"

#include "imaging/VectorUnits.h"

#include <opencv2/core/hal/intrin.hpp>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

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

// Sixteen columns of two rows from column `x` on; returns the first column not done.
int convertVector(const uint8_t* top, const uint8_t* bottom, int x, int width, int row, const YuvPlanes& out) {
  uint8_t* y0 = out.y + row * out.yBytesPerRow;
  uint8_t* y1 = y0 + out.yBytesPerRow;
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
int convertVector(const uint8_t*, const uint8_t*, int x, int, int, const YuvPlanes&) { return x; }
#endif

#if defined(__x86_64__)
// The same sums as above, 32 columns at a time. Every weighted sum is taken per
// pixel (a channel times its weight, added in pairs) and then over the pixels
// of a 2 x 2 block: in integers that is exactly the block's channel sums
// times the weights, so the values match the narrower paths bit for bit.
[[gnu::target("avx2")]] inline __m256i weightsAvx2(int b, int g, int r) {
  return _mm256_setr_epi16(short(b), short(g), short(r), 0, short(b), short(g), short(r), 0, short(b), short(g),
                           short(r), 0, short(b), short(g), short(r), 0);
}

// Pixels 0-3 and 4-7 of eight BGRA pixels, each channel 16 bits wide.
[[gnu::target("avx2")]] inline void widenAvx2(const uint8_t* pixels, __m256i& low, __m256i& high) {
  low = _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels)));
  high = _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels + 16)));
}

// 32 luma bytes of one row in order, from its 32 pixels' per-pixel sums
// (`sums[j]` holds pixels 8j..8j+7 as [0 1 4 5 | 2 3 6 7]).
[[gnu::target("avx2")]] inline void storeLumaAvx2(uint8_t* to, const __m256i (&sums)[4]) {
  const __m256i half16 = _mm256_set1_epi32(half), sixteen = _mm256_set1_epi16(16);
  __m256i s[4];
  for (int j = 0; j < 4; ++j) s[j] = _mm256_srai_epi32(_mm256_add_epi32(sums[j], half16), 15);
  const __m256i a = _mm256_add_epi16(_mm256_packs_epi32(s[0], s[1]), sixteen);
  const __m256i b = _mm256_add_epi16(_mm256_packs_epi32(s[2], s[3]), sixteen);
  const __m256i bytes = _mm256_packus_epi16(a, b);
  const __m128i lo = _mm256_castsi256_si128(bytes), hi = _mm256_extracti128_si256(bytes, 1);
  _mm_storeu_si128(reinterpret_cast<__m128i*>(to), _mm_unpacklo_epi16(lo, hi));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(to + 16), _mm_unpackhi_epi16(lo, hi));
}

// Sixteen blocks' chroma, still 16 bits wide and in the order
// [0 2 4 6 8 10 12 14 | 1 3 5 7 9 11 13 15], from the per-pixel sums of both rows.
[[gnu::target("avx2")]] inline __m256i chromaAvx2(const __m256i (&top)[8], const __m256i (&bottom)[8],
                                                 const __m256i& weights) {
  __m256i pixels[8];
  for (int k = 0; k < 8; ++k)
    pixels[k] = _mm256_add_epi32(_mm256_madd_epi16(top[k], weights), _mm256_madd_epi16(bottom[k], weights));
  __m256i columns[4];
  for (int j = 0; j < 4; ++j) columns[j] = _mm256_hadd_epi32(pixels[2 * j], pixels[2 * j + 1]);
  const __m256i half16 = _mm256_set1_epi32(half);
  const __m256i a = _mm256_srai_epi32(_mm256_add_epi32(_mm256_hadd_epi32(columns[0], columns[1]), half16), 15);
  const __m256i b = _mm256_srai_epi32(_mm256_add_epi32(_mm256_hadd_epi32(columns[2], columns[3]), half16), 15);
  return _mm256_add_epi16(_mm256_packs_epi32(a, b), _mm256_set1_epi16(128));
}

[[gnu::target("avx2")]] int convertAvx2(const uint8_t* top, const uint8_t* bottom, int width, int row,
                                        const YuvPlanes& out) {
  uint8_t* y0 = out.y + row * out.yBytesPerRow;
  uint8_t* y1 = y0 + out.yBytesPerRow;
  const int chromaRow = row / 2;
  const __m256i luma = weightsAvx2(yB, yG, yR), blue = weightsAvx2(uB, uG, uR), red = weightsAvx2(vB, vG, vR);
  int x = 0;
  for (; x + 32 <= width; x += 32) {
    __m256i t[8], b[8];
    for (int j = 0; j < 4; ++j) {
      widenAvx2(top + (x + 8 * j) * 4, t[2 * j], t[2 * j + 1]);
      widenAvx2(bottom + (x + 8 * j) * 4, b[2 * j], b[2 * j + 1]);
    }
    __m256i topSums[4], bottomSums[4];
    for (int j = 0; j < 4; ++j) {
      topSums[j] = _mm256_hadd_epi32(_mm256_madd_epi16(t[2 * j], luma), _mm256_madd_epi16(t[2 * j + 1], luma));
      bottomSums[j] = _mm256_hadd_epi32(_mm256_madd_epi16(b[2 * j], luma), _mm256_madd_epi16(b[2 * j + 1], luma));
    }
    storeLumaAvx2(y0 + x, topSums);
    storeLumaAvx2(y1 + x, bottomSums);
    const __m256i bytes = _mm256_packus_epi16(chromaAvx2(t, b, blue), chromaAvx2(t, b, red));
    const __m128i lo = _mm256_castsi256_si128(bytes), hi = _mm256_extracti128_si256(bytes, 1);
    const __m128i u = _mm_unpacklo_epi8(lo, hi), v = _mm_unpackhi_epi8(lo, hi);
    if (out.interleaved) {
      uint8_t* uv = out.u + chromaRow * out.uBytesPerRow + x;
      _mm_storeu_si128(reinterpret_cast<__m128i*>(uv), _mm_unpacklo_epi8(u, v));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(uv + 16), _mm_unpackhi_epi8(u, v));
    } else {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(out.u + chromaRow * out.uBytesPerRow + x / 2), u);
      _mm_storeu_si128(reinterpret_cast<__m128i*>(out.v + chromaRow * out.vBytesPerRow + x / 2), v);
    }
  }
  return x;
}
#else
int convertAvx2(const uint8_t*, const uint8_t*, int, int, const YuvPlanes&) { return 0; }
#endif

void convertRows(const uint8_t* bgra, int bgraBytesPerRow, int width, int height, const YuvPlanes& out, bool wide) {
  for (int row = 0; row + 1 < height; row += 2) {
    const uint8_t* top = bgra + row * bgraBytesPerRow;
    const uint8_t* bottom = top + bgraBytesPerRow;
    int done = wide ? convertAvx2(top, bottom, width, row, out) : 0;
    done = convertVector(top, bottom, done, width, row, out);
    convertTail(top, bottom, done, width, row, out);
  }
}

}  // namespace

void convertBgraToYuv420(const uint8_t* bgra, int bgraBytesPerRow, int width, int height, const YuvPlanes& out) {
  convertRows(bgra, bgraBytesPerRow, width, height, out, processorHasAvx2());
}

void convertBgraToYuv420Baseline(const uint8_t* bgra, int bgraBytesPerRow, int width, int height,
                                 const YuvPlanes& out) {
  convertRows(bgra, bgraBytesPerRow, width, height, out, false);
}

}  // namespace qv
