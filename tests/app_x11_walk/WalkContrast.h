#pragma once
// Reads from the window as it is painted whether each text and symbol stands out
// from what lies behind it: the ink's colour against the colour around it, both
// taken from the window's pixels, as relative luminances (WCAG 2). Text needs 4.5:1,
// large text (24 px, or 18.7 px bold) and symbols 3:1. Disabled controls are
// exempt, as they are for a reader. Main thread only.

#include "app/controls/DynamicColor.h"

#include <QColor>
#include <QString>
#include <QStringList>

#include <vector>

class QWidget;

namespace qv::walk {

double relativeLuminance(const QColor& colour);
double contrastRatio(const QColor& a, const QColor& b);

struct ContrastFault {
  QString where;  // the widget's path in its window
  QString text;   // the text, or "symbol"
  QColor ink;
  QColor behind;
  double ratio = 1;
  double needed = 4.5;
};

// Every text and symbol that `root` and its visible, enabled descendants paint,
// read from a grab of root's window; the ones below their contrast.
std::vector<ContrastFault> lowContrast(QWidget& root);
QStringList describe(const std::vector<ContrastFault>& faults);

// Read in the appearance the program shows now, then again after a switch to the
// other one with the window open, which is switched back afterwards.
QStringList contrastFindings(QWidget& root, Appearance now);

}  // namespace qv::walk
