#include "SlateRule.h"

#include <gtest/gtest.h>

namespace qv::camera {

TEST(SlateRule, PlaceholderOnlyWhenTheSinkIsStoppedSilentOrStale) {
  constexpr int64_t last = 7'000'000'000;
  struct Case {
    bool sinkActive;
    int64_t lastSinkFrame;
    int64_t now;
    bool due;
  } cases[] = {
      {false, last, last + 1, true},                 // sink stopped: at once
      {true, 0, last, true},                         // started, nothing delivered yet
      {true, last, last, false},                     // fresh frame
      {true, last, last + 499'999'999, false},
      {true, last, last + 500'000'000, false},       // exactly half a second: still fresh
      {true, last, last + 500'000'001, true},        // one nanosecond more: stale
      {true, last, last + 3'000'000'000, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(slateDue(c.sinkActive, c.lastSinkFrame, c.now), c.due)
        << "active " << c.sinkActive << ", " << c.now - c.lastSinkFrame << " ns after the last frame";
}

}  // namespace qv::camera
