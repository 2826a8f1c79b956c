/*
 * Draws a push button's frame in the current style and, centred on it, either a reload symbol or a
 * child spinner. setLoading switches between the two and disables the button meanwhile.
 */
#include "app/reelyard/RYRefreshButton.h"

#include "app/controls/SymbolIcon.h"
#include "app/reelyard/RYPalette.h"
#include "app/stage/BusySpinner.h"
#include "platform/Localization.h"

#include <QEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace qv {

namespace {
constexpr int box = 16;
}

RYRefreshButton::RYRefreshButton(QWidget* parent) : QPushButton(parent), spinner_(new BusySpinner(this)) {
  setObjectName(QStringLiteral("reelyardRefresh"));
  // Keeps Return in a dialog from pressing this button by default.
  setAutoDefault(false);
  setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
  setAccessibleName(localized(QStringLiteral("Refresh")));
  setToolTip(localized(QStringLiteral("Reload your Reelyard projects from Drovik (Ctrl+R)")));
  setIconSize({box, box});
  spinner_->setFixedSize(box, box);
  spinner_->setAttribute(Qt::WA_TransparentForMouseEvents);
  spinner_->hide();
  setMinimumWidth(box + 20);
}

void RYRefreshButton::setLoading(bool loading) {
  if (loading == loading_) return;
  loading_ = loading;
  setEnabled(!loading);
  spinner_->setVisible(loading);
  placeSpinner();
  update();
}

void RYRefreshButton::resizeEvent(QResizeEvent* event) {
  QPushButton::resizeEvent(event);
  placeSpinner();
}

// The same integer arithmetic as for the symbol in paintEvent, so the two swap on the same pixels:
// in a 40 × 28 button both start at 12, 6.
void RYRefreshButton::placeSpinner() { spinner_->move((width() - box) / 2, (height() - box) / 2); }

void RYRefreshButton::changeEvent(QEvent* event) {
  QPushButton::changeEvent(event);
  // The symbol takes its colour from the palette, so it has to be redrawn.
  if (event->type() == QEvent::PaletteChange) update();
}

void RYRefreshButton::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  // Text and icon are emptied so that the style draws only the button itself, with its pressed,
  // focused and disabled looks.
  option.text.clear();
  option.icon = QIcon();
  painter.drawControl(QStyle::CE_PushButton, option);
  if (loading_) return;  // the spinner alone
  const QPixmap symbol =
      symbolPixmap(QStringLiteral("arrow.clockwise"), box, palette().color(QPalette::ButtonText), devicePixelRatioF());
  painter.drawPixmap((width() - box) / 2, (height() - box) / 2, symbol);
}

}  // namespace qv
