// One movie sent through the fake Drovik as the posting sheet sends it: the
// upload (inline or streamed to the upload link), the draft post, its
// schedule, the phases on the way, a retry after a failed schedule, and a
// failure after the sheet has gone.

#include "DrovikFixture.h"
#include "drovik/SocialPostSubmission.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QPointer>

namespace qv::test {
namespace {

using Json = nlohmann::ordered_json;
using Kind = SocialPostPhase::Kind;

// The routes play the server's side and write what they receive into the fields below, which the
// tests read after a run. GoogleTest builds a new fixture for each test, so the counters and lists
// start empty.
class SocialPostSubmissionTest : public DrovikTest {
 protected:
  void SetUp() override {
    DrovikTest::SetUp();
    routes["/v1/media"] = [this](const RecordedRequest& r) {
      ++uploads;
      // With exceptions turned off, a malformed body becomes a discarded value and contains()
      // answers false, so nothing is thrown inside the server's callback.
      const Json body = Json::parse(r.body.toStdString(), nullptr, false);
      // The content_base64 key decides the path: with it the file has arrived inside the request
      // and no link is returned; without it the answer carries an upload_url that leads to the
      // /receive/1 route.
      if (body.contains("content_base64"))
        inlineBytes = QByteArray::fromBase64(QByteArray::fromStdString(body.value("content_base64", "")));
      Json answer = {{"public_url", "https://cdn.test/take.mov"}};
      if (!body.contains("content_base64")) answer["upload_url"] = (drovik.base() + "/receive/1?sig=x").toStdString();
      return FakeReply{200, QByteArray::fromStdString(answer.dump())};
    };
    routes["/receive/1"] = [this](const RecordedRequest& r) {
      streamedHash = QCryptographicHash::hash(r.body, QCryptographicHash::Sha256);
      return json("{}");
    };
    routes["/v1/posts"] = [this](const RecordedRequest& r) {
      posts.push_back(Json::parse(r.body.toStdString(), nullptr, false));
      // The id is made after the post is stored, so the first post is p1 and the second p2. A
      // failed schedule does not change this numbering.
      return FakeReply{200, QByteArray::fromStdString(Json{{"id", "p" + std::to_string(posts.size())}}.dump())};
    };
    // Just p1 and p2 can be scheduled; a test that schedules a third post needs another path here.
    // The loop variable is captured by value, and the string literal it points to outlives the
    // loop.
    for (const char* id : {"/v1/posts/p1/schedule", "/v1/posts/p2/schedule"})
      routes[QString::fromLatin1(id)] = [this, id](const RecordedRequest& r) {
        // The request is recorded before the reply is chosen, so refused schedules are counted
        // too. The reply is read at the time of the request, which lets a test change
        // scheduleReply between two runs.
        schedules.emplace_back(id, Json::parse(r.body.toStdString(), nullptr, false));
        return scheduleReply;
      };
  }

  // Writes a repeating byte pattern, not a playable movie; the tests need just its size and hash.
  // For 300,000 bytes the loop writes four chunks of 65,536 and a last one of 37,856. The file is
  // closed when the function returns, so its bytes are on disk before anyone reads the path.
  QString makeMovie(const QString& name, qint64 size) {
    const QString path = dir.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    QByteArray chunk(1 << 16, '\0');
    for (int i = 0; i < chunk.size(); ++i) chunk[i] = char((i * 13 + 5) & 0xFF);
    for (qint64 left = size; left > 0; left -= chunk.size()) file.write(chunk.left(int(std::min<qint64>(left, chunk.size()))));
    return path;
  }
  static QByteArray sha256Of(const QString& path) {
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
  }
  // Follows the phases of `s` until it stops being busy.
  void run(SocialPostSubmission& s, SocialPostOrder order) {
    // The connection comes before submit() so that a phase announced during that call is recorded
    // as well; the draft test expects uploading(0) as the first entry.
    QObject::connect(&s, &SocialPostSubmission::phaseChanged, [&] { phases.push_back(s.phase()); });
    s.submit(std::move(order));
    // This works because the phase is already busy when submit() returns. On a retry the old phase
    // is failed, which is not busy, so a later start would end the wait at once with the previous
    // result.
    ASSERT_TRUE(pollUntil([&] { return !s.phase().isBusy(); }, std::chrono::seconds(30)));
  }
  // The tag "a" is there twice on purpose: the draft test expects both to reach the post in the
  // same order.
  static SocialPostOrder order(DrovikWhen when, QStringList accounts = {}, QDateTime date = {}) {
    return {{QStringLiteral("Launch day"), QStringLiteral("Take 3"), {"a", "b", "a"}}, accounts, when, date};
  }

  DrovikClient client;
  int uploads = 0;
  // An inline upload fills the first and a streamed one the second, so a test sees by which way
  // the bytes came.
  QByteArray inlineBytes, streamedHash;
  std::vector<Json> posts;
  std::vector<std::pair<std::string, Json>> schedules;
  FakeReply scheduleReply = json("{}");
  std::vector<SocialPostPhase> phases;
};

TEST_F(SocialPostSubmissionTest, ADraftGoesInlineAndIsNotScheduled) {
  const QString movie = makeMovie(QStringLiteral("export.mp4"), 300'000);
  SocialPostSubmission s(client, movie);
  run(s, order(DrovikWhen::draft));
  EXPECT_EQ(s.phase(), SocialPostPhase::done(QStringLiteral("Saved as a draft in Drovik.")));
  EXPECT_EQ(QCryptographicHash::hash(inlineBytes, QCryptographicHash::Sha256), sha256Of(movie));
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(posts[0].value("status", ""), "draft");
  EXPECT_EQ(posts[0].value("content", ""), "Launch day");
  EXPECT_EQ(posts[0].value("title", ""), "Take 3");
  EXPECT_EQ(posts[0]["hashtags"], Json::array({"a", "b", "a"}));
  EXPECT_EQ(posts[0]["media"][0].value("url", ""), "https://cdn.test/take.mov");
  EXPECT_EQ(posts[0]["media"][0].value("type", ""), "video");
  EXPECT_TRUE(schedules.empty());

  // The phases in order; the last upload report, which lands after the post
  // began, never brings the upload back.
  std::vector<Kind> kinds;
  // Repeated reports of one kind are folded into one entry: uploading, uploading, posting, done
  // becomes three kinds. An upload report after posting would add a fourth entry and fail the
  // comparison.
  for (const SocialPostPhase& p : phases)
    if (kinds.empty() || kinds.back() != p.kind) kinds.push_back(p.kind);
  EXPECT_EQ(kinds, (std::vector<Kind>{Kind::uploading, Kind::posting, Kind::done}));
  EXPECT_EQ(phases.front(), SocialPostPhase::uploading(0));
}

// A size above inlineLimit forces the upload link, so the hash is compared with what /receive/1
// got.
TEST_F(SocialPostSubmissionTest, ABigMovieIsStreamedAndScheduledForTheChosenTime) {
  const QString movie = makeMovie(QStringLiteral("program.mov"), DrovikClient::inlineLimit + 70'000);
  const QDateTime at = QDateTime::currentDateTime().addSecs(7200).addMSecs(-QDateTime::currentDateTime().time().msec());
  SocialPostSubmission s(client, movie);
  run(s, order(DrovikWhen::at, {QStringLiteral("acc-1")}, at));
  ASSERT_EQ(s.phase().kind, Kind::done) << s.phase().message.toStdString();
  // Both texts use the same default locale, so the comparison holds whatever the machine's
  // language.
  EXPECT_EQ(s.phase().message, postResultText(DrovikWhen::at, at, 1));
  EXPECT_EQ(streamedHash, sha256Of(movie));
  ASSERT_EQ(schedules.size(), 1u);
  const Json& body = schedules[0].second;
  EXPECT_EQ(body.value("mode", ""), "specific");
  EXPECT_EQ(body["account_ids"], Json::array({"acc-1"}));
  // Comparing seconds since the epoch makes the check independent of the zone in which the time
  // was written.
  EXPECT_EQ(QDateTime::fromString(QString::fromStdString(body.value("scheduled_at", "")), Qt::ISODate).toSecsSinceEpoch(),
            at.toSecsSinceEpoch());
}

// The first run gets as far as a created post and fails at its schedule. The submission keeps the
// post's id, so the same order sent again can go straight to scheduling p1. The counters prove it:
// one upload, one post and two schedule requests, the refused one included.
TEST_F(SocialPostSubmissionTest, AfterAFailedScheduleARetryOnlySchedules) {
  const QString movie = makeMovie(QStringLiteral("export.mp4"), 4096);
  SocialPostSubmission s(client, movie);
  scheduleReply = json(R"({"message":"The account is rate limited."})", 500);
  run(s, order(DrovikWhen::now, {QStringLiteral("acc-1"), QStringLiteral("acc-2")}));
  EXPECT_EQ(s.phase(), SocialPostPhase::failed(QStringLiteral("The account is rate limited.")));
  EXPECT_EQ(s.postID(), std::optional<QString>(QStringLiteral("p1")));

  scheduleReply = json("{}");
  run(s, order(DrovikWhen::now, {QStringLiteral("acc-1"), QStringLiteral("acc-2")}));
  EXPECT_EQ(s.phase(), SocialPostPhase::done(QStringLiteral("Sent to 2 accounts.")));
  EXPECT_EQ(uploads, 1) << "the movie was uploaded again";
  EXPECT_EQ(posts.size(), 1u) << "a second post was created";
  ASSERT_EQ(schedules.size(), 2u);
  EXPECT_EQ(schedules[1].first, "/v1/posts/p1/schedule");
  EXPECT_EQ(schedules[1].second.value("mode", ""), "immediate");
}

// The kept post holds the old caption, so it cannot serve a changed order, while the uploaded
// movie still can. Hence one upload but two posts, and the last schedule goes to p2.
TEST_F(SocialPostSubmissionTest, ACaptionChangedAfterAFailureMakesANewPostFromTheSameUpload) {
  const QString movie = makeMovie(QStringLiteral("export.mp4"), 4096);
  SocialPostSubmission s(client, movie);
  scheduleReply = json(R"({"message":"no"})", 500);
  run(s, order(DrovikWhen::nextSlot, {QStringLiteral("acc-1")}));
  ASSERT_EQ(s.phase().kind, Kind::failed);
  scheduleReply = json("{}");
  SocialPostOrder changed = order(DrovikWhen::nextSlot, {QStringLiteral("acc-1")});
  changed.content.caption = QStringLiteral("Launch day, take two");
  run(s, changed);
  EXPECT_EQ(s.phase(), SocialPostPhase::done(QStringLiteral("Scheduled in the next free slot.")));
  EXPECT_EQ(uploads, 1);
  ASSERT_EQ(posts.size(), 2u);
  EXPECT_EQ(posts[1].value("content", ""), "Launch day, take two");
  EXPECT_EQ(schedules.back().first, "/v1/posts/p2/schedule");
}

TEST_F(SocialPostSubmissionTest, AFailureAfterTheSheetWentIsHandedOnAndTheSubmissionEnds) {
  const QString movie = makeMovie(QStringLiteral("export.mp4"), 4096);
  // The delay of 400 ms keeps the upload unanswered while release() is called, so the failure
  // arrives after the handover.
  FakeReply slow = json(R"({"message":"Drovik is down."})", 503);
  slow.delay = std::chrono::milliseconds(400);
  routes["/v1/media"] = [&](const RecordedRequest&) { return slow; };
  DrovikService service;
  // Allocated with new and not deleted here, because a released submission ends itself. The
  // QPointer turns null when that happens, which is what the wait below looks for.
  QPointer<SocialPostSubmission> s = new SocialPostSubmission(service.client(), movie);
  std::optional<QString> reported;
  s->submit(order(DrovikWhen::draft));
  ASSERT_TRUE(s->phase().isBusy());
  s->release([&](const QString& message) { reported = message; });
  ASSERT_TRUE(pollUntil([&] { return s.isNull(); }, std::chrono::seconds(30))) << "the submission outlived its send";
  EXPECT_EQ(reported, std::optional<QString>(QStringLiteral("Drovik is down.")));

  // An idle one goes at once and reports nothing.
  QPointer<SocialPostSubmission> idle = new SocialPostSubmission(service.client(), movie);
  // Calling this handler would overwrite the earlier message with "idle", so the last check also
  // shows that it was not called.
  idle->release([&](const QString&) { reported = QStringLiteral("idle"); });
  // Deleted on the event loop's next turn (as in the application).
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(idle.isNull());
  EXPECT_EQ(reported, std::optional<QString>(QStringLiteral("Drovik is down.")));
}

}  // namespace
}  // namespace qv::test
