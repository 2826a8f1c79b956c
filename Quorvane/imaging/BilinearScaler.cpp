#include "imaging/BilinearScaler.h"

#include <algorithm>
#include <cmath>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace qv {

namespace {

constexpr int rowOne = 256;        // row weights: 8 bits
constexpr int columnOne = 1 << 14;  // column weights: 14 bits
// Blended rows keep 7 bits below the level; the column blend adds 14.
constexpr int finalShift = 7 + 14;

#if defined(__x86_64__)
// The same blends 256 bits at a time, where the processor has AVX2: each
// returns how many values or pixels it did, the rest being left to the caller.
[[gnu::target("avx2")]] int blendRowsAvx2(const uint8_t* a, int wa, const uint8_t* b, int wb, uint16_t* out, int n) {
  const __m256i zero = _mm256_setzero_si256(), va = _mm256_set1_epi16(int16_t(wa)), vb = _mm256_set1_epi16(int16_t(wb));
  int k = 0;
  for (; k + 16 <= n; k += 16) {
    const __m256i pa = _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(a + k)));
    const __m256i pb = _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(b + k)));
    const __m256i sum = _mm256_add_epi16(_mm256_mullo_epi16(pa, va), _mm256_mullo_epi16(pb, vb));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + k), _mm256_avg_epu16(sum, zero));
  }
  return k;
}

// Pixels i and i + 1 of the column blend, one per lane, as 32-bit channels.
[[gnu::target("avx2")]] inline __m256i twoPixelsAvx2(const uint16_t* row, const int* first, const int16_t* w, int i) {
  const __m128i p0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + 4 * first[i]));
  const __m128i p1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + 4 * first[i + 1]));
  const __m256i pairs = _mm256_inserti128_si256(_mm256_castsi128_si256(p0), p1, 1);
  const __m256i mixed = _mm256_unpacklo_epi16(pairs, _mm256_srli_si256(pairs, 8));
  const __m256i sum = _mm256_madd_epi16(mixed, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(w + 8 * i)));
  return _mm256_srai_epi32(_mm256_add_epi32(sum, _mm256_set1_epi32(1 << (finalShift - 1))), finalShift);
}

[[gnu::target("avx2")]] int blendColumnsAvx2(const uint16_t* row, const int* first, const int16_t* w, uint8_t* out,
                                             int pixels) {
  const __m256i order = _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7);
  int x = 0;
  for (; x + 8 <= pixels; x += 8) {
    // Packing works within lanes: even pixels land in the low one, odd in the high.
    const __m256i lo = _mm256_packs_epi32(twoPixelsAvx2(row, first, w, x), twoPixelsAvx2(row, first, w, x + 2));
    const __m256i hi = _mm256_packs_epi32(twoPixelsAvx2(row, first, w, x + 4), twoPixelsAvx2(row, first, w, x + 6));
    const __m256i bytes = _mm256_permutevar8x32_epi32(_mm256_packus_epi16(lo, hi), order);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + 4 * x), bytes);
  }
  return x;
}

bool haveAvx2() {
  static const bool yes = (__builtin_cpu_init(), __builtin_cpu_supports("avx2"));
  return yes;
}
#endif

}  // namespace

BilinearScaler::Axis BilinearScaler::spanning(int sourceCount, int count) {
  const double step = double(sourceCount) / std::max(count, 1);
  return {0.5 * step - 0.5, step};
}

void BilinearScaler::makeTaps(Taps& taps, Axis axis, int sourceCount, Edge edge, int count, int one) {
  taps.axis = axis;
  taps.sourceCount = sourceCount;
  taps.edge = edge;
  taps.one = one;
  taps.first.assign(size_t(count), 0);
  taps.weights.assign(size_t(count) * 2, 0);
  const double last = sourceCount - 1;
  for (int i = 0; i < count; ++i) {
    double u = axis.origin + i * axis.step;
    if (!std::isfinite(u)) u = edge == Edge::clamp ? 0 : -2;
    u = edge == Edge::clamp ? std::clamp(u, 0.0, last) : std::clamp(u, -2.0, last + 2);
    int j = int(std::floor(u));
    int wb = int(std::lround((u - j) * one));
    int wa = one - wb;
    if (j < 0) {  // only the right-hand neighbour lies on the source (transparent edge)
      wa = j == -1 ? wb : 0;
      wb = 0;
      j = 0;
    } else if (j >= sourceCount - 1) {  // only the left-hand one
      if (j > sourceCount - 1) wa = 0;
      wb = 0;
      j = sourceCount - 1;
    }
    taps.first[size_t(i)] = j;
    taps.weights[2 * size_t(i)] = int16_t(wa);
    taps.weights[2 * size_t(i) + 1] = int16_t(wb);
  }
}

void BilinearScaler::blendRows(const uint8_t* a, int wa, const uint8_t* b, int wb, int pixels) {
  const int n = pixels * 4;
  uint16_t* out = row_.data();
  int k = 0;
#if defined(__x86_64__)
  if (haveAvx2()) k = blendRowsAvx2(a, wa, b, wb, out, n);
#endif
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128(), va = _mm_set1_epi16(int16_t(wa)), vb = _mm_set1_epi16(int16_t(wb));
  for (; k + 16 <= n; k += 16) {
    const __m128i pa = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + k));
    const __m128i pb = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + k));
    // At most 255 x 256: fits 16 bits unsigned; the average with zero halves it, rounded.
    const __m128i lo = _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(pa, zero), va),
                                     _mm_mullo_epi16(_mm_unpacklo_epi8(pb, zero), vb));
    const __m128i hi = _mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(pa, zero), va),
                                     _mm_mullo_epi16(_mm_unpackhi_epi8(pb, zero), vb));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + k), _mm_avg_epu16(lo, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + k + 8), _mm_avg_epu16(hi, zero));
  }
#endif
  for (; k < n; ++k) out[k] = uint16_t((a[k] * wa + b[k] * wb + 1) >> 1);
}

void BilinearScaler::blendColumns(uint8_t* out, int pixels) const {
  const uint16_t* row = row_.data();
  const int* first = columns_.first.data();
  const int16_t* w = columnWeights_.data();
  int x = 0;
#if defined(__x86_64__)
  if (haveAvx2()) x = blendColumnsAvx2(row, first, w, out, pixels);
#endif
#if defined(__SSE2__)
  const __m128i round = _mm_set1_epi32(1 << (finalShift - 1));
  const auto pixel = [&](int i) {
    // The two neighbours' channels interleaved, so one multiply-add blends each channel.
    const __m128i pair = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + 4 * first[i]));
    const __m128i mixed = _mm_unpacklo_epi16(pair, _mm_srli_si128(pair, 8));
    const __m128i sum = _mm_madd_epi16(mixed, _mm_loadu_si128(reinterpret_cast<const __m128i*>(w + 8 * i)));
    return _mm_srai_epi32(_mm_add_epi32(sum, round), finalShift);
  };
  for (; x + 4 <= pixels; x += 4) {
    const __m128i lo = _mm_packs_epi32(pixel(x), pixel(x + 1));
    const __m128i hi = _mm_packs_epi32(pixel(x + 2), pixel(x + 3));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 4 * x), _mm_packus_epi16(lo, hi));
  }
#endif
  for (; x < pixels; ++x) {
    const uint16_t* p = row + 4 * first[x];
    const int wa = w[8 * x], wb = w[8 * x + 1];
    for (int c = 0; c < 4; ++c) out[4 * x + c] = uint8_t((p[c] * wa + p[c + 4] * wb + (1 << (finalShift - 1))) >> finalShift);
  }
}

void BilinearScaler::prepare(const cv::Mat& src, const cv::Mat& dst, Axis x, Axis y, Edge edge) {
  CV_Assert(src.type() == CV_8UC4 && dst.type() == CV_8UC4 && !src.empty());
  if (!columns_.fits(x, src.cols, edge, dst.cols)) {
    makeTaps(columns_, x, src.cols, edge, dst.cols, columnOne);
    columnWeights_.resize(size_t(dst.cols) * 8);
    for (int i = 0; i < dst.cols; ++i)
      for (int c = 0; c < 4; ++c) {
        columnWeights_[8 * size_t(i) + 2 * c] = columns_.weights[2 * size_t(i)];
        columnWeights_[8 * size_t(i) + 2 * c + 1] = columns_.weights[2 * size_t(i) + 1];
      }
  }
  if (!rows_.fits(y, src.rows, edge, dst.rows)) makeTaps(rows_, y, src.rows, edge, dst.rows, rowOne);
  // The source row and a clear pixel after it (the right-hand neighbour of the last).
  row_.assign(size_t(src.cols + 1) * 4, 0);
  blended_ = -1;
}

int BilinearScaler::sourceRowsRead(int to) const {
  int most = 0;
  for (int r = 0; r < std::min(to, int(rows_.first.size())); ++r)
    most = std::max(most, rows_.first[size_t(r)] + (rows_.weights[2 * size_t(r) + 1] ? 2 : 1));
  return most;
}

void BilinearScaler::scaleRows(const cv::Mat& src, cv::Mat& dst, int from, int to) {
  CV_Assert(src.cols == columns_.sourceCount && src.rows == rows_.sourceCount && dst.cols == int(columns_.first.size()) &&
            dst.rows == int(rows_.first.size()));
  for (int r = std::max(from, 0); r < std::min(to, dst.rows); ++r) {
    const int j = rows_.first[size_t(r)], wa = rows_.weights[2 * size_t(r)], wb = rows_.weights[2 * size_t(r) + 1];
    // Rows that blend the same source rows alike (an enlargement's) blend once.
    const int64_t key = (int64_t(j) << 18) | (wa << 9) | wb;
    if (key != blended_) {
      const uint8_t* a = src.ptr<uint8_t>(j);
      blendRows(a, wa, wb ? src.ptr<uint8_t>(j + 1) : a, wb, src.cols);
      blended_ = key;
    }
    blendColumns(dst.ptr<uint8_t>(r), dst.cols);
  }
}

void BilinearScaler::scale(const cv::Mat& src, cv::Mat& dst, Axis x, Axis y, Edge edge) {
  prepare(src, dst, x, y, edge);
  scaleRows(src, dst, 0, dst.rows);
}

}  // namespace qv
