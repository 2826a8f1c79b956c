#pragma once
// The output dock across the bottom of the studio page: the microphone every output
// hears with its level, and the record, virtual-camera and stream cards side by side.
// It also presents the go-live sheet while the stream control asks for it. It keeps
// no state of the live parts; each card reads the parts it shows when they change.
//
// Thread: main.

#include "app/golive/StreamSetupView.h"
#include "engine/StudioActions.h"

#include <functional>

#include <QPointer>
#include <QWidget>

class QLabel;

namespace qv {

class Hairline;
class MicMeterCard;
class RecordCard;
class LiveStreamControl;
class SourceCatalog;
class StageDocument;
class StreamCard;
class StudioStatus;
class TakeControl;
class VirtualCameraCard;
class VirtualCameraControl;

class OutputDock : public QWidget {
  Q_OBJECT
 public:
  // What the dock's cards show and drive.
  struct Parts {
    StudioStatus& status;
    StageDocument& document;
    TakeControl& takes;
    VirtualCameraControl& virtualCamera;
    LiveStreamControl& liveStream;
    SourceCatalog& sources;
    StudioActions actions;
    // Makes the go-live sheet over `parent`.
    std::function<StreamSetupView*(QWidget* parent)> makeStreamSetup;
  };

  explicit OutputDock(Parts parts, QWidget* parent = nullptr);

  static constexpr int micCardWidth = 216;

  MicMeterCard* micCard() const { return mic_; }
  RecordCard* recordCard() const { return record_; }
  VirtualCameraCard* virtualCameraCard() const { return virtualCamera_; }
  StreamCard* streamCard() const { return stream_; }
  // The go-live sheet while it is up, else null.
  StreamSetupView* streamSetup() const { return sheet_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  QWidget* makeAudioGroup();
  QWidget* makeOutputsGroup();
  // Opens the sheet when the engine asks for it, closes it when the request is gone.
  void followStreamSetup();
  // The tagline's colour for the current appearance.
  void colourTagline();

  Parts parts_;
  Hairline* hairline_;
  QLabel* tagline_ = nullptr;
  MicMeterCard* mic_ = nullptr;
  RecordCard* record_ = nullptr;
  VirtualCameraCard* virtualCamera_ = nullptr;
  StreamCard* stream_ = nullptr;
  QPointer<StreamSetupView> sheet_;
};

}  // namespace qv
