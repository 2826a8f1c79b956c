#pragma once
// One numbered step of the first-run setup: a badge (a checkmark when done, the
// number otherwise, in the accent colour when it is the step to do next), the
// title and what it is for, and "Allowed" or its button. Under them a line that
// tells what to do where no dialog can grant the step (empty until asked).
// An optional step that is not done has a dashed border.
//
// Thread: main.

#include "app/controls/ToneButton.h"

#include <QString>
#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;

namespace qv {

class ToneLabel;

class StepRow : public QWidget {
 public:
  struct Look {
    int number = 1;
    QString title;
    QString detail;
    QString actionTitle;
    bool optional = false;
  };
  StepRow(Look look, std::function<void()> action, QWidget* parent = nullptr);

  void setState(bool done, bool highlighted);
  bool done() const { return done_; }
  bool highlighted() const { return highlighted_; }
  bool isOptional() const { return look_.optional; }
  // The translated text that says how to grant the step here; empty hides it.
  void setGuidance(const QString& text);
  QString guidance() const;
  QPushButton* button() const { return button_; }
  QLabel* allowedLabel() const { return allowed_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Look look_;
  bool done_ = false;
  bool highlighted_ = false;
  ToneButton* button_;
  QLabel* allowed_;
  ToneLabel* guidance_;
};

}  // namespace qv
