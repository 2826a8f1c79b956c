#pragma once
// The round picture at the leading edge of an output card. The card that owns it
// says how to draw it; while `spinning` it redraws on a timer so a busy indicator
// can turn.
//
// Thread: main; the painter runs on the main thread, from paint events.

#include <QElapsedTimer>
#include <QWidget>

#include <functional>

class QTimer;

namespace qv {

class CardKnob : public QWidget {
 public:
  // Draws the knob into `bounds` of `knob` (whose appearance colours resolve
  // against); `turn` is how far a busy indicator has turned (0 to 1, repeating).
  using Painter = std::function<void(QPainter& painter, const QWidget& knob, const QRectF& bounds, double turn)>;

  explicit CardKnob(Painter painter, QWidget* parent = nullptr);

  void setSpinning(bool spinning);
  bool spinning() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Painter painter_;
  QTimer* timer_;
  QElapsedTimer clock_;
};

}  // namespace qv
