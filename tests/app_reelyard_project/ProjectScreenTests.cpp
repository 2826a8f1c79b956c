// The project screen as a user meets it, on a real store against the fake
// service and a real engine: the two arrangements either side of 980 points,
// the keys (consumed always, repeating, Space never pressing a focused
// button, Escape leaving and stopping), a reload that drops and brings back
// the picked scene, the strip centring the picked tile and telling assistive
// technology which one is selected, the error table and when post-production
// may start.

#include "ReelyardFixture.h"

#include "app/reelyard/RYHero.h"
#include "app/reelyard/RYNextStepsPanel.h"
#include "app/reelyard/RYPlaybackBar.h"
#include "app/reelyard/RYSceneStrip.h"
#include "app/reelyard/RYSceneTile.h"
#include "app/root/RootView.h"
#include "app/reelyard/ReelyardProjectScreen.h"
#include "app/reelyard/StudioHandOver.h"
#include "engine/StudioEngine.h"
#include "media/RYHeroPlayer.h"
#include "reelyard/DrovikFactoryStore.h"
#include "support/QuietEngine.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

#include <algorithm>

namespace qv::test {
namespace {

using namespace std::chrono_literals;

// Counts the keys that get past the screen.
class KeyWitness : public QWidget {
 public:
  // An ignored key event travels up to the parent widget, and this window is the screen's parent,
  // so a count of zero means the screen, or a child of it, accepted every key.
  int keys = 0;

 protected:
  void keyPressEvent(QKeyEvent*) override { ++keys; }
};

// A test first gives the fake service its projects and then calls open(), which builds the store
// and the screen and waits for the detail. The counters record what the screen asked its owner to
// do.
class ProjectScreen : public ReelyardTest {
 protected:
  void SetUp() override {
    ReelyardTest::SetUp();
    engine = makeQuietEngine();
  }
  void TearDown() override {
    // The screen refers to both the store and the studio side taken from the engine, so it has to
    // go before either of them.
    screen.reset();
    store.reset();
    engine.reset();
  }

  // A project with `scenes` scenes ("s1"…), the first `withVideo` of them with a clip.
  Json scenes(int count, int withVideo = 0) {
    Json list = Json::array();
    for (int i = 1; i <= count; ++i) {
      Json s = {{"id", "s" + std::to_string(i)}, {"position", i}, {"title", "Scene title " + std::to_string(i)},
                {"narration", "Words " + std::to_string(i)}, {"durationSeconds", 4}};
      // Counting starts at 1, so scenes(4, 1) gives "s1" a clip and leaves "s2" to "s4" with no
      // "assets" key at all.
      if (i <= withVideo)
        s["assets"] = Json::array({{{"kind", "video"}, {"url", "https://media.invalid/s" + std::to_string(i) + ".mp4"}}});
      list.push_back(s);
    }
    return list;
  }

  // The screen is built and shown before the project is opened, so the detail reaches a screen
  // that is already live, as it does for a user. The default width gives the two-column
  // arrangement.
  void open(const QString& id, int width = 1200) {
    store = std::make_unique<DrovikFactoryStore>();
    awaitDone([&](auto done) { store->loadProjects(done); });
    // Going back also closes the store here, because the screen only reports the wish to leave and
    // its owner has to act on it.
    ReelyardProjectScreen::Actions callbacks{[this] {
                                                 ++backs;
                                                 store->close();
                                               },
                                               [](const TakeSummary&) {}, [this] { ++starts; },
                                               [](const RYFootage&) {}, [] {}};
    screen = std::make_unique<ReelyardProjectScreen>(*store, studioOf(*engine), callbacks, &window);
    // No layout ties the screen to the window, so both are resized by hand.
    window.resize(width, 800);
    screen->resize(width, 800);
    window.show();
    awaitDone([&](auto done) { store->open(id, done); });
    // Runs the events still queued after the load, so that a test can read settled geometry
    // straight away.
    QApplication::processEvents();
  }

  // Delivers a press the way the keyboard would, to the focused widget, or to the screen when
  // nothing has focus. It sends no release, so a test that needs one must send it itself.
  void key(int k, bool repeat = false) {
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : screen.get();
    QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier, QString(), repeat);
    QApplication::sendEvent(target, &press);
  }

  std::unique_ptr<StudioEngine> engine;
  std::unique_ptr<DrovikFactoryStore> store;
  KeyWitness window;
  // The studio side the screen reads, kept as long as the screen.
  const StudioSide& studioOf(StudioEngine& e) {
    // The screen gets a reference, so the value has to live in the fixture. A second call replaces
    // it and leaves the earlier reference dangling.
    studio = std::make_unique<StudioSide>(studioSideOf(e));
    return *studio;
  }
  std::unique_ptr<StudioSide> studio;
  // Owned here and also a child of the window. It is declared after the window so that it is
  // destroyed first, otherwise both would delete it.
  std::unique_ptr<ReelyardProjectScreen> screen;
  int backs = 0, starts = 0;
};

TEST_F(ProjectScreen, TwoColumnsFrom980PointsAndOneBelow) {
  // The width is fractional so that 979.9 can show that the limit isn't rounded up to 980.
  struct Case { double width; bool wide; };
  for (const Case& c : {Case{980, true}, Case{979.9, false}, Case{1400, true}, Case{600, false}})
    EXPECT_EQ(ReelyardProjectScreen::isWide(c.width), c.wide) << c.width;

  fake.addProject({}, {{"id", "p1"}, {"name", "Wide"}}, scenes(2));
  open(QStringLiteral("p1"), 980);
  auto* page = screen->findChild<QScrollArea*>(QStringLiteral("projectPage"));
  ASSERT_TRUE(page);
  // The order crosses the limit three times, wide to narrow, back to wide and to narrow again, so
  // the same screen has to rearrange itself both ways.
  for (int width : {980, 979, 1100, 700}) {
    window.resize(width, 800);
    screen->resize(width, 800);
    QApplication::processEvents();
    // The expectations below compare against the requested width, which only makes sense if the
    // page really fills it.
    ASSERT_EQ(page->width(), width);
    EXPECT_EQ(screen->isWideLayout(), width >= 980) << width;
    // The side column is reached as the second parent above the about panel, so a change in that
    // nesting breaks this line and not the layout itself.
    const QWidget* side = screen->findChild<QWidget*>(QStringLiteral("aboutPanel"))->parentWidget()->parentWidget();
    if (width >= 980) EXPECT_EQ(side->width(), ReelyardProjectScreen::sideWidth) << width;
    else EXPECT_GT(side->y(), screen->heroView()->y()) << "the side column goes under the main one";
    EXPECT_LE(screen->heroView()->width(), ReelyardProjectScreen::mainMaximum);
    // Whole-number division drops the fraction: a hero 700 wide must be 393 high, not 394, since
    // 700 * 9 / 16 is 393.75.
    EXPECT_EQ(screen->heroView()->height(), screen->heroView()->width() * 9 / 16);
    // The footage panel's sentence wraps at the panel's edge and shows whole.
    const QLabel* empty = screen->findChild<QLabel*>(QStringLiteral("footageEmpty"));
    ASSERT_TRUE(empty && empty->isVisibleTo(screen.get()));
    // The label should span its second parent less a margin of 14 on each side, 28 in all. A label
    // that doesn't wrap would keep another width.
    EXPECT_EQ(empty->width(), empty->parentWidget()->parentWidget()->width() - 2 * 14) << width;
    // heightForWidth() gives the height the wrapped sentence needs at this width. Anything lower
    // would cut off its last line.
    EXPECT_GE(empty->height(), empty->heightForWidth(empty->width())) << width;
  }
}

TEST_F(ProjectScreen, KeysActOnPressAndRepeatAndGoNoFurther) {
  fake.addProject({}, {{"id", "p1"}, {"name", "Keys"}}, scenes(4, 1));
  open(QStringLiteral("p1"));
  screen->setFocus();
  ASSERT_EQ(screen->currentSelection(), RYSelection::scene("s1"));

  // Right repeats while held, one step per event, and stops at the last entry.
  key(Qt::Key_Right);
  key(Qt::Key_Right, true);
  key(Qt::Key_Right, true);
  EXPECT_EQ(screen->currentSelection(), RYSelection::scene("s4"));
  key(Qt::Key_Right);
  EXPECT_EQ(screen->currentSelection(), RYSelection::scene("s4")) << "no wrap-around";
  EXPECT_EQ(window.keys, 0) << "every key was consumed, the last one too";

  // Space with no video and nothing loaded does nothing.
  key(Qt::Key_Space);
  // The selection is on "s4" here, and only "s1" has a clip.
  EXPECT_EQ(screen->hero().player(), nullptr);

  // Back on the first scene, which has a clip: Space on a focused button plays
  // instead of pressing the button.
  key(Qt::Key_Left);
  key(Qt::Key_Left, true);
  key(Qt::Key_Left, true);
  ASSERT_EQ(screen->currentSelection(), RYSelection::scene("s1"));
  QToolButton* next = screen->playbackBar()->nextButton();
  // "s1" is not the last entry, so Next is enabled. It has to be, as a disabled button can't take
  // the focus.
  ASSERT_TRUE(next->isEnabled());
  next->setFocus();
  // key() sends to whatever has focus. If the button didn't have it, Space would go elsewhere and
  // the check below would prove nothing about buttons.
  ASSERT_EQ(QApplication::focusWidget(), next);
  key(Qt::Key_Space);
  // Qt buttons click when Space is released, not when it is pressed. Without this event a button
  // that had taken the press would still look untouched.
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier);
  QApplication::sendEvent(next, &release);
  EXPECT_NE(screen->hero().player(), nullptr) << "Space toggled playback";
  EXPECT_EQ(screen->currentSelection(), RYSelection::scene("s1")) << "and did not press Next";
  EXPECT_EQ(window.keys, 0);

  // Escape leaves the project and playback stops.
  key(Qt::Key_Escape);
  EXPECT_EQ(backs, 1);
  EXPECT_EQ(screen->hero().player(), nullptr);
  EXPECT_FALSE(screen->hero().isPlaying());
  EXPECT_EQ(window.keys, 0);
}

TEST_F(ProjectScreen, AReloadThatDropsThePickedSceneFallsBackAndRemembers) {
  fake.addProject({}, {{"id", "p1"}, {"name", "Reload"}}, scenes(3));
  open(QStringLiteral("p1"));
  screen->step(+1);
  screen->step(+1);
  ASSERT_EQ(screen->currentSelection(), RYSelection::scene("s3"));

  // This points at the fake's own record, so editing it changes what the next reload gets.
  Json* stored = fake.project(QStringLiteral("p1"));
  // Copied by value before the erase, because a reference into the array would no longer name this
  // scene afterwards.
  const Json third = (*stored)["scenes"][2];
  (*stored)["scenes"].erase(2);
  screen->reload();
  // reload() gives no completion to wait for, so the test polls until the store holds the shorter
  // list.
  ASSERT_TRUE(pollUntil([&] { return store->detail() && store->detail()->scenes.size() == 2; }, 10s));
  EXPECT_EQ(screen->currentSelection(), RYSelection::scene("s1")) << "the first entry shows";
  EXPECT_EQ(screen->storedSelection(), RYSelection::scene("s3")) << "the pick is kept";

  (*stored)["scenes"].push_back(third);
  // The scene went back at the end of the list, which is where it stood before. Nothing picks it
  // by hand: the remembered pick alone has to bring it back.
  screen->reload();
  ASSERT_TRUE(pollUntil([&] { return store->detail() && store->detail()->scenes.size() == 3; }, 10s));
  EXPECT_EQ(screen->currentSelection(), RYSelection::scene("s3")) << "picked again when it returns";
}

TEST_F(ProjectScreen, TheStripCentresThePickedTileOrScrollsAsFarAsItCan) {
  // Fourteen tiles are meant to overflow the strip at this width. Without an overflow there would
  // be nothing to scroll, which the assertion on the maximum guards.
  fake.addProject({}, {{"id", "p1"}, {"name", "Strip"}}, scenes(14));
  open(QStringLiteral("p1"), 1200);
  RYSceneStrip* strip = screen->strip();
  QScrollBar* bar = strip->scroller()->horizontalScrollBar();
  ASSERT_GT(bar->maximum(), 0) << "more tiles than fit: " << strip->scroller()->width() << " "
                                << strip->scroller()->widget()->width() << " " << screen->width();
  EXPECT_EQ(bar->value(), 0) << "no scroll on first show";
  // Works out where the bar should rest for a tile, independently of the strip's own target.
  // QRect::center() rounds down, so a tile at 0 that is 100 wide gives 49, and the added 1 makes
  // it 50. With a viewport 600 wide the wish is 50 - 300 = -250, which the clamp turns into 0.
  auto centred = [&](int index) {
    const RYSceneTile* tile = strip->tiles()[size_t(index)];
    const int want = tile->geometry().center().x() + 1 - strip->scroller()->viewport()->width() / 2;
    return std::clamp(want, bar->minimum(), bar->maximum());
  };
  // Starts at 1 because the first tile is already selected when the project opens. Each press then
  // moves to tile i.
  for (int i = 1; i < 14; ++i) {
    key(Qt::Key_Right);
    // The bar may take a moment to arrive, so its position is compared only once it has reached
    // the strip's own target.
    ASSERT_TRUE(pollUntil([&] { return bar->value() == strip->scrollTarget(); }, 2s)) << i;
    EXPECT_NEAR(bar->value(), centred(i), 1) << i;
    const RYSceneTile* tile = strip->tiles()[size_t(i)];
    // Subtracting the scroll offset turns the tile's place in the row into its place in the
    // viewport.
    const int shownCentre = tile->geometry().center().x() + 1 - bar->value();
    // Near either end the bar stops at its limit and the tile can't sit in the middle, so only
    // positions strictly between the limits are held to that.
    if (bar->value() > bar->minimum() && bar->value() < bar->maximum()) {
      EXPECT_NEAR(shownCentre, strip->scroller()->viewport()->width() / 2, 1) << i;
    }
    EXPECT_TRUE(tile->selected()) << i;
  }
  EXPECT_EQ(bar->value(), bar->maximum()) << "the last tile: clamped at the end";
}

TEST_F(ProjectScreen, TheSelectedTileSaysSoToAssistiveTechnology) {
  fake.addProject({}, {{"id", "p1"}, {"name", "Heard"}}, scenes(3, 1));
  open(QStringLiteral("p1"));
  // A copy of the list, kept so that a later comparison of pointers can show that moving the
  // selection doesn't rebuild the tiles.
  const std::vector<RYSceneTile*> tiles = screen->strip()->tiles();
  ASSERT_EQ(tiles.size(), 3u);
  const auto selectedStates = [&] {
    std::vector<bool> states;
    for (RYSceneTile* tile : tiles) {
      // Asked for again on each call, so the answer is the current state. A tile without an
      // interface counts as not selected.
      QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(tile);
      states.push_back(heard && heard->state().selected);
    }
    return states;
  };
  for (size_t i = 0; i < tiles.size(); ++i) {
    QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(tiles[i]);
    ASSERT_NE(heard, nullptr);
    EXPECT_EQ(heard->role(), QAccessible::Button);
    // arg() replaces both places marked %1, so the second tile must read "Scene 2, Scene title 2".
    EXPECT_EQ(heard->text(QAccessible::Name), QStringLiteral("Scene %1, Scene title %1").arg(i + 1));
  }
  EXPECT_EQ(selectedStates(), (std::vector<bool>{true, false, false}));

  // The selection moves with the keys and with a click, and the tiles follow.
  screen->setFocus();
  key(Qt::Key_Right);
  EXPECT_EQ(selectedStates(), (std::vector<bool>{false, true, false}));
  key(Qt::Key_Right);
  EXPECT_EQ(selectedStates(), (std::vector<bool>{false, false, true}));
  // The reads above and the click below use the kept pointers, which are valid only while the
  // strip keeps its tiles.
  ASSERT_EQ(screen->strip()->tiles(), tiles) << "the same tiles throughout";
  tiles[0]->click();
  EXPECT_EQ(selectedStates(), (std::vector<bool>{true, false, false}));
}

TEST_F(ProjectScreen, ErrorsShowFullScreenWithoutADetailAndAsABannerBesideOne) {
  fake.addProject({}, {{"id", "p1"}, {"name", "Errors"}}, scenes(1));
  // open() isn't used here because it waits for a detail to load, while half of the cases need a
  // screen that has never been given one.
  store = std::make_unique<DrovikFactoryStore>();
  awaitDone([&](auto done) { store->loadProjects(done); });
  screen = std::make_unique<ReelyardProjectScreen>(*store, studioOf(*engine), ReelyardProjectScreen::Actions{
      [] {}, [](const TakeSummary&) {}, [] {}, [](const RYFootage&) {}, [] {}}, &window);
  window.show();
  auto shown = [&](const char* name) {
    const QWidget* w = screen->findChild<QWidget*>(QString::fromLatin1(name));
    return w && w->isVisibleTo(screen.get());
  };
  // Each row fails in one of two ways, by refused keys or by a status. The title is compared only
  // in the full-screen rows, so the banner rows leave it empty.
  struct Case {
    const char* name;
    bool loadFirst;  // a detail is shown before the failure
    int refuse;      // 401s to give
    std::optional<int> status;  // else a server error
    bool fullScreen, banner;
    QString title;
  };
  const std::vector<Case> cases{
      {"key refused, nothing shown", false, 1, {}, true, false, "Drovik didn't accept your API key"},
      {"server failing, nothing shown", false, 0, 500, true, false, "Couldn't load this project"},
      {"key refused beside a detail", true, 1, {}, false, true, ""},
      {"server failing beside a detail", true, 0, 500, false, true, ""},
  };
  for (const Case& c : cases) {
    store->close();
    // Lifts the previous row's server error before anything loads. Without this the third row's
    // first open would meet the 500 of the second.
    fake.before = {};
    if (c.loadFirst) awaitDone([&](auto done) { store->open(QStringLiteral("p1"), done); });
    // Set only after the first load, which would otherwise use up the refusal meant for the
    // refresh.
    fake.refuseNext = c.refuse;
    // The status is captured by value because the handler is called later, for requests made after
    // this line.
    if (c.status) fake.before = [s = *c.status](const RecordedRequest&) {
      return std::optional<FakeReply>(FakeReply{s, R"({"error":{"message":"down"}})"});
    };
    // With a detail on show the failure comes from a refresh, which should leave the page
    // standing. Otherwise it comes from the first open.
    if (c.loadFirst) awaitDone([&](auto done) { store->refreshDetail(false, done); });
    else awaitDone([&](auto done) { store->open(QStringLiteral("p1"), done); });
    QApplication::processEvents();
    ASSERT_TRUE(store->error()) << c.name;
    EXPECT_EQ(shown("projectStateView"), c.fullScreen) << c.name;
    EXPECT_EQ(shown("projectPage"), !c.fullScreen) << c.name;
    EXPECT_EQ(shown("projectBanner"), c.banner) << c.name;
    if (c.fullScreen) {
      QStringList texts;
      // Gathers the text of each label in the view, so the title may be in any of them but has to
      // be a label's whole text.
      for (const QLabel* l : screen->findChild<QWidget*>(QStringLiteral("projectStateView"))->findChildren<QLabel*>())
        texts << l->text();
      EXPECT_TRUE(texts.contains(c.title)) << c.name << " " << texts.join(" | ").toStdString();
    }
  }
  fake.before = {};
}

TEST_F(ProjectScreen, PostProductionStartsOnlyFromTheStatusesThatAllowIt) {
  struct Case { const char* status; bool enabled; };
  // "Failed" with a capital must not count as "failed": the status is matched exactly, and a
  // spelling outside the allowed ones keeps the button off.
  const std::vector<Case> cases{{"queued", false}, {"running", false}, {"Failed", false},
                                {"completed", true}, {"failed", true},   {"draft", true}};
  for (size_t i = 0; i < cases.size(); ++i)
    fake.addProject({}, {{"id", "p" + std::to_string(i)}, {"name", "Status"}, {"status", cases[i].status}}, scenes(1));
  fake.advance = false;
  open(QStringLiteral("p0"));
  for (size_t i = 0; i < cases.size(); ++i) {
    // The same screen goes from project to project, so the button has to follow the new status in
    // both directions.
    awaitDone([&](auto done) { store->open(QStringLiteral("p%1").arg(i), done); });
    QApplication::processEvents();
    EXPECT_EQ(screen->nextSteps()->startButton()->isEnabled(), cases[i].enabled) << cases[i].status;
  }
  // The last case is "draft", which leaves the button enabled. A disabled button ignores click(),
  // so a table ending in a refused status would leave the count at 0.
  screen->nextSteps()->startButton()->click();
  EXPECT_EQ(starts, 1);
}

}  // namespace
}  // namespace qv::test
