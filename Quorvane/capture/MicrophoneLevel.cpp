#include "capture/MicrophoneLevel.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace qv {

float microphoneLevel(const void* bytes, size_t length) {
  if (!bytes || length < sizeof(float)) return 0.0f;
  const size_t n = length / sizeof(float);
  const auto* data = static_cast<const unsigned char*>(bytes);
  float sum = 0.0f;
  for (size_t i = 0; i < n; ++i) {
    float sample;  // the bytes need not be aligned for float
    std::memcpy(&sample, data + i * sizeof(float), sizeof sample);
    sum += sample * sample;
  }
  const float rms = std::sqrt(sum / float(n));
  const float level = (20.0f * std::log10(std::max(rms, 0.000001f)) + 60.0f) / 60.0f;
  // A NaN sample would make the level NaN; the meter shows silence instead.
  if (std::isnan(level)) return 0.0f;
  return std::clamp(level, 0.0f, 1.0f);
}

float microphoneLevel(const AudioSamples& samples) {
  return microphoneLevel(samples.samples.data(), samples.samples.size() * sizeof(float));
}

}  // namespace qv
