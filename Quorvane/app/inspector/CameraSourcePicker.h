#pragma once
// The "Camera" section at the top of the camera panel: the active scene's
// camera as one large tile with its picture (live while shown), a chooser of
// every connected camera with a still of each, "Refresh" (look again for
// cameras) and, with two or more scenes, "Use in every scene". Every choice
// is one commit of the settings, which the engine applies to the active scene.
// Each opening of the chooser takes new stills of the other cameras unless
// that was done within 4 s; its header button always does.
//
// Thread: main.

#include <QWidget>

#include <optional>
#include <vector>

class QLabel;
class QPushButton;

namespace qv {

class BusySpinner;
class CameraLivePicture;
class CameraPreviews;
class InspectorSection;
class PickerPopover;
class LiveFrames;
class LiveSide;
class SourceCatalog;
class SourceTile;
class StageDocument;


class CameraSourcePicker : public QWidget {
 public:
  // `frames` feeds the live picture of the camera in use.
  CameraSourcePicker(StageDocument& document, LiveSide& liveSide, SourceCatalog& sources, LiveFrames& frames,
                     CameraPreviews& previews, QWidget* parent = nullptr);

  std::optional<QString> currentCameraID() const;
  void choose(const QString& cameraID);
  void openChooser();

  InspectorSection* section() const { return section_; }
  SourceTile* currentTile() const { return tile_; }
  QLabel* sceneLabel() const { return sceneName_; }
  QPushButton* refreshButton() const { return refresh_; }
  QPushButton* everySceneButton() const { return everyScene_; }
  PickerPopover* chooser() const { return chooser_; }
  bool isChoosing() const { return choosing_; }
  // The chooser's camera tiles, in list order.
  const std::vector<SourceTile*>& gridTiles() const { return gridTiles_; }
  CameraLivePicture& livePicture() const { return *live_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  QWidget* makeContent();
  void showState();
  void buildChooser();
  void showChooserState();

  StageDocument& document_;
  LiveSide& liveSide_;
  SourceCatalog& sources_;
  CameraPreviews& previews_;
  InspectorSection* section_ = nullptr;
  QLabel* sceneName_ = nullptr;
  SourceTile* tile_ = nullptr;
  QPushButton* refresh_ = nullptr;
  QPushButton* everyScene_ = nullptr;
  PickerPopover* chooser_ = nullptr;
  BusySpinner* chooserSpinner_ = nullptr;
  std::vector<SourceTile*> gridTiles_;
  CameraLivePicture* live_ = nullptr;
  bool choosing_ = false;
  std::optional<QString> followed_;  // the camera the live picture follows
};

}  // namespace qv
