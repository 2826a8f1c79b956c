#pragma once
// The area block's picture: the display's thumbnail fitted into the space
// (the well without one), everything outside the capture area dimmed (black at
// 0.55, even-odd) and the area stroked 2 points in the accent colour; without
// an area, "No area chosen yet". Clipped to a 6-point rounded rectangle.
//
// Thread: main.

#include "platform/Geometry.h"

#include <QImage>
#include <QWidget>

#include <optional>

namespace qv {

class AreaPreview : public QWidget {
 public:
  static constexpr double dimOpacity = 0.55;
  static constexpr double outlineWidth = 2;

  explicit AreaPreview(QWidget* parent = nullptr);

  // `displaySize` in points; `area` in the display's points from its top-left corner.
  void setPicture(const QImage& image, Size displaySize, std::optional<Rect> area);

  QSize sizeHint() const override { return {260, 140}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage image_;
  Size displaySize_{16, 10};
  std::optional<Rect> area_;
};

}  // namespace qv
