/*
 * Turns a recorded take and an edit document into a composition and checks the resulting segments,
 * stage instructions, source tracks and audio mix. A test makes its document with documentOf,
 * builds it with built, and in most cases lets expectContiguous check the timeline before it looks
 * at details. Segments are in seconds as doubles, while instructions and track edits are in whole
 * ticks, 600 to the second, so seconds are compared with a tolerance and ticks mostly exactly.
 * Tests that alter movie files do so in a copy, since the fixture's take is the shared recording.
 * The last ones cover how drawings share the tracks made from the event log, and the wording and
 * codes of errors.
 */
#include "editor/CompositionBuilder.h"

#include "RecordedTake.h"
#include "editor/EditTimeline.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace qv {
namespace {

QString in(const QString& folder, const char* name) { return QDir(folder).filePath(QString::fromLatin1(name)); }

// Start and end are seconds of the take, not of the edited timeline. Each call makes a new id, so
// two cuts over the same range still differ.
CutRange cut(double start, double end) { return CutRange{QUuid::createUuid(), start, end, CutReason::manual}; }

// Without cuts the document keeps everything; the given list replaces whatever the default
// document holds.
EditDocument documentOf(const TakeBundle& take, std::vector<CutRange> cuts = {}) {
  EditDocument doc = EditDocument::makeDefault(take.manifest, take.events);
  doc.cuts = std::move(cuts);
  return doc;
}

// Waits for the asynchronous build. On an error it records a failure and hands back an empty
// composition, so the test goes on: a caller that indexes segments or instructions has to assert
// their size first.
BuiltComposition built(const TakeBundle& take, const EditDocument& doc) {
  auto result = startBuildingComposition(take, doc).get();
  if (auto* error = std::get_if<EditorError>(&result)) {
    ADD_FAILURE() << error->description.toStdString();
    return {};
  }
  return std::get<BuiltComposition>(std::move(result));
}

// Instructions cover [0, videoEnd) once, in order, one per segment, and the
// segments are contiguous from 0.
void expectContiguous(const BuiltComposition& b) {
  // A failed ASSERT returns from this helper only, not from the test that called it.
  ASSERT_FALSE(b.segments.empty());
  ASSERT_EQ(b.video.instructions.size(), b.segments.size());
  EXPECT_EQ(b.segments.front().edited, 0);
  Ticks previous = 0;
  for (size_t i = 0; i < b.segments.size(); ++i) {
    const Segment& s = b.segments[i];
    const StageInstruction& in = b.video.instructions[i];
    EXPECT_GT(s.length, 0);
    if (i > 0) {
      // These are sums of doubles, so a rounding error is allowed; the tick positions below must
      // match exactly.
      EXPECT_NEAR(s.edited, b.segments[i - 1].edited + b.segments[i - 1].length, 1e-9);
    }
    EXPECT_EQ(in.start, previous);
    EXPECT_GT(in.end, in.start);
    // Adding the offset to an edited time gives the take time. After a cut from 1 to 1.5 the
    // second segment has take 1.5 and edited 1, so its offset is 0.5.
    EXPECT_DOUBLE_EQ(in.takeOffset, s.take - s.edited);
    EXPECT_EQ(in.evaluator, b.video.instructions.front().evaluator) << "one evaluator for all";
    previous = in.end;
  }
  EXPECT_EQ(previous, b.videoEnd);
  // The video end is a whole number of ticks and the segments are not rounded to ticks, so the two
  // may be up to one tick, 1/600 s, apart.
  EXPECT_NEAR(b.segments.back().edited + b.segments.back().length, secondsOf(b.videoEnd), 1.0 / 600);
}

// Each test gets its own fixture, so a test may change its take in memory without the next one
// seeing it. Files are different: copies go under parent, which is deleted with the fixture.
class Composition : public ::testing::Test {
 protected:
  QTemporaryDir parent;
  TakeBundle take = test::bundleOf(test::recordedTakeFolder());
  // The later end of the two movies, in take seconds. It needs both a screen and a camera, so it
  // is of use only for the unaltered recording; a failed load makes std::get throw and fails the
  // test.
  double movieEnd() const {
    const auto loaded = loadTakeSources(take, EditDocument());
    const TakeSources& s = std::get<TakeSources>(loaded);
    return std::max(s.screen->end, s.camera->end);
  }
};

TEST_F(Composition, WithoutCutsOneSegmentCoversTheVideo) {
  const BuiltComposition b = built(take, documentOf(take));
  expectContiguous(b);
  ASSERT_EQ(b.segments.size(), 1u);
  EXPECT_EQ(b.segments[0].edited, 0);
  EXPECT_EQ(b.segments[0].take, 0);
  // The one segment stops at whichever comes first, the length the manifest gives or the end of
  // the movies.
  EXPECT_NEAR(b.segments[0].length, std::min(take.manifest.duration, movieEnd()), 1.0 / 600);
  EXPECT_EQ(b.videoEnd, ticksOf(movieEnd()));
  EXPECT_EQ(b.video.instructions[0].takeOffset, 0);
  EXPECT_EQ(b.screenTrackID, 1);
  EXPECT_EQ(b.cameraTrackID, 2);
  EXPECT_EQ(b.micTrackID, 3);
  EXPECT_EQ(b.systemTrackID, 4);
  // The compositor is told which tracks to have pictures from; the two sound tracks, 3 and 4, stay
  // out of this list.
  EXPECT_EQ(b.video.instructions[0].requiredSourceTrackIDs, (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(b.video.renderSize, sanitizedFrameSize(take.manifest.settings.outputSize()));
  EXPECT_EQ(b.video.frameRate, 30);
  for (const CompositionTrack& t : b.tracks) EXPECT_LE(t.end(), b.videoEnd) << t.id;
}

TEST_F(Composition, ACutJoinsTheKeptPartsAndOffsetsTheLaterOne) {
  const BuiltComposition b = built(take, documentOf(take, {cut(1, 1.5)}));
  expectContiguous(b);
  ASSERT_EQ(b.segments.size(), 2u);
  // The kept ranges are [0, 1) and [1.5, end). The first is unmoved; the second begins at edited
  // 1, half a second earlier than in the take.
  EXPECT_EQ(b.segments[0], (Segment{0, 0, 1}));
  EXPECT_DOUBLE_EQ(b.segments[1].edited, 1);
  EXPECT_DOUBLE_EQ(b.segments[1].take, 1.5);
  // One second is 600 ticks, so the first instruction ends exactly at the join.
  EXPECT_EQ(b.video.instructions[0].end, 600);
  EXPECT_DOUBLE_EQ(b.video.instructions[1].takeOffset, 0.5);
  EXPECT_EQ(b.videoEnd, ticksOf(movieEnd() - 0.5));
  // Each source track holds the two kept pieces, the second right after the first.
  for (int32_t id : {1, 2, 3, 4}) {
    const CompositionTrack* t = b.track(id);
    ASSERT_TRUE(t);
    ASSERT_EQ(t->edits.size(), 2u) << id;
    // A gap here would show as missing picture or sound at the join, and an overlap would play the
    // same moment twice.
    EXPECT_EQ(t->edits[1].destStart, t->edits[0].destStart + t->edits[0].destDuration) << id;
    EXPECT_NEAR(t->edits[1].sourceStart, 1.5, 1e-9) << id;
  }
}

TEST_F(Composition, RangesPastTheMoviesAreTrimmedOrLeftOut) {
  // The document says the take runs 2 s longer than its movies; a cut leaves
  // a last kept range that starts after them.
  EditDocument longer = documentOf(take);
  const double end = movieEnd();
  // Only the document is lengthened; the movies stay as they are, so the segment has to be trimmed
  // back to their end.
  longer.duration = end + 2;
  BuiltComposition b = built(take, longer);
  expectContiguous(b);
  ASSERT_EQ(b.segments.size(), 1u);
  EXPECT_NEAR(b.segments[0].length, end, 1.0 / 600);

  // This keeps [0, end - 0.5) and [end + 1, end + 2). The second range lies wholly after the
  // movies, so it must be dropped, not turned into a segment of no length.
  longer.cuts = {cut(end - 0.5, end + 1)};
  b = built(take, longer);
  expectContiguous(b);
  ASSERT_EQ(b.segments.size(), 1u) << "the range after the movies has no segment";
  EXPECT_EQ(b.videoEnd, ticksOf(end - 0.5));
  EXPECT_LE(b.track(3)->end(), b.videoEnd) << "sound after the last picture goes";

  // The cut runs far past the take, so no range is kept. That is reported as an error and not as a
  // composition with no segments.
  const auto nothing = startBuildingComposition(take, documentOf(take, {cut(0, 100)})).get();
  ASSERT_TRUE(std::holds_alternative<EditorError>(nothing));
  EXPECT_EQ(std::get<EditorError>(nothing), EditorError::app(44, "Nothing left to export after the cuts."));
}

TEST_F(Composition, TheFrameRateIsHeldBeforeItBecomesATimescale) {
  const std::vector<std::pair<int64_t, int32_t>> rows = {{15, 24}, {24, 24}, {25, 25}, {30, 30}, {60, 60},
                                                         {0, 24},  {-5, 24}, {240, 240}, {100000, 240}};
  // Rates from 24 to 240 pass unchanged and others move to the nearer limit: 15, 0 and -5 become
  // 24, and 100000 becomes 240. Zero and negative rates matter because the result is used as a
  // timescale.
  for (const auto& [fps, rate] : rows) EXPECT_EQ(compositionFrameRate(fps), rate) << fps;
  EditDocument doc = documentOf(take);
  doc.settings.fps = 15;
  EXPECT_EQ(built(take, doc).video.frameRate, 24);
  // The document itself may hold any number; the limit is applied when the composition is built.
  doc.settings.fps = 1 << 30;
  EXPECT_EQ(built(take, doc).video.frameRate, 240);
}

TEST_F(Composition, ACameraOnlyTakeRequiresTrackTwo) {
  const QString folder = test::copyOfRecordedTake(parent, "camera");
  // Removed from the copy, so the other tests still find the screen movie in the shared recording.
  QFile::remove(in(folder, "screen.mov"));
  const TakeBundle cameraOnly = test::bundleOf(folder);
  const BuiltComposition b = built(cameraOnly, documentOf(cameraOnly, {cut(1, 1.2)}));
  expectContiguous(b);
  EXPECT_FALSE(b.screenTrackID);
  // The camera keeps number 2 when there is no screen; tracks are not renumbered, and code that
  // looks them up by number can rely on it.
  EXPECT_EQ(b.cameraTrackID, 2);
  for (const StageInstruction& i : b.video.instructions) {
    // Asking for track 1 here would mean waiting for a picture from a track that doesn't exist.
    EXPECT_EQ(i.requiredSourceTrackIDs, std::vector<int32_t>{2});
    EXPECT_FALSE(i.screenTrackID);
  }
}

TEST_F(Composition, ALateCameraHoldsItsFirstPictureUntilItStarts) {
  const QString folder = test::copyOfRecordedTake(parent, "late");
  // ffmpeg copies the streams without encoding them again and shifts their timestamps, so the
  // first camera picture comes at 0.4 s.
  ASSERT_TRUE(test::rewrite(in(folder, "camera.mov"), {"-c", "copy", "-output_ts_offset", "0.4"}));
  const TakeBundle late = test::bundleOf(folder);
  const BuiltComposition b = built(late, documentOf(late, {cut(1, 1.5)}));
  const CompositionTrack* camera = b.track(2);
  ASSERT_TRUE(camera);
  // One edit for the hold, one for the movie up to the cut, and one for the range after the cut.
  ASSERT_EQ(camera->edits.size(), 3u);
  // A 1/30 s piece of the first picture stretched over 0.4 s, then the movie.
  EXPECT_NEAR(camera->edits[0].sourceStart, 0.4, 1e-6);
  // 1/30 s is 20 ticks and the gap of 0.4 s is 240, so this piece plays twelve times slower and
  // fills the timeline from 0.
  EXPECT_EQ(camera->edits[0].sourceDuration, 20);
  EXPECT_EQ(camera->edits[0].destStart, 0);
  EXPECT_EQ(camera->edits[0].destDuration, 240);
  EXPECT_EQ(camera->edits[1].destStart, 240);
  EXPECT_NEAR(camera->edits[1].sourceStart, 0.4, 1e-6);
  // Equal lengths mean normal speed. The piece takes the 360 ticks from 240 to the join at 600.
  EXPECT_EQ(camera->edits[1].sourceDuration, camera->edits[1].destDuration);
  EXPECT_EQ(camera->edits[1].destStart + camera->edits[1].destDuration, 600);
  // The later range starts after the first picture: no hold there.
  EXPECT_EQ(camera->edits[2].sourceDuration, camera->edits[2].destDuration);
  EXPECT_EQ(camera->edits[2].destStart, 600);
  // The screen, on time, is not held.
  EXPECT_EQ(b.track(1)->edits.size(), 2u);
}

TEST_F(Composition, ClipsArePlacedOnTheEditedTimelineUpToTheVideoEnd) {
  const QString tone = parent.filePath("tone.m4a");
  ASSERT_TRUE(test::ffmpeg({"-f", "lavfi", "-i", "sine=frequency=300:duration=1", "-c:a", "aac", tone}));
  EditDocument doc = documentOf(take, {cut(0.5, 1)});
  // The movies' end on the edited timeline, half a second earlier than in the take because of the
  // cut.
  const double end = editedTime(doc, movieEnd());
  doc.audioClips = std::vector<AudioClip>{
      {QUuid::createUuid(), tone, 0.75, 1.5},                      // inside the cut: at edited 0.5
      {QUuid::createUuid(), parent.filePath("deleted.m4a"), 0, 1},  // gone: left out
      {QUuid::createUuid(), tone, movieEnd() - 0.3, 0.5},           // longer than the room: cut at the end
      {QUuid::createUuid(), tone, movieEnd() - 0.04, 2},            // 0.04 s before the end: not placed
  };
  doc.micVolume = 1.25;
  doc.systemVolume = 0.25;
  const BuiltComposition b = built(take, doc);
  // The two clips that could be placed come first, in document order, then the microphone and the
  // system sound.
  ASSERT_EQ(b.audioMix.size(), 4u);
  const int32_t first = b.audioMix[0].trackID, second = b.audioMix[1].trackID;
  // Clip tracks are numbered after the four that belong to the take, so they can't collide with
  // them.
  EXPECT_GT(first, 4);
  EXPECT_GT(second, first);
  EXPECT_EQ(b.audioMix[0].volume, 1.5f);
  EXPECT_EQ(b.audioMix[1].volume, 0.5f);
  EXPECT_EQ(b.audioMix[2], (AudioMixInput{3, 1.25f}));
  EXPECT_EQ(b.audioMix[3], (AudioMixInput{4, 0.25f}));
  const CompositionTrack* inCut = b.track(first);
  ASSERT_TRUE(inCut);
  ASSERT_EQ(inCut->edits.size(), 1u);
  // The clip starts at 0.75, inside the cut from 0.5 to 1, so it moves to the join at edited 0.5,
  // which is 300 ticks.
  EXPECT_EQ(inCut->edits[0].destStart, 300);
  // AAC is stored in whole frames of samples, so a one second tone needn't last exactly one
  // second.
  EXPECT_NEAR(secondsOf(inCut->edits[0].destDuration), 1, 0.05);
  EXPECT_EQ(inCut->edits[0].sourceStart, inCut->source.start) << "the clip's own start, as the file gives it";
  const CompositionTrack* atEnd = b.track(second);
  ASSERT_TRUE(atEnd);
  EXPECT_EQ(atEnd->end(), b.videoEnd);
  // Start and end both lie after the cut and move by the same half second, so the distance of 0.3
  // s between them stays.
  EXPECT_NEAR(secondsOf(atEnd->edits[0].destStart), end - 0.3, 1.0 / 600);
}

// The paused stage's composition is the pictures alone: the same video as
// the player's, cuts and all, with no sound track, no clip and no mix, and
// the program movie isn't read for it.
TEST_F(Composition, APicturesOnlyBuildHasThePlayersVideoAndNoSound) {
  const QString tone = parent.filePath("tone.m4a");
  ASSERT_TRUE(test::ffmpeg({"-f", "lavfi", "-i", "sine=frequency=300:duration=1", "-c:a", "aac", tone}));
  EditDocument doc = documentOf(take, {cut(0.5, 1)});
  doc.audioClips = std::vector<AudioClip>{{QUuid::createUuid(), tone, 0.2, 1.0}};
  const BuiltComposition full = built(take, doc);
  auto result = buildComposition(take, doc, TakeParts::pictures);
  ASSERT_TRUE(std::holds_alternative<BuiltComposition>(result));
  const BuiltComposition& pictures = std::get<BuiltComposition>(result);
  // The full build must have both sound tracks, or their absence from the pictures build would
  // prove nothing.
  ASSERT_TRUE(full.micTrackID && full.systemTrackID);
  // One clip, the microphone and the system sound.
  EXPECT_EQ(full.audioMix.size(), 3u);
  EXPECT_EQ(pictures.segments, full.segments);
  EXPECT_EQ(pictures.videoEnd, full.videoEnd);
  EXPECT_EQ(pictures.screenTrackID, full.screenTrackID);
  EXPECT_EQ(pictures.cameraTrackID, full.cameraTrackID);
  EXPECT_EQ(pictures.video.instructions.size(), full.video.instructions.size());
  EXPECT_FALSE(pictures.micTrackID || pictures.systemTrackID);
  EXPECT_TRUE(pictures.audioMix.empty());
  EXPECT_TRUE(pictures.clipTracks.empty());
  for (const CompositionTrack& track : pictures.tracks) EXPECT_EQ(track.source.kind, TrackKind::video);
  const auto loaded = loadTakeSources(take, doc, TakeParts::pictures);
  ASSERT_TRUE(std::holds_alternative<TakeSources>(loaded));
  for (const QString& file : std::get<TakeSources>(loaded).openedFiles)
    EXPECT_FALSE(file.endsWith(QStringLiteral("program.mov"))) << file.toStdString();
}

// A pointer moving across the take, 30 samples a second, as a presenter's log has.
std::vector<TakeEvent> pointerLog(double seconds) {
  // Gives int(seconds * 30) samples with x going from 0.2 towards 0.8 and stopping one step short.
  // For 2 s that is 60 samples, the last at 59/30 s with x = 0.2 + 0.6 * 59 / 60 = 0.79.
  std::vector<TakeEvent> log;
  for (int k = 0; k < int(seconds * 30); ++k) {
    TakeEvent e(k / 30.0, TakeEvent::Kind::cursor);
    e.x = 0.2 + 0.6 * k / (seconds * 30);
    e.y = 0.5;
    log.push_back(e);
  }
  return log;
}

TEST_F(Composition, AnEditsDrawingAndRebuildReuseTheLogsTracks) {
  // Set before documentOf, which hands the take's events to the default document.
  take.events = pointerLog(take.manifest.duration);
  const EditDocument doc = documentOf(take);
  // A weak pointer watches the tracks without keeping them alive. What holds them is local to the
  // block below, so the check after the block shows whether anything else still does.
  std::weak_ptr<const TimelineEvaluator::EventTracks> tracks;
  {
  const auto b = std::make_shared<const BuiltComposition>(built(take, doc));
  ASSERT_FALSE(b->video.instructions.empty());
  const auto before = b->video.instructions.front().evaluator;
  ASSERT_TRUE(before);
  // With an empty log the comparisons of tracks below would say little.
  ASSERT_FALSE(before->cursorRaw().empty());
  tracks = before->eventTracks();

  // A typed caption: a new drawing of the same tracks, with the new text.
  EditDocument typed = doc;
  typed.showCaptions = true;
  typed.captions.push_back(CaptionLine{});
  typed.captions.back().end = 2;
  typed.captions.back().text = QStringLiteral("Hello");
  const auto redrawn = redrawnComposition(*b, take, typed);
  const auto after = redrawn->video.instructions.front().evaluator;
  // The evaluator is new because it carries the document, but the tracks compared below are the
  // same object, not equal copies.
  EXPECT_NE(after, before);
  EXPECT_EQ(after->doc(), typed);
  EXPECT_EQ(after->eventTracks(), before->eventTracks());
  EXPECT_EQ(after->inputs(1, std::nullopt, std::nullopt, std::nullopt).overlays.caption, QStringLiteral("Hello"));
  // A cut builds new tracks for the movies, not for the log.
  const BuiltComposition cutOne = built(take, documentOf(take, {cut(1, 1.5)}));
  EXPECT_EQ(cutOne.video.instructions.front().evaluator->eventTracks(), before->eventTracks());

  // An equal log read again, or another length, has tracks of its own, the same for an equal log.
  TakeBundle reread = take;
  // Copying the list makes a separate log with the same content. Sharing goes by the log object
  // and not by comparing events, so this one gets tracks of its own.
  reread.events = std::vector<TakeEvent>(take.events.list());
  // Built from the first take, though its document was made from the reread one, so it shares the
  // first tracks. The evaluator pointer is copied out because the composition is a temporary that
  // ends with this statement.
  const auto again = built(take, documentOf(reread)).video.instructions.front().evaluator;
  const BuiltComposition rereadBuilt = built(reread, documentOf(reread));
  const auto& other = rereadBuilt.video.instructions.front().evaluator;
  EXPECT_EQ(again->eventTracks(), before->eventTracks());
  EXPECT_NE(other->eventTracks(), before->eventTracks());
  EXPECT_EQ(other->cursorRaw(), before->cursorRaw());
  EditDocument shorter = doc;
  // The tracks depend on the document's duration as well as on the log, so a change of length
  // can't reuse them.
  shorter.duration = doc.duration / 2;
  EXPECT_NE(redrawnComposition(*b, take, shorter)->video.instructions.front().evaluator->eventTracks(),
            before->eventTracks());

  }
  // They go with the last drawing that holds them.
  EXPECT_TRUE(tracks.expired());
}

TEST(CompositionErrors, PlacementSentenceNamesTheTrackAndTheNumbers) {
  // Whole numbers get a ".0", others the fewest digits that read back as the same double, and very
  // large ones an exponent without ".0", as 1e+21 below.
  EXPECT_EQ(placementErrorSentence("vide", 0, 12.5, 0, 3.3333333333333335, "Broken."),
            QString::fromUtf8("Couldn't use the vide track (0.0\u201312.5 of 0.0\u20133.3333333333333335): Broken."));
  EXPECT_EQ(placementErrorSentence("soun", 1, 2, 0.1, 1e21, "x"),
            QString::fromUtf8("Couldn't use the soun track (1.0\u20132.0 of 0.1\u20131e+21): x"));
  const std::vector<std::pair<double, const char*>> rows = {
      {0, "0.0"}, {12.5, "12.5"}, {-3, "-3.0"}, {0.1 + 0.2, "0.30000000000000004"}, {1.0 / 3, "0.3333333333333333"}};
  for (const auto& [value, text] : rows) EXPECT_EQ(shortestDecimal(value), QString::fromLatin1(text)) << text;
}

TEST(CompositionErrors, ATakeWithoutRawMoviesFailsWith41) {
  QTemporaryDir parent;
  const QString folder = test::copyOfRecordedTake(parent, "bare");
  QFile::remove(in(folder, "screen.mov"));
  QFile::remove(in(folder, "camera.mov"));
  const TakeBundle take = test::bundleOf(folder);
  // Called directly here, without the future that startBuildingComposition returns.
  const auto result = buildComposition(take, EditDocument::makeDefault(take.manifest, take.events));
  ASSERT_TRUE(std::holds_alternative<EditorError>(result));
  EXPECT_EQ(std::get<EditorError>(result).code, 41);
}

}  // namespace
}  // namespace qv
