#pragma once
// The dock's record card: starts and stops a take with a click, shows the take's
// clock while it runs, and pauses or resumes it from its right-click menu. Dimmed and
// deaf to clicks while the last take is being written.
//
// Thread: main.

#include "app/dock/DockCard.h"
#include "engine/StudioActions.h"

#include <cstdint>

namespace qv {

class StageDocument;
class StudioStatus;
struct StudioSettings;
class TakeControl;

class RecordCard : public DockCard {
 public:
  // What the card reads from the status, the takes and the settings.
  struct Reading {
    bool isRecording = false;
    bool isPaused = false;
    double recordElapsed = 0;  // seconds of the current take
    bool isFinishingTake = false;
    int64_t quality = 1080;    // the recording's shorter side
    int64_t fps = 30;

    static Reading of(const StudioStatus& status, const TakeControl& takes, const StudioSettings& settings);
  };

  static CardLook look(const Reading& reading);

  // `actions`: starting, stopping and pausing the take.
  RecordCard(const StudioStatus& status, const TakeControl& takes, const StageDocument& document,
             StudioActions actions, QWidget* parent = nullptr);

  std::unique_ptr<QMenu> makeMenu() override;

 protected:
  CardLook look() const override;
  void act() override;

 private:
  const StudioStatus& status_;
  const TakeControl& takes_;
  const StageDocument& document_;
  StudioActions actions_;
};

}  // namespace qv
