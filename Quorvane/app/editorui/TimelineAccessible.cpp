/*
 * Gives Qt's accessibility layer an interface for the lanes widget and makes child interfaces for
 * things that are painted and have no widget. Children share one flat numbering: the blocks lane
 * by lane, then the ruler, then the voice waveform. A child is made on its first request,
 * registered with Qt and remembered by lanes address and index, so later requests return the same
 * one. As an index means something else once the blocks change, the children must be forgotten at
 * a rebuild, and they also go with their parent.
 */
#include "app/editorui/TimelineAccessible.h"

#include "app/editorui/TimelineLanes.h"
#include "platform/Localization.h"

#include <QPointer>

namespace qv {

namespace {

// Something the lanes paint, with no children of its own.
class PaintedAccessible : public QAccessibleInterface {
 public:
  PaintedAccessible(TimelineLanes* lanes, int index) : lanes_(lanes), index_(index) {}

  // No QObject stands behind a painted part; Qt knows it by the id that registering it returned.
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return lanes_ ? lanes_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(lanes_.data()); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  void setText(QAccessible::Text, const QString&) override {}
  // Measured in the widget, widened to whole pixels, then moved to screen coordinates. Validity is
  // checked first because localRect follows lanes_ unchecked.
  QRect rect() const override {
    if (!isValid()) return {};
    const QRect local = localRect().toAlignedRect();
    return QRect(lanes_->mapToGlobal(local.topLeft()), local.size());
  }
  int index() const { return index_; }

 protected:
  virtual QRectF localRect() const = 0;
  // Turns null by itself when the lanes are destroyed, which makes isValid false for a child still
  // held elsewhere.
  QPointer<TimelineLanes> lanes_;
  int index_;
};

// One painted block: lane and position among the lanes' blocks, in lane order.
class BlockAccessible : public PaintedAccessible {
 public:
  using PaintedAccessible::PaintedAccessible;

  bool isValid() const override { return lanes_ && index_ < lanes_->blockCount(); }
  QString text(QAccessible::Text t) const override {
    if (!isValid()) return {};
    // The index was checked above, so blockAt finds an item and the pointer isn't null.
    const auto [lane, item] = lanes_->blockAt(index_);
    if (t == QAccessible::Name) return item->label;
    if (t == QAccessible::Help) return item->help;
    return {};
  }
  QAccessible::Role role() const override { return QAccessible::Button; }
  QAccessible::State state() const override {
    QAccessible::State s;
    if (!isValid()) return s;
    s.selectable = true;
    s.selected = lanes_->blockAt(index_).second->selected;
    return s;
  }

 protected:
  QRectF localRect() const override { return lanes_->blockRect(index_); }
};

// The ruler (a click or drag there scrubs) and the voice lane's waveform, after the blocks.
class LaneAccessible : public PaintedAccessible {
 public:
  using PaintedAccessible::PaintedAccessible;

  // Two places follow the blocks: with 7 blocks, index 7 is the ruler, 8 the waveform, and 9 is no
  // longer valid.
  bool isValid() const override { return lanes_ && index_ - lanes_->blockCount() < 2; }
  QString text(QAccessible::Text t) const override {
    if (t != QAccessible::Name || !isValid()) return {};
    return ruler() ? localized(QStringLiteral("Timeline ruler")) : localized(QStringLiteral("Voice waveform"));
  }
  QAccessible::Role role() const override { return ruler() ? QAccessible::Slider : QAccessible::Graphic; }
  QAccessible::State state() const override { return {}; }

 protected:
  bool ruler() const { return index_ == lanes_->blockCount(); }
  QRectF localRect() const override {
    if (ruler()) return QRectF(0, 0, lanes_->width(), TimelineLanes::rulerH);
    return QRectF(0, TimelineLanes::laneTop(TimelineLane::voice), lanes_->width(), TimelineLanes::laneH);
  }
};

// The children made so far for all lanes widgets, by widget address and child index. The
// function's static map is shared by child(), which fills it, and forget(), which empties it for
// one widget.
std::map<std::pair<const TimelineLanes*, int>, QAccessible::Id>& madeChildren() {
  static std::map<std::pair<const TimelineLanes*, int>, QAccessible::Id> made;
  return made;
}

// The factory Qt asks for an interface by class name. Null means the object is none of its
// concern, so other factories get their turn.
QAccessibleInterface* timelineInterface(const QString& className, QObject* object) {
  if (className != QLatin1String("qv::TimelineLanes")) return nullptr;
  auto* lanes = qobject_cast<TimelineLanes*>(object);
  return lanes ? new TimelineAccessible(lanes) : nullptr;
}

}  // namespace

// The address is kept apart from the widget because lanes() answers null during destruction, when
// forget still needs a key to find the children.
TimelineAccessible::TimelineAccessible(TimelineLanes* lanes)
    : QAccessibleWidget(lanes, QAccessible::Grouping, localized(QStringLiteral("Timeline"))), key_(lanes) {}

// The lanes may be half torn down by now (this goes as their QObject ends): only
// the address kept at the start names them.
TimelineAccessible::~TimelineAccessible() { forget(key_); }

// Null once the lanes are being destroyed (they are a plain widget by then).
TimelineLanes* TimelineAccessible::lanes() const { return qobject_cast<TimelineLanes*>(widget()); }

// The blocks, then the ruler and the voice waveform.
int TimelineAccessible::childCount() const {
  // Zero without lanes also protects child(): its range check then refuses any index before the
  // lanes are used.
  const TimelineLanes* shown = lanes();
  return shown ? shown->blockCount() + 2 : 0;
}

// Returns the same interface for the same index until the children are forgotten, so a client can
// compare or keep what it was given.
QAccessibleInterface* TimelineAccessible::child(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  auto& made = madeChildren();
  const auto key = std::pair<const TimelineLanes*, int>{lanes(), index};
  if (const auto found = made.find(key); found != made.end())
    return QAccessible::accessibleInterface(found->second);
  PaintedAccessible* part = index < lanes()->blockCount() ? static_cast<PaintedAccessible*>(new BlockAccessible(lanes(), index))
                                                          : new LaneAccessible(lanes(), index);
  // Registering hands the new object to Qt, which owns it from here on; the map keeps the id
  // alone, and forget() deletes through that id.
  made[key] = QAccessible::registerAccessibleInterface(part);
  return part;
}

// The part carries its own index, so nothing is searched. A null pointer or some other kind of
// interface fails the cast and gives -1.
int TimelineAccessible::indexOfChild(const QAccessibleInterface* child) const {
  const auto* part = dynamic_cast<const PaintedAccessible*>(child);
  return part ? part->index() : -1;
}

QAccessibleInterface* TimelineAccessible::childAt(int x, int y) const {
  if (!lanes()) return nullptr;
  const QPoint local = lanes()->mapFromGlobal(QPoint(x, y));
  // Goes from the last block to the first, so where blocks of a lane overlap the later one wins.
  // The ruler and the waveform are tried after the blocks.
  for (int i = lanes()->blockCount() - 1; i >= 0; --i)
    if (lanes()->blockRect(i).contains(local)) return child(i);
  if (local.y() < TimelineLanes::rulerH) return child(lanes()->blockCount());
  const double voice = TimelineLanes::laneTop(TimelineLane::voice);
  if (local.y() >= voice && local.y() < voice + TimelineLanes::laneH) return child(lanes()->blockCount() + 1);
  return nullptr;
}

void TimelineAccessible::install() {
  // A function's static is initialised once, so further lanes widgets don't install the factory
  // again.
  static const bool installed = [] {
    QAccessible::installFactory(&timelineInterface);
    return true;
  }();
  (void)installed;
}

// Compares addresses without following them, so it also works while the widget is being destroyed.
void TimelineAccessible::forget(const TimelineLanes* lanes) {
  auto& made = madeChildren();
  for (auto it = made.begin(); it != made.end();) {
    if (it->first.first == lanes) {
      QAccessible::deleteAccessibleInterface(it->second);
      // Erasing invalidates the iterator, so the loop goes on from the one erase returns.
      it = made.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace qv
