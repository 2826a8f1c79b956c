// When the screen source reads its next picture: on a steady cadence of 1/fps
// that small wake-up delays don't stretch, restarted after a late change.
// Plain time arithmetic, no display needed.
#include "capture/ScreenSource.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

using namespace std::chrono_literals;
using Clock = ScreenSource::Clock;

constexpr Clock::duration period = 16'666'667ns;  // 60 frames a second
const Clock::time_point due = Clock::time_point(10s);

TEST(ScreenCadence, AReadALittleLateKeepsTheCadence) {
  // 60 reads each woken half a millisecond late still take one second.
  Clock::time_point next = due;
  for (int i = 0; i < 60; ++i) next = ScreenSource::nextReadTime(next, next + 500us, period);
  EXPECT_EQ(next, due + 60 * period);
  EXPECT_EQ(ScreenSource::nextReadTime(due, due, period), due + period);
  EXPECT_EQ(ScreenSource::nextReadTime(due, due + ScreenSource::cadenceSlack, period), due + period);
}

TEST(ScreenCadence, AChangeAfterAnIdleSpellStartsTheCadenceAfresh) {
  const Clock::time_point late = due + 300ms;
  EXPECT_EQ(ScreenSource::nextReadTime(due, late, period), late + period);
  const Clock::time_point justPast = due + ScreenSource::cadenceSlack + 1us;
  EXPECT_EQ(ScreenSource::nextReadTime(due, justPast, period), justPast + period);
}

TEST(ScreenCadence, NoTwoReadsComeCloserThanThePeriodLessTheSlack) {
  // Reads at the latest moment the cadence still holds, then on time.
  const Clock::time_point first = due + ScreenSource::cadenceSlack;
  const Clock::time_point second = ScreenSource::nextReadTime(due, first, period);
  EXPECT_GE(second - first, period - ScreenSource::cadenceSlack);
  EXPECT_LT(ScreenSource::cadenceSlack, 1ms);
}

}  // namespace
}  // namespace qv
