#pragma once
// What one go-live asks of the stream output, fixed from one copy of the
// settings: the platform's frame-rate ceiling, its default bit rate and its
// size limit applied to the program. Plain value; any thread.

#include "model/StreamPlatform.h"
#include "model/StudioSettings.h"

#include <QSize>

#include <cstdint>

namespace qv {

struct StreamPlan {
  StreamPlatform platform = StreamPlatform::custom;
  QSize canvas;              // the program's size
  int fps = 30;              // the settings' rate, at most the platform's ceiling
  double shortSide = 1080;   // the platform's limit for the picture's shorter side
  int64_t bitrateKbps = 0;   // the settings' rate, else the platform's default
  friend bool operator==(const StreamPlan&, const StreamPlan&) = default;
};

// The plan for `settings.streamPlatform`.
StreamPlan streamPlan(const StudioSettings& settings);

}  // namespace qv
