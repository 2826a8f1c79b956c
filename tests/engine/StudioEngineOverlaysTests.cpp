// The engine's overlay operations on the scene's and the every-scene lists:
// selection, lookup order, edits, resizing and centring, reordering, moving
// between the lists, removal, the drag preview, the watermarks' toggle and
// what reaches a running take.

#include "EngineFixture.h"
#include "RecordedTake.h"

#include "compositor/OverlayRenderer.h"
#include "engine/OverlayCentering.h"
#include "platform/UserDefaults.h"

#include <climits>
#include <cmath>

namespace qv::test {
namespace {

using K = TakeEvent::Kind;

// Everything but name and kind keeps its default, so a test sets only the fields it is about.
StageOverlay make(const char* name, OverlayKind kind = OverlayKind::shape) {
  return StageOverlay(QString::fromUtf8(name), kind);
}

// Comparing names checks the order and the members of a list at once; the other fields need checks
// of their own.
std::vector<QString> namesOf(const std::vector<StageOverlay>& list) {
  std::vector<QString> names;
  for (const auto& o : list) names.push_back(o.name);
  return names;
}

std::vector<QString> names(std::initializer_list<const char*> list) {
  std::vector<QString> out;
  for (const char* n : list) out.push_back(QString::fromUtf8(n));
  return out;
}

// Tests state both overlay lists up front through engineWith, act through the document or the
// engine, and read the lists back from the settings.
class EngineOverlaysTest : public EngineTest {
 protected:
  // Each engine starts from fresh user defaults, so table rows don't share settings.
  std::unique_ptr<StudioEngine> engineWith(std::vector<StageOverlay> scene, std::vector<StageOverlay> every) {
    // The path has to change before the engine is made, because the engine starts from these
    // defaults. The counter gives defaults-1.conf, defaults-2.conf and so on within one test.
    UserDefaults::setStandardPath(dir_.filePath(QStringLiteral("defaults-%1.conf").arg(++engines_)));
    auto engine = makeEngine();
    StudioSettings s = engine->settings();
    s.overlays = std::move(scene);
    s.globalOverlays = std::move(every);
    engine->setSettings(s);
    return engine;
  }

  int engines_ = 0;
};

TEST_F(EngineOverlaysTest, AddingAppendsToOneListAndSelectsAndRemovingClearsOnlyItsSelection) {
  auto engine = engineWith({make("a")}, {make("w")});
  const StageOverlay scene = make("b");
  const StageOverlay every = make("x");
  // The flag picks the list: false for the active scene's, true for the one shown on every scene.
  engine->document().addOverlay(scene, false);
  EXPECT_EQ(engine->document().selectedOverlayID(), scene.id);
  engine->document().addOverlay(every, true);
  EXPECT_EQ(engine->document().selectedOverlayID(), every.id);
  EXPECT_EQ(namesOf(engine->settings().overlays), names({"a", "b"}));
  EXPECT_EQ(namesOf(engine->settings().globalOverlays), names({"w", "x"}));
  EXPECT_EQ(engine->settings().overlays.back(), scene) << "added unchanged";
  const auto& s = engine->settings();
  // The active scene's overlays are held twice, in settings().overlays and in the scene itself,
  // and an edit must keep the two equal.
  EXPECT_EQ(s.scenes[*s.activeSceneIndex()].overlays, s.overlays) << "the active scene keeps its overlays";

  engine->document().removeOverlay(scene.id);  // another overlay than the selected one
  EXPECT_EQ(engine->document().selectedOverlayID(), every.id);
  EXPECT_EQ(namesOf(engine->settings().overlays), names({"a"}));
  engine->document().removeOverlay(every.id);
  EXPECT_FALSE(engine->document().selectedOverlayID());
  EXPECT_EQ(namesOf(engine->settings().globalOverlays), names({"w"}));
}

// Views pass ids that live in the settings the operation replaces; the id must
// outlive the replacement (AddressSanitizer sees a use after free otherwise).
TEST_F(EngineOverlaysTest, AnIdTakenFromTheSettingsStaysValidWhileTheyAreReplaced) {
  auto engine = engineWith({make("a"), make("b")}, {make("w")});
  // The argument refers to an id inside the very settings that the calls replace, here and in the
  // lines below; copying it out first would hide the fault this test looks for.
  engine->document().setSelectedOverlayID(engine->settings().globalOverlays[0].id);
  engine->document().removeOverlay(engine->settings().globalOverlays[0].id);
  EXPECT_FALSE(engine->document().selectedOverlayID());
  EXPECT_TRUE(engine->settings().globalOverlays.empty());
  engine->document().moveOverlay(engine->settings().overlays[0].id, 1);
  EXPECT_EQ(namesOf(engine->settings().overlays), names({"b", "a"}));
  engine->document().deleteScene(engine->settings().scenes[0].id);
  engine->document().duplicateScene(engine->settings().scenes[0].id);
  // The copy is put right behind its original, so it is found at index 1.
  EXPECT_EQ(engine->settings().scenes[1].name, engine->settings().scenes[0].name + QStringLiteral(" copy"));
}

TEST_F(EngineOverlaysTest, LookupPrefersTheSceneListAndEditsActOnTheFirstMatchOnly) {
  StageOverlay twin = make("scene twin");
  // A plain copy keeps the id, so the same id now stands in both lists and only the name tells the
  // two apart.
  StageOverlay everyTwin = twin;
  everyTwin.name = QStringLiteral("every twin");
  const StageOverlay w = make("w");
  auto engine = engineWith({twin}, {everyTwin, w});

  EXPECT_EQ(engine->document().overlay(twin.id)->name, QStringLiteral("scene twin"));
  EXPECT_EQ(engine->document().overlay(w.id)->name, QStringLiteral("w"));
  EXPECT_FALSE(engine->document().overlay(QUuid::createUuid()));
  // This question looks at the every-scene list alone, so it is true for the twin even though
  // overlay() above returns the scene's copy.
  EXPECT_TRUE(engine->document().isOnEveryScene(twin.id));
  EXPECT_TRUE(engine->document().isOnEveryScene(w.id));
  EXPECT_FALSE(engine->document().isOnEveryScene(QUuid::createUuid()));

  // Only the first match, the scene's copy, is hidden; the twin with the same id stays visible.
  engine->document().toggleOverlayVisibility(twin.id);
  EXPECT_FALSE(engine->settings().overlays[0].visible);
  EXPECT_TRUE(engine->settings().globalOverlays[0].visible);

  // Either placement leaves exactly one copy: the one the lookup finds.
  engine->document().setOverlay(twin.id, false);
  EXPECT_EQ(namesOf(engine->settings().overlays), names({"scene twin"}));
  EXPECT_EQ(namesOf(engine->settings().globalOverlays), names({"w"}));
  // The remaining copy is appended to the other list, so it comes after w.
  engine->document().setOverlay(twin.id, true);
  EXPECT_TRUE(engine->settings().overlays.empty());
  EXPECT_EQ(namesOf(engine->settings().globalOverlays), names({"w", "scene twin"}));
}

TEST_F(EngineOverlaysTest, MovingBetweenTheListsKeepsTheIdAndTheSelection) {
  const StageOverlay a = make("a");
  const StageOverlay b = make("b");
  auto engine = engineWith({a, b}, {make("w")});
  engine->document().setSelectedOverlayID(a.id);
  engine->document().setOverlay(a.id, true);
  EXPECT_EQ(namesOf(engine->settings().overlays), names({"b"}));
  EXPECT_EQ(namesOf(engine->settings().globalOverlays), names({"w", "a"}));
  EXPECT_EQ(engine->settings().globalOverlays.back(), a);
  EXPECT_EQ(engine->document().selectedOverlayID(), a.id);

  engine->document().setOverlay(a.id, false);
  // Coming back also appends: a was first before the round trip and is last after it.
  EXPECT_EQ(namesOf(engine->settings().overlays), names({"b", "a"}));
  EXPECT_EQ(namesOf(engine->settings().globalOverlays), names({"w"}));

  const StudioSettings before = engine->settings();
  // Asking for the list the overlay is already in, or naming an unknown id, must leave the
  // settings as they were.
  engine->document().setOverlay(a.id, false);
  engine->document().setOverlay(QUuid::createUuid(), true);
  EXPECT_EQ(engine->settings(), before);
}

TEST_F(EngineOverlaysTest, ReorderingExchangesWithTheClampedTarget) {
  struct Row {
    std::size_t from;
    int offset;
    std::vector<QString> order;
  };
  // The two overlays change places and those in between stay put: 1 by 10 is held to index 4,
  // which swaps b and e, where a shift would give a, c, d, e, b. A target equal to the start
  // changes nothing. The INT_MAX row is there because 1 + INT_MAX doesn't fit an int, so the sum
  // can't be formed in that type before it is clamped.
  const std::vector<Row> rows = {
      {0, -5, names({"a", "b", "c", "d", "e"})},      {1, 10, names({"a", "e", "c", "d", "b"})},
      {1, 1, names({"a", "c", "b", "d", "e"})},       {3, -1, names({"a", "b", "d", "c", "e"})},
      {4, 1, names({"a", "b", "c", "d", "e"})},       {0, 2, names({"c", "b", "a", "d", "e"})},
      {1, INT_MAX, names({"a", "e", "c", "d", "b"})}, {3, INT_MIN, names({"d", "b", "c", "a", "e"})},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.from << " by " << row.offset);
    std::vector<StageOverlay> list;
    for (const char* n : {"a", "b", "c", "d", "e"}) list.push_back(make(n));
    // The same list in either place moves the same way.
    for (const bool every : {false, true}) {
      auto engine = every ? engineWith({}, list) : engineWith(list, {});
      engine->document().moveOverlay(list[row.from].id, row.offset);
      EXPECT_EQ(namesOf(every ? engine->settings().globalOverlays : engine->settings().overlays), row.order);
    }
  }
}

TEST_F(EngineOverlaysTest, ResizingScalesTheLettersOfATextAndTheBoxOfAnythingElse) {
  // Widths, heights and letter sizes are shares of the stage, not pixels; toWidth is the width
  // asked for.
  struct Row {
    const char* name;
    OverlayKind kind;
    double width;
    double height;
    double fontSize;
    double toWidth;
    double expectedWidth;
    double expectedHeight;
    double expectedFont;
  };
  // The factor is toWidth over the stored width, which counts as at least 0.001, and the factor
  // itself is at least 0.05. Text applies it to the letters: 0.5 / 0.25 = 2 turns 0.06 into 0.12,
  // held within 0.01 to 0.4. Other kinds apply it to both sides, each held within 0.01 to 3 on its
  // own, so proportions can be lost at a limit: factor 8 on 0.5 by 0.25 gives 4 by 2, stored as 3
  // by 2.
  const std::vector<Row> rows = {
      {"text doubles its letters", OverlayKind::text, 0.25, 0.15, 0.06, 0.5, 0.25, 0.15, 0.12},
      {"text letters at most 0.4", OverlayKind::text, 0.25, 0.15, 0.06, 5, 0.25, 0.15, 0.4},
      {"text letters at least 0.01", OverlayKind::text, 0.25, 0.15, 0.06, 0.0125, 0.25, 0.15, 0.01},
      {"shape halves", OverlayKind::shape, 0.4, 0.2, 0.06, 0.2, 0.2, 0.1, 0.06},
      {"factor at least 0.05", OverlayKind::image, 0.4, 0.4, 0.06, 0, 0.02, 0.02, 0.06},
      {"sides at most 3", OverlayKind::video, 0.5, 0.25, 0.06, 4, 3, 2, 0.06},
      {"sides at least 0.01", OverlayKind::shape, 1, 0.1, 0.06, 0.06, 0.06, 0.01, 0.06},
      {"zero width counts as 0.001", OverlayKind::shape, 0, 0.1, 0.06, 0.002, 0.01, 0.2, 0.06},
      {"shape doubles", OverlayKind::shape, 0.2, 0.2, 0.06, 0.4, 0.4, 0.4, 0.06},
      {"text to 0.005: factor and letters floored", OverlayKind::text, 0.25, 0.15, 0.06, 0.005, 0.25, 0.15, 0.01},
      {"shape to 0.005: factor 0.05, height floored", OverlayKind::shape, 0.25, 0.15, 0.06, 0.005, 0.0125, 0.01, 0.06},
      {"image of width 0 to 0.3: factor 300", OverlayKind::image, 0, 0.15, 0.06, 0.3, 0.01, 3, 0.06},
      {"no number: unchanged", OverlayKind::shape, 0.4, 0.2, 0.06, std::nan(""), 0.4, 0.2, 0.06},
      {"stored width no number: unchanged", OverlayKind::text, std::nan(""), 0.2, 0.06, 0.5, std::nan(""), 0.2,
       0.06},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    StageOverlay o = make("o", row.kind);
    o.width = row.width;
    o.height = row.height;
    o.fontSize = row.fontSize;
    auto engine = engineWith({o}, {});
    engine->document().resizeOverlay(o.id, row.toWidth);
    const StageOverlay& now = engine->settings().overlays[0];
    // A value that is no number is unequal even to itself, so EXPECT_NEAR could not confirm that
    // it was left alone.
    if (std::isnan(row.expectedWidth)) EXPECT_TRUE(std::isnan(now.width));
    else EXPECT_NEAR(now.width, row.expectedWidth, 1e-12);
    EXPECT_NEAR(now.height, row.expectedHeight, 1e-12);
    EXPECT_NEAR(now.fontSize, row.expectedFont, 1e-12);
  }
}

TEST_F(EngineOverlaysTest, CentringPutsTheDrawnBoxInTheMiddle) {
  // x and y are the expected top left corner as shares of the canvas: half of what the drawn box
  // leaves free, divided by the canvas side.
  struct Row {
    const char* name;
    StageOverlay overlay;
    Size canvas;
    double x;
    double y;
  };
  StageOverlay shape = make("shape");
  shape.width = 0.5, shape.height = 0.25;
  StageOverlay picture = make("picture", OverlayKind::image);
  // The height of 0.9 is there to be ignored: once an aspect is known, the drawn height comes from
  // the width.
  picture.width = 0.5, picture.height = 0.9, picture.aspect = 2.0;
  StageOverlay noAspect = make("video", OverlayKind::video);
  noAspect.width = 0.25, noAspect.height = 0.5;
  StageOverlay tiny = make("tiny");
  tiny.width = 0, tiny.height = 0;
  StageOverlay broken = make("broken");
  // Neither side can be turned into pixels, so the box has to fall back to the smallest size and
  // the position must still be a number.
  broken.width = std::nan(""), broken.height = std::nan("");
  StageOverlay wide = make("wide", OverlayKind::image);
  wide.width = 0.3, wide.aspect = 2.0;
  StageOverlay square = make("square");
  square.width = 0.2, square.height = 0.2;
  StageOverlay video = make("video", OverlayKind::video);
  video.width = 0.4, video.aspect = 16.0 / 9;
  StageOverlay odd = make("odd");
  odd.width = 0.2003, odd.height = 0.2;
  // For the first row the box is 500 by 200 pixels, so x is (1000 - 500) / 2 / 1000 = 0.25 and y
  // is (800 - 200) / 2 / 800 = 0.375. The picture is 500 wide and, at aspect 2, 250 high. On the
  // empty stage the box still has its two pixels, and a divisor of one gives (0 - 2) / 2 / 1 = -1
  // instead of a division by zero.
  const std::vector<Row> rows = {
      {"shape by its shares", shape, {1000, 800}, 0.25, 0.375},
      {"picture by its aspect", picture, {1000, 800}, 0.25, (800 - 250) / 2.0 / 800},
      {"video without aspect by its shares", noAspect, {1000, 800}, 0.375, 0.25},
      {"at least two pixels", tiny, {1000, 800}, (1000 - 2) / 2.0 / 1000, (800 - 2) / 2.0 / 800},
      {"unmeasurable counts as two pixels", broken, {1000, 800}, (1000 - 2) / 2.0 / 1000, (800 - 2) / 2.0 / 800},
      {"empty stage divides by one", shape, {0, 0}, -1, -1},
      {"image 0.3 wide of aspect 2 on 1080p", wide, {1920, 1080}, 0.35, (1080 - 288) / 2.0 / 1080},
      {"shape 0.2 square on 1080p", square, {1920, 1080}, 0.4, 0.4},
      {"16:9 video 0.4 wide on 1080p", video, {1920, 1080}, 0.3, 0.3},
      // 0.2003 x 1920 = 384.576 is drawn 385 wide: centred on that, not on 384.576.
      {"shape 0.2003 wide on 1080p, as drawn", odd, {1920, 1080}, (1920 - 385) / 2.0 / 1920, 0.4},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The overlay sits in the every-scene list here and in the scene's list in the text test
    // below, so centring is checked on both.
    auto engine = engineWith({}, {row.overlay});
    engine->centerOverlay(row.overlay.id, row.canvas);
    const StageOverlay& now = engine->settings().globalOverlays[0];
    EXPECT_DOUBLE_EQ(now.x, row.x);
    EXPECT_DOUBLE_EQ(now.y, row.y);
  }
}

TEST_F(EngineOverlaysTest, CentringATextUsesItsLettersAndItsBackgroundPadding) {
  StageOverlay text = make("text", OverlayKind::text);
  text.text = QStringLiteral("Centred words");
  const Size canvas{1280, 720};
  for (const bool background : {false, true}) {
    SCOPED_TRACE(background);
    text.textBackground = background;
    // How wide the letters come out depends on the fonts at hand, so the checks compare sizes with
    // each other rather than with fixed numbers.
    const Size size = overlayPixelSize(text, canvas);
    // Letters of 0.06 x 720 points are wider and taller than a few pixels.
    EXPECT_GT(size.width, 100);
    EXPECT_GT(size.height, 20);
    // The background adds its padding on both sides: letters of 720 x 0.06 = 43.2 give
    // round(23.76) = 24 across and round(12.96) = 13 down, so the box grows by 48 and 26.
    if (background) {
      text.textBackground = false;
      const Size bare = overlayPixelSize(text, canvas);
      text.textBackground = true;
      EXPECT_DOUBLE_EQ(size.width - bare.width, 2 * std::round(720 * 0.06 * 0.55));
      EXPECT_DOUBLE_EQ(size.height - bare.height, 2 * std::round(720 * 0.06 * 0.3));
    }
    auto engine = engineWith({text}, {});
    engine->centerOverlay(text.id, canvas);
    const StageOverlay& now = engine->settings().overlays[0];
    // The same formula turned round: the two equal margins and the box together must fill the
    // stage. That holds whatever the letters measure.
    EXPECT_DOUBLE_EQ(now.x * 1280 * 2 + size.width, 1280);
    EXPECT_DOUBLE_EQ(now.y * 720 * 2 + size.height, 720);
    EXPECT_EQ(now.width, text.width) << "centring moves, never resizes";
  }
  // On 1080p letters of 0.06 get a box padding of round(64.8 x 0.55) = 36 across
  // and round(64.8 x 0.3) = 19 down, around the letters' size rounded up.
  const Size hd{1920, 1080};
  // The loop's last turn left the background on, which this check needs.
  EXPECT_EQ(OverlayRenderer::textPad(text, hd), (Size{36, 19}));
  text.textBackground = false;
  const Size letters = OverlayRenderer::measuredText(text, hd);
  // A value equal to its own ceiling is a whole number of pixels.
  EXPECT_EQ(letters.width, std::ceil(letters.width));
  EXPECT_EQ(letters.height, std::ceil(letters.height));
  EXPECT_EQ(overlayPixelSize(text, hd), letters);
  text.textBackground = true;
  // Twice the padding, 2 x 36 = 72 and 2 x 19 = 38, is added to the bare letters.
  EXPECT_EQ(overlayPixelSize(text, hd), (Size{letters.width + 72, letters.height + 38}));
  text.textBackground = false;

  // A stage size that is no number changes nothing.
  auto engine = engineWith({text}, {});
  // Only the width is broken, so this also shows that y isn't moved by itself while x can't be
  // worked out.
  engine->centerOverlay(text.id, {std::nan(""), 720});
  EXPECT_EQ(engine->settings().overlays[0], text);
}

TEST_F(EngineOverlaysTest, UpdatesAndColoursChangeTheStoredOverlayAndUnknownIdsNothing) {
  const StageOverlay o = make("o");
  auto engine = engineWith({o}, {});
  engine->document().updateOverlay(o.id, [](StageOverlay& s) { s.x = 0.42; });
  EXPECT_EQ(engine->settings().overlays[0].x, 0.42);

  struct Row {
    // A pointer to the member, so one operation serves the text, fill and stroke colours.
    uint32_t StageOverlay::* field;
    QColor color;
    uint32_t expected;
  };
  // The colour is stored as red, green, blue without alpha. A half component becomes 0x80, and an
  // invalid QColor is stored as white.
  const std::vector<Row> rows = {
      {&StageOverlay::textHex, QColor(0x12, 0x34, 0x56), 0x123456},
      {&StageOverlay::fillHex, QColor::fromRgbF(1, 0.5f, 0), 0xFF8000},
      {&StageOverlay::strokeHex, QColor(), 0xFFFFFF},
  };
  for (const Row& row : rows) {
    engine->setOverlayColor(o.id, row.field, row.color);
    EXPECT_EQ(engine->settings().overlays[0].*row.field, row.expected);
  }

  // Each operation below is given an id that is in neither list; comparing the whole settings
  // afterwards also catches a side effect outside the overlays.
  const StudioSettings before = engine->settings();
  const QUuid unknown = QUuid::createUuid();
  engine->document().updateOverlay(unknown, [](StageOverlay& s) { s.x = 0.9; });
  engine->document().toggleOverlayVisibility(unknown);
  engine->document().resizeOverlay(unknown, 0.5);
  engine->centerOverlay(unknown, {100, 100});
  engine->setOverlayColor(unknown, &StageOverlay::fillHex, Qt::red);
  engine->document().moveOverlay(unknown, 1);
  engine->document().removeOverlay(unknown);
  EXPECT_EQ(engine->settings(), before);
}

TEST_F(EngineOverlaysTest, TheWatermarksToggleHidesAllWhenAnyIsShownElseShowsAll) {
  struct Row {
    const char* name;
    std::vector<bool> visible;
    bool visibleBefore;
    bool after;
  };
  // One visible watermark is enough to count as shown, so the mixed row is hidden first and not
  // filled up.
  const std::vector<Row> rows = {
      {"one of three shown", {false, true, false}, true, false},
      {"all shown", {true, true, true}, true, false},
      {"none shown", {false, false, false}, false, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    std::vector<StageOverlay> every;
    for (bool v : row.visible) {
      every.push_back(make("w"));
      every.back().visible = v;
    }
    const StageOverlay scene = make("scene");
    auto engine = engineWith({scene}, every);
    EXPECT_EQ(engine->document().watermarksVisible(), row.visibleBefore);
    engine->document().toggleWatermarks();
    for (const auto& o : engine->settings().globalOverlays) EXPECT_EQ(o.visible, row.after);
    EXPECT_TRUE(engine->settings().overlays[0].visible) << "scene overlays are not watermarks";
    engine->document().toggleWatermarks();
    // The second toggle sets every watermark alike; the mix of the first row, with only the middle
    // one shown, isn't brought back.
    for (const auto& o : engine->settings().globalOverlays) EXPECT_EQ(o.visible, !row.after);
  }
  // With no watermarks there is nothing to show, so the answer stays false even after a toggle.
  auto engine = engineWith({make("scene")}, {});
  EXPECT_FALSE(engine->document().watermarksVisible());
  engine->document().toggleWatermarks();
  EXPECT_FALSE(engine->document().watermarksVisible());
}

TEST_F(EngineOverlaysTest, ADragPreviewReachesOnlyTheRenderSideUntilTheDrop) {
  const StageOverlay scene = make("scene");
  const StageOverlay every = make("every");
  auto engine = engineWith({scene}, {every});
  // The take starts away from time zero, so an event stamped with the clock instead of the time
  // since the start would be noticed.
  clock_.advance(1);
  RecordedTake take(*engine, dir_, clock_);
  ASSERT_TRUE(take.ok());
  const StudioSettings before = engine->settings();

  // A copy is changed, as a drag does: the stored overlay must not move before the drop.
  StageOverlay moved = *engine->document().overlay(scene.id);
  moved.x = 0.6;
  engine->previewOverlay(moved);
  StageOverlay movedEvery = *engine->document().overlay(every.id);
  movedEvery.y = 0.7;
  engine->previewOverlay(movedEvery);
  StageOverlay stranger = make("stranger");
  // A preview only replaces an overlay that is already in a list; this unknown one must not be
  // added, which the one-element lists below confirm.
  engine->previewOverlay(stranger);

  const OverlayStage stage = engine->renderOverlayState();
  EXPECT_EQ(stage.rOverlays, std::vector{moved});
  // The moved overlay has to appear at its new place at once, without a fade from the old one.
  EXPECT_FALSE(stage.rOverlayFade);
  EXPECT_EQ(engine->renderGlobalOverlays(), std::vector{movedEvery});
  EXPECT_EQ(engine->settings(), before);

  clock_.advance(1);
  // The drop is an ordinary edit of the stored overlay, so the render side now gets from the
  // settings the same picture that the preview had shown.
  engine->document().updateOverlay(scene.id, [](StageOverlay& o) { o.x = 0.6; });
  EXPECT_EQ(engine->renderOverlayState().rOverlays, std::vector{moved});

  const std::vector<TakeEvent> events = take.finish();
  ASSERT_EQ(kindsOf(events), std::vector{K::layout}) << "the previews log nothing, the drop one event";
  EXPECT_NEAR(events[0].t, 1.0, 1e-6);
}

TEST_F(EngineOverlaysTest, AnEditOfTheOtherListUndoesALeftoverPreview) {
  const StageOverlay scene = make("scene");
  const StageOverlay every = make("every");
  auto engine = engineWith({scene}, {every});
  StageOverlay moved = scene;
  moved.x = 0.6;
  engine->previewOverlay(moved);  // a drag given up without a drop
  // The edit is to the other list, yet a commit hands both lists to the render side anew, and that
  // puts the abandoned drag back to its stored place.
  engine->document().toggleOverlayVisibility(every.id);
  EXPECT_EQ(engine->renderOverlayState().rOverlays, std::vector{scene});
  EXPECT_FALSE(engine->renderGlobalOverlays()[0].visible);
}

TEST_F(EngineOverlaysTest, EveryCommittedEditDuringATakeLogsOneLayoutEventWithBothListsAndTheLook) {
  const StageOverlay a = make("a");
  const StageOverlay b = make("b");
  const StageOverlay w = make("w");
  auto engine = engineWith({a, b}, {w});
  clock_.advance(1);
  RecordedTake take(*engine, dir_, clock_);
  ASSERT_TRUE(take.ok());

  // The edits run in this order on one engine, and each builds on the last. Moving a makes the
  // scene's list b, a; setOverlay then takes b to the every-scene list behind w; the toggle hides
  // both, and removing w leaves a alone in one list and b in the other.
  const std::vector<std::function<void()>> edits = {
      [&] { engine->document().toggleOverlayVisibility(a.id); },
      [&] { engine->document().resizeOverlay(b.id, 0.5); },
      [&] { engine->centerOverlay(w.id, {640, 360}); },
      [&] { engine->document().moveOverlay(a.id, 1); },
      [&] { engine->document().setOverlay(b.id, true); },
      [&] { engine->document().toggleWatermarks(); },
      [&] { engine->document().removeOverlay(w.id); },
  };
  for (const auto& edit : edits) {
    // The clock moves before each edit, so the seven events fall at 0.25, 0.5 and so on up to 1.75
    // seconds into the take.
    clock_.advance(0.25);
    edit();
  }
  // Commits that change no overlay log nothing.
  engine->document().moveOverlay(QUuid::createUuid(), 1);
  engine->document().removeOverlay(QUuid::createUuid());

  // A copy taken before the take is finished, to hold against the last event.
  const StudioSettings final = engine->settings();
  const std::vector<TakeEvent> events = take.finish();
  ASSERT_EQ(events.size(), edits.size());
  for (std::size_t i = 0; i < events.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(events[i].kind, K::layout);
    EXPECT_NEAR(events[i].t, 0.25 * double(i + 1), 1e-6);
    // Each event carries the whole state, whichever part was edited, so it can be read without the
    // events before it. These fields are optional, and the checks below dereference them.
    EXPECT_TRUE(events[i].params && events[i].overlays && events[i].globalOverlays && events[i].screenLook);
  }
  EXPECT_EQ(*events.back().overlays, final.overlays);
  EXPECT_EQ(*events.back().globalOverlays, final.globalOverlays);
  // The first event must show only the first edit: a hidden, b at its old size and still in second
  // place. Were the lists shared with the settings instead of kept as they were, the later edits
  // would show here.
  EXPECT_EQ(*events[0].overlays, (std::vector{[&] {
              StageOverlay hidden = a;
              hidden.visible = false;
              return hidden;
            }(), b}));
}

}  // namespace
}  // namespace qv::test
