#pragma once
// Pixel operations on PixelBuffers, in buffer space (origin top-left, y down).
// OpenCV does the resampling, blurs and warps on the buffers' own memory; the
// per-pixel blends are our own kernels on premultiplied BGRA. Whole-frame passes
// are split over row bands and run in parallel (OpenCV's thread pool; one band
// when it is limited to one thread).
//
// Operations that change a buffer in place write only to the buffer they are
// given; it is the caller's to make sure nobody else reads it (PixelBuffer::isUnique).
// Pure functions otherwise, any thread.

#include "imaging/PixelBuffer.h"
#include "imaging/PlacedImage.h"

#include <QColor>
#include <QImage>
#include <opencv2/core.hpp>

#include <array>
#include <cstddef>
#include <cstdint>

namespace qv {

// Views without copies. A view of a const buffer must only be read.
cv::Mat matView(PixelBuffer& buffer);
cv::Mat matView(const PixelBuffer& buffer);
// A QImage over the same memory: Format_ARGB32_Premultiplied for frames,
// Format_Alpha8 for masks. QPainter draws straight into the buffer through it.
QImage imageView(PixelBuffer& buffer);

// A 0xAARRGGBB premultiplied pixel (the uint32 a BGRA pixel reads as).
uint32_t premultipliedPixel(const QColor& color);
uint32_t pixelAt(const PixelBuffer& buffer, int x, int y);

// What lies beyond a buffer's edges when a filter reaches past them.
enum class Edges { transparent, clamp };

// How a large reduction is made before a final bilinear step.
enum class Reduction {
  averaged,  // area-averaged to the target's size
  halved,    // halved in 2 x 2 averages while still twice the target or more, then
             // one separable bilinear step: a fraction of the cost (within a level
             // of the averaged picture's bilinear step), for a picture only the
             // preview shows
};

// How many times a `width` x `height` picture can be halved (sides rounded
// down) while both sides stay at least `minimum`'s.
int halvingsAbove(int width, int height, Size minimum);
// `source` halved `times` times in 2 x 2 averages: its top-left
// (width >> times << times) x (height >> times << times) pixels, a row or
// column past that left out. `source` copied when `times` is 0 or less.
PixelBuffer halvedTimes(const cv::Mat& source, PixelFormat format, int times);

// Every pixel set to one premultiplied value; those inside `skipped` (buffer
// space) are left as they are.
void fill(PixelBuffer& buffer, uint32_t premultiplied, const IntRect& skipped = {});
// `src` copied over `dst`, which must have the same size and format, but for
// the pixels inside `skipped` (buffer space).
void copyPixels(PixelBuffer& dst, const PixelBuffer& src, const IntRect& skipped = {});
// `pixels` 32-bit pixels copied from `src` to `dst` with every fourth byte set
// to 0xFF: a depth-24 picture, whose fourth byte is undefined, made opaque in one pass.
void copyOpaqueRow(uint8_t* dst, const uint8_t* src, int pixels);
// The same in place, over `pixels` packed 32-bit pixels.
void makeOpaque(uint8_t* bytes, std::size_t pixels);
// A new buffer holding `region` of `src` (clipped to it); null when nothing is left.
PixelBuffer cropped(const PixelBuffer& src, const IntRect& region);
// A new buffer of the given size: area averaging when shrinking to half or less,
// bilinear otherwise.
PixelBuffer resized(const PixelBuffer& src, int width, int height);
// A new buffer of the given size showing `src` through `transform` (source to
// destination, buffer space, pixel centres at whole numbers), bilinear; beyond
// `src` transparent, or its edge pixels repeated.
PixelBuffer warped(const PixelBuffer& src, const cv::Matx23d& transform, int width, int height,
                   Edges edges = Edges::transparent);

// Gaussian blur in place. Large sigmas are blurred on a reduced copy and scaled
// back up, which a blur that wide can't tell apart from the full-size result.
void gaussianBlur(PixelBuffer& buffer, double sigma, Edges edges);
// The sigma above which gaussianBlur works on a reduced copy.
inline constexpr double reducedBlurSigma = 8.0;

// A new frame, black, whose alpha is `mask` (one component): what a black shape
// blurred on its coverage alone looks like, at a quarter of the blur's work.
// Null for a null or four-component `mask`.
PixelBuffer blackWithAlpha(const PixelBuffer& mask);

// Every channel multiplied by `factor` (0...1): the picture's opacity scaled.
void scaleAlpha(PixelBuffer& buffer, double factor);

// A colour matrix applied to unpremultiplied colour, as r' = r·R + g·G + ... + bias.
struct ColorMatrix {
  std::array<double, 4> r{1, 0, 0, 0};
  std::array<double, 4> g{0, 1, 0, 0};
  std::array<double, 4> b{0, 0, 1, 0};
  std::array<double, 4> a{0, 0, 0, 1};
  std::array<double, 4> bias{0, 0, 0, 0};
  friend bool operator==(const ColorMatrix&, const ColorMatrix&) = default;
};
void applyColorMatrix(PixelBuffer& buffer, const ColorMatrix& matrix);

// image · mask, `mask` (one component) laid with its top-left at (x, y) of
// `image`; pixels the mask does not cover are left unchanged.
void multiplyByMask(PixelBuffer& image, const PixelBuffer& mask, int x = 0, int y = 0);
// background = foreground · mask + background · (1 - mask); all three the same size.
void blendWithMask(PixelBuffer& background, const PixelBuffer& foreground, const PixelBuffer& mask);

// `src` at opacity `alpha` composited over `dst` with its top-left at (x, y) of
// `dst` (clipped). From 0.999 up the opacity is full; at 0 or below nothing is drawn.
// Pixels of `dst` inside `skipped` (buffer space) are left as they are.
void sourceOver(PixelBuffer& dst, const PixelBuffer& src, int x, int y, double alpha = 1.0,
                const IntRect& skipped = {});
// The same onto a BGRA view of memory that is not a PixelBuffer's (shared memory).
void sourceOver(cv::Mat& dst, const PixelBuffer& src, int x, int y, double alpha = 1.0, const IntRect& skipped = {});

// Whether every pixel of `region` (buffer space, inside the buffer) has full alpha.
bool isOpaque(const PixelBuffer& buffer, const IntRect& region);

}  // namespace qv
