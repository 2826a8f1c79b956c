#pragma once
// An output card of the dock: an OutputCard that reads its look from the live
// parts it shows when one of their signals says they changed, and opens its
// output's secondary actions on a right click. It keeps nothing of their state;
// the look, the click and the menu are worked out from them each time.
//
// Thread: main; the parts' signals arrive on the main thread.

#include "app/controls/OutputCard.h"
#include "app/dock/CardKnob.h"
#include "app/dock/CardLook.h"

#include <QMenu>
#include <QPointer>

#include <functional>
#include <memory>


namespace qv {

class StageDocument;

class DockCard : public OutputCard {
 public:
  // The menu as a right click would open it now; null when it would have no items
  // (then nothing opens).
  virtual std::unique_ptr<QMenu> makeMenu() = 0;
  // The menu a right click opened and that is still up, else null.
  QMenu* openMenu() const { return openMenu_; }

  // Shows the current state.
  virtual void refresh();

 protected:
  // Draws the knob for the current state; see CardKnob::Painter.
  using KnobPainter = std::function<void(QPainter& painter, const QWidget& knob, const QRectF& bounds, double turn)>;

  DockCard(KnobPainter knob, QWidget* parent);

  // Shows the state again on every `signal` of `sender`, whatever it carries.
  template <typename Sender, typename Signal> void refreshOn(const Sender* sender, Signal signal) {
    connect(sender, signal, this, [this] { refresh(); });
  }
  // The settings the card shows: the document's commits.
  void refreshOnSettings(const StageDocument& document);

  virtual CardLook look() const = 0;
  // What a click does.
  virtual void act() = 0;

  void contextMenuEvent(QContextMenuEvent* event) override;

  CardKnob* cardKnob() const { return knob_; }

 private:
  CardKnob* knob_;
  QPointer<QMenu> openMenu_;
};

// A menu item with its hover help, as the dock's menus show them.
QAction* addMenuItem(QMenu& menu, const QString& title, const QString& help);

}  // namespace qv
