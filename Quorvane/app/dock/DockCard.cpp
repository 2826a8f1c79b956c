/*
 * Turns a signal from a live part into a fresh look: refreshOn() leads to refresh(), which asks
 * the derived card's look() and hands the result to the content, the accessible name, the tooltip
 * and the knob.
 */
#include "app/dock/DockCard.h"

#include "app/controls/LiteralText.h"
#include "model/StageDocument.h"
#include "platform/Localization.h"

#include <QContextMenuEvent>
#include <QMenu>

namespace qv {

// look() is still pure virtual here, so the derived constructor has to make the first refresh()
// call.
DockCard::DockCard(KnobPainter knob, QWidget* parent)
    : OutputCard({}, [this] { act(); }, new CardKnob(std::move(knob)), parent) {
  knob_ = static_cast<CardKnob*>(OutputCard::knob());
}

void DockCard::refreshOnSettings(const StageDocument& document) { refreshOn(&document, &StageDocument::changed); }

void DockCard::refresh() {
  const CardLook shown = look();
  setContent(shown.content);
  // After the content, which names the card by its title.
  setAccessibleName(localized(shown.accessibilityLabel));
  setToolTip(shown.help);
  knob_->update();
}

void DockCard::contextMenuEvent(QContextMenuEvent* event) {
  event->accept();
  if (openMenu_) openMenu_->close();
  std::unique_ptr<QMenu> menu = makeMenu();
  if (!menu) return;
  // The menu deletes itself on close, and the QPointer then turns null.
  menu->setAttribute(Qt::WA_DeleteOnClose);
  openMenu_ = menu.release();
  openMenu_->popup(event->globalPos());
}

QAction* addMenuItem(QMenu& menu, const QString& title, const QString& help) {
  QAction* action = menu.addAction(literalText(localized(title)));
  action->setToolTip(localized(help));
  menu.setToolTipsVisible(true);
  return action;
}

}  // namespace qv
