/*
 * Runs both passes through one banded loop that resamples a row into the destination and then
 * hands its index to a callback. The plain pass ignores it; the averaging pass replaces the row by
 * its mean with the same source row, in 32-byte blocks where AVX2 is present and the remainder
 * singly.
 */
#include "imaging/MeanPasses.h"

#include "imaging/ParallelLoops.h"
#include "imaging/VectorUnits.h"

#include <cstdint>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace qv {

namespace {

// (a + b) / 2 rounded half to even: the rounded-up mean, less one where the
// sum was odd and that mean is odd.
inline uint8_t meanHalfEven(uint8_t a, uint8_t b) {
  // 2 and 3 round up to 3, odd from an odd sum, so the result is 2; 3 and 4 round up to 4, already
  // even, which stays.
  const int up = (a + b + 1) >> 1;
  return uint8_t(up - ((a ^ b) & up & 1));
}

#if defined(__x86_64__)
[[gnu::target("avx2")]] int meanRowAvx2(const uint8_t* a, uint8_t* b, int n) {
  const __m256i one = _mm256_set1_epi8(1);
  int k = 0;
  for (; k + 32 <= n; k += 32) {
    const __m256i pa = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(a + k));
    const __m256i pb = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(b + k));
    // This average rounds halves up, so it needs the same correction as meanHalfEven for vector
    // and tail bytes to agree.
    const __m256i up = _mm256_avg_epu8(pa, pb);
    const __m256i off = _mm256_and_si256(_mm256_and_si256(_mm256_xor_si256(pa, pb), up), one);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(b + k), _mm256_sub_epi8(up, off));
  }
  return k;
}
#endif

// b = mean(a, b) over `n` bytes.
void meanRow(const uint8_t* a, uint8_t* b, int n) {
  int k = 0;
#if defined(__x86_64__)
  if (processorHasAvx2()) k = meanRowAvx2(a, b, n);
#endif
  for (; k < n; ++k) b[k] = meanHalfEven(a[k], b[k]);
}

template <typename EachRow>
void resampledInBands(const cv::Mat& src, cv::Mat& dst, BilinearScaler::Axis x, BilinearScaler::Axis y,
                      BilinearScaler::Edge edge, EachRow&& eachRow) {
  dst.create(src.size(), src.type());
  forRowBands(dst.rows, dst.cols, [&](int from, int to) {
    BilinearScaler scaler;
    scaler.prepare(src, dst, x, y, edge);
    for (int r = from; r < to; ++r) {
      scaler.scaleRows(src, dst, r, r + 1);
      eachRow(r);
    }
  });
}

}  // namespace

void scaledInBands(const cv::Mat& src, cv::Mat& dst, BilinearScaler::Axis x, BilinearScaler::Axis y,
                   BilinearScaler::Edge edge) {
  resampledInBands(src, dst, x, y, edge, [](int) {});
}

void meanWithScaled(const cv::Mat& src, cv::Mat& dst, BilinearScaler::Axis x, BilinearScaler::Axis y,
                    BilinearScaler::Edge edge) {
  // The resampled row is written before the source row is read for the mean, so shared memory
  // would lose the source. Empty pictures may both have null data.
  CV_Assert(src.data != dst.data || src.empty());
  const int bytes = src.cols * int(src.elemSize());
  resampledInBands(src, dst, x, y, edge, [&](int r) { meanRow(src.ptr<uint8_t>(r), dst.ptr<uint8_t>(r), bytes); });
}

}  // namespace qv
