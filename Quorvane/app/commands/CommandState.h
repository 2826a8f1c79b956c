#pragma once
// What the application's menus show depends on: a plain copy of the engine's
// published state, taken on the main thread whenever the engine changes.

#include "model/SettingEnums.h"
#include "platform/Geometry.h"

#include <QString>
#include <QUuid>

#include <vector>

namespace qv {

struct CommandState {
  struct Scene {
    QUuid id;
    QString name;
  };

  // From the settings.
  std::vector<Scene> scenes;  // list order
  SceneHotkeyModifier sceneHotkeys = SceneHotkeyModifier::controlShift;
  bool hasGlobalOverlays = false;
  Point cameraShift;  // of the current layout, stage shares
  Point screenShift;
  bool showPerformanceHUD = false;

  // The engine's published and derived flags.
  bool watermarksVisible = false;
  bool laserOn = false;
  bool isRecording = false;
  bool isPaused = false;
  bool virtualCameraOn = false;
  bool isStreamActive = false;
  bool drawOn = false;
  bool timerRunning = false;

  // The application's: what this build and session can do.
  bool hasDrawingWindow = false;  // drawing and the laser pointer draw in it
  bool hasStreamDeckPlugin = false;  // a plug-in ships with the program
  bool updateFeedConfigured = false;
  QString versionText;  // "1.2 (34)": version and build number
};

}  // namespace qv
