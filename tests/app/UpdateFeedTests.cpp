// Updates stay off unless "Info.json" names an HTTPS feed; the check reads the
// feed's newest version and says what it found, or why it found nothing.

#include "app/shell/UpdateCheck.h"
#include "app/shell/UpdateFeed.h"
#include "platform/InfoDictionary.h"
#include "support/FakeHttpServer.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace qv {
namespace {

// Tests the update check in three layers: the address read from an info file, the feed parser and
// version order as plain functions, and a checker that fetches from a local fake server. The first
// layer points a shared path at a file it rewrites for each case, and resets that path at the end.
// The last takes one checker through all its cases in turn, so each check must be finished before
// the next begins.
TEST(UpdateFeed, OnlyAnHttpsAddressTurnsUpdatesOn) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("Info.json"));
  struct Case {
    const char* info;
    bool configured;
  };
  // Only a string that begins with lower-case https turns updates on. A number, a list, an
  // unfilled placeholder, a missing key and a file that is not JSON all read as off, without an
  // error.
  const Case cases[] = {
      {R"j({"QVUpdateFeedURL":"https://updates.example.com/feed.xml"})j", true},
      {R"j({"QVUpdateFeedURL":"http://updates.example.com/feed.xml"})j", false},
      {R"j({"QVUpdateFeedURL":"HTTPS://updates.example.com/feed.xml"})j", false},
      {R"j({"QVUpdateFeedURL":42})j", false},
      {R"j({"QVUpdateFeedURL":["https://a"]})j", false},
      {R"j({"QVUpdateFeedURL":"$(QV_UPDATE_FEED)"})j", false},
      {R"j({"QVUpdateFeedURL":""})j", false},
      {R"j({"other":"https://a"})j", false},
      {"not json", false},
  };
  for (const Case& c : cases) {
    QFile file(path);
    // Truncate matters because the same file serves every case: a short text would otherwise keep
    // the tail of a longer one.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(c.info);
    // Closing writes the buffered text out before updateFeedConfigured() reads the file.
    file.close();
    setInfoDictionaryPath(path);
    EXPECT_EQ(updateFeedConfigured(), c.configured) << c.info;
  }
  setInfoDictionaryPath(dir.filePath(QStringLiteral("missing.json")));
  EXPECT_FALSE(updateFeedConfigured());
  // The path outlasts this test while the temporary folder does not, so it is reset before the
  // folder goes.
  setInfoDictionaryPath(QString());
}

TEST(UpdateCheck, ReadsTheFeedsVersionAndComparesItsNumbers) {
  struct Case {
    const char* body;
    std::optional<QString> version;
    QString page;
  };
  // A bad version rejects the whole entry, but a bad page only loses the page: with an http or
  // javascript address, version 0.2.0 is still reported and the page stays empty. The version must
  // be a string of dotted numbers, so the bare number 2 is refused.
  const Case feeds[] = {
      {R"j({"version":"0.2.0","url":"https://example.com/get"})j", QStringLiteral("0.2.0"), QStringLiteral("https://example.com/get")},
      {R"j({"version":"1.10"})j", QStringLiteral("1.10"), QString()},
      {R"j({"version":"0.2.0","url":"http://example.com/get"})j", QStringLiteral("0.2.0"), QString()},
      {R"j({"version":"0.2.0","url":"javascript:alert(1)"})j", QStringLiteral("0.2.0"), QString()},
      {R"j({"version":"0.2 beta"})j", std::nullopt, QString()},
      {R"j({"version":2})j", std::nullopt, QString()},
      {R"j(["0.2.0"])j", std::nullopt, QString()},
      {"<rss/>", std::nullopt, QString()},
  };
  for (const Case& c : feeds) {
    SCOPED_TRACE(c.body);
    const auto entry = parseUpdateFeed(c.body);
    ASSERT_EQ(entry.has_value(), c.version.has_value());
    if (!entry) continue;
    EXPECT_EQ(entry->version, *c.version);
    EXPECT_EQ(entry->page.toString(), c.page);
  }
  struct Order {
    const char* a;
    const char* b;
    int sign;
  };
  // Parts compare as numbers from the left, so 0.10 is above 0.9 because 10 is above 9. A missing
  // part counts as zero, which makes 1.0 equal to 1.
  for (const Order& o : {Order{"0.10", "0.9", 1}, Order{"1.0", "1", 0}, Order{"1.0.1", "1.0", 1}, Order{"0.1.0", "0.2", -1},
                         Order{"2", "10", -1}}) {
    const int got = compareVersions(QString::fromLatin1(o.a), QString::fromLatin1(o.b));
    // Only the sign counts: any positive result becomes 1 and any negative one -1, so
    // compareVersions may return what size it likes.
    EXPECT_EQ((got > 0) - (got < 0), o.sign) << o.a << " vs " << o.b;
  }
}

TEST(UpdateCheck, TheAlertSaysWhatTheFeedAnswered) {
  test::FakeHttpServer server;
  UpdateChecker checker;
  struct Case {
    const char* name;
    test::FakeReply reply;
    const char* message;
    const char* informative;
  };
  // The installed version is 0.2.0 throughout. A feed with 0.2 equals it and one with 0.1.9 is
  // older; both give the same text, which names the installed version and not the feed's.
  const Case cases[] = {
      {"a newer version", {200, R"j({"version":"0.3.1","url":"https://example.com/get"})j"}, "Quorvane 0.3.1 is available",
       "You have version 0.2.0. Update it with your package manager, or get it from https://example.com/get"},
      {"this version", {200, R"j({"version":"0.2"})j"}, "Quorvane is up to date", "Version 0.2.0 is the newest."},
      {"an older version", {200, R"j({"version":"0.1.9"})j"}, "Quorvane is up to date", "Version 0.2.0 is the newest."},
      {"a missing feed", {404, "no"}, "Couldn't check for updates",
       "The update feed couldn't be read: the server answered with status 404. Try again later."},
      {"not a feed", {200, "<html></html>"}, "Couldn't check for updates",
       "The update feed couldn't be read: the server's answer isn't an update feed. Try again later."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Refers to this round's case, which stays in scope because the round waits for its answer
    // before it ends.
    server.handler = [&](const test::RecordedRequest&) { return c.reply; };
    std::optional<UpdateCheckAlert> alert;
    checker.check(QUrl(server.url(QStringLiteral("/feed.json"))), QStringLiteral("0.2.0"),
                  [&](const UpdateCheckAlert& a) { alert = a; });
    // True as soon as check() returns, and it has to be, since the second call below is turned
    // away on the strength of it.
    EXPECT_TRUE(checker.isChecking());
    // A second press while the first runs adds no request.
    checker.check(QUrl(server.url(QStringLiteral("/feed.json"))), QStringLiteral("0.2.0"), [](const UpdateCheckAlert&) {
      ADD_FAILURE() << "a second answer";
    });
    ASSERT_TRUE(test::pollUntil([&] { return alert.has_value(); }, std::chrono::seconds(20)));
    EXPECT_EQ(alert->message, QString::fromUtf8(c.message));
    EXPECT_EQ(alert->informativeText, QString::fromUtf8(c.informative));
    EXPECT_FALSE(checker.isChecking());
  }
  // check() ran twice in each of the five rounds, yet the server may have seen only five requests.
  EXPECT_EQ(server.requests.size(), std::size(cases));
}

}  // namespace
}  // namespace qv
