#include "imaging/ColourGuidedFilter.h"

#include <opencv2/core/hal/intrin.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace qv {

namespace {

// The colour guided filter: in every window the mask is modelled as a linear
// function of the picture's blue, green and red, q = a·I + b, fitted by least
// squares with a ridge of epsilon. Brightness alone can't tell dark hair from a
// wall of the same lightness but another colour; three channels can.
//
// Statistics planes on the reduced copy, in this order.
enum Plane : int {
  mB, mG, mR, mP,                 // means of the guide's channels and of the mask
  mBB, mBG, mBR, mGG, mGR, mRR,   // means of the guide's channel products
  mBP, mGP, mRP,                  // means of guide × mask
  planeCount
};
// The fitted coefficients: a for blue, green and red, then b.
enum Coef : int { aB, aG, aR, cB, coefCount };
static_assert(coefCount == 4, "the coefficients are packed four to a pixel, one vector each");

}  // namespace

// The filter's working images, kept from frame to frame, so a frame does not
// fault in a few dozen fresh images.
struct ColourGuidedFilter::Scratch {
  cv::Mat kernel;
  std::vector<uint16_t> sums;  // one row of d × d block sums, guide (4 per pixel) then mask
  std::array<cv::Mat, planeCount> raw, mean;
  std::array<cv::Mat, coefCount> coef, meanCoef;
  cv::Mat packed;           // the four mean coefficients side by side per pixel
  std::vector<float> rows;  // two rows of `packed` enlarged across to full width
  std::vector<int> x0, x1;
  std::vector<float> wx;
};

namespace {

// The reduction: the averages only need to be about 2 px wide on the reduced
// copy (the coefficients they give are smooth), which keeps the thirteen box
// means cheap; the fit is applied to every full-size pixel.
int reductionFor(double radius, int w, int h) {
  return std::clamp(std::min({int(std::lround(radius / 2)), w / 8, h / 8}), 1, 16);
}

// The guide's blue, green and red and the mask, each averaged over whole d × d
// blocks, as 0...1 planes of the reduced size (a ragged last row or column is
// left to the edge repeat). Sums stay in 16 bits: d is at most 16 here.
void reduceInto(ColourGuidedFilter::Scratch& s, const cv::Mat& guide, const cv::Mat& mask, int d) {
  const cv::Size small(guide.cols / d, guide.rows / d);
  for (int p : {mB, mG, mR, mP}) s.raw[p].create(small, CV_32F);
  const int wide = small.width * d;  // full-size pixels that fall in whole blocks
  s.sums.resize(std::size_t(wide) * 5);
  uint16_t* colour = s.sums.data();
  uint16_t* cover = colour + std::ptrdiff_t(wide) * 4;
  const float scale = 1.0f / float(255 * d * d);
  for (int y = 0; y < small.height; ++y) {
    std::fill(s.sums.begin(), s.sums.end(), uint16_t(0));
    for (int j = 0; j < d; ++j) {
      const uint8_t* px = guide.ptr<uint8_t>(y * d + j);
      const uint8_t* m = mask.ptr<uint8_t>(y * d + j);
      int i = 0;
#if CV_SIMD128
      for (; i + 16 <= wide * 4; i += 16) {
        cv::v_uint16x8 lo, hi;
        cv::v_expand(cv::v_load(px + i), lo, hi);
        cv::v_store(colour + i, cv::v_load(colour + i) + lo);
        cv::v_store(colour + i + 8, cv::v_load(colour + i + 8) + hi);
      }
#endif
      for (; i < wide * 4; ++i) colour[i] = uint16_t(colour[i] + px[i]);
      int x = 0;
#if CV_SIMD128
      for (; x + 16 <= wide; x += 16) {
        cv::v_uint16x8 lo, hi;
        cv::v_expand(cv::v_load(m + x), lo, hi);
        cv::v_store(cover + x, cv::v_load(cover + x) + lo);
        cv::v_store(cover + x + 8, cv::v_load(cover + x + 8) + hi);
      }
#endif
      for (; x < wide; ++x) cover[x] = uint16_t(cover[x] + m[x]);
    }
    float* b = s.raw[mB].ptr<float>(y);
    float* g = s.raw[mG].ptr<float>(y);
    float* r = s.raw[mR].ptr<float>(y);
    float* p = s.raw[mP].ptr<float>(y);
    for (int x = 0; x < small.width; ++x) {
      unsigned sb = 0, sg = 0, sr = 0, sp = 0;
      for (int j = 0; j < d; ++j) {
        const uint16_t* c = colour + std::ptrdiff_t(x * d + j) * 4;
        sb += c[0];
        sg += c[1];
        sr += c[2];
        sp += cover[x * d + j];
      }
      b[x] = float(sb) * scale;
      g[x] = float(sg) * scale;
      r[x] = float(sr) * scale;
      p[x] = float(sp) * scale;
    }
  }
}

inline float load(const float* p, float) { return *p; }
inline void store(float* p, float v) { *p = v; }
#if CV_SIMD
inline cv::v_float32 load(const float* p, const cv::v_float32&) { return cv::vx_load(p); }
inline void store(float* p, const cv::v_float32& v) { cv::v_store(p, v); }
#endif

// Solves (Σ + εU) a = cov(I, p) at `i` (and the lanes after it) by the
// adjugate of the symmetric 3×3 matrix; b = mean p − a·mean I. Σ + εU is
// positive definite, so the determinant is at least ε³.
template <class V>
inline void solveAt(const std::array<const float*, planeCount>& m, const std::array<float*, coefCount>& out,
                    int i, V eps) {
  auto at = [&](int plane) { return load(m[plane] + i, V()); };
  const V b = at(mB), g = at(mG), r = at(mR), p = at(mP);
  const V s00 = at(mBB) - b * b + eps, s01 = at(mBG) - b * g, s02 = at(mBR) - b * r;
  const V s11 = at(mGG) - g * g + eps, s12 = at(mGR) - g * r, s22 = at(mRR) - r * r + eps;
  const V c0 = at(mBP) - b * p, c1 = at(mGP) - g * p, c2 = at(mRP) - r * p;
  const V i00 = s11 * s22 - s12 * s12, i01 = s02 * s12 - s01 * s22, i02 = s01 * s12 - s02 * s11;
  const V i11 = s00 * s22 - s02 * s02, i12 = s01 * s02 - s00 * s12, i22 = s00 * s11 - s01 * s01;
  const V det = s00 * i00 + s01 * i01 + s02 * i02;
  const V a0 = (i00 * c0 + i01 * c1 + i02 * c2) / det;
  const V a1 = (i01 * c0 + i11 * c1 + i12 * c2) / det;
  const V a2 = (i02 * c0 + i12 * c1 + i22 * c2) / det;
  store(out[aB] + i, a0);
  store(out[aG] + i, a1);
  store(out[aR] + i, a2);
  store(out[cB] + i, p - a0 * b - a1 * g - a2 * r);
}

void solve(ColourGuidedFilter::Scratch& s, float eps) {
  const cv::Size size = s.mean[0].size();
  for (cv::Mat& c : s.coef) c.create(size, CV_32F);
  const int n = size.area();
  std::array<const float*, planeCount> m;
  for (int k = 0; k < planeCount; ++k) m[k] = s.mean[k].ptr<float>();
  std::array<float*, coefCount> out;
  for (int k = 0; k < coefCount; ++k) out[k] = s.coef[k].ptr<float>();
  int i = 0;
#if CV_SIMD
  const cv::v_float32 veps = cv::vx_setall_f32(eps);
  for (; i + cv::v_float32::nlanes <= n; i += cv::v_float32::nlanes) solveAt(m, out, i, veps);
#endif
  for (; i < n; ++i) solveAt(m, out, i, eps);
}

// One reduced row of the packed coefficients, enlarged across to full width.
void enlargeRow(const ColourGuidedFilter::Scratch& s, int smallRow, float* dst, int w) {
  const float* src = s.packed.ptr<float>(smallRow);
  for (int x = 0; x < w; ++x) {
    const float* l = src + 4 * s.x0[std::size_t(x)];
    const float* r = src + 4 * s.x1[std::size_t(x)];
    const float t = s.wx[std::size_t(x)];
#if CV_SIMD128
    const cv::v_float32x4 vl = cv::v_load(l);
    cv::v_store(dst + 4 * x, cv::v_muladd(cv::v_load(r) - vl, cv::v_setall_f32(t), vl));
#else
    for (int k = 0; k < coefCount; ++k) dst[4 * x + k] = l[k] + (r[k] - l[k]) * t;
#endif
  }
}

// One full-size row: the coefficients blended between the two enlarged rows,
// applied to the pixel's colour; the result is already through the edge ramp,
// so it only needs rounding to a byte.
void applyRow(const uint8_t* pixel, const float* top, const float* bottom, float wy, uint8_t* out, int w) {
  int x = 0;
#if CV_SIMD128
  const cv::v_float32x4 vwy = cv::v_setall_f32(wy);
  for (; x + 16 <= w; x += 16) {
    cv::v_uint8x16 cb, cg, cr, ca;
    cv::v_load_deinterleave(pixel + 4 * x, cb, cg, cr, ca);
    cv::v_uint16x8 b16[2], g16[2], r16[2];
    cv::v_expand(cb, b16[0], b16[1]);
    cv::v_expand(cg, g16[0], g16[1]);
    cv::v_expand(cr, r16[0], r16[1]);
    cv::v_int32x4 q[4];
    for (int j = 0; j < 4; ++j) {
      auto widened = [&](const cv::v_uint16x8* c) {
        cv::v_uint32x4 lo, hi;
        cv::v_expand(c[j / 2], lo, hi);
        return cv::v_cvt_f32(cv::v_reinterpret_as_s32(j % 2 ? hi : lo));
      };
      // Four pixels' coefficients, blended, then turned into one plane each.
      cv::v_float32x4 c[4];
      for (int i = 0; i < 4; ++i) {
        const std::ptrdiff_t o = 4 * std::ptrdiff_t(x + 4 * j + i);
        const cv::v_float32x4 vt = cv::v_load(top + o);
        c[i] = cv::v_muladd(cv::v_load(bottom + o) - vt, vwy, vt);
      }
      cv::v_float32x4 ab, ag, ar, bias;
      cv::v_transpose4x4(c[0], c[1], c[2], c[3], ab, ag, ar, bias);
      const cv::v_float32x4 v =
          cv::v_muladd(ab, widened(b16), cv::v_muladd(ag, widened(g16), cv::v_muladd(ar, widened(r16), bias)));
      q[j] = cv::v_round(v);
    }
    cv::v_store(out + x, cv::v_pack_u(cv::v_pack(q[0], q[1]), cv::v_pack(q[2], q[3])));
  }
#endif
  for (; x < w; ++x) {
    float c[coefCount];
    for (int k = 0; k < coefCount; ++k) c[k] = top[4 * x + k] + (bottom[4 * x + k] - top[4 * x + k]) * wy;
    const uint8_t* px = pixel + 4 * x;
    out[x] = cv::saturate_cast<uint8_t>(c[aB] * px[0] + c[aG] * px[1] + c[aR] * px[2] + c[cB]);
  }
}

// Interpolation from the reduced grid (each of its pixels the average of d × d)
// onto full-size position `i`: pixel centres line up, the edge pixels repeat.
void axisTaps(int d, int reduced, int i, int& lo, int& hi, float& weight) {
  const double f = (i + 0.5) / d - 0.5;
  const int l = int(std::floor(f));
  if (l < 0) {
    lo = hi = 0;
    weight = 0;
  } else if (l >= reduced - 1) {
    lo = hi = reduced - 1;
    weight = 0;
  } else {
    lo = l;
    hi = l + 1;
    weight = float(f - l);
  }
}

// q = mean a · I + mean b over the full-size guide, mapped by the ramp, as bytes.
void applyFullSize(ColourGuidedFilter::Scratch& s, const cv::Mat& guide, int d, const GuidedRamp& ramp, cv::Mat& out) {
  const int w = guide.cols, h = guide.rows;
  const int ws = s.meanCoef[0].cols, hs = s.meanCoef[0].rows;
  // The ramp folded into the coefficients; the guide's bytes are read as they
  // are, so a takes the 1/255 as well.
  for (int k = aB; k <= aR; ++k) s.meanCoef[k].convertTo(s.meanCoef[k], CV_32F, ramp.gain / 255.0);
  s.meanCoef[cB].convertTo(s.meanCoef[cB], CV_32F, ramp.gain, ramp.offset);
  cv::merge(s.meanCoef.data(), coefCount, s.packed);

  s.x0.resize(std::size_t(w));
  s.x1.resize(std::size_t(w));
  s.wx.resize(std::size_t(w));
  for (int x = 0; x < w; ++x) axisTaps(d, ws, x, s.x0[std::size_t(x)], s.x1[std::size_t(x)], s.wx[std::size_t(x)]);
  s.rows.resize(std::size_t(2) * 4 * std::size_t(w));
  float* slot[2] = {s.rows.data(), s.rows.data() + std::ptrdiff_t(4) * w};
  int held[2] = {-1, -1};
  // Enlarged rows are kept in two slots; the one holding `keepRow` stays.
  auto enlarged = [&](int smallRow, int keepRow) -> const float* {
    for (int k = 0; k < 2; ++k)
      if (held[k] == smallRow) return slot[k];
    const int k = held[0] == keepRow ? 1 : 0;
    enlargeRow(s, smallRow, slot[k], w);
    held[k] = smallRow;
    return slot[k];
  };
  for (int y = 0; y < h; ++y) {
    int y0, y1;
    float wy;
    axisTaps(d, hs, y, y0, y1, wy);
    const float* top = enlarged(y0, y1);
    const float* bottom = enlarged(y1, y0);
    applyRow(guide.ptr<uint8_t>(y), top, bottom, wy, out.ptr<uint8_t>(y), w);
  }
}

}  // namespace

ColourGuidedFilter::ColourGuidedFilter() : s_(std::make_unique<Scratch>()) {}
ColourGuidedFilter::~ColourGuidedFilter() = default;

bool ColourGuidedFilter::apply(const cv::Mat& guide, const cv::Mat& mask, double radius, double eps,
                               const GuidedRamp& ramp, cv::Mat& out) {
  if (guide.empty() || guide.type() != CV_8UC4 || mask.type() != CV_8UC1 || mask.size() != guide.size() ||
      out.type() != CV_8UC1 || out.size() != guide.size())
    return false;
  const int w = guide.cols, h = guide.rows;
  // A radius of any size must not ask for a kernel wider than the picture.
  radius = std::clamp(std::isfinite(radius) ? radius : 2.0, 1.0, double(std::max(w, h)));
  if (!std::isfinite(eps) || eps <= 0) eps = 1e-6;
  Scratch& s = *s_;

  const int d = reductionFor(radius, w, h);
  reduceInto(s, guide, mask, d);
  const std::array<std::array<int, 3>, 9> products{{{mBB, mB, mB}, {mBG, mB, mG}, {mBR, mB, mR},
                                                    {mGG, mG, mG}, {mGR, mG, mR}, {mRR, mR, mR},
                                                    {mBP, mB, mP}, {mGP, mG, mP}, {mRP, mR, mP}}};
  for (const auto& [to, x, y] : products) cv::multiply(s.raw[x], s.raw[y], s.raw[to]);

  const int k = 2 * std::max(1, int(std::lround(radius / d))) + 1;
  s.kernel.create(k, 1, CV_32F);
  s.kernel.setTo(1.0 / k);
  auto boxMean = [&](const cv::Mat& src, cv::Mat& dst) {
    cv::sepFilter2D(src, dst, CV_32F, s.kernel, s.kernel, cv::Point(-1, -1), 0, cv::BORDER_REFLECT);
  };
  for (int i = 0; i < planeCount; ++i) boxMean(s.raw[i], s.mean[i]);
  solve(s, float(eps));
  for (int i = 0; i < coefCount; ++i) boxMean(s.coef[i], s.meanCoef[i]);
  applyFullSize(s, guide, d, ramp, out);
  return true;
}

}  // namespace qv
