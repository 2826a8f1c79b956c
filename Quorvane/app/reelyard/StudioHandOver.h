#pragma once
// The studio's parts a video project is handed over to, taken from the engine
// when the hand-over happens (the teleprompter comes after the engine).

#include "engine/ProjectControl.h"
#include "engine/StudioEngine.h"
#include "reelyard/DrovikFactoryStore.h"

namespace qv {

inline DrovikFactoryStore::Studio studioHandOver(StudioEngine& engine) {
  return {engine.document(), engine.projects(), engine.teleprompter()};
}

}  // namespace qv
