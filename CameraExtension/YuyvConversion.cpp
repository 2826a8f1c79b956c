#include "YuyvConversion.h"

#include <cmath>

namespace qv::camera {
namespace {

// BT.709 luma weights; limited range scales luma to 16…235 and chroma to 16…240.
constexpr double kr = 0.2126;
constexpr double kb = 0.0722;
constexpr double kg = 1.0 - kr - kb;
constexpr double lumaScale = 219.0 / 255.0;
constexpr double chromaScale = 224.0 / 255.0;
constexpr int shift = 16;

constexpr int fixed(double value) { return int(value * (1 << shift) + (value < 0 ? -0.5 : 0.5)); }

constexpr int yR = fixed(kr * lumaScale);
constexpr int yG = fixed(kg * lumaScale);
constexpr int yB = fixed(kb * lumaScale);
// Each chroma row sums to zero so that every grey lands exactly on 128.
constexpr int uR = fixed(-kr / (2 * (1 - kb)) * chromaScale);
constexpr int uG = fixed(-kg / (2 * (1 - kb)) * chromaScale);
constexpr int uB = -(uR + uG);
constexpr int vG = fixed(-kg / (2 * (1 - kr)) * chromaScale);
constexpr int vB = fixed(-kb / (2 * (1 - kr)) * chromaScale);
constexpr int vR = -(vG + vB);

inline uint8_t luma(int b, int g, int r) { return uint8_t(16 + ((yR * r + yG * g + yB * b + (1 << (shift - 1))) >> shift)); }

// `b`, `g`, `r` are sums of two pixels, hence one more bit of shift.
inline uint8_t chroma(int cr, int cg, int cb, int r, int g, int b) {
  return uint8_t(128 + ((cr * r + cg * g + cb * b + (1 << shift)) >> (shift + 1)));
}

}  // namespace

void convertBGRAToYUYV(const uint8_t* bgra, size_t bgraBytesPerRow, int width, int height, uint8_t* yuyv,
                       size_t yuyvBytesPerRow) {
  for (int row = 0; row < height; ++row) {
    const uint8_t* in = bgra + size_t(row) * bgraBytesPerRow;
    uint8_t* out = yuyv + size_t(row) * yuyvBytesPerRow;
    for (int x = 0; x + 1 < width; x += 2, in += 8, out += 4) {
      const int b0 = in[0], g0 = in[1], r0 = in[2];
      const int b1 = in[4], g1 = in[5], r1 = in[6];
      const int r = r0 + r1, g = g0 + g1, b = b0 + b1;
      out[0] = luma(b0, g0, r0);
      out[1] = chroma(uR, uG, uB, r, g, b);
      out[2] = luma(b1, g1, r1);
      out[3] = chroma(vR, vG, vB, r, g, b);
    }
  }
}

}  // namespace qv::camera
