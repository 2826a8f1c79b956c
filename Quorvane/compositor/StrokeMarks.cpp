/*
 * Turns strokes into one transparent layer: points are mapped to the stage, joined into a path and
 * painted once per pass. strokePasses decides the look, and strokesImage runs its passes in order,
 * with drawGlow laying a blurred copy of the line beneath a pass that asks for it. Strokes are
 * painted in list order, so later ones lie over earlier ones, and lines and glows are cut to the
 * screen's target.
 */
#include "compositor/StrokeMarks.h"

#include "compositor/MarkMapping.h"
#include "imaging/ImageSpace.h"
#include "imaging/Imaging.h"
#include "platform/Color.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace qv {

namespace {

// A NaN or infinite opacity becomes fully transparent.
QColor rgba(uint32_t hex, double alpha) { return colorFromHex(hex, std::clamp(std::isfinite(alpha) ? alpha : 0.0, 0.0, 1.0)); }

// A soft copy of `path` under the layer: QPainter has no shadow, so the glow is
// the line drawn alone and blurred (sigma half the blur, as a shadow blur is).
void drawGlow(PixelBuffer& layer, const QPainterPath& path, const StrokePass& pass, const QRectF& clip) {
  PixelBuffer glow = PixelBuffer::make(layer.width(), layer.height());
  if (glow.isNull()) return;
  {
    QImage view = imageView(glow);
    QPainter painter(&view);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(pass.glowColor, pass.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(path);
  }
  gaussianBlur(glow, pass.glowBlur / 2, Edges::transparent);
  // The glow is clipped like the line itself.
  QImage view = imageView(glow);
  QPainter cut(&view);
  // DestinationIn multiplies what is there by the fill's alpha, so a transparent fill erases.
  // Under the path's default odd-even rule the two rectangles leave `clip` as a hole, and only
  // what lies around it goes.
  cut.setCompositionMode(QPainter::CompositionMode_DestinationIn);
  QPainterPath outside;
  outside.addRect(QRectF(0, 0, glow.width(), glow.height()));
  outside.addRect(clip);
  cut.fillPath(outside, Qt::transparent);
  cut.end();
  sourceOver(layer, glow, 0, 0);
}

}  // namespace

// The floor of 3 px takes over below a unit of 500.
double strokeBaseWidth(double unit) { return std::max(unit * 0.006, 3.0); }

std::vector<StrokePass> strokePasses(const StrokeMark& stroke, uint32_t drawColorHex, double w0) {
  const uint32_t hex = stroke.colorHex.value_or(drawColorHex);
  const double a = stroke.opacity;
  if (!stroke.laser) return {StrokePass{w0, rgba(hex, a), 0, {}}};
  QColor core(Qt::white);
  core.setAlphaF(float(std::clamp(std::isfinite(a) ? 0.85 * a : 0.0, 0.0, 1.0)));
  // The order matters: the white core goes over the coloured line. With w0 at 10 the line is 11 px
  // wide, its glow blur 30 (a sigma of 15) and the core 4 px.
  return {StrokePass{1.1 * w0, rgba(hex, a), 3 * w0, rgba(hex, 0.9 * a)}, StrokePass{0.4 * w0, core, 0, {}}};
}

std::vector<Point> mappedStroke(const StrokeMark& stroke, const ScreenPlacement& screen) {
  std::vector<Point> kept;
  for (const Point& p : stroke.points)
    if (auto at = stagePoint(p, screen.shown, screen.fitted, screen.stageHeight)) kept.push_back(*at);
  return kept;
}

PlacedImage strokesImage(const std::vector<StrokeMark>& strokes, uint32_t drawColorHex,
                         const ScreenPlacement& screen, int width, int height) {
  const Rect stage{0, 0, double(width), double(height)};
  const double w0 = strokeBaseWidth(std::min(width, height));
  PixelBuffer layer;
  const Rect clipRect = bufferRect(screen.target, stage);
  const QRectF clip(clipRect.x, clipRect.y, clipRect.width, clipRect.height);
  for (const StrokeMark& stroke : strokes) {
    if (stroke.points.size() < 2) continue;
    const std::vector<Point> points = mappedStroke(stroke, screen);
    // Mapping may drop points, so the count is tested again. The points left are joined directly
    // across a gap.
    if (points.size() < 2) continue;
    // Made at the first drawable stroke, so a frame without one allocates no layer and returns an
    // empty image.
    if (layer.isNull()) layer = PixelBuffer::make(width, height);
    if (layer.isNull()) return {};
    QPainterPath path;
    for (std::size_t i = 0; i < points.size(); ++i) {
      const Point b = bufferPoint(points[i], stage);
      i == 0 ? path.moveTo(b.x, b.y) : path.lineTo(b.x, b.y);
    }
    for (const StrokePass& pass : strokePasses(stroke, drawColorHex, w0)) {
      if (pass.glowBlur > 0) drawGlow(layer, path, pass, clip);
      QImage view = imageView(layer);
      QPainter painter(&view);
      painter.setRenderHint(QPainter::Antialiasing);
      painter.setClipRect(clip);
      painter.setPen(QPen(pass.color, pass.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      painter.drawPath(path);
    }
  }
  if (layer.isNull()) return {};
  return {layer, 0, 0};
}

}  // namespace qv
