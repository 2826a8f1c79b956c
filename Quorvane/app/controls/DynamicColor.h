#pragma once
// A colour with a light and a dark value, resolved each time it is drawn from the
// appearance of the widget that draws it. Because nothing is cached, a change of the
// application's palette re-colours every widget on its next paint.
//
// Thread: values are constants, usable anywhere; resolving against a widget is main
// thread only, like the widget.

#include <QColor>

#include <cstdint>

class QPalette;
class QWidget;

namespace qv {

enum class Appearance { light, dark };

// The appearance a palette stands for: dark when its window colour is dark. A palette
// without a usable window colour gives light, the fallback.
Appearance appearanceOf(const QPalette& palette);

struct DynamicColor {
  uint32_t light = 0;  // 0xRRGGBB
  double lightAlpha = 1;
  uint32_t dark = 0;  // 0xRRGGBB
  double darkAlpha = 1;

  QColor resolve(Appearance appearance) const;
  QColor resolve(const QPalette& palette) const { return resolve(appearanceOf(palette)); }
  // The colour for the widget's own effective palette.
  QColor resolve(const QWidget& widget) const;
  friend bool operator==(const DynamicColor&, const DynamicColor&) = default;
};

}  // namespace qv
