// The drawing window's strokes on an injected clock: what is reported for
// clicks and drags, in desktop points, how a stroke fades and when it goes.
#include "presenter/StrokeCanvas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qv {
namespace {

// Drives a StrokeCanvas through press, drag and finish and records what its callbacks report. Time
// is the fixture's now_, read through the injected clock, so it moves only when a test changes it.
// Points go in as window positions and come out as desktop points with y counted upward. Tests get
// their canvas from make(), which connects the callbacks before the first press.
class StrokeCanvasTest : public ::testing::Test {
 protected:
  // A window over a second monitor at (1280, 0) of a desktop whose first
  // screen is 1080 high.
  StrokeCanvas make(bool laser, double fadeAfter) {
    // The origin is added to x and y is taken from the screen height: a press at (100, 200) is
    // reported as (1280 + 100, 1080 - 200) = (1380, 880).
    StrokeCanvas c({QPointF(1280, 0), 1080}, laser, fadeAfter, [this] { return now_; });
    // The callbacks capture the fixture and not c, so they stay valid when c is returned by value.
    c.onStroke = [this](const std::vector<Point>& p) { strokes_.push_back(p); };
    c.onStrokeUpdate = [this](const std::optional<std::vector<Point>>& p) {
      // An update without points means that no stroke is under way any more; the others are noted
      // by their point count.
      updates_.push_back(p ? std::to_string(p->size()) : "none");
    };
    if (laser) c.onMouseDown = [this](Point p) { clicks_.push_back(p); };
    return c;
  }

  double now_ = 50;
  std::vector<std::vector<Point>> strokes_;
  std::vector<std::string> updates_;
  std::vector<Point> clicks_;
};

TEST_F(StrokeCanvasTest, AClickWithoutDragReportsNoStrokeButEndsTheUpdatesAndCountsAsALaserClick) {
  for (bool laser : {false, true}) {
    // Both rounds write to the same lists, so each must start with them empty.
    strokes_.clear();
    updates_.clear();
    clicks_.clear();
    StrokeCanvas c = make(laser, laser ? 1.2 : 0);
    c.press({100, 200});
    c.finish();
    EXPECT_TRUE(strokes_.empty()) << laser;
    EXPECT_EQ(updates_, std::vector<std::string>{"none"}) << laser;
    EXPECT_TRUE(c.strokes().empty()) << laser;
    EXPECT_EQ(clicks_.size(), laser ? 1u : 0u);
    if (laser) {
      EXPECT_EQ(clicks_.front(), (Point{1380, 880}));
    }
  }
}

TEST_F(StrokeCanvasTest, ATwoPointStrokeIsKeptAndReportedInDesktopPoints) {
  StrokeCanvas c = make(false, 0);
  c.press({10, 20});
  c.drag({30, 60});
  c.finish();
  ASSERT_EQ(strokes_.size(), 1u);
  EXPECT_EQ(strokes_.front(), (std::vector<Point>{{1290, 1060}, {1310, 1020}}));
  // The press alone sends no update. The first comes with the drag and already holds both points.
  EXPECT_EQ(updates_, (std::vector<std::string>{"2", "none"}));
  ASSERT_EQ(c.strokes().size(), 1u);
  EXPECT_EQ(c.strokes().front().end, 50);
}

TEST_F(StrokeCanvasTest, ALaserStrokeStaysFadesAndIsPrunedAtTheNextTick) {
  now_ = 0;  // ages read exactly
  StrokeCanvas c = make(true, 1.2);
  c.press({0, 0});
  c.drag({50, 50});
  c.finish();
  const StrokeCanvas::Stroke stroke = c.strokes().front();
  struct Moment {
    double after, opacity;
    size_t kept;
  };
  // The stroke stays full for 1.2 s and then fades evenly over 0.5 s: at 1.45 s half of the fade
  // is over, which gives 0.5. At 1.7 s it is invisible but still kept, and it goes at the next
  // moment, 1/30 s later.
  for (const Moment& m : {Moment{0, 1, 1}, Moment{1.2, 1, 1}, Moment{1.45, 0.5, 1}, Moment{1.7, 0, 1},
                          Moment{1.7 + 1.0 / 30, 0, 0}}) {
    now_ = m.after;
    EXPECT_NEAR(c.opacity(stroke), m.opacity, 1e-9) << m.after;
    const bool more = c.prune();
    EXPECT_EQ(c.strokes().size(), m.kept) << m.after;
    EXPECT_EQ(more, m.kept > 0) << m.after;
  }
  EXPECT_FALSE(c.needsFadeTimer());
}

TEST_F(StrokeCanvasTest, WithNoStayTimeStrokesNeverFadeAndNeedNoTimer) {
  StrokeCanvas c = make(false, 0);
  c.press({0, 0});
  c.drag({5, 5});
  EXPECT_FALSE(c.needsFadeTimer());
  c.finish();
  now_ += 3600;
  EXPECT_EQ(c.opacity(c.strokes().front()), 1);
  // A stay time of 0 means forever, so pruning must not take the stroke for one long expired.
  c.prune();
  EXPECT_EQ(c.strokes().size(), 1u);
  EXPECT_FALSE(c.needsFadeTimer());
}

TEST_F(StrokeCanvasTest, ClearingReportsNothingAndMarksWhatItWiped) {
  StrokeCanvas c = make(false, 0);
  c.press({100, 100});
  c.drag({200, 150});
  c.finish();
  // Reading the dirty area also empties it, so the rectangle taken after clear() holds only what
  // clear() marked.
  c.takeDirty();
  updates_.clear();
  c.clear();
  EXPECT_TRUE(c.strokes().empty());
  EXPECT_TRUE(updates_.empty());
  EXPECT_EQ(strokes_.size(), 1u);
  const QRectF dirty = c.takeDirty();
  EXPECT_TRUE(dirty.contains(QRectF(100, 100, 100, 50)));
  EXPECT_LT(dirty.width(), 120);
}

TEST_F(StrokeCanvasTest, ADragMarksOnlyItsNewSegment) {
  StrokeCanvas c = make(false, 0);
  c.press({0, 0});
  for (int i = 1; i <= 100; ++i) c.drag({i * 10.0, i * 5.0});
  c.takeDirty();
  c.drag({1010, 505});
  const QRectF dirty = c.takeDirty();
  EXPECT_TRUE(dirty.contains(QPointF(1000, 500)));
  EXPECT_TRUE(dirty.contains(QPointF(1010, 505)));
  // The new segment spans 10 by 5 points. The limit leaves room for the line's width but not for
  // the earlier stroke, which spans 1000 by 500.
  EXPECT_LT(dirty.width() * dirty.height(), 30.0 * 30.0);
}

}  // namespace
}  // namespace qv
