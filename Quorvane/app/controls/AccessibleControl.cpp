/*
 * Bridges painted controls to Qt's accessibility system. The factory recognises a widget that also
 * implements AccessibleControl and wraps it in an interface that asks the control for its value
 * and state on each query, so nothing has to be kept in step.
 */
#include "app/controls/AccessibleControl.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace qv {

namespace {

class ControlAccessible : public QAccessibleWidget {
 public:
  ControlAccessible(QWidget* widget, const AccessibleControl& control)
      : QAccessibleWidget(widget, control.accessibleRole()), control_(control) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return control_.accessibleValueText();
    return QAccessibleWidget::text(t);
  }

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    // Added only when selected; an unselected control isn't announced as selectable.
    if (control_.accessibleSelected()) {
      s.selectable = true;
      s.selected = true;
    }
    if (const std::optional<bool> checked = control_.accessibleChecked()) {
      s.checkable = true;
      s.checked = *checked;
    }
    return s;
  }

 private:
  const AccessibleControl& control_;
};

}  // namespace

QAccessibleInterface* accessibleControlInterface(const QString&, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  auto* control = dynamic_cast<AccessibleControl*>(object);
  // Null tells Qt that this factory doesn't know the object, so ordinary widgets keep their usual
  // interface.
  if (!widget || !control) return nullptr;
  return new ControlAccessible(widget, *control);
}

void AccessibleControl::installAccessibility() {
  // A static's initialiser runs once, so constructing many controls still registers one factory.
  static const bool installed = [] {
    QAccessible::installFactory(&accessibleControlInterface);
    return true;
  }();
  (void)installed;
}

}  // namespace qv
