/*
 * Halves a four-channel 8-bit picture by averaging 2 x 2 blocks, with odd sides rounded up and the
 * last row or column repeated. Each output row passes from the widest vector loop available to
 * narrower ones and ends in a scalar loop, every stage starting at the pixel where the one before
 * stopped. All stages round alike, so the result does not depend on the processor.
 */
#include "imaging/PictureHalving.h"

#include "imaging/VectorUnits.h"

#include <algorithm>
#include <cstdint>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace qv {

namespace {

// Output pixels [from, count) of a row from two source rows, one at a time.
void halveRowPlain(const uint8_t* a, const uint8_t* b, int sourceWidth, uint8_t* out, int from, int count) {
  for (int x = from; x < count; ++x) {
    // With a width of 5, output pixel 2 has left 4 and right min(5, 4) = 4, so the last column
    // counts twice.
    const int left = 2 * x, right = std::min(2 * x + 1, sourceWidth - 1);
    for (int c = 0; c < 4; ++c)
      out[4 * x + c] = uint8_t((a[4 * left + c] + a[4 * right + c] + b[4 * left + c] + b[4 * right + c] + 2) >> 2);
  }
}

#if defined(__x86_64__)
// Rounded means of the pixel pairs in two 64-byte stretches of two rows, per lane.
[[gnu::target("avx2")]] inline __m256i pairMeansAvx2(const uint8_t* a, const uint8_t* b) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i top = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(a));
  const __m256i bottom = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(b));
  // Bytes are widened to 16 bits before adding, since four of them can sum to 1020.
  const __m256i lo = _mm256_add_epi16(_mm256_unpacklo_epi8(top, zero), _mm256_unpacklo_epi8(bottom, zero));
  const __m256i hi = _mm256_add_epi16(_mm256_unpackhi_epi8(top, zero), _mm256_unpackhi_epi8(bottom, zero));
  // Within a lane, lo holds the column sums of pixels 0 and 1, hi those of 2 and 3. Regrouping the
  // 64-bit halves lines up 0 and 2 against 1 and 3, so one addition sums both pairs.
  const __m256i sums = _mm256_add_epi16(_mm256_unpacklo_epi64(lo, hi), _mm256_unpackhi_epi64(lo, hi));
  return _mm256_srli_epi16(_mm256_add_epi16(sums, _mm256_set1_epi16(2)), 2);
}

// Eight output pixels at a time where the processor has AVX2; returns how many it did.
[[gnu::target("avx2")]] int halveRowAvx2(const uint8_t* a, const uint8_t* b, int sourceWidth, uint8_t* out) {
  // Only full groups of 16 source pixels, 64 bytes, are taken, so no load runs past the row.
  const int whole = sourceWidth / 16;
  for (int i = 0; i < whole; ++i) {
    const __m256i first = pairMeansAvx2(a + 64 * i, b + 64 * i);
    const __m256i second = pairMeansAvx2(a + 64 * i + 32, b + 64 * i + 32);
    // Packing works within lanes: put the four pairs of pixels back in order.
    const __m256i packed = _mm256_permute4x64_epi64(_mm256_packus_epi16(first, second), 0xD8);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + 32 * i), packed);
  }
  return whole * 8;
}
#endif

void halveRow(const uint8_t* a, const uint8_t* b, int sourceWidth, uint8_t* out, int count) {
  int x = 0;
#if defined(__x86_64__)
  if (processorHasAvx2()) x = halveRowAvx2(a, b, sourceWidth, out);
#endif
#if defined(__SSE2__)
  // Four output pixels from eight source pixels of each row.
  const __m128i zero = _mm_setzero_si128(), two = _mm_set1_epi16(2);
  const int whole = sourceWidth / 8;
  const auto pairMeans = [&](const uint8_t* p, const uint8_t* q) {
    const __m128i top = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i bottom = _mm_loadu_si128(reinterpret_cast<const __m128i*>(q));
    const __m128i lo = _mm_add_epi16(_mm_unpacklo_epi8(top, zero), _mm_unpacklo_epi8(bottom, zero));
    const __m128i hi = _mm_add_epi16(_mm_unpackhi_epi8(top, zero), _mm_unpackhi_epi8(bottom, zero));
    const __m128i sums = _mm_add_epi16(_mm_unpacklo_epi64(lo, hi), _mm_unpackhi_epi64(lo, hi));
    return _mm_srli_epi16(_mm_add_epi16(sums, two), 2);
  };
  // Resumes at the block after the AVX2 output; x is a multiple of 8 there, so the division is
  // exact. For a width of 30, AVX2 makes 8 pixels, this loop 4 more, and the scalar loop the last
  // 3 of 15.
  for (int i = x / 4; i < whole; ++i, x += 4) {
    const __m128i first = pairMeans(a + 32 * i, b + 32 * i);
    const __m128i second = pairMeans(a + 32 * i + 16, b + 32 * i + 16);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 16 * i), _mm_packus_epi16(first, second));
  }
#endif
  halveRowPlain(a, b, sourceWidth, out, x, count);
}

}  // namespace

cv::Size halvedSize(const cv::Size& src) { return {(src.width + 1) / 2, (src.height + 1) / 2}; }

void halvePicture(const cv::Mat& src, cv::Mat& dst) {
  // Also fails when both pictures are empty, as their data pointers are then both null.
  CV_Assert(src.data != dst.data);
  dst.create(halvedSize(src.size()), CV_8UC4);
  halvePictureRows(src, dst, 0, dst.rows);
}

void halvePictureRows(const cv::Mat& src, cv::Mat& dst, int from, int to) {
  CV_Assert(src.type() == CV_8UC4 && dst.type() == CV_8UC4 && dst.size() == halvedSize(src.size()));
  // The range is clamped to the picture, and an output row depends on source rows alone, so
  // separate ranges can be done in any order. With 5 source rows, output row 2 reads row 4 twice.
  for (int y = std::max(from, 0); y < std::min(to, dst.rows); ++y) {
    const uint8_t* a = src.ptr<uint8_t>(2 * y);
    const uint8_t* b = src.ptr<uint8_t>(std::min(2 * y + 1, src.rows - 1));
    halveRow(a, b, src.cols, dst.ptr<uint8_t>(y), dst.cols);
  }
}

}  // namespace qv
