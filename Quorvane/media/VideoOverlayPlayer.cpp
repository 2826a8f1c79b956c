#include "media/VideoOverlayPlayer.h"

#include "media/AudioFileReader.h"
#include "media/VideoFileReader.h"
#include "platform/HostClock.h"
#include "platform/Localization.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace qv {

namespace {

using Clock = std::chrono::steady_clock;

Clock::duration seconds(double s) {
  return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(std::max(s, 0.0)));
}

int64_t nanos(double s) { return int64_t(std::llround(s * 1e9)); }

// The host-clock time of a point on the player's clock.
int64_t hostTimeOf(Clock::time_point point) {
  return hostTimeNanos() + std::chrono::duration_cast<std::chrono::nanoseconds>(point - Clock::now()).count();
}

}  // namespace

// The file's sound, decoded ahead of the picture into the player's TimedSound.
struct VideoOverlayPlayer::Sound {
  AudioFileReader reader;
  std::unique_ptr<SoundOutput::Voice> voice;
  int64_t base = 0;    // host time of file time 0 in the round being decoded
  double period = 0;   // length of one round when looping, else 0
  bool ended = true;
  bool heardSinceRewind = false;

  // Queues sound until `until` (host time) is covered or the file ends.
  void topUp(TimedSound& sound, int64_t until) {
    while (!ended && sound.queuedUntil() < until) {
      std::optional<DecodedSound> chunk = reader.next();
      if (!chunk) {
        ended = !(period > 0 && heardSinceRewind && reader.rewind());
        base += nanos(period);
        heardSinceRewind = false;
        continue;
      }
      heardSinceRewind = true;
      sound.queue(std::move(chunk->samples), base + nanos(chunk->time));
    }
  }

  void startOver(TimedSound& sound, int64_t newBase) {
    sound.clear();
    ended = !voice || !reader.rewind();
    heardSinceRewind = false;
    base = newBase;
  }
};

VideoOverlayPlayer::VideoOverlayPlayer(QString path, bool loop, int maximumSide, std::shared_ptr<SoundOutput> sound,
                                       EndHandler onEnd)
    : path_(std::move(path)),
      loop_(loop),
      maximumSide_(maximumSide),
      output_(std::move(sound)),
      onEnd_(std::move(onEnd)) {
  thread_ = std::thread([this] { run(); });
}

VideoOverlayPlayer::~VideoOverlayPlayer() {
  stop();
  if (thread_.joinable()) thread_.join();
}

std::optional<PixelBuffer> VideoOverlayPlayer::latest() const {
  std::lock_guard lock(mutex_);
  return latest_;
}

void VideoOverlayPlayer::setVolume(double volume, bool muted) { sound_->setVolume(volume, muted); }

void VideoOverlayPlayer::restart() {
  std::lock_guard lock(mutex_);
  restartAsked_ = true;
  wake_.notify_all();
}

void VideoOverlayPlayer::stop() {
  std::lock_guard lock(mutex_);
  stopping_ = true;
  wake_.notify_all();
}

void VideoOverlayPlayer::finish(const std::optional<QString>& failure) {
  if (onEnd_) onEnd_(failure);
}

void VideoOverlayPlayer::run() {
  VideoFileReader reader;
  if (!reader.open(path_)) {
    finish(localized(QStringLiteral("The file can't be opened as a movie.")));
    return;
  }
  const Size shown = reader.displaySize();
  const double scale = std::min(1.0, maximumSide_ / std::max({shown.width, shown.height, 1.0}));
  reader.setOutputSize({std::max(1.0, std::round(shown.width * scale)), std::max(1.0, std::round(shown.height * scale))});
  const double rate = reader.frameRate();
  const double frameTime = rate > 0 ? 1 / rate : 1.0 / 30;

  Sound sound;
  if (output_ && sound.reader.open(path_)) sound.voice = output_->play(sound_);
  // One round of a looping file; the sound's rounds and the picture's keep the same beat.
  const double period = loop_ ? reader.duration() : 0;
  sound.period = period;
  // The clock time of file time 0, set when the first frame is decoded: waiting
  // for the sound output or the decoder must not make the first frames late.
  Clock::time_point origin;
  bool needsOrigin = true;

  double lastTime = 0;
  bool ended = false;
  bool shownSinceStart = false;  // a round that shows no frame ends the playing
  bool everShown = false;
  for (;;) {
    {
      std::unique_lock lock(mutex_);
      if (ended && !restartAsked_) wake_.wait(lock, [&] { return stopping_ || restartAsked_; });
      if (stopping_) return;
      if (restartAsked_) {
        restartAsked_ = false;
        lock.unlock();
        reader.seek(0);
        needsOrigin = true;
        ended = false;
        shownSinceStart = false;
        continue;
      }
    }
    std::optional<DecodedFrame> decoded = reader.next();
    if (!decoded) {
      if (!loop_ || !shownSinceStart || !reader.seek(0)) {
        ended = true;  // keep showing the last frame
        if (everShown) finish(std::nullopt);
        else finish(localized(QStringLiteral("No picture of the file can be decoded.")));
        continue;
      }
      origin += seconds(period > 0 ? period : lastTime + frameTime);
      shownSinceStart = false;
      continue;
    }
    if (needsOrigin) {
      needsOrigin = false;
      origin = Clock::now() - seconds(decoded->time);
      sound.startOver(*sound_, hostTimeOf(origin));
    }
    lastTime = decoded->time;
    std::unique_lock lock(mutex_);
    // Wait until the frame's time comes; a stop or restart cuts the wait short.
    if (wake_.wait_until(lock, origin + seconds(decoded->time), [&] { return stopping_ || restartAsked_; }))
      continue;
    latest_ = std::move(decoded->bgra);
    shownSinceStart = true;
    everShown = true;
    lock.unlock();
    // After the frame is out, so that decoding sound never makes it late.
    sound.topUp(*sound_, hostTimeOf(origin + seconds(lastTime + soundLeadSeconds)));
  }
}

}  // namespace qv
