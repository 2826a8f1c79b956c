#include "media/VideoOverlayPlayer.h"

#include "media/VideoFileReader.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace qv {

namespace {

using Clock = std::chrono::steady_clock;

Clock::duration seconds(double s) {
  return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(std::max(s, 0.0)));
}

}  // namespace

VideoOverlayPlayer::VideoOverlayPlayer(QString path, bool loop, int maximumSide)
    : path_(std::move(path)), loop_(loop), maximumSide_(maximumSide) {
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

void VideoOverlayPlayer::run() {
  VideoFileReader reader;
  if (!reader.open(path_)) return;
  const Size shown = reader.displaySize();
  const double scale = std::min(1.0, maximumSide_ / std::max({shown.width, shown.height, 1.0}));
  reader.setOutputSize({std::max(1.0, std::round(shown.width * scale)), std::max(1.0, std::round(shown.height * scale))});
  const double rate = reader.frameRate();
  const double frameTime = rate > 0 ? 1 / rate : 1.0 / 30;

  Clock::time_point origin = Clock::now();  // the clock time of file time 0
  double lastTime = 0;
  bool ended = false;
  for (;;) {
    {
      std::unique_lock lock(mutex_);
      if (ended && !restartAsked_) wake_.wait(lock, [&] { return stopping_ || restartAsked_; });
      if (stopping_) return;
      if (restartAsked_) {
        restartAsked_ = false;
        lock.unlock();
        reader.seek(0);
        origin = Clock::now();
        ended = false;
        continue;
      }
    }
    std::optional<DecodedFrame> decoded = reader.next();
    if (!decoded) {
      if (!loop_ || !reader.seek(0)) {
        ended = true;  // keep showing the last frame
        continue;
      }
      origin += seconds(lastTime + frameTime);
      continue;
    }
    lastTime = decoded->time;
    std::unique_lock lock(mutex_);
    // Wait until the frame's time comes; a stop or restart cuts the wait short.
    if (wake_.wait_until(lock, origin + seconds(decoded->time), [&] { return stopping_ || restartAsked_; }))
      continue;
    latest_ = std::move(decoded->bgra);
  }
}

}  // namespace qv
