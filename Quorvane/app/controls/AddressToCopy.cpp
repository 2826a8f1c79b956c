/*
 * Lays out the sentence, the read-only field and the Copy button, and shows or hides them as one.
 * setAddress() is the single input: it fills the field and decides the visibility, and the button
 * copies whatever the field holds at that moment.
 */
#include "app/controls/AddressToCopy.h"

#include "app/controls/ControlFont.h"
#include "platform/Localization.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qv {

AddressToCopy::AddressToCopy(QWidget* parent)
    : QWidget(parent),
      said_(new QLabel(localized(QStringLiteral("No web browser opened on this computer. Copy this address into a "
                                                "browser to sign in:")),
                       this)),
      field_(new QLineEdit(this)),
      copy_(new QPushButton(localized(QStringLiteral("Copy")), this)) {
  setObjectName(QStringLiteral("addressToCopy"));
  field_->setObjectName(QStringLiteral("addressField"));
  copy_->setObjectName(QStringLiteral("copyAddress"));
  said_->setWordWrap(true);
  said_->setFont(ControlFont{11.5}.font());
  field_->setReadOnly(true);
  field_->setFont(ControlFont{11.5}.font());
  copy_->setToolTip(localized(QStringLiteral("Copy the address")));
  connect(copy_, &QPushButton::clicked, this, [this] {
    QApplication::clipboard()->setText(field_->text());
    // The selection shows the user which text was copied.
    field_->selectAll();
  });
  auto* fieldRow = new QHBoxLayout;
  fieldRow->setContentsMargins(0, 0, 0, 0);
  fieldRow->setSpacing(8);
  fieldRow->addWidget(field_, 1);
  fieldRow->addWidget(copy_);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(6);
  column->addWidget(said_);
  column->addLayout(fieldRow);
  // Starts hidden, as no address has been set yet.
  setVisible(false);
}

void AddressToCopy::setAddress(const std::optional<QUrl>& address) {
  const QString text = address ? address->toString(QUrl::FullyEncoded) : QString();
  // Setting the same address again leaves the user's selection and cursor alone.
  if (field_->text() != text) {
    field_->setText(text);
    // Setting the text puts the cursor at its end, which would scroll a long address past its
    // beginning.
    field_->setCursorPosition(0);
  }
  setVisible(address.has_value());
}

}  // namespace qv
