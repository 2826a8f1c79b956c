#pragma once
// A label of an icon and a title side by side (icon first, 6 apart) when both fit
// in the space offered, in both directions; otherwise only the icon. The title
// never wraps or elides.
//
// Thread: main (fonts).

#include <QFont>
#include <QSizeF>
#include <QString>

namespace qv {

struct CompactLabelStyle {
  static constexpr double spacing = 6;

  QFont font;
  double iconSize = 14;

  QSizeF iconOnlySize() const { return {iconSize, iconSize}; }
  QSizeF fullSize(const QString& title) const;
  // Whether `offered` holds the icon and the title.
  bool showsTitle(const QString& title, QSizeF offered) const;
};

}  // namespace qv
