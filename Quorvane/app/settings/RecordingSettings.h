#pragma once
// The Recording page: the Format group (resolution, frame rate, stage shape;
// disabled with its footer while a take records), system audio, and where takes
// are saved, whose press makes the folder and opens it. Every control reads and
// writes the document's settings; the page redraws when it or the live side changes.
//
// Thread: main.

#include "app/controls/DocumentBinding.h"
#include "app/settings/SettingsEnvironment.h"

#include <QWidget>

class QPushButton;

namespace qv {

class LiveSide;
class StageDocument;

class AspectPicker;
class SegmentedTrack;
class SettingsGroup;

// The title of the "Saved to" button: the projects folder with the home as "~".
QString recordingsFolderTitle();

class RecordingSettings : public QWidget {
 public:
  explicit RecordingSettings(const SettingsEnvironment& environment, QWidget* parent = nullptr);

  SettingsGroup* formatGroup() const { return format_; }
  QPushButton* savedToButton() const { return savedTo_; }
  SegmentedTrack* resolutionChoice() const { return resolution_; }
  SegmentedTrack* frameRateChoice() const { return frameRate_; }

 private:
  void buildFormat();
  void buildFiles();
  void openRecordingsFolder();
  void refresh();

  SettingsEnvironment environment_;
  StageDocument& document_;
  LiveSide& live_;
  DocumentBinding bind_;
  SettingsGroup* format_ = nullptr;
  SegmentedTrack* resolution_ = nullptr;
  SegmentedTrack* frameRate_ = nullptr;
  AspectPicker* shape_ = nullptr;
  QPushButton* savedTo_ = nullptr;
};

}  // namespace qv
