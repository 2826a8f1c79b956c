/*
 * Builds a QFont from the desktop's general or fixed-width font, turning 12 layout points into 9
 * typographic ones, 12 pixels at 96 dpi.
 */
#include "app/controls/ControlFont.h"

#include <QFontDatabase>
#include <QGuiApplication>

namespace qv {

QFont ControlFont::font() const {
  QFont f = monospaced ? QFontDatabase::systemFont(QFontDatabase::FixedFont) : QGuiApplication::font();
  f.setPointSizeF(points * 72.0 / 96.0);
  f.setWeight(weight);
  if (tracking != 0) f.setLetterSpacing(QFont::AbsoluteSpacing, tracking);
  return f;
}

}  // namespace qv
