#pragma once
// The moving band of light over content that is still loading: a horizontal
// gradient (clear, highlight, clear) 0.6 × the width wide, shifted by
// width × phase × 1.6 − 0.6 × width, the phase running 0 → 1 every 1.4 s and
// starting again. It runs only while its host is visible, and not at all while
// the desktop asks for less motion (DesktopMotion): then nothing is drawn.
//
// Thread: main.

#include <QObject>
#include <QRectF>

class QPainter;
class QVariantAnimation;
class QWidget;

namespace qv {

class RYShimmer : public QObject {
 public:
  static constexpr int periodMs = 1400;
  // Follows `host`'s visibility and repaints it as the band moves.
  explicit RYShimmer(QWidget* host);

  double phase() const { return phase_; }
  bool isRunning() const;
  // Where the band lies over `area` at `phase`.
  static QRectF band(const QRectF& area, double phase);
  // Draws the band over `area` in `host`'s appearance (nothing under reduced
  // motion); the caller clips.
  void paint(QPainter& painter, const QRectF& area) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void follow();

  QWidget* host_;
  QVariantAnimation* animation_;
  double phase_ = 0;
};

}  // namespace qv
