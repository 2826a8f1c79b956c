#pragma once
// The page of the studio tab: the sidebar, the stage column and the live inspector
// side by side, over the output dock.
//
// Thread: main.

#include "app/dock/OutputDock.h"
#include "app/stage/ProgramPreview.h"
#include "app/stage/StageDragOverlay.h"

#include <QWidget>

namespace qv {

class InspectorView;
class SidebarView;
class StageColumn;
class StudioEngine;

// The engine's parts the output dock shows and drives.
OutputDock::Parts outputDockParts(StudioEngine& engine);
// The engine's parts the program preview shows, and its drag layer.
ProgramPreview::Parts programPreviewParts(StudioEngine& engine);
// The engine's parts the stage drag layer shows and edits.
StageDragOverlay::Parts stageDragOverlayParts(StudioEngine& engine);

class StudioView : public QWidget {
 public:
  explicit StudioView(StudioEngine& engine, QWidget* parent = nullptr);

  SidebarView* sidebar() const { return sidebar_; }
  StageColumn* stage() const { return stage_; }
  InspectorView* inspector() const { return inspector_; }
  OutputDock* dock() const { return dock_; }

 private:
  SidebarView* sidebar_;
  StageColumn* stage_;
  InspectorView* inspector_;
  OutputDock* dock_;
};

}  // namespace qv
