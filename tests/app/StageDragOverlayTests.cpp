/*
 * Drives a stage overlay with synthetic mouse events and checks what each gesture does to the
 * engine. A press picks the target, a move past a small threshold starts a drag, and the drag
 * shows in the engine's render state while the stored settings stay as they were; the release then
 * writes the result once. The tests therefore compare two sources, the rendered values and the
 * stored ones. One overlay point is worth two program pixels. Painting is checked by rendering the
 * widget to an image and sampling its pixels.
 */
#include "app/stage/StageDragOverlay.h"

#include "ControlPaint.h"
#include "StageDragFixture.h"
#include "app/controls/Palette.h"
#include "app/shell/ApplicationAppearance.h"
#include "app/stage/StageResetButton.h"
#include "app/studio/StudioView.h"
#include "inspector/InspectorTab.h"
#include "model/LayoutGeometry.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace qv {
namespace {

using Kind = StageDragTarget::Kind;

// The overlay at half the size of the 1920 x 1080 program, shown (offscreen) so
// the pointer events take their real path.
class StageDragOverlayTest : public test::StageDragTest {
 protected:
  // The overlay is built from parts of the engine, so the base class has to set up first. Waiting
  // for exposure matters because a child such as the reset button counts as visible only once its
  // parent is shown.
  void SetUp() override {
    StageDragTest::SetUp();
    overlay_ = std::make_unique<StageDragOverlay>(stageDragOverlayParts(*engine_));
    overlay_->resize(960, 540);
    overlay_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(overlay_.get()));
  }
  void TearDown() override {
    // The overlay works on the engine, so it goes before the base class clears its own state.
    overlay_.reset();
    StageDragTest::TearDown();
  }

  // A pixel of the program as a point of the overlay.
  static QPoint at(double px, double py) { return QPoint(int(std::lround(px / 2)), int(std::lround(py / 2))); }
  // Reads the stored settings, which a drag leaves alone, so a call in mid-drag still gives the
  // point where the camera was at the press. After a commit it gives the new place.
  QPoint cameraCentre() const {
    const StudioSettings& s = engine_->settings();
    const Rect r = engine_->visibleCameraRect(resolvedLayoutFrame(engine_->layout(), s.layoutParams(), s.outputSize()));
    return at(r.midX(), r.midY());
  }
  // A point 40 px in from the top-right corner of the screen's rectangle, which is 20 overlay
  // points. It follows the stored settings, so it moves with a committed shift.
  QPoint screenPoint() const {
    const StudioSettings& s = engine_->settings();
    const Rect r = resolvedLayoutFrame(engine_->layout(), s.layoutParams(), s.outputSize()).screen;
    return at(r.maxX() - 40, r.minY() + 40);
  }
  // A shape of the scene, committed; 192..480 x 108..270 px by default.
  StageOverlay addShape(double x = 0.1, double y = 0.1) {
    // The returned copy carries the id and the original values, so a test can look the shape up
    // later and compare it with what is rendered or stored.
    const StageOverlay o = shape(x, y, 0.15, 0.15);
    editSettings([&](StudioSettings& s) { s.overlays.push_back(o); });
    return o;
  }
  InspectorTab storedTab() const { return storedInspectorTab(UserDefaults::standard()); }
  Point renderedCameraShift() const { return engine_->renderLayoutState().rParams.cameraShift; }
  Point renderedScreenShift() const { return engine_->renderLayoutState().rParams.screenShift; }
  // Looks in the render state and not in the settings, so it sees a drag's preview. An id that
  // isn't rendered gives nullopt, which compares unequal to a shape.
  std::optional<StageOverlay> renderedOverlay(const QUuid& id) const {
    for (const StageOverlay& o : engine_->renderOverlayState().rOverlays)
      if (o.id == id) return o;
    return std::nullopt;
  }
  // How many settings notifications `commit` causes: the yardstick for one write.
  int notificationsOf(const std::function<void()>& commit) {
    // One write may emit more than one signal, so tests compare their count with this one instead
    // of with 1. The spy counts what is emitted before `commit` returns.
    QSignalSpy spy(engine_.get(), &StudioEngine::settingsChanged);
    commit();
    return int(spy.count());
  }

  // Separate steps let a test look at the state between press and release.
  void press(QPoint p) { QTest::mousePress(overlay_.get(), Qt::LeftButton, {}, p); }
  void moveTo(QPoint p) { QTest::mouseMove(overlay_.get(), p); }
  void release(QPoint p) { QTest::mouseRelease(overlay_.get(), Qt::LeftButton, {}, p); }

  std::unique_ptr<StageDragOverlay> overlay_;
};

TEST_F(StageDragOverlayTest, MovementUnderTheThresholdStartsNoDrag) {
  struct Row {
    const char* name;
    QPoint step;
    bool drags;
  };
  // (1, 1) is about 1.41 points long and stays a click, though its two axes add up to 2; (0, 2) is
  // exactly 2 and already drags. So the limit is inclusive and isn't the sum of the axes.
  const std::vector<Row> rows = {
      {"one point", {1, 0}, false},
      {"diagonal under two points", {1, 1}, false},
      {"exactly two points", {0, 2}, true},
      {"further", {-3, 4}, true},
  };
  for (const Row& row : rows) {
    // Each row starts with one fresh shape, so overlays.at(0) below is this row's box and not one
    // moved earlier.
    editSettings([](StudioSettings& s) { s.overlays.clear(); });
    const StageOverlay box = addShape();
    const QPoint start = at(300, 200);
    // Created after addShape(), whose own write would otherwise be counted.
    QSignalSpy settings(engine_.get(), &StudioEngine::settingsChanged);
    press(start);
    moveTo(start + row.step);
    EXPECT_EQ(overlay_->drag().has_value(), row.drags) << row.name;
    EXPECT_EQ(renderedOverlay(box.id) != box, row.drags) << row.name << ": the program previews only a drag";
    EXPECT_EQ(settings.count(), 0) << row.name;
    release(start + row.step);
    EXPECT_FALSE(overlay_->drag().has_value()) << row.name;
    EXPECT_EQ(engine_->settings().overlays.at(0) != box, row.drags) << row.name;
  }
}

TEST_F(StageDragOverlayTest, CameraDragPreviewsEveryMoveAndCommitsOnceAtRelease) {
  // A screen shift other than zero shows whether the camera's preview and commit carry it along;
  // with zeros a lost value would pass unseen.
  engine_->document().setShifts({}, {0.01, 0.02});
  const QPoint start = cameraCentre();
  const StudioSettings before = engine_->settings();
  QSignalSpy settings(engine_.get(), &StudioEngine::settingsChanged);

  press(start);
  // Each move is measured from the press: 48 points of 960 are 0.05 of the stage.
  const std::vector<std::pair<QPoint, Point>> moves = {
      {{48, 0}, {0.05, 0}}, {{96, -54}, {0.1, -0.1}}, {{48, -27}, {0.05, -0.05}}, {{144, -108}, {0.15, -0.2}}};
  for (const auto& [step, shift] : moves) {
    // The third move goes back to 48 points and must give 0.05 again; adding up the steps would
    // give (48 + 96 + 48) / 960 = 0.2. Vertically the last move is -108 / 540 = -0.2.
    moveTo(start + step);
    ASSERT_TRUE(overlay_->drag().has_value());
    EXPECT_EQ(overlay_->drag()->target, StageDragTarget::camera());
    EXPECT_NEAR(renderedCameraShift().x, shift.x, 1e-9);
    EXPECT_NEAR(renderedCameraShift().y, shift.y, 1e-9);
    EXPECT_EQ(renderedScreenShift(), (Point{0.01, 0.02})) << "the screen stays at its start value";
    EXPECT_EQ(engine_->settings(), before) << "no settings write during the drag";
  }
  EXPECT_EQ(settings.count(), 0);
  // The stored screen shift alone would keep the button up, so its absence here comes from the
  // drag.
  EXPECT_FALSE(overlay_->resetButton()->isVisible()) << "hidden while dragging";

  release(start + moves.back().first);
  // Read before the yardstick below runs, since that write also reaches this spy.
  const int commits = int(settings.count());
  EXPECT_NEAR(engine_->settings().cameraShiftX, 0.15, 1e-9);
  EXPECT_NEAR(engine_->settings().cameraShiftY, -0.2, 1e-9);
  EXPECT_EQ(engine_->settings().screenShiftX, 0.01);
  EXPECT_EQ(engine_->settings().screenShiftY, 0.02);
  EXPECT_FALSE(overlay_->drag().has_value());
  EXPECT_TRUE(overlay_->resetButton()->isVisible());
  // Exactly what one write of the same kind causes.
  EXPECT_EQ(commits, notificationsOf([&] { engine_->document().setShifts({0.2, -0.2}, {0.01, 0.02}); }));
}

TEST_F(StageDragOverlayTest, ScreenDragKeepsTheCameraAndADragWithoutMovementStillCommits) {
  engine_->document().setShifts({0.05, 0}, {});
  const QPoint start = screenPoint();
  press(start);
  // 48 points to the left are -48 / 960 = -0.05 of the stage's width.
  moveTo(start + QPoint(-48, 0));
  EXPECT_EQ(overlay_->drag()->target, StageDragTarget::screen());
  EXPECT_NEAR(renderedScreenShift().x, -0.05, 1e-9);
  EXPECT_EQ(renderedCameraShift(), (Point{0.05, 0}));
  // Back where it began: the gesture still ends with one write of the same shifts.
  moveTo(start);
  // Taken while the drag is still open, so it holds the values from before the release. Returning
  // to the start doesn't cancel the drag: the threshold decides whether one begins, not whether it
  // goes on.
  const StudioSettings before = engine_->settings();
  QSignalSpy settings(engine_.get(), &StudioEngine::settingsChanged);
  release(start);
  const int commits = int(settings.count());
  EXPECT_EQ(engine_->settings().layoutParams(), before.layoutParams());
  EXPECT_EQ(commits, notificationsOf([&] { engine_->document().setShifts({0.05, 0}, {}); }));
  // Without this, the comparison above would also hold if neither write notified at all.
  EXPECT_GE(commits, 1);
}

TEST_F(StageDragOverlayTest, OverlayDragPreviewsTheMovedCopyAndCommitsItOnce) {
  const StageOverlay box = addShape();
  // A tab other than the overlays one, so that a switch caused by the drag would show below.
  storeInspectorTab(UserDefaults::standard(), InspectorTab::camera);
  const QPoint start = at(300, 200);
  QSignalSpy settings(engine_.get(), &StudioEngine::settingsChanged);

  press(start);
  for (int step = 1; step <= 3; ++step) {
    // Each step adds 10 x 5 points, or 20 x 10 px: at step 3 the box starts at 252 px, which is
    // 252 / 1920 = 0.13125 of the width.
    moveTo(start + QPoint(10 * step, 5 * step));
    const std::optional<StageOverlay> shown = renderedOverlay(box.id);
    ASSERT_TRUE(shown.has_value());
    EXPECT_NEAR(shown->x, (192 + 20 * step) / 1920.0, 1e-12) << "step " << step;
    EXPECT_NEAR(shown->y, (108 + 10 * step) / 1080.0, 1e-12) << "step " << step;
    EXPECT_EQ(engine_->settings().overlays[0], box) << "the stored overlay stays during the drag";
  }
  // Checked before the release, so the selection must come from the start of the drag and not from
  // its end.
  EXPECT_EQ(engine_->document().selectedOverlayID(), box.id) << "starting a drag selects the overlay";
  EXPECT_EQ(storedTab(), InspectorTab::camera) << "without turning the inspector";
  EXPECT_EQ(settings.count(), 0);

  release(start + QPoint(30, 15));
  const int commits = int(settings.count());
  StageOverlay expected = box;
  expected.x = (192 + 60) / 1920.0;
  expected.y = (108 + 30) / 1080.0;
  ASSERT_EQ(engine_->settings().overlays.size(), 1u);
  EXPECT_NEAR(engine_->settings().overlays[0].x, expected.x, 1e-12);
  EXPECT_NEAR(engine_->settings().overlays[0].y, expected.y, 1e-12);
  EXPECT_EQ(engine_->settings().overlays[0].width, box.width);
  EXPECT_EQ(commits, notificationsOf([&] { engine_->document().updateOverlay(box.id, [](StageOverlay& o) { o.x = 0.3; }); }));
}

TEST_F(StageDragOverlayTest, AnOverlayRemovedDuringItsDragStaysRemoved) {
  const StageOverlay box = addShape();
  // A second shape shows that the release neither brings the removed one back nor touches its
  // neighbour.
  const StageOverlay kept = addShape(0.6, 0.6);
  press(at(300, 200));
  moveTo(at(300, 200) + QPoint(20, 0));
  ASSERT_TRUE(overlay_->drag().has_value());
  // Goes straight to the document while the button is down, so the release ends a drag whose
  // target no longer exists.
  engine_->document().removeOverlay(box.id);
  release(at(300, 200) + QPoint(20, 0));
  EXPECT_EQ(engine_->settings().overlays, std::vector{kept});
  EXPECT_EQ(engine_->document().overlay(box.id), std::nullopt);
}

TEST_F(StageDragOverlayTest, DraggingTheHandleResizesTheSelectedOverlay) {
  const StageOverlay box = addShape();  // 288 x 162 px, its corner at (480, 270)
  // The resize handle goes with the selection, so the box must be selected before the press.
  engine_->document().setSelectedOverlayID(box.id);
  const QPoint handle = at(480, 270);
  press(handle);
  moveTo(handle + QPoint(144, 90));  // 288 px to the right: twice as wide
  ASSERT_TRUE(overlay_->drag().has_value());
  EXPECT_EQ(overlay_->drag()->target, StageDragTarget::resize(box.id));
  std::optional<StageOverlay> shown = renderedOverlay(box.id);
  ASSERT_TRUE(shown.has_value());
  // The width goes from 288 to 576 px, and 576 / 1920 = 0.3. The height takes the same factor of 2
  // and doesn't follow the pointer: 162 + 180 = 342 px would be about 0.317, while the expected
  // 0.3 is 324 px. So the shape keeps its proportions.
  EXPECT_NEAR(shown->width, 0.3, 1e-12);
  EXPECT_NEAR(shown->height, 0.3, 1e-12);
  EXPECT_EQ(shown->x, box.x) << "the box grows from its top-left corner";
  release(handle + QPoint(144, 90));
  EXPECT_NEAR(engine_->settings().overlays[0].width, 0.3, 1e-12);
  EXPECT_NEAR(engine_->settings().overlays[0].height, 0.3, 1e-12);
}

TEST_F(StageDragOverlayTest, ClickingSelectsOverlaysAndStoresTheOverlaysTab) {
  const StageOverlay box = addShape();
  storeInspectorTab(UserDefaults::standard(), InspectorTab::look);

  // Press and release at one point stay under the drag threshold, so this counts as a click.
  QTest::mouseClick(overlay_.get(), Qt::LeftButton, {}, at(300, 200));
  EXPECT_EQ(engine_->document().selectedOverlayID(), box.id);
  EXPECT_EQ(storedTab(), InspectorTab::overlays);
  // Reads the raw entry, which pins the key and the spelling of the value and not just the round
  // trip through storedInspectorTab().
  EXPECT_EQ(UserDefaults::standard().string(QStringLiteral("inspector.tab")), QStringLiteral("Overlays"));

  // The handle of the selected overlay selects it again and turns the inspector back.
  storeInspectorTab(UserDefaults::standard(), InspectorTab::pointer);
  // (486, 276) lies 6 px beyond the box's corner at (480, 270) on both axes, so the box itself
  // can't be what is hit; the handle reaches past the corner.
  QTest::mouseClick(overlay_.get(), Qt::LeftButton, {}, at(486, 276));
  EXPECT_EQ(engine_->document().selectedOverlayID(), box.id);
  EXPECT_EQ(storedTab(), InspectorTab::overlays);

  // The camera, the screen and empty stage clear the selection; the tab stays.
  const std::vector<std::pair<const char*, QPoint>> elsewhere = {
      {"camera", cameraCentre()}, {"screen", screenPoint()}, {"empty stage", at(1, 1)}};
  for (const auto& [name, point] : elsewhere) {
    // Both values are set again for each point, since the click before has cleared the selection.
    engine_->document().setSelectedOverlayID(box.id);
    storeInspectorTab(UserDefaults::standard(), InspectorTab::camera);
    QTest::mouseClick(overlay_.get(), Qt::LeftButton, {}, point);
    EXPECT_EQ(engine_->document().selectedOverlayID(), std::nullopt) << name;
    EXPECT_EQ(storedTab(), InspectorTab::camera) << name;
  }
}

TEST_F(StageDragOverlayTest, DoubleClickingTheCameraResetsOnlyTheCamera) {
  // The box spans 1152..1440 x 108..270 px, so it holds the pixel (1200, 150) that is
  // double-clicked below.
  const StageOverlay box = addShape(0.6, 0.1);
  engine_->document().setShifts({0.1, -0.1}, {0.02, 0.03});

  // cameraCentre() is worked out after the shifts are stored, so it is the moved camera that gets
  // the double-click.
  QTest::mouseDClick(overlay_.get(), Qt::LeftButton, {}, cameraCentre());
  EXPECT_EQ(engine_->settings().cameraShiftX, 0);
  EXPECT_EQ(engine_->settings().cameraShiftY, 0);
  EXPECT_EQ(engine_->settings().screenShiftX, 0.02);
  EXPECT_EQ(engine_->settings().screenShiftY, 0.03);
  // The render state is checked as well, so no preview of the old place is left over.
  EXPECT_EQ(renderedCameraShift(), (Point{}));

  // On an overlay nothing moves.
  engine_->document().setShifts({0.1, -0.1}, {0.02, 0.03});
  const StudioSettings before = engine_->settings();
  QTest::mouseDClick(overlay_.get(), Qt::LeftButton, {}, at(1200, 150));
  EXPECT_EQ(engine_->settings().layoutParams(), before.layoutParams());
  EXPECT_EQ(engine_->settings().overlays, before.overlays);

  // On the screen only the screen goes back.
  QTest::mouseDClick(overlay_.get(), Qt::LeftButton, {}, screenPoint());
  EXPECT_EQ(engine_->settings().screenShiftX, 0);
  EXPECT_EQ(engine_->settings().screenShiftY, 0);
  // The camera was shifted again above, so this shows that resetting the screen leaves the
  // camera's values exactly as stored.
  EXPECT_EQ(engine_->settings().cameraShiftX, 0.1);
  EXPECT_EQ(engine_->settings().cameraShiftY, -0.1);
  EXPECT_EQ(engine_->settings().overlays[0], box);
}

TEST_F(StageDragOverlayTest, HoverSetsThePointerAndHelpAndADragFreezesThem) {
  const StageOverlay box = addShape();
  engine_->document().setSelectedOverlayID(box.id);
  struct Row {
    const char* name;
    QPoint point;
    std::optional<StageDragTarget> target;
    Qt::CursorShape cursor;
    const char* help;
  };
  const std::vector<Row> rows = {
      {"overlay", at(300, 200), StageDragTarget::overlay(box.id), Qt::OpenHandCursor,
       "Click to edit this overlay; drag to move it."},
      {"handle", at(486, 276), StageDragTarget::resize(box.id), Qt::CrossCursor, "Drag to resize."},
      {"camera", cameraCentre(), StageDragTarget::camera(), Qt::OpenHandCursor,
       "Drag to move the camera. Double-click to put it back."},
      {"screen", screenPoint(), StageDragTarget::screen(), Qt::OpenHandCursor,
       "Drag to move the screen. Double-click to put it back."},
      {"nothing", at(1, 1), std::nullopt, Qt::ArrowCursor, ""},
  };
  for (const Row& row : rows) {
    // No button is down, so each move is a plain hover. The target, the cursor and the help text
    // have to change together and go back to none over empty stage.
    moveTo(row.point);
    EXPECT_EQ(overlay_->hover(), row.target) << row.name;
    EXPECT_EQ(overlay_->cursor().shape(), row.cursor) << row.name;
    EXPECT_EQ(overlay_->toolTip(), QString::fromUtf8(row.help)) << row.name;
  }

  moveTo(cameraCentre());
  press(cameraCentre());
  moveTo(cameraCentre() + QPoint(20, -20));
  EXPECT_EQ(overlay_->cursor().shape(), Qt::ClosedHandCursor);
  moveTo(at(300, 200));  // over the overlay, still dragging the camera
  // The target was fixed at the press, so passing over another one changes neither the hover nor
  // the help text.
  EXPECT_EQ(overlay_->hover(), StageDragTarget::camera());
  EXPECT_EQ(overlay_->activeTarget(), StageDragTarget::camera());
  EXPECT_EQ(overlay_->toolTip(), QStringLiteral("Drag to move the camera. Double-click to put it back."));
  release(at(300, 200));
  // With the drag over, the hand opens again. An overlay and the camera share this cursor, so it
  // fits either of them under the pointer.
  EXPECT_EQ(overlay_->cursor().shape(), Qt::OpenHandCursor);

  // Sent by hand, because the synthetic moves don't take the pointer out of the widget.
  QEvent leave(QEvent::Leave);
  QCoreApplication::sendEvent(overlay_.get(), &leave);
  EXPECT_EQ(overlay_->hover(), std::nullopt);
  EXPECT_EQ(overlay_->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(StageDragOverlayTest, ADragThatBeginsOnNothingDoesNothing) {
  const StageOverlay box = addShape();
  const StudioSettings before = engine_->settings();
  QSignalSpy settings(engine_.get(), &StudioEngine::settingsChanged);
  // Pixel (1, 1) is 0.5 of a point on each axis, which lround turns into 1, so the press lands at
  // point (1, 1), in the empty corner.
  press(at(1, 1));
  moveTo(at(300, 200));  // across an overlay: the start location decides
  EXPECT_FALSE(overlay_->drag().has_value());
  release(at(300, 200));
  EXPECT_EQ(settings.count(), 0);
  EXPECT_EQ(engine_->document().selectedOverlayID(), std::nullopt) << "the end of a drag is no click";
  EXPECT_EQ(renderedOverlay(box.id), box);
}

TEST_F(StageDragOverlayTest, ResetButtonShowsWhileShiftedAndPutsBothBack) {
  EXPECT_FALSE(overlay_->resetButton()->isVisible());
  // One of the four shift components is enough to bring the button up.
  engine_->document().setShifts({0, 0}, {0, 0.05});
  ASSERT_TRUE(overlay_->resetButton()->isVisible());
  const QRect r = overlay_->resetButton()->geometry();
  // QRect::right() and bottom() are the last column and row inside the rectangle, hence the + 1 to
  // get the edge that the inset is measured from.
  EXPECT_EQ(r.right() + 1, 960 - StageDragOverlay::resetInset);
  EXPECT_EQ(r.bottom() + 1, 540 - StageDragOverlay::resetInset);
  EXPECT_EQ(r.height(), 26);
  EXPECT_EQ(overlay_->resetButton()->toolTip(),
            QStringLiteral("Put the camera and screen back where the layout places them"));

  // Now both parts are shifted, so one click has to clear both.
  engine_->document().setShifts({0.1, 0}, {0, 0.05});
  QTest::mouseClick(overlay_->resetButton(), Qt::LeftButton);
  const StudioSettings& s = engine_->settings();
  EXPECT_EQ((std::vector{s.cameraShiftX, s.cameraShiftY, s.screenShiftX, s.screenShiftY}),
            (std::vector<double>{0, 0, 0, 0}));
  EXPECT_FALSE(overlay_->resetButton()->isVisible());
}

TEST_F(StageDragOverlayTest, HidingTheOverlayMidDragStoresWhatTheProgramShows) {
  const QPoint start = cameraCentre();
  press(start);
  moveTo(start + QPoint(96, 0));
  ASSERT_NEAR(renderedCameraShift().x, 0.1, 1e-9);
  // The button is still down and no release follows, so the overlay has to end the drag and store
  // its last preview: 96 / 960 = 0.1.
  overlay_->hide();
  EXPECT_FALSE(overlay_->drag().has_value());
  EXPECT_NEAR(engine_->settings().cameraShiftX, 0.1, 1e-9);
}

TEST_F(StageDragOverlayTest, PaintsTheSelectionHandleOutlinesAndGuides) {
  const StageOverlay box = addShape();  // view box 96..240 x 54..135
  const StageOverlay other = addShape(0.6, 0.1);  // view box 576..720 x 54..135
  // Resolved against the overlay itself, so the test looks for the colour that fits the widget's
  // own palette.
  const QColor accent = Palette::accent.resolve(*overlay_);
  const QPoint handleCentre(240, 135);
  const QPoint otherEdge(576, 90);  // on the left edge of the other box

  // The picture without selection or hover: it shows that neither mark is there beforehand, and it
  // gives the bare background for the guide colour below.
  QImage plain = test::render(*overlay_);
  EXPECT_FALSE(test::pixelNear(plain, handleCentre, Qt::white, 10));
  EXPECT_FALSE(test::pixelNear(plain, otherEdge, accent, 40));

  engine_->document().setSelectedOverlayID(box.id);
  // Program pixel (1300, 200) is point (650, 100), inside the other box, so one picture shows both
  // the handle of the selected box and the outline of the hovered one.
  moveTo(at(1300, 200));  // hovering the other overlay outlines it
  ASSERT_EQ(overlay_->hover(), StageDragTarget::overlay(other.id));
  QImage selected = test::render(*overlay_);
  EXPECT_TRUE(test::pixelNear(selected, handleCentre, Qt::white, 10));
  EXPECT_TRUE(test::pixelNear(selected, otherEdge, accent, 40));

  // Moving an overlay shows both centre guides, snapped or not.
  press(at(300, 200));
  // The box moves to 106..250 x 64..145, with its centre at (178, 104.5). That is far from the
  // stage's centre at (480, 270), so the guides don't depend on a snap.
  moveTo(at(300, 200) + QPoint(10, 10));
  QImage dragging = test::render(*overlay_);
  // The guides are the accent at an alpha of int(0.35 * 255) = 89 over the background; blending
  // the two here gives the colour to expect.
  const QColor guide = test::over(QColor(accent.red(), accent.green(), accent.blue(), int(0.35 * 255)),
                                  plain.pixelColor(480, 400));
  // The sample points lie on the centre lines x = 480 and y = 270, each away from the crossing, so
  // the two guides are tested separately.
  EXPECT_TRUE(test::pixelNear(dragging, QPoint(480, 400), guide, 6));
  EXPECT_TRUE(test::pixelNear(dragging, QPoint(800, 270), guide, 6));
  release(at(300, 200) + QPoint(10, 10));
  EXPECT_FALSE(test::pixelNear(test::render(*overlay_), QPoint(480, 400), guide, 2));
}

TEST_F(StageDragOverlayTest, ACameraDragShowsTheGhostAtHomeAndTheOutlineWhereItIs) {
  // A dark stage lets ghostNear() below find the ghost by its being lighter than the background.
  overlay_->setPalette(darkPalette());
  const QColor background = test::render(*overlay_).pixelColor(480, 270);
  const QColor accent = Palette::accent.resolve(*overlay_);
  const StudioSettings& s = engine_->settings();
  // The place the layout itself gives the camera, from layoutFrame() and not
  // resolvedLayoutFrame(), because that is where the ghost belongs during a drag.
  const Rect home = engine_->visibleCameraRect(layoutFrame(engine_->layout(), s.layoutParams(), s.outputSize()));
  // The left-most point of each outline, in view points.
  const QPoint homeEdge(int(std::lround(home.minX() / 2)), int(std::lround(home.midY() / 2)));
  // The drag below uses the same offset in overlay points, so the outline's edge must move by just
  // that much.
  const QPoint movedEdge = homeEdge + QPoint(200, -100);
  // Whether some pixel of a short stretch of the edge is lighter than the stage (the
  // ghost is dashed, so one pixel may fall in a gap).
  const auto ghostNear = [&](const QImage& image, QPoint edge) {
    for (int dy = -8; dy <= 8; ++dy)
      for (int dx = -1; dx <= 1; ++dx)
        if (image.pixelColor(edge + QPoint(dx, dy)).lightness() > background.lightness() + 40) return true;
    return false;
  };

  // The outline is two points wide over an edge that may fall between pixels.
  const auto accentAt = [&](const QImage& image, QPoint edge) {
    for (int dx = -1; dx <= 1; ++dx)
      if (test::pixelNear(image, edge + QPoint(dx, 0), accent, 40)) return true;
    return false;
  };

  moveTo(cameraCentre());
  QImage hovering = test::render(*overlay_);
  EXPECT_TRUE(accentAt(hovering, homeEdge)) << "hovering outlines the camera";

  press(cameraCentre());
  moveTo(cameraCentre() + QPoint(200, -100));
  QImage dragging = test::render(*overlay_);
  EXPECT_TRUE(accentAt(dragging, movedEdge)) << "the outline follows the drag";
  EXPECT_TRUE(ghostNear(dragging, homeEdge)) << "the ghost stays where the layout puts the camera";
  // The edge left behind must not keep the accent; the ghost there is told apart by its lightness.
  EXPECT_FALSE(accentAt(dragging, homeEdge));
  // The argument is worked out before the release is sent, so cameraCentre() still gives the press
  // point and the sum is where the pointer already is.
  release(cameraCentre() + QPoint(200, -100));
  EXPECT_FALSE(ghostNear(test::render(*overlay_), homeEdge)) << "no ghost once the drag is over";
}

}  // namespace
}  // namespace qv
