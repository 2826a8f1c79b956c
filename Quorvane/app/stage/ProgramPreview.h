#pragma once
// The program picture in the stage column, framed by state, with the drag layer, HUD and call banner over it.
//
// Thread: main.

#include <QWidget>

namespace qv {

class StudioEngine;

class ProgramPreview : public QWidget {
  Q_OBJECT
 public:
  explicit ProgramPreview(StudioEngine& engine, QWidget* parent = nullptr);

 private:
  StudioEngine& engine_;
};

}  // namespace qv
