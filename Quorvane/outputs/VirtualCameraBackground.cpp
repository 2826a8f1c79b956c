#include "outputs/VirtualCameraBackground.h"

#include "imaging/PlacedImage.h"
#include "imaging/VectorUnits.h"
#include "platform/VirtualCameraWire.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace qv {

namespace {

constexpr int cell = VirtualCameraBackground::cell;
// Cells beyond the picture on each side: about 3.5 sigma.
constexpr int border = 16;
constexpr int pictureCells = vcam::frameWidth / cell, pictureRows = vcam::frameHeight / cell;
constexpr int gridCols = pictureCells + 2 * border, gridRows = pictureRows + 2 * border;
constexpr int gridValues = gridCols * 4;
// The result holds the picture's cells and one more on each side: an
// enlarged pixel blends the two cells whose centres lie either side of it.
constexpr int resultCols = pictureCells + 2, resultRows = pictureRows + 2;
constexpr int resultValues = resultCols * 4;

// What is left of sigma, in cells, after the reduction's and the
// enlargement's own smoothing (box cell²/12 and tent cell²/6 in variance).
const double gridSigma =
    std::sqrt(VirtualCameraBackground::sigma * VirtualCameraBackground::sigma - cell * cell / 4.0) / cell;
// Cells the blur reaches either side: 3 grid sigmas (4.47), rounded up; fixed,
// so the loops over them unroll.
constexpr int radius = 14;
static_assert(radius < border);

double toLinear(double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); }
double toSrgb(double v) { return v <= 0.0031308 ? v * 12.92 : 1.055 * std::pow(v, 1 / 2.4) - 0.055; }

// The blur works on levels with 6 bits below the point (at most 255 x 64, so
// two of them still fit 16 bits signed) and weights in 1/65536: each tap is
// the high half of a 16-bit product, which vectorises well.
constexpr int fraction = 6;
// Each tap's product is rounded down; half a unit per tap comes back.
constexpr int16_t truncation = (radius + 1) / 2;

// The blur's weights from the centre out, summing to exactly 65536 over both sides.
const std::array<int16_t, radius + 1>& blurWeights() {
  static const std::array<int16_t, radius + 1> weights = [] {
    std::array<double, radius + 1> w{};
    double sum = 0;
    for (int i = 0; i <= radius; ++i) {
      w[size_t(i)] = std::exp(-i * i / (2 * gridSigma * gridSigma));
      sum += i == 0 ? w[0] : 2 * w[size_t(i)];
    }
    std::array<int16_t, radius + 1> out{};
    int sides = 0;
    for (int i = 1; i <= radius; ++i) {
      out[size_t(i)] = int16_t(std::lround(w[size_t(i)] / sum * 65536));
      sides += 2 * out[size_t(i)];
    }
    out[0] = int16_t(65536 - sides);
    return out;
  }();
  return weights;
}

// acc = w(0) * mid + the sum of w(t) * (mid[-t * stride] + mid[t * stride]) for t = 1 ... radius,
// values [from, n). The sum fits 16 bits, so it wraps alike in any width.
void blurLinePlain(int16_t* acc, const int16_t* mid, int stride, const int16_t* w, int from, int n) {
  for (int i = from; i < n; ++i) {
    int sum = truncation + ((mid[i] * w[0]) >> 16);
    for (int t = 1; t <= radius; ++t) sum += (int16_t(mid[i - t * stride] + mid[i + t * stride]) * w[t]) >> 16;
    acc[i] = int16_t(sum);
  }
}

// The same, explicitly vectorised: the compiler leaves the nested loop scalar.
// Each tap is the high half of a signed 16-bit product, as in the plain loop.
// Picked on each call where the processor has it (not by an ifunc: its
// resolver runs before the sanitizers are set up and crashes a sanitized
// program as it loads). Returns how many values it did.
#if defined(__x86_64__)
[[gnu::target("avx2")]] inline __m256i sixteenAt(const int16_t* p) {
  return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
}

[[gnu::target("avx2")]] int blurLineAvx2(int16_t* acc, const int16_t* mid, int stride, const int16_t* w, int n) {
  __m256i weights[radius + 1];
  for (int t = 0; t <= radius; ++t) weights[t] = _mm256_set1_epi16(w[t]);
  const __m256i start = _mm256_set1_epi16(truncation);
  int i = 0;
  for (; i + 16 <= n; i += 16) {
    const int16_t* m = mid + i;
    __m256i sum = _mm256_add_epi16(start, _mm256_mulhi_epi16(sixteenAt(m), weights[0]));
    for (int t = 1; t <= radius; ++t)
      sum = _mm256_add_epi16(
          sum, _mm256_mulhi_epi16(_mm256_add_epi16(sixteenAt(m - t * stride), sixteenAt(m + t * stride)), weights[t]));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(acc + i), sum);
  }
  return i;
}
#endif

#if defined(__SSE2__)
int blurLineSse2(int16_t* acc, const int16_t* mid, int stride, const int16_t* w, int n) {
  const auto at = [](const int16_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); };
  const __m128i start = _mm_set1_epi16(truncation);
  int i = 0;
  for (; i + 8 <= n; i += 8) {
    const int16_t* m = mid + i;
    __m128i sum = _mm_add_epi16(start, _mm_mulhi_epi16(at(m), _mm_set1_epi16(w[0])));
    for (int t = 1; t <= radius; ++t)
      sum = _mm_add_epi16(sum, _mm_mulhi_epi16(_mm_add_epi16(at(m - t * stride), at(m + t * stride)),
                                               _mm_set1_epi16(w[t])));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(acc + i), sum);
  }
  return i;
}
#endif

void blurLine(int16_t* acc, const int16_t* mid, int stride, const int16_t* w, int n) {
  int done = 0;
#if defined(__x86_64__)
  if (processorHasAvx2()) done = blurLineAvx2(acc, mid, stride, w, n);
#endif
#if defined(__SSE2__)
  if (done == 0) done = blurLineSse2(acc, mid, stride, w, n);
#endif
  blurLinePlain(acc, mid, stride, w, done, n);
}

// Pairs [from, to) of cells, already blended down the rows (in sixteenths),
// each as the eight picture pixels between the two cells' centres: weights
// 15/16, 13/16 ... 1/16 on the first. `out` is pair `from`'s first pixel.
#if defined(__x86_64__)
// Four pixels in 16 bits, two per lane: a and b weighted by wa and 16 - wa, in 1/256.
[[gnu::target("avx2")]] inline __m256i fourBetweenAvx2(__m256i a, __m256i b, __m256i wa) {
  const __m256i wb = _mm256_sub_epi16(_mm256_set1_epi16(16), wa);
  const __m256i sum = _mm256_add_epi16(_mm256_mullo_epi16(a, wa), _mm256_mullo_epi16(b, wb));
  return _mm256_srli_epi16(_mm256_add_epi16(sum, _mm256_set1_epi16(128)), 8);
}

[[gnu::target("avx2")]] void enlargePairsAvx2(const uint16_t* mix, int from, int to, uint8_t* out) {
  const __m256i firstNear = _mm256_setr_epi16(15, 15, 15, 15, 13, 13, 13, 13, 11, 11, 11, 11, 9, 9, 9, 9);
  const __m256i firstFar = _mm256_setr_epi16(7, 7, 7, 7, 5, 5, 5, 5, 3, 3, 3, 3, 1, 1, 1, 1);
  for (int d = from; d < to; ++d, out += cell * 4) {
    int64_t a, b;
    std::memcpy(&a, mix + 4 * d, 8);
    std::memcpy(&b, mix + 4 * d + 4, 8);
    const __m256i pa = _mm256_set1_epi64x(a), pb = _mm256_set1_epi64x(b);
    // Packing works within lanes: put the four pairs of pixels back in order.
    const __m256i packed = _mm256_packus_epi16(fourBetweenAvx2(pa, pb, firstNear), fourBetweenAvx2(pa, pb, firstFar));
    const __m256i bytes = _mm256_permute4x64_epi64(packed, 0xD8);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), bytes);
  }
}
#endif

void enlargePairs(const uint16_t* mix, int from, int to, uint8_t* out) {
#if defined(__x86_64__)
  if (processorHasAvx2()) {
    enlargePairsAvx2(mix, from, to, out);
    return;
  }
#endif
  for (int d = from; d < to; ++d, out += cell * 4) {
    const uint16_t* a = mix + 4 * d;
    const uint16_t* b = a + 4;
#if defined(__SSE2__)
    const __m128i pa = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(a));
    const __m128i pb = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(b));
    const __m128i twoA = _mm_unpacklo_epi64(pa, pa), twoB = _mm_unpacklo_epi64(pb, pb);
    const auto two = [&](int n) {  // pixels n and n + 1
      const short wa0 = short(15 - 2 * n), wa1 = short(13 - 2 * n);
      const __m128i wa = _mm_set_epi16(wa1, wa1, wa1, wa1, wa0, wa0, wa0, wa0);
      const __m128i wb = _mm_sub_epi16(_mm_set1_epi16(16), wa);
      const __m128i sum = _mm_add_epi16(_mm_mullo_epi16(twoA, wa), _mm_mullo_epi16(twoB, wb));
      return _mm_srli_epi16(_mm_add_epi16(sum, _mm_set1_epi16(128)), 8);
    };
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_packus_epi16(two(0), two(2)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 16), _mm_packus_epi16(two(4), two(6)));
#else
    for (int n = 0; n < cell; ++n)
      for (int c = 0; c < 4; ++c) out[4 * n + c] = uint8_t((a[c] * (15 - 2 * n) + b[c] * (2 * n + 1) + 128) >> 8);
#endif
  }
}

// Grid bytes as blur levels: `count` values, each shifted up by `fraction`.
void toLevels(const uint8_t* from, int16_t* to, int count) {
  int i = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  for (; i + 16 <= count; i += 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i), _mm_slli_epi16(_mm_unpacklo_epi8(bytes, zero), fraction));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i + 8), _mm_slli_epi16(_mm_unpackhi_epi8(bytes, zero), fraction));
  }
#endif
  for (; i < count; ++i) to[i] = int16_t(from[i] << fraction);
}

// Blur levels back to bytes, rounded and held to 0 ... 255.
void toBytes(const int16_t* from, uint8_t* to, int count) {
  int i = 0;
#if defined(__SSE2__)
  const __m128i half = _mm_set1_epi16(1 << (fraction - 1));
  const auto eight = [&](int k) {
    return _mm_srai_epi16(_mm_add_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(from + k)), half), fraction);
  };
  for (; i + 16 <= count; i += 16)
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i), _mm_packus_epi16(eight(i), eight(i + 8)));
#endif
  for (; i < count; ++i) to[i] = uint8_t(std::clamp((from[i] + (1 << (fraction - 1))) >> fraction, 0, 255));
}

// Two rows of cells blended, values [from, to): `f` sixteenths of the second.
void mixRows(const uint8_t* top, const uint8_t* bottom, int f, uint16_t* out, int from, int to) {
  int i = from;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128(), wt = _mm_set1_epi16(int16_t(16 - f)), wb = _mm_set1_epi16(int16_t(f));
  const auto eight = [&](__m128i a, __m128i b) {
    return _mm_add_epi16(_mm_mullo_epi16(a, wt), _mm_mullo_epi16(b, wb));
  };
  for (; i + 16 <= to; i += 16) {
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(top + i));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bottom + i));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i),
                     eight(_mm_unpacklo_epi8(a, zero), _mm_unpacklo_epi8(b, zero)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i + 8),
                     eight(_mm_unpackhi_epi8(a, zero), _mm_unpackhi_epi8(b, zero)));
  }
#endif
  for (; i < to; ++i) out[i] = uint16_t(top[i] * (16 - f) + bottom[i] * f);
}

}  // namespace

uint8_t VirtualCameraBackground::darkened(uint8_t value) {
  const double gain = std::exp2(exposure);
  return uint8_t(std::lround(std::clamp(toSrgb(toLinear(value / 255.0) * gain), 0.0, 1.0) * 255));
}

VirtualCameraBackground::VirtualCameraBackground() {
  for (int i = 0; i < 256; ++i) darkening_[size_t(i)] = darkened(uint8_t(i));
}

void VirtualCameraBackground::make(const cv::Mat& reduced, int factor, const VirtualCameraPlacement& p) {
  // Picture x of cell i's centre is (i + 0.5 - border) * cell.
  const double scale = p.coverScale * factor, k = cell / scale;
  const BilinearScaler::Axis x{(0.5 - border) * k - p.coverOrigin.x / scale - 0.5, k};
  const BilinearScaler::Axis y{(0.5 - border) * k - p.coverOrigin.y / scale - 0.5, k};
  grid_.create(gridRows, gridCols, CV_8UC4);
  scaler_.scale(reduced, grid_, x, y, BilinearScaler::Edge::clamp);
  blur();
}

void VirtualCameraBackground::blur() {
  const std::array<int16_t, radius + 1>& w = blurWeights();
  samples_.resize(size_t(gridRows) * gridValues);
  for (int r = 0; r < gridRows; ++r) {
    const uint8_t* from = grid_.ptr<uint8_t>(r);
    int16_t* to = samples_.data() + size_t(r) * gridValues;
    toLevels(from, to, gridValues);
  }
  columns_.resize(gridValues);
  across_.resize(resultValues);
  result_.create(resultRows, resultCols, CV_8UC4);
  for (int r = 0; r < resultRows; ++r) {
    // Down the columns over the whole grid row, then across for the result's cells only.
    blurLine(columns_.data(), samples_.data() + size_t(r + border - 1) * gridValues, gridValues, w.data(), gridValues);
    blurLine(across_.data(), columns_.data() + (border - 1) * 4, 4, w.data(), resultValues);
    uint8_t* out = result_.ptr<uint8_t>(r);
    toBytes(across_.data(), out, resultValues);
    for (int i = 0; i < resultValues; i += 4)  // alpha stays
      for (int c = 0; c < 3; ++c) out[i + c] = darkening_[out[i + c]];
  }
}

void VirtualCameraBackground::enlargeRow(int y, int x0, int x1, uint8_t* out) {
  // Picture row y lies between result rows e and e + 1, weight (2m + 1) / 16 on the second.
  const int e = (y + cell / 2) / cell, f = 2 * ((y + cell / 2) % cell) + 1;
  rowMix_.resize(resultValues);
  const uint8_t* top = result_.ptr<uint8_t>(e);
  const uint8_t* bottom = result_.ptr<uint8_t>(std::min(e + 1, resultRows - 1));
  // Pair d (cells d and d + 1) fills picture pixels 8d - 4 ... 8d + 3.
  const int from = (x0 + cell / 2) / cell, to = (x1 - 1 + cell / 2) / cell;
  mixRows(top, bottom, f, rowMix_.data(), from * 4, (to + 2) * 4);
  // The pairs wholly inside x0 ... x1 straight into the row, the one or two cut by its ends through `part`.
  const int inFrom = (x0 + cell / 2 + cell - 1) / cell, inTo = (x1 - cell / 2) / cell;
  if (inFrom <= inTo) enlargePairs(rowMix_.data(), inFrom, inTo + 1, out + 4 * (cell * inFrom - cell / 2));
  for (int d = from; d <= to; ++d) {
    if (d >= inFrom && d <= inTo) continue;
    const int first = cell * d - cell / 2;
    uint8_t part[cell * 4];
    enlargePairs(rowMix_.data(), d, d + 1, part);
    const int a = std::max(first, x0), b = std::min(first + cell, x1);
    std::memcpy(out + 4 * a, part + 4 * (a - first), size_t(b - a) * 4);
  }
}

void VirtualCameraBackground::draw(cv::Mat& out, const IntRect& covered) {
  for (int y = 0; y < out.rows; ++y) {
    uint8_t* row = out.ptr<uint8_t>(y);
    if (covered.isEmpty() || y < covered.y || y >= covered.maxY()) {
      enlargeRow(y, 0, out.cols, row);
      continue;
    }
    if (covered.x > 0) enlargeRow(y, 0, covered.x, row);
    if (covered.maxX() < out.cols) enlargeRow(y, covered.maxX(), out.cols, row);
  }
}

}  // namespace qv
