#pragma once
// A picture with a place: pixels (rows top-down, as in memory) standing at a
// whole-pixel extent in image space (origin bottom-left, y up). This is what the
// compositor's image functions pass around; drawing it onto a Canvas converts its
// place once (ImageSpace.h). An image without pixels is empty and draws nothing.
// A plain value; the pixels are shared between copies (see PixelBuffer).

#include "imaging/PixelBuffer.h"
#include "platform/Geometry.h"

#include <cmath>

namespace qv {

struct IntRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  bool isEmpty() const { return width <= 0 || height <= 0; }
  int maxX() const { return x + width; }
  int maxY() const { return y + height; }
  Rect rect() const { return {double(x), double(y), double(width), double(height)}; }

  // The smallest whole-pixel rectangle holding `r` (a hair of rounding noise
  // at an edge does not add a pixel); empty for an empty or non-finite `r`.
  static IntRect enclosing(const Rect& r);
  // `r` with each edge moved to the nearest pixel boundary.
  static IntRect nearest(const Rect& r);
  IntRect intersected(const IntRect& other) const;
  IntRect united(const IntRect& other) const;

  friend bool operator==(const IntRect&, const IntRect&) = default;
};

struct PlacedImage {
  PixelBuffer pixels;
  int x = 0;  // image-space left edge
  int y = 0;  // image-space bottom edge

  bool isEmpty() const { return pixels.isNull(); }
  IntRect extent() const { return {x, y, pixels.width(), pixels.height()}; }
  Size size() const { return {double(pixels.width()), double(pixels.height())}; }
  // The same picture with its bottom-left corner at `origin`, rounded to whole pixels.
  PlacedImage placedAt(Point origin) const {
    PlacedImage moved = *this;
    moved.x = int(std::lround(origin.x));
    moved.y = int(std::lround(origin.y));
    return moved;
  }

  friend bool operator==(const PlacedImage&, const PlacedImage&) = default;
};

}  // namespace qv
