#pragma once
// A clickable row offering one base stage layout: its thumbnail and name,
// highlighted when it is the current choice. The whole 52-point row takes clicks.
// It knows nothing of where the choice goes; it runs the action it is given.
//
// Thread: main; `action` runs on the main thread, from the click.

#include "app/controls/AccessibleControl.h"
#include "model/StageLayout.h"

#include <QAbstractButton>

#include <functional>

namespace qv {

class SceneRow : public QAbstractButton, public AccessibleControl {
 public:
  SceneRow(StageScene scene, bool selected, std::function<void()> action, QWidget* parent = nullptr);

  StageScene scene() const { return scene_; }
  bool selected() const { return selected_; }
  void setSelected(bool selected);

  // The translated display name, as drawn.
  QString shownName() const;

  bool accessibleSelected() const override { return selected_; }
  QAccessible::Role accessibleRole() const override { return QAccessible::Button; }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  StageScene scene_;
  bool selected_;
  std::function<void()> action_;
};

}  // namespace qv
