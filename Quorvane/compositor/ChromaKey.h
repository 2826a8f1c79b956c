#pragma once
// Keying out a backdrop colour (a green or blue screen): the 48 x 48 x 48 colour
// cube that makes the key colour transparent and takes its spill off the rest,
// with one process-wide cache entry, and the measurement of the key colour from a
// camera picture.
//
// Any thread: the cube cache is guarded by one process-wide lock, held while a
// cube is computed, so callers with the same settings wait and reuse the result.

#include "imaging/PixelBuffer.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace qv {

inline constexpr int chromaCubeDimension = 48;

// Entry (i, j, k) stands for the sRGB colour (i, j, k) / 47 and holds red, green,
// blue premultiplied by alpha, and alpha; red varies fastest, then green, then
// blue. 442,368 floats.
using ChromaCubeData = std::shared_ptr<const std::vector<float>>;

// The cache key: the decimal key colour, tolerance, softness and spill joined by
// "|", numbers in their shortest form that reads back the same ("0|0.3|0.08|0.5").
QString chromaKeyCacheKey(uint32_t keyHex, double tolerance, double softness, double spill);

// The cube for a key colour 0xRRGGBB: colours within `tolerance` of the key's
// chroma vanish, beyond tolerance + softness they stay opaque (softness at least
// 0.005), and `spill` is the share of the key channel's excess taken off opaque
// colours. The same settings as the previous call give back the same data.
ChromaCubeData chromaKeyCube(uint32_t keyHex, double tolerance, double softness, double spill);

// The colour (0xRRGGBB) of `image` averaged over its two top corners (each 15 %
// wide and 20 % tall), where a backdrop usually shows. Absent for a null image.
std::optional<uint32_t> sampleKeyColor(const PixelBuffer& image);

}  // namespace qv
