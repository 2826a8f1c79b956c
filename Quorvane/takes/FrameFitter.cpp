/*
 * Scales a picture into a target size and blackens what it leaves free. The cases that need no new
 * picture return before the lock is taken; the others draw a buffer from the pool of their size,
 * place the picture and paint the bars. The buffer isn't cleared first, so picture and bars
 * together must cover every pixel.
 */
#include "takes/FrameFitter.h"

#include "imaging/Imaging.h"
#include "model/LayoutGeometry.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>

namespace qv {

namespace {

constexpr uint32_t kOpaqueBlack = 0xFF000000u;

// Paints every pixel of `buffer` outside `inside` opaque black.
void paintBars(PixelBuffer& buffer, const cv::Rect& inside) {
  cv::Mat all = matView(buffer);
  const cv::Scalar black(0, 0, 0, 255);
  const int w = buffer.width();
  const int h = buffer.height();
  // The top and bottom strips span the full width and the side strips only the picture's height,
  // so no corner is painted twice.
  if (inside.y > 0) all(cv::Rect(0, 0, w, inside.y)).setTo(black);
  if (inside.y + inside.height < h) all(cv::Rect(0, inside.y + inside.height, w, h - inside.y - inside.height)).setTo(black);
  if (inside.x > 0) all(cv::Rect(0, inside.y, inside.x, inside.height)).setTo(black);
  if (inside.x + inside.width < w)
    all(cv::Rect(inside.x + inside.width, inside.y, w - inside.x - inside.width, inside.height)).setTo(black);
}

}  // namespace

std::optional<PixelBuffer> FrameFitter::fit(const PixelBuffer& frame, int targetWidth, int targetHeight) {
  if (targetWidth <= 0 || targetHeight <= 0) return frame;
  if (frame.isNull() || frame.format() != PixelFormat::bgra32Premultiplied) return std::nullopt;
  const int w = frame.width();
  const int h = frame.height();
  if (w == targetWidth && h == targetHeight) return frame;

  std::lock_guard guard(lock_);
  auto& pool = pools_[{targetWidth, targetHeight}];
  if (!pool) pool = std::make_unique<PixelBufferPool>(targetWidth, targetHeight);
  std::optional<PixelBuffer> out = pool->makeBuffer();
  if (!out) return std::nullopt;

  cv::Rect placed;
  // 1279x719 into 1280x720 is copied as it is, since stretching by one pixel would only blur it.
  if (w <= targetWidth && h <= targetHeight && targetWidth - w <= 1 && targetHeight - h <= 1) {
    placed = cv::Rect(0, 0, w, h);
    matView(frame).copyTo(matView(*out)(placed));
  } else {
    const Rect r = aspectFitRect(double(w) / std::max(h, 1), Rect{0, 0, double(targetWidth), double(targetHeight)});
    // Edges are rounded, not sizes, and the clamps keep the rectangle inside the buffer. 1440x900
    // into 1920x1080 becomes 1728 wide, from 96 to 1824.
    const int x0 = std::clamp(int(std::lround(r.minX())), 0, targetWidth);
    const int y0 = std::clamp(int(std::lround(r.minY())), 0, targetHeight);
    const int x1 = std::clamp(int(std::lround(r.maxX())), x0, targetWidth);
    const int y1 = std::clamp(int(std::lround(r.maxY())), y0, targetHeight);
    placed = cv::Rect(x0, y0, x1 - x0, y1 - y0);
    // A very thin frame can round away: 1x4000 into 1280x720 has both edges at 640. resize refuses
    // an empty target, so the result is plain black.
    if (placed.area() > 0) {
      cv::Mat target = matView(*out)(placed);
      const bool shrinking = placed.width < w && placed.height < h;
      // The target already has the right size, so resize writes straight into the buffer instead
      // of allocating. Area averaging is for shrinking both ways.
      cv::resize(matView(frame), target, target.size(), 0, 0, shrinking ? cv::INTER_AREA : cv::INTER_LINEAR);
    }
  }
  if (placed.area() == 0) {
    fill(*out, kOpaqueBlack);
  } else {
    paintBars(*out, placed);
  }
  return out;
}

}  // namespace qv
