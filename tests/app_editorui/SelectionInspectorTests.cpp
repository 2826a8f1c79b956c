// The Selection tab of the editor inspector over the real model: which body
// shows for which pick, the texts of its ranges and values, what its buttons
// and fields write, and that a write always lands on the picked block.
#include "EditorFormsFixture.h"

#include "app/controls/CornerPicker.h"
#include "app/editorui/SceneLayoutSection.h"
#include "app/editorui/SelectionInspector.h"
#include "app/scenes/SceneRow.h"
#include "inspector/ValueTexts.h"
#include "model/LayoutGeometry.h"
#include "editor/EditorTransport.h"
#include "editor/EditorLayout.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QSignalBlocker>

namespace qv {
namespace {

using Content = SelectionInspector::Content;
using Kind = EditorSelection::Kind;

// Fixture for the Selection tab and, through a derived class, its scene layout section. Tests
// drive the model through pick() or direct edits and the form through its own widgets, then
// compare both sides: the form's texts and visibility, and the document read back through doc().
class SelectionInspectorTest : public test::EditorFormsTest {
 protected:
  // Two scenes (0 and 10 of 20 s), a fixed zoom, a silence cut and two caption lines.
  static EditDocument richDocument() {
    // The second start ends the first scene, so the blocks run 0 to 10 and 10 to 20.
    EditDocument doc = test::documentWithScenes(20, {{0, StageScene::screenAndCamera}, {10, StageScene::cameraOnly}});
    ZoomBlock zoom;
    zoom.start = 2;
    zoom.end = 4;
    zoom.level = 2;
    zoom.follow = false;
    // Both centres are picked for the percent texts, which cut off the fraction: 0.29 × 100 is
    // 28.999… as a double and shows as 28%, and 0.999 shows as 99% where rounding would give 100%.
    zoom.centerX = 0.29;
    zoom.centerY = 0.999;
    doc.zooms = {zoom};
    // The end lies on half a second so that the range text can prove it drops fractions: 14.5
    // shows as 00:00:14.
    doc.cuts = {CutRange{QUuid::createUuid(), 12, 14.5, CutReason::silence}};
    // Two lines are needed so that tests can pick the second one; a write that went to the first
    // line by default would then show up.
    doc.captions = {CaptionLine{QUuid::createUuid(), 1, 2, QStringLiteral("Hello"), std::nullopt},
                    CaptionLine{QUuid::createUuid(), 5, 6, QStringLiteral("Hi"), std::nullopt}};
    return doc;
  }
  void pick(Kind kind, QUuid id) { model().setSelection(EditorSelection{kind, id}); }
  // Reads the model's current document on each call, so an expectation after a click sees the
  // edit. The result is dereferenced without a check, so a take must be open first.
  const EditDocument& doc() { return *model().doc(); }
};

TEST_F(SelectionInspectorTest, WhatShowsForEachPick) {
  // The form is built before the take is opened, so the change from nothing to the guide also
  // proves that it follows the model without being told to refresh.
  SelectionInspector form(model());
  EXPECT_EQ(form.content(), Content::nothing) << "no document: nothing at all";
  openTake(richDocument());
  EXPECT_EQ(form.content(), Content::guide);
  EXPECT_NE(form.button(QStringLiteral("Split scene")), nullptr);
  EXPECT_NE(form.button(QStringLiteral("Add zoom")), nullptr);
  // The ids come from the opened document, so this table can only be filled after openTake(). The
  // last two entries resolve to no block: one id exists but in the scene list, the other exists
  // nowhere.
  const struct {
    Kind kind;
    QUuid id;
    Content content;
  } picks[] = {{Kind::scene, doc().scenes[1].id, Content::scene},
               {Kind::zoom, doc().zooms[0].id, Content::zoom},
               {Kind::cut, doc().cuts[0].id, Content::cut},
               {Kind::caption, doc().captions[1].id, Content::caption},
               {Kind::zoom, doc().scenes[0].id, Content::nothing},  // an id of another kind's list
               {Kind::caption, QUuid::createUuid(), Content::nothing}};
  // The selection is not cleared between picks, so the form has to swap one body directly for the
  // next.
  for (const auto& p : picks) {
    pick(p.kind, p.id);
    EXPECT_EQ(form.content(), p.content) << int(p.kind);
  }
  // No selection gives the guide, while a selection whose id cannot be found gives nothing. Later
  // tests use this difference to tell a cleared selection from a stale one.
  model().setSelection(std::nullopt);
  EXPECT_EQ(form.content(), Content::guide);
}

TEST_F(SelectionInspectorTest, AddZoomShowsTheNewZoomFollowingWithoutFocusRows) {
  EditDocument d = test::documentWithScenes(20, {{0, StageScene::screenAndCamera}});
  // The level of a new zoom comes from this setting; 2.4 must come back as the text of the Level
  // row below.
  d.settings.zoomStrength = 2.4;
  openTake(d);
  SelectionInspector form(model());
  present(form);
  model().transport().seek(5);
  form.button(QStringLiteral("Add zoom"))->click();
  // Adding the zoom must also select it, as nothing in the test picks it. The check is fatal
  // because the rows looked up next belong to the zoom body.
  ASSERT_EQ(form.content(), Content::zoom);
  EXPECT_EQ(test::titled<SliderRow>(&form, QStringLiteral("Level"))->accessibleValueText(), QStringLiteral("2.4×"));
  auto* follow = test::named<SegmentedTrack>(&form, QStringLiteral("zoom.follow"));
  // Segment 0 stands for following, which is why the focus rows must be hidden in the next check.
  EXPECT_EQ(follow->selectedIndex(), 0);
  EXPECT_FALSE(test::shown(test::titled<SliderRow>(&form, QStringLiteral("Focus X")), &form));
}

TEST_F(SelectionInspectorTest, SceneRangesEndAtTheNextStartOrTheDurationAndOnlyLaterScenesMerge) {
  openTake(richDocument());
  SelectionInspector form(model());
  present(form);
  // A scene stores only its start, so the end is derived: block 0 ends at 10, where block 1
  // starts, and block 1 ends at the take's 20 s. Block 0 has no scene before it to merge with.
  const struct {
    int index;
    const char* range;
    bool merge;
  } cases[] = {{0, "00:00:00 → 00:00:10", false}, {1, "00:00:10 → 00:00:20", true}};
  for (const auto& c : cases) {
    pick(Kind::scene, doc().scenes[size_t(c.index)].id);
    EXPECT_EQ(form.rangeLabel()->text(), QString::fromUtf8(c.range));
    EXPECT_EQ(test::shown(form.button(QStringLiteral("Merge with previous")), &form), c.merge) << c.index;
    EXPECT_TRUE(test::shown(form.button(QStringLiteral("Split here")), &form));
    ASSERT_NE(form.layoutSection(), nullptr);
  }
  // The row of the block's layout is the chosen one; choosing it again records nothing.
  std::vector<SceneRow*> rows;
  // Every descendant widget is tried with a cast, and the rows keep the order in which
  // findChildren returns them. The checks below rely on that order: index 2 is the camera only
  // layout and index 4 the away card.
  for (QWidget* w : form.findChildren<QWidget*>())
    if (auto* r = dynamic_cast<SceneRow*>(w)) rows.push_back(r);
  ASSERT_EQ(rows.size(), 5u);
  // The loop above ended on block 1, a camera only scene, so exactly that row may be selected.
  for (SceneRow* r : rows) EXPECT_EQ(r->selected(), r->scene() == StageScene::cameraOnly);
  EXPECT_EQ(rows[2]->toolTip(), QStringLiteral("Show the Camera only layout for this part of the take"));
  // Taken before the first click, so that the click on the chosen row counts as 0 steps and the
  // click on another row as 1.
  const std::size_t depth = model().undoDepth();
  rows[2]->click();
  EXPECT_EQ(model().undoDepth(), depth);
  rows[4]->click();
  EXPECT_EQ(doc().scenes[1].scene, StageScene::away);
  EXPECT_EQ(model().undoDepth(), depth + 1);
  form.button(QStringLiteral("Merge with previous"))->click();
  EXPECT_EQ(doc().scenes.size(), 1u);
  // The picked block went away in the merge. The guide, and not an empty body, shows that the
  // selection was cleared along with it.
  EXPECT_EQ(form.content(), Content::guide);
}

TEST_F(SelectionInspectorTest, ZoomControlsShowTheirValuesAndWriteTheirField) {
  openTake(richDocument());
  SelectionInspector form(model());
  present(form);
  pick(Kind::zoom, doc().zooms[0].id);
  EXPECT_EQ(form.rangeLabel()->text(), QStringLiteral("00:00:02 → 00:00:04"));
  // These pointers are used again after several edits, so the form must update its rows in place
  // while the same zoom stays picked. Rebuilding them on a change would leave the test with
  // dangling pointers.
  auto* focusX = test::titled<SliderRow>(&form, QStringLiteral("Focus X"));
  auto* focusY = test::titled<SliderRow>(&form, QStringLiteral("Focus Y"));
  ASSERT_TRUE(test::shown(focusX, &form));
  EXPECT_EQ(focusX->accessibleValueText(), QStringLiteral("28%")) << "0.29 × 100 lies below 29 and is cut";
  EXPECT_EQ(focusY->accessibleValueText(), QStringLiteral("99%"));
  auto* motion = test::named<SegmentedTrack>(&form, QStringLiteral("zoom.motion"));
  EXPECT_EQ(motion->segment(1)->text(), QStringLiteral("Snappy"));
  EXPECT_EQ(motion->segment(1)->toolTip(), QStringLiteral("Use snappy motion when zooming in and out"));
  motion->segment(2)->click();
  // Segment 2 writes the cut motion straight to the picked zoom, with no separate step to apply
  // it.
  EXPECT_EQ(doc().zooms[0].motion, ZoomMotion::cut);
  // Following hides the focus rows and keeps the centre.
  test::named<SegmentedTrack>(&form, QStringLiteral("zoom.follow"))->segment(0)->click();
  EXPECT_TRUE(doc().zooms[0].follow);
  EXPECT_FALSE(test::shown(focusX, &form));
  // The centre is only unused while following, not reset, so the old focus is still there when
  // following is turned off again.
  EXPECT_EQ(doc().zooms[0].centerX, 0.29);
  // Dragged past its ends, the level stores exactly its bounds.
  auto* level = test::titled<SliderRow>(&form, QStringLiteral("Level"));
  const std::size_t depth = model().undoDepth();
  // Positions are fractions of the track, so 3.0 and 10 lie past its right end and 0 is its left
  // end. The press and the two moves make three positions, hence the three undo steps expected
  // below, and the last one decides the stored level.
  test::dragSlider(level, 3.0, {0, 10});
  // Compared exactly and not within a tolerance: a drag past the end must store the bound itself,
  // without a rounding remainder from the position.
  EXPECT_EQ(doc().zooms[0].level, 4.0);
  EXPECT_EQ(level->accessibleValueText(), QStringLiteral("4.0×"));
  EXPECT_EQ(model().undoDepth(), depth + 3) << "every step of the drag is one change";
  test::dragSlider(level, -1);
  EXPECT_EQ(doc().zooms[0].level, 1.1);
  EXPECT_EQ(level->accessibleValueText(), QStringLiteral("1.1×"));
  form.button(QStringLiteral("Delete zoom"))->click();
  EXPECT_TRUE(doc().zooms.empty());
  // Deleting clears the selection too; a leftover id would show nothing instead of the guide.
  EXPECT_EQ(form.content(), Content::guide);
}

TEST_F(SelectionInspectorTest, CutShowsItsRangeAndReasonAndRestoresInOneStep) {
  openTake(richDocument());
  SelectionInspector form(model());
  present(form);
  pick(Kind::cut, doc().cuts[0].id);
  // The range drops the half second of 14.5, and the reason of the cut follows after the dot.
  EXPECT_EQ(form.rangeLabel()->text(), QStringLiteral("00:00:12 → 00:00:14 · silence"));
  const std::size_t depth = model().undoDepth();
  form.button(QStringLiteral("Restore this part"))->click();
  EXPECT_TRUE(doc().cuts.empty());
  // Restoring removes the cut and changes the selection, yet a single undo must bring the cut
  // back.
  EXPECT_EQ(model().undoDepth(), depth + 1);
  EXPECT_EQ(form.content(), Content::guide);
}

TEST_F(SelectionInspectorTest, EachKeystrokeIsOneStepAndAnEmptiedFieldStoresNothingButKeepsTheLine) {
  openTake(richDocument());
  SelectionInspector form(model());
  present(form);
  pick(Kind::caption, doc().captions[1].id);
  QPlainTextEdit* field = form.captionField();
  // The field exists only for a caption that was found, so the test stops here before using a null
  // pointer.
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(field->toPlainText(), QStringLiteral("Hi"));
  field->setFocus();
  field->moveCursor(QTextCursor::End);
  // Read after focusing and moving the cursor, so that only the typing counts.
  const std::size_t depth = model().undoDepth();
  // Sends three separate key events, and each writes the whole text to the model: "Hia", "Hiab",
  // "Hiabc".
  QTest::keyClicks(field, QStringLiteral("abc"));
  EXPECT_EQ(doc().captions[1].text, QStringLiteral("Hiabc"));
  EXPECT_EQ(model().undoDepth(), depth + 3);
  // Each write makes the model report a change back to the form. Setting the field's text again at
  // that moment would send the cursor to 0 and scramble the following letters; position 5 is the
  // two old plus the three new characters.
  EXPECT_EQ(field->textCursor().position(), 5);
  field->selectAll();
  QTest::keyClick(field, Qt::Key_Backspace);
  // Checked before the text, because an emptied line must stay in the list; only the Delete button
  // removes it.
  ASSERT_EQ(doc().captions.size(), 2u);
  EXPECT_EQ(doc().captions[1].text, QString());
  // Undo shows the stored text again, the cursor where the text allows.
  model().undo();
  // One undo takes back just the Backspace, and the field must take over the text from the model,
  // not only the other way round.
  EXPECT_EQ(field->toPlainText(), QStringLiteral("Hiabc"));
  form.button(QStringLiteral("Delete caption"))->click();
  EXPECT_EQ(doc().captions.size(), 1u);
}

// The line picked keeps every keystroke though the list changed under the
// field, and a line that is gone takes none.
TEST_F(SelectionInspectorTest, KeystrokesLandOnThePickedLineWhateverHappenedToTheList) {
  openTake(richDocument());
  SelectionInspector form(model());
  present(form);
  // A copy of the id, since the position of the line in the list changes below and cannot identify
  // it.
  const QUuid picked = doc().captions[1].id;
  pick(Kind::caption, picked);
  QPlainTextEdit* field = form.captionField();
  field->setFocus();
  field->moveCursor(QTextCursor::End);
  // A new first line moves the picked one from index 1 to 2.
  model().edit([](EditDocument& d) { d.captions.push_back(CaptionLine{QUuid::createUuid(), 0.2, 0.8, QStringLiteral("New"), {}}); });
  // The new line was pushed at the back but starts at 0.2, and the model keeps captions in order
  // of their start: 0.2, 1, 5. A form that remembered index 1 would now write into "Hello".
  QTest::keyClicks(field, QStringLiteral("!"));
  ASSERT_EQ(doc().captions.size(), 3u);
  EXPECT_EQ(doc().captions[0].text, QStringLiteral("New"));
  EXPECT_EQ(doc().captions[1].text, QStringLiteral("Hello"));
  EXPECT_EQ(doc().captions[2].text, QStringLiteral("Hi!"));
  // A transcription replaces the lines; a keystroke already on its way finds none to take it.
  {
    // With the model's signals blocked the form does not hear of the replacement, so its field
    // stays on screen for a line that no longer exists. This stands in for a keystroke that
    // arrives before the form has updated.
    const QSignalBlocker unseen(&model());
    model().edit([](EditDocument& d) {
      d.captions = {CaptionLine{QUuid::createUuid(), 1, 3, QStringLiteral("Fresh one"), {}},
                    CaptionLine{QUuid::createUuid(), 4, 6, QStringLiteral("Fresh two"), {}}};
    });
    // A full copy, so the comparison after the keystroke covers the whole document and not only
    // the captions.
    const EditDocument replaced = doc();
    QTest::keyClicks(field, QStringLiteral("x"));
    EXPECT_EQ(doc(), replaced);
  }
  // Unblocking does not deliver the signals missed meanwhile, so the form has to be refreshed by
  // hand.
  form.refresh();
  // The selection still holds the id of the replaced line, which matches neither fresh one.
  EXPECT_EQ(form.content(), Content::nothing);
}

// ---- the scene layout section ---------------------------------------------------

class SceneLayoutTest : public SelectionInspectorTest {
 protected:
  // Looks the row up by its visible title on each call, so the tests hold no pointer across edits.
  SliderRow* row(QWidget& form, const char* title) { return test::titled<SliderRow>(&form, QString::fromUtf8(title)); }
  // A missing row becomes a text that matches no expected value, so the comparison fails with a
  // readable message instead of a crash.
  QString text(QWidget& form, const char* title) {
    SliderRow* r = row(form, title);
    return r ? r->accessibleValueText() : QStringLiteral("(no row)");
  }
};

TEST_F(SceneLayoutTest, ABlockFollowsTheTakeLayoutUntilItsFirstChange) {
  EditDocument d = test::documentWithScenes(20, {{0, StageScene::screenAndCamera}, {10, StageScene::screenAndCamera}});
  // Set on the take, not on a block; the block's Size row must show it as 30% as long as the block
  // has no params of its own.
  d.settings.cameraSize = 0.3;
  openTake(d);
  SelectionInspector form(model());
  present(form);
  pick(Kind::scene, doc().scenes[1].id);
  EXPECT_EQ(text(form, "Size"), QStringLiteral("30%"));
  EXPECT_EQ(text(form, "Top and bottom padding"), QStringLiteral("9%")) << "the side padding while unset";
  test::dragSlider(row(form, "Size"), 1.5);
  // The first change creates the block's own params. The check is fatal because the next line
  // reads through them.
  ASSERT_TRUE(doc().scenes[1].params);
  // A drag to 1.5 ends past the track, so the size stops at its upper bound of 0.45.
  EXPECT_EQ(doc().scenes[1].params->cameraSize, 0.45);
  EXPECT_FALSE(doc().scenes[0].params) << "the other block keeps following the take layout";
  EXPECT_EQ(doc().settings.cameraSize, 0.3);
  test::dragSlider(row(form, "Top and bottom padding"), -0.5);
  // Compared with an optional holding 0.0, because a padding set to zero differs from an unset
  // one, which would follow the side padding.
  EXPECT_EQ(doc().scenes[1].params->paddingY, std::optional<double>(0.0));
  EXPECT_EQ(text(form, "Side padding"), QStringLiteral("9%")) << "now independent";
  // The whole-percent texts round halves away from zero.
  for (const auto& [value, want] : {std::pair{0.27, "27%"}, {0.125, "13%"}, {0.005, "1%"}}) {
    // Written through the model, so the exact values reach the text without passing a slider.
    // 0.125 is 12.5 and shows as 13%, 0.005 is 0.5 and shows as 1%; the zoom's focus texts would
    // cut both.
    model().layout().updateLayout(1, [value](LayoutParams& p) { p.cameraSize = value; });
    EXPECT_EQ(text(form, "Size"), QString::fromUtf8(want)) << value;
  }
}

TEST_F(SceneLayoutTest, SideBySideShowsTheStageDefaultsAndTheTextsOfItsShape) {
  const struct {
    StageAspect aspect;
    const char* screen;
    const char* camera;
    const char* first;
    const char* second;
  } shapes[] = {{StageAspect::landscape, "Screen height", "Camera height", "Left", "Right"},
                {StageAspect::square, "Screen width", "Camera width", "Top", "Bottom"},
                {StageAspect::portrait, "Screen width", "Camera width", "Top", "Bottom"}};
  for (const auto& s : shapes) {
    SCOPED_TRACE(s.screen);
    EditDocument d = test::documentWithScenes(20, {{0, StageScene::sideBySide}});
    d.settings.aspect = s.aspect;
    openTake(d);
    SelectionInspector form(model());
    present(form);
    pick(Kind::scene, doc().scenes[0].id);
    // The expected values come from the same geometry function and the take's own output size, so
    // the test checks that the form shows the defaults without fixing their numbers.
    const SideBySideSplit defaults = defaultSideBySideSplit(doc().settings.outputSize());
    EXPECT_EQ(text(form, "Camera share"), percentText(defaults.share));
    EXPECT_EQ(text(form, s.screen), percentText(defaults.fill));
    EXPECT_EQ(text(form, s.camera), percentText(defaults.fill));
    auto* side = test::named<SegmentedTrack>(&form, QStringLiteral("layout.cameraSide"));
    EXPECT_EQ(side->segment(0)->text(), QString::fromUtf8(s.first));
    EXPECT_EQ(side->segment(1)->text(), QString::fromUtf8(s.second));
    // The camera's fill follows the screen's until it is moved itself.
    test::dragSlider(row(form, s.screen), -0.5);
    // The screen's fill went to its lower bound of 30%, and the camera's text moved along because
    // its own fill is still unset.
    EXPECT_EQ(text(form, s.camera), QStringLiteral("30%"));
    test::dragSlider(row(form, s.camera), 1.5);
    // Once the camera has its own fill, the link is gone in both directions: 100% there leaves the
    // screen at 30%.
    EXPECT_EQ(text(form, s.screen), QStringLiteral("30%"));
    EXPECT_EQ(text(form, s.camera), QStringLiteral("100%"));
    // The model outlives the form of this pass, so the pick is dropped before the next take
    // replaces the document its id belongs to.
    model().setSelection(std::nullopt);
  }
}

TEST_F(SceneLayoutTest, RowsAndButtonsShowOnlyWhileTheyApply) {
  EditDocument d = test::documentWithScenes(20, {{0, StageScene::cameraOnly}});
  openTake(d);
  SelectionInspector form(model());
  present(form);
  pick(Kind::scene, doc().scenes[0].id);
  SceneLayoutSection* section = form.layoutSection();
  // Corners depends on the inset: hidden at zero, shown once the inset is dragged to the middle,
  // and hidden again after it is dragged back past the left end.
  EXPECT_FALSE(test::shown(row(form, "Corners"), &form));
  EXPECT_FALSE(test::shown(section->useEverywhereButton(), &form)) << "a single scene block";
  EXPECT_FALSE(test::shown(section->resetPositionsButton(), &form));
  test::dragSlider(row(form, "Inset"), 0.5);
  EXPECT_TRUE(test::shown(row(form, "Corners"), &form));
  test::dragSlider(row(form, "Inset"), -1);
  EXPECT_FALSE(test::shown(row(form, "Corners"), &form));
  // A dragged camera shows "Reset positions" until both shifts are zero.
  model().layout().setShift({0.1, 0}, EditorLayout::ShiftTarget::camera, 0);
  // Only the camera was shifted, by 0.1 to one side, and that alone is enough to offer the reset.
  EXPECT_TRUE(test::shown(section->resetPositionsButton(), &form));
  section->resetPositionsButton()->click();
  EXPECT_EQ(doc().scenes[0].params->cameraShift, Point{});
  EXPECT_FALSE(test::shown(section->resetPositionsButton(), &form));
  // The away card: its note and no drag hint, the buttons still under their conditions.
  model().edit([](EditDocument& e) {
    e.scenes[0].scene = StageScene::away;
    SceneBlock second = e.scenes[0];
    // The copy takes over the params of the first block as well, so it needs its own id to count
    // as a separate block. Having two blocks is what makes the button for using a layout
    // everywhere appear.
    second.id = QUuid::createUuid();
    second.start = 10;
    e.scenes.push_back(second);
  });
  // Shifts only the first block, so the two blocks' params differ and copying them everywhere has
  // a visible effect.
  model().layout().setShift({0, 0.2}, EditorLayout::ShiftTarget::screen, 0);
  EXPECT_TRUE(test::shown(form.findChild<QLabel*>(QStringLiteral("layout.awayNote")), &form));
  EXPECT_FALSE(test::shown(section->dragHint(), &form));
  EXPECT_TRUE(test::shown(section->resetPositionsButton(), &form));
  EXPECT_TRUE(test::shown(section->useEverywhereButton(), &form));
  section->useEverywhereButton()->click();
  // Compares the params as a whole, so the screen shift just made has to arrive in the second
  // block too.
  EXPECT_EQ(doc().scenes[1].params, doc().scenes[0].params);
}

TEST_F(SceneLayoutTest, ChoosingACornerClearsTheDraggedCamera) {
  openTake(test::documentWithScenes(20, {{0, StageScene::screenAndCamera}}));
  SelectionInspector form(model());
  present(form);
  pick(Kind::scene, doc().scenes[0].id);
  // The shift comes first, so that the corner click has something to clear. A shift left in place
  // would keep the camera away from the corner just chosen.
  model().layout().setShift({0.2, 0.1}, EditorLayout::ShiftTarget::camera, 0);
  auto* corner = form.findChild<QWidget*>(QStringLiteral("layout.corner"));
  auto* picker = dynamic_cast<CornerPicker*>(corner);
  // The picker is found by object name as a plain widget and then cast; this catches both a
  // missing widget and one of another type.
  ASSERT_NE(picker, nullptr);
  picker->dot(CameraCorner::topRight)->click();
  EXPECT_EQ(doc().scenes[0].params->cameraCorner, CameraCorner::topRight);
  EXPECT_EQ(doc().scenes[0].params->cameraShift, Point{});
  auto* shape = test::named<SegmentedTrack>(&form, QStringLiteral("layout.shape"));
  EXPECT_EQ(shape->segment(1)->toolTip(), QStringLiteral("Make the camera bubble a rounded square in this scene"));
  shape->segment(2)->click();
  EXPECT_EQ(doc().scenes[0].params->cameraShape, CameraShape::square);
}

}  // namespace
}  // namespace qv
