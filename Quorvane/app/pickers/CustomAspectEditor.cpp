/*
 * Builds the ratio form and moves values between its text fields and the two bound numbers. "Set",
 * Return and the presets all end in apply(), which has appliedRatio read the texts and writes the
 * bindings only when that yields a ratio. Nothing here listens to the bindings, so after a change
 * made elsewhere the caller has to run fillFields() to show it.
 */
#include "app/pickers/CustomAspectEditor.h"

#include "app/controls/ControlFont.h"
#include "app/controls/LiteralText.h"
#include "app/controls/Palette.h"
#include "app/controls/ToneLabel.h"
#include "inspector/StageShapeText.h"
#include "platform/Localization.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>

namespace qv {

namespace {

// The buttons appear in this order. All lie inside the range the hint states: the widest is 2.35:1
// and the tallest, 4:5, is 0.8.
constexpr std::array<RatioParts, 5> presetRatios{{{21, 9}, {2, 1}, {5, 4}, {4, 5}, {2.35, 1}}};

// The untranslated `name` becomes the object name, so finding the field by it does not depend on
// the language; the placeholder and accessible name show its translation.
QLineEdit* partField(const QString& name, const QString& help, QWidget* parent) {
  auto* field = new QLineEdit(parent);
  field->setObjectName(name);
  field->setPlaceholderText(localized(name));
  field->setAccessibleName(localized(name));
  field->setToolTip(localized(help));
  field->setFixedWidth(56);
  return field;
}

}  // namespace

CustomAspectEditor::CustomAspectEditor(Binding<double> width, Binding<double> height, QWidget* parent)
    : QWidget(parent),
      width_(std::move(width)),
      height_(std::move(height)),
      widthField_(partField(QStringLiteral(QV_TEXT("Width")), QStringLiteral(QV_TEXT("Width part of the ratio, e.g. 21")), this)),
      heightField_(partField(QStringLiteral(QV_TEXT("Height")), QStringLiteral(QV_TEXT("Height part of the ratio, e.g. 9")), this)),
      set_(new QPushButton(literalText(localized(QStringLiteral("Set"))), this)) {
  setFixedWidth(editorWidth);
  auto* title = new ToneLabel(Palette::textPrimary, ControlFont{13, QFont::DemiBold}, this);
  title->setText(localized(QStringLiteral("Custom shape")));
  // A default button answers Return by itself only inside a dialog. This editor is a plain widget,
  // so the fields' returnPressed signals are connected to the button below.
  set_->setDefault(true);
  set_->setToolTip(localized(QStringLiteral("Use this ratio for the stage")));
  auto* parts = new QHBoxLayout;
  parts->setSpacing(6);
  parts->addWidget(widthField_);
  // Semibold: the two dots of a regular colon are too small to carry its ink.
  auto* colon = new ToneLabel(Palette::textPrimary, ControlFont{13, QFont::DemiBold}, this);
  colon->setText(localized(QStringLiteral(":")));
  parts->addWidget(colon);
  parts->addWidget(heightField_);
  parts->addWidget(set_);
  parts->addStretch(1);
  auto* presets = new QHBoxLayout;
  presets->setSpacing(6);
  for (const RatioParts& preset : presetRatios) {
    const QString ratio = localizedFormat(QStringLiteral("%1$@:%2$@"),
                                          {ratioPartText(preset.width), ratioPartText(preset.height)});
    auto* button = new QPushButton(ratio, this);
    button->setFont(ControlFont{10}.font());
    button->setToolTip(localized(localizedFormat(QStringLiteral("Use %1$@:%2$@"),
                                                 {ratioPartText(preset.width), ratioPartText(preset.height)})));
    connect(button, &QPushButton::clicked, this, [this, preset] { applyPreset(preset.width, preset.height); });
    presets->addWidget(button);
    presets_.push_back(button);
  }
  auto* hint = new ToneLabel(Palette::textSecondary, ControlFont{11}, this);
  hint->setText(localized(QStringLiteral("Ratios between 1:4 and 4:1. The short side keeps your 1080p or 4K setting.")));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(14, 14, 14, 14);
  column->setSpacing(10);
  column->addWidget(title);
  column->addLayout(parts);
  column->addLayout(presets);
  column->addWidget(hint);
  connect(set_, &QPushButton::clicked, this, &CustomAspectEditor::apply);
  // Return in either field is the default button's press.
  connect(widthField_, &QLineEdit::returnPressed, set_, &QPushButton::click);
  connect(heightField_, &QLineEdit::returnPressed, set_, &QPushButton::click);
  fillFields();
}

// Replaces whatever was typed with the bound values and writes no binding.
void CustomAspectEditor::fillFields() {
  widthField_->setText(ratioPartText(width_.get()));
  heightField_->setText(ratioPartText(height_.get()));
}

void CustomAspectEditor::apply() {
  const auto parts = appliedRatio(widthField_->text(), heightField_->text(), {width_.get(), height_.get()});
  // Without a usable ratio both the bindings and the typed texts stay as they are, so the user can
  // correct them.
  if (!parts) return;
  // Two separate writes: going from 21:9 to 4:5, whoever reads both bindings in between can see
  // 4:9.
  width_.set(parts->width);
  height_.set(parts->height);
}

// The preset goes through the fields' text rather than straight to the bindings, so the fields
// show it and it passes the same check as typed input. What ratioPartText writes must therefore be
// readable by appliedRatio, 2.35 included.
void CustomAspectEditor::applyPreset(double width, double height) {
  widthField_->setText(ratioPartText(width));
  heightField_->setText(ratioPartText(height));
  apply();
}

}  // namespace qv
