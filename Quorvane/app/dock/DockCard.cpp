#include "app/dock/DockCard.h"

#include "app/controls/LiteralText.h"
#include "engine/StudioEngine.h"
#include "platform/Localization.h"

#include <QContextMenuEvent>
#include <QMenu>

namespace qv {

DockCard::DockCard(StudioEngine& engine, KnobPainter knob, QWidget* parent)
    : OutputCard({}, [this] { act(); },
                 new CardKnob([&engine, knob](QPainter& painter, const QWidget& view, const QRectF& bounds,
                                              double turn) { knob(engine, painter, view, bounds, turn); }),
                 parent),
      engine_(engine) {
  knob_ = static_cast<CardKnob*>(OutputCard::knob());
  // The outputs' states and the settings; the take's clock is the record card's own.
  for (auto signal : {&StudioEngine::changed, &StudioEngine::settingsChanged})
    connect(&engine_, signal, this, [this] { refresh(); });
}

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
