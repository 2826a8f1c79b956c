#pragma once
// The bar under the program preview: next or running take, saving, the saved take's actions.
//
// Thread: main.

#include <QWidget>

namespace qv {

class StudioEngine;

class TakeStrip : public QWidget {
  Q_OBJECT
 public:
  explicit TakeStrip(StudioEngine& engine, QWidget* parent = nullptr);

 private:
  StudioEngine& engine_;
};

}  // namespace qv
