#pragma once
// The video overlays of the compositor's inputs as the media players know them,
// and the video providers of the two compositors: the live one over the pool of
// real-time players, the editor's over frames at exact times.
//
// Pure functions; the providers run on the caller's compositor queue and lock
// only inside the players.

#include "compositor/CompositeInputs.h"
#include "media/PlaybackClip.h"
#include "model/StageOverlay.h"

#include <vector>

namespace qv {

class VideoOverlayFrames;
class VideoOverlayPool;

PlaybackClip playbackClip(const StageOverlay& overlay);

// The visible video overlays among `overlays`: the ones whose players stay.
std::vector<PlaybackClip> videosOnStage(const std::vector<StageOverlay>& overlays);

// The newest frame of each overlay's player; the time is not used (the players
// run in real time). The pool must outlive the provider.
VideoFrameProvider livePoolFrames(VideoOverlayPool& pool);
// The frame of each overlay's file at the layer's time. `frames` must outlive
// the provider.
VideoFrameProvider exactVideoFrames(VideoOverlayFrames& frames);

}  // namespace qv
