#pragma once
// Fonts for the small controls, sized in points as the layouts are measured: one
// point is one logical pixel at the desktop's standard 96 dpi, so text keeps its
// proportion to the fixed sizes around it and still follows the desktop's font DPI.
//
// Thread: main (fonts belong to the GUI).

#include <QFont>

namespace qv {

struct ControlFont {
  double points = 12;
  QFont::Weight weight = QFont::Normal;
  bool monospaced = false;
  double tracking = 0;  // extra space after each letter, in points

  QFont font() const;
};

}  // namespace qv
