/*
 * Creates a window-wide shortcut whose owner is both its parent and the context of its action, so
 * neither outlives the owner.
 */
#include "app/controls/WindowKey.h"

#include <QShortcut>
#include <QWidget>

namespace qv {

QShortcut* windowKey(const QKeySequence& keys, QWidget* owner, std::function<void()> act) {
  auto* shortcut = new QShortcut(keys, owner);
  shortcut->setContext(Qt::WindowShortcut);
  shortcut->setAutoRepeat(false);
  QObject::connect(shortcut, &QShortcut::activated, owner, std::move(act));
  return shortcut;
}

}  // namespace qv
