// The engine's scene list and stage layout operations: switching scenes with
// the overlays' cross-fade and the take's events, the base layout, adding,
// duplicating, renaming, deleting and moving scenes, and the stage drag.

#include "EngineFixture.h"
#include "RecordedTake.h"

#include "platform/UserDefaults.h"

#include <climits>

namespace qv::test {
namespace {

using K = TakeEvent::Kind;

// Gives each test an engine with a scene list of known length, so that a scene can be addressed by
// its index, by its id or by the number that activateScene takes, which counts from 1.
class EngineScenesTest : public EngineTest {
 protected:
  // The engine with exactly `count` scenes (the first ones of the built-in
  // list), the first active; each from fresh user defaults, so table rows don't
  // share settings.
  std::unique_ptr<StudioEngine> engineWithScenes(std::size_t count) {
    // The path has to change before makeEngine, as an engine starts from what the defaults hold.
    // The counter gives each engine of one test its own file, so a scene renamed or deleted in one
    // table row is back in the next.
    UserDefaults::setStandardPath(dir_.filePath(QStringLiteral("defaults-%1.conf").arg(++engines_)));
    auto engine = makeEngine();
    StudioSettings s = engine->settings();
    // EXPECT rather than ASSERT, because a fatal assertion returns without a value and doesn't
    // compile in a method that returns one. With a shorter list the resize below would pad it with
    // default scenes instead of cutting it.
    EXPECT_GE(s.scenes.size(), count);
    s.scenes.resize(count);
    // The active scene may have been one of those cut off, so the id is set again to one that is
    // still in the list.
    s.activeSceneID = s.scenes.front().id;
    engine->setSettings(s);
    return engine;
  }

  // Takes the ids in list order, which is enough to check where a scene was inserted or moved
  // without regard to its name or contents.
  static std::vector<QUuid> ids(const StudioEngine& engine) {
    std::vector<QUuid> out;
    for (const auto& s : engine.settings().scenes) out.push_back(s.id);
    return out;
  }

  static StageOverlay named(const char* name) { return StageOverlay(QString::fromUtf8(name), OverlayKind::text); }

  // GoogleTest builds a new fixture for each test, so the count starts again at 0 and the first
  // engine of a test uses defaults-1.conf.
  int engines_ = 0;
};

TEST_F(EngineScenesTest, ActivatingASceneAppliesItAndShowsItsLayoutAndParameters) {
  auto engine = engineWithScenes(3);
  StudioSettings s = engine->settings();
  // Scene index 2 is not on stage yet, so these values stay in the scene. Only the switch below
  // copies them to the top-level settings, where the assertions look for them.
  s.scenes[2].base = StageScene::cameraOnly;
  s.scenes[2].params.cameraSize = 0.41;
  s.scenes[2].backdrop = Backdrop::ocean;
  engine->setSettings(s);
  const QUuid target = s.scenes[2].id;

  engine->document().activateScene(target);
  EXPECT_EQ(engine->settings().activeSceneID, target);
  EXPECT_EQ(engine->layout(), StageScene::cameraOnly);
  EXPECT_EQ(engine->settings().cameraSize, 0.41);
  EXPECT_EQ(engine->settings().backdrop, Backdrop::ocean);
  // Read without draining the main thread first: the switch has to have reached the state the
  // renderer draws from by the time activateScene returns.
  const LayoutTransitions shown = engine->renderLayoutState();
  EXPECT_EQ(shown.rParams.cameraSize, 0.41);
  EXPECT_EQ(shown.rScene, StageScene::cameraOnly);

  // An id that names no scene changes nothing.
  const StudioSettings before = engine->settings();
  engine->document().activateScene(QUuid::createUuid());
  EXPECT_EQ(engine->settings(), before);
  EXPECT_EQ(engine->layout(), StageScene::cameraOnly);
}

TEST_F(EngineScenesTest, TheOverlaysCrossFadeOnlyWhenTheyDiffer) {
  struct Row {
    const char* name;
    bool sameOverlays;
    double transitionDuration;
    std::optional<double> fade;  // none: no cross-fade
  };
  // The fade takes over the transition duration, 0.55 or 1.5, without an upper limit at these
  // values. A duration of 0 still gives a fade of 0.2, so overlays are cross-faded even when the
  // layout jumps. Equal lists give no fade at all.
  const std::vector<Row> rows = {
      {"same overlays", true, 0.55, std::nullopt},
      {"other overlays", false, 0.55, 0.55},
      {"other overlays, instant transitions", false, 0, 0.2},
      {"other overlays, long transitions", false, 1.5, 1.5},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    auto engine = engineWithScenes(2);
    StudioSettings s = engine->settings();
    const StageOverlay logo = named("logo");
    s.overlays = {logo};
    s.transitionDuration = row.transitionDuration;
    // The same logo object is copied into both lists rather than built a second time, so the two
    // lists are sure to compare equal.
    s.scenes[1].overlays = row.sameOverlays ? std::vector<StageOverlay>{logo} : std::vector{named("title")};
    engine->setSettings(s);
    // A fixed time, so that the start of the fade can be compared with exactly 200.
    clock_.setSeconds(200);

    engine->document().activateScene(s.scenes[1].id);
    const OverlayStage stage = engine->renderOverlayState();
    EXPECT_EQ(stage.rOverlays, engine->settings().scenes[1].overlays);
    // This must be fatal: the block below dereferences the fade whenever the row expects one.
    ASSERT_EQ(stage.rOverlayFade.has_value(), row.fade.has_value());
    if (row.fade) {
      EXPECT_DOUBLE_EQ(stage.rOverlayFade->duration, *row.fade);
      EXPECT_DOUBLE_EQ(stage.rOverlayFade->start, 200);
      // The fade has to carry the outgoing list itself, because rOverlays already holds the new
      // scene's overlays.
      EXPECT_EQ(stage.rOverlayFade->old, std::vector<StageOverlay>{logo});
    }
  }
}

TEST_F(EngineScenesTest, ChoosingByNumberIgnoresPositionsOutsideTheList) {
  struct Row {
    int number;
    std::optional<std::size_t> activated;  // index; none: nothing happens
  };
  // Numbers count from 1: 2 picks index 1, 3 picks index 2, and 4 is one past the end of three
  // scenes. INT_MIN is here because subtracting 1 from it overflows, so the range has to be
  // checked before the index is worked out.
  const std::vector<Row> rows = {{0, std::nullopt}, {-1, std::nullopt}, {4, std::nullopt},
                                 {INT_MAX, std::nullopt}, {INT_MIN, std::nullopt}, {2, 1}, {3, 2}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.number);
    auto engine = engineWithScenes(3);
    // A copy, so that the comparisons below are with the values from before the call.
    const StudioSettings before = engine->settings();
    engine->document().activateScene(row.number);
    if (row.activated) {
      EXPECT_EQ(engine->settings().activeSceneID, before.scenes[*row.activated].id);
      EXPECT_EQ(engine->layout(), before.scenes[*row.activated].base);
    } else {
      EXPECT_EQ(engine->settings(), before);
    }
  }
}

TEST_F(EngineScenesTest, ASwitchDuringATakeLogsTheObserversLayoutEventsThenTheSceneEvent) {
  auto engine = engineWithScenes(3);
  StudioSettings s = engine->settings();
  s.scenes[1].params.cameraSize = 0.33;
  s.scenes[1].overlays = {named("title")};
  s.scenes[2].params = s.layoutParams();  // same look as the stage: only the scene event
  engine->setSettings(s);

  clock_.advance(1);
  // Event times count from the start of the take, not from the clock's zero. The second spent
  // before this line therefore doesn't show in them, and the two switches land at 0.5 and 1.0.
  RecordedTake take(*engine, dir_, clock_);
  ASSERT_TRUE(take.ok());
  clock_.advance(0.5);
  engine->document().activateScene(s.scenes[1].id);
  clock_.advance(0.5);
  engine->document().activateScene(s.scenes[2].id);

  const std::vector<TakeEvent> events = take.finish();
  // Scene 2 takes the first scene's parameters back, so it gets a params event too.
  ASSERT_EQ(kindsOf(events), (std::vector{K::layout, K::layout, K::scene, K::layout, K::layout, K::scene}));
  // Each switch logs three events in a fixed order: the parameters alone, then the whole look,
  // then the scene. Indices 0 to 2 belong to the first switch and 3 to 5 to the second.
  EXPECT_TRUE(events[0].params);
  EXPECT_FALSE(events[0].overlays) << "the parameters' event carries the parameters alone";
  EXPECT_TRUE(events[1].params && events[1].overlays && events[1].globalOverlays && events[1].screenLook);
  // The scene event repeats the whole look of the new scene, so it can be read without the layout
  // events before it. The position, zoom and text fields stay unset in it.
  const TakeEvent& scene = events[2];
  EXPECT_EQ(scene.scene, s.scenes[1].base);
  ASSERT_TRUE(scene.params);
  EXPECT_EQ(scene.params->cameraSize, 0.33);
  ASSERT_TRUE(scene.overlays);
  EXPECT_EQ(*scene.overlays, s.scenes[1].overlays);
  EXPECT_TRUE(scene.globalOverlays && scene.screenLook);
  EXPECT_FALSE(scene.x || scene.y || scene.zoom || scene.text);
  EXPECT_NEAR(scene.t, 0.5, 1e-6);
  EXPECT_NEAR(events[5].t, 1.0, 1e-6);
  EXPECT_EQ(events[5].scene, s.scenes[2].base);
}

TEST_F(EngineScenesTest, TheSceneAlreadyOnStageIsNotSwitchedToAgain) {
  auto engine = engineWithScenes(3);
  clock_.advance(1);
  RecordedTake take(*engine, dir_, clock_);
  ASSERT_TRUE(take.ok());
  const StudioSettings before = engine->settings();
  // The active scene is named in both ways, by its id and by number 1, which is index 0. Each call
  // has to return before it changes a setting or logs an event, or the empty take below would
  // fail.
  engine->document().activateScene(before.scenes[0].id);
  engine->document().activateScene(1);
  EXPECT_EQ(engine->settings(), before);
  EXPECT_TRUE(take.finish().empty());
}

TEST_F(EngineScenesTest, APausedTakeGetsNoSceneEventAndAResumedOneDoes) {
  auto engine = engineWithScenes(3);
  clock_.advance(1);
  RecordedTake take(*engine, dir_, clock_);
  ASSERT_TRUE(take.ok());
  clock_.advance(1);
  take.recorder().pause(clock_.nanos);
  clock_.advance(1);
  // This switch falls inside the pause and must leave no event, neither now nor when the take
  // resumes.
  engine->document().activateScene(2);
  clock_.advance(1);
  take.recorder().resume(clock_.nanos);
  clock_.advance(1);
  engine->document().activateScene(3);

  const std::vector<TakeEvent> events = take.finish();
  ASSERT_EQ(kindsOf(events), (std::vector{K::pause, K::resume, K::scene}));
  // Recorded time leaves out the pause. Four seconds pass on the clock, but only the one before
  // the pause and the one after the resume count, which gives 2.0.
  EXPECT_NEAR(events[2].t, 2.0, 1e-6);
  EXPECT_EQ(events[2].scene, engine->settings().scenes[2].base);
}

TEST_F(EngineScenesTest, TheNextNameIsTheFirstFreeNumberFromCountPlusOne) {
  struct Row {
    const char* name;
    std::vector<QString> names;
    QString expected;
  };
  // With three scenes the search starts at "Scene 4" and counts up until a name is free, so with 4
  // and 5 taken the result is "Scene 6". Only an exact match counts as taken: another case or a
  // trailing space leaves the name free.
  const std::vector<Row> rows = {
      {"free", {"A", "B", "C"}, "Scene 4"},
      {"taken", {"A", "Scene 4", "C"}, "Scene 5"},
      {"two taken", {"Scene 5", "Scene 4", "C"}, "Scene 6"},
      {"lower numbers don't count", {"Scene 1", "Scene 2", "Scene 3"}, "Scene 4"},
      {"case matters", {"scene 4", "B", "C"}, "Scene 4"},
      {"exact only", {"Scene 4 ", "B", "C"}, "Scene 4"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    auto engine = engineWithScenes(3);
    StudioSettings s = engine->settings();
    for (std::size_t i = 0; i < 3; ++i) s.scenes[i].name = row.names[i];
    engine->setSettings(s);
    EXPECT_EQ(engine->document().nextSceneName(), row.expected);
  }
}

TEST_F(EngineScenesTest, AnAddedSceneFollowsTheActiveOneAndHoldsTheLiveStage) {
  struct Row {
    const char* name;
    QString given;
    QString expected;
  };
  // The given name is trimmed at both ends, tabs and newlines included. If nothing is left, the
  // scene gets the next free numbered name, which is "Scene 4" in a list of three.
  const std::vector<Row> rows = {
      {"named", "  Demo \n", "Demo"},
      {"blank", " \t\n ", "Scene 4"},
      {"empty", "", "Scene 4"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    auto engine = engineWithScenes(3);
    // The middle scene is active, so that a new scene placed after it, at index 2, can be told
    // from one appended at index 3.
    engine->document().activateScene(2);
    // Read after the switch, because setSettings below assigns the whole value and an older copy
    // would take the switch back.
    StudioSettings s = engine->settings();
    // These values go into the live settings, not into a scene. The new scene has to pick them up
    // from there.
    s.overlays = {named("live")};
    s.awayMessage = QStringLiteral("Lunch");
    s.backdropColorHex = 0x123456;
    engine->setSettings(s);
    const std::vector<QUuid> before = ids(*engine);
    clock_.advance(1);
    RecordedTake take(*engine, dir_, clock_);
    ASSERT_TRUE(take.ok());

    const QUuid id = engine->document().addScene(row.given);
    const StudioSettings& now = engine->settings();
    ASSERT_EQ(now.scenes.size(), 4u);
    EXPECT_EQ(ids(*engine), (std::vector{before[0], before[1], id, before[2]}));
    EXPECT_EQ(now.activeSceneID, id);
    const StudioScene& added = now.scenes[2];
    EXPECT_EQ(added.name, row.expected);
    EXPECT_EQ(added.base, engine->layout());
    EXPECT_EQ(added.overlays, s.overlays);
    EXPECT_EQ(added.awayMessage, QStringLiteral("Lunch"));
    EXPECT_EQ(added.backdropColorHex, 0x123456u);
    // Both are optional in a scene, and addScene has to fill them in.
    EXPECT_TRUE(added.sources && added.screenLook);
    EXPECT_TRUE(take.finish().empty()) << "adding a scene logs nothing";
  }
}

TEST_F(EngineScenesTest, WithoutAnActiveSceneANewSceneIsAppended) {
  auto engine = engineWithScenes(2);
  StudioSettings s = engine->settings();
  // With no active scene there is no position to insert after, so the new scene goes to the end of
  // the list. It still becomes the active one.
  s.activeSceneID.reset();
  engine->setSettings(s);
  const QUuid id = engine->document().addScene(QStringLiteral("Last"));
  ASSERT_EQ(engine->settings().scenes.size(), 3u);
  EXPECT_EQ(engine->settings().scenes.back().id, id);
  EXPECT_EQ(engine->settings().activeSceneID, id);
}

TEST_F(EngineScenesTest, ADuplicateFollowsItsOriginalAndGoesOnStage) {
  auto engine = engineWithScenes(3);
  StudioSettings s = engine->settings();
  // The name already ends in "copy" to show that the suffix is simply appended, without looking
  // for an earlier one or adding a number.
  s.scenes[1].name = QStringLiteral("Talk copy");
  s.scenes[1].base = StageScene::sideBySide;
  engine->setSettings(s);

  // The original is index 1 while index 0 is on stage. The copy must therefore follow its original
  // rather than the active scene, and its layout shows that the stage moved to it.
  engine->document().duplicateScene(s.scenes[1].id);
  const StudioSettings& now = engine->settings();
  ASSERT_EQ(now.scenes.size(), 4u);
  const StudioScene& copy = now.scenes[2];
  // The copy needs an id of its own: scenes are activated, renamed, moved and deleted by id, and a
  // shared one would make the two indistinguishable.
  EXPECT_NE(copy.id, s.scenes[1].id);
  EXPECT_EQ(copy.name, QStringLiteral("Talk copy copy"));
  EXPECT_EQ(copy.base, StageScene::sideBySide);
  EXPECT_EQ(now.activeSceneID, copy.id);
  EXPECT_EQ(engine->layout(), StageScene::sideBySide);
  EXPECT_EQ(now.scenes[3].id, s.scenes[2].id);

  const StudioSettings before = engine->settings();
  engine->document().duplicateScene(QUuid::createUuid());
  EXPECT_EQ(engine->settings(), before);
}

TEST_F(EngineScenesTest, RenamingTrimsAndIgnoresBlankNamesAndUnknownScenes) {
  struct Row {
    const char* name;
    bool knownScene;
    QString given;
    QString expected;
  };
  // "Screen + camera" is the name the first built-in scene starts with, so the last two rows
  // expect it untouched. A new engine for each row keeps one rename from reaching the next.
  const std::vector<Row> rows = {
      {"plain", true, "Intro", "Intro"},
      {"trimmed", true, "\n  Intro  \t", "Intro"},
      {"blank", true, "   ", "Screen + camera"},
      {"unknown scene", false, "Intro", "Screen + camera"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    auto engine = engineWithScenes(2);
    const QUuid first = engine->settings().scenes[0].id;
    engine->document().renameScene(row.knownScene ? first : QUuid::createUuid(), row.given);
    EXPECT_EQ(engine->settings().scenes[0].name, row.expected);
  }
  // Names need not be unique.
  auto engine = engineWithScenes(2);
  engine->document().renameScene(engine->settings().scenes[1].id, engine->settings().scenes[0].name);
  EXPECT_EQ(engine->settings().scenes[1].name, engine->settings().scenes[0].name);
}

TEST_F(EngineScenesTest, DeletingKeepsOneSceneAndMovesTheStageOnlyForTheActiveOne) {
  struct Row {
    const char* name;
    std::size_t count;
    std::size_t active;
    std::optional<std::size_t> deleted;  // none: an unknown id
    std::optional<std::size_t> activeAfter;  // index in the list before; none: nothing happens
  };
  // When the active scene goes, the one after it takes the stage: deleting index 1 of three shows
  // old index 2. The last scene has none after it, so deleting index 2 shows old index 1. Deleting
  // another scene leaves the stage alone, and the only scene can't be deleted.
  const std::vector<Row> rows = {
      {"active last of three", 3, 2, 2, 1},
      {"active middle of three", 3, 1, 1, 2},
      {"active first of three", 3, 0, 0, 1},
      {"not active", 3, 0, 2, 0},
      {"only scene", 1, 0, 0, std::nullopt},
      {"unknown id", 3, 1, std::nullopt, std::nullopt},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    auto engine = engineWithScenes(row.count);
    // The row holds an index and activateScene takes a number from 1, hence the added 1. For index
    // 0 the call does nothing, as that scene is active already.
    engine->document().activateScene(int(row.active) + 1);
    const StudioSettings before = engine->settings();
    engine->document().deleteScene(row.deleted ? before.scenes[*row.deleted].id : QUuid::createUuid());
    if (!row.activeAfter) {
      EXPECT_EQ(engine->settings(), before);
      continue;
    }
    const StudioSettings& now = engine->settings();
    EXPECT_EQ(now.scenes.size(), row.count - 1);
    EXPECT_FALSE(std::any_of(now.scenes.begin(), now.scenes.end(),
                             [&](const StudioScene& s) { return s.id == before.scenes[*row.deleted].id; }));
    // Looked up in the old list, because the deletion shifts positions: after index 1 is deleted,
    // old index 2 sits at index 1.
    EXPECT_EQ(now.activeSceneID, before.scenes[*row.activeAfter].id);
    EXPECT_EQ(engine->layout(), before.scenes[*row.activeAfter].base);
  }
}

TEST_F(EngineScenesTest, MovingTradesPlacesOnlyWithinTheList) {
  struct Row {
    std::size_t from;
    int offset;
    std::vector<std::size_t> order;  // indices of the list before
  };
  // A move swaps two scenes and leaves those between them in place: index 0 by 3 gives 3, 1, 2, 0.
  // A target outside the list is ignored, not clamped, so 1 by 3 changes nothing. 1 + INT_MAX
  // doesn't fit in an int, so the bounds check can't rely on that sum.
  const std::vector<Row> rows = {
      {0, -1, {0, 1, 2, 3}}, {3, 1, {0, 1, 2, 3}},       {1, 3, {0, 1, 2, 3}},
      {0, 1, {1, 0, 2, 3}},  {3, -1, {0, 1, 3, 2}},      {0, 3, {3, 1, 2, 0}},
      {1, 0, {0, 1, 2, 3}},  {1, INT_MAX, {0, 1, 2, 3}}, {2, INT_MIN, {0, 1, 2, 3}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.from << " by " << row.offset);
    auto engine = engineWithScenes(4);
    const std::vector<QUuid> before = ids(*engine);
    engine->document().moveScene(before[row.from], row.offset);
    std::vector<QUuid> expected;
    for (std::size_t i : row.order) expected.push_back(before[i]);
    EXPECT_EQ(ids(*engine), expected);
  }
}

TEST_F(EngineScenesTest, ANewBaseLayoutResetsTheDraggedOffsetsAndTheSameOneKeepsThem) {
  auto engine = engineWithScenes(2);
  StudioSettings s = engine->settings();
  s.cameraShiftX = 0.1, s.cameraShiftY = 0.2, s.screenShiftX = 0.3, s.screenShiftY = 0.4;
  engine->setSettings(s);
  const StageScene onStage = engine->layout();
  clock_.advance(1);
  RecordedTake take(*engine, dir_, clock_);
  ASSERT_TRUE(take.ok());

  // Applying the layout that is already on stage must keep the dragged offsets. It logs nothing
  // either, as the events at the end all come from the second call.
  engine->document().applyLayout(onStage);
  EXPECT_EQ(engine->settings().cameraShiftX, 0.1);
  EXPECT_EQ(engine->settings().screenShiftY, 0.4);

  // Picks a layout that differs from the current one whichever scene the built-in list starts
  // with.
  const StageScene other = onStage == StageScene::sideBySide ? StageScene::cameraOnly : StageScene::sideBySide;
  clock_.advance(1);
  engine->document().applyLayout(other);
  const StudioSettings& now = engine->settings();
  EXPECT_EQ(engine->layout(), other);
  // The base is written to the active scene as well as shown, so the scene list and the stage
  // agree.
  EXPECT_EQ(now.scenes[*now.activeSceneIndex()].base, other);
  for (double shift : {now.cameraShiftX, now.cameraShiftY, now.screenShiftX, now.screenShiftY}) EXPECT_EQ(shift, 0);
  EXPECT_EQ(engine->renderLayoutState().rParams, now.layoutParams());

  const std::vector<TakeEvent> events = take.finish();
  // The layout event comes from the offsets going back to 0 and precedes the scene event. Both
  // belong to the second applyLayout, one second into the take.
  ASSERT_EQ(kindsOf(events), (std::vector{K::layout, K::scene}));
  EXPECT_EQ(events[1].scene, other);
  EXPECT_NEAR(events[1].t, 1.0, 1e-6);
}

TEST_F(EngineScenesTest, ANewLayoutWithoutOffsetsLogsOnlyTheSceneEvent) {
  auto engine = engineWithScenes(2);
  clock_.advance(1);
  RecordedTake take(*engine, dir_, clock_);
  ASSERT_TRUE(take.ok());
  // No offset was set here, so resetting them changes no parameter and the layout event of the
  // previous test doesn't appear.
  engine->document().applyLayout(engine->layout() == StageScene::away ? StageScene::screenOnly : StageScene::away);
  EXPECT_EQ(kindsOf(take.finish()), std::vector{K::scene});
}

TEST_F(EngineScenesTest, TheVisibleCameraRectangleMovesTowardTheFittedPictureByTheFit) {
  // The fit blends linearly from the slot to the fitted picture. At 0.5, y is 50 + 43.75 / 2 =
  // 71.875 and the height is 200 - 87.5 / 2 = 156.25. Negative and NaN fits give the whole slot,
  // and so does one as small as 0.001.
  struct Row {
    double fit;
    Rect expected;
  };
  // A 16:9 camera in a 200 x 200 slot at (100, 50): fitted, 200 x 112.5 at (100, 93.75).
  const std::vector<Row> rows = {
      {0, {100, 50, 200, 200}},
      {0.001, {100, 50, 200, 200}},
      {-1, {100, 50, 200, 200}},
      {std::nan(""), {100, 50, 200, 200}},
      {1, {100, 93.75, 200, 112.5}},
      {0.5, {100, 71.875, 200, 156.25}},
  };
  auto engine = makeEngine();
  // The expected rectangles hold for this aspect only: a width of 200 divided by 16/9 is 112.5.
  // Another default would fail here instead of in each row.
  ASSERT_DOUBLE_EQ(engine->capture().cameraAspect(), 16.0 / 9.0);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.fit);
    LayoutFrame frame;
    frame.camera = {100, 50, 200, 200};
    frame.cameraFit = row.fit;
    const Rect r = engine->visibleCameraRect(frame);
    EXPECT_DOUBLE_EQ(r.x, row.expected.x);
    EXPECT_DOUBLE_EQ(r.y, row.expected.y);
    EXPECT_DOUBLE_EQ(r.width, row.expected.width);
    EXPECT_DOUBLE_EQ(r.height, row.expected.height);
  }
}

TEST_F(EngineScenesTest, ADragPreviewShowsAtOnceAndOnlyTheDropIsStoredAndLogged) {
  auto engine = engineWithScenes(2);
  clock_.advance(1);
  RecordedTake take(*engine, dir_, clock_);
  ASSERT_TRUE(take.ok());
  const StudioSettings before = engine->settings();

  // The camera's offset comes first, then the screen's. A preview reaches the render state only,
  // so a drag can call it repeatedly without saving settings or filling the take with events.
  engine->previewShifts({0.1, 0.2}, {-0.05, 0.0});
  const LayoutTransitions shown = engine->renderLayoutState();
  EXPECT_EQ(shown.rParams.cameraShift, (Point{0.1, 0.2}));
  EXPECT_EQ(shown.rParams.screenShift, (Point{-0.05, 0.0}));
  // The picture has to follow the pointer directly, so a preview must not start an animated
  // transition.
  EXPECT_FALSE(shown.rTransition || shown.rCameraTransition);
  EXPECT_EQ(engine->settings(), before);

  clock_.advance(1);
  engine->document().setShifts({0.1, 0.2}, {-0.05, 0.0});
  const StudioSettings& now = engine->settings();
  EXPECT_EQ(now.cameraShiftX, 0.1);
  EXPECT_EQ(now.cameraShiftY, 0.2);
  EXPECT_EQ(now.screenShiftX, -0.05);
  EXPECT_EQ(now.screenShiftY, 0.0);
  EXPECT_EQ(now.scenes[0].params.cameraShift, (Point{0.1, 0.2})) << "the active scene keeps the offsets";

  const std::vector<TakeEvent> events = take.finish();
  ASSERT_EQ(kindsOf(events), std::vector{K::layout});
  ASSERT_TRUE(events[0].params);
  EXPECT_EQ(events[0].params->cameraShift, (Point{0.1, 0.2}));
  // The time is that of the drop, one second in. The preview at 0 left no event.
  EXPECT_NEAR(events[0].t, 1.0, 1e-6);
}

TEST_F(EngineScenesTest, ANewBaseForTheActiveSceneFromOutsideIsShownAndLoggedAsASwitch) {
  auto engine = engineWithScenes(2);
  clock_.advance(1);
  RecordedTake take(*engine, dir_, clock_);
  ASSERT_TRUE(take.ok());
  clock_.advance(1);
  StudioSettings s = engine->settings();
  const StageScene other = engine->layout() == StageScene::away ? StageScene::screenOnly : StageScene::away;
  // Only the scene in the list is changed, without activateScene or applyLayout. setSettings
  // itself has to notice that the active scene's base no longer matches the stage and make the
  // switch.
  s.scenes[*s.activeSceneIndex()].base = other;
  engine->setSettings(s);  // as a preset load does
  EXPECT_EQ(engine->layout(), other);

  const std::vector<TakeEvent> events = take.finish();
  ASSERT_EQ(kindsOf(events), std::vector{K::scene});
  EXPECT_EQ(events[0].scene, other);
  EXPECT_NEAR(events[0].t, 1.0, 1e-6);
}

}  // namespace
}  // namespace qv::test
