#pragma once
// A plain horizontal slider drawn as the program's own sliders are, so its knob
// reads on any panel in both appearances. A press or drag sets the value where
// the pointer is.
//
// Thread: main.

#include <QSlider>

namespace qv {

class TrackSlider : public QSlider {
 public:
  explicit TrackSlider(QWidget* parent = nullptr);

  QSize sizeHint() const override;
  // Where the knob's centre lies for `value`.
  QPointF pointFor(int value) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  double fraction(int value) const;
  void setFromX(double x);
};

}  // namespace qv
