#pragma once
// One button of the stage column's tool row: a symbol and its translated title in
// the compact label style, accent-coloured with a tinted, outlined ground while
// its tool is active. `on` is read from the caller on every paint; the click runs
// `action`.
//
// Thread: main.

#include "app/controls/AccessibleControl.h"
#include "app/studio/CompactLabelStyle.h"

#include <QAbstractButton>

#include <functional>

namespace qv {

class ToolButton : public QAbstractButton, public AccessibleControl {
 public:
  static constexpr double paddingX = 11;
  static constexpr double buttonHeight = 36;

  ToolButton(QString title, QString icon, std::function<bool()> on, std::function<void()> action,
             QWidget* parent = nullptr);

  bool isOn() const { return on_(); }
  const QString& titleKey() const { return title_; }
  // Whether the title shows beside the icon at the current size.
  bool showsTitle() const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
  bool accessibleSelected() const override { return isOn(); }
  QAccessible::Role accessibleRole() const override { return QAccessible::Button; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  CompactLabelStyle style() const;

  QString title_;
  QString icon_;
  std::function<bool()> on_;
};

}  // namespace qv
