// The video-project client against the stateful fake: one retry after a
// conflict with the revision read back and a new key, error codes turned into
// sentences, the whole source list sent with a new source, escaped ids, list
// shapes, and a pinned client that keeps its workspace while the choice moves.

#include "ReelyardFixture.h"

#include "reelyard/DrovikFactoryClient.h"

namespace qv::test {
namespace {

// A QUuid printed with braces would have 38 characters, so 36 means the bare hyphenated form.
// Comparing with toUpper() rejects lowercase hex digits, and QUuid(s) is null for malformed text
// as well as for the all-zero id, so both fail.
bool isUpperUuid(const Json& v) {
  if (!v.is_string()) return false;
  const QString s = QString::fromStdString(v.get<std::string>());
  return s.size() == 36 && s == s.toUpper() && !QUuid(s).isNull();
}

// The tests act on a copy of a project read through a real client. The copy keeps the revision of
// that read, so whatever the fake changes afterwards makes it stale, which is how the conflicts
// below come about.
class FactoryClient : public ReelyardTest {
 protected:
  // A failed read is reported but doesn't stop the test: the caller then goes on with an empty
  // RYProject, so later failures in the same test may only follow from this one.
  RYProject fetched(const QString& id) {
    DrovikFactoryClient client(std::nullopt);
    auto d = await<RYProjectDetail>([&](auto done) { client.project(id, done); });
    EXPECT_FALSE(failureOf(d)) << failureOf(d).value_or(ServiceError{}).message.toStdString();
    return std::holds_alternative<RYProjectDetail>(d) ? std::get<RYProjectDetail>(d).project : RYProject{};
  }
};

TEST_F(FactoryClient, AConflictIsRetriedOnceWithTheRevisionReadBackAndANewKey) {
  fake.addProject({}, {{"id", "p1"}, {"name", "Launch"}, {"status", "paused"}});
  const RYProject p = fetched(QStringLiteral("p1"));
  fake.bumpRevision(QStringLiteral("p1"));  // someone else changed it meanwhile

  DrovikFactoryClient client(std::nullopt);
  // start() chooses its action from the status in the copy it is given: "paused" makes it a
  // resume, which is why the posts are looked for under /resume.
  EXPECT_FALSE(failureOf(await<Done>([&](auto done) { client.start(p, done); })));
  const auto posts = fake.requestsTo(QStringLiteral("POST"), QStringLiteral("/reelyard/projects/p1/resume"));
  ASSERT_EQ(posts.size(), 2u);
  const Json first = bodyOf(posts[0]), second = bodyOf(posts[1]);
  // The first attempt carries the revision of the stale copy, 1. The bump made it 2, so the fake
  // refuses that attempt, and the second must carry the 2 read back in between.
  EXPECT_EQ(first["expectedRevision"], 1);
  EXPECT_EQ(second["expectedRevision"], 2);
  EXPECT_EQ(second["action"], "resume");
  EXPECT_EQ(second["projectId"], "p1");
  EXPECT_TRUE(isUpperUuid(first["idempotencyKey"]) && isUpperUuid(second["idempotencyKey"]));
  // The retry has a different body, so it needs its own key: under the first one a service could
  // take it for a repeat of the refused request.
  EXPECT_NE(first["idempotencyKey"], second["idempotencyKey"]);
  // Two posts but one applied change: the refused attempt left no trace in the project.
  ASSERT_EQ(fake.applied.size(), 1u);
  EXPECT_EQ(fake.project(QStringLiteral("p1"))->at("project")["status"], "queued");
}

// Each case answers every POST with the same failure, so a retry fails as well and the number of
// attempts shows whether the client tried again.
TEST_F(FactoryClient, FailuresAreRetriedOrPassedOnByTheirCodes) {
  fake.addProject({}, {{"id", "p1"}, {"status", "draft"}});
  const RYProject p = fetched(QStringLiteral("p1"));
  struct Case {
    int status;
    const char* message;
    size_t attempts;
    QString sentence;
  };
  const QString changed = QStringLiteral("This project changed on Drovik in the meantime. Refresh and try again.");
  // Whether to retry and which sentence to show are separate decisions. A retry ignores case,
  // status and trailing text: "Revision_Conflict: the scene moved" with a 500 is tried twice,
  // while "invalid_state" with a 409 is tried once. A sentence needs the exact code, so
  // "Invalid_State" and the longer conflict text reach the user unchanged.
  const std::vector<Case> cases = {
      {409, "revision_conflict", 2, changed},
      {409, "idempotency_conflict", 2, changed},
      {409, "invalid_state", 1, QStringLiteral("The project can't do that in its current state.")},
      {409, "Invalid_State", 1, QStringLiteral("Invalid_State")},
      {500, "Revision_Conflict: the scene moved", 2, QStringLiteral("Revision_Conflict: the scene moved")},
      {403, "forbidden", 1, QStringLiteral("This Drovik account can't change that project.")},
      {402, "insufficient_credits", 1, QStringLiteral("Not enough Drovik credits to start post-production.")},
      {500, "budget_exceeded", 1, QStringLiteral("This project is over its Drovik credit budget.")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    // Only POSTs are answered here. Returning nullopt leaves the GET to the fake itself, so the
    // revision read before a retry succeeds.
    fake.before = [&](const RecordedRequest& r) -> std::optional<FakeReply> {
      if (r.method != QLatin1String("POST")) return std::nullopt;
      // The message is pasted into the JSON unescaped, so a case's text must hold no quotes or
      // backslashes.
      return FakeReply{c.status, QByteArray(R"({"message":")") + c.message + "\"}"};
    };
    // Clearing here keeps the counts per case, and keeps the read made by fetched() out of the
    // first one.
    fake.server.requests.clear();
    DrovikFactoryClient client(std::nullopt);
    const auto e = failureOf(await<Done>([&](auto done) { client.start(p, done); }));
    ASSERT_TRUE(e);
    EXPECT_EQ(e->message, c.sentence);
    EXPECT_EQ(e->status, c.status);
    EXPECT_EQ(fake.requestsTo(QStringLiteral("POST"), QStringLiteral("/reelyard/")).size(), c.attempts);
    // A retry reads the revision first.
    EXPECT_EQ(fake.requestsTo(QStringLiteral("GET"), QStringLiteral("/reelyard/")).size(), c.attempts - 1);
  }
}

// The patch carries the whole list, not just the addition, so the sources already there have to be
// sent back exactly as they were read, including fields the client has no use for, such as
// "extra".
TEST_F(FactoryClient, ANewSourceFollowsTheSourcesReadBackAndAnUnreadableListSendsNothing) {
  const Json sources = Json::parse(R"([{"id":"s1","kind":"text","text":"Brief","extra":{"kept":true}},
                                      {"id":"s2","kind":"video","url":"https://m/1.mp4"}])");
  fake.addProject({}, {{"id", "p1"}, {"settings", {{"sources", sources}}}});
  const RYProject p = fetched(QStringLiteral("p1"));
  DrovikFactoryClient client(std::nullopt);
  EXPECT_FALSE(failureOf(await<Done>([&](auto done) {
    client.addSource(p, QStringLiteral("https://m/new.mp4"), QStringLiteral("Launch · Take 1"), 12.5, done);
  })));
  const auto patches = fake.requestsTo(QStringLiteral("PATCH"), QStringLiteral("/reelyard/projects/p1"));
  ASSERT_EQ(patches.size(), 1u);
  const Json body = bodyOf(patches[0]);
  const Json& sent = body["patch"]["settings"]["sources"];
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_EQ(sent[0], sources[0]);
  EXPECT_EQ(sent[1], sources[1]);
  EXPECT_EQ(sent[2]["kind"], "video");
  EXPECT_EQ(sent[2]["url"], "https://m/new.mp4");
  EXPECT_EQ(sent[2]["name"], "Launch · Take 1");
  EXPECT_EQ(sent[2]["durationSeconds"], 12.5);
  EXPECT_TRUE(isUpperUuid(sent[2]["id"]));
  // The source's id and the request's key are both fresh UUIDs, but must not be the same one.
  EXPECT_NE(sent[2]["id"], body["idempotencyKey"]);
  EXPECT_EQ(body["expectedRevision"], 1);

  // One value is no list at all, the other a list with an entry that isn't an object. The copy p
  // was fetched while the list was still readable, so the failure shows that addSource reads the
  // list again. Sending only the readable part would leave sources out of the list.
  for (const char* unreadable : {R"("oops")", R"([{"id":"s1"}, 7])"}) {
    fake.project(QStringLiteral("p1"))->at("project")["settings"]["sources"] = Json::parse(unreadable);
    fake.server.requests.clear();
    const auto e = failureOf(await<Done>([&](auto done) {
      client.addSource(p, QStringLiteral("https://m/x.mp4"), QStringLiteral("x"), 1, done);
    }));
    ASSERT_TRUE(e) << unreadable;
    EXPECT_EQ(e->message, "Drovik returned a project this app can't read.");
    EXPECT_TRUE(fake.requestsTo(QStringLiteral("PATCH"), QStringLiteral("/")).empty()) << unreadable;
  }
}

// Left unescaped, the "/" in "a/b?c#d" would start another path segment, the "?" a query and the
// "#" a fragment.
TEST_F(FactoryClient, IdsGoIntoPathsAsOneEscapedSegmentAndUnusableOnesAreRefused) {
  fake.addProject({}, {{"id", "a/b?c#d"}, {"name", "Odd"}}, Json::parse(R"([{"id":"s/1","position":1}])"));
  const RYProject p = fetched(QStringLiteral("a/b?c#d"));
  EXPECT_EQ(p.name, "Odd");
  DrovikFactoryClient client(std::nullopt);
  EXPECT_FALSE(failureOf(await<Done>([&](auto done) {
    client.updateScene(p, QStringLiteral("s/1"), QStringLiteral("https://m/t.mov"), 3, done);
  })));
  const auto posts = fake.requestsTo(QStringLiteral("POST"), QStringLiteral("/reelyard/projects/"));
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(posts[0].target, "/v1/reelyard/projects/a%2Fb%3Fc%23d/update_scene");
  const Json body = bodyOf(posts[0]);
  // In the body an id is plain JSON text, so it stays unescaped.
  EXPECT_EQ(body["sceneId"], "s/1");
  EXPECT_EQ(body["patch"], Json::parse(R"({"kind":"recorded","assets":[{"kind":"recorded","url":"https://m/t.mov",
                                           "durationSeconds":3.0,"startSeconds":0}]})"));
  // The comparison above can't tell 0 from 0.0, since Json numbers compare by value; the integer
  // form needs a check of its own.
  EXPECT_TRUE(body["patch"]["assets"][0]["startSeconds"].is_number_integer());

  fake.server.requests.clear();
  // Escaping can't help these: an empty id leaves no segment, and "." and ".." have nothing to
  // escape but are resolved as steps within the path, so the request would go to another address.
  for (const char* bad : {"", ".", ".."}) {
    RYProject unusable = p;
    unusable.id = QString::fromLatin1(bad);
    const auto e = failureOf(await<Done>([&](auto done) { client.start(unusable, done); }));
    ASSERT_TRUE(e) << bad;
    EXPECT_EQ(e->message, DrovikFactoryClient::unusableID());
    EXPECT_TRUE(failureOf(await<RYProjectDetail>([&](auto done) { client.project(unusable.id, done); })));
  }
  // The refusal comes before any traffic, for the read as well as for the change.
  EXPECT_TRUE(fake.server.requests.empty());
}

// The bumped revision makes start() take three requests, and the choice moves while the first is
// held. A client that looked the choice up for each request would send the other two to w2.
TEST_F(FactoryClient, APinnedClientKeepsItsWorkspaceWhenTheChoiceChangesMidRequest) {
  fake.addProject(QStringLiteral("w1"), {{"id", "p1"}, {"status", "failed"}});
  choose(QStringLiteral("w1"));
  auto pinned = DrovikFactoryClient::forChosenWorkspace();
  const auto d = await<RYProjectDetail>([&](auto done) { pinned->project(QStringLiteral("p1"), done); });
  ASSERT_FALSE(failureOf(d));
  const RYProject p = std::get<RYProjectDetail>(d).project;
  fake.bumpRevision(QStringLiteral("p1"));
  fake.hold = [](const RecordedRequest& r) { return r.method == QLatin1String("POST"); };
  fake.server.requests.clear();
  std::optional<ServiceOutcome<Done>> outcome;
  // await() would block until the end, so the callback stores the outcome and the test can act in
  // between.
  pinned->start(p, [&](ServiceOutcome<Done> o) { outcome = o; });
  // The first attempt must have reached the fake before the choice moves, or the switch wouldn't
  // fall within the request.
  ASSERT_TRUE(pollUntil([&] { return fake.server.requests.size() == 1; }));
  choose(QStringLiteral("w2"));  // the user picks another workspace while the first attempt waits
  fake.released = true;
  ASSERT_TRUE(pollUntil([&] { return outcome.has_value(); }));
  EXPECT_FALSE(failureOf(*outcome));
  ASSERT_EQ(fake.server.requests.size(), 3u);  // the conflict, the revision read, the retry
  for (const RecordedRequest& r : fake.server.requests) EXPECT_EQ(r.header("x-acting-workspace-id"), "w1") << r.target.toStdString();

  // A client pinned to nothing, or to blanks, sends no workspace at all.
  for (const std::optional<QString>& none : {std::optional<QString>(), std::optional<QString>(QStringLiteral(" \n"))}) {
    fake.server.requests.clear();
    DrovikFactoryClient client(none);
    // Only the request's headers matter here, so the answer is ignored.
    await<QByteArray>([&](auto done) { client.send("GET", QStringLiteral("/reelyard/projects"), std::nullopt, done); });
    ASSERT_EQ(fake.server.requests.size(), 1u);
    EXPECT_FALSE(fake.server.requests[0].hasHeader("x-acting-workspace-id"));
  }
}

// These functions take bytes or an error and need no server, hence a plain TEST without the
// fixture.
TEST(FactoryAnswers, ListShapesRevisionReadsAndRefusals) {
  struct ListCase { const char* body; std::optional<QStringList> ids; QString failure; };
  const QString unexpected = QStringLiteral("Drovik returned an unexpected project list.");
  // A list may stand bare or under a key. A key whose value isn't an array is passed over, so
  // "projects":"no" gives way to "data", which comes before "items". Entries without an id are
  // dropped. An empty "projects" is a valid empty list, whereas an object with no known key is a
  // failure, marked here by ids being nullopt.
  for (const ListCase& c : {ListCase{R"([{"id":"a"},{"name":"no id"},{"id":"c"}])", QStringList{"a", "c"}, {}},
                            ListCase{R"({"items":[{"id":"i"}]})", QStringList{"i"}, {}},
                            ListCase{R"({"projects":"no","data":[{"id":"d"}],"items":[{"id":"i"}]})", QStringList{"d"}, {}},
                            ListCase{R"({"projects":[]})", QStringList{}, {}},
                            ListCase{R"({"other":[]})", std::nullopt, unexpected}}) {
    const auto listed = DrovikFactoryClient::projects(QByteArray(c.body));
    if (c.ids) {
      ASSERT_TRUE(std::holds_alternative<std::vector<RYProject>>(listed)) << c.body;
      QStringList ids;
      for (const RYProject& p : std::get<std::vector<RYProject>>(listed)) ids << p.id;
      EXPECT_EQ(ids, *c.ids) << c.body;
    } else {
      ASSERT_TRUE(failureOf(listed)) << c.body;
      EXPECT_EQ(failureOf(listed)->message, c.failure);
    }
  }
  // Valid JSON, but neither an array nor an object.
  EXPECT_TRUE(failureOf(DrovikFactoryClient::projects("\"text\"")));

  struct RevisionCase { const char* body; int64_t revision; std::optional<size_t> sources; };
  // The 5 passed in below is the fallback, returned when the body holds no integer revision: "3"
  // and 3.5 both give 5. Sources are judged separately: absent ones count as an empty list (0),
  // while a value that isn't a list, or a body that isn't an object, gives nullopt. The last case
  // therefore keeps revision 4 yet has no sources.
  for (const RevisionCase& c :
       {RevisionCase{R"({"project":{"revision":12,"settings":{"sources":[{"id":"a"},{"id":"b"}]}}})", 12, 2},
        RevisionCase{R"({"revision":3})", 3, 0}, RevisionCase{R"({"revision":"3"})", 5, 0},
        RevisionCase{R"({"revision":3.5})", 5, 0}, RevisionCase{R"({"project":{"revision":4,"settings":{}}})", 4, 0},
        RevisionCase{R"([1,2])", 5, std::nullopt}, RevisionCase{"not json", 5, std::nullopt},
        RevisionCase{R"({"project":{"revision":4,"settings":{"sources":{"a":1}}}})", 4, std::nullopt}}) {
    const auto r = DrovikFactoryClient::revisionFrom(QByteArray(c.body), 5);
    EXPECT_EQ(r.revision, c.revision) << c.body;
    EXPECT_EQ(r.sources ? std::optional<size_t>(r.sources->size()) : std::nullopt, c.sources) << c.body;
  }

  // Only a 401 counts: a 403 is a refusal of another kind, and an error without a status never
  // qualifies.
  EXPECT_TRUE(DrovikFactoryClient::isUnauthorized(ServiceError{QStringLiteral("x"), 401}));
  EXPECT_FALSE(DrovikFactoryClient::isUnauthorized(ServiceError{QStringLiteral("x"), std::nullopt}));
  EXPECT_FALSE(DrovikFactoryClient::isUnauthorized(ServiceError{QStringLiteral("x"), 403}));
}

TEST_F(FactoryClient, ADetailWithoutAProjectIsUnreadable) {
  fake.before = [](const RecordedRequest&) -> std::optional<FakeReply> {
    return FakeReply{200, R"({"scenes":[]})"};
  };
  DrovikFactoryClient client(std::nullopt);
  const auto e = failureOf(await<RYProjectDetail>([&](auto done) { client.project(QStringLiteral("p"), done); }));
  ASSERT_TRUE(e);
  EXPECT_EQ(e->message, "Drovik returned a project this app can't read.");
  // The request itself succeeded with a 200, so the error carries no HTTP status; the fault lies
  // in the body.
  EXPECT_EQ(e->status, std::nullopt);
}

}  // namespace
}  // namespace qv::test
