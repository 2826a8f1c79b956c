/*
 * Builds the small parts of a form: a title and control on one line, a wrapping hint and two text
 * buttons. The texts passed in are keys, translated while the part is built, and colours come from
 * palette tones. The reset button is the plain text button with its words and action added.
 */
#include "app/controls/InlineRow.h"

#include "app/controls/AppearanceFollow.h"
#include "app/controls/Palette.h"
#include "app/controls/ToneLabel.h"
#include "platform/Localization.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace qv {

InlineRow::InlineRow(const QString& title, std::optional<QString> help, QWidget* control, QWidget* parent)
    : QWidget(parent), title_(new ToneLabel(Palette::textSecondary, ControlFont{12}, this)), control_(control) {
  title_->setText(localized(title));
  title_->setWordWrap(false);
  setToolTip(help ? localized(*help) : QString());
  setMinimumHeight(22);
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(8);
  row->addWidget(title_);
  // Takes up the spare width, which pushes the control to the trailing edge.
  row->addStretch(1);
  // A null control leaves a row with just its title; otherwise the layout makes the control a
  // child of this row, which deletes it with itself.
  if (control_) row->addWidget(control_, 0, Qt::AlignVCenter);
}

QLabel* InlineRow::titleLabel() const { return title_; }

ToneLabel* makeHint(const QString& text, QWidget* parent) {
  auto* hint = new ToneLabel(Palette::textTertiary, ControlFont{11}, parent);
  hint->setText(localized(text));
  // Its height follows its width: a policy set after the wrap would drop that,
  // and a long translation would get the lines it needs at some other width.
  QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Minimum);
  policy.setHeightForWidth(true);
  hint->setSizePolicy(policy);
  hint->setWordWrap(true);
  return hint;
}

QPushButton* makePlainTextButton(const DynamicColor& tone, QWidget* parent) {
  auto* button = new QPushButton(parent);
  button->setFlat(true);
  button->setCursor(Qt::PointingHandCursor);
  button->setFont(ControlFont{11}.font());
  button->setStyleSheet(QStringLiteral("QPushButton { border: none; padding: 0 2px; }"));
  keepTones(*button, {{QPalette::ButtonText, tone}});
  return button;
}

QPushButton* makeSectionResetButton(std::function<void()> action, QWidget* parent) {
  QPushButton* button = makePlainTextButton(Palette::textTertiary, parent);
  button->setText(localized(QStringLiteral("Reset")));
  button->setToolTip(localized(QStringLiteral("Back to defaults")));
  // The button owns the action through this connection. The action must not be empty, since
  // calling an empty std::function throws.
  QObject::connect(button, &QPushButton::clicked, button, [action = std::move(action)] { action(); });
  return button;
}

}  // namespace qv
