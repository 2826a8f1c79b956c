#pragma once
// One button of the inspector's tab bar: the tab's symbol over its label, 44 points
// high, on a rounded chip while chosen. A label too wide for its share of the bar
// shrinks down to 70 % of its size rather than wrap.
//
// Thread: main.

#include "app/controls/AccessibleControl.h"
#include "inspector/InspectorTab.h"

#include <QAbstractButton>

#include <functional>

namespace qv {

class InspectorTabButton : public QAbstractButton, public AccessibleControl {
 public:
  static constexpr int buttonHeight = 44;
  static constexpr double labelPoints = 10;

  InspectorTabButton(InspectorTab tab, std::function<bool()> chosen, QWidget* parent = nullptr);

  InspectorTab tab() const { return tab_; }
  bool isChosen() const { return chosen_(); }
  // The label's size after shrinking to fit the button's width (70 % at least).
  double shownLabelPoints() const;

  bool accessibleSelected() const override { return chosen_(); }
  QAccessible::Role accessibleRole() const override { return QAccessible::PageTab; }
  QSize sizeHint() const override { return {45, buttonHeight}; }
  QSize minimumSizeHint() const override { return {10, buttonHeight}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  InspectorTab tab_;
  std::function<bool()> chosen_;
};

// What the bar shows for a tab: "Scene" for look, "Cam & Audio" for camera, …
QString inspectorTabLabel(InspectorTab tab);
QString inspectorTabSymbol(InspectorTab tab);
QString inspectorTabHelp(InspectorTab tab);

}  // namespace qv
