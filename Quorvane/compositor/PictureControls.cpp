/*
 * Adjusts a picture's colour in place. apply undoes premultiplication, runs brightness, contrast
 * and saturation as one matrix, then white balance through per-channel tables, and premultiplies
 * again. The tables come from whiteBalanceGains, which compares the colours of two black-body
 * temperatures in linear light.
 */
#include "compositor/PictureControls.h"

#include "compositor/CameraFraming.h"

#include <opencv2/core.hpp>

#include <algorithm>
#include <cmath>

namespace qv {

namespace {

// Chromaticity of a black body at `kelvin` (cubic fit of the Planckian locus,
// 1667 K to 25000 K; held at the ends).
std::array<double, 3> linearRgbOfKelvin(double kelvin) {
  // A temperature that is not finite counts as 6500 K. The clamp also keeps the divisions by t
  // away from zero.
  const double t = std::clamp(std::isfinite(kelvin) ? kelvin : 6500.0, 1667.0, 25000.0);
  const double t2 = t * t, t3 = t2 * t;
  const double x = t <= 4000 ? -0.2661239e9 / t3 - 0.2343589e6 / t2 + 0.8776956e3 / t + 0.179910
                             : -3.0258469e9 / t3 + 2.1070379e6 / t2 + 0.2226347e3 / t + 0.240390;
  const double x2 = x * x, x3 = x2 * x;
  const double y = t <= 2222   ? -1.1063814 * x3 - 1.34811020 * x2 + 2.18555832 * x - 0.20219683
                   : t <= 4000 ? -0.9549476 * x3 - 1.37418593 * x2 + 2.09137015 * x - 0.16748867
                               : 3.0817580 * x3 - 5.87338670 * x2 + 3.75112997 * x - 0.37001483;
  // Luminance is fixed at 1 for every temperature, so two results differ in tint and not in
  // brightness. The matrix then turns XYZ into linear sRGB.
  const double X = x / y, Y = 1, Z = (1 - x - y) / y;
  return {3.2406 * X - 1.5372 * Y - 0.4986 * Z, -0.9689 * X + 1.8758 * Y + 0.0415 * Z,
          0.0557 * X - 0.2040 * Y + 1.0570 * Z};
}

double decode(double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); }
double encode(double v) { return v <= 0.0031308 ? v * 12.92 : 1.055 * std::pow(v, 1 / 2.4) - 0.055; }

using Lut = std::array<uint8_t, 256>;

std::array<Lut, 3> whiteBalanceLuts(double warmth) {
  const auto gains = whiteBalanceGains(6500, warmthTargetKelvin(warmth));
  std::array<Lut, 3> luts{};
  // Gains act on linear light, hence decode before and encode after. Full white with a gain of 0.5
  // becomes 188, not 128; results above 1 are held at 255.
  for (int c = 0; c < 3; ++c)
    for (int v = 0; v < 256; ++v)
      luts[c][v] = uint8_t(std::lround(std::clamp(encode(decode(v / 255.0) * gains[c]), 0.0, 1.0) * 255));
  return luts;
}

}  // namespace

std::array<double, 3> whiteBalanceGains(double neutralKelvin, double targetKelvin) {
  const auto from = linearRgbOfKelvin(neutralKelvin), to = linearRgbOfKelvin(targetKelvin);
  std::array<double, 3> g{to[0] / from[0], to[1] / from[1], to[2] / from[2]};
  // Copied first because the loop overwrites g[1] with 1 before it reaches blue.
  const double green = g[1];
  // Dividing by green leaves green unchanged. Near the low end of the temperature range linear
  // blue falls below zero, so the gain is held at 0.
  for (double& v : g) v = std::max(v / green, 0.0);
  return g;
}

bool PictureControls::changesColor() const {
  return std::abs(brightness) > 0.001 || std::abs(contrast - 1) > 0.001 || std::abs(saturation - 1) > 0.001;
}

bool PictureControls::changesWhiteBalance() const { return std::abs(warmth) > 0.001; }

void PictureControls::apply(PixelBuffer& picture) const {
  const bool color = changesColor(), balance = changesWhiteBalance();
  if ((!color && !balance) || picture.isNull() || picture.format() != PixelFormat::bgra32Premultiplied) return;
  // Saturation mixes with the luma, brightness is added, contrast pivots on mid
  // grey: one matrix and offset on unpremultiplied colour, clamped to 0...1.
  const float luma[3] = {0.2125f, 0.7154f, 0.0721f};
  float m[3][3];
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c)
      m[r][c] = float(contrast * ((1 - saturation) * luma[c] + (r == c ? saturation : 0)) * 255);
  // Brightness is scaled by contrast too: contrast 1.2 and brightness 0.1 give 0.12 - 0.1 = 0.02,
  // or 5.1 of 255, and mid grey 0.5 ends at 0.62.
  const float offset = float((contrast * brightness + 0.5 * (1 - contrast)) * 255);
  const auto luts = balance ? whiteBalanceLuts(warmth) : std::array<Lut, 3>{};
  const int w = picture.width();
  // Each row is read and written on its own, so rows can run in parallel.
  cv::parallel_for_(cv::Range(0, picture.height()), [&](const cv::Range& rows) {
    for (int y = rows.start; y < rows.end; ++y) {
      uint8_t* p = picture.row(y);
      for (int x = 0; x < w; ++x, p += 4) {
        const int a = p[3];
        // Clear pixels hold no colour to recover, and the division below needs a non-zero alpha.
        if (a == 0) continue;
        int rgb[3] = {p[2], p[1], p[0]};
        // Value 64 at alpha 128 becomes 128. The cap handles colour stored larger than its alpha.
        if (a != 255)
          for (int& v : rgb) v = std::min(255, (v * 255 + a / 2) / a);
        if (color) {
          const float in[3] = {rgb[0] / 255.0f, rgb[1] / 255.0f, rgb[2] / 255.0f};
          for (int r = 0; r < 3; ++r)
            rgb[r] = std::clamp(int(m[r][0] * in[0] + m[r][1] * in[1] + m[r][2] * in[2] + offset + 0.5f), 0, 255);
        }
        // The tables are indexed by the whole 0...255 values the matrix step leaves behind, so
        // this has to follow its clamp.
        if (balance)
          for (int c = 0; c < 3; ++c) rgb[c] = luts[c][rgb[c]];
        if (a != 255)
          for (int& v : rgb) v = (v * a + 127) / 255;
        p[2] = uint8_t(rgb[0]);
        p[1] = uint8_t(rgb[1]);
        p[0] = uint8_t(rgb[2]);
      }
    }
  }, std::max(1.0, picture.height() / 32.0));
}

}  // namespace qv
