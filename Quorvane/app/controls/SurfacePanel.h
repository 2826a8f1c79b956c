#pragma once
// A panel on the surface colour with a one-point rule in the line colour along one
// edge: the studio's side columns and the title bar stand apart from the canvas
// with it.
//
// Thread: main.

#include <QWidget>

namespace qv {

class SurfacePanel : public QWidget {
 public:
  explicit SurfacePanel(Qt::Edge ruleEdge, QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Qt::Edge ruleEdge_;
};

}  // namespace qv
