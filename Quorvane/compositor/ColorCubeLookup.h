#pragma once
// Applies a colour cube (ChromaKey.h's layout) to premultiplied BGRA pixels: each
// pixel's unpremultiplied colour is looked up with tetrahedral interpolation, and the
// cube's premultiplied result is scaled by the pixel's own alpha. Keeps the cube
// it was built from, so a caller can rebuild only when the cube changes.
//
// Not guarded: one owner (the camera layer, on the compositor's thread).

#include "compositor/ChromaKey.h"
#include "imaging/PixelBuffer.h"
#include "imaging/PlacedImage.h"

#include <cstdint>
#include <vector>

namespace qv {

class ColorCubeLookup {
 public:
  // Makes the lookup for `cube` unless it is already the one in use.
  void use(const ChromaCubeData& cube);
  const ChromaCubeData& cube() const { return source_; }

  // Every pixel of `image` (premultiplied BGRA) through the cube, in place.
  void apply(PixelBuffer& image) const;
  // Only the pixels of `region` (buffer space, clipped to the image).
  void apply(PixelBuffer& image, const IntRect& region) const;

 private:
  ChromaCubeData source_;
  std::vector<uint32_t> entries_;  // 0xAARRGGBB premultiplied, as a BGRA pixel reads
};

}  // namespace qv
