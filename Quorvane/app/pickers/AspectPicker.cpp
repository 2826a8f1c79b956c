#include "app/pickers/AspectPicker.h"

#include "app/controls/LiteralText.h"
#include "platform/Enum.h"
#include "platform/Localization.h"

#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>

#include <utility>

namespace qv {

QString aspectLabel(StageAspect aspect) {
  switch (aspect) {
    case StageAspect::landscape: return QStringLiteral("16:9");
    case StageAspect::portrait: return QStringLiteral("9:16");
    case StageAspect::square: return QStringLiteral("1:1");
    case StageAspect::standard: return QStringLiteral("4:3");
    case StageAspect::standardPortrait: return QStringLiteral("3:4");
    case StageAspect::custom: return localized(QStringLiteral("Custom"));
  }
  return {};
}

namespace {

QDoubleSpinBox* termBox(QWidget* parent) {
  auto* box = new QDoubleSpinBox(parent);
  box->setRange(AspectPicker::minimumTerm, AspectPicker::maximumTerm);
  box->setDecimals(2);
  return box;
}

}  // namespace

AspectPicker::AspectPicker(Binding<StageAspect> aspect, Binding<double> customWidth, Binding<double> customHeight,
                           double height, QWidget* parent)
    : QWidget(parent),
      aspect_(std::move(aspect)),
      customWidth_(std::move(customWidth)),
      customHeight_(std::move(customHeight)),
      button_(new QPushButton(this)),
      editor_(new QWidget(this)),
      widthBox_(termBox(editor_)),
      heightBox_(termBox(editor_)) {
  // The editor opens beside the button, so the picker keeps the header's height.
  auto* line = new QHBoxLayout(this);
  line->setContentsMargins(0, 0, 0, 0);
  line->setSpacing(6);
  line->addStretch(1);
  line->addWidget(editor_);
  button_->setFixedHeight(static_cast<int>(height));
  button_->setToolTip(localized(QStringLiteral("Stage shape")));
  auto* menu = new QMenu(button_);
  for (const auto& c : EnumTraits<StageAspect>::cases) {
    const StageAspect value = c.value;
    menu->addAction(literalText(aspectLabel(value)), this, [this, value] { choose(value); });
  }
  button_->setMenu(menu);
  line->addWidget(button_);

  auto* row = new QHBoxLayout(editor_);
  row->setContentsMargins(0, 0, 0, 0);
  row->addWidget(widthBox_);
  row->addWidget(new QLabel(QStringLiteral(":"), editor_));
  row->addWidget(heightBox_);
  auto* done = new QPushButton(literalText(localized(QStringLiteral("Done"))), editor_);
  row->addWidget(done);
  connect(widthBox_, &QDoubleSpinBox::valueChanged, this, [this](double v) {
    customWidth_.set(v);
    refresh();
  });
  connect(heightBox_, &QDoubleSpinBox::valueChanged, this, [this](double v) {
    customHeight_.set(v);
    refresh();
  });
  connect(done, &QPushButton::clicked, this, [this] { setEditingCustom(false); });
  setEditingCustom(false);
}

QString AspectPicker::currentLabel() const {
  if (aspect_.get() != StageAspect::custom) return aspectLabel(aspect_.get());
  return QString::number(customWidth_.get(), 'g', 6) + QLatin1Char(':') + QString::number(customHeight_.get(), 'g', 6);
}

void AspectPicker::choose(StageAspect aspect) {
  aspect_.set(aspect);
  setEditingCustom(aspect == StageAspect::custom);
}

void AspectPicker::setEditingCustom(bool editing) {
  editingCustom_ = editing;
  editor_->setVisible(editing);
  refresh();
}

void AspectPicker::refresh() {
  button_->setText(literalText(currentLabel()));
  const QSignalBlocker blockWidth(widthBox_), blockHeight(heightBox_);
  widthBox_->setValue(customWidth_.get());
  heightBox_->setValue(customHeight_.get());
}

}  // namespace qv
