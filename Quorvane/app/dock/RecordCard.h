#pragma once
// The dock's record card: starts and stops a take with a click, shows the take's
// clock while it runs, and pauses or resumes it from its right-click menu. Dimmed and
// deaf to clicks while the last take is being written.
//
// Thread: main.

#include "app/dock/DockCard.h"

#include <cstdint>

namespace qv {

class RecordCard : public DockCard {
 public:
  // What the card reads from the engine.
  struct Reading {
    bool isRecording = false;
    bool isPaused = false;
    double recordElapsed = 0;  // seconds of the current take
    bool isFinishingTake = false;
    int64_t quality = 1080;    // the recording's shorter side
    int64_t fps = 30;

    static Reading of(const StudioEngine& engine);
  };

  static CardLook look(const Reading& reading);

  explicit RecordCard(StudioEngine& engine, QWidget* parent = nullptr);

  std::unique_ptr<QMenu> makeMenu() override;

 protected:
  CardLook look() const override;
  void act() override;
};

}  // namespace qv
