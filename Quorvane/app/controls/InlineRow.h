#pragma once
// One labelled line of a form: the translated title on the leading side, the
// control on the trailing side, at least 22 points high; the hover help covers the
// whole row. Also the form's small texts: the wrapping hint under a group and the
// "Reset" a section can carry in its header.
//
// Thread: main.

#include "app/controls/DynamicColor.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QPushButton;

namespace qv {

class ToneLabel;

class InlineRow : public QWidget {
 public:
  InlineRow(const QString& title, std::optional<QString> help, QWidget* control, QWidget* parent = nullptr);

  QLabel* titleLabel() const;
  QWidget* control() const { return control_; }

 private:
  ToneLabel* title_;
  QWidget* control_;
};

// The translated `text`, 11 points, tertiary, wrapped over as many lines as it needs.
ToneLabel* makeHint(const QString& text, QWidget* parent = nullptr);

// A frameless text button for a form's header line, 11 points, its text in `tone`
// in whichever appearance is shown, a live switch included (Qt gives a button under
// a style sheet no palette change).
QPushButton* makePlainTextButton(const DynamicColor& tone, QWidget* parent = nullptr);

// "Reset" for a section's header: plain, 11 points, tertiary, "Back to defaults".
QPushButton* makeSectionResetButton(std::function<void()> action, QWidget* parent = nullptr);

}  // namespace qv
