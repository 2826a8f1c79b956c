// The meter level of one buffer, from raw bytes and from sample records.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>
#include <vector>

#include "capture/MicrophoneLevel.h"

namespace qv {
namespace {

std::vector<float> sine(float rms, int count) {
  std::vector<float> samples(static_cast<size_t>(count));
  const float peak = rms * std::numbers::sqrt2_v<float>;
  // 480 samples per period: whole periods in the buffer, so the RMS is exact.
  for (int i = 0; i < count; ++i) samples[size_t(i)] = peak * std::sin(2.0f * std::numbers::pi_v<float> * i / 480.0f);
  return samples;
}

// -60 dB full scale maps to 0, 0 dB to 1, linear in decibels between.
float levelOfDecibels(float dB) { return (dB + 60.0f) / 60.0f; }

TEST(MicrophoneLevel, FollowsDecibelsOfTheBuffersRms) {
  struct Case {
    const char* name;
    std::vector<float> samples;
    float expected;
    float tolerance;
  };
  std::vector<float> fullScale(960);
  for (size_t i = 0; i < fullScale.size(); ++i) fullScale[i] = i % 2 ? 1.0f : -1.0f;
  const std::vector<Case> cases{
      {"silence", std::vector<float>(960, 0.0f), 0.0f, 0.0f},
      {"full-scale square", fullScale, 1.0f, 1e-6f},
      {"sine of RMS 0.1 (-20 dB)", sine(0.1f, 4800), levelOfDecibels(-20.0f), 1e-3f},
      {"sine of RMS 0.01 (-40 dB)", sine(0.01f, 4800), levelOfDecibels(-40.0f), 1e-3f},
      {"below -60 dB clamps to 0", sine(0.0005f, 4800), 0.0f, 0.0f},
      {"above full scale clamps to 1", std::vector<float>(100, 4.0f), 1.0f, 0.0f},
      {"one sample", {0.5f}, levelOfDecibels(20.0f * std::log10(0.5f)), 1e-6f},
      {"a NaN sample shows as silence", {0.5f, std::numeric_limits<float>::quiet_NaN()}, 0.0f, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const float fromBytes = microphoneLevel(c.samples.data(), c.samples.size() * sizeof(float));
    EXPECT_NEAR(fromBytes, c.expected, c.tolerance);
    AudioSamples record;
    record.samples = c.samples;
    EXPECT_EQ(microphoneLevel(record), fromBytes);
  }
}

TEST(MicrophoneLevel, MeasuresOnlyWholeFloatsAndNeedsAtLeastOne) {
  const float loud = 0.5f;
  unsigned char bytes[16] = {};
  std::memcpy(bytes + 1, &loud, sizeof loud);  // deliberately unaligned
  struct Case {
    const char* name;
    const void* data;
    size_t length;
    float expected;
  };
  const std::vector<Case> cases{
      {"no data", nullptr, 16, 0.0f},
      {"zero bytes", bytes, 0, 0.0f},
      {"three bytes", bytes + 1, 3, 0.0f},
      {"unaligned float", bytes + 1, 4, levelOfDecibels(20.0f * std::log10(loud))},
      // Seven bytes are one float and three trailing bytes that are not read.
      {"trailing partial float ignored", bytes + 1, 7, levelOfDecibels(20.0f * std::log10(loud))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(microphoneLevel(c.data, c.length), c.expected, 1e-6f);
  }
  EXPECT_EQ(microphoneLevel(AudioSamples{}), 0.0f);
}

}  // namespace
}  // namespace qv
