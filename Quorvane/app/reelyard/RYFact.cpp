/*
 * Shows one label and value pair in a row, the label translated and the value as given, with the
 * value taking the spare width and wrapping within it.
 */
#include "app/reelyard/RYFact.h"

#include "app/reelyard/RYPalette.h"
#include "app/controls/ToneLabel.h"
#include "platform/Localization.h"

#include <QHBoxLayout>

namespace qv {

RYFact::RYFact(const QString& label, const QString& value, QWidget* parent)
    : QWidget(parent),
      label_(new ToneLabel(RYPalette::secondaryText, {12}, this)),
      value_(new ToneLabel(RYPalette::bodyText, {12}, this)) {
  setObjectName(QStringLiteral("fact"));
  label_->setTextFormat(Qt::PlainText);
  label_->setText(localized(label));
  label_->setAlignment(Qt::AlignLeading | Qt::AlignTop);
  // Set before the text so that a value containing markup is shown character by character and not
  // rendered.
  value_->setTextFormat(Qt::PlainText);
  value_->setText(value);
  value_->setWordWrap(true);
  value_->setAlignment(Qt::AlignTrailing | Qt::AlignTop);
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  row->addWidget(label_, 0, Qt::AlignTop);
  row->addSpacing(8);
  // Top alignment keeps the label level with the first line when the value wraps.
  row->addWidget(value_, 1, Qt::AlignTop);
}

QString RYFact::labelText() const { return label_->text(); }
QString RYFact::valueText() const { return value_->text(); }

}  // namespace qv
