#pragma once
// The editor's video overlays: the frame of an overlay's video file at an exact
// time on the take's timeline, for playback and frame-exact export. One reader
// per file decodes forward from where it stands and seeks only for a backward
// or long jump; frames are no larger than maximumFrameSide.
//
// Thread: any; `lock` guards the map of files, and each file's reader has a lock
// of its own, so several queues may decode different files at once. A first
// request for a file waits at most durationBound for its length.

#include "imaging/PixelBuffer.h"
#include "media/PlaybackClip.h"

#include <QString>

#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <optional>

namespace qv {

class VideoFileReader;

class VideoOverlayFrames {
 public:
  static constexpr int maximumFrameSide = 1280;
  static constexpr std::chrono::milliseconds durationBound{3000};
  // A jump forward longer than this seeks instead of decoding through.
  static constexpr double longJump = 2.0;

  VideoOverlayFrames();
  ~VideoOverlayFrames();
  VideoOverlayFrames(const VideoOverlayFrames&) = delete;
  VideoOverlayFrames& operator=(const VideoOverlayFrames&) = delete;

  // The frame shown at `time` seconds: looping, the time wraps at the clip's
  // length; otherwise it stops 0.05 s before the end; before 0, the first frame.
  // Nothing without a path, for a file that can't be read (from then on), or
  // when the frame can't be decoded.
  std::optional<PixelBuffer> frame(const PlaybackClip& clip, double time);

 private:
  struct Generator;
  std::shared_ptr<Generator> generator(const QString& path);

  std::mutex lock_;
  std::map<QString, std::shared_ptr<Generator>> generators_;
};

}  // namespace qv
