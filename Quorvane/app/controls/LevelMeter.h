#pragma once
// The segmented bar of the live microphone level: `segments` rounded cells sharing
// the width, lit from the leading edge (the right one in a right-to-left window),
// the last two lit ones red.
//
// Thread: main.

#include "app/controls/AccessibleControl.h"

#include <QWidget>

namespace qv {

class LevelMeter : public QWidget, public AccessibleControl {
 public:
  explicit LevelMeter(float level = 0, int segments = 12, QWidget* parent = nullptr);

  void setLevel(float level);
  float level() const { return level_; }
  int segments() const { return segments_; }

  // Segment `index` of `segments` is lit when the level is strictly above
  // index / segments, in single precision. A level that is not a number lights nothing.
  static bool isLit(float level, int index, int segments);
  // The level as whole percent, the fraction dropped; a non-finite level counts as
  // silence and the result stays within 0…100.
  static long long percent(float level);
  // Where segment `index` is drawn in a meter of the given size; the first one at
  // the leading edge of `direction`.
  static QRectF segmentRect(QSizeF size, int index, int segments,
                            Qt::LayoutDirection direction = Qt::LeftToRight);

  QString accessibleValueText() const override;
  QAccessible::Role accessibleRole() const override { return QAccessible::Indicator; }

  QSize sizeHint() const override { return {120, 5}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  float level_;
  int segments_;  // never negative
};

}  // namespace qv
