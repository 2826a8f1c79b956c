#pragma once
// A chord that acts while its owner shows in the active window. Each page owns
// its own (the studio's undo, the editor's), so only the page on show answers.
//
// Thread: main.

#include <QKeySequence>

#include <functional>

class QShortcut;
class QWidget;

namespace qv {

// Owned by `owner`; no auto-repeat, so a held chord acts once.
QShortcut* windowKey(const QKeySequence& keys, QWidget* owner, std::function<void()> act);

}  // namespace qv
