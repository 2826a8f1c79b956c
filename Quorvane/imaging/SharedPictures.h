#pragma once
// Pictures handed on without copies: scaled straight from memory no buffer holds
// (another process's shared memory, say), and a QImage that shares a buffer.
// Pure functions, any thread.

#include "imaging/PixelBuffer.h"

#include <QImage>
#include <opencv2/core.hpp>

namespace qv {

// A new buffer of the given size from pixels in `format`, scaled as `resized`
// scales: the source is read once, never copied at full size.
PixelBuffer resized(const cv::Mat& src, PixelFormat format, int width, int height);

// A QImage over `buffer`'s memory that keeps the buffer alive. Whoever gives the
// buffer away must not write it afterwards.
QImage sharedImage(PixelBuffer buffer);

}  // namespace qv
