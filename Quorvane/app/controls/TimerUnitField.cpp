/*
 * Joins a text field, a unit label and two arrow buttons over one bound number. Typing and
 * stepping both write the binding and then refresh, which brings the text and the arrows in line
 * with the stored value. The binding is the single source: the widget holds no number of its own.
 */
#include "app/controls/TimerUnitField.h"

#include "app/controls/Palette.h"
#include "app/controls/ToneLabel.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QLocale>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace qv {

TimerUnitField::TimerUnitField(Binding<int64_t> value, WholeRange range, const QString& unit, QWidget* parent)
    : QWidget(parent),
      value_(std::move(value)),
      range_(range),
      field_(new QLineEdit(this)),
      up_(new QToolButton(this)),
      down_(new QToolButton(this)) {
  field_->setFixedWidth(38);
  field_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  field_->setFont(ControlFont{11}.font());
  auto* unitLabel = new ToneLabel(Palette::textSecondary, ControlFont{11}, this);
  unitLabel->setText(unit);  // verbatim
  unitLabel->setWordWrap(false);
  for (auto [button, arrow] : {std::pair{up_, Qt::UpArrow}, std::pair{down_, Qt::DownArrow}}) {
    button->setArrowType(arrow);
    button->setFixedSize(16, 10);
    button->setAutoRaise(true);
  }
  auto* stepper = new QVBoxLayout;
  stepper->setContentsMargins(0, 0, 0, 0);
  stepper->setSpacing(0);
  stepper->addWidget(up_);
  stepper->addWidget(down_);
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(2);
  row->addWidget(field_);
  row->addWidget(unitLabel);
  row->addLayout(stepper);
  connect(field_, &QLineEdit::editingFinished, this, [this] {
    // Text that gives no number writes nothing, and the next step puts the stored value back in
    // its place.
    if (const auto typed = typedWholeNumber(field_->text(), QLocale(), range_)) value_.set(*typed);
    // The field keeps the focus after Return: it shows what was stored (75 taken as 59) all the same.
    field_->setText(QLocale().toString(static_cast<qlonglong>(value_.get())));
    refresh();
  });
  connect(up_, &QToolButton::clicked, this, [this] { step(1); });
  connect(down_, &QToolButton::clicked, this, [this] { step(-1); });
  refresh();
}

// The base class deletes the field after the binding is gone, and a field losing focus then would
// still call the handler above, which uses it.
TimerUnitField::~TimerUnitField() { field_->disconnect(this); }

void TimerUnitField::step(int64_t by) {
  // With an upper bound of 60, a step up from 60 gives 61 and is stored as 60. The lower bound
  // must not exceed the upper one, as std::clamp requires.
  value_.set(std::clamp(value_.get() + by, range_.lower, range_.upper));
  refresh();
}

void TimerUnitField::refresh() {
  const int64_t value = value_.get();
  // A field with the focus is left alone so that a refresh does not overwrite half-typed text; the
  // editing handler therefore sets the text itself.
  if (!field_->hasFocus()) field_->setText(QLocale().toString(static_cast<qlonglong>(value)));
  up_->setEnabled(value < range_.upper);
  down_->setEnabled(value > range_.lower);
}

}  // namespace qv
