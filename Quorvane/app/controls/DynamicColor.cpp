/*
 * Picks a colour's light or dark value by the lightness of a palette's window colour.
 */
#include "app/controls/DynamicColor.h"

#include "platform/Color.h"

#include <QPalette>
#include <QWidget>

namespace qv {

Appearance appearanceOf(const QPalette& palette) {
  // The active group is read whatever state the window is in, so losing focus doesn't switch the
  // answer. Lightness 127 counts as dark, 128 as light.
  const QColor window = palette.color(QPalette::Active, QPalette::Window);
  if (!window.isValid()) return Appearance::light;
  return window.lightness() < 128 ? Appearance::dark : Appearance::light;
}

QColor DynamicColor::resolve(Appearance appearance) const {
  return appearance == Appearance::dark ? colorFromHex(dark, darkAlpha) : colorFromHex(light, lightAlpha);
}

QColor DynamicColor::resolve(const QWidget& widget) const { return resolve(widget.palette()); }

}  // namespace qv
