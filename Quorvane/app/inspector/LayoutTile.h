#pragma once
// One tile of the Scene tab's layout grid: the layout's miniature over its title,
// outlined in the accent while it is the layout on stage.
//
// Thread: main.

#include "app/controls/AccessibleControl.h"
#include "model/StageLayout.h"

#include <QAbstractButton>

#include <functional>

namespace qv {

class LayoutTile : public QAbstractButton, public AccessibleControl {
 public:
  LayoutTile(StageScene scene, std::function<bool()> selected, QWidget* parent = nullptr);

  StageScene scene() const { return scene_; }
  bool isSelected() const { return selected_(); }
  static QString title(StageScene scene);

  bool accessibleSelected() const override { return selected_(); }
  QAccessible::Role accessibleRole() const override { return QAccessible::Button; }
  QSize sizeHint() const override { return {80, 66}; }
  QSize minimumSizeHint() const override { return {10, 56}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  StageScene scene_;
  std::function<bool()> selected_;
};

}  // namespace qv
