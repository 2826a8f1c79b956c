// The teleprompter's scrolling on an injected clock: how far the script moves,
// when a speed change takes hold, and which states show, hide and scroll.
#include "presenter/Teleprompter.h"

#include "model/StudioSettings.h"

#include <gtest/gtest.h>

#include <memory>

namespace qv {
namespace {

// Runs a Teleprompter on a clock the tests set and on tick() calls they make themselves, so no
// real time passes. make() hands it three functions: one for the settings, one that creates the
// panel and one for the time, all backed by the fixture's members. The offset changes at a tick,
// by the time since the last one multiplied by the speed set at that moment. A null settings
// pointer plays the part of a missing engine.
class TeleprompterTest : public ::testing::Test {
 protected:
  std::unique_ptr<Teleprompter> make(bool withEngine = true) {
    // The flag belongs to the fixture, so it applies to every teleprompter made in the same test,
    // not just to the newest.
    engineThere_ = withEngine;
    return std::make_unique<Teleprompter>(
        [this]() -> const StudioSettings* { return engineThere_ ? &settings_ : nullptr; },
        [this] {
          ++panelsMade_;
          return Teleprompter::Panel{[this] { ++fronts_; }, [this] { ++outs_; }};
        },
        [this] { return now_; });
  }
  // Ticks every 1/60 s up to `until`.
  void runUntil(Teleprompter& t, double until) {
    // Adding 1/60 over and over gathers rounding errors; the small tolerance keeps the last tick
    // from being dropped when it lands a hair past `until`.
    while (now_ + 1.0 / 60 <= until + 1e-9) {
      now_ += 1.0 / 60;
      t.tick();
    }
  }

  StudioSettings settings_;
  bool engineThere_ = true;
  double now_ = 100;
  int panelsMade_ = 0, fronts_ = 0, outs_ = 0;
};

TEST_F(TeleprompterTest, TheDefaultSpeedMovesTheScriptThreeHundredPointsInTenSeconds) {
  auto t = make();
  // The distances below rest on this speed: 30 points a second give 300 after 10 s and 900 after
  // 30 s.
  ASSERT_EQ(settings_.teleprompterSpeed, 30);
  t->togglePlayback();
  runUntil(*t, 110);
  EXPECT_NEAR(t->offset(), 300, 1);
  // No wrap and no stop at the end of a short script.
  runUntil(*t, 130);
  EXPECT_NEAR(t->offset(), 900, 1);
}

TEST_F(TeleprompterTest, ASpeedChangeTakesHoldFromTheNextTickWithoutAJump) {
  auto t = make();
  t->startScrolling();
  now_ += 1;
  t->tick();
  ASSERT_NEAR(t->offset(), 30, 1e-9);
  settings_.teleprompterSpeed = 60;
  EXPECT_NEAR(t->offset(), 30, 1e-9) << "nothing moves between ticks";
  // The half second counts wholly at the new speed: 30 + 60 * 0.5 = 60.
  now_ += 0.5;
  t->tick();
  EXPECT_NEAR(t->offset(), 60, 1e-9);
}

TEST_F(TeleprompterTest, StatesFollowShowHideAndPlayback) {
  struct Step {
    const char* what;
    void (Teleprompter::*call)();
    bool visible, scrolling;
  };
  // The steps run in order on one teleprompter, each starting from the state the one before left,
  // so they can't be reordered freely.
  const Step steps[] = {
      {"play from hidden shows and scrolls", &Teleprompter::togglePlayback, true, true},
      {"play again pauses without hiding", &Teleprompter::togglePlayback, true, false},
      {"play resumes", &Teleprompter::togglePlayback, true, true},
      {"hide stops", &Teleprompter::hide, false, false},
      {"show shows paused", &Teleprompter::show, true, false},
      {"toggle hides", &Teleprompter::toggleVisibility, false, false},
      {"toggle shows paused", &Teleprompter::toggleVisibility, true, false},
  };
  auto t = make();
  for (const Step& s : steps) {
    ((*t).*s.call)();
    EXPECT_EQ(t->isVisible(), s.visible) << s.what;
    EXPECT_EQ(t->isScrolling(), s.scrolling) << s.what;
    EXPECT_EQ(t->isTicking(), s.scrolling) << s.what;
  }
  EXPECT_EQ(panelsMade_, 1) << "one panel, kept across hides";
  // Two steps put the panel away: hide, and the first toggle.
  EXPECT_EQ(outs_, 2);
}

TEST_F(TeleprompterTest, HidingKeepsTheOffsetAndBackToTopKeepsScrolling) {
  auto t = make();
  t->togglePlayback();
  runUntil(*t, 102);
  const double reached = t->offset();
  ASSERT_NEAR(reached, 60, 1);
  t->hide();
  now_ += 30;  // time passes while hidden
  // A tick while hidden must add nothing, or the 30 s would move the script by 900 points.
  t->tick();
  t->show();
  EXPECT_FALSE(t->isScrolling());
  EXPECT_DOUBLE_EQ(t->offset(), reached);
  t->togglePlayback();
  now_ += 1;
  t->tick();
  EXPECT_NEAR(t->offset(), reached + 30, 1e-9) << "resumes where it paused, not with the hidden time";
  t->backToTop();
  EXPECT_EQ(t->offset(), 0);
  EXPECT_TRUE(t->isScrolling());
}

TEST_F(TeleprompterTest, WithoutTheEngineNothingIsMadeShownOrScrolled) {
  auto t = make(false);
  t->show();
  t->togglePlayback();
  EXPECT_FALSE(t->isVisible());
  EXPECT_FALSE(t->isScrolling());
  EXPECT_FALSE(t->hasPanel());
  EXPECT_EQ(panelsMade_, 0);
  EXPECT_EQ(fronts_, 0);

  // An engine gone while scrolling leaves the offset where it was.
  auto u = make(true);
  u->togglePlayback();
  now_ += 1;
  u->tick();
  engineThere_ = false;
  now_ += 1;
  // This tick finds no settings and so no speed: the offset keeps the 30 points of the first
  // second and doesn't reach 60.
  u->tick();
  EXPECT_NEAR(u->offset(), 30, 1e-9);
}

}  // namespace
}  // namespace qv
