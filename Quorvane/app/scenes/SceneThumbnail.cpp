/*
 * Paints a small picture of a stage layout: a rounded ground with flat shapes on it. paint() first
 * lists the shapes for the scene's kind, in coordinates that start at the frame's corner, then
 * moves the painter there, clips it to the ground and draws the shapes in list order, so later
 * ones cover earlier ones.
 */
#include "app/scenes/SceneThumbnail.h"

#include "app/controls/Palette.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <vector>

namespace qv {

namespace {

constexpr double groundRadius = 5;
// The cameraOnly silhouette keeps one colour in both appearances.
constexpr QRgb silhouette = 0x1E3A5C;

struct Shape {
  QRectF box;
  double radius = 0;  // < 0: a circle or a capsule (half the shorter side)
  QColor fill;
};

// Clamps the size at zero: in a frame 10 points wide, w - 12 is -2 and becomes 0, and drawShape()
// then skips the empty box.
QRectF box(double x, double y, double w, double h) { return {x, y, std::max(w, 0.0), std::max(h, 0.0)}; }

void drawShape(QPainter& painter, const Shape& shape) {
  if (shape.box.isEmpty()) return;
  const double radius =
      shape.radius < 0 ? std::min(shape.box.width(), shape.box.height()) / 2 : shape.radius;
  QPainterPath path;
  path.addRoundedRect(shape.box, radius, radius);
  painter.setBrush(shape.fill);
  painter.drawPath(path);
}

}  // namespace

void SceneThumbnail::paint(QPainter& painter, const QRectF& frame, Appearance appearance) const {
  const double w = frame.width();
  const double h = frame.height();
  auto colour = [appearance](const DynamicColor& c) { return c.resolve(appearance); };
  const QColor ground = colour(scene == StageScene::cameraOnly ? Palette::accent : Palette::controlStrong);

  std::vector<Shape> shapes;
  switch (scene) {
    case StageScene::screenAndCamera: {
      // In a 60 × 34 frame d is 12.24, so the bubble's top lies at 18.76 and its bottom stays 3
      // points above the frame's edge.
      const double d = 0.36 * h;
      shapes = {{box(6, 5, w - 12, h - 10), 2, colour(Palette::placeholder)},
                {box(3, h - d - 3, d, d), -1, colour(Palette::accent)}};
      break;
    }
    case StageScene::sideBySide:
      shapes = {{box(4, 6, 0.54 * w, h - 12), 2, colour(Palette::placeholder)},
                {box(w - 0.27 * w - 4, 6, 0.27 * w, h - 12), 3, colour(Palette::accent)}};
      break;
    // The shoulders start at 0.74 h and are 0.4 h tall, so they would end at 1.14 h; the clip set
    // below cuts them off at the ground's edge.
    case StageScene::cameraOnly:
      // Head and shoulders scale with the height only, so they stay round.
      shapes = {{box(w / 2 - 0.15 * h, 0.26 * h, 0.3 * h, 0.3 * h), -1, QColor(silhouette)},
                {box(w / 2 - 0.25 * h, 0.74 * h, 0.5 * h, 0.4 * h), -1, QColor(silhouette)}};
      break;
    case StageScene::screenOnly:
      shapes = {{box(4, 4, w - 8, h - 8), 2, colour(Palette::placeholder)}};
      break;
    case StageScene::away:
      shapes = {{box(0.27 * w, 0.36 * h, 0.46 * w, 4), -1, colour(Palette::textSecondary)},
                {box(0.35 * w, 0.58 * h, 0.3 * w, 3), -1, colour(Palette::placeholder)}};
      break;
  }

  painter.save();
  painter.translate(frame.topLeft());
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  QPainterPath clip;
  clip.addRoundedRect(QRectF(0, 0, w, h), groundRadius, groundRadius);
  // Narrows a clip the caller has set instead of replacing it, so the picture stays inside the
  // area the caller allows.
  painter.setClipPath(clip, painter.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
  drawShape(painter, {QRectF(0, 0, w, h), groundRadius, ground});
  for (const Shape& shape : shapes) drawShape(painter, shape);
  painter.restore();
}

}  // namespace qv
