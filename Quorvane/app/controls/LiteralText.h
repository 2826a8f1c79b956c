#pragma once
// Menus, push and tool buttons and tab bars read a single "&" as the mark of a
// keyboard mnemonic and hide it. Texts from the user (scene, preset, project and
// device names) and our own texts ("Reset Camera & Screen Positions") must show
// as written, so every such text goes through this first. Custom-painted
// controls draw their text themselves and need nothing.

#include <QString>

namespace qv {

inline QString literalText(QString text) { return text.replace(QLatin1Char('&'), QStringLiteral("&&")); }

}  // namespace qv
