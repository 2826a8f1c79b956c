/*
 * Paints one moment of a click animation into a new square bitmap. clickSprite sizes the bitmap
 * from the radius, wraps it in a QImage view, and lets drawShape paint the chosen style around the
 * centre. Progress alone drives size and opacity, so equal arguments give the same picture and no
 * state is kept between calls.
 */
#include "compositor/ClickSprite.h"

#include "imaging/Imaging.h"
#include "platform/Color.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace qv {

namespace {

// Not only limits the range: NaN and infinities become 0, so a bad progress value draws clear
// instead of reaching Qt as an invalid alpha.
double clamped(double a) { return std::isfinite(a) ? std::clamp(a, 0.0, 1.0) : 0.0; }

QColor withAlpha(const QColor& c, double a) {
  QColor out = c;
  out.setAlphaF(float(clamped(a)));
  return out;
}

void fillCircle(QPainter& p, QPointF centre, double radius, const QColor& colour) {
  if (!(radius > 0)) return;
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawEllipse(centre, radius, radius);
}

void strokeCircle(QPainter& p, QPointF centre, double radius, double lineWidth, const QColor& colour) {
  if (!(radius > 0)) return;
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(colour, lineWidth));
  p.drawEllipse(centre, radius, radius);
}

void drawShape(QPainter& p, ClickStyle style, const QColor& colour, double r, double t, QPointF c) {
  // u is the life left and e an ease-out that moves fast at first: at t = 0.5, u = 0.5 and e =
  // 0.875.
  const double u = 1 - t, e = 1 - u * u * u;
  switch (style) {
    case ClickStyle::ripple:
      // The ring grows from 0.35 r to 1.3 r. With half its line width it ends near 1.33 r, inside
      // the sprite's half side of 1.5 r; larger factors could be cut off at the edge.
      strokeCircle(p, c, (0.35 + 0.95 * e) * r, std::max(0.14 * r * (1 - 0.6 * t), 1.5), withAlpha(colour, 0.95 * u));
      fillCircle(p, c, 0.35 * r * u, withAlpha(colour, 0.25 * u));
      break;
    case ClickStyle::pulse:
      fillCircle(p, c, (0.55 + 0.45 * e) * r, withAlpha(colour, 0.45 * u));
      fillCircle(p, c, 0.22 * r, withAlpha(colour, 0.85 * u));
      break;
    case ClickStyle::halo: {
      // Past the outer circle the gradient's last stop (alpha 0) carries on: clear.
      QRadialGradient gradient(c, (0.8 + 0.6 * e) * r);
      gradient.setColorAt(0, withAlpha(colour, std::min(0.6 * u, 1.0)));
      gradient.setColorAt(1, withAlpha(colour, 0));
      p.fillRect(p.window(), gradient);
      break;
    }
    case ClickStyle::ring: {
      // The radius dips from 0.8 r to 0.656 r at t = 0.25, is back at t = 0.5 and then stays,
      // while the alpha keeps falling.
      const double radius = 0.8 * r * (1 + 0.18 * std::sin(-std::numbers::pi * std::min(2 * t, 1.0)));
      strokeCircle(p, c, radius, std::max(0.16 * r, 2.0), withAlpha(colour, std::min(1 - t * t, 1.0)));
      break;
    }
    case ClickStyle::touch: {
      const double radius = (1 - 0.15 * e) * 1.1 * r;
      // Touches use fixed greys and ignore the chosen colour.
      fillCircle(p, c, radius, QColor::fromRgbF(0.85f, 0.85f, 0.85f, float(clamped(0.55 * u))));
      strokeCircle(p, c, radius, std::max(0.06 * r, 1.5), QColor::fromRgbF(0.2f, 0.2f, 0.2f, float(clamped(0.35 * u))));
      break;
    }
    case ClickStyle::none:
      break;
  }
}

}  // namespace

int clickSpriteSide(double radius) {
  const double n = std::ceil(3 * radius);
  return std::isfinite(n) && n >= 1 && n <= PixelBuffer::maximumSide ? int(n) : 0;
}

std::optional<PixelBuffer> clickSprite(ClickStyle style, uint32_t colorHex, double radius, double progress) {
  if (style == ClickStyle::none) return std::nullopt;
  const int n = clickSpriteSide(radius);
  PixelBuffer sprite = PixelBuffer::make(n, n);
  if (sprite.isNull()) return std::nullopt;
  QImage view = imageView(sprite);
  // Declared after the view, so the painter is destroyed before the image it paints on.
  QPainter painter(&view);
  painter.setRenderHint(QPainter::Antialiasing);
  drawShape(painter, style, colorFromHex(colorHex), radius, progress, QPointF(n / 2.0, n / 2.0));
  return sprite;
}

}  // namespace qv
