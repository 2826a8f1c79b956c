#pragma once
// One movie file played into the call in place of the live picture: decoded in
// real time on a thread of its own (never on the render queue), its sound on the
// sound output, its newest picture handed to the render tick. Paused at the start
// until `start`.
//
// Thread: made on the main thread, which also sets `onFinish` before `start`.
// start, stop and currentFrame on the render queue; none of them waits on
// decoding. `onFinish` runs on the main thread (through the application's event
// loop) once the file has played to its end or turned out unplayable, and never
// after the source is gone.

#include "imaging/PixelBuffer.h"
#include "media/SoundOutput.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace qv {

class VideoOverlayPlayer;

class PlaybackSource {
 public:
  // Nothing: played to the end. A sentence: why the file can't be played.
  using FinishHandler = std::function<void(const std::optional<QString>& failure)>;
  // Pictures are decoded no larger than this on their longer side.
  static constexpr int maximumFrameSide = 3840;

  PlaybackSource(QString path, std::shared_ptr<SoundOutput> sound);
  ~PlaybackSource();
  PlaybackSource(const PlaybackSource&) = delete;
  PlaybackSource& operator=(const PlaybackSource&) = delete;

  const QString& path() const { return path_; }
  void setOnFinish(FinishHandler handler);

  void start();
  // Stops the picture where it is and the sound; a stopped source stays stopped.
  void stop();
  // The newest picture; the previous one again between new pictures and after
  // the last; nothing before the first.
  std::optional<PixelBuffer> currentFrame() const;

 private:
  struct Finish;

  const QString path_;
  const std::shared_ptr<SoundOutput> sound_;
  const std::shared_ptr<Finish> finish_;
  std::unique_ptr<VideoOverlayPlayer> player_;  // render queue
  bool stopped_ = false;
};

}  // namespace qv
