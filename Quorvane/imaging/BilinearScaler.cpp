#include "imaging/BilinearScaler.h"

#include "imaging/VectorUnits.h"

#include <algorithm>
#include <cmath>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace qv {

namespace {

constexpr int rowOne = 256;         // row weights: 8 bits
constexpr int columnOne = 1 << 15;  // column weights: 15 bits
constexpr int below = 7;            // bits below the level that blended rows keep

// a + (b - a) * w / 32768, rounded, in 16 bits: what pmulhrsw does.
inline int towards(int a, int b, int w) { return a + (((b - a) * w + (1 << 14)) >> 15); }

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

// Pixels i ... i + 3 of the column blend in 16 bits, 7 below the level: each
// the left-hand neighbour moved towards the right-hand one by its weight.
[[gnu::target("avx2")]] inline __m256i fourPixelsAvx2(const uint16_t* row, const int* first, const int16_t* w, int i) {
  const auto pair = [&](int k) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + 4 * first[k])); };
  const __m256i even = _mm256_inserti128_si256(_mm256_castsi128_si256(pair(i)), pair(i + 2), 1);
  const __m256i odd = _mm256_inserti128_si256(_mm256_castsi128_si256(pair(i + 1)), pair(i + 3), 1);
  const __m256i left = _mm256_unpacklo_epi64(even, odd), right = _mm256_unpackhi_epi64(even, odd);
  const __m256i weights = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(w + 4 * i));
  return _mm256_add_epi16(left, _mm256_mulhrs_epi16(_mm256_sub_epi16(right, left), weights));
}

// The same where pixels i ... i + 3 read neighbours side by side with one
// weight (a shift's taps): the pairs are two plain loads.
[[gnu::target("avx2")]] inline __m256i fourAlongAvx2(const uint16_t* row, const int* first, const int16_t* w, int i) {
  const uint16_t* p = row + 4 * first[i];
  const __m256i left = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
  const __m256i right = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 4));
  const __m256i weights = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(w + 4 * i));
  return _mm256_add_epi16(left, _mm256_mulhrs_epi16(_mm256_sub_epi16(right, left), weights));
}

[[gnu::target("avx2")]] int blendColumnsAvx2(const uint16_t* row, const int* first, const int16_t* w, uint8_t* out,
                                             int pixels, int alongFrom, int alongTo) {
  const __m256i toLevel = _mm256_set1_epi16(1 << (15 - below));  // rounds off the bits below
  int x = 0;
  for (; x + 8 <= pixels; x += 8) {
    const bool along = x >= alongFrom && x + 8 <= alongTo;
    const __m256i a = along ? fourAlongAvx2(row, first, w, x) : fourPixelsAvx2(row, first, w, x);
    const __m256i b = along ? fourAlongAvx2(row, first, w, x + 4) : fourPixelsAvx2(row, first, w, x + 4);
    const __m256i lo = _mm256_mulhrs_epi16(a, toLevel);
    const __m256i hi = _mm256_mulhrs_epi16(b, toLevel);
    // Packing works within lanes: put the four pairs of pixels back in order.
    const __m256i bytes = _mm256_permute4x64_epi64(_mm256_packus_epi16(lo, hi), 0xD8);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + 4 * x), bytes);
  }
  return x;
}
#endif

}  // namespace

BilinearScaler::Axis BilinearScaler::spanning(int sourceCount, int count) {
  const double step = double(sourceCount) / std::max(count, 1);
  return {0.5 * step - 0.5, step};
}

void BilinearScaler::makeRowTaps(Axis axis, int sourceCount, Edge edge, int count) {
  constexpr int one = rowOne;
  Taps& taps = rows_;
  taps.axis = axis;
  taps.sourceCount = sourceCount;
  taps.edge = edge;
  taps.first.assign(size_t(count), 0);
  rowWeights_.assign(size_t(count) * 2, 0);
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
    rowWeights_[2 * size_t(i)] = int16_t(wa);
    rowWeights_[2 * size_t(i) + 1] = int16_t(wb);
  }
}

void BilinearScaler::makeColumnTaps(Axis axis, int sourceCount, Edge edge, int count) {
  Taps& taps = columns_;
  taps.axis = axis;
  taps.sourceCount = sourceCount;
  taps.edge = edge;
  taps.first.assign(size_t(count), 0);
  columnWeights_.assign(size_t(count) * 4, 0);
  for (int i = 0; i < count; ++i) {
    double u = axis.origin + i * axis.step;
    if (!std::isfinite(u)) u = edge == Edge::clamp ? 0 : -1;
    // Transparent: the clear pixels either side of the row stand for everything beyond.
    u = edge == Edge::clamp ? std::clamp(u, 0.0, sourceCount - 1.0) : std::clamp(u, -1.0, double(sourceCount));
    int j = int(std::floor(u));
    int w = int(std::lround((u - j) * columnOne));
    if (w == columnOne) {
      ++j;
      w = 0;
    }
    taps.first[size_t(i)] = j + 1;  // the blended row starts with a clear pixel
    std::fill_n(columnWeights_.begin() + 4 * i, 4, int16_t(w));
  }
  // The longest run of pixels that read side-by-side neighbours with one weight.
  along_ = {0, 0};
  for (int from = 0, i = 1; i <= count; ++i) {
    const bool continues = i < count && taps.first[size_t(i)] == taps.first[size_t(i) - 1] + 1 &&
                           columnWeights_[4 * size_t(i)] == columnWeights_[4 * size_t(i) - 4];
    if (continues) continue;
    if (i - from > along_.second - along_.first) along_ = {from, i};
    from = i;
  }
}

void BilinearScaler::blendRows(const uint8_t* a, int wa, const uint8_t* b, int wb, int pixels) {
  const int n = pixels * 4;
  uint16_t* out = row_.data() + 4;
  int k = 0;
#if defined(__x86_64__)
  if (processorHasAvx2()) k = blendRowsAvx2(a, wa, b, wb, out, n);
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
  // What is kept: 7 bits below the level.
  static_assert(rowOne == 1 << (below + 1));
}

void BilinearScaler::blendColumns(uint8_t* out, int from, int to) const {
  const uint16_t* row = row_.data();
  const int* first = columns_.first.data() + from;
  const int16_t* w = columnWeights_.data() + 4 * std::ptrdiff_t(from);
  const int pixels = to - from;
  int x = 0;
#if defined(__x86_64__)
  if (processorHasAvx2())
    x = blendColumnsAvx2(row, first, w, out, pixels, along_.first - from, along_.second - from);
#endif
#if defined(__SSE2__)
  // Two pixels at a time; SSE2 has no rounding high multiply, so the product
  // shifted by 15, and its bit 14 to round with, come from its high and low halves.
  const __m128i one = _mm_set1_epi16(1), half = _mm_set1_epi16(1 << (below - 1));
  const auto two = [&](int i) {
    const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + 4 * first[i]));
    const __m128i q = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + 4 * first[i + 1]));
    const __m128i left = _mm_unpacklo_epi64(p, q), right = _mm_unpackhi_epi64(p, q);
    const __m128i d = _mm_sub_epi16(right, left);
    const __m128i weights = _mm_loadu_si128(reinterpret_cast<const __m128i*>(w + 4 * i));
    const __m128i low = _mm_mullo_epi16(d, weights);
    const __m128i shifted = _mm_or_si128(_mm_slli_epi16(_mm_mulhi_epi16(d, weights), 1), _mm_srli_epi16(low, 15));
    const __m128i rounding = _mm_and_si128(_mm_srli_epi16(low, 14), one);
    const __m128i moved = _mm_add_epi16(left, _mm_add_epi16(shifted, rounding));
    return _mm_srli_epi16(_mm_add_epi16(moved, half), below);
  };
  for (; x + 4 <= pixels; x += 4)
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 4 * x), _mm_packus_epi16(two(x), two(x + 2)));
#endif
  for (; x < pixels; ++x) {
    const uint16_t* p = row + 4 * first[x];
    for (int c = 0; c < 4; ++c)
      out[4 * x + c] = uint8_t((towards(p[c], p[c + 4], w[4 * x]) + (1 << (below - 1))) >> below);
  }
}

void BilinearScaler::prepare(const cv::Mat& src, const cv::Mat& dst, Axis x, Axis y, Edge edge) {
  CV_Assert(dst.type() == CV_8UC4);
  prepare(src, dst.size(), x, y, edge);
}

void BilinearScaler::prepare(const cv::Mat& src, cv::Size dst, Axis x, Axis y, Edge edge) {
  CV_Assert(src.type() == CV_8UC4 && !src.empty());
  if (!columns_.fits(x, src.cols, edge, dst.width)) makeColumnTaps(x, src.cols, edge, dst.width);
  if (!rows_.fits(y, src.rows, edge, dst.height)) makeRowTaps(y, src.rows, edge, dst.height);
  // The blended row between clear pixels: one before, two after.
  row_.assign(size_t(src.cols + 3) * 4, 0);
  blended_ = -1;
}

int BilinearScaler::sourceRowsRead(int to) const {
  int most = 0;
  for (int r = 0; r < std::min(to, int(rows_.first.size())); ++r)
    most = std::max(most, rows_.first[size_t(r)] + (rowWeights_[2 * size_t(r) + 1] ? 2 : 1));
  return most;
}

void BilinearScaler::blendRowsFor(const cv::Mat& src, int r) {
  const int j = rows_.first[size_t(r)], wa = rowWeights_[2 * size_t(r)], wb = rowWeights_[2 * size_t(r) + 1];
  // Rows that blend the same source rows alike (an enlargement's) blend once.
  const int64_t key = (int64_t(j) << 18) | (wa << 9) | wb;
  if (key == blended_) return;
  const uint8_t* a = src.ptr<uint8_t>(j);
  blendRows(a, wa, wb ? src.ptr<uint8_t>(j + 1) : a, wb, src.cols);
  blended_ = key;
}

void BilinearScaler::scaleRows(const cv::Mat& src, cv::Mat& dst, int from, int to) {
  CV_Assert(src.cols == columns_.sourceCount && src.rows == rows_.sourceCount && dst.cols == int(columns_.first.size()) &&
            dst.rows == int(rows_.first.size()));
  for (int r = std::max(from, 0); r < std::min(to, dst.rows); ++r) {
    blendRowsFor(src, r);
    blendColumns(dst.ptr<uint8_t>(r), 0, dst.cols);
  }
}

void BilinearScaler::scaleSpan(const cv::Mat& src, int row, int from, int to, uint8_t* out) {
  CV_Assert(src.cols == columns_.sourceCount && src.rows == rows_.sourceCount && row >= 0 &&
            row < int(rows_.first.size()) && from >= 0 && to <= int(columns_.first.size()));
  if (to <= from) return;
  blendRowsFor(src, row);
  blendColumns(out, from, to);
}

void BilinearScaler::scale(const cv::Mat& src, cv::Mat& dst, Axis x, Axis y, Edge edge) {
  prepare(src, dst, x, y, edge);
  scaleRows(src, dst, 0, dst.rows);
}

}  // namespace qv
