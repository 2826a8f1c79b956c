#pragma once
// The live inspector on the right of the studio page: a bar of six tab buttons over
// a scrolling area that shows the chosen tab's form. The chosen tab is stored under
// "inspector.tab" (its raw value), so it survives a relaunch and the stage can turn
// it to the overlays when an overlay is clicked. A switch destroys the old form and
// builds the new one from the stage document's current settings.
//
// The composition root of the inspector: the only view here that knows the
// engine, handing each form the document and the live parts it needs.
//
// Thread: main; follows writes of "inspector.tab" from anywhere in the program.

#include "app/controls/SurfacePanel.h"
#include "app/inspector/CameraInspector.h"
#include "app/inspector/OverlayEditor.h"
#include "app/inspector/PresenterInspector.h"
#include "inspector/InspectorTab.h"

#include <array>

class QScrollArea;

namespace qv {

class InspectorTabButton;
class LiveSide;
class StudioEngine;

// The engine's live side as the views read it: made once, a child of the engine.
LiveSide& liveSideOf(StudioEngine& engine);
// What the Cam & Audio, Presenter and Overlays forms reach of the engine.
CameraParts cameraPartsOf(StudioEngine& engine);
PresenterParts presenterPartsOf(StudioEngine& engine);
OverlayActions overlayActionsOf(StudioEngine& engine);

class InspectorView : public SurfacePanel {
 public:
  static constexpr int inspectorWidth = 292;
  static constexpr int barInset = 6;

  explicit InspectorView(StudioEngine& engine, QWidget* parent = nullptr);

  InspectorTab tab() const;
  InspectorTabButton* tabButton(InspectorTab tab) const;
  // The form on show, named after its tab's raw value.
  QWidget* currentPage() const { return form_; }
  QScrollArea* scrollArea() const { return scroll_; }

 private:
  void showStoredTab();
  QWidget* makeForm(InspectorTab tab);

  StudioEngine& engine_;
  std::array<InspectorTabButton*, 6> buttons_{};
  QScrollArea* scroll_;
  QWidget* form_ = nullptr;
  std::optional<InspectorTab> shown_;
};

}  // namespace qv
