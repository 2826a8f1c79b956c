#pragma once
// The studio's parts the video projects reach: what a project is handed over
// to, and what the factory's screens show of the studio.

#include "engine/ProjectControl.h"
#include "reelyard/DrovikFactoryStore.h"

#include <functional>

namespace qv {

class StudioStatus;
class TakeControl;
class TeleprompterController;

inline DrovikFactoryStore::Studio studioHandOver(StageDocument& document, ProjectControl& projects,
                                                 TeleprompterController* prompter) {
  return {document, projects, prompter};
}

// Each part lives as long as the studio. Main thread.
struct StudioSide {
  StageDocument& document;
  ProjectControl& projects;
  // The script panel, null until there is one: it comes after the studio.
  std::function<TeleprompterController*()> prompter;
  const TakeControl& takes;
  const StudioStatus& status;
  // Recording, virtual camera on, or a stream connecting or live.
  std::function<bool()> isBusy;

  // Taken when the hand-over happens.
  DrovikFactoryStore::Studio handOver() const { return studioHandOver(document, projects, prompter()); }
};

}  // namespace qv
