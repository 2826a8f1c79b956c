#include "app/stage/PreviewShadow.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <vector>

namespace qv {

namespace {

// One running-sum box blur of `radius` along rows (`step` 1) or columns.
void boxBlur(QImage& alpha, int radius, bool rows) {
  const int w = alpha.width(), h = alpha.height();
  const int lines = rows ? h : w, length = rows ? w : h;
  std::vector<int> line(size_t(length), 0);
  const int window = 2 * radius + 1;
  for (int l = 0; l < lines; ++l) {
    auto at = [&](int i) -> uchar& { return rows ? alpha.scanLine(l)[i] : alpha.scanLine(i)[l]; };
    for (int i = 0; i < length; ++i) line[size_t(i)] = at(i);
    int sum = 0;
    for (int i = -radius; i <= radius; ++i) sum += (i >= 0 && i < length) ? line[size_t(i)] : 0;
    for (int i = 0; i < length; ++i) {
      at(i) = uchar(sum / window);
      const int out = i - radius, in = i + radius + 1;
      if (out >= 0) sum -= line[size_t(out)];
      if (in < length) sum += line[size_t(in)];
    }
  }
}

}  // namespace

QImage previewShadow(QSize picture, double cornerRadius, int blurRadius, const QColor& colour) {
  if (picture.isEmpty()) return {};
  // Blurred at half size: three box passes come close to a Gaussian, and a shadow
  // has no detail a quarter of the pixels would lose.
  constexpr int scale = 2;
  const int pad = blurRadius / scale;
  const QSize small(picture.width() / scale + 2 * pad, picture.height() / scale + 2 * pad);
  QImage alpha(small, QImage::Format_Alpha8);
  alpha.fill(0);
  {
    QPainter painter(&alpha);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(pad, pad, picture.width() / double(scale), picture.height() / double(scale)),
                         cornerRadius / scale, cornerRadius / scale);
    painter.fillPath(shape, Qt::black);
  }
  // Three passes of a box this wide spread like a Gaussian of sigma blurRadius / 2.
  const int box = std::max(1, pad * 7 / 15);
  for (int pass = 0; pass < 3; ++pass) {
    boxBlur(alpha, box, true);
    boxBlur(alpha, box, false);
  }
  QImage shadow(picture.width() + 2 * blurRadius, picture.height() + 2 * blurRadius,
                QImage::Format_ARGB32_Premultiplied);
  shadow.fill(Qt::transparent);
  QPainter painter(&shadow);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(QRectF(shadow.rect()), alpha);
  painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
  painter.fillRect(shadow.rect(), colour);
  return shadow;
}

}  // namespace qv
