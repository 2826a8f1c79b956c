#pragma once
// Plays one movie file for a person watching it: pictures decoded on a thread
// of the player's own and handed over when their time comes, the sound on a
// sound output laid on the same clock; play, pause, seek and the position.
// Closing (or destroying) the player stops the sound and releases the file.
//
// Thread: every call on one thread (the main thread for the views); `latest`
// from any thread. Decoding and the sound output's stream live on the
// player's own thread, which `close` joins.

#include "imaging/PixelBuffer.h"
#include "media/SoundOutput.h"

#include <QString>

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace qv {

class MoviePlayer {
 public:
  // `sound`: where the movie's sound goes; null plays pictures only.
  // Pictures are decoded to fit `maximumSide` on their longer side.
  explicit MoviePlayer(std::shared_ptr<SoundOutput> sound, int maximumSide = 1280);
  ~MoviePlayer();
  MoviePlayer(const MoviePlayer&) = delete;
  MoviePlayer& operator=(const MoviePlayer&) = delete;

  // Opens `path` and starts playing it from the start; an open file is closed first.
  void open(const QString& path);
  // Stops, releases the file and the sound stream; waits for the player's thread.
  void close();
  bool isOpen() const { return thread_.joinable(); }

  void play();
  void pause();
  // Shows the picture at `seconds` (clamped to the movie) and goes on from
  // there, playing or paused as before.
  void seek(double seconds);

  bool isPlaying() const;
  // Seconds from the start of the movie.
  double position() const;
  // The movie's length in seconds; 0 until known, and for a file that can't be played.
  double duration() const;
  // The picture shown now; nothing before the first.
  std::optional<PixelBuffer> latest() const;
  // True once the file turned out unplayable.
  bool failed() const;

 private:
  struct Decoders;
  void run(QString path);
  double positionLocked(int64_t now) const;

  const std::shared_ptr<SoundOutput> sound_;
  const int maximumSide_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::thread thread_;
  // Under `mutex_`:
  bool stopping_ = false;
  bool playing_ = false;
  bool failed_ = false;
  double duration_ = 0;
  double anchorPosition_ = 0;  // where the clock was anchored, in movie seconds
  int64_t anchorHost_ = 0;     // host nanos at the anchor
  std::optional<double> seekTo_;
  bool resync_ = false;  // the sound is laid again from the position
  std::optional<PixelBuffer> latest_;
};

}  // namespace qv
