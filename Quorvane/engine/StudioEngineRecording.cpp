// The engine's recording control: start, pause and resume, stop with the
// finish in the background, and the request to post a video.

#include "engine/StudioEngine.h"

#include "engine/EngineRenderSide.h"
#include "engine/ProjectControl.h"
#include "engine/TakeStartState.h"
#include "platform/Localization.h"
#include "platform/SerialQueue.h"
#include "takes/TakeRecovery.h"

#include <QFileInfo>

namespace qv {

void StudioEngine::startRecording() {
  if (isRecording_ || isFinishingTake_) return;
  if (!sourcesRunning_) {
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
  const Rect content = screenSource_->contentFrame();
  recorder->setScreenPointSize(content.width, content.height);
  recorder->setCursorDrawnByApp(!screenSource_->isDeviceCapture());
  recorder->start(hostNow(), layout_, settings_.layoutParams());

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

  isRecording_ = true;
  isPaused_ = false;
  recordElapsed_ = 0;
  emit changed();
  emit statusChanged();
  updateLiveState();
}

void StudioEngine::stopRecording() {
  const std::shared_ptr<TakeRecorder> recorder = frames_.recorder();
  if (!recorder) return;
  // From here no feeder reaches it, so finishing never races an append.
  frames_.setRecorder(nullptr);

  isRecording_ = false;
  isPaused_ = false;
  isFinishingTake_ = true;
  emit changed();
  updateLiveState();

  const std::shared_future<TakeFinish> result = recorder->finish(hostNow());
  finishing_ = recorder;
  if (!finishWaiter_) finishWaiter_ = std::make_unique<SerialQueue>(QStringLiteral("digital.orvel.Quorvane.takeFinish"));
  finishWaiter_->async([this, recorder, result] {
    result.wait();
    onMain([this, recorder, result] { takeFinished(recorder, result.get()); });
  });
}

void StudioEngine::takeFinished(const std::shared_ptr<TakeRecorder>& recorder, const TakeFinish& done) {
  if (finishing_ == recorder) finishing_.reset();
  isFinishingTake_ = false;
  if (done.failure) errorMessage_ = *done.failure;  // set even when equal, so it shows again
  // A take that failed is never shown as saved, not even as the one before it.
  if (done.failure) lastTake_.reset();
  else if (done.manifestWritten) {
    const QString& folder = recorder->folder();
    lastTake_ = TakeSummary{folder, QFileInfo(folder).fileName(), done.manifest.createdAt, done.manifest.duration,
                            std::nullopt};
  }
  projects_->countTakes();
  emit changed();
}

void StudioEngine::recoverUnfinishedTakes() {
  if (!recoveryQueue_) recoveryQueue_ = std::make_unique<SerialQueue>(QStringLiteral("digital.orvel.Quorvane.takeRecovery"));
  recoveryQueue_->async([this] {
    std::vector<TakeSummary> recovered = qv::recoverUnfinishedTakes();
    if (!recovered.empty()) onMain([this, recovered = std::move(recovered)] { takesRecovered(recovered); });
  });
}

void StudioEngine::takesRecovered(const std::vector<TakeSummary>& takes) {
  QStringList names;
  for (const TakeSummary& take : takes)
    names << localizedFormat(QString::fromUtf8("“%@” in “%@”"), {take.name, QFileInfo(QFileInfo(take.folder).path()).fileName()});
  notice_ = localizedFormat(
      QStringLiteral("Quorvane stopped while recording %@. The take was recovered as far as it was written and is listed with the project's takes."),
      {names.join(QStringLiteral(", "))});
  projects_->takesAppeared();
  emit changed();
}

void StudioEngine::setNotice(std::optional<QString> notice) {
  if (notice_ == notice) return;
  notice_ = std::move(notice);
  emit changed();
}

bool StudioEngine::waitUntilTakeFinished(std::chrono::milliseconds timeout) const {
  return !finishing_ || finishing_->waitUntilFinished(timeout);
}

void StudioEngine::togglePause() {
  const std::shared_ptr<TakeRecorder> recorder = frames_.recorder();
  if (!recorder) return;
  const int64_t now = hostNow();
  if (recorder->mapper().isPaused()) recorder->resume(now);
  else recorder->pause(now);
  const bool paused = recorder->mapper().isPaused();
  if (paused != isPaused_) {
    isPaused_ = paused;
    emit changed();
  }
}

void StudioEngine::postToSocial(const QString& file, const QString& title) {
  socialPost_ = SocialPostRequest{QUuid::createUuid(), file, title};
  emit changed();
}

void StudioEngine::setSocialPost(std::optional<SocialPostRequest> request) {
  if (socialPost_ == request) return;
  socialPost_ = std::move(request);
  emit changed();
}

}  // namespace qv
