#include "app/editorui/TimelineAccessible.h"

#include "app/editorui/TimelineLanes.h"
#include "platform/Localization.h"

#include <QPointer>

namespace qv {

namespace {

// One painted block: lane and position among the lanes' blocks, in lane order.
class BlockAccessible : public QAccessibleInterface {
 public:
  BlockAccessible(TimelineLanes* lanes, int index) : lanes_(lanes), index_(index) {}

  bool isValid() const override { return lanes_ && index_ < lanes_->blockCount(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return lanes_ ? lanes_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(lanes_.data()); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text t) const override {
    if (!isValid()) return {};
    const auto [lane, item] = lanes_->blockAt(index_);
    if (t == QAccessible::Name) return item->label;
    if (t == QAccessible::Help) return item->help;
    return {};
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    if (!isValid()) return {};
    const QRect local = lanes_->blockRect(index_).toAlignedRect();
    return QRect(lanes_->mapToGlobal(local.topLeft()), local.size());
  }
  QAccessible::Role role() const override { return QAccessible::Button; }
  QAccessible::State state() const override {
    QAccessible::State s;
    if (!isValid()) return s;
    s.selectable = true;
    s.selected = lanes_->blockAt(index_).second->selected;
    return s;
  }
  int index() const { return index_; }

 private:
  QPointer<TimelineLanes> lanes_;
  int index_;
};

std::map<std::pair<const TimelineLanes*, int>, QAccessible::Id>& madeChildren() {
  static std::map<std::pair<const TimelineLanes*, int>, QAccessible::Id> made;
  return made;
}

QAccessibleInterface* timelineInterface(const QString& className, QObject* object) {
  if (className != QLatin1String("qv::TimelineLanes")) return nullptr;
  auto* lanes = qobject_cast<TimelineLanes*>(object);
  return lanes ? new TimelineAccessible(lanes) : nullptr;
}

}  // namespace

TimelineAccessible::TimelineAccessible(TimelineLanes* lanes)
    : QAccessibleWidget(lanes, QAccessible::Grouping, localized(QStringLiteral("Timeline"))), key_(lanes) {}

// The lanes may be half torn down by now (this goes as their QObject ends): only
// the address kept at the start names them.
TimelineAccessible::~TimelineAccessible() { forget(key_); }

// Null once the lanes are being destroyed (they are a plain widget by then).
TimelineLanes* TimelineAccessible::lanes() const { return qobject_cast<TimelineLanes*>(widget()); }

int TimelineAccessible::childCount() const {
  const TimelineLanes* shown = lanes();
  return shown ? shown->blockCount() : 0;
}

QAccessibleInterface* TimelineAccessible::child(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  auto& made = madeChildren();
  const auto key = std::pair<const TimelineLanes*, int>{lanes(), index};
  if (const auto found = made.find(key); found != made.end())
    return QAccessible::accessibleInterface(found->second);
  auto* block = new BlockAccessible(lanes(), index);
  made[key] = QAccessible::registerAccessibleInterface(block);
  return block;
}

int TimelineAccessible::indexOfChild(const QAccessibleInterface* child) const {
  const auto* block = dynamic_cast<const BlockAccessible*>(child);
  return block ? block->index() : -1;
}

QAccessibleInterface* TimelineAccessible::childAt(int x, int y) const {
  if (!lanes()) return nullptr;
  const QPoint local = lanes()->mapFromGlobal(QPoint(x, y));
  for (int i = childCount() - 1; i >= 0; --i)
    if (lanes()->blockRect(i).contains(local)) return child(i);
  return nullptr;
}

void TimelineAccessible::install() {
  static const bool installed = [] {
    QAccessible::installFactory(&timelineInterface);
    return true;
  }();
  (void)installed;
}

void TimelineAccessible::forget(const TimelineLanes* lanes) {
  auto& made = madeChildren();
  for (auto it = made.begin(); it != made.end();) {
    if (it->first.first == lanes) {
      QAccessible::deleteAccessibleInterface(it->second);
      it = made.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace qv
