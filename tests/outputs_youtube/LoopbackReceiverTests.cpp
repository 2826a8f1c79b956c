// The loopback receiver with a real TCP client, and the small helpers of the
// sign-in: form bodies and build-time strings.
#include "YouTubeFixture.h"

#include "outputs/FormEncoding.h"
#include "outputs/LoopbackReceiver.h"
#include "platform/InfoDictionary.h"

#include <QFile>
#include <QTcpSocket>

using namespace qv;
using namespace qv::test;

// These tests use get() and dir from the fixture, but its SetUp runs for them as well, so they
// need the Secret Service sandbox too.
class LoopbackReceiverTest : public YouTubeFixture {
 protected:
  // A failed start is recorded as a test failure and gives port 0, so valueOf is not asked of an
  // error.
  quint16 startReceiver() {
    const auto port = receiver.start();
    EXPECT_TRUE(succeeded(port)) << messageOf(port).toStdString();
    return succeeded(port) ? valueOf(port) : quint16(0);
  }
  LoopbackReceiver receiver;
  std::optional<ServiceOutcome<RedirectParameters>> outcome;
  // The completion fills `outcome`, which is empty until then; that is how the tests tell "not yet
  // called" from a failure.
  Completion<RedirectParameters> keep() {
    return [this](ServiceOutcome<RedirectParameters> r) { outcome = std::move(r); };
  }
};

TEST_F(LoopbackReceiverTest, ARedirectWithACodeIsDeliveredAndShowsTheSignedInPage) {
  const quint16 port = startReceiver();
  receiver.waitForRedirect(30, keep());
  // The query holds three edge cases: `state` comes twice and the later value wins, `flag` has no
  // '=' and gets an empty value, and %2F is decoded to '/'.
  const QByteArray answer = get(port, "/?state=abc&code=4%2Fxyz&flag&state=def");
  ASSERT_TRUE(QTest::qWaitFor([&] { return outcome.has_value(); }, 5000));
  ASSERT_TRUE(succeeded(*outcome));
  EXPECT_EQ(valueOf(*outcome), (RedirectParameters{{"state", "def"}, {"code", "4/xyz"}, {"flag", ""}}));
  EXPECT_TRUE(answer.startsWith("HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: "));
  EXPECT_TRUE(answer.contains("<h2>You're signed in to YouTube</h2>"));
  EXPECT_TRUE(answer.contains("Connection: close\r\n\r\n<html><body style="));
  // One delivered redirect ends the receiver's work, so the port no longer listens.
  EXPECT_FALSE(receiver.isListening());
}

TEST_F(LoopbackReceiverTest, AnErrorRedirectIsDeliveredWhileTheBrowserIsToldSignInDidNotFinish) {
  const quint16 port = startReceiver();
  receiver.waitForRedirect(30, keep());
  const QByteArray answer = get(port, "/?error=access_denied&state=s1");
  ASSERT_TRUE(QTest::qWaitFor([&] { return outcome.has_value(); }, 5000));
  // To the receiver an error redirect is a success that carries parameters; judging them is left
  // to whoever waits.
  EXPECT_EQ(valueOf(*outcome), (RedirectParameters{{"error", "access_denied"}, {"state", "s1"}}));
  EXPECT_TRUE(answer.contains("<h2>Sign-in didn't finish</h2>"));
}

TEST_F(LoopbackReceiverTest, RequestsWithoutAQueryAreAnsweredAndTheWaiterKeepsWaiting) {
  const quint16 port = startReceiver();
  receiver.waitForRedirect(30, keep());
  // "/?" has a question mark but nothing after it, and counts as having no query.
  for (const QByteArray& target : {QByteArray("/favicon.ico"), QByteArray("/"), QByteArray("/?")}) {
    const QByteArray answer = get(port, target);
    EXPECT_TRUE(answer.contains("Sign-in didn't finish")) << target.toStdString();
  }
  // Runs the event loop a little longer, so that a completion wrongly queued by the three requests
  // would show up here.
  QTest::qWait(100);
  EXPECT_FALSE(outcome.has_value());
  get(port, "/?code=late");
  ASSERT_TRUE(QTest::qWaitFor([&] { return outcome.has_value(); }, 5000));
  EXPECT_EQ(valueOf(*outcome), (RedirectParameters{{"code", "late"}}));
}

TEST_F(LoopbackReceiverTest, ARedirectBeforeTheWaitIsKeptForIt) {
  // Both requests arrive before anyone waits. get() also returns when a connection is refused, so
  // the second one does not depend on the port still being open.
  const quint16 port = startReceiver();
  get(port, "/?state=early&code=c1");
  get(port, "/?state=second&code=c2");  // only the first counts
  receiver.waitForRedirect(30, keep());
  EXPECT_FALSE(outcome.has_value());  // never from inside the call
  ASSERT_TRUE(QTest::qWaitFor([&] { return outcome.has_value(); }, 5000));
  EXPECT_EQ(valueOf(*outcome), (RedirectParameters{{"state", "early"}, {"code", "c1"}}));
}

TEST_F(LoopbackReceiverTest, TheTimeOutFailsTheWaitAndClosesThePort) {
  const quint16 port = startReceiver();
  receiver.waitForRedirect(0.3, keep());
  ASSERT_TRUE(QTest::qWaitFor([&] { return outcome.has_value(); }, 5000));
  EXPECT_EQ(messageOf(*outcome), QStringLiteral("Sign-in timed out."));
  // The closed port is checked from outside: a new connection to the same number must not succeed.
  QTcpSocket probe;
  probe.connectToHost(QHostAddress::LocalHost, port);
  EXPECT_FALSE(probe.waitForConnected(1000));
}

TEST(LoopbackReceiverParsing, RequestLinesTable) {
  struct Case {
    QByteArray request;
    RedirectParameters parameters;
  };
  // The target is the second word of the first line that isn't empty, and a run of spaces
  // separates words like a single one. A missing target, a missing query or bytes that aren't
  // UTF-8 give no parameters instead of an error.
  const Case cases[] = {
      {"GET /?a=1&b=2 HTTP/1.1\r\nHost: x\r\n\r\n", {{"a", "1"}, {"b", "2"}}},
      {"GET  /?a=1   HTTP/1.1\r\n", {{"a", "1"}}},
      {"\r\n\r\nGET /?a=1 HTTP/1.1\r\n", {{"a", "1"}}},  // empty lines are skipped
      {"GET /?a HTTP/1.1\r\n", {{"a", ""}}},
      {"GET /?a=1&a=2 HTTP/1.1\r\n", {{"a", "2"}}},
      {"GET /?name=caf%C3%A9%20au%20lait HTTP/1.1\r\n", {{"name", "café au lait"}}},
      {"GET\r\n", {}},
      {"", {}},
      {"GET /path HTTP/1.1\r\n", {}},
      {"GET /?a=\xff\xfe HTTP/1.1\r\n", {}},  // not UTF-8
  };
  for (const auto& c : cases)
    EXPECT_EQ(LoopbackReceiver::parametersOf(c.request), c.parameters) << c.request.toStdString();
}

TEST(LoopbackReceiverParsing, ContentLengthCountsBytesNotCharacters) {
  for (const RedirectParameters& p : {RedirectParameters{}, RedirectParameters{{"code", "c"}}}) {
    const QByteArray response = LoopbackReceiver::responseFor(p);
    const qsizetype split = response.indexOf("\r\n\r\n");
    ASSERT_GT(split, 0);
    const QByteArray head = response.left(split);
    // 16 is the length of "Content-Length: ", so `at` points to the first digit.
    const qsizetype at = head.indexOf("Content-Length: ") + 16;
    const qsizetype length = head.mid(at, head.indexOf("\r\n", at) - at).toLongLong();
    // The body begins after the four bytes of "\r\n\r\n", so its size is the whole response less
    // the head and those four.
    EXPECT_EQ(length, response.size() - split - 4);
    EXPECT_TRUE(response.contains("You can close this tab and go back to Quorvane."));
  }
}

TEST(FormEncoding, OnlyUnreservedCharactersStayInValues) {
  const FormFields fields{{"plain", "aZ09-._~"}, {"tricky", "a b&c=d+e/f?g"}, {"utf8", "é"}, {"empty", ""}};
  // A space becomes %20 and not '+', and "é" is escaped as its two UTF-8 bytes, C3 and A9.
  EXPECT_EQ(formEncodedPairs(fields), (QStringList{"plain=aZ09-._~", "tricky=a%20b%26c%3Dd%2Be%2Ff%3Fg",
                                                    "utf8=%C3%A9", "empty="}));
  EXPECT_EQ(formBody({{"a", "1"}, {"b", "x y"}}), QByteArray("a=1&b=x%20y"));
  EXPECT_TRUE(formEncodedPairs({}).isEmpty());
}

TEST_F(LoopbackReceiverTest, InfoStringsAreTrimmedAndUnfilledBuildVariablesAreEmpty) {
  QFile info(dir.filePath(QStringLiteral("Info.json")));
  ASSERT_TRUE(info.open(QIODevice::WriteOnly | QIODevice::Truncate));
  // The raw string needs the delimiter `j`, because `$(QV_ID)"` contains the `)"` that would end a
  // plain one. The backslashes reach the file as JSON escapes, so the tabs and line breaks appear
  // when the JSON is parsed.
  info.write(R"j({"spaced":" \t value \t","number":42,"unfilled":"$(QV_ID)","lines":"\nx\n","list":["a"]})j");
  // Closing writes out what QFile still buffers; infoString must find the whole file.
  info.close();
  setInfoDictionaryPath(info.fileName());
  EXPECT_EQ(infoString(QStringLiteral("spaced")), QStringLiteral("value"));
  EXPECT_EQ(infoString(QStringLiteral("number")), QString());
  EXPECT_EQ(infoString(QStringLiteral("unfilled")), QString());
  EXPECT_EQ(infoString(QStringLiteral("lines")), QStringLiteral("\nx\n"));  // only spaces and tabs go
  EXPECT_EQ(infoString(QStringLiteral("list")), QString());
  EXPECT_EQ(infoString(QStringLiteral("missing")), QString());
  // A path without a file gives empty strings, and "spaced" being empty now shows that the earlier
  // file's values are not kept.
  setInfoDictionaryPath(dir.filePath(QStringLiteral("nowhere.json")));
  EXPECT_EQ(infoString(QStringLiteral("spaced")), QString());
}
