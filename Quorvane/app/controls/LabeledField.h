#pragma once
// A titled single-line text field bound to a text the caller owns. Only the user's
// typing writes (each keystroke, the whole text); showing the form never does, so a
// fallback shown in the field is not stored by being shown.
//
// Thread: main.

#include "app/controls/Binding.h"

#include <QString>
#include <QWidget>

#include <optional>

class QLineEdit;

namespace qv {

class LabeledField : public QWidget {
 public:
  LabeledField(const QString& title, Binding<QString> text, const QString& placeholder,
               std::optional<QString> help = std::nullopt, QWidget* parent = nullptr);

  QLineEdit* field() const { return field_; }
  // Shows the bound text again unless the user is typing in the field.
  void refresh();

 private:
  Binding<QString> text_;
  QLineEdit* field_;
};

}  // namespace qv
