/*
 * Drives an EditorModel with a real EditorPlayer attached and checks playback across cuts,
 * rebuilds in mid-play and the sound that reaches a PulseAudio sink. The fixture attaches the
 * player, then openCut opens a copied take, cuts it and waits for the build, so a test starts from
 * a settled composition. Edits go in through the model and their builds land later, so tests edit,
 * poll with waitFor, then compare the player with the model's document. Two clocks are in play:
 * the model's playhead and seek use take time, while the player's position and duration use edited
 * time, without the cuts.
 */
#include "RecordedTake.h"

#include "capture/PulseAudioBackend.h"
#include "capture/PulseSoundOutput.h"
#include "editor/CompositionBuilder.h"
#include "editor/EditTimeline.h"
#include "editor/EditorModel.h"
#include "editor/EditorTransport.h"
#include "editor/EditorBlocks.h"
#include "editor/EditorPlayer.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <mutex>

namespace qv {
namespace {

bool waitFor(const std::function<bool()>& done) {
  return test::pollUntil(done, std::chrono::seconds(20) * test::slowdown);
}

// The condition is never true, so the poll runs to its deadline; the wait is a fixed one.
void runEventsFor(int milliseconds) { test::pollUntil([] { return false; }, std::chrono::milliseconds(milliseconds)); }

// Sums what the cuts leave: a 3 s take cut from 1.0 to 1.5 s keeps 0–1.0 and 1.5–3.0, which gives
// 2.5 s.
double editedLength(const EditDocument& doc) {
  double length = 0;
  for (const TimeRange& kept : keptRanges(doc)) length += kept.hi - kept.lo;
  return length;
}

// A model playing through the real player, its sound on the default sink of
// the private PulseAudio daemon, over a copy of a recorded take cut 1.0–1.5 s.
class PlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    // Attached before any take is opened, so the open and the cut in openCut both reach the
    // player.
    model.transport().attachPlayer(&player);
  }
  void openCut(const QString& take) {
    folder = test::copyOfTake(take, dir.filePath(QStringLiteral("Take 1")));
    model.open(test::summaryOf(folder));
    ASSERT_TRUE(model.doc());
    model.blocks().addCut(1.0, 1.5);
    // Both conditions matter: a composition may already be there from the uncut document while the
    // one with the cut is still being built.
    ASSERT_TRUE(waitFor([&] { return player.hasComposition() && !player.isBuilding(); }));
  }

  // Declared first and so destroyed last: the take's files stay on disk until the player and the
  // model are gone.
  QTemporaryDir dir;
  QString folder;
  EditorModel model;
  EditorPlayer player{defaultSoundOutput()};
};

TEST_F(PlayerTest, ThePlayheadJumpsOverTheCut) {
  openCut(test::recordedTakeFolder());
  model.transport().seek(0.7);
  std::vector<double> playheads;
  QObject::connect(&model, &EditorModel::stateChanged, [&] { playheads.push_back(model.playhead()); });
  model.transport().togglePlay();
  EXPECT_TRUE(model.isPlaying());
  ASSERT_TRUE(waitFor([&] { return model.playhead() > 2.4 || !model.isPlaying(); }));
  bool before = false, after = false;
  for (double p : playheads) {
    // The cut's two ends are legal playheads, so the forbidden range is narrowed by a microsecond
    // on each side to let rounding through.
    EXPECT_FALSE(p > 1.0 + 1e-6 && p < 1.5 - 1e-6) << p << " lies inside the cut";
    before = before || (p >= 0.7 && p <= 1.0 + 1e-6);
    after = after || (p >= 1.5 && p <= 2.4);
  }
  EXPECT_TRUE(before && after) << "both sides of the cut were shown";
}

TEST_F(PlayerTest, TogglePlayRestartsOnlyWithin50msOfTheEnd) {
  openCut(test::recordedTakeFolder());
  const double length = editedLength(*model.doc());
  struct Row {
    double fromEnd;
    bool restarts;
  };
  // The two rows sit on either side of the 50 ms limit: 0.05 s from the end starts over, 0.06 s
  // plays out the rest.
  for (const Row row : {Row{0.05, true}, Row{0.06, false}}) {
    SCOPED_TRACE(row.fromEnd);
    // The first row leaves the model playing. Without this pause the toggle below would stop
    // playback instead of starting it.
    if (model.isPlaying()) model.transport().togglePlay();
    // The seek wants take time, so the edited time is converted. With 2.5 s left after the cut,
    // 2.45 s edited is 2.95 s in the take.
    model.transport().seek(takeTime(*model.doc(), length - row.fromEnd));
    model.transport().togglePlay();
    ASSERT_TRUE(model.isPlaying());
    if (row.restarts) {
      EXPECT_LT(player.position(), 0.1) << "from the start";
      // The window lies wholly before the cut at 1.0 s, and its upper bound rules out a playhead
      // still near the end.
      ASSERT_TRUE(waitFor([&] { return model.playhead() > 0.2 && model.playhead() < 0.9; }));
    } else {
      // The start was 0.06 s from the end, so 0.07 leaves 10 ms of slack while still ruling out a
      // restart.
      EXPECT_GT(player.position(), length - 0.07);
      ASSERT_TRUE(waitFor([&] { return !model.isPlaying(); }));
      EXPECT_NEAR(player.position(), length, 1e-9) << "played on to the end and stopped there";
    }
  }
}

TEST_F(PlayerTest, AFullRefreshGoesOnPlayingAtThePlayhead) {
  openCut(test::longRecordedTakeFolder());
  model.transport().seek(3.0);
  model.transport().togglePlay();
  // Waits until playback has really moved on, so the refresh below hits a running player and not
  // one still starting.
  ASSERT_TRUE(waitFor([&] { return model.playhead() > 3.2; }));
  std::vector<double> playheads{model.playhead()};
  QObject::connect(&model, &EditorModel::stateChanged, [&] { playheads.push_back(model.playhead()); });
  model.blocks().addCut(9.0, 9.3);  // a full refresh: a new composition
  ASSERT_TRUE(player.isBuilding());
  ASSERT_TRUE(waitFor([&] { return !player.isBuilding(); }));
  EXPECT_EQ(player.builtFrom(), *model.doc());
  if (test::slowdown > 1 && !player.isRunning())
    GTEST_SKIP() << "under the sanitizer the build outlasted the rest of the take";
  // Counts from the moment the build landed, so the further playheads waited for next come from
  // after the swap.
  const size_t landed = playheads.size();
  ASSERT_TRUE(waitFor([&] { return playheads.size() > landed + 5; }));
  EXPECT_TRUE(player.isRunning()) << "playing as before";
  // The take time ran on across the new composition: never back, never far ahead.
  for (size_t i = 1; i < playheads.size(); ++i) {
    EXPECT_GE(playheads[i], playheads[i - 1]) << i;
    EXPECT_LT(playheads[i] - playheads[i - 1], 1.0) << i;
  }
}

TEST_F(PlayerTest, ACutThenAtOnceAZoomMovePlaysWithTheCut) {
  openCut(test::recordedTakeFolder());
  model.blocks().addCut(2.0, 2.3);
  // A zoom leaves the length alone, so the duration checked below tells whether the cut's pending
  // build survived this second edit.
  model.edit([](EditDocument& d) {
    ZoomBlock z;
    z.start = 0.2;
    z.end = 0.9;
    z.level = 2;
    d.zooms.push_back(z);
  });
  ASSERT_TRUE(waitFor([&] { return !player.isBuilding(); }));
  EXPECT_EQ(player.duration(), editedLength(*model.doc())) << "the composition has the second cut";
}

// A run of cuts made faster than one builds: one build runs and the newest
// waits, so the builds that ran stay few and what lands is the last cut's.
TEST_F(PlayerTest, ARunOfQuickCutsBuildsOnlyTheNewest) {
  openCut(test::longRecordedTakeFolder());
  const int64_t before = player.compositionsBuilt();
  // The cuts run from 2.0–2.1 to 9.6–9.7 s with 0.3 s kept between neighbours, so none merge and
  // the total with openCut's cut is 21.
  for (int i = 0; i < 20; ++i) model.blocks().addCut(2.0 + 0.4 * i, 2.0 + 0.4 * i + 0.1);
  ASSERT_TRUE(player.isBuilding());
  ASSERT_TRUE(waitFor([&] { return !player.isBuilding(); }));
  // Two covers the build already running when the later cuts arrive and the one for the newest
  // document.
  EXPECT_LE(player.compositionsBuilt() - before, 2) << "superseded builds never run";
  EXPECT_EQ(player.builtFrom(), *model.doc());
  ASSERT_TRUE(player.loaded());
  EXPECT_EQ(player.loaded()->doc, *model.doc());
  EXPECT_DOUBLE_EQ(player.duration(), editedLength(*model.doc())) << "all 21 cuts are in the composition";
}

// A volume remixes the sound over the composition there: no new build, the
// mix has the new volume, and the tracks stay.
TEST_F(PlayerTest, AVolumeRemixesTheSoundWithoutANewComposition) {
  openCut(test::recordedTakeFolder());
  const int64_t built = player.compositionsBuilt();
  // Held across the edit so that the earlier tracks and video end can be compared with those after
  // the remix.
  const auto before = player.loaded();
  ASSERT_TRUE(before && before->built->micTrackID);
  model.edit([](EditDocument& d) { d.micVolume = 0.3; });
  EXPECT_FALSE(player.isBuilding()) << "a volume needs no new composition";
  // isBuilding() stays false for a remix, so the wait watches the loaded document's volume
  // instead.
  ASSERT_TRUE(waitFor([&] { return player.loaded() && player.loaded()->builtDoc.micVolume == 0.3; }));
  EXPECT_EQ(player.compositionsBuilt(), built);
  const auto now = player.loaded();
  EXPECT_EQ(now->built->tracks.size(), before->built->tracks.size());
  EXPECT_EQ(now->built->videoEnd, before->built->videoEnd);
  const auto mic = std::find_if(now->built->audioMix.begin(), now->built->audioMix.end(),
                                [&](const AudioMixInput& m) { return m.trackID == *now->built->micTrackID; });
  ASSERT_NE(mic, now->built->audioMix.end());
  EXPECT_FLOAT_EQ(mic->volume, 0.3f);
  EXPECT_EQ(player.builtFrom(), *model.doc());
}

// The loudest sample the default sink's monitor hears over `seconds`,
// starting one second into `during` (the null sink changes its pace when a
// stream joins, and its monitor takes a moment to follow).
float loudestHeard(double seconds) {
  auto backend = std::dynamic_pointer_cast<PulseAudioBackend>(sharedAudioBackend());
  EXPECT_TRUE(backend);
  // A return of -1 means nothing could be measured. It would pass the upper bounds for silence, so
  // each such path has already recorded a failure through EXPECT_TRUE.
  if (!backend) return -1;
  const std::optional<QString> monitor = backend->defaultOutputMonitorID();
  EXPECT_TRUE(monitor);
  if (!monitor) return -1;
  std::mutex mutex;
  float peak = 0;
  AudioDropCounters counters;
  runEventsFor(1000);
  // The callback writes the peak under the mutex. The mutex, peak and counters are declared before
  // the stream and so outlive it.
  OpenedCapture opened = backend->openCapture(*monitor, AudioFormat{48000, 1}, [&](AudioSamples&& heard) {
    std::lock_guard lock(mutex);
    for (float s : heard.samples) peak = std::max(peak, std::abs(s));
  }, counters);
  auto* capture = std::get_if<std::unique_ptr<AudioCaptureStream>>(&opened);
  EXPECT_TRUE(capture);
  if (!capture) return -1;
  runEventsFor(int(seconds * 1000));
  // Ends the capture before the peak is read, so the result covers the requested time and nothing
  // later.
  capture->reset();
  std::lock_guard lock(mutex);
  return peak;
}

TEST_F(PlayerTest, TheSoundReachesTheSinkAtItsVolume) {
  if (qEnvironmentVariableIsEmpty("PULSE_SERVER")) GTEST_SKIP() << "no private sound server";
  openCut(test::longRecordedTakeFolder());
  model.transport().seek(0);
  model.transport().togglePlay();
  const float playing = loudestHeard(1.5);
  model.transport().togglePlay();
  // The recorder was fed a sine of amplitude 0.3 on both tracks, in step.
  EXPECT_GT(playing, 0.45f) << "the take's sound was heard";
  // Two sines of 0.3 in step add up to 0.6, and the bounds leave 0.15 on either side.
  EXPECT_LT(playing, 0.75f);
  const float paused = loudestHeard(1.0);
  EXPECT_LT(paused, 0.01f) << "silence while paused";

  // Volumes apply in the mix, above 1 too (the output's own gain stops at 1).
  struct Row {
    double volume;
    float low, high;
  };
  // Expected peaks are 0.6 times the volume: 0, 0.15 and 0.9. A gain held at 1 would give 0.6 in
  // the last row, under its lower bound of 0.75. The -1 in the first row lets true silence pass
  // but not a failed measurement.
  for (const Row row : {Row{0.0, -1, 0.01f}, Row{0.25, 0.11f, 0.2f}, Row{1.5, 0.75f, 1.01f}}) {
    SCOPED_TRACE(row.volume);
    model.edit([&](EditDocument& d) {
      d.micVolume = row.volume;
      d.systemVolume = row.volume;
    });
    ASSERT_TRUE(waitFor([&] { return !player.isBuilding(); }));
    model.transport().seek(0);
    model.transport().togglePlay();
    const float heard = loudestHeard(1.5);
    model.transport().togglePlay();
    EXPECT_GT(heard, row.low);
    EXPECT_LT(heard, row.high);
  }
}

}  // namespace
}  // namespace qv
