#include "app/controls/PanelWheel.h"

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QScrollArea>
#include <QScrollBar>

namespace qv {

namespace {

bool takesWheelForValue(const QWidget& w) {
  return qobject_cast<const QComboBox*>(&w) || qobject_cast<const QAbstractSpinBox*>(&w) ||
         (qobject_cast<const QAbstractSlider*>(&w) && !qobject_cast<const QScrollBar*>(&w));
}

// Watches the whole application, since the panel's controls come and go with
// its forms; only the area's own descendants are touched.
class WheelKeeper : public QObject {
 public:
  explicit WheelKeeper(QScrollArea& area) : QObject(&area), area_(area) { qApp->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type != QEvent::Wheel && type != QEvent::Polish && type != QEvent::Show) return false;
    auto* control = qobject_cast<QWidget*>(watched);
    if (!control || !takesWheelForValue(*control) || !area_.isAncestorOf(control)) return false;
    if (type != QEvent::Wheel) {
      // A wheel would otherwise hand the control the focus before it turns it.
      // A form may be polished before it joins the panel, so its showing there
      // counts too.
      if (control->focusPolicy() == Qt::WheelFocus) control->setFocusPolicy(Qt::StrongFocus);
      return false;
    }
    if (control->hasFocus()) return false;
    QCoreApplication::sendEvent(area_.verticalScrollBar(), event);
    return true;
  }

 private:
  QScrollArea& area_;
};

}  // namespace

void keepWheelForScrolling(QScrollArea& area) { new WheelKeeper(area); }

}  // namespace qv
