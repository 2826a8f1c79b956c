// The transport bar over a real model and a quiet real engine: the time text,
// the keys and when they act, playing the take as recorded into the call, and
// what shows while nothing was exported.
#include "EditorViewsFixture.h"
#include "RecordingPlayback.h"

#include "app/editorui/TransportBar.h"
#include "engine/CallPlayback.h"
#include "support/LibraryTakes.h"
#include "editor/EditorTransport.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

namespace qv {
namespace {

using test::cut;
using test::documentWithScenes;

TEST(TransportTime, TheEditedTimeOverTheKeptLengthInWholeSeconds) {
  struct Case {
    const char* what;
    double duration;
    std::vector<CutRange> cuts;
    double playhead;
    const char* current;
    const char* total;
  };
  // The cut takes 40 s out of 800, leaving 760 s or 12:40. A playhead at 200.9 s has the whole cut
  // behind it and shows 160.9 s as 2:40, with the fraction cut off and not rounded; one at 120 s
  // is inside the cut and shows its start, 100 s.
  for (const Case& c : std::vector<Case>{
           {"12:40 kept of a longer take", 800, {cut(100, 140)}, 0, "00:00:00", " / 00:12:40"},
           {"inside a cut: where the cut begins", 800, {cut(100, 140)}, 120, "00:01:40", " / 00:12:40"},
           {"after a cut: the cut isn't counted", 800, {cut(100, 140)}, 200.9, "00:02:40", " / 00:12:40"},
           {"fractions dropped", 59.99, {}, 59.5, "00:00:59", " / 00:00:59"},
           {"over an hour", 3725, {}, 3661, "01:01:01", " / 01:02:05"},
           {"everything cut", 10, {cut(0, 10)}, 5, "00:00:00", " / 00:00:00"}}) {
    SCOPED_TRACE(c.what);
    EditDocument doc = documentWithScenes(c.duration, {{0, StageScene::screenAndCamera}});
    doc.cuts = c.cuts;
    const TransportTime t = transportTime(doc, c.playhead);
    EXPECT_EQ(t.current, QString::fromUtf8(c.current));
    EXPECT_EQ(t.total, QString::fromUtf8(c.total));
  }
}

// Opens a library take of 4 s in the model and shows the bar in a real window above a plain text
// field. The field is there so that a test can move the keyboard focus away from the bar's
// shortcuts.
class TransportBarTest : public test::EditorViewsTest {
 protected:
  void SetUp() override {
    EditorViewsTest::SetUp();
    folder_ = test::makeLibraryTake(QStringLiteral("Demo"), QStringLiteral("Take 1"), QDateTime::currentDateTimeUtc(),
                                    4, {QStringLiteral("0x3050d0")});
    // A fatal failure in SetUp makes GoogleTest skip the test's body, so the tests can rely on an
    // open document and an active window. TearDown still runs.
    ASSERT_FALSE(folder_.isEmpty());
    model().reloadTakes(QStringLiteral("Demo"));
    ASSERT_EQ(model().takes().size(), 1u);
    model().open(model().takes().front());
    ASSERT_TRUE(model().doc());
    window_.resize(900, 200);
    // The layout, the field and the bar are children of window_ and are destroyed with it, so the
    // raw pointers kept here must not be deleted.
    auto* column = new QVBoxLayout(&window_);
    field_ = new QLineEdit(&window_);
    bar_ = new TransportBar({engine().status(), engine().callPlayback(), engine().takes()}, model(),
                            [this] { ++exportAsked_; }, &window_);
    column->addWidget(field_);
    column->addWidget(bar_);
    window_.show();
    window_.activateWindow();
    // Qt gives keyboard focus and window shortcuts to the active window, so without this wait the
    // key tests could press keys that nothing receives.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
  }
  void TearDown() override {
    // Ends what a test may have left running, the playback into the call and the player set on the
    // transport, before the base class takes its own things down.
    engine().callPlayback().stop();
    model().transport().setPlayback(nullptr);
    EditorViewsTest::TearDown();
  }
  // Sends the key to the window and not to one of its children, so what happens comes from the
  // shortcuts. Typing into the field goes through keyClicks on the field itself.
  void press(QKeyCombination keys) { QTest::keyClick(&window_, keys.key(), keys.keyboardModifiers()); }

  QString folder_;
  QWidget window_;
  QLineEdit* field_ = nullptr;
  TransportBar* bar_ = nullptr;
  int exportAsked_ = 0;
};

TEST_F(TransportBarTest, UndoAndRedoFollowTheStacksAndTheirKeysActOnlyWhenEnabled) {
  EXPECT_FALSE(bar_->undoButton()->isEnabled());
  EXPECT_FALSE(bar_->redoButton()->isEnabled());
  EXPECT_EQ(bar_->undoButton()->toolTip(), QStringLiteral("Undo the last edit (Ctrl+Z)"));
  EXPECT_EQ(bar_->redoButton()->toolTip(), QStringLiteral("Redo the last undone edit (Ctrl+Shift+Z)"));
  model().edit([](EditDocument& d) { d.micVolume = 0.5; });
  EXPECT_TRUE(bar_->undoButton()->isEnabled());
  EXPECT_FALSE(bar_->redoButton()->isEnabled());
  press(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);  // nothing to redo
  EXPECT_EQ(model().doc()->micVolume, 0.5);
  // 1.0 is the volume the document had before the edit above, so one undo takes back the whole
  // edit.
  press(Qt::CTRL | Qt::Key_Z);
  EXPECT_EQ(model().doc()->micVolume, 1.0);
  EXPECT_FALSE(bar_->undoButton()->isEnabled());
  EXPECT_TRUE(bar_->redoButton()->isEnabled());
  press(Qt::CTRL | Qt::Key_Z);  // nothing left to undo
  // The key did nothing while its button was off: the one undone edit is still waiting on the redo
  // stack.
  EXPECT_EQ(model().redoDepth(), 1u);
  press(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
  EXPECT_EQ(model().doc()->micVolume, 0.5);
}

TEST_F(TransportBarTest, WithoutAPlayerPlayIsOffAndSaysWhy) {
  // SetUp sets no player on the transport, which is the state tested here. Space has to respect it
  // as well, not just the button.
  EXPECT_FALSE(bar_->playButton()->isEnabled());
  EXPECT_TRUE(bar_->playButton()->toolTip().contains(QStringLiteral("player")));
  press(Qt::Key_Space);
  EXPECT_FALSE(model().isPlaying());
}

TEST_F(TransportBarTest, SpacePlaysAndPausesButTypesIntoAFocusedTextField) {
  test::RecordingPlayback playback;
  model().transport().setPlayback(&playback);
  model().edit([](EditDocument&) {});  // the bar reads the player's presence on a refresh
  ASSERT_TRUE(bar_->playButton()->isEnabled());
  EXPECT_EQ(bar_->playButton()->toolTip(), QStringLiteral("Play the edited take (Space)"));
  EXPECT_EQ(bar_->playButton()->accessibleName(), QStringLiteral("Play"));
  // Takes the focus away from the text field first, since Space would otherwise be typed there.
  window_.setFocus();
  press(Qt::Key_Space);
  EXPECT_TRUE(model().isPlaying());
  EXPECT_EQ(bar_->playButton()->toolTip(), QStringLiteral("Pause playback (Space)"));
  EXPECT_EQ(bar_->playButton()->accessibleName(), QStringLiteral("Pause"));
  press(Qt::Key_Space);
  EXPECT_FALSE(model().isPlaying());

  field_->setFocus();
  // The text contains a space, so it proves both halves: the character arrives in the field, and
  // playback doesn't start.
  QTest::keyClicks(field_, QStringLiteral("a b"));
  EXPECT_EQ(field_->text(), QStringLiteral("a b"));
  EXPECT_FALSE(model().isPlaying());
}

TEST_F(TransportBarTest, PlayIntoCallPlaysTheRecordedProgramAndTurnsIntoStop) {
  EXPECT_EQ(bar_->callButton()->text(), QStringLiteral("Play into call"));
  EXPECT_EQ(bar_->callButton()->toolTip(), QStringLiteral("Plays the original take through the virtual camera"));
  bar_->callButton()->click();
  // The file played is the take's recorded program, not a render of the edit. The label is read
  // right after the click without a wait, so the bar has to follow the engine's state at once.
  EXPECT_EQ(engine().callPlayback().playing(), std::optional<QString>(folder_ + QStringLiteral("/program.mov")));
  EXPECT_EQ(bar_->callButton()->text(), QStringLiteral("Stop call playback"));
  EXPECT_EQ(bar_->callButton()->toolTip(),
            QStringLiteral("Stop playing the take into the call and go back to the live stage"));
  bar_->callButton()->click();
  EXPECT_EQ(engine().callPlayback().playing(), std::nullopt);
  EXPECT_EQ(bar_->callButton()->text(), QStringLiteral("Play into call"));
}

TEST_F(TransportBarTest, WithNothingExportedThereIsNoPostAndExportAsksForTheSheet) {
  // isHidden() tells whether the widget itself was hidden, whatever the state of its parents.
  EXPECT_TRUE(bar_->postButton()->isHidden());
  EXPECT_TRUE(bar_->progressBar()->isHidden());
  EXPECT_FALSE(bar_->exportButton()->isHidden());
  EXPECT_EQ(bar_->exportButton()->toolTip(),
            QStringLiteral("Choose format and resolution, then render the edited video to an MP4"));
  bar_->exportButton()->click();
  EXPECT_EQ(exportAsked_, 1);
}

TEST_F(TransportBarTest, APlayheadMoveRewritesTheTimeTextOnlyWhenItsSecondChanges) {
  // The take is 4 s long and loses the second between 1 and 2, which leaves 3 s.
  model().edit([](EditDocument& d) { d.cuts = {test::cut(1, 2)}; });
  EXPECT_EQ(bar_->timeText().current, QStringLiteral("00:00:00"));
  EXPECT_EQ(bar_->timeText().total, QStringLiteral(" / 00:00:03"));
  // Read after the edit, so the refresh it caused isn't counted as a playhead move.
  const int before = bar_->timeUpdates();
  // 3.5 s lies behind the cut and becomes 2.5 s of edited time, shown as 2. The later seek to 3.7
  // s gives 2.7 s, which is the same text, so the counter must stand still.
  model().transport().seek(3.5);
  EXPECT_EQ(bar_->timeText().current, QStringLiteral("00:00:02"));
  EXPECT_EQ(bar_->timeUpdates(), before + 1);
  model().transport().seek(3.7);  // the same whole second: the text stays
  EXPECT_EQ(bar_->timeUpdates(), before + 1);
}

}  // namespace
}  // namespace qv
