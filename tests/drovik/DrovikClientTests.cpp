// The Drovik client against the fake Drovik: headers, answers, error sentences,
// the schedule's bodies and where the API is.

#include "DrovikFixture.h"

#include "platform/InfoDictionary.h"

#include <QFile>
#include <QTimeZone>

namespace qv::test {
namespace {

using Json = nlohmann::ordered_json;

// The fixed sentences for 401 and 429 need a JSON object as the body. With an empty body, HTML or
// an array, the general sentence with the status is used. For 500 the answer's own text is shown,
// "message" before "error", and a value that isn't a string is passed over:
// {"message":7,"error":"second"} gives "second".
TEST(DrovikErrors, AnswersMapToTheirSentences) {
  const QString generic500 = QStringLiteral("Drovik returned an error (500).");
  struct Case { int status; const char* body; QString message; };
  const QString key401 = QStringLiteral("Drovik didn't accept the API key. Create a new one in Drovik under Account → API Keys.");
  const QString slow = QStringLiteral("Too many requests to Drovik right now. Try again in a minute.");
  for (const Case& c : {Case{401, R"({"message":"bad key"})", key401},
                        Case{401, "", QStringLiteral("Drovik returned an error (401).")},
                        Case{401, "<html>no</html>", QStringLiteral("Drovik returned an error (401).")},
                        Case{429, R"({"error":"slow down"})", slow},
                        Case{429, "[1,2]", QStringLiteral("Drovik returned an error (429).")},
                        Case{500, R"({"error":"database"})", QStringLiteral("database")},
                        Case{500, R"({"message":"first","error":"second"})", QStringLiteral("first")},
                        Case{500, R"({"message":7,"error":"second"})", QStringLiteral("second")},
                        Case{500, R"({"detail":"x"})", generic500}, Case{0, "", QStringLiteral("Drovik returned an error (0).")}}) {
    // The mapping needs only the body and the status, so no server takes part. The status is kept
    // in the error as it came, even 0.
    const ServiceError e = DrovikClient::apiError(QByteArray(c.body), c.status);
    EXPECT_EQ(e.message, c.message) << c.status << " " << c.body;
    EXPECT_EQ(e.status, c.status) << c.body;
  }
}

// Checks which workspace a request acts in: the pinned one if there is a pin, otherwise the stored
// choice, in both cases only when something is left after trimming.
TEST_F(DrovikTest, EveryRequestCarriesTheKeyAndTheActingWorkspaceAsPinned) {
  routes["/v1/accounts"] = [](const RecordedRequest&) { return json("[]"); };
  routes["/v1/workspaces"] = [](const RecordedRequest&) { return json(R"({"workspaces":[]})"); };
  struct Case {
    // Two levels of "none" matter here. No pin at all means the stored choice is read; a pin
    // holding nothing means no workspace, even though one is stored.
    std::optional<DrovikClient::Pin> pin;
    std::optional<QString> stored;
    std::optional<QString> header;  // none: no header
  };
  const std::vector<Case> cases = {
      {std::nullopt, QStringLiteral("ws-1"), QStringLiteral("ws-1")},
      {std::nullopt, QStringLiteral("  ws-2\n"), QStringLiteral("ws-2")},
      {std::nullopt, QStringLiteral(" \t "), std::nullopt},
      {std::nullopt, std::nullopt, std::nullopt},
      {DrovikClient::Pin(), QStringLiteral("ws-1"), std::nullopt},
      {DrovikClient::Pin(QStringLiteral("   ")), QStringLiteral("ws-1"), std::nullopt},
      {DrovikClient::Pin(QStringLiteral("ws-9")), QStringLiteral("ws-1"), QStringLiteral("ws-9")},
  };
  for (const Case& c : cases) {
    choose(c.stored);
    DrovikClient client(c.pin);
    // Requests pile up in the fake server, and the indexes 0 and 1 below count from this case's
    // first one.
    drovik.requests.clear();
    // Each call is awaited before the next is made, which fixes the order: accounts first,
    // workspaces second.
    await<std::vector<DrovikAccount>>([&](auto done) { client.accounts(done); });
    await<std::vector<DrovikWorkspace>>([&](auto done) { client.workspaces(done); });
    // Has to stop the test on failure, because the next lines index both requests.
    ASSERT_EQ(drovik.requests.size(), 2u);
    const RecordedRequest& accounts = drovik.requests[0];
    const std::string what = c.stored.value_or("none").toStdString();
    EXPECT_EQ(accounts.header("authorization"), "Bearer dk_test") << what;
    EXPECT_EQ(accounts.header("accept"), "application/json") << what;
    EXPECT_FALSE(accounts.hasHeader("content-type")) << what;
    // An absent header is checked apart from its value, so a header sent with empty text would
    // fail the cases that expect none.
    EXPECT_EQ(accounts.hasHeader("x-acting-workspace-id"), c.header.has_value()) << what;
    if (c.header) EXPECT_EQ(accounts.header("x-acting-workspace-id"), *c.header) << what;
    // The list of workspaces is the key's, never one workspace's.
    EXPECT_FALSE(drovik.requests[1].hasHeader("x-acting-workspace-id")) << what;
    EXPECT_EQ(drovik.requests[1].header("authorization"), "Bearer dk_test") << what;
  }

  // The stored choice is read at each request, not when the client was made.
  DrovikClient client;
  // The client already exists when the choice is stored, and the choice changes again between its
  // two calls. A value kept from construction or from the first request would fail the last check.
  choose(QStringLiteral("first"));
  await<std::vector<DrovikAccount>>([&](auto done) { client.accounts(done); });
  choose(QStringLiteral("second"));
  await<std::vector<DrovikAccount>>([&](auto done) { client.accounts(done); });
  EXPECT_EQ(drovik.requests.back().header("x-acting-workspace-id"), "second");
}

TEST_F(DrovikTest, NothingIsSentWithoutAKey) {
  // Saving an empty string takes the key away, so the three calls below must each end with the
  // same sentence.
  ASSERT_TRUE(Keychain::save(QString(), key()));
  DrovikClient client;
  const QString sentence = QStringLiteral("Add your Drovik API key in Settings → Social first.");
  EXPECT_EQ(messageOf(await<std::vector<DrovikAccount>>([&](auto done) { client.accounts(done); })), sentence);
  EXPECT_EQ(messageOf(await<std::vector<DrovikWorkspace>>([&](auto done) { client.workspaces(done); })), sentence);
  EXPECT_EQ(messageOf(await<Done>([&](auto done) { client.schedule("p", DrovikWhen::now, {}, {}, done); })), sentence);
  // The calls must fail before anything goes out, so not even a preparatory request may have been
  // recorded.
  EXPECT_TRUE(drovik.requests.empty());
}

// The list may be a bare array or sit under "data"; another wrapper such as "accounts" fails. A
// single account without a platform, or with a number for its username, fails the whole list
// instead of being left out.
TEST_F(DrovikTest, AccountsComeBareOrWrappedAndOneBadAccountSpoilsTheList) {
  struct Case { const char* body; int count; bool ok; };
  // The second account has an empty display name and a null status. Both are accepted, unlike a
  // member of the wrong type.
  const char* two = R"([{"id":"a1","platform":"youtube","username":"me","status":"active"},
                        {"id":"a2","platform":"tiktok","display_name":"","status":null}])";
  // Kept in a local that outlives the loop, because a case holds only a pointer into it.
  const std::string wrapped = std::string(R"({"data":)") + two + "}";
  for (const Case& c : {Case{two, 2, true}, Case{wrapped.c_str(), 2, true}, Case{"[]", 0, true},
                        Case{R"([{"id":"a1","platform":"x"},{"id":"a2"}])", 0, false},
                        Case{R"([{"id":"a1","platform":"x","username":5}])", 0, false},
                        Case{R"({"accounts":[]})", 0, false}, Case{"not json", 0, false}}) {
    const QByteArray body(c.body);
    // The body is captured by value, so the route keeps its own copy for as long as it is
    // installed.
    routes["/v1/accounts"] = [body](const RecordedRequest&) { return FakeReply{200, body}; };
    DrovikClient client;
    const auto got = await<std::vector<DrovikAccount>>([&](auto done) { client.accounts(done); });
    // Must pass before the list is taken out below, as std::get throws when the result holds an
    // error.
    ASSERT_EQ(std::holds_alternative<std::vector<DrovikAccount>>(got), c.ok) << c.body << messageOf(got).toStdString();
    if (c.ok) EXPECT_EQ(int(std::get<std::vector<DrovikAccount>>(got).size()), c.count) << c.body;
  }
}

// The title is the display name if there is one, even an empty one, then "@" and the username,
// then the platform's id with capitals. Platform names and symbols match the exact lowercase id:
// "YouTube" isn't recognised, so it becomes "Youtube" with the globe.
TEST(DrovikAccounts, TitlesNamesAndSymbols) {
  struct Case { const char* platform; std::optional<QString> display, user; const char* title, *name, *symbol; };
  for (const Case& c : {Case{"youtube", std::nullopt, "me", "@me", "YouTube", "play.rectangle"},
                        Case{"tiktok", "", "me", "", "TikTok", "music.note"},
                        Case{"instagram", "Studio", std::nullopt, "Studio", "Instagram", "camera"},
                        Case{"linkedin", std::nullopt, std::nullopt, "Linkedin", "LinkedIn", "briefcase"},
                        Case{"x", std::nullopt, std::nullopt, "X", "X", "xmark"},
                        Case{"facebook", std::nullopt, std::nullopt, "Facebook", "Facebook", "f.square"},
                        Case{"email", std::nullopt, std::nullopt, "Email", "Email", "envelope"},
                        Case{"telegram", std::nullopt, std::nullopt, "Telegram", "Telegram", "paperplane"},
                        Case{"whatsapp", std::nullopt, std::nullopt, "Whatsapp", "WhatsApp", "paperplane"},
                        Case{"wordpress", std::nullopt, std::nullopt, "Wordpress", "WordPress", "globe"},
                        Case{"YouTube", std::nullopt, std::nullopt, "Youtube", "Youtube", "globe"},
                        Case{"blue sky", std::nullopt, std::nullopt, "Blue Sky", "Blue Sky", "globe"}}) {
    // The account takes the username before the display name, the other way round from Case. Both
    // are optional strings, so swapping them would still compile.
    const DrovikAccount a{QStringLiteral("id"), QString::fromLatin1(c.platform), c.user, c.display, std::nullopt};
    EXPECT_EQ(a.title(), QString::fromLatin1(c.title)) << c.platform;
    EXPECT_EQ(a.platformName(), QString::fromLatin1(c.name)) << c.platform;
    EXPECT_EQ(a.symbolName(), QString::fromLatin1(c.symbol)) << c.platform;
  }
}

// Workspaces are treated more leniently than accounts: an entry with a missing or empty id is
// dropped and the others stay. An empty name becomes "Workspace", and a missing role stays absent.
TEST_F(DrovikTest, WorkspacesWithoutAnIdAreDroppedAndAWrongShapeFails) {
  routes["/v1/workspaces"] = [](const RecordedRequest&) {
    return json(R"({"workspaces":[{"id":"w1","name":"Team","role":"owner"},{"id":""},{"name":"x"},{"id":"w2","name":""}]})");
  };
  DrovikClient client;
  const auto got = await<std::vector<DrovikWorkspace>>([&](auto done) { client.workspaces(done); });
  ASSERT_TRUE(std::holds_alternative<std::vector<DrovikWorkspace>>(got)) << messageOf(got).toStdString();
  EXPECT_EQ(std::get<std::vector<DrovikWorkspace>>(got),
            (std::vector<DrovikWorkspace>{{"w1", "Team", QStringLiteral("owner")}, {"w2", "Workspace", std::nullopt}}));
  // An object where the array should be isn't read as an empty list; it gives an error sentence.
  routes["/v1/workspaces"] = [](const RecordedRequest&) { return json(R"({"workspaces":{}})"); };
  EXPECT_EQ(messageOf(await<std::vector<DrovikWorkspace>>([&](auto done) { client.workspaces(done); })),
            "Drovik didn't return your workspaces.");
}

TEST_F(DrovikTest, PostsAreDraftsWithOnlyTheMembersGiven) {
  std::vector<Json> bodies;
  routes["/v1/posts"] = [&](const RecordedRequest& r) {
    // Parsing without exceptions turns a bad body into a discarded value, which then fails the
    // comparison in the test instead of throwing inside the server's handler.
    bodies.push_back(Json::parse(r.body.toStdString(), nullptr, false));
    if (r.header("content-type") != "application/json") ADD_FAILURE() << "content-type";
    // The body is stored before this count, so 3 means the third post. That one is answered with a
    // number as its id.
    return json(bodies.size() == 3 ? R"({"id":7})" : R"({"id":"p-1"})");
  };
  DrovikClient client;
  auto created = await<QString>([&](auto done) {
    client.createPost("Hello", "", {"a", "b"}, std::nullopt, "video", done);
  });
  EXPECT_EQ(messageOf(created), "<succeeded>");
  // The empty title and the missing media address leave no members behind, while the status is
  // always "draft". With ordered_json the order of the members counts in the comparison as well.
  EXPECT_EQ(bodies.back(), Json::parse(R"({"content":"Hello","status":"draft","hashtags":["a","b"]})"));
  created = await<QString>([&](auto done) {
    client.createPost("Hi", "Launch", {}, QStringLiteral("https://cdn.test/v.mp4"), "video", done);
  });
  EXPECT_EQ(std::get<QString>(created), "p-1");
  // An empty list of hashtags is still sent as [], whereas title and media appear only when given.
  EXPECT_EQ(bodies.back(), Json::parse(R"({"content":"Hi","status":"draft","hashtags":[],"title":"Launch",
                                           "media":[{"url":"https://cdn.test/v.mp4","type":"video"}]})"));
  // A successful answer isn't enough: an id that isn't a string counts as no post.
  EXPECT_EQ(messageOf(await<QString>([&](auto done) { client.createPost("x", "", {}, {}, "video", done); })),
            "Drovik didn't return the new post.");
}

TEST_F(DrovikTest, TheFourScheduleBodiesAndAnInstantInTheLocalZone) {
  std::vector<std::pair<QString, Json>> sent;
  // One handler for every path, so the target can be recorded next to the body and checked too.
  drovik.handler = [&](const RecordedRequest& r) {
    sent.push_back({r.target, Json::parse(r.body.toStdString(), nullptr, false)});
    return json("{}");
  };
  DrovikClient client;
  // The 900 milliseconds are there on purpose, to show that the sent time drops them.
  const QDateTime instant = QDateTime(QDate(2026, 7, 1), QTime(16, 30, 5, 900), QTimeZone::utc());
  struct Case { DrovikWhen when; std::optional<QDateTime> at; const char* body; };
  // Arguments a mode has no use for are left out: a draft sends neither accounts nor time, and the
  // next slot ignores the instant it was given. A specific time without an instant goes out with
  // no scheduled_at member.
  for (const Case& c : {Case{DrovikWhen::draft, instant, R"({"mode":"draft"})"},
                        Case{DrovikWhen::now, std::nullopt, R"({"mode":"immediate","account_ids":["a1","a2"]})"},
                        Case{DrovikWhen::nextSlot, instant, R"({"mode":"next_available","account_ids":["a1","a2"]})"},
                        Case{DrovikWhen::at, std::nullopt, R"({"mode":"specific","account_ids":["a1","a2"]})"}}) {
    // Stops on failure, since the lines below read the last recorded request and there might be
    // none.
    ASSERT_EQ(messageOf(await<Done>([&](auto done) { client.schedule("p-1", c.when, {"a1", "a2"}, c.at, done); })),
              "<succeeded>");
    EXPECT_EQ(sent.back().second, Json::parse(c.body));
    EXPECT_EQ(sent.back().first, "/v1/posts/p-1/schedule");
  }
  await<Done>([&](auto done) { client.schedule("p-1", DrovikWhen::at, {"a1"}, instant, done); });
  // Falls back to empty text when the member is missing, so that the checks below report it
  // instead of an exception.
  const QString text = QString::fromStdString(sent.back().second.value("scheduled_at", ""));
  // Whole seconds with the local offset, and the same instant read back.
  const QDateTime back = QDateTime::fromString(text, Qt::ISODate);
  EXPECT_EQ(back.toSecsSinceEpoch(), instant.toSecsSinceEpoch()) << text.toStdString();
  // The offset is the one in force at that instant, not today's. In a zone with summer time, a
  // July date must carry the summer offset even when the test runs in winter.
  EXPECT_EQ(back.offsetFromUtc(), instant.toLocalTime().offsetFromUtc()) << text.toStdString();
  EXPECT_FALSE(text.contains(QLatin1Char('.'))) << text.toStdString();
}

// A post id is one path segment: it can't add a query, a fragment or climb out.
TEST_F(DrovikTest, APostIdIsSentAsOnePathSegment) {
  // Answers any path, so an id that changed the path would still be recorded and seen in the
  // target.
  drovik.handler = [](const RecordedRequest&) { return json("{}"); };
  DrovikClient client;
  struct Case { const char* id; const char* target; };
  // Slashes, "?", "=" and "#" are percent-encoded while dots are kept, so "v1.2" goes out
  // unchanged. That is why ".." is refused outright: encoding would leave it as it is, and as a
  // segment it means the parent. A null target stands for a call that sends nothing.
  for (const Case& c : {Case{"p-1", "/v1/posts/p-1/schedule"}, Case{"a/../../keys", "/v1/posts/a%2F..%2F..%2Fkeys/schedule"},
                        Case{"x?admin=1#top", "/v1/posts/x%3Fadmin%3D1%23top/schedule"},
                        Case{"v1.2", "/v1/posts/v1.2/schedule"}, Case{"..", nullptr}, Case{"", nullptr}}) {
    drovik.requests.clear();
    const auto done = await<Done>([&](auto d) { client.schedule(c.id, DrovikWhen::draft, {}, {}, d); });
    // Guards the index below and also shows that a refused id never reaches the server.
    ASSERT_EQ(drovik.requests.size(), c.target ? 1u : 0u) << c.id;
    if (c.target) {
      EXPECT_EQ(drovik.requests[0].target, c.target) << c.id;
    } else {
      EXPECT_EQ(messageOf(done), "That post can't be scheduled: Drovik gave it no usable id.") << c.id;
    }
  }
}

// A stored address in plain http to another computer would carry the key in the
// clear: it counts as absent, and discovery (on the service's host) decides.
TEST_F(DrovikTest, OnlyHttpsAddressesAreStoredOrUsed) {
  // The service's address is read from an info file, so the test writes one that points at the
  // fake server.
  QFile info(dir.filePath("Info.json"));
  ASSERT_TRUE(info.open(QIODevice::WriteOnly));
  info.write(QStringLiteral(R"({"QVDrovikServiceURL": "%1"})").arg(drovik.base()).toUtf8());
  info.close();
  setInfoDictionaryPath(info.fileName());
  const QString stored = QString::fromLatin1(DrovikClient::baseURLKey);
  // Null means absent, both for what is stored before the lookup and for what should be stored
  // after it.
  struct Case { const char* storedBefore; const char* discovered; const char* used; const char* storedAfter; };
  const std::string base = drovik.base().toStdString();
  // The address expected when neither the stored nor the discovered one will do. It must outlive
  // the cases, which keep pointers into it.
  const std::string fallback = base + "/functions/v1/agent-api";
  // In the first case the stored http address is neither used nor overwritten. An http address
  // from discovery and an answer that isn't JSON both lead to the default, which isn't stored.
  // Only the https address is used and stored.
  for (const Case& c : {Case{"http://drovik.example/api", R"({"base_url":"http://drovik.example/api"})", fallback.c_str(), "http://drovik.example/api"},
                        Case{nullptr, R"({"base_url":"http://drovik.example/api"})", fallback.c_str(), nullptr},
                        Case{nullptr, "not json", fallback.c_str(), nullptr},
                        Case{nullptr, R"({"base_url":"https://api.drovik.example"})", "https://api.drovik.example", "https://api.drovik.example"}}) {
    // The stored address is set or removed for each case, because a client may have stored one in
    // the case before.
    if (c.storedBefore)
      UserDefaults::standard().setString(stored, QString::fromLatin1(c.storedBefore));
    else
      UserDefaults::standard().remove(stored);
    const QByteArray answer(c.discovered);
    routes["/functions/v1/agent-skill"] = [answer](const RecordedRequest&) { return FakeReply{200, answer}; };
    DrovikClient client;
    std::optional<QString> used;
    client.baseURL([&](QString url) { used = url; });
    // The address arrives through a callback, after a request to the fake server, so the test
    // waits for it before reading the value.
    ASSERT_TRUE(pollUntil([&] { return used.has_value(); }));
    EXPECT_EQ(used->toStdString(), c.used) << c.discovered;
    EXPECT_EQ(UserDefaults::standard().string(stored), c.storedAfter ? std::optional<QString>(c.storedAfter) : std::nullopt)
        << c.discovered;
  }
  // The default address then carries the call on the service's host.
  UserDefaults::standard().remove(stored);
  routes["/functions/v1/agent-skill"] = [](const RecordedRequest&) { return json("{}"); };
  // Only the path under the default address is routed for accounts, so success shows that the call
  // was built on that address.
  routes["/functions/v1/agent-api/accounts"] = [](const RecordedRequest&) { return json("[]"); };
  DrovikClient client;
  EXPECT_EQ(messageOf(await<std::vector<DrovikAccount>>([&](auto done) { client.accounts(done); })), "<succeeded>");
  // Undone at the end, since the path points at a file in this test's own directory.
  setInfoDictionaryPath(QString());
}

TEST_F(DrovikTest, SlowCutAndOversizedAnswersFail) {
  // The status is 200, but the connection ends after one byte of the body. It must be reported as
  // a failed connection, not as a wrong list. Only the start of the sentence is checked, as the
  // rest describes the network error.
  routes["/v1/accounts"] = [](const RecordedRequest&) { return FakeReply{200, "[", {}, FakeReply::Ending::CutShort}; };
  DrovikClient client;
  EXPECT_TRUE(messageOf(await<std::vector<DrovikAccount>>([&](auto done) { client.accounts(done); }))
                  .startsWith("Can't reach Drovik: "));
  routes["/v1/accounts"] = [](const RecordedRequest&) {
    // Sends one mebibyte and then never ends, so the client has to give up by itself once the
    // reply passes its limit. Without one, this call would have no answer to finish on.
    return FakeReply{200, QByteArray(1 << 20, '['), {}, FakeReply::Ending::Endless};
  };
  const QString endless = messageOf(await<std::vector<DrovikAccount>>([&](auto done) { client.accounts(done); }));
  EXPECT_EQ(endless, "Can't reach Drovik: the reply is larger than 16 MB.");
}

}  // namespace
}  // namespace qv::test
