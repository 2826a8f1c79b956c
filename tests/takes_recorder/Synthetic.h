#pragma once
// Synthetic input for recording tests: pictures and sound made in memory, fed
// at the pace of the host clock as capture would feed them.

#include "imaging/PixelBuffer.h"

#include <cmath>
#include <cstdint>
#include <ctime>
#include <vector>

namespace qv::test {

inline constexpr int64_t kSecond = 1'000'000'000;

struct Rgb {
  uint8_t r = 0, g = 0, b = 0;
};

// A solid picture whose top-left quadrant has another colour, so a flip or a
// shift can't go unnoticed.
inline PixelBuffer markedFrame(int w, int h, Rgb main, Rgb corner) {
  PixelBuffer b = PixelBuffer::make(w, h);
  for (int y = 0; y < h; ++y) {
    uint8_t* row = b.row(y);
    for (int x = 0; x < w; ++x) {
      const Rgb c = (x < w / 2 && y < h / 2) ? corner : main;
      row[4 * x] = c.b;
      row[4 * x + 1] = c.g;
      row[4 * x + 2] = c.r;
      row[4 * x + 3] = 255;
    }
  }
  return b;
}

// Noise that no encoder can squeeze: a movie of it grows at its full bit rate.
inline PixelBuffer noiseFrame(int w, int h, uint32_t seed) {
  PixelBuffer b = PixelBuffer::make(w, h);
  uint32_t state = seed * 2654435761u + 1;
  for (int y = 0; y < h; ++y) {
    uint8_t* row = b.row(y);
    for (int x = 0; x < w; ++x) {
      state = state * 1664525u + 1013904223u;
      row[4 * x] = uint8_t(state >> 24);
      row[4 * x + 1] = uint8_t(state >> 16);
      row[4 * x + 2] = uint8_t(state >> 8);
      row[4 * x + 3] = 255;
    }
  }
  return b;
}

// `frames` frames of a 440 Hz sine, continuing from `firstFrame` at 48 kHz.
inline std::vector<float> sine(int channels, size_t frames, int64_t firstFrame) {
  std::vector<float> s(frames * size_t(channels));
  for (size_t i = 0; i < frames; ++i)
    for (int c = 0; c < channels; ++c)
      s[i * size_t(channels) + size_t(c)] = 0.3f * float(std::sin(2 * M_PI * 440 * double(firstFrame + int64_t(i)) / 48000));
  return s;
}

// How much slower than real time a harness feeds under a sanitizer: the
// instrumented code can't keep three encoders fed at full speed, and the test
// is about what lands in the files, not about speed.
#if defined(__SANITIZE_THREAD__) || defined(__SANITIZE_ADDRESS__)
inline constexpr int64_t kPaceFactor = 3;
#else
inline constexpr int64_t kPaceFactor = 1;
#endif

inline void sleepUntilHost(int64_t hostTime) {
  timespec t{time_t(hostTime / kSecond), long(hostTime % kSecond)};
  while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &t, nullptr) != 0) {
  }
}

// Sleeps until the moment `hostTime` stands for on a clock that started at
// `origin` and runs kPaceFactor times slower than the host clock.
inline void sleepUntilPaced(int64_t origin, int64_t wallOrigin, int64_t hostTime) {
  sleepUntilHost(wallOrigin + (hostTime - origin) * kPaceFactor);
}

}  // namespace qv::test
