// The frame rate, bit rate and size one go-live asks for: the platform's ceiling
// caps the settings' rate before the default bit rate is chosen from it.

#include "engine/StreamPlan.h"

#include <gtest/gtest.h>

#include <vector>

namespace qv {
namespace {

TEST(StreamPlanTest, PlatformCeilingsAndDefaultsApplyToTheSettings) {
  struct Row {
    const char* what;
    StreamPlatform platform;
    int64_t fps, bitrateKbps;
    int plannedFps;
    double shortSide;
    int64_t plannedKbps;
  };
  const std::vector<Row> rows = {
      {"YouTube at 30 fps", StreamPlatform::youtube, 30, 0, 30, 1080, 6000},
      {"YouTube at 60 fps", StreamPlatform::youtube, 60, 0, 60, 1080, 9000},
      {"YouTube above its ceiling", StreamPlatform::youtube, 120, 0, 60, 1080, 9000},
      {"Facebook is capped at 30 fps first", StreamPlatform::facebook, 60, 0, 30, 1080, 6000},
      {"LinkedIn", StreamPlatform::linkedin, 60, 0, 30, 720, 3500},
      {"Instagram", StreamPlatform::instagram, 24, 0, 24, 720, 3500},
      {"TikTok", StreamPlatform::tiktok, 30, 0, 30, 1080, 4500},
      {"Twitch", StreamPlatform::twitch, 60, 0, 60, 1080, 6000},
      {"custom RTMP", StreamPlatform::custom, 50, 0, 50, 1080, 6000},
      {"a chosen bit rate wins", StreamPlatform::youtube, 60, 2500, 60, 1080, 2500},
      {"a bit rate of 1 is chosen", StreamPlatform::tiktok, 30, 1, 30, 1080, 1},
      {"a negative bit rate takes the default", StreamPlatform::linkedin, 30, -5, 30, 720, 3500},
      {"a stored rate of 0 streams at 1 fps", StreamPlatform::custom, 0, 0, 1, 1080, 6000},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    StudioSettings s;
    s.streamPlatform = row.platform;
    s.fps = row.fps;
    s.streamBitrateKbps = row.bitrateKbps;
    s.quality = 720;
    const StreamPlan plan = streamPlan(s);
    EXPECT_EQ(plan.platform, row.platform);
    EXPECT_EQ(plan.fps, row.plannedFps);
    EXPECT_EQ(plan.shortSide, row.shortSide);
    EXPECT_EQ(plan.bitrateKbps, row.plannedKbps);
    EXPECT_EQ(plan.canvas, QSize(1280, 720));
  }
}

// The canvas is the program's size as frames are really made: a stored size that
// no encoder takes comes out sane and even.
TEST(StreamPlanTest, TheCanvasIsTheProgramSizeTheEncoderCanTake) {
  struct Row {
    StageAspect aspect;
    int64_t quality;
    QSize canvas;
  };
  const std::vector<Row> rows = {
      {StageAspect::landscape, 1080, QSize(1920, 1080)},
      {StageAspect::portrait, 1080, QSize(1080, 1920)},
      {StageAspect::square, 501, QSize(502, 502)},
      {StageAspect::landscape, 0, QSize(1920, 1080)},
      {StageAspect::landscape, 100000, QSize(7680, 4320)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.quality);
    StudioSettings s;
    s.aspect = row.aspect;
    s.quality = row.quality;
    EXPECT_EQ(streamPlan(s).canvas, row.canvas);
  }
}

}  // namespace
}  // namespace qv
