#pragma once
// The microphone meter's level of one buffer: RMS in dB full scale mapped linearly
// from -60 dB (0) to 0 dB (1), computed in single precision.

#include <cstddef>

#include "media/AudioSamples.h"

namespace qv {

// Treats `length` bytes at `bytes` as floor(length / 4) floats. Fewer than 4 bytes,
// or no data, give 0.
float microphoneLevel(const void* bytes, size_t length);
float microphoneLevel(const AudioSamples& samples);

}  // namespace qv
