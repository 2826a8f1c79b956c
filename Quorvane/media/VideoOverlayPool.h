#pragma once
// The live video overlays. Each video overlay on stage gets a player of its
// own that decodes its file in real time on a thread of its own, looping or
// once through, keeps the newest frame and plays the file's sound on the sound
// output at the overlay's volume (none without an output); the render queue only copies that
// handle, so it never waits on decoding. The live engine tells the pool which
// overlays are still on stage (sync), and the others' players are stopped.
//
// Thread: frame and sync on the render queue, restart on the main thread; `lock`
// guards the entries. Players that leave are stopped at once and joined on a
// queue of the pool's own ("digital.orvel.Quorvane.overlay-players"): one may be
// waiting for the sound server, which must not hold up a tick.

#include "imaging/PixelBuffer.h"
#include "media/PlaybackClip.h"
#include "media/SoundOutput.h"

#include <QString>

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace qv {

class SerialQueue;
class VideoOverlayPlayer;

class VideoOverlayPool {
 public:
  // Live frames are decoded no larger than this on their longer side.
  static constexpr int maximumFrameSide = 1920;

  explicit VideoOverlayPool(std::shared_ptr<SoundOutput> sound = nullptr);
  ~VideoOverlayPool();
  VideoOverlayPool(const VideoOverlayPool&) = delete;
  VideoOverlayPool& operator=(const VideoOverlayPool&) = delete;

  // "<ID>|<path>|<loop>": one player per overlay, file and loop setting.
  static QString key(const PlaybackClip& clip);

  // The newest frame of the clip's video; nothing before the first frame or
  // without a path. Starts a player for a clip seen for the first time; the
  // clip's volume and mute apply from this call on.
  std::optional<PixelBuffer> frame(const PlaybackClip& clip);
  // Stops and forgets every player not needed by `onStage` (the visible videos).
  void sync(const std::vector<PlaybackClip>& onStage);
  // Plays the clip's video again from the start.
  void restart(const PlaybackClip& clip);

  std::size_t playerCount() const;

 private:
  const std::shared_ptr<SoundOutput> sound_;
  mutable std::mutex lock_;
  std::map<QString, std::shared_ptr<VideoOverlayPlayer>> entries_;
  std::unique_ptr<SerialQueue> release_;  // last: drained before the rest goes
};

}  // namespace qv
