/*
 * Shrinks a window to the smallest size it accepts, runs a caller's check there, then asks for the
 * old size back.
 */
#include "WalkMinimumSize.h"

#include "WalkReading.h"
#include "support/TestSupport.h"

#include <QLayout>
#include <QMenu>
#include <QWidget>

namespace qv::walk {
namespace {

using namespace std::chrono_literals;

bool resizeTo(QWidget& window, QSize size) {
  window.resize(size);
  const bool done = test::pollUntil([&] { return window.size() == size; }, 2s);
  settleEvents(60);
  return done;
}

}  // namespace

QSize minimumSizeOf(const QWidget& window) {
  QSize least = window.minimumSize();
  // An unset minimum is 0×0, and isEmpty() holds when either side is zero, so the layout's minimum
  // and then the size hint fill in.
  if (least.isEmpty() && window.layout()) least = least.expandedTo(window.layout()->totalMinimumSize());
  if (least.isEmpty()) least = least.expandedTo(window.minimumSizeHint());
  return least.boundedTo(window.maximumSize());
}

QStringList atMinimumSize(QWidget& root, const std::function<QStringList(QWidget&)>& check) {
  QWidget& window = *root.window();
  if (qobject_cast<QMenu*>(&window)) return {};
  const QSize before = window.size();
  const QSize least = minimumSizeOf(window);
  if (least.isEmpty() || least == before) return {};
  const QString at = QStringLiteral("at the minimum size %1×%2: ").arg(least.width()).arg(least.height());
  QStringList found;
  // A window that refuses the size is a finding of its own, and the check still runs at whatever
  // size it kept.
  if (!resizeTo(window, least))
    found << at + QStringLiteral("the window stayed %1×%2").arg(window.width()).arg(window.height());
  for (const QString& f : check(root)) found << at + f;
  resizeTo(window, before);
  return found;
}

}  // namespace qv::walk
