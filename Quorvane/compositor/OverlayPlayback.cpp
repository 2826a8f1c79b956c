/*
 * Maps overlay models to the clips the media players take, and wraps either player source as a
 * frame callback. The stage list and each frame request go through playbackClip, so both describe
 * an overlay the same way.
 */
#include "compositor/OverlayPlayback.h"

#include "media/VideoOverlayFrames.h"
#include "media/VideoOverlayPool.h"

namespace qv {

PlaybackClip playbackClip(const StageOverlay& overlay) {
  // An overlay without a path gives a clip with an empty one.
  return {overlay.id, overlay.path.value_or(QString()), overlay.loop, overlay.muted, overlay.volume};
}

std::vector<PlaybackClip> videosOnStage(const std::vector<StageOverlay>& overlays) {
  std::vector<PlaybackClip> clips;
  for (const StageOverlay& overlay : overlays)
    if (overlay.kind == OverlayKind::video && overlay.visible) clips.push_back(playbackClip(overlay));
  return clips;
}

VideoFrameProvider livePoolFrames(VideoOverlayPool& pool) {
  return [&pool](const StageOverlay& overlay, double) { return pool.frame(playbackClip(overlay)); };
}

VideoFrameProvider exactVideoFrames(VideoOverlayFrames& frames) {
  return [&frames](const StageOverlay& overlay, double time) { return frames.frame(playbackClip(overlay), time); };
}

}  // namespace qv
