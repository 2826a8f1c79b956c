#pragma once
// The desktop's icon for a symbol name of the layouts ("gearshape", "timer", …):
// the closest freedesktop icon-theme name, looked up in the current theme, and
// where the theme has none, our own drawing of the symbol (":/symbols/<name>.svg"),
// so every desktop shows a real symbol.
//
// Thread: main (icons belong to the GUI).

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QString>

namespace qv {

// The icon-theme name for `symbol`; empty when none is known.
QString themeIconName(const QString& symbol);
// The drawing shipped with the program for `symbol` (a resource path).
QString bundledSymbolPath(const QString& symbol);
// The theme's icon, or the shipped drawing; null only for an unknown symbol.
QIcon symbolIcon(const QString& symbol);
// The symbol `side` points square in one colour, as symbols take the ink of the
// text beside them; null for an unknown symbol.
QPixmap symbolPixmap(const QString& symbol, int side, const QColor& ink, qreal devicePixelRatio = 1);

}  // namespace qv
