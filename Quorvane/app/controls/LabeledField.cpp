/*
 * Stacks a translated label over a line edit and ties the edit to a binding: typing writes through
 * it, refresh() reads from it.
 */
#include "app/controls/LabeledField.h"

#include "app/controls/Palette.h"
#include "app/controls/ToneLabel.h"
#include "platform/Localization.h"

#include <QLineEdit>
#include <QVBoxLayout>

namespace qv {

LabeledField::LabeledField(const QString& title, Binding<QString> text, const QString& placeholder,
                           std::optional<QString> help, QWidget* parent)
    : QWidget(parent), text_(std::move(text)), field_(new QLineEdit(this)) {
  auto* label = new ToneLabel(Palette::textSecondary, ControlFont{12}, this);
  label->setText(localized(title));
  field_->setPlaceholderText(localized(placeholder));
  field_->setAccessibleName(localized(placeholder));
  field_->setFont(ControlFont{12}.font());
  field_->setToolTip(help ? localized(*help) : QString());
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(5);
  column->addWidget(label);
  column->addWidget(field_);
  field_->setText(text_.get());
  // textEdited, unlike textChanged, is not emitted for setText(), so filling the field writes
  // nothing back.
  connect(field_, &QLineEdit::textEdited, this, [this](const QString& typed) { text_.set(typed); });
}

void LabeledField::refresh() {
  const QString bound = text_.get();
  // Equal text is left alone because setText() would move the cursor and clear the undo history.
  if (field_->text() != bound && !field_->hasFocus()) field_->setText(bound);
}

}  // namespace qv
