#pragma once
// The small alerts of the scene list: a bold title, an optional message, an
// optional one-line text field bound to a string of the caller's, a confirming
// button and Cancel. Every way of closing it (a button, Escape, the window's
// close) ends in `finished`, as a dialog does.
//
// Thread: main.

#include "app/controls/Binding.h"

#include <QDialog>

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace qv {

class SceneAlert : public QDialog {
  Q_OBJECT
 public:
  struct Field {
    QString label;  // key; also the placeholder
    QString help;   // key; empty for none
    Binding<QString> text;
  };
  struct Content {
    QString title;    // already translated
    QString message;  // already translated; empty for none
    std::optional<Field> field;
    QString confirm;  // key of the confirming button
  };

  explicit SceneAlert(Content content, QWidget* parent = nullptr);

  QString title() const;
  QString message() const;
  QLineEdit* field() const { return field_; }  // null without a field
  QPushButton* confirmButton() const { return confirm_; }
  QPushButton* cancelButton() const { return cancel_; }

 private:
  QLabel* title_;
  QLabel* message_ = nullptr;
  QLineEdit* field_ = nullptr;
  QPushButton* confirm_;
  QPushButton* cancel_;
};

}  // namespace qv
