#pragma once
// The desktop's icon for a symbol name of the layouts ("gearshape", "timer", …):
// the closest freedesktop icon-theme name, looked up in the current theme. A symbol
// without a counterpart, or a theme without that icon, gives a null icon, and the
// control then shows its text alone.
//
// Thread: main (icons belong to the GUI).

#include <QIcon>
#include <QString>

namespace qv {

// The icon-theme name for `symbol`; empty when none is known.
QString themeIconName(const QString& symbol);
QIcon symbolIcon(const QString& symbol);

}  // namespace qv
