#pragma once
// Plays one video file in real time for the live overlay pool: a thread of its
// own decodes frame after frame and publishes each when its time on the
// player's clock comes, starting over at the end when looping, else keeping
// the last frame. Sound is not played.
//
// Thread: latest and restart from any thread; the destructor stops and joins
// the decoding thread.

#include "imaging/PixelBuffer.h"

#include <QString>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace qv {

class VideoOverlayPlayer {
 public:
  VideoOverlayPlayer(QString path, bool loop, int maximumSide);
  ~VideoOverlayPlayer();
  VideoOverlayPlayer(const VideoOverlayPlayer&) = delete;
  VideoOverlayPlayer& operator=(const VideoOverlayPlayer&) = delete;

  // The frame shown now; nothing before the first frame.
  std::optional<PixelBuffer> latest() const;
  // Back to the start, playing.
  void restart();
  // Stops decoding; later calls of latest keep the last frame.
  void stop();

 private:
  void run();

  const QString path_;
  const bool loop_;
  const int maximumSide_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::optional<PixelBuffer> latest_;
  bool stopping_ = false;
  bool restartAsked_ = false;
  std::thread thread_;
};

}  // namespace qv
