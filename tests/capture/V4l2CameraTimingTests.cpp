// When a V4L2 buffer was captured and how many frames the driver lost before
// it: the driver's monotonic stamp is the capture time, not the dequeue.
#include "capture/V4l2Camera.h"

#include <gtest/gtest.h>

#include <linux/videodev2.h>

namespace qv {
namespace {

TEST(V4l2SampleTime, TheDriversMonotonicStampIsTakenOtherwiseTheDequeueTime) {
  constexpr int64_t dequeued = 5'000'000'000'000;  // 5000 s into the clock
  constexpr uint32_t monotonic = V4L2_BUF_FLAG_TIMESTAMP_MONOTONIC | V4L2_BUF_FLAG_TSTAMP_SRC_SOE;
  struct Case {
    const char* label;
    uint32_t flags;
    int64_t seconds;
    int64_t micros;
    int64_t expected;
  };
  const std::vector<Case> cases{
      {"monotonic, 40 ms before the dequeue", monotonic, 4999, 960'000, 4'999'960'000'000},
      {"monotonic, end of frame", V4L2_BUF_FLAG_TIMESTAMP_MONOTONIC, 4999, 999'999, 4'999'999'999'000},
      {"copied from an output: not our clock", V4L2_BUF_FLAG_TIMESTAMP_COPY, 4999, 960'000, dequeued},
      {"unknown source", V4L2_BUF_FLAG_TIMESTAMP_UNKNOWN, 4999, 960'000, dequeued},
      {"monotonic but zero", monotonic, 0, 0, dequeued},
      {"monotonic but after the dequeue", monotonic, 5000, 1, dequeued},
      {"monotonic but far in the future", monotonic, INT64_MAX / 2, 0, dequeued},
      {"microseconds out of range", monotonic, 4999, 1'000'000, dequeued},
      {"negative", monotonic, -1, 0, dequeued},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(V4l2Camera::sampleTime(c.flags, c.seconds, c.micros, dequeued), c.expected);
  }
}

TEST(V4l2SampleTime, GapsInTheDriversSequenceAreLostFrames) {
  struct Case {
    std::optional<uint32_t> previous;
    uint32_t sequence;
    uint32_t lost;
  };
  const std::vector<Case> cases{
      {std::nullopt, 17, 0},  // the first buffer of a stream
      {4, 5, 0},
      {4, 8, 3},
      {UINT32_MAX, 0, 0},  // wrapped
      {UINT32_MAX - 1, 1, 2},
      {9, 9, 0},  // repeated
      {9, 2, 0},  // numbering went back
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sequence);
    EXPECT_EQ(V4l2Camera::framesLostBetween(c.previous, c.sequence), c.lost);
  }
}

}  // namespace
}  // namespace qv
