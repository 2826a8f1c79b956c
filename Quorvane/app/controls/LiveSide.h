#pragma once
// What views show of the live studio beside the stage document: the layout on
// stage, whether a take records and the microphone's level, the error line they
// may set, and a signal for any change of what the live side publishes (the
// state of its parts, such as the timer, the drawing tools and the capture's
// formats, included). The composition root makes it from the engine and forwards
// the engine's signals; a test makes it from plain values and emits them itself.
//
// Thread: main; every reader and signal runs there.

#include "model/StageLayout.h"

#include <QObject>
#include <QString>

#include <functional>

namespace qv {

class LiveSide : public QObject {
  Q_OBJECT
 public:
  // Each empty member reads as nothing happening: the default layout, no take,
  // silence, no error line.
  struct Readers {
    std::function<StageScene()> layout;
    std::function<bool()> isRecording;
    std::function<float()> micLevel;
    std::function<void(const QString&)> showError;
  };

  explicit LiveSide(Readers readers = {}, QObject* parent = nullptr);

  StageScene layout() const { return readers_.layout ? readers_.layout() : StageScene::screenAndCamera; }
  bool isRecording() const { return readers_.isRecording && readers_.isRecording(); }
  float micLevel() const { return readers_.micLevel ? readers_.micLevel() : 0.0f; }
  void showError(const QString& message) const {
    if (readers_.showError) readers_.showError(message);
  }

 signals:
  void changed();
  void micLevelChanged(float level);

 private:
  Readers readers_;
};

}  // namespace qv
