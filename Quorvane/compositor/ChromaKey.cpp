/*
 * Builds the table that maps a colour to its keyed, premultiplied form, and measures a backdrop
 * colour from a picture's top corners. chromaKeyCube turns the settings into a text key, takes the
 * process-wide lock, and either returns the stored cube or runs computeCube and replaces the
 * single entry. Results are shared pointers to const data, so a caller's cube stays valid after
 * the entry is replaced. sampleKeyColor uses neither the cache nor its lock.
 */
#include "compositor/ChromaKey.h"

#include "platform/Geometry.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <mutex>

namespace qv {

namespace {

QString shortest(double v) {
  char text[64];
  const auto end = std::to_chars(text, text + sizeof text, v).ptr;
  return QString::fromLatin1(text, int(end - text));
}

// One entry: `data` is the cube computed for `key`, and both change only under `lock`. Callers
// that alternate between two settings recompute every time.
struct CubeCache {
  std::mutex lock;
  QString key;
  ChromaCubeData data;
};

CubeCache& cubeCache() {
  static CubeCache* cache = new CubeCache;  // lives as long as the process
  return *cache;
}

// BT.601 full-range colour difference plane.
double cb(double r, double g, double b) { return -0.168736 * r - 0.331264 * g + 0.5 * b; }
double cr(double r, double g, double b) { return 0.5 * r - 0.418688 * g - 0.081312 * b; }

std::vector<float> computeCube(uint32_t keyHex, double tolerance, double softness, double spill) {
  const double R = ((keyHex >> 16) & 0xFF) / 255.0, G = ((keyHex >> 8) & 0xFF) / 255.0, B = (keyHex & 0xFF) / 255.0;
  const double keyCb = cb(R, G, B), keyCr = cr(R, G, B);
  // Ties go to green, then blue, so a grey key is treated as green.
  const int dominant = (G >= R && G >= B) ? 1 : (B >= R ? 2 : 0);  // index into {r, g, b}
  const double sf = std::max(softness, 0.005);
  constexpr int n = chromaCubeDimension;
  std::vector<float> cube(std::size_t(n) * n * n * 4);
  float* out = cube.data();
  for (int k = 0; k < n; ++k) {
    for (int j = 0; j < n; ++j) {
      for (int i = 0; i < n; ++i) {
        double c[3] = {i / 47.0, j / 47.0, k / 47.0};
        // Measured before the spill step below changes c. With tolerance 0.3 and softness 0.08, a
        // distance of 0.34 gives s = 0.5 and alpha = 0.5.
        const double d = std::hypot(cb(c[0], c[1], c[2]) - keyCb, cr(c[0], c[1], c[2]) - keyCr);
        double s = (d - tolerance) / sf;
        s = s > 0 ? std::min(s, 1.0) : 0.0;  // NaN too
        const double alpha = s * s * (3 - 2 * s);
        const double o = std::max(c[(dominant + 1) % 3], c[(dominant + 2) % 3]);
        double& v = c[dominant];
        // The excess over the larger other channel goes entirely at alpha 0 and by the spill share
        // at alpha 1; alpha 0.5 with spill 0.5 removes 0.75 of it. v refers into c, so the
        // products below see the reduced value.
        if (v > o) v -= (v - o) * ((1 - alpha) * (1 - spill) + spill);
        *out++ = float(c[0] * alpha);
        *out++ = float(c[1] * alpha);
        *out++ = float(c[2] * alpha);
        *out++ = float(alpha);
      }
    }
  }
  return cube;
}

// The premultiplied colour of the image averaged over a buffer-space rectangle,
// each pixel weighted by the share of it the rectangle covers; bytes rounded.
std::array<int, 3> areaAverage(const PixelBuffer& image, const Rect& r) {
  double sum[3] = {0, 0, 0}, weight = 0;
  // Partly covered edge pixels are included: a right edge at 7.5 gives x1 = 8, and pixel 7 then
  // counts half.
  const int x0 = std::max(0, int(std::floor(r.minX()))), x1 = std::min(image.width(), int(std::ceil(r.maxX())));
  const int y0 = std::max(0, int(std::floor(r.minY()))), y1 = std::min(image.height(), int(std::ceil(r.maxY())));
  for (int y = y0; y < y1; ++y) {
    const double wy = std::min(y + 1.0, r.maxY()) - std::max(double(y), r.minY());
    const uint8_t* row = image.row(y);
    for (int x = x0; x < x1; ++x) {
      const double w = wy * (std::min(x + 1.0, r.maxX()) - std::max(double(x), r.minX()));
      if (!(w > 0)) continue;
      const uint8_t* p = row + 4 * x;  // B, G, R, A
      sum[0] += w * p[2];
      sum[1] += w * p[1];
      sum[2] += w * p[0];
      weight += w;
    }
  }
  if (!(weight > 0)) return {0, 0, 0};
  return {int(std::lround(sum[0] / weight)), int(std::lround(sum[1] / weight)), int(std::lround(sum[2] / weight))};
}

}  // namespace

QString chromaKeyCacheKey(uint32_t keyHex, double tolerance, double softness, double spill) {
  return QString::number(keyHex) + QLatin1Char('|') + shortest(tolerance) + QLatin1Char('|') + shortest(softness) +
         QLatin1Char('|') + shortest(spill);
}

ChromaCubeData chromaKeyCube(uint32_t keyHex, double tolerance, double softness, double spill) {
  const QString key = chromaKeyCacheKey(keyHex, tolerance, softness, spill);
  CubeCache& cache = cubeCache();
  std::lock_guard guard(cache.lock);
  if (cache.data && cache.key == key) return cache.data;
  // The cube is complete before either field changes, so a failed allocation leaves the old key
  // and data matching.
  cache.data = std::make_shared<const std::vector<float>>(computeCube(keyHex, tolerance, softness, spill));
  cache.key = key;
  return cache.data;
}

std::optional<uint32_t> sampleKeyColor(const PixelBuffer& image) {
  // A picture in another pixel format also gives nothing, since areaAverage reads four bytes per
  // pixel in B, G, R, A order.
  if (image.isNull() || image.format() != PixelFormat::bgra32Premultiplied) return std::nullopt;
  const double w = image.width(), h = image.height();
  // Buffer space: the top corners are the first rows.
  const Rect left{0, 0, 0.15 * w, 0.2 * h};
  const Rect right{w - 0.15 * w, 0, 0.15 * w, 0.2 * h};
  int sum[3] = {0, 0, 0};
  for (const Rect& patch : {left, right}) {
    const auto rgb = areaAverage(image, patch);
    for (int c = 0; c < 3; ++c) sum[c] += rgb[c];
  }
  uint32_t out = 0;
  // Both corners count equally, and red ends up in the highest byte; sums of 255 become 128.
  for (int c = 0; c < 3; ++c) out = out << 8 | uint32_t(roundHalfAway(sum[c] / 2.0));
  return out;
}

}  // namespace qv
