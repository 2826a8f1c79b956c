#pragma once
// The picture area of the editor: the player surface over the whole area (the
// player's frames while it plays, the exact frame at the playhead otherwise) and,
// exactly over the fitted picture, the drag overlay; the call playback banner
// hangs at its top while a take plays into the call; a take that can't be
// played says why in the middle of the black area. The area keeps the shape
// of the document's output frame for the overlay's arithmetic.
//
// Thread: main.

#include <QWidget>

namespace qv {

class CallPlayback;
class CallPlaybackBanner;
class EditorModel;
class EditorStageDragOverlay;
class PlayerSurface;
class StillFrames;
class StudioStatus;
class ToneLabel;

class EditorStage : public QWidget {
  Q_OBJECT
 public:
  static constexpr int bannerTop = 8;

  // `playback` and `status` feed the call playback banner; both outlive the stage.
  EditorStage(CallPlayback& playback, const StudioStatus& status, EditorModel& model, QWidget* parent = nullptr);

  PlayerSurface* surface() const { return surface_; }
  EditorStageDragOverlay* overlay() const { return overlay_; }
  StillFrames* stillFrames() const { return stills_; }
  CallPlaybackBanner* banner() const { return banner_; }
  // Where the picture lies in this widget: the output frame's shape fitted in.
  QRect pictureRect() const;

  QSize sizeHint() const override { return {960, 540}; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void place();
  void showNote();

  EditorModel& model_;
  PlayerSurface* surface_;
  EditorStageDragOverlay* overlay_;
  CallPlaybackBanner* banner_;
  StillFrames* stills_;
  ToneLabel* note_ = nullptr;
};

}  // namespace qv
