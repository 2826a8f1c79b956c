// The news feed against a fake backend on 127.0.0.1: what the request carries,
// which answers are taken (only 200 with an array of whole items), the display
// order and date rule, the cache shown at the next start, and the two faults
// the service guards against (a late, older answer; a redirect to another host).

#include "app/settings/NewsService.h"
#include "platform/BuildInfo.h"
#include "platform/InfoDictionary.h"
#include "platform/UserDefaults.h"
#include "support/FakeHttpServer.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QUrlQuery>
#include <gtest/gtest.h>

namespace qv {
namespace {

using namespace std::chrono_literals;
using test::FakeReply;
using test::RecordedRequest;

// Builds one feed element as text with nothing escaped, so ids and dates must be free of quotes.
// The id also makes the title: item("a", "x") gives {"id":"a","title":"T a","published_at":"x"}.
// Whatever is in extra lands just before the closing brace, so it has to bring its own leading
// comma.
QByteArray item(const char* id, const char* date, const char* extra = "") {
  return QStringLiteral(R"({"id":"%1","title":"T %1","published_at":"%2"%3})")
      .arg(QLatin1String(id), QLatin1String(date), QLatin1String(extra))
      .toUtf8();
}

// Joins without spaces or a trailing newline, and an empty list gives "[]". The cache tests
// compare these exact bytes with what was stored.
QByteArray array(const std::vector<QByteArray>& items) {
  QByteArray out = "[";
  for (size_t i = 0; i < items.size(); ++i) out += (i ? "," : "") + items[i];
  return out + "]";
}

// Keeps the order of the items, so comparing the result checks the sequence as well as the
// membership.
QStringList idsOf(const std::vector<NewsItem>& items) {
  QStringList ids;
  for (const NewsItem& i : items) ids << i.id;
  return ids;
}

TEST(NewsItems, DatesParseOnlyAsInternetDateTimes) {
  struct Row {
    const char* text;
    bool parses;
  };
  // Each refused row lacks one thing: the time, the zone, a real calendar day (30 February), the T
  // between date and time, or any text at all. Fractions of a second and a numeric offset are both
  // accepted.
  const std::vector<Row> rows = {
      {"2026-01-02T03:04:05Z", true},     {"2026-01-02T03:04:05.123+01:00", true},
      {"2026-01-02", false},              {"yesterday", false},
      {"2026-01-02T03:04:05", false},     {"2026-02-30T03:04:05Z", false},
      {"2026-01-02 03:04:05Z", false},    {"", false},
  };
  for (const Row& row : rows) EXPECT_EQ(parseNewsDate(QString::fromLatin1(row.text)).has_value(), row.parses) << row.text;
  // The offset must be applied, not just skipped over: 03:04:05.123 at +01:00 is 02:04:05.123 in
  // UTC.
  EXPECT_EQ(parseNewsDate(QStringLiteral("2026-01-02T03:04:05.123+01:00"))->toUTC(),
            QDateTime(QDate(2026, 1, 2), QTime(2, 4, 5, 123), Qt::UTC));
}

TEST(NewsItems, WholeAnswersOnly) {
  struct Row {
    const char* name;
    QByteArray body;
    // nullopt means the whole body is refused, which differs from 0, a valid feed without items.
    std::optional<int> count;
  };
  // Several accepted rows have "x" as their date. Decoding only needs the date to be a string;
  // whether it can be read matters later, when sorting. A null optional counts as absent, but a
  // value of the wrong type, such as "yes" for pinned, refuses the body.
  const std::vector<Row> rows = {
      {"empty array", "[]", 0},
      {"only required keys", array({item("a", "2026-01-02T03:04:05Z")}), 1},
      {"every key, nulls for optionals",
       array({item("a", "x", R"(,"kind":null,"body":"b","url":"https://e.test","image_url":"i","pinned":true)")}), 1},
      {"an object", R"({"id":"a"})", std::nullopt},
      {"an element without title", R"([{"id":"a","published_at":"x"}])", std::nullopt},
      {"pinned as text", array({item("a", "x", R"(,"pinned":"yes")")}), std::nullopt},
      {"a number for an id", R"([{"id":1,"title":"t","published_at":"x"}])", std::nullopt},
      {"not JSON", "<html>", std::nullopt},
  };
  for (const Row& row : rows) {
    const auto items = decodeNewsItems(row.body);
    EXPECT_EQ(items ? std::optional<int>(int(items->size())) : std::nullopt, row.count) << row.name;
  }
  // What is written reads back the same, absent fields left out.
  const auto items = decodeNewsItems(array({item("a", "x", R"(,"body":"b","pinned":false)")}));
  ASSERT_TRUE(items);
  EXPECT_FALSE(encodeNewsItems(*items).contains("url"));
  // Both sides are optionals, so a failed second decode compares unequal and fails the test
  // instead of being dereferenced.
  EXPECT_EQ(decodeNewsItems(encodeNewsItems(*items)), items);
}

TEST(NewsItems, PinnedThenNewestWithUnreadableDatesLastInServerOrder) {
  auto items = decodeNewsItems(array({
      item("old", "2026-01-01T00:00:00Z"),
      item("bare1", "2026-03-01"),
      item("new", "2026-02-01T00:00:00Z"),
      item("pinnedOld", "2025-01-01T00:00:00Z", R"(,"pinned":true)"),
      item("word", "soon", R"(,"pinned":false)"),
      item("pinnedNew", "2026-05-01T00:00:00+02:00", R"(,"pinned":true)"),
      item("bare2", "2026-04-01"),
      item("sameAsNew", "2026-02-01T01:00:00+01:00"),
  }));
  ASSERT_TRUE(items);
  sortNewsItems(*items);
  // Pinned items come first, newest leading: pinnedNew is 2026-04-30T22:00Z. new and sameAsNew are
  // the same instant, since 01:00+01:00 is 00:00Z, so they keep their input order and the sort has
  // to be stable. bare1, word and bare2 have no readable date and also stay in input order, even
  // though bare2 looks later than bare1.
  EXPECT_EQ(idsOf(*items), (QStringList{"pinnedNew", "pinnedOld", "new", "sameAsNew", "old", "bare1", "word", "bare2"}));
}

// The match is case-sensitive: "Feature" gets the same fallback symbol as an item with no kind.
TEST(NewsItems, EachKindHasItsSymbolByExactName) {
  const std::vector<std::pair<std::optional<QString>, QString>> rows = {
      {QStringLiteral("feature"), QStringLiteral("sparkles")},
      {QStringLiteral("update"), QStringLiteral("arrow.down.circle")},
      {QStringLiteral("warning"), QStringLiteral("exclamationmark.triangle")},
      {QStringLiteral("tip"), QStringLiteral("lightbulb")},
      {QStringLiteral("Feature"), QStringLiteral("megaphone")},
      {std::nullopt, QStringLiteral("megaphone")},
  };
  for (const auto& [kind, symbol] : rows) {
    NewsItem i;
    i.kind = kind;
    EXPECT_EQ(i.symbolName(), symbol) << kind.value_or(QStringLiteral("(none)")).toStdString();
  }
}

// Each test gets a fresh fixture, and with it its own defaults file, Info.json and server, so no
// cache or seen ids carry over from one test to the next.
class NewsServiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    UserDefaults::setStandardPath(dir_.filePath(QStringLiteral("defaults.conf")));
    // The handler looks up reply_ on every request, so a test can swap the answer midway without
    // touching the server.
    server_.handler = [this](const RecordedRequest& r) { return reply_(r); };
    configure(server_.base() + QStringLiteral("/api"), QStringLiteral("anon-key-of-the-test"));
  }
  // The path set by configure points into dir_, which is deleted with the fixture, so it must not
  // stay set for later tests.
  void TearDown() override { setInfoDictionaryPath(QString()); }

  // Replaces the whole Info.json, pasting both values in unescaped. The tests call it before they
  // construct the NewsService that should see the values.
  void configure(const QString& base, const QString& key) {
    QFile info(dir_.filePath(QStringLiteral("Info.json")));
    ASSERT_TRUE(info.open(QIODevice::WriteOnly | QIODevice::Truncate));
    info.write(QStringLiteral(R"({"QVShortVersion": "2.1", "QVBackendURL": "%1", "QVBackendAnonKey": "%2"})")
                   .arg(base, key)
                   .toUtf8());
    // Closing flushes the text to disk before the path is handed over for reading.
    info.close();
    setInfoDictionaryPath(info.fileName());
  }
  // One refresh, waited for until its answer has been dealt with.
  void refreshOnce(NewsService& news) {
    // The spy is connected before the refresh starts, so even an immediate end is counted. It
    // counts any refresh of this service, so no earlier one may still be running when this is
    // called.
    QSignalSpy ended(&news, &NewsService::refreshEnded);
    news.refresh();
    ASSERT_TRUE(test::pollUntil([&] { return ended.count() == 1; }, 30s));
  }
  std::optional<QByteArray> cached() const { return UserDefaults::standard().data(QStringLiteral("news.cache")); }

  QTemporaryDir dir_;
  test::FakeHttpServer server_;
  // By default the server gives a valid empty feed, enough for tests that look only at the
  // request.
  std::function<FakeReply(const RecordedRequest&)> reply_ = [](const RecordedRequest&) {
    return FakeReply{200, "[]"};
  };
};

TEST_F(NewsServiceTest, TheRequestCarriesThePathQueryAndTheKeyTwice) {
  // The path is appended to the base as it stands, so a base ending in a slash yields a double
  // slash instead of being normalised.
  for (const auto& [base, path] : std::vector<std::pair<QString, QString>>{
           {server_.base() + QStringLiteral("/api"), QStringLiteral("/api/news")},
           {server_.base() + QStringLiteral("/api/"), QStringLiteral("/api//news")}}) {
    configure(base, QStringLiteral("anon-key-of-the-test"));
    NewsService news;
    refreshOnce(news);
    // The server keeps the requests of both rows, so the last one belongs to this row.
    const RecordedRequest& r = server_.requests.back();
    EXPECT_EQ(r.method, QStringLiteral("GET"));
    EXPECT_EQ(r.path(), path);
    const QUrlQuery query(r.target.section(QLatin1Char('?'), 1));
    EXPECT_EQ(query.queryItemValue(QStringLiteral("locale")), QStringLiteral("en"));
    EXPECT_EQ(query.queryItemValue(QStringLiteral("version")), appVersion());
    EXPECT_EQ(r.header("apikey"), QStringLiteral("anon-key-of-the-test"));
    EXPECT_EQ(r.header("authorization"), QStringLiteral("Bearer anon-key-of-the-test"));
    EXPECT_EQ(r.header("accept"), QStringLiteral("application/json"));
  }
}

// Either value being empty, or still an unexpanded $(...) placeholder, counts as not configured.
TEST_F(NewsServiceTest, NoRequestWithoutAWholeConfiguration) {
  for (const auto& [base, key] : std::vector<std::pair<QString, QString>>{
           {server_.base(), QString()},
           {server_.base(), QStringLiteral("$(QV_BACKEND_ANON_KEY)")},
           {QStringLiteral("$(QV_BACKEND_URL)"), QStringLiteral("k")},
           {QString(), QStringLiteral("k")}}) {
    configure(base, key);
    NewsService news;
    QSignalSpy ended(&news, &NewsService::refreshEnded);
    news.refresh();
    // Nothing is sent, so nothing ends either.
    EXPECT_FALSE(test::pollUntil([&] { return ended.count() > 0 || !server_.requests.empty(); }, 200ms));
  }
  // Checked again after all rows, to catch a request that arrived after its own row's 200 ms
  // window had closed.
  EXPECT_TRUE(server_.requests.empty());
}

TEST_F(NewsServiceTest, OnlyAWhole200AnswerReplacesTheItemsAndTheCache) {
  NewsService news;
  const QByteArray good = array({item("a", "2026-01-01T00:00:00Z"), item("b", "2026-02-01T00:00:00Z")});
  reply_ = [&](const RecordedRequest&) { return FakeReply{200, good}; };
  refreshOnce(news);
  // The server sent a before b, and the newer b is displayed first. The cache below keeps the
  // server's order, since it holds the body and not the sorted items.
  ASSERT_EQ(idsOf(news.items()), (QStringList{"b", "a"}));
  ASSERT_EQ(cached(), good) << "the raw body, as sent";

  struct Row {
    const char* name;
    FakeReply reply;
  };
  // The last row is a valid item whose 1,100,000 byte text takes it past 1,048,576 bytes, so size
  // is the only reason to refuse it.
  const std::vector<Row> rows = {
      {"204", {204, ""}},
      {"304", {304, ""}},
      {"500", {500, good}},
      {"an object", {200, R"({"items":[]})"}},
      {"an item without title", {200, R"([{"id":"c","published_at":"2026-03-01T00:00:00Z"}])"}},
      {"a body over 1 MiB", {200, array({item("big", "2026-03-01T00:00:00Z", (",\"body\":\"" + QByteArray(1100000, 'x') + "\"").constData())})}},
  };
  for (const Row& row : rows) {
    // Capturing row by reference is fine because refreshOnce waits for the answer within the same
    // iteration.
    reply_ = [&](const RecordedRequest&) { return row.reply; };
    refreshOnce(news);
    EXPECT_EQ(idsOf(news.items()), (QStringList{"b", "a"})) << row.name;
    EXPECT_EQ(cached(), good) << row.name;
  }

  // An empty array is a whole answer, so unlike the failures above it clears the items and
  // overwrites the cache.
  reply_ = [](const RecordedRequest&) { return FakeReply{200, "[]"}; };
  refreshOnce(news);
  EXPECT_TRUE(news.items().empty());
  EXPECT_EQ(cached(), QByteArray("[]"));
}

TEST_F(NewsServiceTest, ARestartWithoutTheServerShowsTheCacheInServerOrder) {
  const QByteArray body = array({item("old", "2026-01-01T00:00:00Z"), item("new", "2026-02-01T00:00:00Z")});
  {
    // This service is destroyed at the end of the block, so the next one can get its items only
    // from the stored defaults.
    NewsService news;
    reply_ = [&](const RecordedRequest&) { return FakeReply{200, body}; };
    refreshOnce(news);
    EXPECT_EQ(idsOf(news.items()), (QStringList{"new", "old"}));
  }
  configure(QStringLiteral("http://127.0.0.1:9"), QStringLiteral("k"));  // nothing listens there
  NewsService news;
  QSignalSpy ended(&news, &NewsService::refreshEnded);
  news.start();
  // No event loop has run since start(), so these items come from the cache. They appear in server
  // order, old before new, because sorting is not applied to cached items.
  EXPECT_EQ(idsOf(news.items()), (QStringList{"old", "new"}));
  ASSERT_TRUE(test::pollUntil([&] { return ended.count() == 1; }, 30s));
  EXPECT_EQ(idsOf(news.items()), (QStringList{"old", "new"})) << "the failed refresh changed nothing";
}

TEST_F(NewsServiceTest, ALateOlderAnswerIsDropped) {
  NewsService news;
  int calls = 0;
  reply_ = [&](const RecordedRequest&) {
    // The first refresh's answer is slow and older; the second's is quick.
    return ++calls == 1 ? FakeReply{200, array({item("older", "2026-01-01T00:00:00Z")}), {}, FakeReply::Ending::Whole, 800ms}
                        : FakeReply{200, array({item("newer", "2026-02-01T00:00:00Z")})};
  };
  QSignalSpy ended(&news, &NewsService::refreshEnded);
  news.refresh();
  // The first request must have reached the server before the second refresh begins, otherwise the
  // slow reply could go to the wrong one.
  ASSERT_TRUE(test::pollUntil([&] { return server_.requests.size() == 1; }));
  news.refresh();
  // A dropped answer still ends its refresh, so a count of 2 means the late one has been dealt
  // with before the items are checked.
  ASSERT_TRUE(test::pollUntil([&] { return ended.count() == 2; }, 30s));
  EXPECT_EQ(idsOf(news.items()), QStringList{"newer"});
  EXPECT_TRUE(cached()->contains("newer"));
}

TEST_F(NewsServiceTest, RedirectsStayOnTheOrigin) {
  test::FakeHttpServer elsewhere;
  elsewhere.handler = [](const RecordedRequest&) { return FakeReply{200, array({item("stolen", "2026-01-01T00:00:00Z")})}; };
  // The same machine under another host name and port: a different origin, yet a redirect that was
  // followed would still arrive at elsewhere and be recorded.
  const QString otherHost = elsewhere.base().replace(QStringLiteral("127.0.0.1"), QStringLiteral("localhost"));
  reply_ = [&](const RecordedRequest& r) {
    if (r.path() == QLatin1String("/api/news"))
      return FakeReply{302, "", {{"Location", (otherHost + QStringLiteral("/api/news")).toUtf8()}}};
    return FakeReply{404, ""};
  };
  NewsService news;
  refreshOnce(news);
  EXPECT_TRUE(elsewhere.requests.empty()) << "the key went to another host";
  EXPECT_TRUE(news.items().empty());

  // On the same origin the redirect is followed.
  reply_ = [&](const RecordedRequest& r) {
    // Only the original path redirects. The follow-up to /api/news2 comes back to this same
    // handler and gets the item.
    if (r.path() == QLatin1String("/api/news"))
      return FakeReply{302, "", {{"Location", server_.url(QStringLiteral("/api/news2")).toUtf8()}}};
    return FakeReply{200, array({item("moved", "2026-01-01T00:00:00Z")})};
  };
  news.refresh();
  ASSERT_TRUE(test::pollUntil([&] { return !news.items().empty(); }));
  EXPECT_EQ(idsOf(news.items()), QStringList{"moved"});
  // The last request is the redirected one, so the key is sent again when the origin stays the
  // same.
  EXPECT_EQ(server_.requests.back().header("apikey"), QStringLiteral("anon-key-of-the-test"));
}

TEST_F(NewsServiceTest, SeenIdsAreWrittenOnlyWhenMarkedAndStayAcrossText) {
  NewsService news;
  reply_ = [](const RecordedRequest&) { return FakeReply{200, array({item("a", "x"), item("b", "y")})}; };
  refreshOnce(news);
  EXPECT_EQ(news.unreadCount(), 2);
  // Fetching and counting leave the stored set alone; only markAllSeen writes it.
  EXPECT_FALSE(UserDefaults::standard().contains(QStringLiteral("news.seen")));
  news.markAllSeen();
  EXPECT_EQ(news.unreadCount(), 0);
  QStringList stored = *UserDefaults::standard().stringList(QStringLiteral("news.seen"));
  // Sorted because the order in which the ids are stored is not part of the contract.
  stored.sort();
  EXPECT_EQ(stored, (QStringList{"a", "b"}));
  // A changed title keeps its id seen; a new id is unseen.
  reply_ = [](const RecordedRequest&) {
    return FakeReply{200, R"([{"id":"a","title":"Changed","published_at":"x"},{"id":"c","title":"C","published_at":"x"}])"};
  };
  refreshOnce(news);
  // a is still seen despite its new title and b has left the feed, so only c counts.
  EXPECT_EQ(news.unreadCount(), 1);
  // Neither started nor refreshed, so its seen ids come from the defaults as soon as it is
  // constructed.
  NewsService again;
  EXPECT_TRUE(again.seen().contains(QStringLiteral("b"))) << "ids stay seen after they leave the feed";
}

}  // namespace
}  // namespace qv
