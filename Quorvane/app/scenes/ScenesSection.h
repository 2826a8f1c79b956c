#pragma once
// The scene list at the top of the studio sidebar, with its presets menu.
//
// Thread: main.

#include <QWidget>

namespace qv {

class StudioEngine;

class ScenesSection : public QWidget {
  Q_OBJECT
 public:
  explicit ScenesSection(StudioEngine& engine, QWidget* parent = nullptr);

 private:
  StudioEngine& engine_;
};

}  // namespace qv
