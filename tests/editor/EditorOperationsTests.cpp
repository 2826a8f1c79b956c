/*
 * Checks the editing operations of EditorModel on a real document: scene splits, cuts, zooms,
 * trims, audio clips, overlays and layout, plus the aspect ratio labels. Each fixture test calls
 * openWith to load a fresh copy of the recorded take and replace its blocks, may place the
 * playhead or selection, then acts through blocks() or layout() and reads the result back through
 * doc(). Selection and undo depth are checked beside the document, since an operation that is
 * refused must leave the undo history as it was.
 */
#include "RecordedTake.h"
#include "SteppedClock.h"

#include "editor/AspectRatioLabel.h"
#include "editor/EditorModel.h"
#include "editor/EditorTransport.h"
#include "editor/EditorBlocks.h"
#include "editor/EditorLayout.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace qv {
namespace {

TakeSummary summaryOf(const QString& folder) {
  TakeSummary s;
  s.folder = folder;
  s.name = QFileInfo(folder).fileName();
  return s;
}

SceneBlock sceneAt(double start, StageScene scene = StageScene::screenAndCamera) {
  SceneBlock b;
  b.start = start;
  b.scene = scene;
  return b;
}

// The model over a fresh copy of the recorded take, its document given
// `duration` and scene blocks starting at `starts`, with no undo step left.
class EditorOperationsTest : public ::testing::Test {
 protected:
  // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs without its
  // folder.
  void SetUp() override { ASSERT_TRUE(dir.isValid()); }
  // The tests pass starts in ascending order beginning with 0. A block stores only its start and
  // lasts until the next start, or until `duration` for the last one.
  void openWith(double duration, std::vector<double> starts) {
    model.open(summaryOf(test::copyOfRecordedTake(dir, QStringLiteral("Take %1").arg(++copies))));
    // This edit counts as one undo step, so a test begins at depth 1. Tests that compare depths
    // either expect that 1 or save the depth first.
    model.edit([&](EditDocument& d) {
      d.duration = duration;
      d.scenes.clear();
      for (double s : starts) d.scenes.push_back(sceneAt(s));
      d.zooms.clear();
      d.cuts.clear();
    });
  }
  // Dereferences without a check, so openWith has to come first.
  const EditDocument& doc() const { return *model.doc(); }
  void seek(double t) {
    model.transport().seek(t);
    // A fatal assertion inside a helper leaves only the helper; the calling test records the
    // failure and carries on.
    ASSERT_DOUBLE_EQ(model.playhead(), t);
  }

  // Declared before the model, so it is destroyed after it and the take's folder outlives the
  // model that has it open.
  QTemporaryDir dir;
  // Raised on every openWith, which gives each copy in a looping test its own name; the picture
  // test also names its PNG files after it.
  int copies = 0;
  EditorModel model{std::make_shared<test::SteppedClock>()};
};

TEST_F(EditorOperationsTest, TheSceneUnderATimeIsTheLastStartingByIt) {
  openWith(10, {0, 2, 5});
  // A block is entered about 0.0001 s early: 4.99991 is 0.00009 before 5 and gives block 2, while
  // 4.99985 is 0.00015 before it and stays in block 1. Times before the start or past the duration
  // give the first and last block.
  const std::vector<std::pair<double, int>> rows = {
      {-1, 0}, {0, 0}, {1.9998, 0}, {1.9999, 1}, {2, 1}, {4.99985, 1}, {4.99991, 2}, {9.9, 2}, {12, 2}};
  for (const auto& [t, index] : rows) EXPECT_EQ(model.blocks().sceneIndexAt(t), index) << "at " << t;
}

TEST_F(EditorOperationsTest, ASplitNeedsMoreThanAFifthOfASecondEachSide) {
  struct Row {
    double playhead;
    bool splits;
  };
  // Exactly 0.2 s from an edge is refused. In doubles 2.2 - 2 comes out slightly above 0.2, so the
  // check must also withstand rounding. For 9.8 the far edge is the duration, 10, as the last
  // block has no successor.
  const std::vector<Row> rows = {{2.2, false}, {4.8, false}, {2.21, true}, {4.79, true}, {9.8, false}, {9.79, true}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.playhead);
    openWith(10, {0, 2, 5});
    seek(row.playhead);
    // Read before the split, because the split shifts the list. Splitting at 2.21 turns starts 0,
    // 2, 5 into 0, 2, 2.21, 5: the new block is at index 2 and the old id must still be at index
    // 1.
    const QUuid before = doc().scenes[size_t(model.blocks().sceneIndexAt(row.playhead))].id;
    model.blocks().splitScene();
    if (!row.splits) {
      EXPECT_EQ(doc().scenes.size(), 3u);
      EXPECT_EQ(model.undoDepth(), 1u) << "nothing is committed";
      continue;
    }
    ASSERT_EQ(doc().scenes.size(), 4u);
    const int made = model.blocks().sceneIndexAt(row.playhead);
    EXPECT_EQ(doc().scenes[size_t(made)].start, row.playhead);
    EXPECT_EQ(doc().scenes[size_t(made) - 1].id, before) << "listed right after the block it came from";
    ASSERT_TRUE(model.selection());
    EXPECT_EQ(model.selection()->id, doc().scenes[size_t(made)].id);
  }
}

TEST_F(EditorOperationsTest, ACutNeedsMoreThanAtwentiethOfASecond) {
  openWith(10, {0});
  model.blocks().addCut(2.0, 2.05);
  EXPECT_TRUE(doc().cuts.empty());
  EXPECT_FALSE(model.selection());
  // The ends come in reversed and are put in order, giving a cut of 0.1 s, which is long enough to
  // keep.
  model.blocks().addCut(3.0, 2.9);
  ASSERT_EQ(doc().cuts.size(), 1u);
  EXPECT_DOUBLE_EQ(doc().cuts[0].start, 2.9);
  EXPECT_DOUBLE_EQ(doc().cuts[0].end, 3.0);
  EXPECT_EQ(doc().cuts[0].reason, CutReason::manual);
  EXPECT_EQ(model.selection(), (EditorSelection{EditorSelection::Kind::cut, doc().cuts[0].id}));
}

TEST_F(EditorOperationsTest, AZoomRunsUpToThreeSecondsFromThePlayhead) {
  struct Row {
    double duration;
    double playhead;
    std::optional<double> end;
  };
  // The end is the playhead plus 3 s, capped at the duration: 1 gives 4, and 10 in a take of 11.5
  // s gives 11.5. With only 0.3 s left no zoom is made, which an empty `end` stands for.
  const std::vector<Row> rows = {{11.5, 10, 11.5}, {10.3, 10, std::nullopt}, {20, 1, 4}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.duration);
    openWith(row.duration, {0});
    seek(row.playhead);
    model.blocks().addZoom();
    if (!row.end) {
      EXPECT_TRUE(doc().zooms.empty());
      continue;
    }
    ASSERT_EQ(doc().zooms.size(), 1u);
    const ZoomBlock& z = doc().zooms[0];
    EXPECT_DOUBLE_EQ(z.end, *row.end);
    EXPECT_TRUE(z.follow);
    EXPECT_EQ(z.level, doc().settings.zoomStrength);
    EXPECT_EQ(model.selection(), (EditorSelection{EditorSelection::Kind::zoom, z.id}));
  }
}

TEST_F(EditorOperationsTest, AZoomAimsAtThePointerOrTheMiddle) {
  // The recorded pointer moves right by 0.01 of the screen each frame for 3 s.
  openWith(10, {0});
  seek(1);
  model.blocks().addZoom();
  ASSERT_EQ(doc().zooms.size(), 1u);
  EXPECT_GT(doc().zooms[0].centerX, 0.1);
  EXPECT_LT(doc().zooms[0].centerX, 0.5);
  EXPECT_NEAR(doc().zooms[0].centerY, 0.5, 1e-9);
  // The first zoom runs from 1 to 4, so this one starts clear of it. The pointer track has ended
  // by then, and the centre falls back to exactly 0.5.
  seek(6);
  model.blocks().addZoom();
  ASSERT_EQ(doc().zooms.size(), 2u);
  EXPECT_EQ(doc().zooms[1].centerX, 0.5) << "no pointer long after the take's last sample";
  EXPECT_EQ(doc().zooms[1].centerY, 0.5);
}

TEST_F(EditorOperationsTest, DeletingASelectionNeverRemovesTheFirstScene) {
  openWith(10, {0, 2, 5});
  const std::size_t steps = model.undoDepth();
  model.setSelection(EditorSelection{EditorSelection::Kind::scene, doc().scenes[0].id});
  model.blocks().deleteSelection();
  EXPECT_EQ(doc().scenes.size(), 3u);
  EXPECT_EQ(model.undoDepth(), steps) << "an unchanged document is no step";
  // The selection is dropped even though the block it named stays.
  EXPECT_FALSE(model.selection());

  model.setSelection(EditorSelection{EditorSelection::Kind::scene, doc().scenes[1].id});
  model.blocks().deleteSelection();
  ASSERT_EQ(doc().scenes.size(), 2u);
  EXPECT_EQ(doc().scenes[1].start, 5) << "the first block now runs until the third starts";

  // addCut selects the cut it makes, so deleteSelection needs no setSelection before it.
  model.blocks().addCut(1, 3);
  model.blocks().deleteSelection();
  EXPECT_TRUE(doc().cuts.empty());
}

TEST_F(EditorOperationsTest, SetSceneChangesTheSelectedSceneElseTheOneUnderThePlayhead) {
  openWith(10, {0, 2, 5});
  seek(6);
  model.setSelection(EditorSelection{EditorSelection::Kind::scene, doc().scenes[1].id});
  model.blocks().setScene(StageScene::cameraOnly);
  EXPECT_EQ(doc().scenes[1].scene, StageScene::cameraOnly);
  EXPECT_EQ(doc().scenes[2].scene, StageScene::screenAndCamera);
  // The new zoom takes over the selection. As it is not a scene, setScene falls back to the
  // playhead at 6, which lies in block 2.
  model.blocks().addZoom();
  model.blocks().setScene(StageScene::screenOnly);
  EXPECT_EQ(doc().scenes[2].scene, StageScene::screenOnly) << "a zoom selected: the block under the playhead";
  EXPECT_EQ(model.selection()->kind, EditorSelection::Kind::zoom);
}

TEST_F(EditorOperationsTest, ATrimMovesThePlayheadOutOfItsNewCutButNotThePlayer) {
  openWith(10, {0, 4});
  seek(4.3);
  // Pulling the left edge of the block at 4 to 5 hides that second with a cut. The playhead at 4.3
  // would be inside it, so it moves to the cut's end.
  model.blocks().trimScene(1, TrimEdge::left, 5);
  ASSERT_EQ(doc().cuts.size(), 1u);
  EXPECT_DOUBLE_EQ(doc().cuts[0].start, 4);
  EXPECT_DOUBLE_EQ(doc().cuts[0].end, 5);
  EXPECT_DOUBLE_EQ(model.playhead(), 5);
  EXPECT_EQ(model.selection(), (EditorSelection{EditorSelection::Kind::scene, doc().scenes[1].id}));
  const std::size_t steps = model.undoDepth();
  model.blocks().trimScene(2, TrimEdge::left, 6);
  EXPECT_EQ(model.undoDepth(), steps) << "an index outside the list does nothing";
}

TEST_F(EditorOperationsTest, AudioClipsAreAddedChangedAndRemovedById) {
  openWith(10, {0});
  seek(2);
  // Without a time the clip starts at the playhead, here 2. The upper-case extension must still
  // count as audio.
  model.blocks().addMedia(QStringLiteral("/music/Theme.MP3"), std::nullopt, 0.7);
  ASSERT_TRUE(doc().audioClips);
  ASSERT_EQ(doc().audioClips->size(), 1u);
  // A copy rather than a reference, since the edits below change the list and its id is needed
  // until the end.
  const AudioClip clip = doc().audioClips->front();
  EXPECT_EQ(clip.start, 2);
  EXPECT_EQ(clip.volume, 0.7);
  model.blocks().setVolume(1.5, clip.id);
  EXPECT_EQ(doc().audioClips->front().volume, 1.5) << "not clamped";
  model.blocks().updateAudioClip(clip.id, [](AudioClip& c) { c.start = 4; });
  EXPECT_EQ(doc().audioClips->front().start, 4);
  const std::size_t steps = model.undoDepth();
  // An id that matches no clip changes nothing and adds no undo step.
  model.blocks().removeAudioClip(QUuid::createUuid());
  EXPECT_EQ(model.undoDepth(), steps);
  model.blocks().removeAudioClip(clip.id);
  EXPECT_TRUE(doc().audioClips->empty());
}

TEST_F(EditorOperationsTest, APictureLandsFortyPercentWideInTheMiddle) {
  struct Row {
    const char* name;
    QSize picture;
    StageAspect aspect;
    double height;
    double y;
  };
  // Sizes are fractions of the stage, so height is 0.4 × stage width / picture aspect / stage
  // height. The square gives 0.4 × 1080 / 1 / 1920 = 0.225, and y centres it: (1 - 0.225) / 2 =
  // 0.3875. The tall picture comes to about 2.84 stage heights, where centring would give a
  // negative y, so y stops at 0.
  const std::vector<Row> rows = {
      {"16:9 on 1920 × 1080", {160, 90}, StageAspect::landscape, 0.4, 0.3},
      {"square on 1080 × 1920", {100, 100}, StageAspect::portrait, 0.225, 0.3875},
      {"four times taller on 1920 × 1080", {50, 200}, StageAspect::landscape, 0.4 * 1920 / 0.25 / 1080, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    openWith(10, {0, 4});
    model.edit([&](EditDocument& d) {
      d.settings.aspect = row.aspect;
      d.settings.quality = 1080;
    });
    const QString file = dir.filePath(QStringLiteral("%1.png").arg(copies));
    QImage picture(row.picture, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(file));
    model.blocks().addMedia(file, 1, 1);
    ASSERT_TRUE(doc().scenes[0].overlays);
    // The scene had no overlays of its own, so its new list starts with the take's and the picture
    // is added last.
    ASSERT_EQ(doc().scenes[0].overlays->size(), doc().settings.overlays.size() + 1);
    const StageOverlay& o = doc().scenes[0].overlays->back();
    EXPECT_EQ(o.kind, OverlayKind::image);
    EXPECT_EQ(o.path, file);
    EXPECT_DOUBLE_EQ(o.width, 0.4);
    EXPECT_NEAR(o.height, row.height, 1e-9);
    EXPECT_NEAR(o.x, 0.3, 1e-12);
    EXPECT_NEAR(o.y, row.y, 1e-9);
    EXPECT_FALSE(doc().scenes[1].overlays) << "only the scene under the time";
  }
}

TEST_F(EditorOperationsTest, AnOverlayJoinsTheOverlaysItsSceneInherited) {
  openWith(10, {0, 4});
  StageOverlay a(QStringLiteral("A"), OverlayKind::text);
  model.edit([&](EditDocument& d) { d.scenes[0].overlays = std::vector<StageOverlay>{a}; });
  // Time 5 falls in the second scene, which has no list of its own. It takes a copy of the first
  // scene's list and adds the video to that, leaving the first scene with one overlay.
  model.blocks().addMedia(QStringLiteral("/missing/clip.MOV"), 5, 1);
  ASSERT_TRUE(doc().scenes[1].overlays);
  ASSERT_EQ(doc().scenes[1].overlays->size(), 2u);
  EXPECT_EQ(doc().scenes[1].overlays->front(), a);
  EXPECT_EQ(doc().scenes[1].overlays->back().kind, OverlayKind::video);
  EXPECT_EQ(doc().scenes[1].overlays->back().aspect, 16.0 / 9.0) << "an unreadable file counts as 16:9";
  EXPECT_EQ(doc().scenes[0].overlays->size(), 1u);
}

TEST_F(EditorOperationsTest, PerSceneLayoutBecomesTheBlocksOwn) {
  openWith(10, {0, 4});
  const LayoutParams take = doc().settings.layoutParams();
  // The first write to a block without own params copies the whole take layout into it and then
  // changes the one value.
  model.layout().setShift({0.1, 0.2}, EditorLayout::ShiftTarget::camera, 1);
  ASSERT_TRUE(doc().scenes[1].params);
  LayoutParams expected = take;
  expected.cameraShift = {0.1, 0.2};
  EXPECT_EQ(*doc().scenes[1].params, expected);
  EXPECT_FALSE(doc().scenes[0].params);

  // Both shifts are now set, so resetting the screen's shows that the camera's is left alone.
  model.layout().setShift({0.3, 0.3}, EditorLayout::ShiftTarget::screen, 1);
  model.layout().resetShift(1, EditorLayout::ShiftTarget::screen);
  EXPECT_EQ(doc().scenes[1].params->cameraShift, (Point{0.1, 0.2}));
  EXPECT_EQ(doc().scenes[1].params->screenShift, Point{});

  // Without a block index the corner goes to the take and to blocks that have own params. Setting
  // a corner also clears the camera shift.
  model.layout().setCameraCorner(CameraCorner::topRight);
  EXPECT_EQ(doc().scenes[1].params->cameraCorner, CameraCorner::topRight) << "a block with own params follows";
  EXPECT_EQ(doc().scenes[1].params->cameraShift, Point{});
  EXPECT_EQ(doc().settings.layoutParams().cameraCorner, CameraCorner::topRight);
  EXPECT_FALSE(doc().scenes[0].params) << "a block without own params gets none";

  model.layout().setShift({0.1, 0.1}, EditorLayout::ShiftTarget::camera, 1);
  model.layout().setCameraCorner(CameraCorner::topRight, 1);
  EXPECT_EQ(doc().scenes[1].params->cameraShift, Point{}) << "the same corner still clears the shift";

  // An index outside the list, -1 or 2 with two blocks, reads the take's layout.
  EXPECT_EQ(model.layout().layoutParams(-1), doc().settings.layoutParams());
  EXPECT_EQ(model.layout().layoutParams(2), doc().settings.layoutParams());
}

TEST_F(EditorOperationsTest, TakeWideWritesReachOnlyBlocksWithOwnParams) {
  openWith(10, {0, 4});
  model.layout().setPaddingY(0.12);
  EXPECT_EQ(doc().settings.layoutParams().paddingY, 0.12);
  EXPECT_FALSE(doc().scenes[0].params);
  EXPECT_EQ(model.layout().layoutParams(1).paddingY, 0.12) << "every block shows it through the take layout";

  const std::size_t steps = model.undoDepth();
  // Gives both blocks own params, so the take-wide padding written next has to be stored in each
  // of them as well as in the take.
  model.layout().useLayoutInAllScenes(0);
  EXPECT_EQ(model.undoDepth(), steps + 1) << "one step";
  ASSERT_TRUE(doc().scenes[0].params && doc().scenes[1].params);
  model.layout().setPaddingY(0.2);
  EXPECT_EQ(doc().scenes[0].params->paddingY, 0.2);
  EXPECT_EQ(doc().scenes[1].params->paddingY, 0.2);
}

TEST(AspectRatioLabel, KnownRatiosElseReducedTerms) {
  // Known ratios match with some slack, so 1366 × 768 (1.779) is 16:9, and they come before
  // reduction, which would turn 2520 × 1080 into 7:3. The slack is too small for 2560 × 1080
  // (2.370) to pass as 21:9 (2.333); dividing by 40 gives 64:27. A zero width yields 16:9.
  const std::vector<std::tuple<double, double, const char*>> rows = {
      {1920, 1080, "16:9"}, {1366, 768, "16:9"}, {1080, 1920, "9:16"}, {2520, 1080, "21:9"}, {1080, 1350, "4:5"},
      {3440, 1440, "43:18"}, {0, 1080, "16:9"}, {1280, 1024, "5:4"}, {2560, 1080, "64:27"}, {1000, 1000, "1:1"}};
  for (const auto& [w, h, label] : rows) EXPECT_EQ(aspectRatioLabel(w, h), QString::fromLatin1(label)) << w << "×" << h;
}

}  // namespace
}  // namespace qv
