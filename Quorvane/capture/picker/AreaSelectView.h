#pragma once
// The area picker's content: dims the screen except for the selection, draws the
// border, handles and size label, and carries the toolbar. Events go to an
// AreaSelection; the view only draws it. Main thread.

#include "capture/picker/AreaSelection.h"

#include <QWidget>

#include <functional>

class QComboBox;

namespace qv {

class AreaSelectView : public QWidget {
  Q_OBJECT
 public:
  AreaSelectView(QSize size, double stageAspect, QWidget* parent = nullptr);

  AreaSelection& selection() { return selection_; }
  // Called with the chosen rectangle, or none when cancelled.
  std::function<void(std::optional<Rect>)> onDone;

  static QColor accent(double alpha = 1.0);

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent*) override;
  void mouseDoubleClickEvent(QMouseEvent*) override;
  void mouseMoveEvent(QMouseEvent*) override;
  void mouseReleaseEvent(QMouseEvent*) override;
  void keyPressEvent(QKeyEvent*) override;

 private:
  QWidget* buildToolbar();
  void handle(AreaSelection::Outcome outcome);
  void drawSelection(QPainter& painter, const QRectF& s);
  void drawSizeLabel(QPainter& painter, const QRectF& s);

  AreaSelection selection_;
  QComboBox* shapes_ = nullptr;
};

}  // namespace qv
