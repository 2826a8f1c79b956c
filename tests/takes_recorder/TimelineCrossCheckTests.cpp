// A take recorded with the real recorder and read back from its folder: the
// timeline evaluator shows the logged clicks at their take times, paused span
// cut out, and the pointer where it was logged.
#include "RecorderFixtures.h"
#include "Synthetic.h"

#include "takes/TakeFiles.h"
#include "takes/TakeRecorder.h"
#include "takes/TimelineEvaluator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace qv;
using namespace qv::test;

namespace {

constexpr int64_t ms = 1'000'000;
const int64_t T = 500 * kSecond;  // the take's origin on the host clock

struct LoggedClick {
  int64_t host;
  Point p;
  bool right;
  double take;  // where it belongs on the take's timeline: a pause of 0.5 s from 1.5 s is cut out
};

const std::vector<LoggedClick> kClicks = {
    {T + 500 * ms, {0.10, 0.20}, false, 0.5},
    {T + 1200 * ms, {0.80, 0.30}, true, 1.2},
    {T + 1300 * ms, {0.50, 0.50}, false, 1.3},  // while the previous mark still shows
    {T + 2400 * ms, {0.40, 0.90}, false, 1.9},
    {T + 3100 * ms, {0.95, 0.05}, true, 2.6},
};

// The pointer's path: a line across the content over the take's 3 host seconds.
Point pointerAt(int64_t host) {
  const double s = double(host - T) / double(kSecond);
  return {0.1 + 0.2 * s, 0.8 - 0.2 * s};
}

// 3.5 s of host time at 30 fps with a pause from 1.5 s to 2.0 s.
TakeFinish recordTake(const TakeFolder& folder) {
  const StudioSettings settings = takeSettings();
  AppError error;
  auto r = TakeRecorder::create(folder.path(), settings, &error);
  EXPECT_TRUE(r) << error.description.toStdString();
  if (!r) return {};
  r->setScreenPointSize(1440, 900);
  r->setCursorDrawnByApp(true);
  r->start(T, StageScene::screenAndCamera, settings.layoutParams());
  size_t nextClick = 0;
  for (int f = 0; f <= 105; ++f) {
    const int64_t t = T + int64_t(f) * kSecond / 30;
    if (f == 45) r->pause(t);
    if (f == 51) r->log(TakeEvent::Kind::click, t, std::nullopt, 0.5, 0.5);  // paused: never logged
    if (f == 60) r->resume(t);
    r->appendProgram(markedFrame(64, 36, {uint8_t(f), 40, 80}, {200, 200, 200}), t);
    r->appendScreen(markedFrame(64, 40, {0, 120, 0}, {255, 0, 0}), t);
    const Point p = pointerAt(t);
    r->log(TakeEvent::Kind::cursor, t, std::nullopt, p.x, p.y);
    while (nextClick < kClicks.size() && kClicks[nextClick].host <= t) {
      const LoggedClick& c = kClicks[nextClick++];
      TakeEventExtras extras;
      if (c.right) extras.right = true;
      r->log(TakeEvent::Kind::click, c.host, std::nullopt, c.p.x, c.p.y, std::nullopt, extras);
    }
  }
  return r->finish(T + 3500 * ms).get();
}

}  // namespace

TEST(TimelineCrossCheck, TheEvaluatorOverARecordedTakeShowsTheLoggedClicksAtTheirTimes) {
  TakeFolder folder;
  const TakeFinish done = recordTake(folder);
  ASSERT_TRUE(done.manifestWritten);
  ASSERT_FALSE(done.failure) << done.failure->toStdString();

  const auto manifest = readTakeManifest(folder.path());
  const auto events = readTakeEvents(folder.path());
  ASSERT_TRUE(manifest);
  ASSERT_TRUE(events);
  EXPECT_NEAR(manifest->duration, 3.0, 1e-9);

  EditDocument doc;
  doc.duration = manifest->duration;
  doc.settings = manifest->settings;
  const TimelineEvaluator ev(doc, manifest, *events);
  EXPECT_EQ(ev.contentPointWidth(), 1440);
  EXPECT_TRUE(ev.drawCursor());
  ASSERT_EQ(ev.clicks().size(), kClicks.size());

  // Every frame at 30 fps shows exactly the clicks younger than the mark's
  // lifetime, each with its age.
  const double window = std::max(doc.settings.clickDuration, 0.15);
  int framesWithMarks = 0;
  for (int f = 0; f <= 90; ++f) {
    const double t = f / 30.0;
    SCOPED_TRACE(t);
    std::vector<ClickMark> want;
    for (const LoggedClick& c : kClicks)
      if (c.take <= t + 1e-9 && t - c.take < window - 1e-9) want.push_back({c.p, t - c.take, c.right});
    const CompositeInputs in = ev.inputs(t, std::nullopt, std::nullopt, std::nullopt);
    ASSERT_EQ(in.clicks.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
      EXPECT_EQ(in.clicks[i].point, want[i].point);
      EXPECT_EQ(in.clicks[i].isRight, want[i].isRight);
      EXPECT_NEAR(in.clicks[i].age, want[i].age, 1e-6);
    }
    framesWithMarks += want.empty() ? 0 : 1;
  }
  EXPECT_GT(framesWithMarks, 40);

  // At each click's own time: a fresh mark, under the pointer's logged path.
  for (const LoggedClick& c : kClicks) {
    SCOPED_TRACE(c.take);
    const CompositeInputs in = ev.inputs(c.take, std::nullopt, std::nullopt, std::nullopt);
    ASSERT_FALSE(in.clicks.empty());
    EXPECT_NEAR(in.clicks.back().age, 0, 1e-6);
    EXPECT_EQ(in.clicks.back().point, c.p);
    const auto pointer = ev.cursor(c.take, false);
    ASSERT_TRUE(pointer);
    const Point logged = pointerAt(c.host);
    EXPECT_NEAR(pointer->x, logged.x, 1e-3);
    EXPECT_NEAR(pointer->y, logged.y, 1e-3);
  }
}
