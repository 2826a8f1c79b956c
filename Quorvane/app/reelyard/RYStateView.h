#pragma once
// The large centred panel for an empty, waiting or failed state: an icon on a
// disc, a title, an optional message (at most 400 wide, selectable, shown as
// written) and a row of buttons. It takes all the room it is given.
//
// Thread: main.

#include "app/controls/DynamicColor.h"

#include <QString>
#include <QWidget>

#include <optional>

class QHBoxLayout;
class QLabel;
class QPushButton;

namespace qv {

class RYStateView : public QWidget {
 public:
  RYStateView(QString icon, QString title, std::optional<QString> message, DynamicColor tint,
              QWidget* parent = nullptr);

  // A button at the end of the action row; `prominent` fills it with the
  // accent blue.
  QPushButton* addAction(const QString& title, bool prominent = false);

  QLabel* titleLabel() const { return title_; }
  QLabel* messageLabel() const { return message_; }  // null without a message
  void setMessage(const QString& message);

 private:
  QLabel* title_ = nullptr;
  QLabel* message_ = nullptr;
  QHBoxLayout* actions_ = nullptr;
};

// Gives a push button the filled accent-blue look of a prominent action.
void makeProminent(QPushButton* button);

}  // namespace qv
