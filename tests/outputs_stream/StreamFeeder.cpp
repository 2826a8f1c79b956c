#include "StreamFeeder.h"

#include "platform/HostClock.h"

#include <chrono>
#include <cmath>
#include <random>

namespace qv::test {

std::vector<PixelBuffer> makeMovingPictures(QSize size, int count) {
  std::vector<PixelBuffer> out;
  std::mt19937 random(7);
  for (int i = 0; i < count; ++i) {
    auto buffer = PixelBuffer::make(size.width(), size.height());
    const int barX = (i * size.width() / count);
    for (int y = 0; y < size.height(); ++y) {
      uint8_t* row = buffer.row(y);
      for (int x = 0; x < size.width(); ++x) {
        const int grain = int(random() % 48);
        const bool bar = std::abs(x - barX) < size.width() / 12;
        row[4 * x + 0] = uint8_t(std::min(255, (x * 255 / size.width()) / 2 + grain + (bar ? 90 : 0)));
        row[4 * x + 1] = uint8_t(std::min(255, (y * 255 / size.height()) / 2 + grain));
        row[4 * x + 2] = uint8_t(std::min(255, ((x + y + 7 * i) % 256) / 2 + grain));
        row[4 * x + 3] = 255;
      }
    }
    out.push_back(buffer);
  }
  return out;
}

StreamFeeder::StreamFeeder(StreamOutput& output, QSize canvas, double framesPerSecond)
    : output_(output), framesPerSecond_(framesPerSecond), pictures_(makeMovingPictures(canvas, 30)) {
  pictureThread_ = std::thread([this] { feedPictures(); });
  soundThread_ = std::thread([this] { feedSound(); });
}

StreamFeeder::~StreamFeeder() { halt(); }

void StreamFeeder::halt() {
  running_ = false;
  if (pictureThread_.joinable()) pictureThread_.join();
  if (soundThread_.joinable()) soundThread_.join();
}

void StreamFeeder::switchCanvas(QSize canvas) {
  auto pictures = makeMovingPictures(canvas, 30);
  std::lock_guard lock(mutex_);
  pictures_ = std::move(pictures);
}

void StreamFeeder::feedPictures() {
  const auto period = std::chrono::nanoseconds(int64_t(1e9 / framesPerSecond_));
  auto next = std::chrono::steady_clock::now();
  for (int64_t i = 0; running_; ++i) {
    PixelBuffer picture;
    {
      std::lock_guard lock(mutex_);
      picture = pictures_[size_t(i) % pictures_.size()];
    }
    output_.pushFrame(picture, hostTimeNanos());
    pushed_.fetch_add(1);
    next += period;
    std::this_thread::sleep_until(next);
  }
}

void StreamFeeder::feedSound() {
  constexpr int rate = 48000, frames = 480;
  auto next = std::chrono::steady_clock::now();
  int64_t sample = 0;
  while (running_) {
    AudioSamples buffer;
    buffer.sampleRate = rate;
    buffer.channels = 1;
    buffer.hostTimeNs = hostTimeNanos();
    buffer.samples.resize(frames);
    for (int k = 0; k < frames; ++k, ++sample)
      buffer.samples[size_t(k)] = 0.4f * float(std::sin(2 * M_PI * 440.0 * double(sample) / rate));
    output_.pushAudio(buffer);
    next += std::chrono::milliseconds(10);
    std::this_thread::sleep_until(next);
  }
}

}  // namespace qv::test
