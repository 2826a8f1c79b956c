// The editor stage's arithmetic and its drag overlay over a real model: which
// block is under the playhead, what a point hits, where a drag lands, and the
// overlay's pointer gestures committing through the model.
#include "EditorViewsFixture.h"
#include "RecordingPlayback.h"

#include "app/editorui/EditorStage.h"
#include "app/editorui/EditorStageDragOverlay.h"
#include "app/editorui/EditorStageGeometry.h"
#include "app/stage/StageDragGeometry.h"
#include "model/LayoutGeometry.h"
#include "editor/EditorTransport.h"
#include "editor/EditorLayout.h"

#include <QTest>

namespace qv {
namespace {

using test::documentWithScenes;
using Target = EditorStageTarget;

// The helpers read the model when they are called, so a test that moves the playhead or drags
// something asks for its frame or geometry again afterwards.
class EditorStageTest : public test::EditorViewsTest {
 protected:
  // Opens `doc` as a take's saved edit.
  void open(const EditDocument& doc) {
    // The edit goes through a real folder and the model's own loading. The folder name is fixed,
    // so this suits one open per test. The assertion below leaves only this helper when it fails,
    // not the test that called it.
    model().open(test::writeTakeWithEdit(dir_.filePath(QStringLiteral("Take 1")), doc));
    ASSERT_TRUE(model().doc());
  }
  // Playhead, camera shape and drag are handed over as they stand at the call. The layout lookup
  // captures the fixture, so a geometry must not outlive the test. The default view is exactly
  // half the 1920 × 1080 stage, so one view point is two stage pixels.
  EditorStageGeometry geometry(Size view = {960, 540}, std::optional<EditorStageDrag> drag = {}) {
    return EditorStageGeometry(model().doc(), model().playhead(), model().cameraAspect(),
                               [this](int b) { return model().layout().layoutParams(b); }, view, drag);
  }
  // The default frame of scene `block` on the 1920 × 1080 stage.
  LayoutFrame homeFrame(int block = 0) {
    // The result is in stage pixels, not view points, and `block` is used as an index without a
    // check, so the document must be open and have that scene.
    return layoutFrame(model().doc()->scenes[size_t(block)].scene, model().layout().layoutParams(block), {1920, 1080});
  }
};

TEST_F(EditorStageTest, TheCurrentBlockIsTheLastStartedByThePlayheadWithinATenThousandth) {
  open(documentWithScenes(20, {{0, StageScene::screenAndCamera}, {5, StageScene::cameraOnly}, {10, StageScene::away}}));
  struct Case {
    double playhead;
    int block;
  };
  // The two times just before 5 bracket the tolerance: 4.9998 is 0.0002 short and still belongs to
  // block 0, while 4.99995 is only 0.00005 short and already counts as block 1.
  for (const Case& c : std::vector<Case>{{0, 0}, {4.9998, 0}, {4.99995, 1}, {5, 1}, {9.99, 1}, {10, 2}, {19, 2}}) {
    SCOPED_TRACE(c.playhead);
    model().transport().seek(c.playhead);
    EXPECT_EQ(geometry().currentBlock(), std::optional<int>(c.block));
  }
}

TEST_F(EditorStageTest, WithoutADocumentTheStageIsFullHDAndNothingIsCurrentOrHit) {
  const EditorStageGeometry g = geometry();
  EXPECT_EQ(g.stageSize(), (Size{1920, 1080}));
  // The default view is 960 wide and the fallback stage 1920, which gives 960 / 1920 = 0.5.
  EXPECT_DOUBLE_EQ(g.scale(), 0.5);
  EXPECT_EQ(g.currentBlock(), std::nullopt);
  // This is the middle of the view, where a stage with a document would be most likely to have
  // something to hit.
  EXPECT_EQ(g.hit({480, 270}), std::nullopt);
}

TEST_F(EditorStageTest, APointHitsTheCameraBeforeTheScreenAndNothingOnAnAwayCard) {
  open(documentWithScenes(20, {{0, StageScene::screenAndCamera}, {10, StageScene::away}}));
  // The frame is taken from block 0 and its points are reused at 12 s, over the away card. A miss
  // there comes from the scene and not from a different choice of point.
  const LayoutFrame frame = homeFrame();
  const Point camera{frame.camera.midX(), frame.camera.midY()};
  ASSERT_TRUE(rectContains(frame.screen, camera)) << "the bubble lies over the screen";
  // A quarter of the way in from the screen's top left corner; the assertion that follows makes
  // sure the bubble does not reach it.
  const Point screenOnly{frame.screen.x + frame.screen.width * 0.25, frame.screen.y + frame.screen.height * 0.25};
  ASSERT_FALSE(rectContains(frame.camera, screenOnly));
  struct Case {
    const char* what;
    double playhead;
    Point pixel;
    std::optional<Target> hit;
  };
  for (const Case& c : std::vector<Case>{{"the bubble over the screen", 0, camera, Target::camera},
                                         {"the screen alone", 0, screenOnly, Target::screen},
                                         {"the corner outside both", 0, {1, 1}, std::nullopt},
                                         {"the bubble's place on an away card", 12, camera, std::nullopt},
                                         {"the screen's place on an away card", 12, screenOnly, std::nullopt}}) {
    SCOPED_TRACE(c.what);
    model().transport().seek(c.playhead);
    // View points at half scale.
    EXPECT_EQ(geometry().hit({c.pixel.x / 2, c.pixel.y / 2}), c.hit);
  }
}

TEST_F(EditorStageTest, AFittedCameraIsHitAndOutlinedWhereItsPictureShows) {
  open(documentWithScenes(20, {{0, StageScene::sideBySide}}));
  const LayoutFrame frame = homeFrame();
  // With a fit of 0 the visible camera would simply be the pane, and the checks below could not
  // tell the two apart.
  ASSERT_GT(frame.cameraFit, 0.001);
  // At 1920 × 1080 the scale is 1, so stage pixels from the frame can be used as view points
  // without halving.
  const EditorStageGeometry g = geometry({1920, 1080});
  // The camera picture's shape (16:9 until the movie says otherwise) inside its pane.
  const Rect fitted = aspectFitRect(model().cameraAspect(), frame.camera);
  const Rect visible = g.visibleCamera(frame);
  // The visible size runs in a straight line between pane and picture: fit 0 gives the pane's
  // width, fit 1 the fitted picture's, and 0.5 the width halfway between.
  EXPECT_NEAR(visible.width, frame.camera.width + (fitted.width - frame.camera.width) * frame.cameraFit, 1e-9);
  EXPECT_NEAR(visible.height, frame.camera.height + (fitted.height - frame.camera.height) * frame.cameraFit, 1e-9);
  // With the picture centred, being over 20 shorter leaves more than 10 free above it, so a point
  // 5 below the pane's top is in the pane but off the picture.
  ASSERT_LT(visible.height, frame.camera.height - 20) << "the pane is taller than the picture";
  const Point paneOnly{frame.camera.midX(), frame.camera.y + 5};
  EXPECT_NE(g.hit(paneOnly), std::optional<Target>(Target::camera));
  EXPECT_EQ(g.hit({visible.midX(), visible.midY()}), std::optional<Target>(Target::camera));
  // The outline has to follow the same reduced rectangle as the hit test, or the user would see a
  // frame around places that do not react.
  const Rect outline = g.outline(Target::camera, false);
  EXPECT_NEAR(outline.height, visible.height, 1e-9);
}

TEST_F(EditorStageTest, ADraggedShiftIsClampedAndEachSmallAxisSnapsToExactlyZero) {
  open(documentWithScenes(20, {{0, StageScene::screenAndCamera}}));
  const EditorStageGeometry g = geometry();
  const Rect bubble = homeFrame().camera;
  // Toward the stage's middle the bubble has room; away from it, it meets the edge.
  const double sx = bubble.midX() < 960 ? 1 : -1, sy = bubble.midY() < 540 ? 1 : -1;
  // `start` is a shift in fractions of the stage, while `translation` is pointer travel in view
  // points; the two meet only after the division by the view's size.
  struct Case {
    const char* what;
    Point start;
    Size translation;  // view points of a 960 × 540 view
  };
  // The first row gives 5 / 960 = 0.0052 and 5 / 540 = 0.0093, both under 0.012, so both axes
  // become 0. The fourth gives 0.2 - 0.19 = 0.01 and 0.1 - 0.095 = 0.005, which shows that the
  // snap looks at the resulting shift and not at the distance dragged.
  for (const Case& c : std::vector<Case>{{"a few points on both axes", {}, {5, 5}},
                                         {"far along x, a little along y", {}, {300 * sx, 4}},
                                         {"a little along x, far along y", {}, {6, 200 * sy}},
                                         {"back to just off home", {0.2, 0.1}, {-0.19 * 960, -0.095 * 540}},
                                         {"beyond the stage's edge", {}, {-5000 * sx, -5000 * sy}}}) {
    SCOPED_TRACE(c.what);
    const Point candidate{c.translation.width / 960 + c.start.x, c.translation.height / 540 + c.start.y};
    // Clamping comes before the snap, so a shift that the clamp itself brings close to home also
    // ends at exactly 0.
    Point want = clampShift(candidate, bubble, {1920, 1080});
    // In this view 0.012 is about 11.5 points across but only about 6.5 points down, because each
    // axis is a fraction of its own side.
    if (std::abs(want.x) < 0.012) want.x = 0;
    if (std::abs(want.y) < 0.012) want.y = 0;
    const Point got = g.dragged({Target::camera, 0, c.start, c.start}, c.translation);
    EXPECT_EQ(got, want);
  }
  // Each axis on its own: the small one is exactly 0, the other kept.
  const Point mixed = g.dragged({Target::camera, 0, {}, {}}, {300 * sx, 4});
  EXPECT_EQ(mixed.y, 0.0);
  EXPECT_NEAR(mixed.x, 300 * sx / 960, 1e-12);
  const Point far = g.dragged({Target::camera, 0, {}, {}}, {-5000 * sx, -5000 * sy});
  EXPECT_LT(std::abs(far.x), 5000.0 / 960) << "clamped";
}

// The overlay over a real model: a drag commits once at the release, undo
// brings the old place back, and while playing only a double-click acts.
TEST_F(EditorStageTest, TheOverlayDragsCommitsOnceAndOnlyDoubleClickActsWhilePlaying) {
  EditDocument doc = documentWithScenes(20, {{0, StageScene::screenAndCamera}, {10, StageScene::screenAndCamera}});
  // Both scenes get a screen shift of their own, so the end of the test can show that putting the
  // camera back leaves the screen's shift alone, in this scene and in the other.
  LayoutParams shifted = doc.settings.layoutParams();
  shifted.screenShift = {0.05, 0};
  doc.scenes[0].params = shifted;
  doc.scenes[1].params = shifted;
  open(doc);
  test::RecordingPlayback playback;
  model().transport().setPlayback(&playback);
  EditorStageDragOverlay overlay(model());
  overlay.resize(960, 540);
  overlay.show();

  const LayoutFrame frame = homeFrame();
  // Frame pixels are halved into points of the 960 × 540 overlay.
  const QPoint bubble(int(frame.camera.midX() / 2), int(frame.camera.midY() / 2));
  // Toward the middle of the stage, where the bubble has room.
  const QPoint step(bubble.x() < 480 ? 100 : -100, bubble.y() < 270 ? 50 : -50);
  QTest::mouseMove(&overlay, bubble);
  EXPECT_EQ(overlay.hover(), std::optional<Target>(Target::camera));
  EXPECT_EQ(overlay.toolTip(), QStringLiteral("Drag to move the camera in this scene. Double-click to put it back."));

  QTest::mousePress(&overlay, Qt::LeftButton, {}, bubble);
  QTest::mouseMove(&overlay, bubble + step);
  ASSERT_TRUE(overlay.drag());
  EXPECT_EQ(model().undoDepth(), 0u) << "nothing is committed while dragging";
  QTest::mouseMove(&overlay, bubble + 2 * step);
  QTest::mouseRelease(&overlay, Qt::LeftButton, {}, bubble + 2 * step);
  EXPECT_FALSE(overlay.drag());
  EXPECT_EQ(model().undoDepth(), 1u);
  const Point moved = model().layout().layoutParams(0).cameraShift;
  // The expected place comes from the geometry with the whole travel from the press, 200 by 100
  // points, and a zero start. The two moves must therefore not be added up as separate shifts.
  EXPECT_EQ(moved, geometry().dragged({Target::camera, 0, {}, {}}, {2.0 * step.x(), 2.0 * step.y()}));
  EXPECT_NE(moved, (Point{}));
  EXPECT_EQ(model().layout().layoutParams(1).cameraShift, (Point{})) << "only the block under the playhead";
  model().undo();
  EXPECT_EQ(model().layout().layoutParams(0).cameraShift, (Point{}));
  model().redo();
  EXPECT_EQ(model().layout().layoutParams(0).cameraShift, moved);

  // Playing: no hover and no drag; the double-click still puts the camera back.
  model().transport().togglePlay();
  ASSERT_TRUE(model().isPlaying());
  // The pointer goes to where the drag took the bubble, so a missing hover is due to playback and
  // not to an empty spot.
  const QPoint movedBubble = bubble + 2 * step;
  QTest::mouseMove(&overlay, movedBubble);
  EXPECT_EQ(overlay.hover(), std::nullopt);
  EXPECT_EQ(overlay.toolTip(), QString());
  QTest::mousePress(&overlay, Qt::LeftButton, {}, movedBubble);
  QTest::mouseMove(&overlay, movedBubble + QPoint(50, 50));
  QTest::mouseRelease(&overlay, Qt::LeftButton, {}, movedBubble + QPoint(50, 50));
  EXPECT_EQ(model().layout().layoutParams(0).cameraShift, moved);
  QTest::mouseDClick(&overlay, Qt::LeftButton, {}, movedBubble);
  EXPECT_EQ(model().layout().layoutParams(0).cameraShift, (Point{}));
  EXPECT_EQ(model().layout().layoutParams(0).screenShift, (Point{0.05, 0})) << "the screen keeps its place";
  EXPECT_EQ(model().layout().layoutParams(1).screenShift, (Point{0.05, 0}));
  // The playback is a local of this test, so the transport must let go of it before it is
  // destroyed.
  model().transport().setPlayback(nullptr);
}

TEST_F(EditorStageTest, ADragThatStartsOnEmptyPictureDoesNothing) {
  open(documentWithScenes(20, {{0, StageScene::screenAndCamera}}));
  EditorStageDragOverlay overlay(model());
  overlay.resize(960, 540);
  overlay.show();
  // The press at the corner decides the gesture: what the pointer passes over later on its way to
  // (200, 200) cannot start a drag.
  QTest::mousePress(&overlay, Qt::LeftButton, {}, QPoint(1, 1));
  QTest::mouseMove(&overlay, QPoint(200, 200));
  EXPECT_FALSE(overlay.drag());
  QTest::mouseRelease(&overlay, Qt::LeftButton, {}, QPoint(200, 200));
  EXPECT_EQ(model().undoDepth(), 0u);
}

TEST_F(EditorStageTest, TheOverlayCoversExactlyThePictureOfTheOutputShape) {
  EditDocument doc = documentWithScenes(20, {{0, StageScene::screenAndCamera}});
  doc.settings.aspect = StageAspect::portrait;
  open(doc);
  EditorStage stage(engine().callPlayback(), engine().status(), model());
  stage.resize(1000, 700);
  stage.show();
  const QRect picture = stage.overlay()->geometry();
  EXPECT_EQ(picture.height(), 700);
  // A 9:16 picture 700 high is 393.75 wide, centred in the 1000 wide stage. The tolerance of 1
  // covers rounding to whole pixels.
  EXPECT_NEAR(picture.width(), 700 * 9.0 / 16, 1);
  EXPECT_NEAR(picture.center().x(), 500, 1);
}

}  // namespace
}  // namespace qv
