#include "imaging/StripPainting.h"

#include "imaging/Imaging.h"
#include "imaging/RoundedShape.h"

#include <QImage>

#include <algorithm>
#include <cmath>

namespace qv {

namespace {

// How far a corner's arc (radius `r`, bulging out by r at `edge` and by 0 at
// `edge` ± r) runs sideways between rows `a` and `b`, on one side.
double arcRun(double r, double edge, double toward, double a, double b) {
  if (!(r > 0)) return 0;
  const double lo = std::clamp(std::min(a, b), std::min(edge, toward), std::max(edge, toward));
  const double hi = std::clamp(std::max(a, b), std::min(edge, toward), std::max(edge, toward));
  auto inset = [&](double y) {
    const double d = r - std::abs(y - edge);  // distance to the arc's centre row
    return r - std::sqrt(std::max(r * r - d * d, 0.0));
  };
  return std::abs(inset(lo) - inset(hi));
}

}  // namespace

void fillRectInStrips(QPainter& painter, const QRectF& rect, const QColor& colour) {
  constexpr double rows = 24;
  for (double top = rect.top(); top < rect.bottom(); top += rows)
    painter.fillRect(QRectF(rect.left(), top, rect.width(), std::min(rows, rect.bottom() - top)), colour);
}

std::vector<RowStrip> roundedRectStrips(const Rect& rect, double radius, int height) {
  std::vector<RowStrip> strips;
  if (rect.isEmpty()) return strips;
  const double r = radius > 0.5 ? cappedRadius(rect, radius) : 0;
  const int first = std::clamp(int(std::floor(rect.minY())), 0, height);
  const int last = std::clamp(int(std::ceil(rect.maxY())), 0, height);
  RowStrip strip{first, first};
  int spans = 0;
  for (int y = first; y < last; ++y) {
    // The arc runs this far sideways in the row; it touches one pixel more
    // than that on each side, and each touched pixel makes a span and the run
    // after it.
    const double run = arcRun(r, rect.minY(), rect.minY() + r, y, y + 1) + arcRun(r, rect.maxY(), rect.maxY() - r, y, y + 1);
    const int rowSpans = 4 * (int(std::ceil(run)) + 1) + 1;
    if (strip.bottom > strip.top && spans + rowSpans > spansPerStrip) {
      strips.push_back(strip);
      strip = {y, y};
      spans = 0;
    }
    strip.bottom = y + 1;
    spans += rowSpans;
  }
  if (strip.bottom > strip.top) strips.push_back(strip);
  return strips;
}

void paintInStrips(PixelBuffer& target, const std::vector<RowStrip>& strips,
                   const std::function<void(QPainter&)>& body) {
  const QImage whole = imageView(target);
  if (whole.isNull()) return;
  for (const RowStrip& s : strips) {
    const int top = std::clamp(s.top, 0, whole.height()), bottom = std::clamp(s.bottom, top, whole.height());
    if (bottom == top) continue;
    QImage rows(const_cast<uchar*>(whole.constScanLine(top)), whole.width(), bottom - top, whole.bytesPerLine(),
                whole.format());
    QPainter painter(&rows);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.translate(0, -top);
    body(painter);
  }
}

}  // namespace qv
