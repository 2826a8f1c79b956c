/*
 * Builds a vertical stack once, in the constructor: disc, title, optional message and an action
 * row that starts without buttons. addAction() fills that row later and hands each button back, so
 * the caller can connect it. Whether there is a message label is settled at construction, and
 * setMessage() can only change the text of an existing one.
 */
#include "app/reelyard/RYStateView.h"

#include "app/controls/ControlFont.h"
#include "app/controls/LiteralText.h"
#include "app/controls/SymbolIcon.h"
#include "app/controls/ToneLabel.h"
#include "app/reelyard/RYPalette.h"
#include "app/reelyard/RYPlainText.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

namespace qv {

namespace {

// The 64-point disc with the state's symbol.
class IconDisc : public QWidget {
 public:
  IconDisc(QString symbol, DynamicColor tint, QWidget* parent) : QWidget(parent), symbol_(std::move(symbol)), tint_(tint) {
    setFixedSize(64, 64);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(RYPalette::placeholderFill.resolve(*this));
    painter.drawEllipse(QRectF(rect()));
    const int side = 26;
    // Centres the symbol: (64 - 26) / 2 leaves 19 points on each side.
    painter.drawPixmap((width() - side) / 2, (height() - side) / 2,
                       symbolPixmap(symbol_, side, tint_.resolve(*this), devicePixelRatioF()));
  }

 private:
  QString symbol_;
  DynamicColor tint_;
};

}  // namespace

void makeProminent(QPushButton* button) {
  // With both off, a surrounding dialog doesn't pick this button as the one that Return presses.
  button->setDefault(false);
  button->setAutoDefault(false);
  // A plain fill in the accent colour, whatever the style draws buttons with.
  const QColor fill = RYPalette::accentBlue.resolve(*button);
  QColor faded = fill;
  // The disabled look is the same accent at 45 percent opacity. It has to be written with its
  // alpha below, since a plain colour name leaves that out.
  faded.setAlphaF(0.45f);
  button->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; color: %2; border: none; border-radius: 6px;"
                                       " padding: 5px 14px; } QPushButton:disabled { background-color: %3; }")
                            .arg(fill.name(), RYPalette::textOnAccent.resolve(*button).name(),
                                 faded.name(QColor::HexArgb)));
}

RYStateView::RYStateView(QString icon, QString title, std::optional<QString> message, DynamicColor tint,
                         QWidget* parent)
    : QWidget(parent) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(32, 32, 32, 32);
  column->setSpacing(14);
  // Pairs with the stretch at the end of the column: the two share the spare height and keep the
  // content in the middle.
  column->addStretch(1);
  column->addWidget(new IconDisc(std::move(icon), tint, this), 0, Qt::AlignHCenter);
  title_ = verbatim(new ToneLabel(RYPalette::primaryText, {18, QFont::DemiBold}, this));
  title_->setText(title);
  // Full width with centred lines: a wrapping label given an alignment in its
  // layout would get the height of one line.
  title_->setAlignment(Qt::AlignHCenter);
  column->addWidget(title_);
  if (message) {
    message_ = verbatim(new ToneLabel(RYPalette::bodyText, {12.5}, this));
    message_->setObjectName(QStringLiteral("stateMessage"));
    message_->setAlignment(Qt::AlignHCenter);
    message_->setMaximumWidth(400);
    message_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    message_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    message_->setText(*message);
    auto* centred = new QHBoxLayout;
    centred->addStretch(1);
    // The factor of 100 against 1 and 1 gives the message nearly all the width until it reaches
    // its 400 maximum. In a row 636 wide, the remaining 236 is then split between the two sides.
    centred->addWidget(message_, 100);
    centred->addStretch(1);
    column->addLayout(centred);
  }
  column->addSpacing(4);
  actions_ = new QHBoxLayout;
  actions_->setSpacing(10);
  column->addLayout(actions_);
  // Two stretches, with the buttons going in between, keep the row centred.
  actions_->addStretch(1);
  actions_->addStretch(1);
  column->addStretch(1);
}

// Does nothing on a view built without a message; no label is created for it here.
void RYStateView::setMessage(const QString& message) {
  if (message_) message_->setText(message);
}

QPushButton* RYStateView::addAction(const QString& title, bool prominent) {
  auto* button = new QPushButton(literalText(title), this);
  button->setAutoDefault(false);
  if (prominent) makeProminent(button);
  // Inserts just before the closing stretch, so buttons stand in the order they were added: the
  // first goes to index 1, the second to index 2.
  actions_->insertWidget(actions_->count() - 1, button);
  return button;
}

}  // namespace qv
