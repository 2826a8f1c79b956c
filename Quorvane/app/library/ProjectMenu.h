#pragma once
// The title bar's project menu: the current project's name on a flat button whose
// menu creates, opens, saves, saves under another name or renames the project.
// The dialogs are asked of the engine; the window shows them.
//
// Thread: main; the name follows the engine's changes.

#include <QToolButton>

namespace qv {

class StudioEngine;

class ProjectMenu : public QToolButton {
 public:
  explicit ProjectMenu(StudioEngine& engine, QWidget* parent = nullptr);

 private:
  void refresh();

  StudioEngine& engine_;
};

}  // namespace qv
