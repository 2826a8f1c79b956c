/*
 * Takes a stopped recorder through its finish and publishes the outcome, and does the same for
 * takes recovered from disk. The slow part runs on a background queue, which posts the result to
 * the main thread; only there are the fields written. Each publishing step stores its fields first
 * and calls `changed` last, so listeners read a complete state.
 */
#include "engine/TakeControl.h"

#include "platform/Localization.h"
#include "platform/Paths.h"
#include "platform/SerialQueue.h"
#include "takes/TakeRecovery.h"

#include <QFileInfo>
#include <QStringList>
#include <QUuid>

namespace qv {

TakeControl::TakeControl(Wiring wiring) : w_(std::move(wiring)) {}

TakeControl::~TakeControl() = default;

void TakeControl::finish(const std::shared_ptr<TakeRecorder>& recorder, int64_t hostTime) {
  isFinishingTake_ = true;
  const std::shared_future<TakeFinish> result = recorder->finish(hostTime);
  // Kept so that waitUntilTakeFinished can ask the recorder itself, without depending on a main
  // thread turn that can't come while the caller blocks that thread.
  finishing_ = recorder;
  if (!finishWaiter_) finishWaiter_ = std::make_unique<SerialQueue>(QStringLiteral("digital.orvel.Quorvane.takeFinish"));
  // The block holds the recorder and the shared future by value, which keeps both alive until the
  // result is published. After the wait, get() on the main thread returns at once.
  finishWaiter_->async([this, recorder, result] {
    result.wait();
    w_.onMain([this, recorder, result] { takeFinished(recorder, result.get()); });
  });
}

void TakeControl::takeFinished(const std::shared_ptr<TakeRecorder>& recorder, const TakeFinish& done) {
  // Another finish may have begun before this result arrived; then the field already names the
  // newer recorder and must stay.
  if (finishing_ == recorder) finishing_.reset();
  isFinishingTake_ = false;
  if (done.failure) w_.raiseError(*done.failure);
  // A take that failed is never shown as saved, not even as the one before it.
  if (done.failure) lastTake_.reset();
  else if (done.manifestWritten) {
    const QString& folder = recorder->folder();
    lastTake_ = TakeSummary{folder, QFileInfo(folder).fileName(), done.manifest.createdAt, done.manifest.duration,
                            std::nullopt};
  }
  // With neither a failure nor a written manifest, the earlier take stays as the last one but its
  // note is cleared.
  lastTakeNote_ = done.manifestWritten && !done.failure
                      ? thinningNote(QFileInfo(recorder->folder()).fileName(), done.thinning)
                      : std::nullopt;
  w_.takesChanged(false);
  w_.changed();
}

std::optional<QString> TakeControl::thinningNote(const QString& take, const MovieThinning& thinning) {
  // The note hangs on the screen movie: without a screen time there is none, and a camera time
  // only selects the longer sentence. Times are nanoseconds into the take, so 90,000,000,000
  // reaches clockText as 90 seconds.
  if (!thinning.screenFrom) return std::nullopt;
  const auto at = [](int64_t takeTime) { return clockText(double(takeTime) / 1e9); };
  return thinning.cameraFrom
          ? localizedFormat(QString::fromUtf8("To keep up on this computer, the screen recording of “%@” kept every "
                                              "other frame from %@ on, and the camera recording from %@ on."),
                            {take, at(*thinning.screenFrom), at(*thinning.cameraFrom)})
          : localizedFormat(QString::fromUtf8("To keep up on this computer, the screen recording of “%@” kept every "
                                              "other frame from %@ on."),
                            {take, at(*thinning.screenFrom)});
}

bool TakeControl::waitUntilTakeFinished(std::chrono::milliseconds timeout) const {
  return !finishing_ || finishing_->waitUntilFinished(timeout);
}

void TakeControl::recoverUnfinishedTakes() {
  if (!recoveryQueue_) recoveryQueue_ = std::make_unique<SerialQueue>(QStringLiteral("digital.orvel.Quorvane.takeRecovery"));
  recoveryQueue_->async([this] {
    // The qualifier is needed: inside this method the plain name would find the method itself, not
    // the free function.
    std::vector<TakeSummary> recovered = qv::recoverUnfinishedTakes();
    if (!recovered.empty()) w_.onMain([this, recovered = std::move(recovered)] { takesRecovered(recovered); });
  });
}

void TakeControl::takesRecovered(const std::vector<TakeSummary>& takes) {
  QStringList names;
  // The project's name is read two levels above the take: for ".../Demo/Takes/Take 3" the inner
  // path() gives ".../Demo/Takes", the outer one ".../Demo", and fileName() "Demo".
  for (const TakeSummary& take : takes)
    names << localizedFormat(QString::fromUtf8("“%@” in “%@”"), {take.name, QFileInfo(QFileInfo(take.folder).path()).fileName()});
  notice_ = localizedFormat(
      QStringLiteral("Quorvane stopped while recording %@. The take was recovered as far as it was written and is listed with the project's takes."),
      {names.join(QStringLiteral(", "))});
  w_.takesChanged(true);
  w_.changed();
}

void TakeControl::setNotice(std::optional<QString> notice) {
  if (notice_ == notice) return;
  notice_ = std::move(notice);
  w_.changed();
}

void TakeControl::postToSocial(const QString& file, const QString& title) {
  // A fresh id each time tells two requests for the same file and title apart.
  socialPost_ = SocialPostRequest{QUuid::createUuid(), file, title};
  w_.changed();
}

void TakeControl::setSocialPost(std::optional<SocialPostRequest> request) {
  if (socialPost_ == request) return;
  socialPost_ = std::move(request);
  w_.changed();
}

}  // namespace qv
