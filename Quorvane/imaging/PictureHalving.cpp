#include "imaging/PictureHalving.h"

#include <algorithm>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace qv {

namespace {

// Output pixels [from, count) of a row from two source rows, one at a time.
void halveRowPlain(const uint8_t* a, const uint8_t* b, int sourceWidth, uint8_t* out, int from, int count) {
  for (int x = from; x < count; ++x) {
    const int left = 2 * x, right = std::min(2 * x + 1, sourceWidth - 1);
    for (int c = 0; c < 4; ++c)
      out[4 * x + c] = uint8_t((a[4 * left + c] + a[4 * right + c] + b[4 * left + c] + b[4 * right + c] + 2) >> 2);
  }
}

void halveRow(const uint8_t* a, const uint8_t* b, int sourceWidth, uint8_t* out, int count) {
  int x = 0;
#if defined(__SSE2__)
  // Four output pixels from eight source pixels of each row.
  const __m128i zero = _mm_setzero_si128(), two = _mm_set1_epi16(2);
  const int whole = sourceWidth / 8;
  const auto pairSums = [&](const uint8_t* p, const uint8_t* q) {
    const __m128i top = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i bottom = _mm_loadu_si128(reinterpret_cast<const __m128i*>(q));
    const __m128i lo = _mm_add_epi16(_mm_unpacklo_epi8(top, zero), _mm_unpacklo_epi8(bottom, zero));
    const __m128i hi = _mm_add_epi16(_mm_unpackhi_epi8(top, zero), _mm_unpackhi_epi8(bottom, zero));
    const __m128i sums = _mm_add_epi16(_mm_unpacklo_epi64(lo, hi), _mm_unpackhi_epi64(lo, hi));
    return _mm_srli_epi16(_mm_add_epi16(sums, two), 2);
  };
  for (int i = 0; i < whole; ++i, x += 4) {
    const __m128i first = pairSums(a + 32 * i, b + 32 * i);
    const __m128i second = pairSums(a + 32 * i + 16, b + 32 * i + 16);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 16 * i), _mm_packus_epi16(first, second));
  }
#endif
  halveRowPlain(a, b, sourceWidth, out, x, count);
}

}  // namespace

void halvePicture(const cv::Mat& src, cv::Mat& dst) {
  CV_Assert(src.type() == CV_8UC4 && src.data != dst.data);
  dst.create((src.rows + 1) / 2, (src.cols + 1) / 2, CV_8UC4);
  for (int y = 0; y < dst.rows; ++y) {
    const uint8_t* a = src.ptr<uint8_t>(2 * y);
    const uint8_t* b = src.ptr<uint8_t>(std::min(2 * y + 1, src.rows - 1));
    halveRow(a, b, src.cols, dst.ptr<uint8_t>(y), dst.cols);
  }
}

}  // namespace qv
