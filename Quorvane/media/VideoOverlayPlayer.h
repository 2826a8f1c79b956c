#pragma once
// Plays one video file in real time: a thread of its own decodes frame after
// frame and publishes each when its time on the player's clock comes, starting
// over at the end when looping, else keeping the last frame. With a sound output
// the file's sound plays on it, decoded ahead and laid on the same clock, at the
// player's volume.
//
// Thread: latest, setVolume, restart and stop from any thread. `onEnd` runs on
// the player's own thread (which the destructor joins) and must only hand on.

#include "imaging/PixelBuffer.h"
#include "media/SoundOutput.h"

#include <QString>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace qv {

class VideoFileReader;
class AudioFileReader;

class VideoOverlayPlayer {
 public:
  // Nothing: played to its end (never when looping). A sentence: why the file
  // can't be played (it can't be opened, or no picture of it decodes).
  using EndHandler = std::function<void(const std::optional<QString>& failure)>;
  // Sound is decoded this far ahead of the picture, more than a sound server's
  // output latency, so that it reaches the output before its time.
  static constexpr double soundLeadSeconds = 2.5;

  VideoOverlayPlayer(QString path, bool loop, int maximumSide, std::shared_ptr<SoundOutput> sound = nullptr,
                     EndHandler onEnd = {});
  ~VideoOverlayPlayer();
  VideoOverlayPlayer(const VideoOverlayPlayer&) = delete;
  VideoOverlayPlayer& operator=(const VideoOverlayPlayer&) = delete;

  // The frame shown now; nothing before the first frame.
  std::optional<PixelBuffer> latest() const;
  void setVolume(double volume, bool muted);
  // Back to the start, playing.
  void restart();
  // Stops decoding and the sound; later calls of latest keep the last frame.
  void stop();

 private:
  struct Sound;
  void run();
  void finish(const std::optional<QString>& failure);

  const QString path_;
  const bool loop_;
  const int maximumSide_;
  const std::shared_ptr<SoundOutput> output_;
  const std::shared_ptr<TimedSound> sound_ = std::make_shared<TimedSound>();
  const EndHandler onEnd_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::optional<PixelBuffer> latest_;
  bool stopping_ = false;
  bool restartAsked_ = false;
  std::thread thread_;
};

}  // namespace qv
