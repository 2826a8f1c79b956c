#pragma once
// The layer over the program preview that moves, resizes and selects what is on the stage.
//
// Thread: main.

#include <QWidget>

namespace qv {

class StudioEngine;

class StageDragOverlay : public QWidget {
  Q_OBJECT
 public:
  explicit StageDragOverlay(StudioEngine& engine, QWidget* parent = nullptr);

 private:
  StudioEngine& engine_;
};

}  // namespace qv
