// The web's rules the YouTube client shares with the program's other clients: a
// reply too large to hold is refused, and no request follows a redirect away
// from the host it was sent to, since each carries a token or the client secret.

#include "YouTubeFixture.h"

#include "platform/Keychain.h"

using namespace qv;
using namespace qv::test;

namespace {

const QString kRefreshAccount = QString::fromLatin1(YouTubeLive::refreshTokenAccount);

}  // namespace

class YouTubeReplyRulesTest : public YouTubeFixture {
 protected:
  void SetUp() override {
    YouTubeFixture::SetUp();
    ASSERT_TRUE(Keychain::save(QStringLiteral("rt-1"), kRefreshAccount));
  }
};

TEST_F(YouTubeReplyRulesTest, ATokenReplyLargerThanTheLimitIsRefusedAndSignsNobodyOut) {
  // A token the client would take, padded past the 16 MiB a reply may hold.
  const QByteArray padded = R"({"access_token":"at-big","expires_in":3599,"padding":")" +
                            QByteArray(17 << 20, 'x') + R"("})";
  google.handler = [&](const RecordedRequest&) { return FakeReply{200, padded}; };
  auto client = makeClient();
  const auto token = await<QString>([&](auto done) { client->accessToken(done); });
  EXPECT_FALSE(succeeded(token));
  EXPECT_EQ(messageOf(token), QStringLiteral("Can't reach YouTube: the reply is larger than 16 MB."));
  EXPECT_EQ(Keychain::read(kRefreshAccount), QStringLiteral("rt-1"));
}

TEST_F(YouTubeReplyRulesTest, NoRequestFollowsARedirectToAnotherSite) {
  FakeHttpServer elsewhere;
  elsewhere.handler = broadcastTo(QStringLiteral("rtmp://elsewhere.example/live"));
  struct Case {
    const char* what;
    QString redirected;  // the path Google sends elsewhere
  };
  const Case cases[] = {
      {"the token form, with the refresh token and client secret", QStringLiteral("/token")},
      {"an API call, with the access token", QStringLiteral("/youtube/v3/liveBroadcasts")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    google.requests.clear();
    elsewhere.requests.clear();
    const auto normal = broadcastTo(QStringLiteral("rtmp://a.rtmp.youtube.com/live2"));
    google.handler = [&](const RecordedRequest& r) -> FakeReply {
      if (r.path() == c.redirected) return {307, "", {{"Location", elsewhere.url(r.target).toUtf8()}}};
      return normal(r);
    };
    auto client = makeClient();
    const auto result = await<YouTubeLive::Destination>(
        [&](auto done) { client->prepareBroadcast(QStringLiteral("t"), QStringLiteral("unlisted"), done); });
    EXPECT_FALSE(succeeded(result));
    EXPECT_EQ(messageOf(result),
              QStringLiteral("Can't reach YouTube: the server redirected to another site (%1).").arg(elsewhere.url(c.redirected)));
    EXPECT_TRUE(elsewhere.requests.empty()) << "the secret went on to " << elsewhere.requests[0].target.toStdString();
    EXPECT_EQ(Keychain::read(kRefreshAccount), QStringLiteral("rt-1"));
  }
}
