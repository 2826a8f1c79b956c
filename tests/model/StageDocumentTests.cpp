// The stage document without an engine: every edit either commits exactly once
// under its label or refuses and leaves value, history and listeners alone;
// undo and redo give back the exact values; the history keeps a bounded number
// of steps. DocumentHistory on its own at the end.

#include "model/StageDocument.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

namespace qv {
namespace {

// Sets only the name and x; the other fields stay as the constructor leaves them.
StageOverlay shapeNamed(const char* name, double x) {
  StageOverlay o(QString::fromUtf8(name), OverlayKind::shape);
  o.x = x;
  return o;
}

// Three scenes that differ in what they put on stage; the first is active and
// on stage. Two scene overlays, one every-scene overlay.
StudioSettings threeScenes() {
  StudioSettings s;
  s.overlays = {shapeNamed("Logo", 0.1), shapeNamed("Arrow", 0.4)};
  s.globalOverlays = {shapeNamed("Seal", 0.9)};
  // The live overlays are filled in first and the scene list built afterwards. The scenes that
  // resize(3) appends need distinct ids, since the tests address all three by id.
  s.ensureScenes();
  s.scenes.resize(3);
  // The switch, duplicate and delete rows recognise this scene on stage by the size 0.41, and the
  // switch row also by its overlay Badge.
  s.scenes[1].base = StageScene::cameraOnly;
  s.scenes[1].params.cameraSize = 0.41;
  s.scenes[1].overlays = {shapeNamed("Badge", 0.7)};
  s.scenes[2].base = StageScene::screenOnly;
  s.scenes[2].backdrop = Backdrop::ocean;
  // The id has to be set before storeActiveScene(), which needs to know the scene that receives
  // the live stage.
  s.activeSceneID = s.scenes[0].id;
  s.storeActiveScene();
  return s;
}

// Counts changed() and keeps what it carried.
struct Listener {
  // The connection captures this and lasts as long as the document, so a Listener must stay where
  // it was built and outlive the last edit. Edits made before it was built are not counted.
  explicit Listener(StageDocument& document) {
    QObject::connect(&document, &StageDocument::changed, [this](const StudioSettings& b, const StudioSettings& a) {
      ++count;
      before = b;
      after = a;
    });
  }
  int count = 0;
  StudioSettings before, after;
};

// One row of the edit table: the call, whether the document must accept it, and what an accepted
// call leaves behind. A refused row can have an empty label and leave out check, because the test
// goes on to the next row before either is used.
struct EditRow {
  std::string name;
  std::function<bool(StageDocument&)> edit;  // true: reported accepted
  bool accepted;
  QString label;                             // accepted rows only
  std::function<void(const StudioSettings&)> check = [](const StudioSettings&) {};
};

// Builds the table from the same value the documents start with, so the captured ids name real
// scenes and overlays. A [=] lambda that uses s holds its own copy of the value, not the
// reference. The move rows show two rules: a scene move beyond the list is refused, as with scene
// 0 moved by 3 in a list of three, while an overlay move stops at the end of the list, so arrow at
// index 1 moved by -5 lands at 0.
std::vector<EditRow> editRows(const StudioSettings& s) {
  const QUuid first = s.scenes[0].id, second = s.scenes[1].id, third = s.scenes[2].id;
  const QUuid logo = s.overlays[0].id, arrow = s.overlays[1].id, seal = s.globalOverlays[0].id;
  const QUuid unknown = QUuid::createUuid();
  // These edits are taken to return nothing to judge them by. The wrapper reports true, so their
  // rows rely on the signal and step counts to show that the edit took place.
  const auto yes = [](auto f) { return [f](StageDocument& d) { f(d); return true; }; };
  return {
      {"switch to another scene", [=](StageDocument& d) { return d.activateScene(second); }, true,
       "Switch Scene",
       [=](const StudioSettings& v) {
         EXPECT_EQ(v.activeSceneID, second);
         EXPECT_EQ(v.cameraSize, 0.41);
         // A failed ASSERT returns from this lambda only, which is enough to keep the index below
         // from reaching into an empty list.
         ASSERT_EQ(v.overlays.size(), 1u);
         EXPECT_EQ(v.overlays[0].name, "Badge");
       }},
      {"switch by position", [](StageDocument& d) { return d.activateScene(3); }, true, "Switch Scene",
       [=](const StudioSettings& v) { EXPECT_EQ(v.backdrop, Backdrop::ocean); }},
      {"switch to the active scene", [=](StageDocument& d) { return d.activateScene(first); }, false, {}},
      {"switch to an unknown scene", [=](StageDocument& d) { return d.activateScene(unknown); }, false, {}},
      {"switch to position 0", [](StageDocument& d) { return d.activateScene(0); }, false, {}},
      {"switch to position 4", [](StageDocument& d) { return d.activateScene(4); }, false, {}},
      {"new layout", [](StageDocument& d) { return d.applyLayout(StageScene::cameraOnly); }, true, "Change Layout",
       [](const StudioSettings& v) { EXPECT_EQ(v.scenes[0].base, StageScene::cameraOnly); }},
      {"the layout on stage", [=](StageDocument& d) { return d.applyLayout(s.scenes[0].base); }, false, {}},
      {"add a scene", yes([](StageDocument& d) { d.addScene(QStringLiteral(" Intro ")); }), true, "Add Scene",
       [](const StudioSettings& v) {
         // The new scene goes right behind the active one, so at index 1, and becomes active
         // itself. Its name is trimmed from " Intro " to "Intro".
         ASSERT_EQ(v.scenes.size(), 4u);
         EXPECT_EQ(v.scenes[1].name, "Intro");
         EXPECT_EQ(v.activeSceneID, v.scenes[1].id);
         EXPECT_EQ(v.scenes[1].overlays, v.overlays) << "the live stage is stored in it";
       }},
      {"duplicate", [=](StageDocument& d) { return d.duplicateScene(second).has_value(); }, true, "Duplicate Scene",
       [=](const StudioSettings& v) {
         // The copy lands behind its source, not behind the active scene: the source is at index
         // 1, so the copy is at 2. It goes on stage at once and brings the source's 0.41 with it.
         ASSERT_EQ(v.scenes.size(), 4u);
         EXPECT_EQ(v.scenes[2].name, v.scenes[1].name + " copy");
         EXPECT_EQ(v.activeSceneID, v.scenes[2].id);
         EXPECT_EQ(v.cameraSize, 0.41);
       }},
      {"duplicate an unknown scene", [=](StageDocument& d) { return d.duplicateScene(unknown).has_value(); }, false,
       {}},
      {"rename", [=](StageDocument& d) { return d.renameScene(third, QStringLiteral("Outro")); }, true,
       "Rename Scene", [](const StudioSettings& v) { EXPECT_EQ(v.scenes[2].name, "Outro"); }},
      {"rename to blanks", [=](StageDocument& d) { return d.renameScene(third, QStringLiteral("  ")); }, false, {}},
      {"rename an unknown scene", [=](StageDocument& d) { return d.renameScene(unknown, QStringLiteral("X")); },
       false, {}},
      {"delete an inactive scene", [=](StageDocument& d) { return d.deleteScene(third); }, true, "Delete Scene",
       [=](const StudioSettings& v) {
         EXPECT_EQ(v.scenes.size(), 2u);
         EXPECT_EQ(v.activeSceneID, first);
       }},
      {"delete the active scene", [=](StageDocument& d) { return d.deleteScene(first); }, true, "Delete Scene",
       [=](const StudioSettings& v) {
         EXPECT_EQ(v.scenes.size(), 2u);
         EXPECT_EQ(v.activeSceneID, second) << "the scene that followed it";
         EXPECT_EQ(v.cameraSize, 0.41);
       }},
      {"delete an unknown scene", [=](StageDocument& d) { return d.deleteScene(unknown); }, false, {}},
      {"move a scene down", [=](StageDocument& d) { return d.moveScene(first, 2); }, true, "Move Scene",
       [=](const StudioSettings& v) { EXPECT_EQ(v.scenes[2].id, first); }},
      {"move past the end", [=](StageDocument& d) { return d.moveScene(first, 3); }, false, {}},
      {"move by INT_MIN", [=](StageDocument& d) { return d.moveScene(third, INT_MIN); }, false, {}},
      {"move by nothing", [=](StageDocument& d) { return d.moveScene(second, 0); }, false, {}},
      {"drag release", yes([](StageDocument& d) { d.setShifts({0.1, -0.1}, {0.02, 0.03}); }), true,
       "Move on Stage",
       [](const StudioSettings& v) {
         // The first pair is the camera's shift and the second the screen's. The active scene's
         // stored parameters must follow the live ones, or switching away and back could lose the
         // drag.
         EXPECT_EQ(v.cameraShiftX, 0.1);
         EXPECT_EQ(v.screenShiftY, 0.03);
         EXPECT_EQ(v.scenes[0].params, v.layoutParams());
       }},
      {"add an overlay", yes([](StageDocument& d) { d.addOverlay(shapeNamed("Box", 0.5), true); }), true,
       "Add Overlay",
       [](const StudioSettings& v) {
         ASSERT_EQ(v.globalOverlays.size(), 2u);
         EXPECT_EQ(v.globalOverlays.back().name, "Box");
       }},
      {"hide an overlay", [=](StageDocument& d) { return d.toggleOverlayVisibility(arrow); }, true,
       "Show or Hide Overlay", [](const StudioSettings& v) { EXPECT_FALSE(v.overlays[1].visible); }},
      {"hide an unknown overlay", [=](StageDocument& d) { return d.toggleOverlayVisibility(unknown); }, false, {}},
      {"resize", [=](StageDocument& d) { return d.resizeOverlay(logo, 0.5); }, true, "Resize Overlay",
       [](const StudioSettings& v) { EXPECT_EQ(v.overlays[0].width, 0.5); }},
      {"update", [=](StageDocument& d) { return d.updateOverlay(seal, [](StageOverlay& o) { o.y = 0.8; }); }, true,
       "Edit Overlay", [](const StudioSettings& v) { EXPECT_EQ(v.globalOverlays[0].y, 0.8); }},
      {"update without a change", [=](StageDocument& d) { return d.updateOverlay(seal, {}); }, false, {}},
      {"colour", [=](StageDocument& d) { return d.setOverlayColor(logo, &StageOverlay::fillHex, 0x123456); }, true,
       "Change Overlay Colour", [](const StudioSettings& v) { EXPECT_EQ(v.overlays[0].fillHex, 0x123456u); }},
      {"colour without a field", [=](StageDocument& d) { return d.setOverlayColor(logo, nullptr, 0x123456); }, false,
       {}},
      {"move an overlay up", [=](StageDocument& d) { return d.moveOverlay(arrow, -5); }, true, "Move Overlay",
       [=](const StudioSettings& v) { EXPECT_EQ(v.overlays[0].id, arrow); }},
      {"move an unknown overlay", [=](StageDocument& d) { return d.moveOverlay(unknown, 1); }, false, {}},
      {"onto every scene", [=](StageDocument& d) { return d.setOverlay(logo, true); }, true, "Move Overlay",
       [=](const StudioSettings& v) {
         // The overlay leaves the scene's list, two becoming one, and is appended to the
         // every-scene list under the same id, so an id held elsewhere still finds it.
         EXPECT_EQ(v.overlays.size(), 1u);
         EXPECT_EQ(v.globalOverlays.back().id, logo);
       }},
      {"onto the list it is in", [=](StageDocument& d) { return d.setOverlay(seal, true); }, false, {}},
      {"remove", [=](StageDocument& d) { return d.removeOverlay(arrow); }, true, "Remove Overlay",
       [](const StudioSettings& v) { EXPECT_EQ(v.overlays.size(), 1u); }},
      {"remove an unknown overlay", [=](StageDocument& d) { return d.removeOverlay(unknown); }, false, {}},
      {"hide the watermarks", yes([](StageDocument& d) { d.toggleWatermarks(); }), true, "Hide Watermarks",
       [](const StudioSettings& v) { EXPECT_FALSE(v.globalOverlays[0].visible); }},
      {"a field", [](StageDocument& d) { return d.edit(QStringLiteral("Zoom"), [](StudioSettings& v) { v.autoZoom = !v.autoZoom; }); },
       true, "Zoom", [=](const StudioSettings& v) { EXPECT_NE(v.autoZoom, s.autoZoom); }},
      {"a field set to what it is", [](StageDocument& d) { return d.edit(QStringLiteral("Zoom"), [](StudioSettings&) {}); },
       false, {}},
      {"a preset", [=](StageDocument& d) {
         // The live backdrop and the one stored in scene 0, the active scene, are changed together
         // so that the two agree when the preset is made.
         StudioSettings other = s;
         other.backdrop = Backdrop::moss;
         other.scenes[0].backdrop = Backdrop::moss;
         return d.applyPreset(other.presetData(true));
       },
       true, "Load Preset", [](const StudioSettings& v) { EXPECT_EQ(v.backdrop, Backdrop::moss); }},
      {"bytes that are no preset", [](StageDocument& d) { return d.applyPreset("not json"); }, false, {}},
  };
}

TEST(StageDocument, EachAcceptedEditCommitsOnceUnderItsLabelAndEachRefusedOneChangesNothing) {
  const StudioSettings start = threeScenes();
  for (const EditRow& row : editRows(start)) {
    SCOPED_TRACE(row.name);
    // Each row gets a fresh document, so the counts below start at zero and one row's edit cannot
    // reach the next.
    StageDocument document(start);
    // Read back from the document instead of taken from start, so that anything the constructor
    // might adjust is not mistaken for part of the edit.
    const StudioSettings before = document.settings();
    Listener listener(document);

    EXPECT_EQ(row.edit(document), row.accepted);
    if (!row.accepted) {
      EXPECT_EQ(document.settings(), before);
      EXPECT_EQ(listener.count, 0);
      EXPECT_EQ(document.history().undoCount(), 0u);
      continue;
    }
    EXPECT_NE(document.settings(), before);
    // ASSERT because the listener's values mean little after no emission or several. It ends the
    // whole test, so rows after a failing one do not run.
    ASSERT_EQ(listener.count, 1);
    EXPECT_EQ(listener.before, before);
    EXPECT_EQ(listener.after, document.settings());
    ASSERT_EQ(document.history().undoCount(), 1u);
    // Points into the history, so use it only while no further edit, undo or redo touches the
    // document. The count asserted above guarantees that a step is there.
    const auto* step = document.history().nextUndo();
    EXPECT_EQ(step->label, row.label);
    EXPECT_EQ(step->before, before);
    EXPECT_EQ(step->after, document.settings());
    row.check(document.settings());
  }
}

// Each row makes one edit, and the slot records what stageSwitch() says during the emission, the
// only time it may hold anything. A new scene takes over the stage as it stands, so adding one
// reports no switch although the active id changes.
TEST(StageDocument, OnlyEditsThatPutASceneOnStageAnewNameItWhileChangedIsEmitted) {
  const StudioSettings s = threeScenes();
  const struct {
    const char* name;
    std::function<void(StageDocument&)> edit;
    bool switches;
    bool wholeStage = false;
  } rows[] = {
      {"switch", [&](StageDocument& d) { d.activateScene(s.scenes[2].id); }, true},
      {"duplicate", [&](StageDocument& d) { d.duplicateScene(s.scenes[1].id); }, true},
      {"delete the active scene", [&](StageDocument& d) { d.deleteScene(s.scenes[0].id); }, true},
      {"layout", [](StageDocument& d) { d.applyLayout(StageScene::cameraOnly); }, true},
      {"preset", [&](StageDocument& d) { (void)d.applyPreset(s.presetData(true)); }, true, true},
      {"add: already on stage", [](StageDocument& d) { d.addScene({}); }, false},
      {"delete an inactive scene", [&](StageDocument& d) { d.deleteScene(s.scenes[2].id); }, false},
      {"rename", [&](StageDocument& d) { d.renameScene(s.scenes[0].id, QStringLiteral("A")); }, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    StageDocument document(s);
    std::vector<std::optional<StageDocument::StageSwitch>> seen;
    QObject::connect(&document, &StageDocument::changed,
                     [&](const StudioSettings&, const StudioSettings& after) {
                       seen.push_back(document.stageSwitch());
                       if (document.stageSwitch()) EXPECT_EQ(document.stageSwitch()->scene, after.activeSceneID);
                     });
    row.edit(document);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].has_value(), row.switches);
    if (seen[0]) EXPECT_EQ(seen[0]->wholeStage, row.wholeStage);
    EXPECT_FALSE(document.stageSwitch()) << "only while emitted";
    // The undo emits changed() again and appends a second entry, which is the one back() reads.
    document.undo();
    EXPECT_FALSE(seen.back()) << "undo switches nothing by itself";
  }
}

TEST(StageDocument, UndoAndRedoRestoreTheExactValues) {
  StageDocument document(threeScenes());
  const StudioSettings start = document.settings();
  // values[i] is the value after i edits. Four edits give five entries, walked back from index 4
  // to 0 and forward again, so each step is checked in both directions.
  std::vector<StudioSettings> values{start};
  const QUuid second = start.scenes[1].id;
  document.activateScene(second);
  values.push_back(document.settings());
  document.addOverlay(shapeNamed("Box", 0.5), false);
  values.push_back(document.settings());
  document.setShifts({0.2, 0}, {0, 0.1});
  values.push_back(document.settings());
  document.renameScene(second, QStringLiteral("Close-up"));
  values.push_back(document.settings());

  Listener listener(document);
  for (std::size_t i = values.size() - 1; i > 0; --i) {
    ASSERT_TRUE(document.undo());
    EXPECT_EQ(document.settings(), values[i - 1]) << "undo to " << i - 1;
    EXPECT_EQ(listener.before, values[i]);
  }
  EXPECT_FALSE(document.undo());
  EXPECT_EQ(document.settings(), start);
  for (std::size_t i = 1; i < values.size(); ++i) {
    ASSERT_TRUE(document.redo());
    EXPECT_EQ(document.settings(), values[i]) << "redo to " << i;
  }
  EXPECT_FALSE(document.redo());
  // Four undos and four redos make 8; the refused call at each end adds nothing. The listener was
  // connected after the edits, so they are not in the count.
  EXPECT_EQ(listener.count, 2 * int(values.size() - 1));
  EXPECT_EQ(document.history().undoCount(), values.size() - 1) << "undo and redo record no steps";

  // A new edit after an undo drops what could be redone.
  document.undo();
  // This has to be an edit that is accepted, here scene 1 moving to index 2, since a refused one
  // leaves the history alone and the redo step would remain.
  document.moveScene(second, 1);
  EXPECT_EQ(document.history().redoCount(), 0u);
  EXPECT_FALSE(document.redo());
}

TEST(StageDocument, TheHistoryKeepsOnlyTheLatestStepsUpToItsBound) {
  StageDocument document(threeScenes(), 3);
  std::vector<StudioSettings> values{document.settings()};
  for (int i = 1; i <= 5; ++i) {
    // Each pass uses another shift, 0.01 to 0.05, so no call leaves the value as it was and all
    // five record a step.
    document.setShifts({0.01 * i, 0}, {});
    values.push_back(document.settings());
  }
  EXPECT_EQ(document.history().undoCount(), 3u);
  EXPECT_TRUE(document.undo());
  EXPECT_TRUE(document.undo());
  EXPECT_TRUE(document.undo());
  // Steps 3, 4 and 5 are kept. Undoing them leads from values[5] through values[4] and values[3]
  // to values[2], the before value of step 3, which is as far back as the history reaches.
  EXPECT_EQ(document.settings(), values[2]) << "the two oldest steps fell off";
  EXPECT_FALSE(document.undo());
  EXPECT_EQ(document.settings(), values[2]);
  EXPECT_EQ(document.history().redoCount(), 3u);
}

TEST(StageDocument, TheSelectionStaysOutOfTheValueAndFollowsRemovalAndPresets) {
  StageDocument document(threeScenes());
  const StudioSettings start = document.settings();
  int selections = 0;
  QObject::connect(&document, &StageDocument::selectionChanged, [&] { ++selections; });
  const QUuid logo = start.overlays[0].id;

  document.setSelectedOverlayID(logo);
  document.setSelectedOverlayID(logo);
  EXPECT_EQ(selections, 1) << "the same selection again is no change";
  // Selecting is not an edit: if it added a step, undo would have to walk through mere selections.
  EXPECT_EQ(document.settings(), start);
  EXPECT_EQ(document.history().undoCount(), 0u);

  document.removeOverlay(start.overlays[1].id);
  EXPECT_EQ(document.selectedOverlayID(), logo) << "another overlay's removal keeps it";
  document.removeOverlay(logo);
  EXPECT_FALSE(document.selectedOverlayID());

  // Adding an overlay selects it, which gives the preset checks a selection to keep or to clear.
  document.addOverlay(shapeNamed("Box", 0.5), false);
  ASSERT_TRUE(document.selectedOverlayID());
  EXPECT_FALSE(document.applyPreset("{"));
  EXPECT_TRUE(document.selectedOverlayID()) << "a refused preset changes nothing";
  EXPECT_TRUE(document.applyPreset(start.presetData(true)));
  EXPECT_FALSE(document.selectedOverlayID());
}

TEST(DocumentHistory, RecordsUndoesAndRedoesWholeStepsWithinItsBound) {
  // Plain numbers take the place of the settings, so before and after are easy to follow. With a
  // bound of 2 the third record pushes out the first.
  DocumentHistory<int> history(2);
  EXPECT_FALSE(history.undo());
  history.record(QStringLiteral("a"), 0, 1);
  history.record(QStringLiteral("b"), 1, 2);
  history.record(QStringLiteral("c"), 2, 3);
  EXPECT_EQ(history.undoCount(), 2u);
  EXPECT_EQ(history.nextUndo()->label, "c");

  const auto c = history.undo();
  ASSERT_TRUE(c);
  EXPECT_EQ(*c, (DocumentHistory<int>::Step{QStringLiteral("c"), 2, 3}));
  EXPECT_EQ(history.nextRedo()->label, "c");
  EXPECT_EQ(history.undo()->before, 1);
  EXPECT_FALSE(history.undo()) << "a fell off";
  // Redo runs in the reverse order of undo: b was undone last, so it comes back first and yields
  // 2. c is still waiting to be redone, so recording d has something to drop.
  EXPECT_EQ(history.redo()->after, 2);
  history.record(QStringLiteral("d"), 2, 4);
  EXPECT_EQ(history.redoCount(), 0u);
  // A bound of 0 is raised to 1, which leaves room for the latest step.
  EXPECT_EQ(DocumentHistory<int>(0).bound(), 1u);
}

}  // namespace
}  // namespace qv
