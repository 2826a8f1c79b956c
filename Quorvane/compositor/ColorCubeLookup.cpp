#include "compositor/ColorCubeLookup.h"

#include <opencv2/core.hpp>

#include <algorithm>
#include <array>
#include <cmath>

namespace qv {

namespace {

constexpr int n = chromaCubeDimension;

// Where a byte value falls between cube entries.
struct Step {
  int index;   // lower entry, 0...n - 2
  int weight;  // share of the upper entry, 0...256
};

const std::array<Step, 256>& steps() {
  static const std::array<Step, 256> table = [] {
    std::array<Step, 256> t{};
    for (int v = 0; v < 256; ++v) {
      const double at = v * (n - 1) / 255.0;
      const int i = std::min(int(at), n - 2);
      t[v] = {i, int(std::lround((at - i) * 256))};
    }
    return t;
  }();
  return table;
}

uint32_t byteOf(float v) { return uint32_t(std::clamp(int(std::lround(v * 255)), 0, 255)); }

// Σ corner · weight over four corners, weights summing to 256, two channels at a
// time in 16-bit lanes (255 · 256 fits), rounded back to bytes.
inline uint32_t blend4(const uint32_t c[4], const int k[4]) {
  uint32_t rb = 0x00800080u, ag = 0x00800080u;
  for (int i = 0; i < 4; ++i) {
    rb += (c[i] & 0x00FF00FFu) * uint32_t(k[i]);
    ag += ((c[i] >> 8) & 0x00FF00FFu) * uint32_t(k[i]);
  }
  return ((rb >> 8) & 0x00FF00FFu) | (ag & 0xFF00FF00u);
}

// Each of a pixel's four bytes times f / 255, rounded.
inline uint32_t scaled(uint32_t p, uint32_t f) {
  uint32_t rb = (p & 0x00FF00FFu) * f + 0x00800080u;
  rb = ((rb + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
  uint32_t ag = ((p >> 8) & 0x00FF00FFu) * f + 0x00800080u;
  ag = (ag + ((ag >> 8) & 0x00FF00FFu)) & 0xFF00FF00u;
  return rb | ag;
}

}  // namespace

void ColorCubeLookup::use(const ChromaCubeData& cube) {
  if (cube == source_) return;
  source_ = cube;
  entries_.clear();
  if (!cube || cube->size() != std::size_t(n) * n * n * 4) return;
  entries_.resize(std::size_t(n) * n * n);
  for (std::size_t e = 0; e < entries_.size(); ++e) {
    const float* v = cube->data() + 4 * e;
    const uint32_t a = byteOf(v[3]);
    auto channel = [&](float c) { return std::min(byteOf(c), a); };
    entries_[e] = a << 24 | channel(v[0]) << 16 | channel(v[1]) << 8 | channel(v[2]);
  }
}

void ColorCubeLookup::apply(PixelBuffer& image) const { apply(image, {0, 0, image.width(), image.height()}); }

void ColorCubeLookup::apply(PixelBuffer& image, const IntRect& region) const {
  if (entries_.empty() || image.isNull() || image.format() != PixelFormat::bgra32Premultiplied) return;
  const IntRect r = region.intersected({0, 0, image.width(), image.height()});
  if (r.isEmpty()) return;
  const auto& step = steps();
  const uint32_t* cube = entries_.data();
  cv::parallel_for_(cv::Range(r.y, r.maxY()), [&](const cv::Range& rows) {
    for (int y = rows.start; y < rows.end; ++y) {
      uint32_t* p = reinterpret_cast<uint32_t*>(image.row(y)) + r.x;
      for (int x = 0; x < r.width; ++x) {
        const uint32_t px = p[x];
        const uint32_t a = px >> 24;
        if (a == 0) continue;
        int c[3] = {int((px >> 16) & 0xFF), int((px >> 8) & 0xFF), int(px & 0xFF)};
        if (a != 255)
          for (int& v : c) v = std::min(255, (v * 255 + int(a) / 2) / int(a));
        const Step sr = step[c[0]], sg = step[c[1]], sb = step[c[2]];
        const uint32_t* e = cube + (sb.index * n + sg.index) * n + sr.index;
        // Tetrahedral interpolation: four of the cell's eight corners, chosen by
        // the order of the three fractions (half the lookups of trilinear, and
        // the same on the cell's edges and diagonal).
        constexpr int dr = 1, dg = n, db = n * n;
        const int fr = sr.weight, fg = sg.weight, fb = sb.weight;
        int first, second, w0, w1, w2;  // corner -> first -> second -> far corner
        if (fr >= fg) {
          if (fg >= fb) { first = dr; second = dr + dg; w0 = fr; w1 = fg; w2 = fb; }
          else if (fr >= fb) { first = dr; second = dr + db; w0 = fr; w1 = fb; w2 = fg; }
          else { first = db; second = db + dr; w0 = fb; w1 = fr; w2 = fg; }
        } else {
          if (fr >= fb) { first = dg; second = dg + dr; w0 = fg; w1 = fr; w2 = fb; }
          else if (fg >= fb) { first = dg; second = dg + db; w0 = fg; w1 = fb; w2 = fr; }
          else { first = db; second = db + dg; w0 = fb; w1 = fg; w2 = fr; }
        }
        const uint32_t corners[4] = {e[0], e[first], e[second], e[dr + dg + db]};
        const int k[4] = {256 - w0, w0 - w1, w1 - w2, w2};
        const uint32_t out = blend4(corners, k);
        p[x] = a == 255 ? out : scaled(out, a);
      }
    }
  }, std::max(1.0, r.height / 32.0));
}

}  // namespace qv
