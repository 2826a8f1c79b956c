#pragma once
// What the remote shows for the engine's state, without its window: whether
// it is on screen (while a take records or the virtual camera is on, and the
// settings allow it; a stream alone never shows it), its badges, its control
// buttons, the virtual camera's button and the tiles of the first six scenes,
// each with the chord that switches to it in this desktop's key names.
//
// Thread: any (plain values; the texts are translated).

#include "model/StageLayout.h"

#include <QString>
#include <QUuid>

#include <vector>

namespace qv {

struct StudioSettings;

struct RemoteFace {
  static constexpr int maxScenes = 6;

  struct Badge {
    QString text;
    bool red = false;  // recording (with its dot), else on air
  };
  enum class Action { pause, stop, record };
  struct Button {
    Action action;
    QString title;
    QString help;
  };
  struct Camera {
    QString symbol;
    QString help;
    QString accessible;
  };
  struct Scene {
    QUuid id;
    QString name;
    int number = 0;
    QString numberText;  // the number as shown
    StageScene base = StageScene::screenAndCamera;
    bool active = false;
    QString help;
    QString accessible;
  };

  static bool shown(bool isRecording, bool virtualCameraOn, bool showRemoteWhenLive);
  static std::vector<Badge> badges(bool isRecording, bool isPaused, bool virtualCameraOn);
  static std::vector<Button> buttons(bool isRecording, bool isPaused);
  static Camera camera(bool on);
  // `chord`: what precedes the digit ("Meta+Shift+").
  static std::vector<Scene> scenes(const StudioSettings& settings, const QString& chord);
};

}  // namespace qv
