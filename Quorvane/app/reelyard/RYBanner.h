#pragma once
// A slim strip above content for a problem or notice that doesn't replace it:
// a warning symbol, the message (at most three lines, selectable, shown as
// written), the banner's buttons and, when it can be dismissed, a close
// button; all on a 10 % tint of its colour with a 35 % outline.
//
// Thread: main.

#include "app/controls/DynamicColor.h"

#include <QString>
#include <QWidget>

#include <functional>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QToolButton;

namespace qv {

class RYBanner : public QWidget {
 public:
  // Without `onDismiss` there is no close button.
  RYBanner(QString message, DynamicColor tint, std::function<void()> onDismiss = {}, QWidget* parent = nullptr);

  // A small button before the close button.
  QPushButton* addAction(const QString& title);
  void setMessage(const QString& message);

  QLabel* messageLabel() const { return message_; }
  QToolButton* dismissButton() const { return dismiss_; }  // null when not dismissible

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  DynamicColor tint_;
  QLabel* message_ = nullptr;
  QHBoxLayout* row_ = nullptr;
  QToolButton* dismiss_ = nullptr;
};

}  // namespace qv
