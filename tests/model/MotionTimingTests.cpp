// The one quartic ease the live program and the editor both move by.

#include "model/MotionTiming.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace qv;

TEST(MotionTiming, TheEaseRunsFromNothingToAllAndSettlesGently) {
  EXPECT_EQ(motiontiming::easeOut(0), 0);
  EXPECT_EQ(motiontiming::easeOut(1), 1);
  EXPECT_DOUBLE_EQ(motiontiming::easeOut(0.5), 1 - std::pow(0.5, 4));
  // Starting from 0 makes the first step, p = 0.05, prove a rise as well. Each later step must
  // beat the one before it, so a flat stretch fails.
  double previous = 0;
  for (int i = 1; i <= 20; ++i) {
    const double p = i / 20.0;
    const double eased = motiontiming::easeOut(p);
    EXPECT_GT(eased, previous) << p;
    EXPECT_GE(eased, p) << "an ease-out is ahead of the straight line at " << p;
    // The part done and the part left must add up to 1: halfway they are 0.9375 and 0.0625.
    EXPECT_DOUBLE_EQ(eased + motiontiming::easeOutLeft(p), 1) << p;
    previous = eased;
  }
}

TEST(MotionTiming, ProgressOutsideTheChangeIsHeldToItsEnds) {
  // Every ordered comparison with NaN is false, so range checks alone need not catch it.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(motiontiming::easeOut(-0.5), 0);
  EXPECT_EQ(motiontiming::easeOut(-inf), 0);
  EXPECT_EQ(motiontiming::easeOut(nan), 0);  // a change not begun
  EXPECT_EQ(motiontiming::easeOut(1.5), 1);
  EXPECT_EQ(motiontiming::easeOut(inf), 1);
  EXPECT_EQ(motiontiming::easeOutLeft(nan), 1);
  EXPECT_EQ(motiontiming::easeOutLeft(2), 0);
}

// Checked while compiling, so the build fails if easeOut stops being constexpr.
static_assert(motiontiming::easeOut(1) == 1, "usable in constant expressions");
