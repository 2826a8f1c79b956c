/*
 * Builds one row whose look follows two inputs, the granted flag and the appearance in use.
 * setGranted stores the flag and swaps the controls on the right, while an appearance switch only
 * redraws the symbol from the stored flag. The click handler fills in the amber advice below the
 * row.
 */
#include "app/settings/PermissionLine.h"

#include "app/controls/AppearanceFollow.h"
#include "app/controls/ControlFont.h"
#include "app/controls/LiteralText.h"
#include "app/controls/Palette.h"
#include "app/controls/SymbolIcon.h"
#include "app/controls/ToneLabel.h"
#include "platform/Localization.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace qv {
namespace {

// Both pointers refer to string literals, so copies stay valid; the texts are untranslated and go
// through localized where they are shown.
struct LineText {
  const char* title;
  const char* detail;
};

LineText textOf(PermissionKind kind) {
  switch (kind) {
    case PermissionKind::screen: return {QV_TEXT("Screen Recording"), QV_TEXT("To capture your display or a window")};
    case PermissionKind::camera: return {"Camera", QV_TEXT("For your face on the stage")};
    case PermissionKind::microphone: return {QV_TEXT("Microphone"), QV_TEXT("For your voice")};
    case PermissionKind::accessibility:
      return {QV_TEXT("Accessibility"), QV_TEXT("Optional: clicks, keystrokes, Alt zoom, Esc while drawing")};
  }
  return {"", ""};
}

}  // namespace

PermissionLine::PermissionLine(PermissionKind kind, QWidget* parent)
    : QWidget(parent),
      kind_(kind),
      symbol_(new QLabel(this)),
      allow_(new QPushButton(literalText(localized(QString::fromUtf8("Allow…"))), this)),
      allowed_(new ToneLabel(Palette::textTertiary, {11.5}, this)),
      guidance_(new ToneLabel(Palette::amber, {11}, this)) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(4);
  auto* row = new QHBoxLayout;
  row->setSpacing(10);
  symbol_->setFixedSize(18, 18);
  auto* texts = new QVBoxLayout;
  texts->setSpacing(1);
  // The qualifier is needed because the local label of the same name is already in scope inside
  // its own initializer.
  auto* title = new QLabel(this->title(), this);
  title->setFont(ControlFont{12.5}.font());
  auto* detail = new ToneLabel(Palette::textTertiary, {11}, this);
  detail->setText(localized(QString::fromUtf8(textOf(kind).detail)));
  texts->addWidget(title);
  texts->addWidget(detail);
  allowed_->setText(localized(QStringLiteral("Allowed")));
  allow_->setToolTip(localizedFormat(QStringLiteral("Grant %1$@ access. Shows what to change on this computer"), {this->title()}));
  allow_->setFont(ControlFont{11}.font());
  connect(allow_, &QPushButton::clicked, this, [this] {
    guidance_->setText(permissionGuidance(kind_));
    guidance_->show();
  });
  row->addWidget(symbol_, 0, Qt::AlignVCenter);
  row->addLayout(texts, 1);
  row->addWidget(allowed_);
  row->addWidget(allow_);
  column->addLayout(row);
  guidance_->setWordWrap(true);
  guidance_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  guidance_->hide();
  column->addWidget(guidance_);
  // Puts the controls in a definite state before the first answer: without it both the label and
  // the button would show at once.
  setGranted(false);
  followAppearance(*symbol_, [this](Appearance appearance) { showSymbol(appearance); });
}

QString PermissionLine::title() const { return localized(QString::fromUtf8(textOf(kind_).title)); }

void PermissionLine::setGranted(bool granted) {
  granted_ = granted;
  showSymbol(appearanceAround(*symbol_));
  allowed_->setVisible(granted);
  allow_->setVisible(!granted);
  // A refusal leaves the advice alone, so the user can still read or copy it while the state is
  // checked again.
  if (granted) guidance_->hide();
}

void PermissionLine::showSymbol(Appearance appearance) {
  const QString symbol = granted_ ? QStringLiteral("checkmark.circle.fill") : QStringLiteral("exclamationmark.circle");
  // The device pixel ratio is passed so the 16 point symbol stays sharp on scaled screens.
  symbol_->setPixmap(symbolPixmap(symbol, 16, (granted_ ? Palette::green : Palette::amber).resolve(appearance),
                                  devicePixelRatioF()));
}

// isVisible is also false while a parent is hidden, so advice that was opened reads as empty until
// the page shows again.
QString PermissionLine::guidance() const { return guidance_->isVisible() ? guidance_->text() : QString(); }

}  // namespace qv
