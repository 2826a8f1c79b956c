// The dock's record card built on the studio status, the take control and the
// stage document alone, with no engine: what it says follows the groups it
// shows, and a group it doesn't show leaves it alone.

#include "app/dock/RecordCard.h"
#include "engine/StudioStatus.h"
#include "engine/TakeControl.h"
#include "model/StageDocument.h"
#include "platform/Paths.h"

#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace qv {
namespace {

// Counts each refresh and then passes it on, so the card still updates as usual. Tests compare
// against a count taken beforehand, not against zero.
class CountedRecordCard : public RecordCard {
 public:
  using RecordCard::RecordCard;
  void refresh() override {
    ++refreshes;
    RecordCard::refresh();
  }
  int refreshes = 0;
};

class DockCardsOnStatusTest : public ::testing::Test {
 protected:
  void SetUp() override {
    StudioActions actions;
    // The actions only count and leave the status alone, so a click never changes what the card
    // shows; a test sets the status itself.
    actions.startRecording = [this] { ++starts; };
    actions.stopRecording = [this] { ++stops; };
    actions.togglePause = [] {};
    card_ = std::make_unique<CountedRecordCard>(status_, takes_, document_, actions);
    // Gives the card an area, so that the centre of its rect is a point a click can hit.
    card_->resize(240, 60);
  }
  const OutputCard::Content& said() const { return card_->content(); }

  StudioStatus status_;
  // Callbacks that do nothing; the one handed a function drops it without running it.
  TakeControl takes_{TakeControl::Wiring{[] {}, [](std::function<void()>) {}, [](QString) {}, [](bool) {}}};
  StageDocument document_;
  int starts = 0;
  int stops = 0;
  // Declared last, so it is destroyed first, while the status, takes and document it was built on
  // still exist.
  std::unique_ptr<CountedRecordCard> card_;
};

TEST_F(DockCardsOnStatusTest, TheRecordCardFollowsTheRecordingGroup) {
  EXPECT_EQ(said().title, QStringLiteral("Record"));
  EXPECT_EQ(said().state, QStringLiteral("Ready"));
  EXPECT_FALSE(said().active);

  // The arguments are recording and paused, as the Paused title further down shows.
  ASSERT_TRUE(status_.setRecording(true, false));
  EXPECT_EQ(said().title, QStringLiteral("Recording"));
  EXPECT_EQ(said().state, clockText(0));
  EXPECT_TRUE(said().active);
  EXPECT_EQ(card_->accessibleName(), QStringLiteral("Stop recording"));

  // The take's clock is the same group.
  ASSERT_TRUE(status_.setRecordElapsed(65));
  EXPECT_EQ(said().state, clockText(65));
  // Guards the check above: if both times read the same, it would pass with a clock that never
  // moved.
  EXPECT_NE(clockText(65), clockText(0));

  ASSERT_TRUE(status_.setRecording(true, true));
  EXPECT_EQ(said().title, QStringLiteral("Paused"));

  ASSERT_TRUE(status_.setRecording(false, false));
  EXPECT_EQ(said().title, QStringLiteral("Record"));
  EXPECT_EQ(said().state, QStringLiteral("Ready"));
}

TEST_F(DockCardsOnStatusTest, TheRecordCardFollowsTheSettingsCommitted) {
  EXPECT_EQ(said().detail, QStringLiteral("1080p · 30 fps · separate tracks"));
  // One edit changes both values, and the detail has to show both: 2160 reads as 4K, 60 as 60 fps.
  document_.edit(QStringLiteral("Quality"), [](StudioSettings& s) {
    s.quality = 2160;
    s.fps = 60;
  });
  EXPECT_EQ(said().detail, QStringLiteral("4K · 60 fps · separate tracks"));
}

TEST_F(DockCardsOnStatusTest, OtherGroupsLeaveTheRecordCardAlone) {
  // Taken after set-up, so refreshes made while the card was built don't count.
  const int before = card_->refreshes;
  ASSERT_TRUE(status_.setStreamState(StreamState::live()));
  ASSERT_TRUE(status_.setVirtualCameraOn(true));
  ASSERT_TRUE(status_.setMicLevel(0.5f));
  ASSERT_TRUE(status_.setErrorMessage(QStringLiteral("Something went wrong")));
  ASSERT_TRUE(status_.setSourcesRunning(true));
  // Emitted directly, as the signal alone is what the card could react to.
  emit status_.drawingChanged();
  EXPECT_EQ(card_->refreshes, before);

  // Its own groups do reach it, each once.
  ASSERT_TRUE(status_.setRecording(true, false));
  EXPECT_EQ(card_->refreshes, before + 1);
  emit status_.takesChanged();
  EXPECT_EQ(card_->refreshes, before + 2);
}

TEST_F(DockCardsOnStatusTest, AClickStartsOrStopsTheTakeAsTheStatusShowsIt) {
  QTest::mouseClick(card_.get(), Qt::LeftButton, {}, card_->rect().center());
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(stops, 0);
  // Stands in for the engine: the first click only raised the counter, and the card picks start or
  // stop from the status. Left unset, the second click would count as another start.
  status_.setRecording(true, false);
  QTest::mouseClick(card_.get(), Qt::LeftButton, {}, card_->rect().center());
  EXPECT_EQ(stops, 1);
  EXPECT_EQ(starts, 1);
}

}  // namespace
}  // namespace qv
