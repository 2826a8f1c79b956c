/*
 * Builds the dialog from top to bottom out of the given content and creates the message and field
 * widgets only when there is something for them. Typed text goes straight to the caller's binding,
 * while the buttons only set the dialog's result.
 */
#include "app/scenes/SceneAlert.h"

#include "platform/Localization.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qv {

SceneAlert::SceneAlert(Content content, QWidget* parent) : QDialog(parent) {
  setWindowTitle(content.title);
  auto* layout = new QVBoxLayout(this);
  // An alert is as big as its words: made any smaller, its wrapped lines would be
  // cut, since a window's least height does not follow its width.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  title_ = new QLabel(content.title, this);
  QFont bold = title_->font();
  bold.setBold(true);
  title_->setFont(bold);
  title_->setWordWrap(true);
  layout->addWidget(title_);
  if (!content.message.isEmpty()) {
    message_ = new QLabel(content.message, this);
    message_->setWordWrap(true);
    layout->addWidget(message_);
  }
  if (content.field) {
    field_ = new QLineEdit(this);
    field_->setPlaceholderText(localized(content.field->label));
    field_->setAccessibleName(localized(content.field->label));
    if (!content.field->help.isEmpty()) field_->setToolTip(localized(content.field->help));
    // Filled before the signal is connected, so showing the initial text doesn't call the caller's
    // setter.
    field_->setText(content.field->text.get());
    // Every edit is written at once, so Cancel doesn't take back what was typed. The lambda holds
    // its own copy of the setter, because `content` ends with the constructor.
    connect(field_, &QLineEdit::textChanged, this, [set = content.field->text.set](const QString& text) { set(text); });
    layout->addWidget(field_);
  }
  auto* buttons = new QDialogButtonBox(this);
  confirm_ = buttons->addButton(localized(content.confirm), QDialogButtonBox::AcceptRole);
  cancel_ = buttons->addButton(localized(QStringLiteral("Cancel")), QDialogButtonBox::RejectRole);
  // Enter confirms, also from within the text field.
  confirm_->setDefault(true);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
}

QString SceneAlert::title() const { return title_->text(); }

// An alert built without a message has no label, hence the null check.
QString SceneAlert::message() const { return message_ ? message_->text() : QString(); }

}  // namespace qv
