#include "media/PlaybackSource.h"

#include "media/VideoOverlayPlayer.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <mutex>

namespace qv {

// The finish hand-over, shared with the player's thread: the handler may only be
// reached while the source lives.
struct PlaybackSource::Finish {
  std::mutex mutex;
  FinishHandler handler;
  bool alive = true;

  void runOnMain(const std::optional<QString>& failure) {
    FinishHandler run;
    {
      std::lock_guard guard(mutex);
      if (!alive) return;
      run = handler;
    }
    if (run) run(failure);
  }
};

PlaybackSource::PlaybackSource(QString path, std::shared_ptr<SoundOutput> sound)
    : path_(std::move(path)), sound_(std::move(sound)), finish_(std::make_shared<Finish>()) {}

PlaybackSource::~PlaybackSource() {
  {
    std::lock_guard guard(finish_->mutex);
    finish_->alive = false;
  }
  player_.reset();
}

void PlaybackSource::setOnFinish(FinishHandler handler) {
  std::lock_guard guard(finish_->mutex);
  finish_->handler = std::move(handler);
}

void PlaybackSource::start() {
  if (player_ || stopped_) return;
  // Runs on the player's thread: only posts to the main thread.
  auto ended = [finish = finish_](const std::optional<QString>& failure) {
    if (QCoreApplication* app = QCoreApplication::instance())
      QMetaObject::invokeMethod(app, [finish, failure] { finish->runOnMain(failure); }, Qt::QueuedConnection);
  };
  player_ = std::make_unique<VideoOverlayPlayer>(path_, false, maximumFrameSide, sound_, std::move(ended));
}

void PlaybackSource::stop() {
  stopped_ = true;
  if (player_) player_->stop();
}

std::optional<PixelBuffer> PlaybackSource::currentFrame() const {
  return player_ ? player_->latest() : std::nullopt;
}

}  // namespace qv
