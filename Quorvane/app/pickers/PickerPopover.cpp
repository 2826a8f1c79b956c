/*
 * Wraps a scrolling column in a popup window and leaves the rows to the caller. To reuse it, empty
 * the column with clear(), add rows, then call showBeside(), which fixes the size and places the
 * popup. Closing it reaches hideEvent(), which runs onHidden.
 */
#include "app/pickers/PickerPopover.h"

#include "app/controls/AppearanceFollow.h"
#include "app/controls/Palette.h"

#include <QLayoutItem>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

namespace qv {

PickerPopover::PickerPopover(QWidget* owner) : QFrame(owner, Qt::Popup) {
  setFrameShape(QFrame::StyledPanel);
  setAutoFillBackground(true);
  keepTones(*this, {{QPalette::Window, Palette::elevated}});
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  scroll_ = new QScrollArea(this);
  scroll_->setWidgetResizable(true);
  scroll_->setFrameShape(QFrame::NoFrame);
  scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  auto* body = new QWidget;
  column_ = new QVBoxLayout(body);
  column_->setContentsMargins(14, 14, 14, 14);
  column_->setSpacing(10);
  scroll_->setWidget(body);
  outer->addWidget(scroll_);
}

void PickerPopover::clear() {
  // takeAt() hands over the item but not its widget, so both are deleted. A row may be a widget or
  // a layout that holds widgets directly.
  while (QLayoutItem* item = column_->takeAt(0)) {
    if (QWidget* w = item->widget()) w->deleteLater();
    if (QLayout* l = item->layout()) {
      while (QLayoutItem* inner = l->takeAt(0)) {
        if (QWidget* w = inner->widget()) w->deleteLater();
        delete inner;
      }
    }
    delete item;
  }
}

void PickerPopover::showBeside(QWidget* anchor, QSize size) {
  setFixedSize(size);
  const QPoint topLeft = anchor->mapToGlobal(QPoint(0, 0));
  QPoint at(topLeft.x() - size.width() - 6, topLeft.y());
  if (const QScreen* screen = anchor->screen()) {
    const QRect room = screen->availableGeometry();
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // requires. A popup wider than the screen then starts at its left edge.
    at.setX(std::clamp(at.x(), room.left(), std::max(room.left(), room.right() - size.width())));
    at.setY(std::clamp(at.y(), room.top(), std::max(room.top(), room.bottom() - size.height())));
  }
  move(at);
  show();
  raise();
}

void PickerPopover::hideEvent(QHideEvent* event) {
  QFrame::hideEvent(event);
  if (onHidden) onHidden();
}

}  // namespace qv
