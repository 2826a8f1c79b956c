#pragma once
// Plays one movie for a person watching it: pictures decoded on a thread of
// the player's own and handed over when their time comes, the sound on a sound
// output laid on the same clock; play, pause, seek, volume and the position.
// A local file is opened through the outside-path helpers, a web address
// through openRemoteInput, whose reads give up as soon as the player closes.
// Closing (or destroying) the player stops the sound and releases the movie.
//
// Thread: every call on one thread (the main thread for the views); `latest`
// from any thread. Decoding and the sound output's stream live on the
// player's own thread, which `close` joins. The status handler runs on
// whichever thread changed the state (the caller's or the player's), never
// under the player's lock: it must only hand the news on.

#include "imaging/PixelBuffer.h"
#include "media/RemoteMedia.h"
#include "media/SoundOutput.h"

#include <QString>
#include <QUrl>

#include <atomic>
#include <condition_variable>
#include <functional>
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

  // Called when playing starts or stops, also by itself at the end or on failure.
  using StatusHandler = std::function<void()>;

  // Opens `path` and starts playing it from the start; an open file is closed first.
  void open(const QString& path);
  // Opens the movie at `url` (a local file, or http(s)) and starts playing it
  // from `fromSeconds` (no seek for 0 or less); an open movie is closed first.
  void open(const QUrl& url, double fromSeconds = 0, RemoteMediaOptions remote = {});
  // Set before `open`; kept across movies.
  void setStatusHandler(StatusHandler handler);
  // Stops, releases the file and the sound stream; waits for the player's thread.
  void close();
  bool isOpen() const { return thread_.joinable(); }

  void play();
  void pause();
  // Shows the picture at `seconds` (clamped to the movie) and goes on from
  // there, playing or paused as before.
  void seek(double seconds);

  bool isPlaying() const;
  // 0…1, kept across movies.
  void setVolume(double volume);
  double volume() const;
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
  struct Source {
    QString path;  // a local file, else
    QUrl url;      // a web address
    RemoteMediaOptions remote;
  };
  void start(Source source, double fromSeconds);
  void run(Source source, CancelFlag cancelled);
  void announce() const;
  double positionLocked(int64_t now) const;

  const std::shared_ptr<SoundOutput> sound_;
  const int maximumSide_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::thread thread_;
  CancelFlag cancelled_;
  StatusHandler status_;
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
  double volume_ = 1;
  std::shared_ptr<TimedSound> timed_;  // the open movie's sound
};

}  // namespace qv
