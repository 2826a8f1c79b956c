// The timeline band offscreen over the real model and a real take folder: its
// scale and scrolling, the playhead and the hatching where they are drawn, the
// scene lane's labels, fills, clicks, edge drags and menu, the zoom, cut and
// caption lanes' gestures, the keys once the timeline has been clicked, and
// that scrolling and the playhead never work the voice bars out again.
#include "EditorViewsFixture.h"

#include "app/controls/Palette.h"
#include "app/editorui/EditorTimeline.h"
#include "app/editorui/TimelineLanes.h"
#include "app/editorui/ToolChip.h"
#include "editor/EditTimeline.h"
#include "editor/EditorTransport.h"
#include "editor/EditorBlocks.h"

#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QTest>
#include <QTimer>

namespace qv {
namespace {

using test::cut;
using test::documentWithScenes;
using Lane = TimelineLane;

// The real model publishing speech levels, as its analysis does once a take opened.
class LevelsModel : public EditorModel {
 public:
  using EditorModel::setWaveformValue;
};

// Tests send mouse and key events to the band and read back what its lanes report or paint. A lane
// area of 600 points makes the arithmetic easy: a 30 s take at zoom 1 has 20 points to the second.
class EditorTimelineTest : public test::EditorViewsTest {
 protected:
  // The base sets up first and its model is then replaced, before any band is built on it. The
  // cast in publishLevels() is valid only because of this replacement.
  void SetUp() override {
    EditorViewsTest::SetUp();
    model_ = std::make_unique<LevelsModel>();
  }
  void publishLevels(std::vector<float> levels) {
    static_cast<LevelsModel&>(model()).setWaveformValue(std::move(levels));
  }
  void TearDown() override {
    // The band works on a reference to the model, so its window is destroyed before the base class
    // tears down. This also deletes the band, and timeline_ must not be used afterwards.
    host_.reset();
    EditorViewsTest::TearDown();
  }
  // Opens `doc` as a take's saved edit and shows the band with a lane area 600 points wide.
  void open(const EditDocument& doc) {
    // The counter gives each call a folder of its own, so a test can open several takes in a row
    // without one writing over another.
    folder_ = dir_.filePath(QStringLiteral("Take %1").arg(++takes_));
    model().open(test::writeTakeWithEdit(folder_, doc));
    ASSERT_TRUE(model().doc());
    // In a window of its own, as in the editor page: the band is not the window.
    host_ = std::make_unique<QWidget>();
    // The host window owns the band as its Qt child and timeline_ only points to it. Another
    // open() replaces the host, so pointers to the old band or its lanes are no longer valid.
    timeline_ = new EditorTimeline(model(), host_.get());
    // The lane area is what remains after the padding on both sides, the label column and the gap
    // beside it, so these are added to the wanted 600. The check at the end of open() catches a
    // layout that no longer adds up.
    timeline_->resize(600 + 2 * EditorTimeline::sidePadding + EditorTimeline::labelW + EditorTimeline::columnSpacing,
                      EditorTimeline::bandHeight);
    host_->resize(timeline_->size());
    host_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(host_.get()));
    ASSERT_EQ(lanes().viewWidth(), 600);
  }
  TimelineLanes& lanes() { return *timeline_->lanes(); }
  const TimelineLanes::Item& item(Lane lane, int i) { return lanes().items(lane).at(size_t(i)); }
  // A point in the middle of a lane's row at time t.
  QPoint at(Lane lane, double t) {
    // The x is in lane content coordinates, not in the visible part. With 20 points to the second,
    // 3.5 s is x = 70; times that fall between whole points are rounded.
    return QPointF(t * lanes().pps(), TimelineLanes::laneTop(lane) + TimelineLanes::laneH / 2).toPoint();
  }
  // Presses at `from`, moves in steps to `to` holding `mods`, releases there.
  void drag(QPoint from, QPoint to, Qt::KeyboardModifiers mods = Qt::NoModifier, int steps = 6) {
    // The press passes through QTest, but the moves below are sent straight to the lanes, so they
    // may carry positions outside the widget, as when a real drag leaves it.
    QTest::mousePress(&lanes(), Qt::LeftButton, mods, from);
    for (int s = 1; s <= steps; ++s) {
      // Positions are interpolated from the press, so the last step, s == steps, is exactly `to`
      // with no rounding left over. With one step the whole way is a single move.
      const QPointF p = QPointF(from) + QPointF(to - from) * s / steps;
      QMouseEvent move(QEvent::MouseMove, p, lanes().mapToGlobal(p), Qt::NoButton, Qt::LeftButton, mods);
      QApplication::sendEvent(&lanes(), &move);
    }
    QTest::mouseRelease(&lanes(), Qt::LeftButton, mods, inside(to));
  }
  // The release is delivered through the window; where it lands does not count.
  QPoint inside(QPoint p) { return QPoint(std::clamp(p.x(), 0, lanes().width() - 1), p.y()); }
  // Runs the posted seeks.
  void settle() { QCoreApplication::processEvents(); }
  QImage picture() { return lanes().grab().toImage(); }
  // Red must lead both other channels by more than 6, which accepts a faint red blended over a
  // fill but not a grey, whose channels are nearly equal.
  bool reddish(QRgb c) { return qRed(c) > qGreen(c) + 6 && qRed(c) > qBlue(c) + 6; }

  QString folder_;
  int takes_ = 0;
  std::unique_ptr<QWidget> host_;
  EditorTimeline* timeline_ = nullptr;
};

// Three blocks of 10 s each, so at zoom 1 each takes 200 of the 600 points, with edges at x = 200
// and 400.
EditDocument threeScenes() {
  return documentWithScenes(30, {{0, StageScene::screenAndCamera}, {10, StageScene::cameraOnly}, {20, StageScene::away}});
}

TEST_F(EditorTimelineTest, TheScaleFillsTheLaneAreaAtZoomOneAndScrollsWhenZoomedIn) {
  struct Case {
    const char* what;
    double duration, zoom, pps, content;
  };
  // The scale is the lane area divided by the duration, times the zoom: 600 / 30 × 12 = 240 points
  // to the second and 7200 in all. Durations under 1 s are counted as 1 s, so the short take gets
  // 600 and not 1200.
  for (const Case& c : std::vector<Case>{{"30 s at zoom 1", 30, 1, 20, 600},
                                         {"30 s at zoom 12", 30, 12, 240, 7200},
                                         {"a 0.5 s take counts as 1 s", 0.5, 1, 600, 600}}) {
    SCOPED_TRACE(c.what);
    open(documentWithScenes(c.duration, {{0, StageScene::screenAndCamera}}));
    timeline_->setZoomLevel(c.zoom);
    EXPECT_DOUBLE_EQ(lanes().pps(), c.pps);
    EXPECT_DOUBLE_EQ(lanes().contentWidth(), c.content);
    EXPECT_EQ(lanes().width(), int(c.content));
    // Only what does not fit can be scrolled: 0 at zoom 1 and 7200 - 600 = 6600 at zoom 12.
    EXPECT_EQ(timeline_->scrollArea()->horizontalScrollBar()->maximum(), int(c.content) - 600);
    // The scene block covers the take only: half the lane for the 0.5 s take.
    EXPECT_DOUBLE_EQ(item(Lane::scenes, 0).block.width(), c.duration * c.pps);
  }
  // The slider covers 1 to 12 and acts at once.
  timeline_->zoomSlider()->setValue(timeline_->zoomSlider()->maximum() + 50);
  EXPECT_DOUBLE_EQ(timeline_->zoomLevel(), 12);
  timeline_->zoomSlider()->setValue(timeline_->zoomSlider()->minimum());
  EXPECT_DOUBLE_EQ(timeline_->zoomLevel(), 1);
}

TEST_F(EditorTimelineTest, TheVoiceBarsSpanTheWholeLaneEvenForAShortTake) {
  open(documentWithScenes(0.5, {{0, StageScene::screenAndCamera}}));
  // x = 301 lies within the bar that starts at 300, so the same place must change colour once the
  // levels are there.
  EXPECT_EQ(QColor(picture().pixel(301, int(TimelineLanes::laneTop(Lane::voice) + 14))),
            Palette::surface.resolve(lanes()))
      << "no bars before the levels come";
  // All 25 levels are equal, so the test does not depend on which level a bar takes, only on the
  // bars reaching the lane's end although the take fills half of it.
  publishLevels(std::vector<float>(25, 0.8f));
  const QImage shot = picture();
  const int mid = int(TimelineLanes::laneTop(Lane::voice) + 14);
  const QColor loud = Palette::waveformLoud.resolve(lanes());
  // Bar i spans x = 3i to 3i + 2: the last of the 200 bars at 597.
  for (int x : {6, 300, 597}) EXPECT_EQ(QColor(shot.pixel(x + 1, mid)), loud) << x;
  // Column 599 is the gap after the last bar, which covers 597 and 598. It shows that the bars are
  // separate and not one filled area.
  EXPECT_NE(QColor(shot.pixel(599, mid)), loud);
  // The bars were worked out once for the levels; a tick does not repeat it.
  const int passes = lanes().barPasses();
  model().transport().seek(0.2);
  EXPECT_EQ(lanes().barPasses(), passes);
}

TEST_F(EditorTimelineTest, PlayheadAndHatchStandWhereTheScaleSaysAndTheHatchSparesTheRuler) {
  EditDocument doc = threeScenes();
  doc.cuts = {cut(4, 6)};
  open(doc);
  model().transport().seek(10);
  // At 20 points to the second, 10 s is x = 200. The line is 2 wide and the head 12, both centred
  // there, so they start at 199 and 194.
  EXPECT_EQ(lanes().playheadLine(), QRectF(199, 0, 2, TimelineLanes::rowsHeight));
  EXPECT_EQ(lanes().playheadHead(), QRectF(194, 0, 12, 12));
  ASSERT_EQ(lanes().hatchRects().size(), 1u);
  // The cut from 4 to 6 s starts at 80 and is 40 wide. The height is five lanes of 28 with the
  // four gaps of 5 between them, 160 in all, starting below the ruler.
  EXPECT_EQ(lanes().hatchRects()[0], QRectF(80, 25, 40, 5 * 28 + 4 * 5));

  const QImage shot = picture();
  // No levels have been published here, so no voice bars can cover the hatch at the sampled
  // points.
  const int voiceY = int(TimelineLanes::laneTop(Lane::voice) + 4);
  EXPECT_TRUE(reddish(shot.pixel(90, voiceY))) << "hatched over the voice lane";
  EXPECT_FALSE(reddish(shot.pixel(140, voiceY))) << "no hatch outside the cut";
  for (int y = 0; y < int(TimelineLanes::rulerH) - 1; ++y) EXPECT_FALSE(reddish(shot.pixel(91, y))) << y;
  // The playhead's line, red from the ruler's top to the last lane.
  const QColor red = Palette::red.resolve(lanes());
  // The samples at y = 150 are far below the head, which ends at 12, so there only the two columns
  // 199 and 200 of the line may be red.
  EXPECT_EQ(QColor(shot.pixel(200, 150)), red);
  EXPECT_EQ(QColor(shot.pixel(199, 2)), red);
  EXPECT_NE(QColor(shot.pixel(197, 150)), red);
}

TEST_F(EditorTimelineTest, SceneBlocksAlternateFillsAndNameTheirOwnLayouts) {
  EditDocument doc = threeScenes();
  doc.scenes[1].params = LayoutParams{};
  open(doc);
  EXPECT_EQ(item(Lane::scenes, 0).label, QStringLiteral("Screen + camera"));
  EXPECT_EQ(item(Lane::scenes, 1).label, QStringLiteral("Camera only · custom"));
  EXPECT_EQ(item(Lane::scenes, 2).label, QStringLiteral("Away card"));
  const QImage shot = picture();
  // Samples lie 150 points into each 200 point block, at x = 150, 350 and 550, and 9 below the
  // row's middle.
  const auto fillAt = [&](int block) { return QColor(shot.pixel(block * 200 + 150, at(Lane::scenes, 0).y() + 9)); };
  EXPECT_EQ(fillAt(0), Palette::controlStrong.resolve(lanes()));
  EXPECT_EQ(fillAt(1), Palette::control.resolve(lanes()));
  EXPECT_EQ(fillAt(2), fillAt(0));
  // Dropping the scene's own parameters takes the suffix off the label. The item is read again at
  // once, so the lanes must follow an edit without waiting for the event loop.
  model().edit([](EditDocument& d) { d.scenes[1].params.reset(); });
  EXPECT_EQ(item(Lane::scenes, 1).label, QStringLiteral("Camera only"));
}

TEST_F(EditorTimelineTest, ASceneClickSelectsItAndSeeksToItsStartOnlyFromBeforeIt) {
  open(documentWithScenes(30, {{0, StageScene::screenAndCamera}, {12, StageScene::cameraOnly}}));
  struct Case {
    double playhead, expected;
  };
  // The click at 18 s is inside the second block, which starts at 12. From 3 the playhead jumps to
  // 12; from 20 it stays, since it is already past the start.
  for (const Case& c : std::vector<Case>{{3, 12}, {20, 20}, {12, 12}}) {
    SCOPED_TRACE(c.playhead);
    model().transport().seek(c.playhead);
    // Without this the second and third cases would find the scene still selected from the case
    // before and prove nothing about the click.
    model().setSelection(std::nullopt);
    QTest::mouseClick(&lanes(), Qt::LeftButton, Qt::NoModifier, at(Lane::scenes, 18));
    // The seek is posted and not run inside the click, so the playhead may be checked only after
    // this.
    settle();
    EXPECT_EQ(model().selection(), (EditorSelection{EditorSelection::Kind::scene, model().doc()->scenes[1].id}));
    EXPECT_DOUBLE_EQ(model().playhead(), c.expected);
  }
}

TEST_F(EditorTimelineTest, ASceneEdgeTrimsThroughCutsAndWithAltMovesTheBoundaryWithinItsNeighbours) {
  const EditDocument start = threeScenes();
  open(start);
  const QUuid second = start.scenes[1].id;
  // Plain: the head of the second block is trimmed by a cut; the boundary stays.
  drag(at(Lane::scenes, 10) + QPoint(2, 0), at(Lane::scenes, 13) + QPoint(2, 0));
  ASSERT_EQ(model().doc()->scenes.size(), 3u);
  EXPECT_DOUBLE_EQ(model().doc()->scenes[1].start, 10);
  ASSERT_EQ(model().doc()->cuts.size(), 1u);
  EXPECT_NEAR(model().doc()->cuts[0].start, 10, 1e-9);
  EXPECT_NEAR(model().doc()->cuts[0].end, 13, 1e-9);
  EXPECT_NEAR(visibleRange(*model().doc(), 1).lo, 13, 1e-9);
  model().undo();
  ASSERT_TRUE(model().doc()->cuts.empty());

  struct Case {
    const char* what;
    int block;
    double from, to, start;
  };
  // The 30 s take gives the limits: the second block stays between 0 + 0.2 and 20 - 0.2, and the
  // last one stops at 30 - 0.2 = 29.8. The target of -2 s lies left of the widget, which drag()
  // can reach because it sends its moves directly.
  for (const Case& c : std::vector<Case>{{"with Alt the start moves", 1, 10, 14, 14},
                                         {"no closer than 0.2 s after the previous start", 1, 10, -2, 0.2},
                                         {"no closer than 0.2 s before the next start", 1, 10, 19.95, 19.8},
                                         {"the last block: 0.2 s before the end", 2, 20, 29.95, 29.8}}) {
    SCOPED_TRACE(c.what);
    drag(at(Lane::scenes, c.from) + QPoint(2, 0), at(Lane::scenes, c.to) + QPoint(2, 0), Qt::AltModifier);
    EXPECT_NEAR(model().doc()->scenes[size_t(c.block)].start, c.start, 1e-9);
    EXPECT_TRUE(model().doc()->cuts.empty()) << "the cuts stay as they are";
    EXPECT_EQ(model().selection(),
              (EditorSelection{EditorSelection::Kind::scene, model().doc()->scenes[size_t(c.block)].id}));
    // One undo must bring back every start, so a drag of many moves counts as a single step. It
    // also gives the next case the original blocks.
    model().undo();
    EXPECT_EQ(model().doc()->scenes, start.scenes);
  }
  // The first block's leading edge trims, Alt or not.
  drag(at(Lane::scenes, 0) + QPoint(2, 0), at(Lane::scenes, 2) + QPoint(2, 0), Qt::AltModifier);
  EXPECT_DOUBLE_EQ(model().doc()->scenes[0].start, 0);
  ASSERT_EQ(model().doc()->cuts.size(), 1u);
  EXPECT_NEAR(model().doc()->cuts[0].end, 2, 1e-9);
  EXPECT_EQ(model().doc()->scenes[1].id, second);
}

TEST_F(EditorTimelineTest, TheSceneMenuChangesTheBlockItWasOpenedOn) {
  open(threeScenes());
  model().transport().seek(25);
  // This must be called before the menu opens. The checks follow the opening event directly, so
  // the timer has to fire in the event loop that the open menu runs; set afterwards, it would come
  // too late.
  const auto choose = [](const QString& name) {
    QTimer::singleShot(0, [name] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (!menu) return;
      for (QAction* action : menu->actions())
        if (action->text() == name) action->trigger();
      // Closing the menu ends its loop even when no action had the name, so a wrong name shows up
      // as a failed check and not as a test that hangs.
      menu->close();
    });
  };
  choose(QStringLiteral("Camera only"));
  // 5 s is in the first block while the playhead stands at 25 in the third, so the scene that
  // changes tells which of the two the menu went by.
  QContextMenuEvent event(QContextMenuEvent::Mouse, at(Lane::scenes, 5), lanes().mapToGlobal(at(Lane::scenes, 5)));
  QApplication::sendEvent(&lanes(), &event);
  EXPECT_EQ(model().doc()->scenes[0].scene, StageScene::cameraOnly);
  EXPECT_EQ(model().doc()->scenes[2].scene, StageScene::away);
  EXPECT_EQ(model().selection(), (EditorSelection{EditorSelection::Kind::scene, model().doc()->scenes[0].id}));
  // The tool row's menu with a zoom selected changes the block under the playhead.
  model().setSelection(EditorSelection{EditorSelection::Kind::zoom, QUuid::createUuid()});
  choose(QStringLiteral("Screen only"));
  timeline_->sceneChip()->click();
  EXPECT_EQ(model().doc()->scenes[2].scene, StageScene::screenOnly);
  EXPECT_EQ(model().doc()->scenes[0].scene, StageScene::cameraOnly);
}

TEST_F(EditorTimelineTest, LaneBlocksAreLabelledAndMovedWithinTheTake) {
  EditDocument doc = threeScenes();
  ZoomBlock zoom;
  zoom.start = 2;
  zoom.end = 5;
  zoom.level = 2;
  doc.zooms = {zoom};
  CutRange silence = cut(14, 16), filler = cut(22, 23), manual = cut(8, 10);
  silence.reason = CutReason::silence;
  filler.reason = CutReason::filler;
  // The cuts are listed by start, 8, 14 and 22, and the labels below are checked in this order.
  doc.cuts = {manual, silence, filler};
  CaptionLine first, second;
  first.start = 1, first.end = 3, first.text = QStringLiteral("hello there");
  second.start = 5, second.end = 7, second.text = QStringLiteral("general");
  doc.captions = {first, second};
  open(doc);
  EXPECT_EQ(item(Lane::zoom, 0).label, QStringLiteral("2.0×"));
  EXPECT_EQ(item(Lane::cuts, 0).label, QStringLiteral("Cut"));
  EXPECT_EQ(item(Lane::cuts, 1).label, QStringLiteral("Silence"));
  EXPECT_EQ(item(Lane::cuts, 2).label, QStringLiteral("Filler"));
  EXPECT_EQ(item(Lane::captions, 0).label, QStringLiteral("hello there"));
  // Each painted block is a button named by its label.
  QAccessibleInterface* area = QAccessible::queryAccessibleInterface(&lanes());
  ASSERT_NE(area, nullptr);
  // Then the ruler and the voice waveform, which paint no blocks.
  ASSERT_EQ(area->childCount(), 3 + 1 + 3 + 2 + 2);
  QStringList names;
  for (int i = 0; i < area->childCount(); ++i) {
    EXPECT_EQ(area->child(i)->role(), i < 9 ? QAccessible::Button : i == 9 ? QAccessible::Slider : QAccessible::Graphic);
    // Child and index must agree in both directions, since a screen reader may walk the tree
    // either way.
    EXPECT_EQ(area->indexOfChild(area->child(i)), i);
    names << area->child(i)->text(QAccessible::Name);
  }
  EXPECT_EQ(names, (QStringList{"Screen + camera", "Camera only", "Away card", "2.0×", "Cut", "Silence", "Filler",
                                "hello there", "general", "Timeline ruler", "Voice waveform"}));
  // Accessible rectangles are in screen coordinates, so the lanes' own origin is mapped to the
  // screen before comparing.
  const QRect lanesOnScreen(lanes().mapToGlobal(QPoint(0, 0)), lanes().size());
  EXPECT_EQ(area->child(9)->rect(), QRect(lanesOnScreen.topLeft(), QSize(lanes().width(), int(TimelineLanes::rulerH))));
  EXPECT_EQ(area->childAt(area->child(9)->rect().center().x(), area->child(9)->rect().center().y()), area->child(9));
  EXPECT_EQ(area->child(10)->rect().top(), lanesOnScreen.top() + int(TimelineLanes::laneTop(TimelineLane::voice)));
  // Child 3 is the zoom after the three scenes: 3 s at 20 points is 60 wide, and a lane row is 28
  // high.
  EXPECT_EQ(area->child(3)->rect().size(), QSize(60, 28));

  // Past either end of the take a move stops there.
  drag(at(Lane::zoom, 3.5), at(Lane::zoom, 3.5 + 40));
  EXPECT_NEAR(model().doc()->zooms[0].start, 27, 1e-9);
  EXPECT_NEAR(model().doc()->zooms[0].end, 30, 1e-9);
  EXPECT_EQ(model().selection(), (EditorSelection{EditorSelection::Kind::zoom, zoom.id}));
  EXPECT_TRUE(item(Lane::zoom, 0).selected);
  drag(at(Lane::zoom, 28.5), at(Lane::zoom, 28.5) - QPoint(900, 0));
  EXPECT_NEAR(model().doc()->zooms[0].start, 0, 1e-9);

  // A caption moved past the next one: reordered by start.
  drag(at(Lane::captions, 2), at(Lane::captions, 8));
  EXPECT_EQ(model().doc()->captions[0].id, second.id);
  EXPECT_NEAR(model().doc()->captions[1].start, 7, 1e-9);
  // A cut moved past another: the list keeps its order.
  drag(at(Lane::cuts, 9), at(Lane::cuts, 19));
  EXPECT_EQ(model().doc()->cuts[0].id, manual.id);
  EXPECT_NEAR(model().doc()->cuts[0].start, 18, 1e-9);
}

TEST_F(EditorTimelineTest, AMoveBackToItsStartCommitsButRecordsNoUndoStep) {
  EditDocument doc = threeScenes();
  CaptionLine line;
  line.start = 4, line.end = 6, line.text = QStringLiteral("same place");
  doc.captions = {line};
  open(doc);
  const std::size_t depth = model().undoDepth();
  QTest::mousePress(&lanes(), Qt::LeftButton, Qt::NoModifier, at(Lane::captions, 5));
  // The pointer goes far enough out to make this a real drag and not a click, and then comes back
  // to where it was pressed.
  for (int dx : {40, 80, 20, 0}) {
    const QPointF p = at(Lane::captions, 5) + QPointF(dx, 0);
    QMouseEvent move(QEvent::MouseMove, p, lanes().mapToGlobal(p), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&lanes(), &move);
  }
  QTest::mouseRelease(&lanes(), Qt::LeftButton, Qt::NoModifier, at(Lane::captions, 5));
  // The depth is compared after the release: a commit that leaves the document as it was must not
  // give the user an undo that does nothing.
  EXPECT_EQ(model().undoDepth(), depth);
  EXPECT_EQ(model().doc()->captions[0], line);
  EXPECT_EQ(model().selection(), (EditorSelection{EditorSelection::Kind::caption, line.id}));
}

TEST_F(EditorTimelineTest, DragsAcrossTheCutLaneAddCutsWithinTheTake) {
  struct Case {
    const char* what;
    double fromX, toX;
    // The preview runs from the press to the pointer and so may be backwards, 8 to 5, while the
    // stored cut has its start first.
    std::optional<std::pair<double, double>> preview, cut;  // seconds
  };
  const std::vector<Case> cases{
      {"left to right", 100, 160, std::pair{5.0, 8.0}, std::pair{5.0, 8.0}},
      {"right to left: the same cut", 160, 100, std::pair{8.0, 5.0}, std::pair{5.0, 8.0}},
      {"under 4 points: nothing at all", 100, 103, std::nullopt, std::nullopt},
      {"0.05 s or less: a preview, no cut", 300, 301, std::nullopt, std::nullopt},
      {"past the left end: clamped to 0", 60, -200, std::pair{3.0, 0.0}, std::pair{0.0, 3.0}},
      {"past the right end: clamped to the take", 560, 900, std::pair{28.0, 30.0}, std::pair{28.0, 30.0}},
  };
  open(threeScenes());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int y = at(Lane::cuts, 0).y();
    const std::size_t before = model().doc()->cuts.size();
    QTest::mousePress(&lanes(), Qt::LeftButton, Qt::NoModifier, QPoint(int(c.fromX), y));
    QPointF to(c.toX, y);
    // The pointer moves 5 points straight down. That passes the 4 point threshold, so a preview
    // appears, but it covers no time and adds no cut. The row's toX plays no part here.
    if (QString::fromLatin1(c.what).startsWith(QLatin1String("0.05"))) to = QPointF(c.fromX, y + 5);
    QMouseEvent move(QEvent::MouseMove, to, lanes().mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&lanes(), &move);
    if (c.preview) {
      ASSERT_TRUE(lanes().newCut());
      EXPECT_NEAR(lanes().newCut()->first, c.preview->first, 1e-9);
      EXPECT_NEAR(lanes().newCut()->second, c.preview->second, 1e-9);
    } else if (QString::fromLatin1(c.what).startsWith(QLatin1String("0.05"))) {
      EXPECT_TRUE(lanes().newCut()) << "a preview while dragging";
    } else {
      EXPECT_FALSE(lanes().newCut());
    }
    QTest::mouseRelease(&lanes(), Qt::LeftButton, Qt::NoModifier, inside(to.toPoint()));
    EXPECT_FALSE(lanes().newCut());
    if (!c.cut) {
      EXPECT_EQ(model().doc()->cuts.size(), before);
      continue;
    }
    ASSERT_EQ(model().doc()->cuts.size(), before + 1);
    const CutRange& added = model().doc()->cuts.back();
    EXPECT_NEAR(added.start, c.cut->first, 1e-9);
    EXPECT_NEAR(added.end, c.cut->second, 1e-9);
    EXPECT_EQ(added.reason, CutReason::manual);
    // Each case starts again without cuts, so back() is the cut just added and no later drag can
    // begin on an old one.
    model().undo();
  }
  // A drag that starts on a cut moves that cut.
  model().blocks().addCut(5, 8);
  const QUuid id = model().doc()->cuts[0].id;
  drag(at(Lane::cuts, 6.5), at(Lane::cuts, 10.5));
  ASSERT_EQ(model().doc()->cuts.size(), 1u);
  EXPECT_EQ(model().doc()->cuts[0].id, id);
  EXPECT_NEAR(model().doc()->cuts[0].start, 9, 1e-9);
}

TEST_F(EditorTimelineTest, KeysActOnlyOnceTheTimelineWasClicked) {
  open(threeScenes());
  QWidget* window = timeline_->window();
  window->activateWindow();
  // The keys below are sent to the window, which passes them to the widget with the focus, so the
  // window has to be active first.
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  model().transport().seek(5);
  const EditDocument before = *model().doc();
  QTest::keyClick(window->windowHandle(), Qt::Key_S);
  QTest::keyClick(window->windowHandle(), Qt::Key_Z);
  QTest::keyClick(window->windowHandle(), Qt::Key_Backspace);
  EXPECT_EQ(*model().doc(), before) << "nothing before a click";

  // A click on the ruler row gives the keys to the timeline (and moves the playhead there).
  QTest::mouseClick(&lanes(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 10));
  settle();
  ASSERT_TRUE(timeline_->hasFocus());
  EXPECT_DOUBLE_EQ(model().playhead(), 5);
  QTest::keyClick(window->windowHandle(), Qt::Key_S);
  ASSERT_EQ(model().doc()->scenes.size(), 4u);
  EXPECT_DOUBLE_EQ(model().doc()->scenes[1].start, 5);
  // Held S: a second split at the same place finds no room.
  QTest::keyEvent(QTest::KeyAction::Press, window->windowHandle(), Qt::Key_S, Qt::NoModifier);
  // The last argument marks the event as an auto-repeat, as the system sends while a key is held.
  // It goes straight to the band.
  QKeyEvent repeat(QEvent::KeyPress, Qt::Key_S, Qt::NoModifier, QStringLiteral("s"), true);
  QApplication::sendEvent(timeline_, &repeat);
  EXPECT_EQ(model().doc()->scenes.size(), 4u);
  QTest::keyClick(window->windowHandle(), Qt::Key_Z);
  ASSERT_EQ(model().doc()->zooms.size(), 1u);
  EXPECT_DOUBLE_EQ(model().doc()->zooms[0].start, 5);
  // Held Z: its repeats add nothing and record no steps.
  const std::size_t depth = model().undoDepth();
  for (int i = 0; i < 5; ++i) {
    QKeyEvent held(QEvent::KeyPress, Qt::Key_Z, Qt::NoModifier, QStringLiteral("z"), true);
    QApplication::sendEvent(timeline_, &held);
    // An ignored key event would travel on to the parent widgets, so the band has to take the
    // repeats even though it does nothing with them.
    EXPECT_TRUE(held.isAccepted());
  }
  EXPECT_EQ(model().doc()->zooms.size(), 1u);
  EXPECT_EQ(model().undoDepth(), depth);

  // Backspace with a cut selected restores that part: no cut, no hatch.
  model().blocks().addCut(20, 24);
  ASSERT_EQ(lanes().hatchRects().size(), 1u);
  QTest::keyClick(window->windowHandle(), Qt::Key_Backspace);
  EXPECT_TRUE(model().doc()->cuts.empty());
  EXPECT_TRUE(lanes().hatchRects().empty());
  // With nothing selected Delete changes nothing, yet it is taken.
  const EditDocument now = *model().doc();
  QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
  QApplication::sendEvent(timeline_, &del);
  EXPECT_TRUE(del.isAccepted());
  EXPECT_EQ(*model().doc(), now);
}

TEST_F(EditorTimelineTest, TheRulerSeeksUnclampedToTheNewestPositionScrubbed) {
  open(threeScenes());
  QTest::mousePress(&lanes(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 10));
  // The last of these, x = 330, is 330 / 20 = 16.5 s. The press and the four moves all arrive
  // before the event loop runs again.
  for (int x : {140, 220, 260, 330}) {
    QMouseEvent move(QEvent::MouseMove, QPointF(x, 10), lanes().mapToGlobal(QPointF(x, 10)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&lanes(), &move);
  }
  EXPECT_DOUBLE_EQ(model().playhead(), 0) << "seeks are posted, not run at once";
  settle();
  EXPECT_DOUBLE_EQ(model().playhead(), 16.5) << "the newest target wins";
  // x = 900 stands for 45 s, beyond the 30 s take. The release below lands at x = 599, which would
  // be 29.95 s, so a result of exactly 30 comes from the move.
  QMouseEvent beyond(QEvent::MouseMove, QPointF(900, 10), lanes().mapToGlobal(QPointF(900, 10)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&lanes(), &beyond);
  QTest::mouseRelease(&lanes(), Qt::LeftButton, Qt::NoModifier, inside(QPoint(900, 10)));
  settle();
  EXPECT_DOUBLE_EQ(model().playhead(), 30) << "the model keeps the seek within the take";
}

TEST_F(EditorTimelineTest, VoiceBarsAreWorkedOutPerWidthNotPerScrollOrTick) {
  open(threeScenes());
  timeline_->setZoomLevel(4);
  // The count is taken after the zoom, since that has already caused a pass of its own.
  const int passes = lanes().barPasses();
  timeline_->scrollArea()->horizontalScrollBar()->setValue(100);
  // Ten steps of a thirtieth of a second stand in for the ticks of playback; each moves the
  // playhead but leaves the lane's width alone.
  for (int i = 1; i <= 10; ++i) model().transport().seek(i / 30.0);
  QCoreApplication::processEvents();
  EXPECT_EQ(lanes().barPasses(), passes) << "scrolls and ticks";
  timeline_->setZoomLevel(4.5);
  EXPECT_EQ(lanes().barPasses(), passes + 1) << "one per zoom step";
  timeline_->scrollArea()->horizontalScrollBar()->setValue(200);
  model().transport().seek(3);
  EXPECT_EQ(lanes().barPasses(), passes + 1);
  EXPECT_EQ(timeline_->scrollArea()->horizontalScrollBar()->value(), 200) << "nothing scrolls the playhead into view";
}

}  // namespace
}  // namespace qv
