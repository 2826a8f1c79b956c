/*
 * Holds one movie player and turns its status reports into the changed signal. Each report is
 * posted to the main thread, where the player's state is read afresh and published only if it
 * differs from the last one. Making or stopping the player emits the signal directly.
 */
#include "media/RYHeroPlayer.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace qv {

RYHeroPlayer::RYHeroPlayer(std::shared_ptr<SoundOutput> sound, RemoteMediaOptions remote, QObject* parent)
    : QObject(parent), sound_(std::move(sound)), remote_(std::move(remote)) {}

RYHeroPlayer::~RYHeroPlayer() {
  // Goes first, so a report already queued, or raised while the player closes, finds the token
  // expired and leaves this object alone.
  alive_.reset();
  player_.reset();
}

void RYHeroPlayer::play(const QUrl& url, double fromSeconds) {
  const bool made = !player_;
  if (made) {
    player_ = std::make_unique<MoviePlayer>(sound_);
    std::weak_ptr<Alive> alive = alive_;
    player_->setStatusHandler([this, alive] {
      // On the player's thread or ours: only hand it to the main thread.
      QMetaObject::invokeMethod(
          QCoreApplication::instance(),
          [this, alive] {
            if (alive.lock()) statusChanged();
          },
          Qt::QueuedConnection);
    });
  }
  player_->open(url, fromSeconds, remote_);
  if (made) emit changed();
}

void RYHeroPlayer::toggle() {
  if (!player_) return;
  if (player_->isPlaying()) player_->pause();
  else player_->play();
}

void RYHeroPlayer::stop() {
  if (player_) {
    player_->setStatusHandler({});
    player_.reset();  // closes: the decoding thread is joined here
  }
  // A report still queued rereads player_ when it runs, so it can't bring the old playing state
  // back.
  isPlaying_ = false;
  emit changed();
}

void RYHeroPlayer::statusChanged() { publish(player_ && player_->isPlaying()); }

void RYHeroPlayer::publish(bool playing) {
  if (playing == isPlaying_) return;
  isPlaying_ = playing;
  emit changed();
}

}  // namespace qv
