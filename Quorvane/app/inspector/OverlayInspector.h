#pragma once
// The Overlays tab: buttons that add a text, a shape, a picture or GIF, a video
// or a watermark; the overlays of the scene on stage and those on every scene,
// each front-most first; and the editor of the selected overlay below them.
// The selection is the stage document's; every action is one of its edits.
//
// Thread: main.

#include "app/inspector/InspectorForm.h"
#include "app/inspector/OverlayEditor.h"
#include "model/StageOverlay.h"

#include <memory>
#include <optional>
#include <vector>

class QLabel;

namespace qv {

class AddButton;
class AnimatedImageCheck;
class OverlayEditor;
class OverlayFileChooser;
class OverlayList;

class OverlayInspector : public InspectorForm {
 public:
  // Without a chooser the system's open dialog asks for files; without a check
  // picture files are read by the media probe.
  OverlayInspector(StageDocument& document, LiveSide& live, OverlayActions actions,
                   std::shared_ptr<OverlayFileChooser> chooser = {}, std::shared_ptr<AnimatedImageCheck> animated = {},
                   QWidget* parent = nullptr);

  // By title: "Text", "Shape", "Image / GIF", "Video", "Watermark on every scene…".
  AddButton* addButton(const QString& title) const;
  OverlayList* sceneList() const { return sceneList_; }
  OverlayList* everySceneList() const { return everySceneList_; }
  QLabel* sceneName() const { return sceneName_; }
  // The selected overlay's editor, or null.
  OverlayEditor* editor() const { return editor_; }

 protected:
  void showState() override;

 private:
  QWidget* makeAddContent();
  void addMedia(OverlayKind kind);
  void showEditor(const std::optional<StageOverlay>& selected);

  OverlayActions actions_;
  std::shared_ptr<OverlayFileChooser> chooser_;
  std::shared_ptr<AnimatedImageCheck> animated_;
  std::vector<AddButton*> addButtons_;
  OverlayList* sceneList_ = nullptr;
  OverlayList* everySceneList_ = nullptr;
  QLabel* sceneName_ = nullptr;
  QWidget* editorPlace_ = nullptr;
  OverlayEditor* editor_ = nullptr;
};

}  // namespace qv
