/*
 * Plays a movie on one worker thread that feeds a picture slot and a sound queue from the same
 * clock. The clock is an anchor: a movie position paired with the host time at which it held.
 * Callers move the anchor or leave a seek request under the lock, then wake the worker. Each pass
 * of the worker's loop serves the first need it finds, in the order seek, pause, relaying sound,
 * sound ahead, next picture, then looks again. Decoding in the loop runs with the lock released,
 * so position and latest needn't wait for it.
 */
#include "media/MoviePlayer.h"

#include "media/AudioFileReader.h"
#include "media/TimedSound.h"
#include "media/VideoFileReader.h"
#include "platform/HostClock.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <utility>

namespace qv {

namespace {

// Sound is laid this far ahead of the clock, more than the output's latency.
constexpr double soundLeadSeconds = 0.5;

int64_t nanos(double seconds) { return static_cast<int64_t>(std::llround(seconds * 1e9)); }

}  // namespace

// What only the player's thread touches.
struct MoviePlayer::Decoders {
  VideoFileReader video;
  AudioFileReader audio;
  bool hasAudio = false;
  std::optional<DecodedFrame> pending;  // decoded, not yet due
  double soundUntil = 0;                 // movie seconds of sound laid so far
  std::shared_ptr<TimedSound> timed;
  std::unique_ptr<SoundOutput::Voice> voice;
};

MoviePlayer::MoviePlayer(std::shared_ptr<SoundOutput> sound, int maximumSide)
    : sound_(std::move(sound)), maximumSide_(maximumSide) {}

MoviePlayer::~MoviePlayer() { close(); }

void MoviePlayer::open(const QString& path) { start({path, {}, {}}, 0); }

void MoviePlayer::open(const QUrl& url, double fromSeconds, RemoteMediaOptions remote) {
  if (url.isLocalFile()) start({url.toLocalFile(), {}, {}}, fromSeconds);
  else start({{}, url, std::move(remote)}, fromSeconds);
}

void MoviePlayer::start(Source source, double fromSeconds) {
  close();
  // The flag of the movie before stays set once close has used it, so each movie gets its own.
  cancelled_ = makeCancelFlag();
  {
    std::lock_guard lock(mutex_);
    stopping_ = false;
    failed_ = false;
    duration_ = 0;
    latest_.reset();
    seekTo_.reset();
    // Left as a pending seek, which the loop serves before it shows a first picture.
    if (std::isfinite(fromSeconds) && fromSeconds > 0) seekTo_ = fromSeconds;
    anchorPosition_ = 0;
    anchorHost_ = hostTimeNanos();
    playing_ = true;
    resync_ = true;
    timed_ = std::make_shared<TimedSound>();
    timed_->setVolume(volume_, false);
  }
  thread_ = std::thread([this, source = std::move(source), cancelled = cancelled_] { run(source, cancelled); });
  announce();
}

void MoviePlayer::setStatusHandler(StatusHandler handler) {
  std::lock_guard lock(mutex_);
  status_ = std::move(handler);
}

// Copies the handler under the lock and calls it outside, so that a handler asking isPlaying
// doesn't deadlock on the mutex.
void MoviePlayer::announce() const {
  StatusHandler handler;
  {
    std::lock_guard lock(mutex_);
    handler = status_;
  }
  if (handler) handler();
}

void MoviePlayer::close() {
  if (!thread_.joinable()) return;
  // Set before the join, so that a remote read under way gives up instead of holding the caller
  // here.
  cancelled_->store(true);
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  thread_.join();
  {
    std::lock_guard lock(mutex_);
    playing_ = false;
  }
  announce();
}

void MoviePlayer::setVolume(double volume) {
  std::lock_guard lock(mutex_);
  volume_ = std::isfinite(volume) ? std::clamp(volume, 0.0, 1.0) : 1.0;
  if (timed_) timed_->setVolume(volume_, false);
}

double MoviePlayer::volume() const {
  std::lock_guard lock(mutex_);
  return volume_;
}

// The caller holds the lock. Anchored at 12.0 s and asked 1.5 s later, this gives 13.5 while
// playing and 12.0 while paused; with the duration unknown only the lower bound applies.
double MoviePlayer::positionLocked(int64_t now) const {
  const double p = playing_ ? anchorPosition_ + double(now - anchorHost_) / 1e9 : anchorPosition_;
  return duration_ > 0 ? std::clamp(p, 0.0, duration_) : std::max(p, 0.0);
}

void MoviePlayer::play() {
  {
    std::lock_guard lock(mutex_);
    if (playing_ || !thread_.joinable()) return;
    if (duration_ > 0 && anchorPosition_ >= duration_ - 0.05) {
      // Played out: from the start, which the position says at once, not when
      // the decoding thread gets to the seek.
      seekTo_ = 0.0;
      anchorPosition_ = 0.0;
    }
    // Anchored anew, or the time spent paused would count as played.
    anchorHost_ = hostTimeNanos();
    playing_ = true;
    resync_ = true;
  }
  wake_.notify_all();
  announce();
}

void MoviePlayer::pause() {
  {
    std::lock_guard lock(mutex_);
    if (!playing_) return;
    // Taken while playing_ is still true: once it is false, positionLocked leaves out the time
    // since the anchor.
    anchorPosition_ = positionLocked(hostTimeNanos());
    playing_ = false;
  }
  wake_.notify_all();
  announce();
}

// Only records the request for the worker; a newer seek replaces one not yet taken up, so quick
// successive seeks needn't each be decoded.
void MoviePlayer::seek(double seconds) {
  {
    std::lock_guard lock(mutex_);
    seekTo_ = std::isfinite(seconds) ? std::max(seconds, 0.0) : 0.0;
  }
  wake_.notify_all();
}

bool MoviePlayer::isPlaying() const {
  std::lock_guard lock(mutex_);
  return playing_;
}

double MoviePlayer::position() const {
  std::lock_guard lock(mutex_);
  return positionLocked(hostTimeNanos());
}

double MoviePlayer::duration() const {
  std::lock_guard lock(mutex_);
  return duration_;
}

std::optional<PixelBuffer> MoviePlayer::latest() const {
  std::lock_guard lock(mutex_);
  return latest_;
}

bool MoviePlayer::failed() const {
  std::lock_guard lock(mutex_);
  return failed_;
}

void MoviePlayer::run(Source source, CancelFlag cancelled) {
  Decoders d;
  // The picture and the sound read the movie apart, each with a demuxer of its own.
  const bool remote = source.path.isEmpty();
  const auto openVideo = [&] {
    return remote ? d.video.open(openRemoteInput(source.url, cancelled, nullptr, source.remote))
                  : d.video.open(source.path);
  };
  const auto openAudio = [&] {
    return remote ? d.audio.open(openRemoteInput(source.url, cancelled, nullptr, source.remote))
                  : d.audio.open(source.path);
  };
  if (!openVideo()) {
    {
      std::lock_guard lock(mutex_);
      failed_ = true;
      playing_ = false;
    }
    announce();
    return;
  }
  const auto shown = d.video.displaySize();
  // Never enlarges: at a limit of 1280, 3840 × 2160 becomes 1280 × 720 and 640 × 360 stays. The
  // 1.0 in the maximum keeps the division from meeting zero.
  const double scale = std::min(1.0, maximumSide_ / std::max({shown.width, shown.height, 1.0}));
  d.video.setOutputSize({std::max(1.0, std::round(shown.width * scale)), std::max(1.0, std::round(shown.height * scale))});
  // Sound that can't be opened isn't a failure: the pictures play alone.
  d.hasAudio = sound_ && !cancelled->load() && openAudio();
  {
    std::lock_guard lock(mutex_);
    duration_ = d.video.duration();
    d.timed = timed_;
  }
  std::unique_lock lock(mutex_);
  while (!stopping_) {
    if (seekTo_) {
      const double to = duration_ > 0 ? std::min(*seekTo_, duration_) : *seekTo_;
      seekTo_.reset();
      // Set before the lock is released, so that position answers near the target while the
      // decoder is still getting there.
      anchorPosition_ = to;
      anchorHost_ = hostTimeNanos();
      resync_ = true;
      lock.unlock();
      d.video.seek(to);
      // Frames before the time asked for are skipped unconverted, so the
      // picture shown is the one there.
      for (auto after = d.video.timeAhead(1); after && *after <= to + 0.001 && !cancelled->load();
           after = d.video.timeAhead(1))
        d.video.skip();
      d.pending = d.video.next();
      lock.lock();
      // Shown without waiting for its due time, so a seek while paused changes the picture too.
      // When nothing decodes there, the earlier picture stays.
      if (d.pending) latest_ = d.pending->bgra;
      d.pending.reset();
      // The clock starts from the picture asked for once it is there, not while
      // decoding up to it.
      anchorPosition_ = to;
      anchorHost_ = hostTimeNanos();
      resync_ = true;
      continue;
    }
    if (!playing_) {
      // Queued sound carries host times that no longer hold after a pause, so it is dropped; play
      // sets resync_ to have it laid again.
      d.voice.reset();
      d.timed->clear();
      wake_.wait(lock, [&] { return stopping_ || playing_ || seekTo_; });
      continue;
    }
    if (resync_ && d.hasAudio) {
      // The sound is laid again from the position, on the current anchor.
      resync_ = false;
      const double from = positionLocked(hostTimeNanos());
      lock.unlock();
      d.voice.reset();
      d.timed->clear();
      // Far into a remote movie, reading the sound from its start would fetch it all.
      if (!(from > 1 && d.audio.seek(from))) d.audio.rewind();
      d.soundUntil = from;
      // Chunks that end by the position are decoded and dropped. From 10.0 s, one covering 9.98 to
      // 10.02 is the first kept, queued whole at its own start.
      while (auto chunk = d.audio.next()) {
        const double end = chunk->time + double(chunk->frameCount()) / DecodedSound::sampleRate;
        if (end <= from) continue;
        lock.lock();
        d.timed->queue(std::move(chunk->samples), anchorHost_ + nanos(chunk->time - anchorPosition_));
        lock.unlock();
        d.soundUntil = end;
        break;
      }
      d.voice = sound_->play(d.timed);
      lock.lock();
      continue;
    }
    resync_ = false;
    const int64_t now = hostTimeNanos();
    const double position = positionLocked(now);
    // Sound ahead of the clock.
    if (d.hasAudio && d.soundUntil < position + soundLeadSeconds) {
      // If the anchor moves while this chunk decodes, the chunk is queued by the old one; the
      // pause or resync that comes with such a move then clears the queue.
      const int64_t anchorHost = anchorHost_;
      const double anchorPosition = anchorPosition_;
      lock.unlock();
      if (auto chunk = d.audio.next()) {
        d.soundUntil = chunk->time + double(chunk->frameCount()) / DecodedSound::sampleRate;
        d.timed->queue(std::move(chunk->samples), anchorHost + nanos(chunk->time - anchorPosition));
      } else {
        // Keeps the test above false until a resync sets soundUntil again.
        d.soundUntil = 1e18;  // no more sound
      }
      lock.lock();
      continue;
    }
    if (!d.pending) {
      lock.unlock();
      d.pending = d.video.next();
      lock.lock();
      if (!d.pending) {
        // Played to the end (or the source broke off): paused there.
        anchorPosition_ = duration_ > 0 ? duration_ : positionLocked(now);
        playing_ = false;
        lock.unlock();
        announce();
        lock.lock();
        continue;
      }
    }
    // With the anchor at 10.0 s, a picture at 10.04 is due 40 ms after the anchor's host time.
    // Pictures already late are published one after another without waiting, until one lies ahead
    // of the clock.
    const int64_t due = anchorHost_ + nanos(d.pending->time - anchorPosition_);
    if (now >= due) {
      latest_ = d.pending->bgra;
      d.pending.reset();
      continue;
    }
    // At most 10 ms, so that the sound is topped up even when the next picture is far off. Waking
    // early only costs another pass, as everything is tested again.
    wake_.wait_for(lock, std::chrono::nanoseconds(std::min<int64_t>(due - now, 10'000'000)));
  }
  lock.unlock();
  d.voice.reset();
}

}  // namespace qv
