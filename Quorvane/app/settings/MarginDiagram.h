#pragma once
// The small drawing beside the margin sliders: the camera picture (a dark
// rounded frame) with the program (the accent at 75 %) where the framing and
// margins put it. Hidden from assistive technology.
//
// Thread: main.

#include "model/SettingEnums.h"
#include "platform/Geometry.h"

#include <QWidget>

namespace qv {

class MarginDiagram : public QWidget {
 public:
  static constexpr int diagramWidth = 96;
  static constexpr int diagramHeight = 54;

  explicit MarginDiagram(QWidget* parent = nullptr);

  void setFraming(VirtualCameraFit fit, double marginX, double marginY);
  // The program's rectangle in the diagram's coordinates.
  Rect picture() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  VirtualCameraFit fit_ = VirtualCameraFit::full;
  double marginX_ = 0;
  double marginY_ = 0;
};

}  // namespace qv
