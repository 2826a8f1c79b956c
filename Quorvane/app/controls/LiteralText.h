#pragma once
// Menus, push and tool buttons and tab bars read a single "&" as the mark of a
// keyboard mnemonic and hide it. Texts from the user (scene, preset, project and
// device names) and our own texts ("Reset Camera & Screen Positions") must show
// as written, so every such text goes through this first. Custom-painted
// controls draw their text themselves and need nothing.

#include <QGuiApplication>
#include <QString>

namespace qv {

inline QString literalText(QString text) { return text.replace(QLatin1Char('&'), QStringLiteral("&&")); }

// A run that reads left to right in every language ("1080p", "30"): in a
// right-to-left interface it is isolated, so the sentence around it neither
// reorders it nor joins it to the next such run.
inline QString leftToRight(const QString& run) {
  if (!QGuiApplication::isRightToLeft()) return run;
  return QChar(0x2066) + run + QChar(0x2069);
}

}  // namespace qv
