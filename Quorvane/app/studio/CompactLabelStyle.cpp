/*
 * Measures an icon beside a title and decides from that whether both fit; an exact fit in width
 * and height still counts as fitting.
 */
#include "app/studio/CompactLabelStyle.h"

#include <QFontMetricsF>

#include <algorithm>

namespace qv {

QSizeF CompactLabelStyle::fullSize(const QString& title) const {
  const QFontMetricsF metrics(font);
  return {iconSize + spacing + metrics.horizontalAdvance(title), std::max(iconSize, metrics.height())};
}

bool CompactLabelStyle::showsTitle(const QString& title, QSizeF offered) const {
  const QSizeF full = fullSize(title);
  return offered.width() >= full.width() && offered.height() >= full.height();
}

}  // namespace qv
