#pragma once
// What a painted control tells assistive technology beyond its widget's name: a
// value text, whether it is the selected element and whether it is switched on. Controls that paint their own
// state implement this; one accessibility factory, installed on the first
// construction of such a control, reports it.
//
// Thread: main.

#include <QAccessible>
#include <QString>

#include <optional>

class QObject;

namespace qv {

class AccessibleControl {
 public:
  virtual ~AccessibleControl() = default;
  virtual QString accessibleValueText() const { return {}; }
  virtual bool accessibleSelected() const { return false; }
  // Set for controls that are switched on or off.
  virtual std::optional<bool> accessibleChecked() const { return std::nullopt; }
  virtual QAccessible::Role accessibleRole() const { return QAccessible::Indicator; }

 protected:
  // Call from the constructor of each implementing widget.
  static void installAccessibility();
};

// The accessibility interface of a painted control, or null when `object` is none.
QAccessibleInterface* accessibleControlInterface(const QString& className, QObject* object);

}  // namespace qv
