#pragma once
// A page that no browser opened: the sentence saying so and the address in a
// read-only field with Copy beside it, which puts it on the clipboard. Hidden
// while there is no address.
//
// Thread: main.

#include <QUrl>
#include <QWidget>

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace qv {

class AddressToCopy : public QWidget {
  Q_OBJECT
 public:
  explicit AddressToCopy(QWidget* parent = nullptr);

  void setAddress(const std::optional<QUrl>& address);
  QLineEdit* field() const { return field_; }
  QPushButton* copyButton() const { return copy_; }

 private:
  QLabel* said_;
  QLineEdit* field_;
  QPushButton* copy_;
};

}  // namespace qv
