#pragma once
// One row of an overlay list: the eye that shows or hides the overlay, its kind's
// symbol and its label, on a highlighted plate while it is the selection. A click
// on the row selects it, or clears the selection when it is selected already; a
// secondary click opens its menu (Duplicate, Bring Forward, Send Backward, the
// move to the other list, Delete). Every action goes to the stage document by
// the row's id, so a row whose overlay has gone changes nothing.
//
// Thread: main.

#include "model/StageOverlay.h"

#include <QWidget>

class QMenu;

namespace qv {

class GlyphButton;
class StageDocument;
class ToneLabel;

class OverlayRow : public QWidget {
 public:
  static constexpr int rowHeight = 28;

  OverlayRow(StageDocument& document, const StageOverlay& overlay, bool global, bool selected,
             QWidget* parent = nullptr);

  QUuid id() const { return id_; }
  bool isSelected() const { return selected_; }
  GlyphButton* eye() const { return eye_; }
  ToneLabel* label() const { return label_; }
  // The row's menu, built afresh; the caller owns it.
  QMenu* makeMenu(QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void duplicate();

  StageDocument& document_;
  QUuid id_;
  bool global_;
  bool selected_;
  GlyphButton* eye_;
  ToneLabel* label_;
};

}  // namespace qv
