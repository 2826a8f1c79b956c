#pragma once
// A window made as small as it lets a user make it, read there, and given back
// its size. Main thread only.

#include <QStringList>

#include <functional>

class QWidget;

namespace qv::walk {

// The size a user can shrink `window` to: its minimum, or its layout's.
QSize minimumSizeOf(const QWidget& window);

// `check` of `root` with root's window at its minimum size, each finding told with
// that size; nothing when the window is a menu or already that small.
QStringList atMinimumSize(QWidget& root, const std::function<QStringList(QWidget&)>& check);

}  // namespace qv::walk
