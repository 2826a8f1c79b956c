/*
 * Keeps a map from clip key to running player: frame creates a player on first use and reads its
 * latest picture, sync takes out those whose keys are no longer listed, and restart reaches only a
 * player that already exists. The map is touched only under the lock, while stopping players
 * happens outside it.
 */
#include "media/VideoOverlayPool.h"

#include "media/VideoOverlayPlayer.h"
#include "platform/SerialQueue.h"

#include <set>

namespace qv {

VideoOverlayPool::VideoOverlayPool(std::shared_ptr<SoundOutput> sound)
    : sound_(std::move(sound)),
      release_(std::make_unique<SerialQueue>(QStringLiteral("digital.orvel.Quorvane.overlay-players"))) {}

VideoOverlayPool::~VideoOverlayPool() {
  std::map<QString, std::shared_ptr<VideoOverlayPlayer>> entries;
  {
    std::lock_guard guard(lock_);
    entries.swap(entries_);
  }
  // Each player is told to stop before any is destroyed, so their threads wind down side by side
  // before the joins begin.
  for (auto& [key, player] : entries) player->stop();
}

QString VideoOverlayPool::key(const PlaybackClip& clip) {
  // Path and loop are fixed when a player is built, so changing either gives a new key and a new
  // player.
  return clip.id.toString(QUuid::WithoutBraces).toUpper() + u'|' + clip.path + u'|' +
         (clip.loop ? QStringLiteral("true") : QStringLiteral("false"));
}

std::optional<PixelBuffer> VideoOverlayPool::frame(const PlaybackClip& clip) {
  if (clip.path.isEmpty()) return std::nullopt;
  std::lock_guard guard(lock_);
  auto& player = entries_[key(clip)];
  if (!player) player = std::make_shared<VideoOverlayPlayer>(clip.path, clip.loop, maximumFrameSide, sound_);
  // Volume and mute are not part of the key, so changing them keeps the same player and its
  // position.
  player->setVolume(clip.volume, clip.muted);
  return player->latest();
}

void VideoOverlayPool::sync(const std::vector<PlaybackClip>& onStage) {
  std::set<QString> keep;
  for (const PlaybackClip& clip : onStage) keep.insert(key(clip));
  std::vector<std::shared_ptr<VideoOverlayPlayer>> dropped;
  {
    std::lock_guard guard(lock_);
    for (auto it = entries_.begin(); it != entries_.end();) {
      if (keep.count(it->first)) {
        ++it;
        continue;
      }
      // Moving the pointer out first keeps erase from running the joining destructor under the
      // lock.
      dropped.push_back(std::move(it->second));
      it = entries_.erase(it);
    }
  }
  for (std::shared_ptr<VideoOverlayPlayer>& player : dropped) {
    player->stop();
    release_->async([player = std::move(player)] {});
  }
}

void VideoOverlayPool::restart(const PlaybackClip& clip) {
  std::shared_ptr<VideoOverlayPlayer> player;
  {
    std::lock_guard guard(lock_);
    if (auto found = entries_.find(key(clip)); found != entries_.end()) player = found->second;
  }
  if (player) player->restart();
}

std::size_t VideoOverlayPool::playerCount() const {
  std::lock_guard guard(lock_);
  return entries_.size();
}

}  // namespace qv
