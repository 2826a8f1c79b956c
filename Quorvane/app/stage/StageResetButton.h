#pragma once
// "Reset positions": a bezel-less capsule with a counter-clockwise arrow and its
// title, laid over the bottom-right corner of the stage drag overlay. It only
// reports the click; the overlay decides when it shows and what it resets.
//
// Thread: main.

#include <QAbstractButton>

class QPainter;

namespace qv {

class StageResetButton : public QAbstractButton {
  Q_OBJECT
 public:
  explicit StageResetButton(QWidget* parent = nullptr);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void paintArrow(QPainter& painter, const QRectF& box, const QColor& ink) const;
};

}  // namespace qv
