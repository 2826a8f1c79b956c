#pragma once
// What assistive technology sees of the timeline's lane area: the widget as a
// group whose children are its painted blocks, each a button named by its
// label, at the block's place on screen, then the ruler and the voice waveform. Children are made when asked for and
// forgotten whenever the lanes are rebuilt.
//
// Thread: main.

#include <QAccessibleWidget>

#include <map>
#include <utility>

namespace qv {

class TimelineLanes;

class TimelineAccessible : public QAccessibleWidget {
 public:
  explicit TimelineAccessible(TimelineLanes* lanes);
  ~TimelineAccessible() override;

  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;

  // Installs the factory once (from the lanes' constructor).
  static void install();
  // The lanes' blocks changed: every child made so far goes.
  static void forget(const TimelineLanes* lanes);

 private:
  TimelineLanes* lanes() const;

  const TimelineLanes* const key_;  // never followed
};

}  // namespace qv
