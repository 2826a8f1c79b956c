// Random takes in a fixed sequence: whatever the log holds, the tracks and
// every frame keep to the evaluator's rules.
#include "takes/TimelineEvaluator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

namespace qv {
namespace {

using K = TakeEvent::Kind;

struct RandomTake {
  EditDocument doc;
  std::vector<TakeEvent> events;
};

// The generator is shared by reference, so each call goes on in the same sequence; one more draw
// anywhere in here changes the takes that follow.
RandomTake randomTake(std::mt19937& rng, double duration) {
  std::uniform_real_distribution<double> share(0, 1);
  // Events fall up to 1 s before the take and as late as 12 s, past the end of the longest
  // duration tried, 11 s.
  std::uniform_real_distribution<double> time(-1, 12);
  std::uniform_int_distribution<int> kind(0, 9);
  RandomTake take;
  take.doc.duration = duration;
  take.doc.settings.quality = 360;
  take.doc.settings.clickDuration = share(rng);
  take.doc.settings.showKeystrokes = true;
  take.doc.smoothCursor = share(rng) < 0.5;
  for (int i = 0; i < 3; ++i) {
    ZoomBlock z;
    z.start = time(rng);
    z.end = z.start + 3 * share(rng);
    z.level = 1 + 3 * share(rng);
    z.follow = share(rng) < 0.5;
    z.centerX = share(rng);
    z.centerY = share(rng);
    // i runs from 0 to 2, so the three blocks get three different motions. The blocks may overlap
    // and aren't sorted.
    z.motion = static_cast<ZoomMotion>(i);
    take.doc.zooms.push_back(z);
  }
  for (int i = 0; i < 400; ++i) {
    TakeEvent e(time(rng), static_cast<K>(kind(rng)));
    // The fields are filled whatever the kind is, and x or y may be missing: both are there in
    // about 0.9 * 0.9 = 81 % of these events.
    if (share(rng) < 0.9) e.x = share(rng);
    if (share(rng) < 0.9) e.y = share(rng);
    if (share(rng) < 0.5) e.right = share(rng) < 0.5;
    if (share(rng) < 0.5) e.on = share(rng) < 0.5;
    if (share(rng) < 0.5) e.text = QString::number(i);
    if (share(rng) < 0.5) {
      // The second point carries a third number, so readers of the points can't count on exactly
      // two.
      e.points = StrokePoints{{share(rng), share(rng)}, {share(rng), share(rng), share(rng)}};
      e.fade = share(rng) < 0.5 ? 0 : 2 * share(rng);
    }
    take.events.push_back(e);
  }
  // A stretch of steady pointer movement, so the tracks have something to join.
  for (double t = 0; t < 4; t += 1.0 / 30) {
    TakeEvent e(t, K::cursor);
    e.x = 0.5 + 0.4 * std::sin(t);
    e.y = 0.5 + 0.4 * std::cos(t);
    take.events.push_back(e);
  }
  return take;
}

// The edges count as inside. A NaN coordinate fails the comparisons, so the result is false.
bool inUnitSquare(const Point& p) { return p.x >= 0 && p.x <= 1 && p.y >= 0 && p.y <= 1; }

// Sizes are asserted before the tracks are indexed together. For a NaN or negative duration the
// length is 0 and the loop has nothing to do. An ASSERT here leaves just this helper, so the
// caller has to look for failures itself.
void expectTracksKeepTheirRules(const TimelineEvaluator& ev) {
  ASSERT_EQ(ev.cursorRaw().size(), pointerTrackLength(ev.doc().duration));
  ASSERT_EQ(ev.cursorSmooth().size(), ev.cursorRaw().size());
  ASSERT_EQ(ev.cursorCamera().size(), ev.cursorRaw().size());
  for (std::size_t i = 0; i < ev.cursorRaw().size(); ++i) {
    const auto& raw = ev.cursorRaw()[i];
    // Smoothing never invents or loses a position, and stays between positions.
    ASSERT_EQ(ev.cursorSmooth()[i].has_value(), raw.has_value()) << i;
    ASSERT_EQ(ev.cursorCamera()[i].has_value(), raw.has_value()) << i;
    if (!raw) continue;
    EXPECT_TRUE(inUnitSquare(*raw)) << i;
    EXPECT_TRUE(inUnitSquare(*ev.cursorSmooth()[i])) << i;
    EXPECT_TRUE(inUnitSquare(*ev.cursorCamera()[i])) << i;
  }
  for (std::size_t i = 1; i < ev.clicks().size(); ++i) EXPECT_LE(ev.clicks()[i - 1].t, ev.clicks()[i].t);
  for (std::size_t i = 1; i < ev.strokeClears().size(); ++i)
    EXPECT_LE(ev.strokeClears()[i - 1], ev.strokeClears()[i]);
  // One range may end where the next begins, but they must not overlap.
  for (std::size_t i = 0; i < ev.spotlight().size(); ++i) {
    EXPECT_LE(ev.spotlight()[i].lower, ev.spotlight()[i].upper);
    if (i > 0) {
      EXPECT_LE(ev.spotlight()[i - 1].upper, ev.spotlight()[i].lower);
    }
  }
}

void expectFrameKeepsItsRules(const TimelineEvaluator& ev, double t) {
  const CompositeInputs in = ev.inputs(t, std::nullopt, std::nullopt, std::nullopt);
  // A click lasts for the setting or 0.15 s, whichever is longer; a random setting of 0.05 gives
  // 0.15.
  const double window = std::max(ev.doc().settings.clickDuration, 0.15);
  for (const ClickMark& c : in.clicks) {
    EXPECT_GE(c.age, 0);
    EXPECT_LT(c.age, window);
    EXPECT_TRUE(inUnitSquare(c.point));
  }
  if (in.overlays.keystroke) {
    EXPECT_GT(in.overlays.keystrokeOpacity, 0);
  }
  EXPECT_LE(in.overlays.keystrokeOpacity, 1);
  for (const StrokeMark& s : in.overlays.strokes) {
    EXPECT_GE(s.opacity, 0);
    EXPECT_LE(s.opacity, 1);
  }
  const Rect& r = in.visibleRect;
  EXPECT_GE(r.x, 0);
  EXPECT_GE(r.y, 0);
  // The far edge is a sum, which rounding may put a hair above 1.
  EXPECT_LE(r.maxX(), 1 + 1e-12);
  EXPECT_LE(r.maxY(), 1 + 1e-12);
  EXPECT_GT(r.width, 0);
  EXPECT_EQ(in.overlays.cursor, ev.drawCursor() ? ev.cursor(t, ev.doc().smoothCursor) : std::nullopt);
  if (in.overlays.spotlight) {
    EXPECT_TRUE(inUnitSquare(*in.overlays.spotlight));
  }
  // Asked again, the same frame.
  const CompositeInputs again = ev.inputs(t, std::nullopt, std::nullopt, std::nullopt);
  EXPECT_EQ(again.overlays, in.overlays);
  EXPECT_EQ(again.clicks, in.clicks);
  EXPECT_EQ(again.anim, in.anim);
}

TEST(TimelineInvariants, RandomTakesKeepTheTrackAndFrameRules) {
  std::mt19937 rng(20261216);
  std::uniform_real_distribution<double> share(0, 1);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (const double duration : {10.0, 0.0, 3.3, -0.5, 11.0, nan}) {
    for (int round = 0; round < 4; ++round) {
      SCOPED_TRACE(testing::Message() << "duration " << duration << " round " << round);
      const RandomTake take = randomTake(rng, duration);
      TakeManifest manifest;
      manifest.cursorDrawnByApp = round % 2 == 0;
      manifest.screenPointWidth = round == 3 ? 0.0 : 1440.0;
      const TimelineEvaluator ev(take.doc, manifest, take.events);
      expectTracksKeepTheirRules(ev);
      // Times run from -1 s to 13 s, so frames before the take and after the last event are asked
      // for too.
      for (int i = 0; i < 150; ++i) expectFrameKeepsItsRules(ev, -1 + 14 * share(rng));
      // Stops at the first broken take, which also covers failures inside the helpers; going on
      // would bury the useful message under hundreds of further frames.
      if (HasFailure()) return;
    }
  }
}

}  // namespace
}  // namespace qv
