// The video-project store against the stateful fake with a test clock: the
// poll loop's back-off and when it refreshes, a 401 that halts it, stale list
// answers after a workspace switch, collapsed summary fetches, cancelled loads
// that publish nothing, and a send without an open project.

#include "ReelyardFixture.h"

#include "reelyard/DrovikFactoryStore.h"

#include <QTest>

namespace qv::test {
namespace {

// The poll loop's clock: waits are recorded and passed by hand.
struct TestClock {
  double now = 1000;
  std::vector<double> asked;
  std::function<void()> pending;
  std::weak_ptr<void> handle;

  DrovikFactoryStore::Clock clock() {
    return {[this] { return now; },
            [this](double seconds, std::function<void()> wake) -> std::shared_ptr<void> {
              asked.push_back(seconds);
              auto h = std::make_shared<int>(0);
              handle = h;
              pending = std::move(wake);
              return h;
            }};
  }
  // Lets the wait asked last pass; false when there is none or it was dropped.
  bool pass() {
    if (!pending || handle.expired()) return false;
    now += asked.back();
    auto wake = std::move(pending);
    pending = {};
    wake();
    return true;
  }
};

class FactoryStore : public ReelyardTest {
 protected:
  void open(DrovikFactoryStore& store, const QString& id) {
    awaitDone([&](auto done) { store.open(id, done); });
  }
  size_t detailReads(const QString& id) {
    return fake.requestsTo(QStringLiteral("GET"), QStringLiteral("/reelyard/projects/") + id).size();
  }
  // Lets the next wait pass and the refresh it may start finish.
  void passWait(DrovikFactoryStore& store) {
    const size_t before = clock.asked.size();
    ASSERT_TRUE(clock.pass());
    ASSERT_TRUE(pollUntil([&] { return clock.asked.size() > before; })) << "the loop didn't sleep again";
    (void)store;
  }
  TestClock clock;
};

TEST(FactoryStorePolling, TheIntervalDoublesPerFailureUpToTwoMinutes) {
  struct Case { int failures; double seconds; };
  for (const Case& c : {Case{0, 10}, Case{1, 20}, Case{2, 40}, Case{3, 80}, Case{4, 120}, Case{7, 120}, Case{-1, 10}})
    EXPECT_EQ(DrovikFactoryStore::pollInterval(c.failures), c.seconds) << c.failures;
}

TEST_F(FactoryStore, FailedRefreshesStretchEachNextWait) {
  fake.addProject({}, {{"id", "p1"}, {"status", "running"}});
  fake.advance = false;
  DrovikFactoryStore store(clock.clock());
  open(store, QStringLiteral("p1"));
  ASSERT_TRUE(store.detail());
  fake.before = [](const RecordedRequest& r) -> std::optional<FakeReply> {
    if (r.method == QLatin1String("GET")) return FakeReply{500, R"({"message":"down"})"};
    return std::nullopt;
  };
  store.poll();
  for (int i = 0; i < 5; ++i) passWait(store);
  EXPECT_EQ(clock.asked, (std::vector<double>{10, 20, 40, 80, 120, 120}));
  EXPECT_EQ(store.pollFailures(), 5);
  EXPECT_EQ(store.error(), "down");
  EXPECT_TRUE(store.detail());  // a failed refresh keeps what was shown
}

TEST_F(FactoryStore, OnlyABusyProjectOrARecentActionIsRefreshed) {
  fake.addProject({}, {{"id", "p1"}, {"status", "queued"}});
  DrovikFactoryStore store(clock.clock());
  open(store, QStringLiteral("p1"));  // the fake moves queued → running on this read
  store.poll();
  const size_t opened = detailReads(QStringLiteral("p1"));
  passWait(store);  // running: refreshed, now completed
  EXPECT_EQ(detailReads(QStringLiteral("p1")), opened + 1);
  EXPECT_EQ(store.detail()->project.status, "completed");
  passWait(store);  // completed, no action: left alone
  EXPECT_EQ(detailReads(QStringLiteral("p1")), opened + 1);

  // A start the service takes without changing the status opens a 120 s window.
  fake.before = [](const RecordedRequest& r) -> std::optional<FakeReply> {
    if (r.method == QLatin1String("POST")) return FakeReply{200, "{}"};
    return std::nullopt;
  };
  awaitDone([&](auto done) { store.startProject(done); });
  EXPECT_EQ(store.lastActionAt(), clock.now);
  const size_t started = detailReads(QStringLiteral("p1"));
  passWait(store);
  EXPECT_EQ(detailReads(QStringLiteral("p1")), started + 1);
  clock.now = *store.lastActionAt() + 110;  // the next wait ends at 120 s: outside
  passWait(store);
  EXPECT_EQ(detailReads(QStringLiteral("p1")), started + 1);
}

TEST_F(FactoryStore, ARefusedKeyHaltsPollingUntilAListLoadSucceeds) {
  fake.addProject({}, {{"id", "p1"}, {"status", "running"}});
  fake.advance = false;
  DrovikFactoryStore store(clock.clock());
  open(store, QStringLiteral("p1"));
  store.poll();
  fake.refuseNext = 1;
  passWait(store);
  EXPECT_TRUE(store.authRejected());
  EXPECT_TRUE(store.pollHalted());
  const size_t halted = fake.server.requests.size();
  passWait(store);
  passWait(store);
  EXPECT_EQ(fake.server.requests.size(), halted);
  awaitDone([&](auto done) { store.loadProjects(done); });
  EXPECT_FALSE(store.pollHalted());
  EXPECT_FALSE(store.authRejected());
  EXPECT_EQ(store.pollFailures(), 0);
  passWait(store);
  EXPECT_EQ(detailReads(QStringLiteral("p1")), 3u);
}

TEST_F(FactoryStore, ALateListOfTheOldWorkspaceIsDroppedAndOnlyTheNewestLoadEndsLoading) {
  fake.addProject(QStringLiteral("w1"), {{"id", "old"}});
  fake.addProject(QStringLiteral("w2"), {{"id", "new"}});
  fake.hold = [](const RecordedRequest& r) { return r.header("x-acting-workspace-id") == QLatin1String("w1"); };
  DrovikFactoryStore store(clock.clock());

  // Switched, reset and listed again: the new list shows, the old one never does.
  choose(QStringLiteral("w1"));
  store.loadProjects();
  ASSERT_TRUE(pollUntil([&] { return fake.server.requests.size() == 1; }));
  choose(QStringLiteral("w2"));
  store.reset();
  bool newDone = false;
  store.loadProjects([&] { newDone = true; });
  ASSERT_TRUE(pollUntil([&] { return newDone; }));
  EXPECT_FALSE(store.isLoadingList());
  ASSERT_EQ(store.projects().size(), 1u);
  bool lateDone = false;
  fake.released = true;
  // The held answer arrives now; it changes nothing.
  ASSERT_TRUE(pollUntil([&] { return fake.server.requests.size() == 2 && !store.isLoadingList(); }));
  QCoreApplication::processEvents();
  EXPECT_EQ(store.projects().front().id, "new");

  // Switched without a new load: the late answer is dropped but still ends loading.
  fake.released = false;
  choose(QStringLiteral("w1"));
  store.loadProjects([&] { lateDone = true; });
  ASSERT_TRUE(pollUntil([&] { return fake.server.requests.size() == 3; }));
  choose(QStringLiteral("w2"));
  EXPECT_TRUE(store.isLoadingList());
  fake.released = true;
  ASSERT_TRUE(pollUntil([&] { return lateDone; }));
  EXPECT_FALSE(store.isLoadingList());
  EXPECT_EQ(store.projects().front().id, "new");
  EXPECT_EQ(store.error(), std::nullopt);
}

TEST_F(FactoryStore, TwoSummaryAsksMakeOneFetch) {
  fake.addProject({}, {{"id", "p1"}}, Json::parse(R"([{"id":"a","durationSeconds":4},{"id":"b","durationSeconds":6}])"));
  fake.hold = [](const RecordedRequest&) { return true; };
  DrovikFactoryStore store(clock.clock());
  RYProject p;
  p.id = QStringLiteral("p1");
  EXPECT_EQ(store.summary(p), std::nullopt);
  int finished = 0;
  store.loadSummary(p, [&] { ++finished; });
  store.loadSummary(p, [&] { ++finished; });
  EXPECT_EQ(store.summaryInFlight().count(QStringLiteral("p1")), 1u);
  fake.released = true;
  ASSERT_TRUE(pollUntil([&] { return finished == 2 && store.summaryInFlight().empty(); }));
  EXPECT_EQ(detailReads(QStringLiteral("p1")), 1u);
  EXPECT_EQ(store.summary(p), (RYSummary{2, 10.0}));
  // A count the list carries is used as it is, without a fetch.
  RYProject counted;
  counted.id = QStringLiteral("p2");
  counted.sceneCount = 3;
  EXPECT_EQ(store.summary(counted), (RYSummary{3, std::nullopt}));
}

TEST_F(FactoryStore, CancelledLoadsPublishNothing) {
  fake.addProject({}, {{"id", "p1"}, {"status", "running"}});
  fake.advance = false;
  DrovikFactoryStore store(clock.clock());
  open(store, QStringLiteral("p1"));
  fake.hold = [](const RecordedRequest&) { return true; };

  bool listFinished = false;
  store.loadProjects([&] { listFinished = true; });
  ASSERT_TRUE(pollUntil([&] { return fake.server.requests.size() == 2; }));
  store.cancelListing();
  EXPECT_TRUE(listFinished);
  EXPECT_FALSE(store.isLoadingList());

  store.poll();
  ASSERT_TRUE(clock.pass());
  ASSERT_TRUE(pollUntil([&] { return fake.server.requests.size() == 3; }));
  store.stopPolling();
  fake.released = true;
  QTest::qWait(100);  // the held answers come and go to clients that are gone
  EXPECT_EQ(store.error(), std::nullopt);
  EXPECT_EQ(store.pollFailures(), 0);
  EXPECT_FALSE(store.hasLoadedList());
  EXPECT_TRUE(store.projects().empty());
  EXPECT_EQ(clock.asked.size(), 1u);  // the loop slept no more
}

TEST_F(FactoryStore, SendingWithoutAnOpenProjectFailsWithItsSentence) {
  DrovikFactoryStore store(clock.clock());
  RYFootage footage{dir.filePath(QStringLiteral("movie.mp4")), QStringLiteral("movie.mp4"), QDateTime(), std::nullopt};
  std::optional<std::optional<ServiceError>> outcome;
  store.send(footage, RYTarget::project(), 0, {}, [&](std::optional<ServiceError> e) { outcome = e; });
  ASSERT_TRUE(pollUntil([&] { return outcome.has_value(); }));
  ASSERT_TRUE(*outcome);
  EXPECT_EQ((*outcome)->message, "This project isn't open any more. Open it and send the footage again.");
  EXPECT_TRUE(fake.server.requests.empty());
}

TEST_F(FactoryStore, ADetailForAProjectNoLongerOpenIsDropped) {
  fake.addProject({}, {{"id", "p1"}});
  fake.addProject({}, {{"id", "p2"}});
  DrovikFactoryStore store(clock.clock());
  open(store, QStringLiteral("p1"));
  fake.hold = [](const RecordedRequest&) { return true; };
  std::optional<bool> result;
  store.refreshDetail(false, [&](bool ok) { result = ok; });
  store.close();
  fake.before = [](const RecordedRequest&) -> std::optional<FakeReply> { return FakeReply{500, R"({"message":"x"})"}; };
  fake.released = true;
  ASSERT_TRUE(pollUntil([&] { return result.has_value(); }));
  EXPECT_FALSE(*result);
  EXPECT_EQ(store.error(), std::nullopt);
  EXPECT_EQ(store.detail(), std::nullopt);
  EXPECT_FALSE(store.isLoadingDetail());
}

}  // namespace
}  // namespace qv::test
