#pragma once
// The "Audio" section of the camera panel, under the camera: the active
// scene's microphone (a menu; the first microphone shows while none is stored,
// without writing), its level meter, mute, the computer's own sound, a hint
// while a take records, and, with two or more scenes, "Use this audio in every
// scene". Every change is one commit of the settings.
//
// Thread: main.

#include <QWidget>

class QLabel;
class QPushButton;

namespace qv {

class DeviceMenu;
class InspectorSection;
class LiveSide;
class MicMeter;
class SourceCatalog;
class StageDocument;
class SwitchRow;

class AudioSourceSection : public QWidget {
 public:
  AudioSourceSection(StageDocument& document, LiveSide& live, SourceCatalog& sources, QWidget* parent = nullptr);

  InspectorSection* section() const { return section_; }
  DeviceMenu* microphoneMenu() const { return menu_; }
  MicMeter* meter() const { return meter_; }
  SwitchRow* muteRow() const { return mute_; }
  SwitchRow* systemAudioRow() const { return systemAudio_; }
  QLabel* recordingHint() const { return recordingHint_; }
  QPushButton* everySceneButton() const { return everyScene_; }

 private:
  QWidget* makeContent();
  void showState();

  StageDocument& document_;
  LiveSide& live_;
  SourceCatalog& sources_;
  InspectorSection* section_ = nullptr;
  DeviceMenu* menu_ = nullptr;
  MicMeter* meter_ = nullptr;
  SwitchRow* mute_ = nullptr;
  SwitchRow* systemAudio_ = nullptr;
  QLabel* recordingHint_ = nullptr;
  QPushButton* everyScene_ = nullptr;
};

}  // namespace qv
