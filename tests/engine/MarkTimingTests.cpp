// The live program and the editor draw the same presenter marks: the live
// composer stepped tick by tick and the take's marks worked out from the time
// alone give the same clicks, keystroke badge and strokes at every moment.

#include "engine/LiveComposer.h"
#include "model/MarkTiming.h"
#include "takes/TimelineMarks.h"

#include <gtest/gtest.h>

using namespace qv;

namespace {

StudioSettings smallStage() {
  StudioSettings s;
  s.quality = 180;  // composing isn't what is compared; keep it cheap
  s.showKeystrokes = true;
  return s;
}

// A live composer ticked at the times asked for, oldest first.
struct LiveSide {
  Compositor compositor;
  LiveComposer composer{compositor, nullptr, [] { return PointerReading{}; }};

  CompositeInputs at(double now, const StudioSettings& settings) {
    LiveTick t;
    t.now = now;
    t.hostTimeNanos = int64_t(now * 1e9);
    t.settings = settings;
    return composer.liveInputs(t);
  }
};

// Times from `from` to `to`, off the boundaries the two sides compare
// differently (a click shown through its last instant or just before it).
std::vector<double> sweep(double from, double to) {
  std::vector<double> times;
  for (double t = from + 0.013; t < to; t += 0.04) times.push_back(t);
  return times;
}

TEST(MarkTiming, ClicksShowForTheSameTimeAndAgeLiveAndInTheEditor) {
  for (double duration : {0.55, 0.05}) {  // the second is raised to the shortest click
    SCOPED_TRACE(duration);
    StudioSettings s = smallStage();
    s.clickDuration = duration;
    LiveSide live;
    live.composer.state().rClicks = {{Point{0.2, 0.3}, 10.0, false}, {Point{0.6, 0.1}, 10.1, true}};
    const std::vector<TimelineClick> clicks{{10.0, Point{0.2, 0.3}, false}, {10.1, Point{0.6, 0.1}, true}};
    int shown = 0;
    for (double t : sweep(10.1, 11.0)) {
      SCOPED_TRACE(t);
      const std::vector<ClickMark> marks = clickMarksAt(clicks, duration, t);
      EXPECT_EQ(live.at(t, s).clicks, marks);
      shown += int(marks.size());
    }
    EXPECT_GT(shown, 0);
    EXPECT_DOUBLE_EQ(marktiming::clickLifetime(duration), std::max(duration, 0.15));
  }
}

TEST(MarkTiming, TheKeystrokeBadgeHoldsAndFadesAlikeLiveAndInTheEditor) {
  const StudioSettings s = smallStage();
  LiveSide live;
  live.composer.state().rKeystroke = LiveComposerState::Keystroke{QStringLiteral("K"), 10.0};
  const std::vector<TimelineKeystroke> keys{{10.0, QStringLiteral("K")}};
  int fading = 0;
  for (double t : sweep(10.0, 11.8)) {
    SCOPED_TRACE(t);
    const CompositeInputs in = live.at(t, s);
    const KeystrokeBadge badge = keystrokeBadgeAt(keys, t);
    EXPECT_EQ(in.overlays.keystroke, badge.text);
    EXPECT_DOUBLE_EQ(in.overlays.keystrokeOpacity, badge.opacity);
    if (badge.text && badge.opacity < 1) ++fading;
  }
  EXPECT_GT(fading, 3) << "the sweep saw the fade";
}

TEST(MarkTiming, StrokesFadeAlikeLiveAndInTheEditor) {
  struct Case {
    const char* name;
    std::vector<LiveStroke> live;
    std::vector<TimelineStroke> editor;
    std::optional<double> clear;
  };
  const std::vector<Case> cases{
      {"own fades",
       {{{Point{0.1, 0.1}}, 10.0, 0.3, true, 0xFF0000}, {{Point{0.2, 0.2}}, 10.2, 0.6, false, 0x00FF00}},
       {{10.0, {Point{0.1, 0.1}}, 0.3, true, 0xFF0000}, {10.2, {Point{0.2, 0.2}}, 0.6, false, 0x00FF00}},
       std::nullopt},
      {"kept until a clear",
       {{{Point{0.3, 0.3}}, 10.0, 0, false, 0x0000FF}, {{Point{0.4, 0.4}}, 10.1, 0, false, 0x00FF00}},
       {{10.0, {Point{0.3, 0.3}}, 0, false, 0x0000FF}, {10.1, {Point{0.4, 0.4}}, 0, false, 0x00FF00}},
       10.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<LiveStroke> strokes = c.live;
    std::optional<double> clearStart;
    std::vector<double> clears;
    if (c.clear) clears.push_back(*c.clear);
    bool faded = false;
    for (double t : sweep(10.2, 11.4)) {
      SCOPED_TRACE(t);
      // The live side hears of the clear at its first tick after it, once.
      if (c.clear && t >= *c.clear && !clearStart && strokes.size() == c.live.size()) clearStart = *c.clear;
      const std::vector<StrokeMark> live = stepStrokes(strokes, clearStart, std::nullopt, t);
      const std::vector<StrokeMark> editor = strokeMarksAt(c.editor, clears, t);
      EXPECT_EQ(live, editor);
      for (const StrokeMark& m : editor) faded = faded || (m.opacity > 0 && m.opacity < 1);
    }
    EXPECT_TRUE(faded) << "the sweep saw a fade";
  }
}

}  // namespace
