/*
 * Lays out one setup step from child widgets and paints the card and the badge behind them by
 * hand. setState() is the single place that changes done_ and highlighted_: it swaps the button
 * for "Allowed", sets the button's tones and requests a repaint, in which paintEvent() works out
 * the same lead condition from the two flags. setGuidance() consults done_ as well, so a finished
 * step never gets its guidance line shown.
 */
#include "app/settings/StepRow.h"

#include "app/controls/ControlFont.h"
#include "app/controls/LiteralText.h"
#include "app/controls/Palette.h"
#include "app/controls/SymbolIcon.h"
#include "app/controls/ToneButton.h"
#include "app/controls/ToneLabel.h"
#include "platform/Localization.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace qv {
namespace {

constexpr int kBadge = 28;
constexpr DynamicColor doneBadge = Palette::dynamic(0xD3D8E1, 1, 0x2A303B, 1);
constexpr DynamicColor badgeRing = Palette::dynamic(0x9AA3B4, 1, 0x5A6578, 1);
constexpr DynamicColor muted = Palette::textSecondary;

}  // namespace

// look_ is declared before button_ and so is initialised first; the button's title has to come
// from look_, because the parameter has been moved from by then.
StepRow::StepRow(Look look, std::function<void()> action, QWidget* parent)
    : QWidget(parent),
      look_(std::move(look)),
      button_(new ToneButton(literalText(localized(look_.actionTitle)), Palette::textPrimary, Palette::control, this)),
      allowed_(new ToneLabel(muted, {12}, this)),
      guidance_(new ToneLabel(Palette::amber, {11.5}, this)) {
  setObjectName(QStringLiteral("step%1").arg(look_.number));
  auto* row = new QHBoxLayout(this);
  // The left margin keeps clear the space where paintEvent() draws the badge: 16 to its edge, 28
  // for the badge and 14 of gap, 58 in all. The 16 is repeated there, so change both together.
  row->setContentsMargins(16 + kBadge + 14, 14, 16, 14);
  row->setSpacing(14);
  auto* texts = new QVBoxLayout;
  texts->setSpacing(3);
  auto* title = new QLabel(localized(look_.title), this);
  title->setFont(ControlFont{14, QFont::DemiBold}.font());
  auto* detail = new ToneLabel(muted, {12.5}, this);
  detail->setText(localized(look_.detail));
  detail->setWordWrap(true);
  guidance_->setWordWrap(true);
  guidance_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  guidance_->hide();
  texts->addWidget(title);
  texts->addWidget(detail);
  texts->addWidget(guidance_);
  row->addLayout(texts, 1);
  allowed_->setText(localized(QStringLiteral("Allowed")));
  row->addWidget(allowed_);
  // The choice is made on the untranslated title, and only exactly "Install" gets the camera text.
  // Comparing the translated title would fail in other languages.
  button_->setToolTip(localized(look_.actionTitle == QLatin1String("Install")
                                    ? QStringLiteral("Install the camera extension. Quorvane will tell you what this "
                                                     "computer needs for it")
                                    : QStringLiteral("Check this permission. Quorvane tells you what to change if this "
                                                     "computer withholds it")));
  // Inside a dialog a push button is otherwise an auto-default one, which Return can trigger.
  button_->setAutoDefault(false);
  // The action is called without a check, so it must not be an empty function.
  connect(button_, &QPushButton::clicked, this, [action = std::move(action)] { action(); });
  row->addWidget(button_);
  setState(false, false);
}

// Finishing a step hides the guidance but keeps its text. Going back to not done doesn't bring it
// back; that takes another setGuidance().
void StepRow::setState(bool done, bool highlighted) {
  done_ = done;
  highlighted_ = highlighted;
  allowed_->setVisible(done);
  button_->setVisible(!done);
  if (done) guidance_->hide();
  // The step to do next has the accent's prominent button.
  const bool lead = highlighted && !done;
  button_->setTones(lead ? Palette::onAccent : Palette::textPrimary, lead ? Palette::accent : Palette::control);
  update();
}

void StepRow::setGuidance(const QString& text) {
  guidance_->setText(text);
  guidance_->setVisible(!text.isEmpty() && !done_);
}

// isVisible() is also false while a parent is hidden, so the result is empty until the row is
// really on screen.
QString StepRow::guidance() const { return guidance_->isVisible() ? guidance_->text() : QString(); }

void StepRow::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const bool lead = highlighted_ && !done_;
  const bool dark = appearanceOf(QWidget::palette()) == Appearance::dark;
  // Half a pixel of inset puts the centre of the 1-wide border on pixel centres: a width of 100
  // runs from 0.5 to 99.5, which keeps the line sharp and inside the widget.
  const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  QColor fill = lead ? Palette::accent.resolve(*this) : Palette::surface.resolve(*this);
  if (lead) fill.setAlphaF(0.10);
  p.setBrush(fill);
  QColor border;
  if (lead) {
    border = Palette::accent.resolve(*this);
    border.setAlphaF(0.55);
  } else {
    // A light appearance gets one and a half times the opacity: an optional step has 0.14 on dark
    // and 0.21 on light, a required one 0.06 and 0.09.
    const double a = look_.optional ? 0.14 : 0.06;
    border = dark ? QColor(255, 255, 255) : QColor(0x0B, 0x10, 0x20);
    border.setAlphaF(dark ? a : std::min(1.5 * a, 1.0));
  }
  QPen pen(border, 1);
  if (look_.optional && !done_) pen.setDashPattern({4, 4});
  p.setPen(pen);
  p.drawRoundedRect(box, 12, 12);

  // Centred vertically: a row 60 high puts the top at (60 - 28) / 2 = 16.
  const QRectF badge(16, (height() - kBadge) / 2.0, kBadge, kBadge);
  if (done_) {
    p.setPen(Qt::NoPen);
    p.setBrush(doneBadge.resolve(*this));
    p.drawEllipse(badge);
    const QPixmap check = symbolPixmap(QStringLiteral("checkmark"), 14, Palette::textBody.resolve(*this), devicePixelRatioF());
    // 7 is half the symbol's size of 14, which centres it. The return after it keeps the number
    // from being drawn over the checkmark.
    p.drawPixmap(QPointF(badge.center().x() - 7, badge.center().y() - 7), check);
    return;
  }
  if (lead) {
    p.setPen(Qt::NoPen);
    p.setBrush(Palette::accent.resolve(*this));
  } else {
    p.setPen(QPen(badgeRing.resolve(*this), 1));
    p.setBrush(Qt::NoBrush);
  }
  p.drawEllipse(badge.adjusted(0.5, 0.5, -0.5, -0.5));
  p.setPen(lead ? Palette::onAccent.resolve(*this) : muted.resolve(*this));
  p.setFont(ControlFont{12.5, QFont::Normal, true}.font());
  p.drawText(badge, Qt::AlignCenter, QString::number(look_.number));
}

}  // namespace qv
