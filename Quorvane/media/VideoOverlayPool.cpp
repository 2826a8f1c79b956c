#include "compositor/VideoOverlayPool.h"

#include "compositor/VideoOverlayPlayer.h"

#include <set>

namespace qv {

VideoOverlayPool::VideoOverlayPool() = default;

VideoOverlayPool::~VideoOverlayPool() {
  std::map<QString, std::shared_ptr<VideoOverlayPlayer>> entries;
  {
    std::lock_guard guard(lock_);
    entries.swap(entries_);
  }
  for (auto& [key, player] : entries) player->stop();
}

QString VideoOverlayPool::key(const StageOverlay& overlay) {
  return overlay.id.toString(QUuid::WithoutBraces).toUpper() + u'|' + overlay.path.value_or(QString()) + u'|' +
         (overlay.loop ? QStringLiteral("true") : QStringLiteral("false"));
}

std::optional<PixelBuffer> VideoOverlayPool::frame(const StageOverlay& overlay) {
  if (!overlay.path) return std::nullopt;
  std::lock_guard guard(lock_);
  auto& player = entries_[key(overlay)];
  if (!player) player = std::make_shared<VideoOverlayPlayer>(*overlay.path, overlay.loop, maximumFrameSide);
  return player->latest();
}

void VideoOverlayPool::sync(const std::vector<StageOverlay>& overlays) {
  std::set<QString> keep;
  for (const StageOverlay& overlay : overlays)
    if (overlay.kind == OverlayKind::video && overlay.visible) keep.insert(key(overlay));
  std::vector<std::shared_ptr<VideoOverlayPlayer>> dropped;
  {
    std::lock_guard guard(lock_);
    for (auto it = entries_.begin(); it != entries_.end();) {
      if (keep.count(it->first)) {
        ++it;
        continue;
      }
      dropped.push_back(std::move(it->second));
      it = entries_.erase(it);
    }
  }
  // Outside the lock: joining a decoding thread may take a frame's time.
  dropped.clear();
}

void VideoOverlayPool::restart(const StageOverlay& overlay) {
  std::shared_ptr<VideoOverlayPlayer> player;
  {
    std::lock_guard guard(lock_);
    if (auto found = entries_.find(key(overlay)); found != entries_.end()) player = found->second;
  }
  if (player) player->restart();
}

std::size_t VideoOverlayPool::playerCount() const {
  std::lock_guard guard(lock_);
  return entries_.size();
}

}  // namespace qv
