#include "imaging/Imaging.h"

#include "imaging/ParallelLoops.h"
#include "imaging/SharedPictures.h"

#include <opencv2/imgproc.hpp>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#elif defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace qv {

namespace {

// A new buffer holding `source`'s pixels.
PixelBuffer copiedFrom(const cv::Mat& source, PixelFormat format) {
  PixelBuffer out = PixelBuffer::make(source.cols, source.rows, format, PixelBuffer::Contents::undefined);
  if (out.isNull()) return {};
  cv::Mat dst = matView(out);
  source.copyTo(dst);
  return out;
}

// Each of a pixel's four bytes times f / 255, rounded (two channels per step).
inline uint32_t multiplyPixel(uint32_t p, uint32_t f) {
  uint32_t rb = (p & 0x00FF00FFu) * f + 0x00800080u;
  rb = ((rb + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
  uint32_t ag = ((p >> 8) & 0x00FF00FFu) * f + 0x00800080u;
  ag = (ag + ((ag >> 8) & 0x00FF00FFu)) & 0xFF00FF00u;
  return rb | ag;
}

// p · f / 255 + q · (255 - f) / 255 per channel.
inline uint32_t interpolatePixel(uint32_t p, uint32_t q, uint32_t f) {
  const uint32_t g = 255 - f;
  uint32_t rb = (p & 0x00FF00FFu) * f + (q & 0x00FF00FFu) * g + 0x00800080u;
  rb = ((rb + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
  uint32_t ag = ((p >> 8) & 0x00FF00FFu) * f + ((q >> 8) & 0x00FF00FFu) * g + 0x00800080u;
  ag = (ag + ((ag >> 8) & 0x00FF00FFu)) & 0xFF00FF00u;
  return rb | ag;
}

inline uint32_t* pixelRow(PixelBuffer& b, int y) { return reinterpret_cast<uint32_t*>(b.row(y)); }
inline const uint32_t* pixelRow(const PixelBuffer& b, int y) { return reinterpret_cast<const uint32_t*>(b.row(y)); }

inline uint32_t opacityFactor(double alpha) {
  if (!(alpha > 0)) return 0;
  if (alpha >= 0.999) return 255;
  return uint32_t(std::lround(alpha * 255));
}

int cvType(const PixelBuffer& b) { return b.format() == PixelFormat::oneComponent8 ? CV_8UC1 : CV_8UC4; }

bool isFrame(const PixelBuffer& b) { return !b.isNull() && b.format() == PixelFormat::bgra32Premultiplied; }

}  // namespace

cv::Mat matView(PixelBuffer& buffer) {
  if (buffer.isNull()) return {};
  return cv::Mat(buffer.height(), buffer.width(), cvType(buffer), buffer.data(), std::size_t(buffer.bytesPerRow()));
}

cv::Mat matView(const PixelBuffer& buffer) {
  if (buffer.isNull()) return {};
  return cv::Mat(buffer.height(), buffer.width(), cvType(buffer), const_cast<uint8_t*>(buffer.data()),
                 std::size_t(buffer.bytesPerRow()));
}

namespace {

QImage::Format imageFormat(const PixelBuffer& buffer) {
  return buffer.format() == PixelFormat::oneComponent8 ? QImage::Format_Alpha8 : QImage::Format_ARGB32_Premultiplied;
}

}  // namespace

QImage imageView(PixelBuffer& buffer) {
  if (buffer.isNull()) return {};
  return QImage(buffer.data(), buffer.width(), buffer.height(), buffer.bytesPerRow(), imageFormat(buffer));
}

QImage sharedImage(PixelBuffer buffer) {
  if (buffer.isNull()) return {};
  auto* kept = new PixelBuffer(std::move(buffer));
  // The image's last copy lets go of the buffer, on whichever thread drops it.
  return QImage(
      kept->data(), kept->width(), kept->height(), kept->bytesPerRow(), imageFormat(*kept),
      [](void* held) { delete static_cast<PixelBuffer*>(held); }, kept);
}

uint32_t premultipliedPixel(const QColor& color) {
  const QColor c = color.toRgb();
  return qPremultiply(c.rgba());
}

uint32_t pixelAt(const PixelBuffer& buffer, int x, int y) {
  if (buffer.isNull() || x < 0 || y < 0 || x >= buffer.width() || y >= buffer.height()) return 0;
  if (buffer.format() == PixelFormat::oneComponent8) return buffer.row(y)[x];
  return pixelRow(buffer, y)[x];
}

namespace {

// `body(row, from, to)` for the spans of each row of a `width` x `height`
// picture that lie outside `skipped`, over row bands.
template <typename Body> void eachSpanAround(int width, int height, const IntRect& skipped, Body&& body) {
  const IntRect hole = skipped.intersected({0, 0, width, height});
  forRowBands(height, width, [&](int y0, int y1) {
    for (int y = y0; y < y1; ++y) {
      if (hole.isEmpty() || y < hole.y || y >= hole.maxY()) {
        body(y, 0, width);
        continue;
      }
      if (hole.x > 0) body(y, 0, hole.x);
      if (hole.maxX() < width) body(y, hole.maxX(), width);
    }
  });
}

}  // namespace

void fill(PixelBuffer& buffer, uint32_t premultiplied, const IntRect& skipped) {
  if (!isFrame(buffer)) return;
  eachSpanAround(buffer.width(), buffer.height(), skipped,
                 [&](int y, int from, int to) { std::fill(pixelRow(buffer, y) + from, pixelRow(buffer, y) + to, premultiplied); });
}

void copyPixels(PixelBuffer& dst, const PixelBuffer& src, const IntRect& skipped) {
  if (dst.isNull() || src.isNull() || dst.width() != src.width() || dst.height() != src.height() ||
      dst.format() != src.format())
    return;
  const int bpp = src.bytesPerPixel();
  eachSpanAround(src.width(), src.height(), skipped, [&](int y, int from, int to) {
    std::memcpy(dst.row(y) + std::size_t(from) * bpp, src.row(y) + std::size_t(from) * bpp, std::size_t(to - from) * bpp);
  });
}

void copyOpaqueRow(uint8_t* dst, const uint8_t* src, int pixels) {
  static_assert(std::endian::native == std::endian::little, "the fourth byte is a word's top byte");
  // Whole words through memcpy: no alignment is assumed, and the loop vectorises.
  for (int i = 0; i < pixels; ++i) {
    uint32_t p;
    std::memcpy(&p, src + std::size_t(i) * 4, 4);
    p |= 0xFF000000u;
    std::memcpy(dst + std::size_t(i) * 4, &p, 4);
  }
}

namespace {

#if defined(__x86_64__) && defined(__GNUC__)
// Where the processor has them, 32-byte words: a tenth or so faster over a
// whole screen, which is read and written once a frame.
__attribute__((target("avx2"))) std::size_t makeOpaqueWide(uint8_t* bytes, std::size_t pixels) {
  const __m256i alpha = _mm256_set1_epi32(int(0xFF000000u));
  std::size_t i = 0;
  for (; i + 32 <= pixels; i += 32) {
    auto* p = reinterpret_cast<__m256i*>(bytes + i * 4);
    const __m256i a = _mm256_loadu_si256(p), b = _mm256_loadu_si256(p + 1);
    const __m256i c = _mm256_loadu_si256(p + 2), d = _mm256_loadu_si256(p + 3);
    _mm256_storeu_si256(p, _mm256_or_si256(a, alpha));
    _mm256_storeu_si256(p + 1, _mm256_or_si256(b, alpha));
    _mm256_storeu_si256(p + 2, _mm256_or_si256(c, alpha));
    _mm256_storeu_si256(p + 3, _mm256_or_si256(d, alpha));
  }
  return i;
}
const bool hasAvx2 = (__builtin_cpu_init(), __builtin_cpu_supports("avx2"));
#endif

}  // namespace

void makeOpaque(uint8_t* bytes, std::size_t pixels) {
  std::size_t i = 0;
#if defined(__x86_64__) && defined(__GNUC__)
  if (hasAvx2) i = makeOpaqueWide(bytes, pixels);
#endif
#ifdef __SSE2__
  // Four independent 16-byte words at a time, so the loads overlap rather
  // than wait on each other.
  const __m128i alpha = _mm_set1_epi32(int(0xFF000000u));
  for (; i + 16 <= pixels; i += 16) {
    auto* p = reinterpret_cast<__m128i*>(bytes + i * 4);
    const __m128i a = _mm_loadu_si128(p), b = _mm_loadu_si128(p + 1);
    const __m128i c = _mm_loadu_si128(p + 2), d = _mm_loadu_si128(p + 3);
    _mm_storeu_si128(p, _mm_or_si128(a, alpha));
    _mm_storeu_si128(p + 1, _mm_or_si128(b, alpha));
    _mm_storeu_si128(p + 2, _mm_or_si128(c, alpha));
    _mm_storeu_si128(p + 3, _mm_or_si128(d, alpha));
  }
#endif
  for (; i < pixels; ++i) {
    uint32_t p;
    std::memcpy(&p, bytes + i * 4, 4);
    p |= 0xFF000000u;
    std::memcpy(bytes + i * 4, &p, 4);
  }
}

PixelBuffer cropped(const PixelBuffer& src, const IntRect& region) {
  const IntRect r = region.intersected({0, 0, src.width(), src.height()});
  if (r.isEmpty()) return {};
  PixelBuffer out = PixelBuffer::make(r.width, r.height, src.format(), PixelBuffer::Contents::undefined);
  if (out.isNull()) return {};
  const int bpp = src.bytesPerPixel();
  for (int y = 0; y < r.height; ++y)
    std::memcpy(out.row(y), src.row(r.y + y) + std::size_t(r.x) * bpp, std::size_t(r.width) * bpp);
  return out;
}

int halvingsAbove(int width, int height, Size minimum) {
  int times = 0;
  while (width / 2 >= std::max(minimum.width, 1.0) && height / 2 >= std::max(minimum.height, 1.0)) {
    width /= 2;
    height /= 2;
    ++times;
  }
  return times;
}

PixelBuffer halvedTimes(const cv::Mat& source, PixelFormat format, int times) {
  times = std::max(times, 0);
  const int w = (source.cols >> times) << times, h = (source.rows >> times) << times;
  if (w < 1 || h < 1) return {};
  if (times == 0) return copiedFrom(source(cv::Rect(0, 0, w, h)), format);
  cv::Mat level = source(cv::Rect(0, 0, w, h));
  PixelBuffer out;
  for (int i = 0; i < times; ++i) {
    PixelBuffer half = PixelBuffer::make(level.cols / 2, level.rows / 2, format, PixelBuffer::Contents::undefined);
    if (half.isNull()) return {};
    cv::Mat dst = matView(half);
    // An exact half takes OpenCV's fast 2 x 2 path.
    cv::resize(level, dst, dst.size(), 0, 0, cv::INTER_AREA);
    out = std::move(half);
    level = matView(std::as_const(out));
  }
  return out;
}

PixelBuffer resized(const PixelBuffer& src, int width, int height) {
  if (src.isNull()) return {};
  return resized(matView(src), src.format(), width, height);
}

PixelBuffer resized(const cv::Mat& src, PixelFormat format, int width, int height) {
  if (src.empty()) return {};
  PixelBuffer out = PixelBuffer::make(width, height, format, PixelBuffer::Contents::undefined);
  if (out.isNull()) return {};
  // Averaging matters only for a strong reduction; a mild one samples bilinearly,
  // which costs a tenth as much at full-frame sizes.
  const bool averaging = width * 2 <= src.cols && height * 2 <= src.rows;
  cv::Mat dst = matView(out);
  cv::resize(src, dst, dst.size(), 0, 0, averaging ? cv::INTER_AREA : cv::INTER_LINEAR);
  return out;
}

PixelBuffer warped(const PixelBuffer& src, const cv::Matx23d& transform, int width, int height, Edges edges) {
  if (src.isNull()) return {};
  PixelBuffer out = PixelBuffer::make(width, height, src.format(), PixelBuffer::Contents::undefined);
  if (out.isNull()) return {};
  cv::Mat dst = matView(out);
  cv::warpAffine(matView(src), dst, cv::Mat(transform), dst.size(), cv::INTER_LINEAR,
                 edges == Edges::clamp ? cv::BORDER_REPLICATE : cv::BORDER_CONSTANT, cv::Scalar::all(0));
  return out;
}

namespace {

// A view of `size` on memory kept by the thread from one wide blur to the next:
// a stage-sized shadow is made anew on every tick of a layout change, and
// fresh memory of that size costs its page faults each time. Only up to about
// a 1080p stage's size: a thread that blurred a larger picture once doesn't
// hold on to that much.
cv::Mat blurScratch(cv::Size size, int type) {
  constexpr double keptPixels = 2600.0 * 1500.0;
  if (double(size.width) * size.height > keptPixels) return cv::Mat(size, type);
  // One per channel count: shadows blur one channel, backdrops four.
  thread_local cv::Mat keptByChannels[2];
  cv::Mat& kept = keptByChannels[CV_MAT_CN(type) == 1 ? 0 : 1];
  if (kept.type() != type || kept.cols < size.width || kept.rows < size.height)
    kept.create(std::max(kept.rows, size.height), std::max(kept.cols, size.width), type);
  return kept(cv::Rect(0, 0, size.width, size.height));
}

}  // namespace

void gaussianBlur(PixelBuffer& buffer, double sigma, Edges edges) {
  if (buffer.isNull() || !(sigma > 0.01)) return;
  const int border = edges == Edges::clamp ? cv::BORDER_REPLICATE : cv::BORDER_CONSTANT;
  cv::Mat full = matView(buffer);
  // Far past any picture's size a wider blur changes nothing visible; the cap
  // keeps a stored blur of any size from asking for an absurd kernel.
  sigma = std::min(sigma, 4.0 * std::max(buffer.width(), buffer.height()));
  if (sigma <= reducedBlurSigma) {
    cv::GaussianBlur(full, full, cv::Size(0, 0), sigma, sigma, border);
    return;
  }
  // Blur a copy reduced by a whole factor f (about sigma / 4, so the reduced
  // sigma stays near 4), with the sigma left after the reduction's and the
  // enlargement's own smoothing (box f²/12 and tent f²/6 in variance). The copy is
  // padded by the edge rule first, so edge pixels are blurred like inner ones, and
  // to a multiple of f, so the reduction is a plain block average.
  const int f = std::max(2, int(sigma / 4));
  const int pad = 2 * f;
  const int right = pad + (f - (full.cols + 2 * pad) % f) % f;
  const int bottom = pad + (f - (full.rows + 2 * pad) % f) % f;
  cv::Mat padded = blurScratch(cv::Size(full.cols + pad + right, full.rows + pad + bottom), full.type());
  cv::copyMakeBorder(full, padded, pad, bottom, pad, right, border, cv::Scalar::all(0));
  const double reduced = std::sqrt(sigma * sigma - f * f / 4.0) / f;
  cv::Mat small;
  cv::resize(padded, small, cv::Size(padded.cols / f, padded.rows / f), 0, 0, cv::INTER_AREA);
  cv::GaussianBlur(small, small, cv::Size(0, 0), reduced, reduced, border);
  cv::resize(small, padded, padded.size(), 0, 0, cv::INTER_LINEAR);
  padded(cv::Rect(pad, pad, full.cols, full.rows)).copyTo(full);
}

PixelBuffer blackWithAlpha(const PixelBuffer& mask) {
  if (mask.isNull() || mask.format() != PixelFormat::oneComponent8) return {};
  PixelBuffer out = PixelBuffer::make(mask.width(), mask.height(), PixelFormat::bgra32Premultiplied,
                                      PixelBuffer::Contents::undefined);
  if (out.isNull()) return {};
  const int w = out.width();
  forRowBands(out.height(), w, [&](int y0, int y1) {
    for (int y = y0; y < y1; ++y) {
      const uint8_t* a = mask.row(y);
      uint32_t* p = pixelRow(out, y);
      for (int x = 0; x < w; ++x) p[x] = uint32_t(a[x]) << 24;
    }
  });
  return out;
}

void scaleAlpha(PixelBuffer& buffer, double factor) {
  const uint32_t f = opacityFactor(factor);
  if (f == 255 || buffer.isNull()) return;
  if (buffer.format() == PixelFormat::oneComponent8) {
    matView(buffer).convertTo(matView(buffer), CV_8U, f / 255.0);
    return;
  }
  forRowBands(buffer.height(), buffer.width(), [&](int y0, int y1) {
    for (int y = y0; y < y1; ++y) {
      uint32_t* p = pixelRow(buffer, y);
      for (int x = 0; x < buffer.width(); ++x) p[x] = multiplyPixel(p[x], f);
    }
  });
}

void applyColorMatrix(PixelBuffer& buffer, const ColorMatrix& m) {
  if (!isFrame(buffer)) return;
  forRowBands(buffer.height(), buffer.width(), [&](int y0, int y1) {
    for (int y = y0; y < y1; ++y) {
      uint32_t* row = pixelRow(buffer, y);
      for (int x = 0; x < buffer.width(); ++x) {
        const uint32_t p = row[x];
        const double a = (p >> 24) / 255.0;
        double c[4] = {0, 0, 0, a};
        if (a > 0) {
          c[0] = ((p >> 16) & 0xFF) / 255.0 / a;
          c[1] = ((p >> 8) & 0xFF) / 255.0 / a;
          c[2] = (p & 0xFF) / 255.0 / a;
        }
        auto dot = [&](const std::array<double, 4>& v, double bias) {
          return std::clamp(v[0] * c[0] + v[1] * c[1] + v[2] * c[2] + v[3] * c[3] + bias, 0.0, 1.0);
        };
        const double na = dot(m.a, m.bias[3]);
        const double nr = dot(m.r, m.bias[0]) * na, ng = dot(m.g, m.bias[1]) * na, nb = dot(m.b, m.bias[2]) * na;
        auto byte = [](double v) { return uint32_t(std::lround(v * 255)); };
        row[x] = byte(na) << 24 | byte(nr) << 16 | byte(ng) << 8 | byte(nb);
      }
    }
  });
}

void multiplyByMask(PixelBuffer& image, const PixelBuffer& mask, int mx, int my) {
  if (!isFrame(image) || mask.isNull() || mask.format() != PixelFormat::oneComponent8) return;
  const IntRect r = IntRect{mx, my, mask.width(), mask.height()}.intersected({0, 0, image.width(), image.height()});
  if (r.isEmpty()) return;
  forRowBands(r.height, r.width, [&](int y0, int y1) {
    for (int y = r.y + y0; y < r.y + y1; ++y) {
      uint32_t* p = pixelRow(image, y);
      const uint8_t* m = mask.row(y - my);
      for (int x = r.x; x < r.maxX(); ++x) {
        const uint32_t f = m[x - mx];
        if (f != 255) p[x] = f ? multiplyPixel(p[x], f) : 0;
      }
    }
  });
}

void blendWithMask(PixelBuffer& background, const PixelBuffer& foreground, const PixelBuffer& mask) {
  if (!isFrame(background) || !isFrame(foreground) || mask.isNull() ||
      mask.format() != PixelFormat::oneComponent8)
    return;
  const int w = std::min({background.width(), foreground.width(), mask.width()});
  const int h = std::min({background.height(), foreground.height(), mask.height()});
  forRowBands(h, w, [&](int y0, int y1) {
    for (int y = y0; y < y1; ++y) {
      uint32_t* d = pixelRow(background, y);
      const uint32_t* s = pixelRow(foreground, y);
      const uint8_t* m = mask.row(y);
      for (int x = 0; x < w; ++x) {
        const uint32_t f = m[x];
        if (f == 255) d[x] = s[x];
        else if (f) d[x] = interpolatePixel(s[x], d[x], f);
      }
    }
  });
}

namespace {

// The end of the run of opaque (or of clear) pixels that starts at i. Blocks
// of eight are tested with one AND (or OR), which the compiler vectorises: a
// pixel-by-pixel scan of a long run cost more than its copy.
int opaqueRunEnd(const uint32_t* s, int i, int n) {
  constexpr int block = 8;
  while (i + block <= n) {
    uint32_t all = 0xFFFFFFFFu;
    for (int k = 0; k < block; ++k) all &= s[i + k];
    if (all < 0xFF000000u) break;
    i += block;
  }
  while (i < n && s[i] >= 0xFF000000u) ++i;
  return i;
}

int clearRunEnd(const uint32_t* s, int i, int n) {
  constexpr int block = 8;
  while (i + block <= n) {
    uint32_t any = 0;
    for (int k = 0; k < block; ++k) any |= s[i + k];
    if (any != 0) break;
    i += block;
  }
  while (i < n && s[i] == 0) ++i;
  return i;
}

// The end of the run of translucent pixels that starts at i, found a block of
// eight at a time: a block with an opaque or a clear pixel is looked at one by
// one, a shadow's soft edge is mostly blocks with neither.
int translucentRunEnd(const uint32_t* s, int i, int n) {
  constexpr int block = 8;
  while (i + block <= n) {
    bool mixed = true;
    for (int k = 0; k < block; ++k) mixed &= s[i + k] - 1 < 0xFEFFFFFFu;
    if (!mixed) break;
    i += block;
  }
  while (i < n && s[i] - 1 < 0xFEFFFFFFu) ++i;
  return i;
}

// The scalar blend of n pixels: s + d · (255 − alpha of s) / 255, or with
// the source first faded to f / 255.
void blendSpan(uint32_t* d, const uint32_t* s, int n) {
  for (int k = 0; k < n; ++k) d[k] = s[k] + multiplyPixel(d[k], 255 - (s[k] >> 24));
}

void blendSpanFaded(uint32_t* d, const uint32_t* s, int n, uint32_t f) {
  for (int k = 0; k < n; ++k) {
    const uint32_t p = multiplyPixel(s[k], f);
    d[k] = p + multiplyPixel(d[k], 255 - (p >> 24));
  }
}

#if defined(__x86_64__) && defined(__GNUC__)
// Eight pixels at a time, with multiplyPixel's rounding in 16-bit lanes, so
// the result is the scalar one to the bit. A translucent layer as wide as the
// stage (a shadow, a fading scene) blends a whole frame each tick.
[[gnu::target("avx2")]] inline __m256i timesOver255(__m256i x, __m256i f) {
  const __m256i t = _mm256_add_epi16(_mm256_mullo_epi16(x, f), _mm256_set1_epi16(128));
  return _mm256_srli_epi16(_mm256_add_epi16(t, _mm256_srli_epi16(t, 8)), 8);
}

[[gnu::target("avx2")]] inline __m256i alphaOfEach(__m256i pixels16) {
  return _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(pixels16, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
}

// 255 for no fade. Returns how many pixels it blended (a multiple of eight).
[[gnu::target("avx2")]] int blendSpanAvx2(uint32_t* d, const uint32_t* s, int n, uint32_t f) {
  const __m256i zero = _mm256_setzero_si256(), full = _mm256_set1_epi16(255), fade = _mm256_set1_epi16(short(f));
  int i = 0;
  for (; i + 8 <= n; i += 8) {
    const __m256i src = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i));
    const __m256i dst = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d + i));
    __m256i slo = _mm256_unpacklo_epi8(src, zero), shi = _mm256_unpackhi_epi8(src, zero);
    if (f != 255) {
      slo = timesOver255(slo, fade);
      shi = timesOver255(shi, fade);
    }
    const __m256i lo = _mm256_add_epi16(slo, timesOver255(_mm256_unpacklo_epi8(dst, zero),
                                                          _mm256_sub_epi16(full, alphaOfEach(slo))));
    const __m256i hi = _mm256_add_epi16(shi, timesOver255(_mm256_unpackhi_epi8(dst, zero),
                                                          _mm256_sub_epi16(full, alphaOfEach(shi))));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), _mm256_packus_epi16(lo, hi));
  }
  return i;
}
#endif

int blendSpanWide(uint32_t* d, const uint32_t* s, int n, uint32_t f) {
#if defined(__x86_64__) && defined(__GNUC__)
  if (hasAvx2) return blendSpanAvx2(d, s, n, f);
#endif
  (void)d, (void)s, (void)n, (void)f;
  return 0;
}

// One row of source-over at full opacity. Runs of opaque source pixels are
// copied whole (a screen or camera picture is mostly such runs), runs of clear
// ones are passed over (a layer of marks or rings is mostly clear), and the
// rest blend.
void overRow(uint32_t* d, const uint32_t* s, int n) {
  int i = 0;
  while (i < n) {
    int j = i + 1;
    if (s[i] >= 0xFF000000u) {
      j = opaqueRunEnd(s, j, n);
      std::memcpy(d + i, s + i, std::size_t(j - i) * 4);
    } else if (s[i] == 0) {
      j = clearRunEnd(s, j, n);
    } else {
      j = translucentRunEnd(s, j, n);
      const int wide = blendSpanWide(d + i, s + i, j - i, 255);
      blendSpan(d + i + wide, s + i + wide, j - i - wide);
    }
    i = j;
  }
}

// One row of source-over at opacity f / 255.
void overRowFaded(uint32_t* d, const uint32_t* s, int n, uint32_t f) {
  const int wide = blendSpanWide(d, s, n, f);
  blendSpanFaded(d + wide, s + wide, n - wide, f);
}

}  // namespace

void sourceOver(PixelBuffer& dst, const PixelBuffer& src, int x, int y, double alpha, const IntRect& skipped) {
  if (!isFrame(dst)) return;
  cv::Mat view = matView(dst);
  sourceOver(view, src, x, y, alpha, skipped);
}

void sourceOver(cv::Mat& dst, const PixelBuffer& src, int x, int y, double alpha, const IntRect& skipped) {
  if (dst.type() != CV_8UC4 || !isFrame(src)) return;
  const uint32_t f = opacityFactor(alpha);
  if (f == 0) return;
  const IntRect r = IntRect{x, y, src.width(), src.height()}.intersected({0, 0, dst.cols, dst.rows});
  if (r.isEmpty()) return;
  const IntRect hole = skipped.intersected(r);
  const auto over = [&](uint32_t* d, const uint32_t* s, int n) {
    if (n <= 0) return;
    if (f == 255) overRow(d, s, n);
    else overRowFaded(d, s, n, f);
  };
  forRowBands(r.height, r.width, [&](int y0, int y1) {
    for (int row = r.y + y0; row < r.y + y1; ++row) {
      uint32_t* d = dst.ptr<uint32_t>(row) + r.x;
      const uint32_t* s = pixelRow(src, row - y) + (r.x - x);
      if (hole.isEmpty() || row < hole.y || row >= hole.maxY()) {
        over(d, s, r.width);
        continue;
      }
      // Either side of the hole.
      over(d, s, hole.x - r.x);
      const int right = hole.maxX() - r.x;
      over(d + right, s + right, r.width - right);
    }
  });
}

bool isOpaque(const PixelBuffer& buffer, const IntRect& region) {
  if (!isFrame(buffer) || region.intersected({0, 0, buffer.width(), buffer.height()}) != region) return false;
  // In the blocks of eight the blend's run finder tests at once.
  for (int row = region.y; row < region.maxY(); ++row)
    if (opaqueRunEnd(pixelRow(buffer, row) + region.x, 0, region.width) != region.width) return false;
  return true;
}

}  // namespace qv
