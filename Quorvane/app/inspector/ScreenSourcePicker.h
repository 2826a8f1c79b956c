#pragma once
// The "Source" section at the top of the screen panel: what the stage's screen
// layer shows. A kind selector (Display, Window, Area, iPhone); for a display
// or a window, the current source as a tile that opens a chooser of displays,
// or of windows with a search field; for an area, the display menu, a preview
// of the area on its display, "Select area…"/"Change area…" and the outline
// switch; for a phone, its two modes. No phone can be reached on this computer
// (no cabled device is listed and there is no mirroring), so choosing the phone
// kind then changes nothing stored: the capture running goes on and the block
// says why no phone can appear.
// Thumbnails come from SourcePreviews; every choice is one commit of the
// settings, which the engine applies to the active scene.
//
// Thread: main.

#include "inspector/SourceChoices.h"

#include <QWidget>


#include <functional>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qv {

class AreaPreview;
class BusySpinner;
class DeviceMenu;
class InlineRow;
class InspectorSection;
class PickerPopover;
class SegmentedTrack;
class LiveSide;
class SourceCatalog;
class SourcePreviews;
class SourceTile;
class StageDocument;

class ScreenSourcePicker : public QWidget {
 public:
  // `pickCaptureArea` lets the user draw the area to capture.
  ScreenSourcePicker(StageDocument& document, LiveSide& live, SourceCatalog& sources,
                     std::function<void()> pickCaptureArea, SourcePreviews& previews, QWidget* parent = nullptr);

  ScreenSourceKind currentKind() const;
  // The kind the selector shows: the phone kind while its reason is shown.
  ScreenSourceKind shownKind() const;
  void setKind(ScreenSourceKind kind);
  void openChooser();
  // Lists sources again and retakes thumbnails (forced: even right after the last).
  void reload(bool force);

  InspectorSection* section() const { return section_; }
  SegmentedTrack* kindSelector() const { return kinds_; }
  SourceTile* currentTile() const { return tile_; }
  PickerPopover* chooser() const { return chooser_; }
  bool isChoosing() const { return choosing_; }
  QLineEdit* searchField() const { return search_; }
  // The chooser's tiles and its hint about the list, as built last.
  const std::vector<SourceTile*>& chooserTiles() const { return chooserTiles_; }
  QLabel* chooserListHint() const { return listHint_; }
  AreaPreview* areaPreview() const { return areaPreview_; }
  QPushButton* areaButton() const { return areaButton_; }
  QLabel* areaSizeLabel() const { return areaSize_; }
  QComboBox* areaDisplayMenu() const { return areaDisplays_; }
  QWidget* areaDisplayRow() const { return areaDisplayRow_; }
  DeviceMenu* deviceMenu() const { return deviceMenu_; }
  QPushButton* mirroringButton() const { return openMirroring_; }
  // Why no phone can be sent from this computer; shown in the phone kind's place.
  QLabel* phoneNote() const { return phoneNote_; }
  QPushButton* everySceneButton() const { return everyScene_; }
  BusySpinner* spinner() const { return spinner_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QWidget* makeContent();
  QWidget* makeTrailing();
  QWidget* makeAreaBlock();
  QWidget* makePhoneBlock();
  void showState();
  void pickArea() {
    if (pickCaptureArea_) pickCaptureArea_();
  }
  void showTile();
  void showAreaBlock();
  void showPhoneBlock();
  bool phoneReachable() const;
  void buildChooser();
  void buildChooserTiles();
  void commit(const std::function<void(StudioSettings&)>& change);

  StageDocument& document_;
  LiveSide& live_;
  SourceCatalog& sources_;
  std::function<void()> pickCaptureArea_;
  SourcePreviews& previews_;
  InspectorSection* section_ = nullptr;
  BusySpinner* spinner_ = nullptr;
  SegmentedTrack* kinds_ = nullptr;
  SourceTile* tile_ = nullptr;
  QWidget* areaBlock_ = nullptr;
  QWidget* areaDisplayRow_ = nullptr;
  QComboBox* areaDisplays_ = nullptr;
  AreaPreview* areaPreview_ = nullptr;
  QPushButton* areaButton_ = nullptr;
  QLabel* areaSize_ = nullptr;
  QWidget* phoneBlock_ = nullptr;
  QWidget* phoneModes_ = nullptr;
  QLabel* phoneNote_ = nullptr;
  bool phoneAsked_ = false;  // the phone kind chosen while none can be reached
  QWidget* mirroringPart_ = nullptr;
  QWidget* cablePart_ = nullptr;
  QPushButton* openMirroring_ = nullptr;
  DeviceMenu* deviceMenu_ = nullptr;
  QLabel* cableHint_ = nullptr;
  QPushButton* everyScene_ = nullptr;

  PickerPopover* chooser_ = nullptr;
  bool choosing_ = false;
  bool chooserForWindows_ = false;
  QString searchText_;
  QLineEdit* search_ = nullptr;
  QWidget* chooserGrid_ = nullptr;
  QLabel* listHint_ = nullptr;
  std::vector<SourceTile*> chooserTiles_;
  std::vector<uint32_t> tileIDs_;  // what the tiles show, in order
};

}  // namespace qv
