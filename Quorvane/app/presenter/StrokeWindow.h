#pragma once
// The drawing window's face: a borderless window over one screen, above
// everything, that every click passes through, showing the strokes. Through a
// compositing manager it is see-through; without one it is shaped to the
// strokes' pixels (hard-edged), so the desktop shows everywhere else. Only the
// changed area is repainted. Fading strokes are redrawn 30 times a second
// while any can still fade.
//
// Thread: main.

#include <QColor>
#include <QTimer>
#include <QWidget>

#include <memory>

namespace qv {

class StrokeCanvas;

class StrokeWindow : public QWidget {
 public:
  StrokeWindow(const QRect& screen, std::shared_ptr<StrokeCanvas> canvas, const QColor& pen, bool composited);

  // Repaints what changed since the last call; starts the fade timer when a
  // stroke can fade.
  void strokesChanged();
  bool isFading() const { return fade_.isActive(); }
  bool isShaped() const { return !composited_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void tick();
  void reshape();

  std::shared_ptr<StrokeCanvas> canvas_;
  QColor pen_;
  bool composited_;
  QTimer fade_;
};

}  // namespace qv
