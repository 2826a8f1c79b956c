#pragma once
// An output card of the dock: an OutputCard that reads its look from the engine on
// every published change and opens its output's secondary actions on a right click.
// It keeps nothing of the engine's state; the look, the click and the menu are
// worked out from the engine each time.
//
// Thread: main; the engine's signals arrive on the main thread.

#include "app/controls/OutputCard.h"
#include "app/dock/CardKnob.h"
#include "app/dock/CardLook.h"

#include <QMenu>
#include <QPointer>

#include <memory>


namespace qv {

class StudioEngine;

class DockCard : public OutputCard {
 public:
  // The menu as a right click would open it now; null when it would have no items
  // (then nothing opens).
  virtual std::unique_ptr<QMenu> makeMenu() = 0;
  // The menu a right click opened and that is still up, else null.
  QMenu* openMenu() const { return openMenu_; }

  // Shows the engine's current state.
  virtual void refresh();

 protected:
  // Draws the knob for the engine's state; see CardKnob::Painter.
  using KnobPainter = void (*)(const StudioEngine& engine, QPainter& painter, const QWidget& knob,
                               const QRectF& bounds, double turn);

  DockCard(StudioEngine& engine, KnobPainter knob, QWidget* parent);

  virtual CardLook look() const = 0;
  // What a click does.
  virtual void act() = 0;

  void contextMenuEvent(QContextMenuEvent* event) override;

  CardKnob* cardKnob() const { return knob_; }
  StudioEngine& engine_;

 private:
  CardKnob* knob_;
  QPointer<QMenu> openMenu_;
};

// A menu item with its hover help, as the dock's menus show them.
QAction* addMenuItem(QMenu& menu, const QString& title, const QString& help);

}  // namespace qv
