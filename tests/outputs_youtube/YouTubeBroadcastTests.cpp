// Creating, reading and binding a broadcast and its stream against the fake API.
#include "YouTubeFixture.h"

#include "platform/Keychain.h"

using namespace qv;
using namespace qv::test;

namespace {

using Json = nlohmann::json;

// The fake API's reply to each step. The defaults let a broadcast be prepared to the end, so a
// test replaces just the reply it is about.
struct Api {
  FakeReply broadcast{200, R"({"id":"bc-1"})"};
  // Offers both a plain and an RTMPS address, so the default case also shows which of them the
  // client picks.
  FakeReply stream{200, R"({"id":"st-1","cdn":{"ingestionInfo":{"streamName":"name-1",)"
                        R"("ingestionAddress":"rtmp://a.rtmp.youtube.com/live2",)"
                        R"("rtmpsIngestionAddress":"rtmps://a.rtmps.youtube.com/live2"}}})"};
  FakeReply bind{200, R"({"id":"bc-1"})"};
};

}  // namespace

class YouTubeBroadcastTest : public YouTubeFixture {
 protected:
  // The base SetUp empties the keychain entry, so the refresh token has to be saved after it. With
  // it stored, a client can get an access token without a browser sign-in.
  void SetUp() override {
    YouTubeFixture::SetUp();
    ASSERT_TRUE(Keychain::save(QStringLiteral("rt-1"), QString::fromLatin1(YouTubeLive::refreshTokenAccount)));
  }
  // The handler keeps its own copy of `api`, so a temporary such as `{}` may be passed. Calling
  // this again replaces all the replies at once.
  void serve(const Api& api) {
    google.handler = [api](const RecordedRequest& r) -> FakeReply {
      if (r.target == QLatin1String("/token")) return {200, R"({"access_token":"at-9","expires_in":3599})"};
      // This has to be tested before the plain liveBroadcasts prefix, which matches bind requests
      // too and would answer them with the broadcast reply.
      if (r.target.startsWith(QLatin1String("/youtube/v3/liveBroadcasts/bind"))) return api.bind;
      if (r.target.startsWith(QLatin1String("/youtube/v3/liveBroadcasts"))) return api.broadcast;
      if (r.target.startsWith(QLatin1String("/youtube/v3/liveStreams"))) return api.stream;
      return {404, "{}"};
    };
  }
  // Each call makes its own client and keeps it alive until the completion has run or the wait has
  // timed out.
  ServiceOutcome<YouTubeLive::Destination> prepare(const QString& title, const QString& privacy = QStringLiteral("unlisted")) {
    auto client = makeClient();
    return await<YouTubeLive::Destination>([&](auto done) { client->prepareBroadcast(title, privacy, done); });
  }
  // Leaves out the token requests, so the positions follow the steps of the API: 0 creates the
  // broadcast, 1 creates the stream and 2 binds them. The result is a copy and outlives a later
  // clear of the recorded requests.
  std::vector<RecordedRequest> apiRequests() const {
    std::vector<RecordedRequest> out;
    for (const auto& r : google.requests)
      if (r.target.startsWith(QLatin1String("/youtube/v3/"))) out.push_back(r);
    return out;
  }
};

TEST_F(YouTubeBroadcastTest, CreatesBindsAndReturnsTheRtmpsDestination) {
  serve({});
  // The client takes scheduledStartTime from this clock, which is why the request body below can
  // be compared with an exact time.
  clock = 1'800'000'000;  // 2027-01-15T08:00:00Z
  const auto result = prepare(QStringLiteral("Launch day"), QStringLiteral("public"));
  ASSERT_TRUE(succeeded(result)) << messageOf(result).toStdString();
  EXPECT_EQ(valueOf(result).server, QStringLiteral("rtmps://a.rtmps.youtube.com/live2"));
  EXPECT_EQ(valueOf(result).key, QStringLiteral("name-1"));
  EXPECT_EQ(valueOf(result).watchURL, QUrl(QStringLiteral("https://youtu.be/bc-1")));

  const auto api = apiRequests();
  ASSERT_EQ(api.size(), 3u);
  EXPECT_EQ(api[0].method, QStringLiteral("POST"));
  EXPECT_EQ(api[0].target, QStringLiteral("/youtube/v3/liveBroadcasts?part=snippet,status,contentDetails"));
  EXPECT_EQ(api[0].header("Content-Type"), QStringLiteral("application/json"));
  EXPECT_EQ(api[0].header("Authorization"), QStringLiteral("Bearer at-9"));
  // Comparing parsed JSON makes the order of keys and the spacing irrelevant, while a missing or
  // additional field still fails the test.
  EXPECT_EQ(Json::parse(api[0].body.toStdString()),
            Json::parse(R"({"snippet":{"title":"Launch day","scheduledStartTime":"2027-01-15T08:00:00Z"},)"
                        R"("status":{"privacyStatus":"public","selfDeclaredMadeForKids":false},)"
                        R"("contentDetails":{"enableAutoStart":true,"enableAutoStop":true,"latencyPreference":"low"}})"));
  EXPECT_EQ(api[1].target, QStringLiteral("/youtube/v3/liveStreams?part=snippet,cdn,contentDetails"));
  EXPECT_EQ(api[1].header("Content-Type"), QStringLiteral("application/json"));
  EXPECT_EQ(Json::parse(api[1].body.toStdString()),
            Json::parse(R"({"snippet":{"title":"Launch day"},)"
                        R"("cdn":{"frameRate":"variable","ingestionType":"rtmp","resolution":"variable"},)"
                        R"("contentDetails":{"isReusable":false}})"));
  EXPECT_EQ(api[2].method, QStringLiteral("POST"));
  EXPECT_EQ(api[2].target, QStringLiteral("/youtube/v3/liveBroadcasts/bind?id=bc-1&part=id,contentDetails&streamId=st-1"));
  // Binding says everything in its query, so the POST has neither a body nor a content type.
  EXPECT_TRUE(api[2].body.isEmpty());
  EXPECT_FALSE(api[2].hasHeader("Content-Type"));
  EXPECT_EQ(api[2].header("Authorization"), QStringLiteral("Bearer at-9"));
  EXPECT_EQ(countRequests(QStringLiteral("/token")), 1);  // one refresh, then the cache
}

TEST_F(YouTubeBroadcastTest, TitlesAndAddresses) {
  struct Case {
    QString title, sentTitle;
    QByteArray stream;
    QString server;
  };
  // An empty title is replaced by the default one, but a single space counts as a title and is
  // sent as it is. For the address, RTMPS is preferred; where it is absent, or is not a string as
  // with the 7 in the last case, the plain address is used.
  const Case cases[] = {
      {QString(), QStringLiteral("Live with Quorvane"),
       R"({"id":"s","cdn":{"ingestionInfo":{"streamName":"n","ingestionAddress":"rtmp://x/live2"}}})",
       QStringLiteral("rtmp://x/live2")},
      {QStringLiteral(" "), QStringLiteral(" "),
       R"({"id":"s","cdn":{"ingestionInfo":{"streamName":"n","ingestionAddress":"rtmp://x/a","rtmpsIngestionAddress":"rtmps://x/b"}}})",
       QStringLiteral("rtmps://x/b")},
      {QStringLiteral("Ünïcode \"quoted\""), QStringLiteral("Ünïcode \"quoted\""),
       R"({"id":"s","cdn":{"ingestionInfo":{"streamName":"n","ingestionAddress":"rtmp://x/a","rtmpsIngestionAddress":7}}})",
       QStringLiteral("rtmp://x/a")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sentTitle.toStdString());
    // The fake server is shared by all cases and adds up its requests, so the count of three below
    // holds only after this clear.
    google.requests.clear();
    Api api;
    api.stream = {200, c.stream};
    serve(api);
    const auto result = prepare(c.title);
    ASSERT_TRUE(succeeded(result)) << messageOf(result).toStdString();
    EXPECT_EQ(valueOf(result).server, c.server);
    const auto requests = apiRequests();
    ASSERT_EQ(requests.size(), 3u);
    // The broadcast and the stream both carry the title. Request 2, the bind, has no body to
    // parse.
    for (int i : {0, 1})
      EXPECT_EQ(QString::fromStdString(Json::parse(requests[size_t(i)].body.toStdString())["snippet"]["title"].get<std::string>()),
                c.sentTitle);
  }
}

TEST_F(YouTubeBroadcastTest, FailuresGiveTheirSentences) {
  struct Case {
    const char* what;
    Api api;
    QString message;
    // How far the client gets before it gives up: 1 when the broadcast fails, 2 when the stream
    // reply is unusable, 3 when the bind is refused.
    size_t apiCalls;
  };
  // A reason the client knows takes precedence: this reply also has a message from Google, but the
  // expected text is the client's own sentence.
  Api notEnabled;
  notEnabled.broadcast = {403, R"({"error":{"message":"The user is not enabled for live streaming.",)"
                               R"("errors":[{"reason":"liveStreamingNotEnabled"}]}})"};
  Api noPermission;
  noPermission.broadcast = {403, R"({"error":{"errors":[{"reason":"insufficientLivePermissions"}]}})"};
  Api ownMessage;
  // The reason "invalidTitle" has no sentence of its own in the client, so Google's message is
  // passed on.
  ownMessage.broadcast = {400, R"({"error":{"message":"Title is too long.","errors":[{"reason":"invalidTitle"}]}})"};
  // Without a readable message the status code is all that is left to report: 500 for the HTML
  // page here, 503 for the JSON without a message below.
  Api notJson;
  notJson.broadcast = {500, "<html>Server Error</html>"};
  Api noMessage;
  noMessage.broadcast = {503, R"({"error":{"errors":[]}})"};
  Api noCdn;
  noCdn.stream = {200, R"({"id":"st-1"})"};
  Api noName;
  noName.stream = {200, R"({"id":"st-1","cdn":{"ingestionInfo":{"ingestionAddress":"rtmp://x"}}})"};
  // The client asks for a stream even when the broadcast came back without an id, and fails before
  // binding; hence two calls and not one.
  Api noBroadcastID;
  noBroadcastID.broadcast = {200, R"({"kind":"youtube#liveBroadcast"})"};
  Api bindRefused;
  bindRefused.bind = {403, R"({"error":{"message":"Bind refused."}})"};
  const Case cases[] = {
      {"not enabled", notEnabled,
       QStringLiteral("Live streaming isn't enabled on this YouTube channel yet. Turn it on in YouTube Studio (it can "
                      "take 24 hours)."),
       1},
      {"no permission", noPermission, QStringLiteral("This YouTube account can't stream live."), 1},
      {"own message", ownMessage, QStringLiteral("Title is too long."), 1},
      {"not JSON", notJson, QStringLiteral("YouTube returned error 500."), 1},
      {"no message", noMessage, QStringLiteral("YouTube returned error 503."), 1},
      {"no cdn", noCdn, QStringLiteral("YouTube didn't return stream details."), 2},
      {"no stream name", noName, QStringLiteral("YouTube didn't return stream details."), 2},
      {"no broadcast id", noBroadcastID, QStringLiteral("YouTube didn't return stream details."), 2},
      {"bind refused", bindRefused, QStringLiteral("Bind refused."), 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    google.requests.clear();
    serve(c.api);
    const auto result = prepare(QStringLiteral("t"));
    EXPECT_FALSE(succeeded(result));
    EXPECT_EQ(messageOf(result), c.message);
    EXPECT_EQ(apiRequests().size(), c.apiCalls);
  }
}

TEST_F(YouTubeBroadcastTest, IdentifiersAreEncodedInTheBindQueryAndTheWatchLink) {
  Api api;
  // These ids hold characters that would otherwise split a query or a path. In the bind request
  // '&' must become %26, '=' %3D, '/' %2F and the space %20; in the stream id below, '#' becomes
  // %23 and '?' %3F.
  api.broadcast = {200, R"({"id":"b&c=1/x y"})"};
  api.stream = {200, R"({"id":"s#t?2","cdn":{"ingestionInfo":{"streamName":"n","ingestionAddress":"rtmp://x/a"}}})"};
  serve(api);
  const auto result = prepare(QStringLiteral("t"));
  ASSERT_TRUE(succeeded(result)) << messageOf(result).toStdString();
  const auto requests = apiRequests();
  ASSERT_EQ(requests.size(), 3u);
  EXPECT_EQ(requests[2].target,
            QStringLiteral("/youtube/v3/liveBroadcasts/bind?id=b%26c%3D1%2Fx%20y&part=id,contentDetails&streamId=s%23t%3F2"));
  // FullyEncoded is needed for the comparison, because the default form of toString() shows some
  // escapes decoded, such as %20 as a space.
  EXPECT_EQ(valueOf(result).watchURL.toString(QUrl::FullyEncoded), QStringLiteral("https://youtu.be/b%26c%3D1%2Fx%20y"));
}

TEST_F(YouTubeBroadcastTest, WithoutASignInNothingIsCreated) {
  // Saving an empty string undoes the refresh token that SetUp stored, which leaves the client
  // without a sign-in.
  ASSERT_TRUE(Keychain::save(QString(), QString::fromLatin1(YouTubeLive::refreshTokenAccount)));
  serve({});
  const auto result = prepare(QStringLiteral("t"));
  EXPECT_EQ(messageOf(result), QStringLiteral("Sign in to YouTube first."));
  // Checks all requests and not just those to the API: even the token endpoint must not be asked.
  EXPECT_TRUE(google.requests.empty());
}
