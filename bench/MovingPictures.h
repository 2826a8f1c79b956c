#pragma once
// Pictures with motion for the encoders to search: a textured picture per
// source, scrolled a few pixels further in each frame.

#include "imaging/PixelBuffer.h"

#include <QColor>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>

#include <cstring>

namespace qv::bench {

// A gradient with coloured bars and text-like stripes, one picture per seed.
inline PixelBuffer basePicture(int w, int h, int seed) {
  PixelBuffer buffer = PixelBuffer::make(w, h);
  QImage view(buffer.data(), w, h, buffer.bytesPerRow(), QImage::Format_ARGB32_Premultiplied);
  QPainter p(&view);
  QLinearGradient g(0, 0, w, h);
  g.setColorAt(0, QColor::fromHsv((seed * 97) % 360, 120, 240));
  g.setColorAt(1, QColor::fromHsv((seed * 97 + 140) % 360, 200, 90));
  p.fillRect(QRect(0, 0, w, h), g);
  for (int i = 0; i < 40; ++i)
    p.fillRect(QRect((i * 211 + seed * 50) % w, (i * 137) % h, w / 9, h / 14), QColor::fromHsv((i * 37) % 360, 170, 220));
  for (int y = h / 10; y < h; y += h / 30)
    for (int x = w / 20; x < w - w / 20; x += w / 13) p.fillRect(QRect(x, y, (x * 7 + y) % (w / 16) + 8, 4), Qt::black);
  return buffer;
}

// Frame n: the picture scrolled by (7n, 3n) pixels, wrapping.
inline PixelBuffer scrolled(const PixelBuffer& base, int n) {
  const int w = base.width(), h = base.height();
  PixelBuffer out = PixelBuffer::make(w, h, PixelFormat::bgra32Premultiplied, PixelBuffer::Contents::undefined);
  const int dx = (7 * n) % w, dy = (3 * n) % h;
  for (int y = 0; y < h; ++y) {
    const uint8_t* from = base.row((y + dy) % h);
    uint8_t* to = out.row(y);
    std::memcpy(to, from + 4 * dx, size_t(4 * (w - dx)));
    std::memcpy(to + 4 * (w - dx), from, size_t(4 * dx));
  }
  return out;
}

}  // namespace qv::bench
