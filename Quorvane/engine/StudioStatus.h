#pragma once
// What the live studio shows of itself: the engine's own fields (the take's
// state and clock, the virtual camera switch, the stream state, the microphone
// level, the performance figures, the error, whether the sources run, the
// layout on stage), each in one group with one signal, and one signal for each
// live part that has none of its own. A view connects to the groups it shows
// and nothing else.
//
// Threads: main thread only. The engine owns the object, which lives as long
// as the engine, and is the one writer: each setter emits its group's signal
// when the value changed and says whether it did.

#include "engine/PerformanceMonitor.h"
#include "model/StageLayout.h"
#include "outputs/StreamState.h"

#include <QObject>
#include <QString>

#include <optional>

namespace qv {

class StudioEngine;

class StudioStatus : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;

  // recordingChanged
  bool isRecording() const { return isRecording_; }
  bool isPaused() const { return isPaused_; }
  double recordElapsed() const { return recordElapsed_; }
  // layoutChanged
  StageScene layout() const { return layout_; }
  // virtualCameraChanged
  bool virtualCameraOn() const { return virtualCameraOn_; }
  // streamChanged
  const StreamState& streamState() const { return streamState_; }
  // micLevelChanged
  float micLevel() const { return micLevel_; }
  // performanceChanged
  const PerformanceMonitor::Snapshot& performance() const { return performance_; }
  // errorChanged
  const std::optional<QString>& errorMessage() const { return errorMessage_; }
  // sourcesChanged
  bool sourcesRunning() const { return sourcesRunning_; }

 signals:
  void recordingChanged();
  void layoutChanged();
  // Also the virtual camera control's own state.
  void virtualCameraChanged();
  // Also the stream control's destinations, keys and setup request.
  void streamChanged();
  void micLevelChanged(float level);
  void performanceChanged();
  void errorChanged();
  void sourcesChanged();

  // The live parts without a signal of their own.
  void takesChanged();        // TakeControl
  void projectsChanged();     // ProjectControl
  void drawingChanged();      // DrawingTools
  void captureChanged();      // LiveCapture: camera traits, formats, aspect
  void timerChanged();        // MeetingTimer
  void callPlaybackChanged(); // CallPlayback
  void hotkeysChanged();      // DesktopInput: the hot keys that failed
  void teleprompterChanged(); // the script panel was set

 public:
  // The writers. The engine also writes a group's fields together and then
  // emits once (a refused virtual camera switch is never seen on).
  bool setRecording(bool recording, bool paused);
  bool setRecordElapsed(double seconds);
  bool setLayout(StageScene layout);
  bool setVirtualCameraOn(bool on);
  bool setStreamState(StreamState state);
  bool setMicLevel(float level);
  bool setPerformance(const PerformanceMonitor::Snapshot& snapshot);
  bool setErrorMessage(std::optional<QString> message);
  // An equal message is set again, so the views show it again.
  void repeatErrorMessage(QString message);
  bool setSourcesRunning(bool running);

 private:
  friend class StudioEngine;

  bool isRecording_ = false;
  bool isPaused_ = false;
  double recordElapsed_ = 0;
  StageScene layout_ = StageScene::screenAndCamera;
  bool virtualCameraOn_ = false;
  StreamState streamState_;
  float micLevel_ = 0;
  PerformanceMonitor::Snapshot performance_;
  std::optional<QString> errorMessage_;
  bool sourcesRunning_ = false;
};

}  // namespace qv
