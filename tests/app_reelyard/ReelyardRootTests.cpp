// The video-project section's root and browser offscreen over the real store
// and Drovik service, against the fake video-project service on 127.0.0.1:
// which screen shows, what is listed when, workspace switches, polling after a
// project closes, the two confirmations, the browser's panels and banners, and
// the lazily made cards' summary fetches.

#include "ReelyardFixture.h"

#include "app/drovik/DrovikWorkspacePicker.h"
#include "app/root/RootView.h"
#include "app/reelyard/DrovikFactoryView.h"
#include "app/reelyard/RYBanner.h"
#include "app/reelyard/RYBrowser.h"
#include "app/reelyard/RYCardGrid.h"
#include "app/reelyard/RYChip.h"
#include "app/reelyard/RYProjectCard.h"
#include "app/reelyard/RYStateView.h"
#include "app/reelyard/ReelyardProjectScreen.h"
#include "app/reelyard/StudioHandOver.h"
#include "app/settings/SettingsOpener.h"
#include "drovik/DrovikService.h"
#include "engine/StudioEngine.h"
#include "model/SettingsPage.h"
#include "presenter/Teleprompter.h"
#include "reelyard/RYSite.h"
#include "support/QuietEngine.h"

#include <QComboBox>
#include <QLineEdit>
#include <QToolButton>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <set>

namespace qv::test {
namespace {

using namespace std::chrono_literals;
using Json = nlohmann::ordered_json;

// Waits handed to the store, woken by the test; a dropped handle cancels its wait.
struct TestClock {
  // Holds only a weak pointer, so the clock does not keep a wait alive: once the store lets go of
  // its handle, `alive` expires and the wait counts as cancelled.
  struct Wait {
    std::weak_ptr<bool> alive;
    std::function<void()> wake;
  };
  std::vector<Wait> waits;
  // Time stands still at 1000 and the requested delay is ignored; a wait ends only through
  // wakeAll(). The second function captures this, so the clock has to outlive the store that was
  // given it.
  DrovikFactoryStore::Clock clock() {
    return {[] { return 1000.0; },
            [this](double, std::function<void()> wake) -> std::shared_ptr<void> {
              auto alive = std::make_shared<bool>(true);
              waits.push_back({alive, std::move(wake)});
              return alive;
            }};
  }
  // Wakes every wait still wanted; answers how many.
  int wakeAll() {
    // The list is swapped out first because a wake may ask for its next wait at once. That one
    // lands in the emptied `waits` and is left for the next call, so a poll that rearms itself
    // runs once per wakeAll() rather than forever, and the loop's vector never changes under it.
    std::vector<Wait> now;
    now.swap(waits);
    int woken = 0;
    // Each handle is tested just before its turn, so a wait cancelled by an earlier wake in the
    // same round is skipped and not counted.
    for (Wait& w : now)
      if (!w.alive.expired()) {
        ++woken;
        w.wake();
      }
    return woken;
  }
};

QPushButton* buttonTitled(QWidget* in, const QString& title) {
  // Searches all descendants, matches the whole title exactly and answers the first hit, or null
  // if there is none. `in` must not be null.
  for (QPushButton* b : in->findChildren<QPushButton*>())
    if (b->text() == title) return b;
  return nullptr;
}

// Sets up a connected key, a quiet engine and a view driven by the hand-woken clock. Tests shape
// the fake service first, then call show(), then poll on the store or on the recorded requests.
class ReelyardRoot : public ReelyardTest {
 protected:
  void SetUp() override {
    ReelyardTest::SetUp();
    // `workspaces` is read afresh for each request, so a test can change the list before it makes
    // the service load again. Other paths return nullopt and are left to the fake's own answers.
    // Assigning `before` in a test replaces this whole hook, including the workspace and account
    // answers.
    fake.before = [this](const RecordedRequest& r) -> std::optional<FakeReply> {
      if (r.path() == QLatin1String("/v1/workspaces")) return FakeReply{200, workspaces};
      if (r.path() == QLatin1String("/v1/accounts")) return FakeReply{200, "[]"};
      return std::nullopt;
    };
    engine = makeQuietEngine();
    engine->setTeleprompter(std::make_unique<Teleprompter>(
        [this] { return &engine->settings(); }, [this] { return Teleprompter::Panel{[this] { ++prompterShown; }, [] {}}; }));
    // Comes last because connecting makes the service load, and the hook above has to be in place
    // to answer.
    connectKey();
  }
  void TearDown() override {
    // The view goes first: it was built from the engine's parts and its store uses `clock`.
    // Members are destroyed in reverse order, so without this reset the clock would be gone before
    // the view.
    root.reset();
    engine.reset();
  }
  void connectKey() {
    bool done = false;
    DrovikService::shared().connectKey(QString::fromLatin1(FakeReelyard::key), [&] { done = true; });
    // Waits for the callback and for the loading to end, so a test starts with no service load of
    // its own still running.
    ASSERT_TRUE(pollUntil([&] { return done && !DrovikService::shared().isLoading(); }));
  }
  DrovikFactoryView& show() {
    // Each call replaces the former view, so a reference returned earlier is dead afterwards. The
    // fixed size below decides how many cards fit, which the viewport test relies on.
    root = std::make_unique<DrovikFactoryView>(studioSideOf(*engine), [](const TakeSummary&) {}, nullptr, clock.clock());
    root->resize(1100, 760);
    root->show();
    return *root;
  }
  // Asking for the projects path also finds the requests for single projects below it, so those
  // are taken off: four matches of which three are details make one listing.
  std::size_t lists() const { return fake.requestsTo(QStringLiteral("GET"), QStringLiteral("/reelyard/projects")).size() -
                                     detailRequests().size(); }
  std::vector<RecordedRequest> detailRequests(const QString& id = {}) const {
    std::vector<RecordedRequest> out;
    // Tells paths apart by counting slashes: /v1/reelyard/projects/p1 has four and is a detail,
    // while a path such as /v1/reelyard/projects/p1/start has five and is left out. An empty id
    // gives the details of all projects.
    for (const RecordedRequest& r : fake.requestsTo(QStringLiteral("GET"), QStringLiteral("/reelyard/projects/") + id))
      if (r.path().count(u'/') == 4) out.push_back(r);
    return out;
  }
  bool listed() { return pollUntil([&] { return root->store().hasLoadedList() && !root->store().isLoadingList(); }); }
  // Ids are the prefix and a number, so a test can tell from an id where a project belongs. The
  // single scene of 30 seconds gives each summary a length for its card's chip to show.
  void addProjects(const QString& workspace, int count, const QString& prefix) {
    for (int i = 0; i < count; ++i)
      fake.addProject(workspace, {{"id", (prefix + QString::number(i)).toStdString()},
                                  {"name", (prefix + QStringLiteral(" project ") + QString::number(i)).toStdString()},
                                  {"status", "draft"}},
                      Json::parse(R"([{"id":"s1","position":1,"durationSeconds":30}])"));
  }

  QByteArray workspaces = R"({"workspaces":[]})";
  std::unique_ptr<StudioEngine> engine;
  std::unique_ptr<DrovikFactoryView> root;
  TestClock clock;
  int prompterShown = 0;
};

TEST_F(ReelyardRoot, WithoutAKeyOnlyThePanelShowsAndAKeyAddedListsAtOnce) {
  DrovikService::shared().disconnectKey();
  // Counted after the key is removed, because the fixture's own connecting has already made
  // requests.
  const std::size_t before = fake.server.requests.size();
  DrovikFactoryView& view = show();
  // Gives an unwanted request time to arrive before the count is compared.
  QTest::qWait(200);
  EXPECT_EQ(view.screen(), DrovikFactoryView::Screen::notConnected);
  EXPECT_EQ(fake.server.requests.size(), before) << "nothing is asked without a key";
  EXPECT_FALSE(view.store().isPolling());
  EXPECT_TRUE(DrovikFactoryView::siteButtonTitle().contains(drovikSiteURL().host()));

  // "Open Drovik Settings" stores the publishing page before the window comes.
  UserDefaults::standard().setString(settingsPageKey, QStringLiteral("recording"));
  std::optional<QString> pageWhenOpened;
  // Reads the setting at the moment the window is asked for, so the check fails if the page is
  // stored only afterwards. It starts as "recording", so "social" can only have come from the
  // click.
  setSettingsOpener([&] { pageWhenOpened = UserDefaults::standard().string(settingsPageKey); });
  buttonTitled(view.notConnectedPanel(), QStringLiteral("Open Drovik Settings"))->click();
  EXPECT_EQ(pageWhenOpened, QStringLiteral("social"));
  // The opener refers to a local variable and must not outlive this test.
  setSettingsOpener({});

  DrovikService::shared().connectKey(QString::fromLatin1(FakeReelyard::key));
  // No polling here: the screen, the listing and the polling must all have switched by the time
  // connectKey returns.
  EXPECT_EQ(view.screen(), DrovikFactoryView::Screen::browser);
  EXPECT_TRUE(view.store().isLoadingList()) << "the listing starts at once";
  EXPECT_TRUE(view.store().isPolling());
  EXPECT_TRUE(pollUntil([&] { return lists() == 1; }));
}

TEST_F(ReelyardRoot, AWorkspaceSwitchMidListingEmptiesTheBrowserAndListsTheNewWorkspace) {
  // The fixture connected with no workspaces, so the new list is set before a workspace is
  // selected and the service loads again.
  workspaces = R"({"workspaces":[{"id":"w1","name":"Team"},{"id":"w2","name":"Home"}]})";
  addProjects(QStringLiteral("w1"), 20, QStringLiteral("team"));
  addProjects(QStringLiteral("w2"), 20, QStringLiteral("home"));
  DrovikService::shared().selectWorkspace(QStringLiteral("w1"));
  ASSERT_TRUE(pollUntil([] { return !DrovikService::shared().isLoading(); }));
  // Holds back only the first workspace's listing. The second one carries another header value and
  // is answered at once, which makes the answers arrive in the wrong order.
  fake.hold = [](const RecordedRequest& r) {
    return r.path() == QLatin1String("/v1/reelyard/projects") && r.header("x-acting-workspace-id") == QLatin1String("w1");
  };
  DrovikFactoryView& view = show();
  ASSERT_TRUE(pollUntil([&] { return lists() == 1; }));
  RYBrowser* browser = view.browser();
  ASSERT_NE(browser, nullptr);
  EXPECT_EQ(browser->content(), RYBrowser::Content::loading);

  DrovikService::shared().selectWorkspace(QStringLiteral("w2"));
  // Checked without waiting: the old workspace's projects must not stay on screen until the new
  // ones come.
  EXPECT_TRUE(view.store().projects().empty());
  EXPECT_EQ(view.browser()->content(), RYBrowser::Content::loading);
  ASSERT_TRUE(listed());
  EXPECT_EQ(fake.requestsTo(QStringLiteral("GET"), QStringLiteral("/reelyard/projects")).back().header("x-acting-workspace-id"),
            QStringLiteral("w2"));
  fake.released = true;  // the first workspace's answer comes late: dropped
  QTest::qWait(300);
  // Both workspaces hold 20 projects, so the number alone could not show a mix-up; the id prefix
  // checked next does.
  ASSERT_EQ(view.store().projects().size(), 20u);
  for (const RYProject& p : view.store().projects()) EXPECT_TRUE(p.id.startsWith(QLatin1String("home")));
  EXPECT_EQ(view.browser()->content(), RYBrowser::Content::grid);
  EXPECT_EQ(view.browser()->countText(), QStringLiteral("20 projects"));
  // Two workspaces: the compact picker is in the header, between the status and the count.
  const auto items = view.browser()->headerItems();
  ASSERT_EQ(items.size(), 6u);
  EXPECT_EQ(items[1], view.browser()->statusPicker());
  EXPECT_EQ(items[2], view.browser()->workspacePicker()->menu());
  EXPECT_EQ(items[3], view.browser()->countLabel());
}

TEST_F(ReelyardRoot, OpeningAndClosingAProjectRestartsListingAndTheOldPollAsksNothing) {
  fake.addProject({}, {{"id", "p1"}, {"name", "Busy"}, {"status", "running"}});
  fake.advance = false;
  DrovikFactoryView& view = show();
  ASSERT_TRUE(listed());
  ASSERT_EQ(view.browser()->content(), RYBrowser::Content::grid);
  // The browser has one workspace and none chosen: no picker in its header.
  EXPECT_EQ(view.browser()->headerItems().size(), 5u);
  view.browser()->openProject(view.store().projects().front());
  ASSERT_EQ(view.screen(), DrovikFactoryView::Screen::project);
  ASSERT_TRUE(pollUntil([&] { return view.store().detail().has_value(); }));
  EXPECT_EQ(view.projectScreen()->titleLabel()->text(), QStringLiteral("Busy"));
  // The listings are counted through the whole test: one on showing, a second on opening the
  // project and a third on coming back.
  EXPECT_TRUE(pollUntil([&] { return lists() == 2; })) << "opening lists again";
  // A card's summary and the opened project are fetched from the same path, so the number so far
  // is taken as the base instead of assuming one.
  const std::size_t details = detailRequests(QStringLiteral("p1")).size();
  clock.wakeAll();  // the project screen's poll refreshes the running project
  EXPECT_TRUE(pollUntil([&] { return detailRequests(QStringLiteral("p1")).size() == details + 1; }));

  view.projectScreen()->backButton()->click();
  ASSERT_EQ(view.screen(), DrovikFactoryView::Screen::browser);
  EXPECT_TRUE(pollUntil([&] { return lists() == 3; })) << "coming back lists again";
  // Leaving the project must have dropped its poll's handle, so this wakes only waits that are
  // still wanted. The detail count therefore has to stay as it was.
  clock.wakeAll();
  QTest::qWait(300);
  EXPECT_EQ(detailRequests(QStringLiteral("p1")).size(), details + 1) << "the closed project is not asked for";
}

TEST_F(ReelyardRoot, StartAsksFirstCancelPostsNothingAndStartingTwicePostsOnce) {
  fake.addProject({}, {{"id", "p1"}, {"name", "Draft"}, {"status", "draft"}});
  fake.advance = false;
  DrovikFactoryView& view = show();
  ASSERT_TRUE(listed());
  view.browser()->openProject(view.store().projects().front());
  ASSERT_TRUE(pollUntil([&] { return view.store().detail().has_value(); }));
  // Counts on each call, so the same lambda serves before and after the confirmations.
  const auto starts = [&] { return fake.requestsTo(QStringLiteral("POST"), QStringLiteral("/reelyard/projects/p1/start")).size(); };

  view.askToStart();
  ASSERT_NE(view.alert(), nullptr);
  EXPECT_EQ(view.alert()->text(), QStringLiteral("Start post-production?"));
  EXPECT_EQ(view.alert()->informativeText(),
            QStringLiteral("Drovik will process this project now. This may use your Drovik credits."));
  EXPECT_EQ(view.alert()->windowModality(), Qt::WindowModal);
  buttonTitled(view.alert(), QStringLiteral("Cancel"))->click();
  // A post takes a moment to reach the fake, so zero means something only after this wait.
  QTest::qWait(200);
  EXPECT_EQ(starts(), 0u);

  // Keeps the first start unanswered, so the second confirmation falls while the store is still
  // starting. Answered at once, the second round would not test the guard.
  fake.hold = [](const RecordedRequest& r) { return r.path().endsWith(QLatin1String("/start")); };
  for (int i = 0; i < 2; ++i) {
    // The alert of the previous round must be gone first, or askToStart() could meet it and the
    // click would land on the old one.
    ASSERT_TRUE(pollUntil([&] { return view.alert() == nullptr; }));
    view.askToStart();
    ASSERT_NE(view.alert(), nullptr);
    buttonTitled(view.alert(), QStringLiteral("Start"))->click();
    QTest::qWait(100);
  }
  fake.released = true;
  ASSERT_TRUE(pollUntil([&] { return !view.store().isStarting(); }));
  EXPECT_EQ(starts(), 1u);
}

TEST_F(ReelyardRoot, TheScriptQuestionReplacesKeepsOrCancels) {
  fake.addProject({}, {{"id", "p1"}, {"name", "Launch"}, {"status", "awaiting_input"}},
                  Json::parse(R"([{"id":"s1","position":1,"title":"Intro","narration":"Hello"}])"));
  DrovikFactoryView& view = show();
  ASSERT_TRUE(listed());
  view.browser()->openProject(view.store().projects().front());
  ASSERT_TRUE(pollUntil([&] { return view.store().detail().has_value(); }));
  // The script is built from the project's scenes: the position and title on one line, the
  // narration on the next.
  const QString script = QStringLiteral("1. Intro\nHello");
  const auto setText = [&](const QString& text) {
    StudioSettings s = engine->settings();
    s.teleprompterScript = text;
    engine->setSettings(s);
  };
  struct Case {
    const char* answer;
    QString expected;
    int shows;
  };
  // Replace and Keep Current both bring up the prompter and differ only in the text it holds.
  // Cancel changes nothing and shows nothing.
  const Case cases[] = {{"Replace", script, 1}, {"Keep Current", QStringLiteral("Mine"), 1}, {"Cancel", QStringLiteral("Mine"), 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    // Each round starts again from "Mine", since Replace has left the project's script in the
    // settings and the later rows expect "Mine" to survive.
    setText(QStringLiteral("Mine"));
    prompterShown = 0;
    view.store().sendScriptToPrompter(studioHandOver(engine->document(), engine->projects(), engine->teleprompter()));
    ASSERT_TRUE(pollUntil([&] { return view.alert() != nullptr; }));
    EXPECT_EQ(view.alert()->text(), QStringLiteral("Replace the teleprompter script?"));
    const QStringList titles = [&] {
      QStringList t;
      for (QAbstractButton* b : view.alert()->buttons()) t << b->text();
      return t;
    }();
    EXPECT_TRUE(titles.contains(QStringLiteral("Replace")) && titles.contains(QStringLiteral("Keep Current")) &&
                titles.contains(QStringLiteral("Cancel")));
    buttonTitled(view.alert(), QString::fromLatin1(c.answer))->click();
    ASSERT_TRUE(pollUntil([&] { return view.alert() == nullptr; }));
    EXPECT_EQ(engine->settings().teleprompterScript, c.expected);
    EXPECT_EQ(prompterShown, c.shows);
    // Whichever answer was given, the question has to be cleared from the store, or it would still
    // be pending for the next round.
    EXPECT_FALSE(view.store().scriptPrompt().has_value());
  }
}

TEST_F(ReelyardRoot, OneSendSheetIsUpPerFootageItemKeyedByItsFile) {
  DrovikFactoryView& view = show();
  int made = 0;
  // Stands in for the real sheet with a bare widget and counts how often one is made. It is named
  // after the item's file so it can be found below, and deletes itself on closing.
  view.setSendSheetMaker([&](DrovikFactoryStore&, const RYFootage& item, QWidget* parent) {
    ++made;
    auto* sheet = new QWidget(parent, Qt::Sheet);
    sheet->setObjectName(item.url);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    return sheet;
  });
  const RYFootage take{QStringLiteral("/takes/Take 1/program.mov"), QStringLiteral("Launch · Take 1"), {}, {}};
  RYFootage retitled = take;
  retitled.title = QStringLiteral("Another title");
  const RYFootage export_{QStringLiteral("/exports/cut.mp4"), QStringLiteral("cut.mp4"), {}, {}};
  view.presentSend(take);
  view.presentSend(retitled);  // the same file: the sheet already up stays
  EXPECT_EQ(made, 1);
  view.presentSend(export_);
  EXPECT_EQ(made, 2);
  QTest::qWait(100);  // the replaced sheet is gone by now
  // The first sheet has closed in the meantime. Its end must not clear the item, which by now
  // belongs to the second sheet.
  ASSERT_EQ(view.sendItem(), export_);
  QWidget* sheet = view.findChild<QWidget*>(export_.url);
  ASSERT_NE(sheet, nullptr);
  // Closing the sheet that is up must clear the item, so that the same footage can be sent again
  // later.
  sheet->close();
  EXPECT_TRUE(pollUntil([&] { return !view.sendItem().has_value(); }));
}

TEST_F(ReelyardRoot, TheBrowsersPanelsAndBannersFollowTheListing) {
  DrovikFactoryView& view = show();
  ASSERT_TRUE(listed());
  RYBrowser* browser = view.browser();
  EXPECT_EQ(browser->content(), RYBrowser::Content::empty);
  EXPECT_TRUE(browser->countLabel()->isHidden());

  fake.addProject({}, {{"id", "a"}, {"name", "Alpha"}, {"status", "draft"}, {"sceneCount", 2}});
  fake.addProject({}, {{"id", "b"}, {"name", "Beta"}, {"status", "completed"}, {"sceneCount", 1}});
  // The projects were added behind the view's back, so the empty panel stays until a listing is
  // asked for.
  browser->reload();
  ASSERT_TRUE(pollUntil([&] { return browser->content() == RYBrowser::Content::grid; }));
  // Matches neither Alpha nor Beta, so the count reads 0 of 2: the total still covers everything
  // listed, not just what is shown.
  browser->setQuery(QStringLiteral("zzz"));
  EXPECT_EQ(browser->content(), RYBrowser::Content::nothingMatches);
  EXPECT_EQ(browser->countText(), QStringLiteral("0 of 2 projects"));
  EXPECT_FALSE(browser->clearSearchButton()->isHidden());
  // Sets the status filter too, so that "Clear Filters" has both a search and a status to undo.
  // Otherwise the picker would be at index 0 anyway.
  browser->setFilter(RYStatusFilter::failed);
  buttonTitled(browser->shownPanel(), QStringLiteral("Clear Filters"))->click();
  EXPECT_EQ(browser->searchField()->text(), QString());
  EXPECT_EQ(browser->statusPicker()->currentIndex(), 0);
  EXPECT_EQ(browser->content(), RYBrowser::Content::grid);

  // A failed reload keeps the grid and shows a red banner; "Try Again" lists again.
  fake.before = [](const RecordedRequest& r) -> std::optional<FakeReply> {
    // The exact path makes only the listing fail; requests for single projects go on to the fake's
    // own answers.
    if (r.path() == QLatin1String("/v1/reelyard/projects")) return FakeReply{500, R"({"error":"boom"})"};
    return std::nullopt;
  };
  browser->reload();
  ASSERT_TRUE(pollUntil([&] { return browser->errorBanner() != nullptr; }));
  EXPECT_EQ(browser->content(), RYBrowser::Content::grid);
  EXPECT_NE(buttonTitled(browser->errorBanner(), QStringLiteral("Try Again")), nullptr);
  // Dismissing clears the store's error as well as the banner, so the banner does not come back
  // with the next update.
  browser->errorBanner()->dismissButton()->click();
  EXPECT_EQ(browser->errorBanner(), nullptr);
  EXPECT_FALSE(view.store().error().has_value());

  // A refused key: the banner offers the settings; with nothing listed the panel says so.
  fake.before = {};
  fake.refuseNext = 1;
  browser->reload();
  ASSERT_TRUE(pollUntil([&] { return browser->errorBanner() != nullptr; }));
  EXPECT_NE(buttonTitled(browser->errorBanner(), QStringLiteral("Open Drovik Settings")), nullptr);
  // With the list emptied there is no grid to keep, so the same refusal now fills the screen with
  // a panel instead of adding a banner. The refusal is set again for this second reload.
  view.store().reset();
  fake.refuseNext = 1;
  browser->reload();
  ASSERT_TRUE(pollUntil([&] { return browser->content() == RYBrowser::Content::failed; }));
  // The cast relies on the content being `failed`, which the line above has asserted.
  auto* panel = static_cast<RYStateView*>(browser->shownPanel());
  EXPECT_EQ(panel->titleLabel()->text(), QStringLiteral("Drovik didn't accept your API key"));
  EXPECT_NE(buttonTitled(panel, QStringLiteral("Try Again")), nullptr);
  EXPECT_NE(buttonTitled(panel, QStringLiteral("Open Drovik Settings")), nullptr);
}

TEST_F(ReelyardRoot, CardsAndTheirSummaryFetchesExistOnlyNearTheViewport) {
  addProjects({}, 200, QStringLiteral("p"));
  DrovikFactoryView& view = show();
  ASSERT_TRUE(listed());
  RYBrowser* browser = view.browser();
  RYCardGrid* grid = browser->grid();
  const RYCardGrid::Layout layout = grid->currentLayout();
  // Rounds up so that a part-filled last row counts: with 3 columns, (200 + 2) / 3 gives 67 rows.
  const int rows = (200 + layout.columns - 1) / layout.columns;
  const auto [first, last] = RYCardGrid::rowsNear(0, grid->viewport()->height(), layout, rows);
  // `last` is included, hence the + 1: rows 0 to 3 with 3 columns make 12 cards. The product is
  // exact because rows this near the top of 200 projects are full.
  const std::size_t expected = std::size_t(last - first + 1) * std::size_t(layout.columns);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(browser->cards().size(), expected);
  ASSERT_TRUE(pollUntil([&] { return view.store().summaryInFlight().empty(); }));
  // One request per card made and none for the projects further down, so the cost of a long list
  // follows the window's size.
  EXPECT_EQ(detailRequests().size(), expected) << "the cards in view and one row more";
  EXPECT_EQ(view.store().summaries().size(), expected);
  EXPECT_FALSE(browser->cards().front()->chip()->isHidden()) << "the fetched length shows";

  // Jumps straight to the end, so the rows passed over need no cards; the check below that fewer
  // than 200 exist depends on it.
  grid->verticalScrollBar()->setValue(grid->verticalScrollBar()->maximum());
  ASSERT_TRUE(pollUntil([&] { return view.store().summaryInFlight().empty(); }));
  EXPECT_GT(detailRequests().size(), expected);
  EXPECT_LT(browser->cards().size(), 200u);
  std::set<QString> asked;
  // insert() answers false for a path already in the set, so a project whose summary was fetched
  // before scrolling must not be fetched again after it.
  for (const RecordedRequest& r : detailRequests()) EXPECT_TRUE(asked.insert(r.path()).second) << "asked twice";

  // Cards made again while their fetches run fetch nothing more.
  grid->verticalScrollBar()->setValue(0);
  // Drops the summaries gathered so far; otherwise the cards would find them ready and ask for
  // nothing.
  view.store().reset();
  // Four slashes pick out requests for single projects, so the listing is still answered while all
  // the summaries stay in flight.
  fake.hold = [](const RecordedRequest& r) { return r.path().count(u'/') == 4; };
  const std::size_t start = detailRequests().size();
  browser->reload();
  ASSERT_TRUE(pollUntil([&] { return !view.store().summaryInFlight().empty(); }));
  // Changing the search and clearing it again makes the grid build its cards anew while the first
  // requests are still held. The store, not the card, has to remember what is already being
  // fetched.
  browser->setQuery(QStringLiteral("p1"));
  browser->setQuery(QString());
  // A loaded machine may take a while to ask; any second ask shows up meanwhile.
  pollUntil([&] { return detailRequests().size() - start >= expected; });
  // The poll ends as soon as enough requests are in; this extra wait lets a repeated one arrive
  // too.
  QTest::qWait(200);
  const auto again = detailRequests();
  std::set<QString> rebuilt;
  // Begins at `start` because the same projects were rightly fetched before the store was emptied.
  for (std::size_t i = start; i < again.size(); ++i)
    EXPECT_TRUE(rebuilt.insert(again[i].path()).second) << "asked twice while the first ask runs";
  EXPECT_GE(again.size() - start, expected);
  // Another key empties the store: the answers still on its way are dropped,
  // though the workspace is the same.
  view.store().reset();
  // Released only after the reset, so the held answers reach a store that no longer wants them.
  fake.released = true;
  ASSERT_TRUE(pollUntil([&] { return view.store().summaryInFlight().empty(); }));
  EXPECT_TRUE(view.store().summaries().empty());
  // So does a workspace switch.
  fake.released = false;
  // The hold is still set and `released` is false again, so the new cards' fetches stay open until
  // the switch below has happened.
  browser->reload();
  ASSERT_TRUE(pollUntil([&] { return !view.store().summaryInFlight().empty(); }));
  // The new list must be in place before the selection, so that the chosen workspace is in the
  // answer the service gets.
  workspaces = R"({"workspaces":[{"id":"elsewhere","name":"Elsewhere"}]})";
  DrovikService::shared().selectWorkspace(QStringLiteral("elsewhere"));
  // As with the reset, the answers come only after the switch, and an empty set of summaries shows
  // that none of them was kept.
  fake.released = true;
  ASSERT_TRUE(pollUntil([&] { return view.store().summaryInFlight().empty(); }));
  EXPECT_TRUE(view.store().summaries().empty());
}

}  // namespace
}  // namespace qv::test
