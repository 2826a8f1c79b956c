// The engine's recording control: start, pause and resume, and stop, which
// hands the recorder to the take control to finish.

#include "engine/StudioEngine.h"

#include "engine/EngineRenderSide.h"
#include "engine/ProjectControl.h"
#include "engine/TakeStartState.h"
#include "platform/Localization.h"

namespace qv {

void StudioEngine::startRecording() {
  if (status_.isRecording_ || takes_->isFinishingTake()) return;
  if (!status_.sourcesRunning_) {
    setErrorMessage(
        localized(QStringLiteral("Capture isn't running yet. Check Screen Recording permission and your source.")));
    return;
  }
  const std::optional<QString> folder = nextTakeFolder(projects_->projectName());
  AppError error;
  std::unique_ptr<TakeRecorder> made;
  if (folder) made = TakeRecorder::create(*folder, settings_, &error);
  else error.description = localized(QStringLiteral("The project has no take number left."));
  if (!made) {
    setErrorMessage(localized(QStringLiteral("Couldn't start recording: ")) + error.description);
    return;
  }
  const std::shared_ptr<TakeRecorder> recorder = std::move(made);

  // A zero side (a window not framed yet) is dropped by the recorder as unknown.
  const Rect content = capture_->screen().contentFrame();
  recorder->setScreenPointSize(content.width, content.height);
  recorder->setCursorDrawnByApp(!capture_->screen().isDeviceCapture());
  recorder->start(hostNow(), status_.layout_, settings_.layoutParams());

  // Handed over only now that it runs, and on the render queue, so no tick
  // logs a zoom change between the hand-over and the opening state.
  renderQueue_->sync([this, &recorder] {
    frames_.setRecorder(recorder);
    logTakeStartState(render_->composer.state(), *recorder, hostNow());
  });
  // A still screen sends no new picture: the source movies begin with the ones on show.
  const int64_t shown = hostNow();
  if (const auto screen = frames_.latestScreen()) recorder->appendScreen(*screen, shown);
  if (const auto camera = frames_.latestCamera()) recorder->appendCamera(*camera, shown);

  status_.isRecording_ = true;
  status_.isPaused_ = false;
  status_.recordElapsed_ = 0;
  announce(&StudioStatus::recordingChanged);
  emit statusChanged();
  updateLiveState();
}

void StudioEngine::stopRecording() {
  const std::shared_ptr<TakeRecorder> recorder = frames_.recorder();
  if (!recorder) return;
  // From here no feeder reaches it, so finishing never races an append.
  frames_.setRecorder(nullptr);

  status_.isRecording_ = false;
  status_.isPaused_ = false;
  takes_->finish(recorder, hostNow());
  announce(&StudioStatus::recordingChanged);
  updateLiveState();
}

void StudioEngine::togglePause() {
  const std::shared_ptr<TakeRecorder> recorder = frames_.recorder();
  if (!recorder) return;
  const int64_t now = hostNow();
  if (recorder->mapper().isPaused()) recorder->resume(now);
  else recorder->pause(now);
  const bool paused = recorder->mapper().isPaused();
  if (paused != status_.isPaused_) {
    status_.isPaused_ = paused;
    announce(&StudioStatus::recordingChanged);
  }
}

void StudioEngine::makeTakeControl() {
  TakeControl::Wiring w;
  w.changed = [this] { announce(&StudioStatus::takesChanged); };
  w.onMain = [this](std::function<void()> work) { onMain(std::move(work)); };
  w.raiseError = [this](QString message) {
    // Set again even when equal, so the views show it again.
    status_.errorMessage_ = std::move(message);
    emit status_.errorChanged();
  };
  w.takesChanged = [this](bool listed) {
    if (listed) projects_->takesAppeared();
    else projects_->countTakes();
  };
  takes_ = std::make_unique<TakeControl>(std::move(w));
}

}  // namespace qv
