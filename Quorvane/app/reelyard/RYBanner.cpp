/*
 * Draws a rounded, tinted strip with a warning mark, a message and, when a callback is given, a
 * dismiss button. Dismissing only runs that callback; the banner neither hides nor deletes itself.
 * Action buttons can be added afterwards, and it is the caller who connects them.
 */
#include "app/reelyard/RYBanner.h"

#include "app/controls/LiteralText.h"
#include "app/controls/SymbolIcon.h"
#include "app/controls/ToneLabel.h"
#include "app/reelyard/RYPalette.h"
#include "app/reelyard/RYPlainText.h"
#include "platform/Localization.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QToolButton>

#include <utility>

namespace qv {

namespace {

class WarningMark : public QWidget {
 public:
  WarningMark(DynamicColor tint, QWidget* parent) : QWidget(parent), tint_(tint) { setFixedSize(14, 14); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    // The tint is resolved at each paint, so the mark follows a change of appearance.
    painter.drawPixmap(0, 0, symbolPixmap(QStringLiteral("exclamationmark.triangle.fill"), 14, tint_.resolve(*this),
                                          devicePixelRatioF()));
  }

 private:
  DynamicColor tint_;
};

}  // namespace

RYBanner::RYBanner(QString message, DynamicColor tint, std::function<void()> onDismiss, QWidget* parent)
    : QWidget(parent), tint_(tint) {
  row_ = new QHBoxLayout(this);
  row_->setContentsMargins(12, 9, 12, 9);
  row_->setSpacing(10);
  row_->addWidget(new WarningMark(tint, this), 0, Qt::AlignVCenter);
  message_ = verbatim(new ToneLabel(RYPalette::primaryText, {12}, this));
  message_->setObjectName(QStringLiteral("bannerMessage"));
  message_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  // Three lines at most; what is longer is cut.
  message_->setMaximumHeight(3 * QFontMetrics(message_->font()).lineSpacing());
  message_->setText(std::move(message));
  // The stretch gives the message the spare width and keeps the buttons at the far end.
  row_->addWidget(message_, 1);
  row_->addSpacing(8);
  if (onDismiss) {
    dismiss_ = new QToolButton(this);
    dismiss_->setAutoRaise(true);
    dismiss_->setIcon(QIcon(symbolPixmap(QStringLiteral("xmark"), 12, RYPalette::secondaryText.resolve(*this),
                                         devicePixelRatioF())));
    dismiss_->setAccessibleName(localized(QStringLiteral("Dismiss")));
    dismiss_->setToolTip(localized(QStringLiteral("Dismiss this message")));
    connect(dismiss_, &QToolButton::clicked, this, std::move(onDismiss));
    row_->addWidget(dismiss_);
  }
}

QPushButton* RYBanner::addAction(const QString& title) {
  auto* button = new QPushButton(literalText(title), this);
  // Otherwise Return in a dialog could press this button.
  button->setAutoDefault(false);
  QFont small = button->font();
  small.setPointSizeF(small.pointSizeF() * 0.9);
  button->setFont(small);
  // Actions go before the dismiss button, in the order they are added. The mark, message and
  // spacing fill 0 to 2 and dismiss sits at 3: the first action takes 3, dismiss moves to 4, and
  // the second action goes in there.
  row_->insertWidget(dismiss_ ? row_->indexOf(dismiss_) : row_->count(), button);
  return button;
}

void RYBanner::setMessage(const QString& message) { message_->setText(message); }

void RYBanner::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  QPainterPath shape;
  // The one-pixel pen is centred on the path, so the half-pixel inset puts the edge on whole
  // pixels inside the widget.
  shape.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
  QColor fill = tint_.resolve(*this);
  QColor edge = fill;
  // Fill and edge share one colour; these calls replace its own alpha with 10% and 35%.
  fill.setAlphaF(0.1f);
  edge.setAlphaF(0.35f);
  painter.fillPath(shape, fill);
  painter.setPen(QPen(edge, 1));
  painter.drawPath(shape);
}

}  // namespace qv
