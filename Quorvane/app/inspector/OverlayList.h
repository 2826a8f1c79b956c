#pragma once
// One list of the Overlays tab: the scene's overlays or the every-scene ones,
// front-most first, or a hint while it is empty. Rebuilt only when what its rows
// show changes (an edit of a slider elsewhere leaves the rows alone).
//
// Thread: main.

#include "model/StageOverlay.h"

#include <QString>
#include <QWidget>

#include <optional>
#include <vector>

class QVBoxLayout;

namespace qv {

class OverlayRow;
class StageDocument;
class ToneLabel;

class OverlayList : public QWidget {
 public:
  // `empty` is the hint's key.
  OverlayList(StageDocument& document, bool global, const QString& empty, QWidget* parent = nullptr);

  // Shows `overlays` (in stored order: drawn last, listed first) with the
  // selection highlighted.
  void showOverlays(const std::vector<StageOverlay>& overlays, const std::optional<QUuid>& selected);

  const std::vector<OverlayRow*>& rows() const { return rows_; }
  ToneLabel* hint() const { return hint_; }

 private:
  StageDocument& document_;
  bool global_;
  QVBoxLayout* column_;
  ToneLabel* hint_;
  std::vector<OverlayRow*> rows_;
  QString shown_;  // what the rows show, to skip an unchanged rebuild
};

}  // namespace qv
