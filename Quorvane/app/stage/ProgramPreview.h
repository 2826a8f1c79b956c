#pragma once
// The program picture in the stage column, framed by state, with the drag layer, HUD and call banner over it.
// The picture is the engine's preview output shown by a LivePreviewWidget, sized
// to the largest rectangle of the output's shape in the space given; the frame's
// colour says recording (red), on the virtual camera (accent) or neither. Over the
// picture: the stage drag layer while sources run and no file plays into the
// call, else (capture not running) the capture prompt; the read-out when the
// settings ask for it; the call-playback banner. Keeps no engine state: every
// engine change is read afresh.
//
// Thread: main.

#include "app/controls/DynamicColor.h"
#include "platform/Geometry.h"

#include <QImage>
#include <QPointer>
#include <QWidget>

#include <functional>

namespace qv {

class CallPlayback;
class CallPlaybackBanner;
class CapturePrompt;
class LivePreviewWidget;
class PerformanceHUD;
class PreviewBorder;
class PreviewOutput;
class StageDocument;
class StageDragOverlay;
class StudioStatus;

class ProgramPreview : public QWidget {
  Q_OBJECT
 public:
  // What the preview shows and drives; each lives as long as the studio.
  struct Parts {
    const StudioStatus& status;
    const StageDocument& document;
    CallPlayback& callPlayback;
    PreviewOutput& preview;
    // Makes the stage drag layer over `parent`.
    std::function<StageDragOverlay*(QWidget* parent)> makeDragOverlay;
  };

  explicit ProgramPreview(Parts parts, QWidget* parent = nullptr);

  static constexpr double cornerRadius = 10;
  static constexpr int shadowBlur = 30;
  static constexpr int shadowOffsetY = 12;
  static constexpr int hudInset = 10;
  static constexpr int bannerInset = 12;

  // The largest rectangle of the output's shape centred in `area`.
  static QRect pictureRect(Size outputSize, const QRect& area);
  // The frame's colour: red while recording, else the accent while the virtual
  // camera is on, else a faint wash.
  static DynamicColor borderColour(bool isRecording, bool virtualCameraOn);

  QRect pictureRect() const { return picture_; }
  LivePreviewWidget* picture() const { return live_; }
  const PreviewBorder& border() const { return *border_; }
  // Null while absent.
  StageDragOverlay* dragOverlay() const;
  CapturePrompt* capturePrompt() const { return prompt_; }
  PerformanceHUD* hud() const { return hud_; }
  CallPlaybackBanner* banner() const { return banner_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void refresh();
  void layOut();
  void placeOverlays();
  static void fadeToEdges(QImage& shadow, const QRect& bounds);

  Parts parts_;
  LivePreviewWidget* live_;
  PreviewBorder* border_;
  QPointer<StageDragOverlay> drag_;
  CapturePrompt* prompt_;
  PerformanceHUD* hud_;
  CallPlaybackBanner* banner_;
  QRect picture_;
  bool wasRecording_ = false;
  QImage shadow_;  // for the picture's size and the appearance; empty when stale
};

}  // namespace qv
