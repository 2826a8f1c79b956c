#pragma once
// What the tests of the editor inspector's forms share: a take opened on the
// real model from a document of the test's making, a form shown at the
// inspector's width, and the hands of a user on its controls.

#include "EditorViewsFixture.h"
#include "TakeWithEdit.h"

#include "app/controls/Segmented.h"
#include "app/controls/SliderRow.h"
#include "app/controls/SwitchRow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>
#include <QTest>

namespace qv::test {

class EditorFormsTest : public EditorViewsTest {
 protected:
  // Each in a folder of its own: a save still pending for the last one lands there.
  void openTake(const EditDocument& doc) {
    model().open(writeTakeWithEdit(dir_.filePath(QStringLiteral("Take %1").arg(++takes_)), doc));
    ASSERT_TRUE(model().doc());
  }
  // Shown as the inspector shows it: 292 wide, tall enough for every row.
  static void present(QWidget& form) {
    form.resize(292, 2400);
    form.show();
    QApplication::processEvents();
  }

 private:
  int takes_ = 0;
};

// The first child of `form` of type T whose accessible name (a control's title
// key) is `name`, shown or not.
template <typename T>
T* titled(QWidget* form, const QString& name) {
  for (QWidget* child : form->findChildren<QWidget*>())
    if (auto* t = dynamic_cast<T*>(child); t && child->accessibleName() == name) return t;
  return nullptr;
}

// The child of `form` of type T with that object name.
template <typename T>
T* named(QWidget* form, const QString& objectName) {
  for (QWidget* child : form->findChildren<QWidget*>(objectName))
    if (auto* t = dynamic_cast<T*>(child)) return t;
  return nullptr;
}

// Whether `w` would be on screen with its form: it and its parents up to `form` are not hidden.
inline bool shown(const QWidget* w, const QWidget* form) {
  for (const QWidget* p = w; p && p != form; p = p->parentWidget())
    if (p->isHidden()) return false;
  return w != nullptr;
}

// A press on the slider where it puts `value` (its nearer end for a value
// outside its range), drags through `then`, release: one write for each.
inline void dragSlider(SliderRow* row, double value, const std::vector<double>& then = {}) {
  const auto send = [row](QEvent::Type type, double v, Qt::MouseButton button, Qt::MouseButtons held) {
    QPointF at = row->pointFor(v);
    if (type == QEvent::MouseButtonPress)
      at.setX(std::clamp(at.x(), row->sliderRect().left(), row->sliderRect().right() - 0.01));
    QMouseEvent event(type, at, row->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(row, &event);
  };
  send(QEvent::MouseButtonPress, value, Qt::LeftButton, Qt::LeftButton);
  for (double v : then) send(QEvent::MouseMove, v, Qt::NoButton, Qt::LeftButton);
  send(QEvent::MouseButtonRelease, then.empty() ? value : then.back(), Qt::LeftButton, Qt::NoButton);
}

inline void clickSwitch(SwitchRow* row) { QTest::mouseClick(row, Qt::LeftButton, {}, row->rect().center()); }

}  // namespace qv::test
