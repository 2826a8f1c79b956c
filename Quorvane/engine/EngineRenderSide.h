#pragma once
// The engine's render-side state: the settings copy every tick starts from,
// the composer with its animations and the live video overlays' players (their
// sound on `sound`), where the program goes and the publishing throttle. Only
// blocks on the render queue touch it (the take's program output also counts
// its drops for any thread).

#include "engine/LiveComposer.h"
#include "engine/PerformanceMonitor.h"
#include "engine/TakeProgramOutput.h"
#include "media/PlaybackSource.h"
#include "media/VideoOverlayPool.h"
#include "model/StudioSettings.h"

#include <memory>

namespace qv {

struct EngineRenderSide {
  EngineRenderSide(Compositor& compositor, std::function<PointerReading()> pointer,
                   std::shared_ptr<SoundOutput> sound)
      : videoOverlays(std::move(sound)), composer(compositor, &videoOverlays, std::move(pointer)) {}

  StudioSettings rSettings;
  VideoOverlayPool videoOverlays;
  LiveComposer composer;
  bool rVcamOn = false;
  // In the engine's list of outputs; the tick names the running take.
  std::shared_ptr<TakeProgramOutput> takeProgram = std::make_shared<TakeProgramOutput>();
  std::shared_ptr<PlaybackSource> rPlayback;  // a file played into the call, in place of the live program
  double rLastPublish = 0;
  PerformanceMonitor perf;
};

}  // namespace qv
