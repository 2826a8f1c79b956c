// The engine's render loop: the strict timer on the render queue, one tick's
// snapshot, composition and hand-over to the list of outputs, and the
// throttled publish of the take's elapsed time and the performance figures
// (with what each output dropped).

#include "engine/StudioEngine.h"

#include "engine/CallPlayback.h"
#include "engine/EngineRenderSide.h"
#include "engine/RenderTimer.h"
#include "engine/TakeProgramOutput.h"
#include "imaging/ParallelLoops.h"
#include "platform/SerialQueue.h"
#include "takes/TakeRecorder.h"

#include <QDateTime>

#include <algorithm>

namespace qv {

namespace {

// A picture composed for the preview alone, up to this size, is composed on the
// render queue's own thread: its loops take a millisecond or two, less than
// waking OpenCV's pool and letting it spin costs. Anything an output keeps
// (a take, the virtual camera, the stream) is composed with the pool.
constexpr double ownThreadPictureArea = 1920.0 * 1080.0;

bool composesOnOwnThread(const ProgramRoute& route, Size picture) {
  const bool previewOnly = !route.recording && !route.playingIntoCall && !route.virtualCameraOn && !route.streaming;
  return previewOnly && picture.width * picture.height <= ownThreadPictureArea;
}

}  // namespace

void StudioEngine::startRenderTimer() {
  renderTimer_.reset();  // joins the old timer's thread; a tick it queued finds it gone
  const int64_t fps = settings_.fps;
  renderTimer_ = std::make_unique<RenderTimer>(*renderQueue_, deps_.makeTimerClock(), fps,
                                               [this](int64_t) { tick(); });
  renderTimerFps_ = std::max<int64_t>(fps, 1);
  ++renderTimerStarts_;
}

void StudioEngine::renderTick() {
  if (renderQueue_->isCurrent()) tick();
  else renderQueue_->sync([this] { tick(); });
}

void StudioEngine::tick() {
  EngineRenderSide& r = *render_;
  const int64_t hostTime = hostNow();
  const double now = double(hostTime) / 1e9;
  const StudioSettings settings = r.rSettings;
  LiveFrames::Snapshot snap = frames_.takeSnapshot(now);

  LiveTick live;
  live.hostTimeNanos = hostTime;
  live.now = now;
  live.dateSeconds = double(QDateTime::currentMSecsSinceEpoch()) / 1000.0;
  live.settings = settings;
  live.screen = snap.screen;
  live.camera = snap.camera;
  live.mask = snap.mask;
  live.cameraBlend = snap.cameraBlend;
  live.outgoing = std::move(snap.outgoing);
  live.holdCameraMove = snap.holdCameraMove;
  if (snap.recorder) {
    live.takeEvents = [recorder = snap.recorder](TakeEvent::Kind kind, int64_t time, Point at,
                                                 std::optional<double> zoom) {
      recorder->log(kind, time, std::nullopt, at.x, at.y, zoom);
    };
  }
  const ProgramRoute route{.recording = bool(snap.recorder),
                           .playingIntoCall = bool(r.rPlayback),
                           .virtualCameraOn = r.rVcamOn,
                           .streaming = snap.streaming};
  // Only as large as the outputs this frame reaches can use: the preview's own
  // size while nothing records, streams or feeds the virtual camera.
  live.pictureSize = outputs_.pictureSize(route, settings.outputSize());
  std::optional<LoopsOnThisThread> ownLoops;
  if (composesOnOwnThread(route, *live.pictureSize)) ownLoops.emplace();
  // A file played into the call is the whole stage, and no take gets it.
  const std::optional<PixelBuffer> frame =
      r.rPlayback ? callPlayback_->frame(*r.rPlayback, settings) : r.composer.composeLiveFrame(live);
  r.takeProgram->setRecorder(snap.recorder);
  if (!frame) return;

  outputs_.deliver(*frame, hostTime, route);

  const double fps = double(std::max<int64_t>(settings.fps, 1));
  r.perf.record(double(hostNow() - hostTime) / 1e6, now, 1000.0 / fps);

  if (now - r.rLastPublish > publishIntervalSeconds) {
    r.rLastPublish = now;
    std::optional<double> elapsed;
    if (snap.recorder) elapsed = snap.recorder->mapper().elapsedSeconds(hostTime);
    std::optional<PerformanceMonitor::Snapshot> perf;
    if (settings.showPerformanceHUD) {
      perf = r.perf.snapshot();
      perf->outputDrops = outputs_.drops();
    }
    onMain([this, elapsed, perf] { publishStatus(elapsed, perf); });
    // A movie or the event log that can't be written (a full disk) ends the
    // take now, keeping what was written; the finish says why.
    if (snap.recorder && snap.recorder->hasFailed())
      onMain([this, failed = snap.recorder] {
        if (frames_.recorder() == failed) stopRecording();
      });
  }
}

void StudioEngine::publishStatus(std::optional<double> elapsed, std::optional<PerformanceMonitor::Snapshot> snapshot) {
  bool any = false;
  if (elapsed && *elapsed != status_.recordElapsed_) {
    status_.recordElapsed_ = *elapsed;
    emit status_.recordingChanged();
    any = true;
  }
  // The sources' counts are read here: the microphone goes away on the main thread.
  if (snapshot) snapshot->sourceDrops = capture_->drops();
  if (snapshot && *snapshot != status_.performance_) {
    status_.performance_ = *snapshot;
    emit status_.performanceChanged();
    any = true;
  }
  if (any) emit statusChanged();
}

}  // namespace qv
