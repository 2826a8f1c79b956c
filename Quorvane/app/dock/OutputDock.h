#pragma once
// The output dock across the bottom of the studio page: record, stream and virtual-camera cards.
//
// Thread: main.

#include <QWidget>

namespace qv {

class StudioEngine;

class OutputDock : public QWidget {
  Q_OBJECT
 public:
  explicit OutputDock(StudioEngine& engine, QWidget* parent = nullptr);

 private:
  StudioEngine& engine_;
};

}  // namespace qv
