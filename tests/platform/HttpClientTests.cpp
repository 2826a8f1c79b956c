// The HTTP layer against the tests' fake server on 127.0.0.1.
#include "platform/HttpClient.h"
#include "support/FakeHttpServer.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <optional>

using namespace qv::http;
using qv::test::FakeHttpServer;
using qv::test::FakeReply;
using qv::test::RecordedRequest;
using Ending = FakeReply::Ending;
using namespace std::chrono_literals;

namespace {

// Runs the client against servers inside the test process and checks both ends: the Reply or
// Download that comes back, and the requests the server recorded. sendAndWait and downloadAndWait
// turn the client's callbacks into return values by polling until the callback has run. A test
// sets server.handler before it sends, and server.requests grows over the whole test, so the
// counts below include earlier requests. A status of 0 together with a failure text marks a
// request that got no usable answer; an HTTP error status is an answer without a failure.
Reply sendAndWait(HttpClient& client, Request request) {
  std::optional<Reply> out;
  client.send(std::move(request), [&](Reply r) { out = std::move(r); });
  EXPECT_TRUE(qv::test::pollUntil([&] { return out.has_value(); }, 20s));
  // After a timeout the EXPECT above has already failed; the empty Reply lets the test go on,
  // where out.value() would throw.
  return out.value_or(Reply{});
}

// Waits as sendAndWait does, for up to 30 s. The namer maps an attempt number to a file name
// within `folder`.
Download downloadAndWait(HttpClient& client, Request request, const QString& folder, FileNamer namer) {
  std::optional<Download> out;
  client.download(std::move(request), folder, std::move(namer), [&](Download d) { out = std::move(d); });
  EXPECT_TRUE(qv::test::pollUntil([&] { return out.has_value(); }, 30s));
  return out.value_or(Download{});
}

// Sets only the address, so everything else keeps the defaults of Request; tests then change the
// fields they are about.
Request get(const QString& url) {
  Request r;
  r.url = QUrl(url);
  return r;
}

// Hidden files are listed too, so a partial file left under a dotted name would show up.
QStringList entries(const QString& folder) {
  return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

QByteArray contents(const QString& path) {
  QFile f(path);
  // The marker tells a file that can't be opened from one that is empty.
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

}  // namespace

TEST(HttpClient, OnlySecureOrLoopbackAddressesAreAllowed) {
  const std::vector<std::pair<const char*, bool>> table = {
      {"https://pelmora.example/api", true},     {"HTTPS://pelmora.example", true},
      {"http://127.0.0.1:8080/x", true},         {"http://127.9.9.9/x", true},
      {"http://localhost/x", true},              {"http://[::1]:9/x", true},
      {"http://pelmora.example/api", false},     {"http://10.0.0.1/x", false},
      {"file:///etc/hostname", false},           {"qrc:/icons/app.png", false},
      {"data:text/plain,hello", false},          {"ftp://127.0.0.1/x", false},
      {"https:///no-host", false},               {"relative/path", false},
  };
  for (const auto& [url, allowed] : table) EXPECT_EQ(HttpClient::isAllowed(QUrl(url)), allowed) << url;
}

TEST(HttpClient, RefusedSchemesFailBeforeAnyRequestAndStoreNothing) {
  HttpClient client;
  QTemporaryDir dir;
  for (const char* url : {"file:///etc/hostname", "qrc:/x.png", "data:text/plain,hello", "http://192.0.2.1/x"}) {
    const Reply reply = sendAndWait(client, get(url));
    EXPECT_EQ(reply.status, 0) << url;
    ASSERT_TRUE(reply.failure) << url;
    EXPECT_TRUE(reply.body.isEmpty()) << url;
    // The namer offers a valid name, so the folder stays empty because of the refusal and not for
    // want of a name.
    const Download d = downloadAndWait(client, get(url), dir.path(), [](int) { return QStringLiteral("out.bin"); });
    EXPECT_TRUE(d.failure) << url;
    EXPECT_TRUE(d.path.isEmpty()) << url;
  }
  EXPECT_TRUE(entries(dir.path()).isEmpty()) << entries(dir.path()).join(u',').toStdString();
}

TEST(HttpClient, SendsTheRequestAndReadsAnyStatusAsAnAnswer) {
  FakeHttpServer server;
  // The return type is spelled out because the braced lists in the body could not be deduced to a
  // FakeReply.
  server.handler = [](const RecordedRequest& r) -> FakeReply {
    if (r.path() == QLatin1String("/missing")) return {404, "<html>gone</html>", {{"Content-Type", "text/html"}}};
    return {201, R"({"ok":true})"};
  };
  HttpClient client;
  Request post = get(server.url("/api?x=1"));
  post.method = "POST";
  post.headers = {{"Authorization", "Bearer tok"}, {"Content-Type", "application/json"}};
  post.body = R"({"a":1})";
  const Reply created = sendAndWait(client, post);
  // 201 is a success here, but `failure` would stay unset for an error status as well; callers
  // must look at both fields.
  EXPECT_FALSE(created.failure);
  EXPECT_EQ(created.status, 201);
  EXPECT_EQ(created.body, R"({"ok":true})");
  ASSERT_EQ(server.requests.size(), 1u);
  EXPECT_EQ(server.requests[0].method, "POST");
  EXPECT_EQ(server.requests[0].target, "/api?x=1");
  // The name is looked up in lower case although it was sent capitalised, as HTTP header names
  // ignore case.
  EXPECT_EQ(server.requests[0].header("authorization"), "Bearer tok");
  EXPECT_EQ(server.requests[0].body, R"({"a":1})");

  const Reply missing = sendAndWait(client, get(server.url("/missing")));
  EXPECT_FALSE(missing.failure);
  EXPECT_EQ(missing.status, 404);
  EXPECT_EQ(missing.body, "<html>gone</html>");

  // Qt reports 4xx and 5xx statuses as network errors, yet the client must hand them on with their
  // status and body.
  for (int status : {200, 204, 400, 401, 403, 405, 409, 413, 418, 429, 500, 502, 503}) {
    server.handler = [status](const RecordedRequest&) -> FakeReply { return {status, R"({"error":"e"})"}; };
    const Reply reply = sendAndWait(client, get(server.url("/status")));
    EXPECT_FALSE(reply.failure) << status << " " << reply.failure.value_or(QString()).toStdString();
    EXPECT_EQ(reply.status, status);
    // HTTP allows no body with 204, so the text from the handler must not appear there.
    EXPECT_EQ(reply.body, status == 204 ? QByteArray() : QByteArray(R"({"error":"e"})")) << status;
  }
}

TEST(HttpClient, ReadsBodiesUpToSixteenMebibytes) {
  FakeHttpServer server;
  server.handler = [](const RecordedRequest& r) -> FakeReply {
    // The limit is inclusive: exactly kJsonBodyLimit bytes pass, and one more fails.
    if (r.path() == QLatin1String("/exact")) return {200, QByteArray(kJsonBodyLimit, 'a')};
    if (r.path() == QLatin1String("/over")) return {200, QByteArray(kJsonBodyLimit + 1, 'a')};
    // This reply has no end, so the client has to count while the bytes arrive; a check after the
    // last byte would never run.
    return {200, QByteArray(256 * 1024, 'a'), {}, Ending::Endless};
  };
  HttpClient client;
  const Reply exact = sendAndWait(client, get(server.url("/exact")));
  EXPECT_FALSE(exact.failure);
  EXPECT_EQ(exact.body.size(), kJsonBodyLimit);
  for (const char* path : {"/over", "/endless"}) {
    const Reply over = sendAndWait(client, get(server.url(path)));
    // The server did answer 200, but an oversized reply is reported as failed, with no status.
    EXPECT_EQ(over.status, 0) << path;
    ASSERT_TRUE(over.failure) << path;
    EXPECT_EQ(*over.failure, "the reply is larger than 16 MB.") << path;
  }
}

// A reply longer than what is held in memory while it arrives comes back whole
// and in order, whether or not a temporary file could take the rest.
TEST(HttpClient, LargeRepliesArriveWholeAndInOrder) {
  // 9 MiB is well below the 16 MiB limit, so only the way the body is held can go wrong here.
  QByteArray pattern(9 << 20, '\0');
  // i * 7 alone would repeat every 256 bytes and hide swapped or lost blocks; the i / 4099 term
  // shifts the pattern along the way.
  for (qsizetype i = 0; i < pattern.size(); ++i) pattern[i] = char((i * 7 + i / 4099) & 0xFF);
  FakeHttpServer server;
  server.handler = [&](const RecordedRequest&) -> FakeReply { return {200, pattern}; };
  HttpClient client;
  const Reply kept = sendAndWait(client, get(server.url("/large")));
  EXPECT_FALSE(kept.failure) << kept.failure.value_or(QString()).toStdString();
  // Compared inside EXPECT_TRUE so that a mismatch prints the size and not megabytes of data.
  EXPECT_TRUE(kept.body == pattern) << kept.body.size();

  const QByteArray tmp = qgetenv("TMPDIR");
  // Qt takes its temporary folder from TMPDIR on Unix. With a folder that doesn't exist no
  // temporary file can be made, and the whole reply has to stay in memory.
  qputenv("TMPDIR", "/nonexistent/quorvane-tmp");
  const Reply inMemory = sendAndWait(client, get(server.url("/large")));
  qputenv("TMPDIR", tmp);
  // qgetenv gives an empty array for an unset variable too, so an empty value is removed again
  // instead of being left set.
  if (tmp.isEmpty()) qunsetenv("TMPDIR");
  EXPECT_FALSE(inMemory.failure) << inMemory.failure.value_or(QString()).toStdString();
  EXPECT_TRUE(inMemory.body == pattern) << inMemory.body.size();
}

TEST(HttpClient, StalledAndSlowRepliesTimeOut) {
  FakeHttpServer server;
  server.handler = [](const RecordedRequest& r) -> FakeReply {
    if (r.path() == QLatin1String("/stall")) return {200, "{\"par", {}, Ending::Stall};
    return {200, "{}", {}, Ending::Whole, 3s};
  };
  HttpClient client;
  Request stalled = get(server.url("/stall"));
  // Only the idle limit is shortened. The first bytes do arrive, so it is the silence after them
  // that must end the request.
  stalled.idleTimeout = 300ms;
  const Reply idle = sendAndWait(client, stalled);
  ASSERT_TRUE(idle.failure);
  // The message states the limit that was set: 300 ms reads as 0.3 s.
  EXPECT_EQ(*idle.failure, "the server stopped sending for 0.3 s.");

  Request slow = get(server.url("/slow"));
  // The idle limit of 10 s is longer than the 3 s this reply takes, so only the total limit of 0.4
  // s can end the request.
  slow.idleTimeout = 10s;
  slow.totalTimeout = 400ms;
  const Reply total = sendAndWait(client, slow);
  ASSERT_TRUE(total.failure);
  EXPECT_EQ(*total.failure, "the request took longer than 0.4 s.");
}

TEST(HttpClient, ABodyCutShortIsAFailureNotAnAnswer) {
  FakeHttpServer server;
  server.handler = [](const RecordedRequest&) -> FakeReply { return {200, R"({"models":[)", {}, Ending::CutShort}; };
  HttpClient client;
  const Reply cut = sendAndWait(client, get(server.url("/cut")));
  // The 200 had already been received, but a status next to half a body could be taken for an
  // answer.
  EXPECT_EQ(cut.status, 0);
  ASSERT_TRUE(cut.failure);
  EXPECT_TRUE(cut.body.isEmpty());
  QTemporaryDir dir;
  const Download d = downloadAndWait(client, get(server.url("/cut")), dir.path(), [](int) { return QStringLiteral("a"); });
  EXPECT_TRUE(d.failure);
  // The part that did arrive must not stay in the folder, under its final name or any other.
  EXPECT_TRUE(entries(dir.path()).isEmpty());
}

TEST(HttpClient, RequestsWithASecretFollowOnlySameOriginRedirects) {
  FakeHttpServer elsewhere;
  elsewhere.handler = [](const RecordedRequest&) -> FakeReply { return {200, R"({"from":"elsewhere"})"}; };
  FakeHttpServer server;
  server.handler = [&](const RecordedRequest& r) -> FakeReply {
    if (r.path() == QLatin1String("/away"))
      return {302, "", {{"Location", elsewhere.url("/landing?token=SECRET-Q").toUtf8()}}};
    if (r.path() == QLatin1String("/home")) return {307, "", {{"Location", "/final"}}};
    if (r.path() == QLatin1String("/to-file")) return {302, "", {{"Location", "file:///etc/hostname"}}};
    return {200, R"({"from":"home"})"};
  };
  HttpClient client;
  Request secret = get(server.url("/away"));
  secret.headers = {{"Authorization", "Bearer SECRET-H"}};
  // This flag limits the redirects; the unflagged request further down follows the same one.
  secret.carriesSecret = true;
  const Reply refused = sendAndWait(client, secret);
  ASSERT_TRUE(refused.failure);
  // Neither the header nor the token in the redirect's address may end up in the failure text.
  EXPECT_FALSE(refused.failure->contains("SECRET")) << refused.failure->toStdString();
  // The refusal comes before anything is sent to the other server, not after its answer.
  EXPECT_TRUE(elsewhere.requests.empty());

  secret.url = QUrl(server.url("/home"));
  const Reply home = sendAndWait(client, secret);
  EXPECT_FALSE(home.failure);
  EXPECT_EQ(home.body, R"({"from":"home"})");
  // The relative address is resolved against the same server, and the Authorization header goes
  // along because the origin is unchanged.
  EXPECT_EQ(server.requests.back().target, "/final");
  EXPECT_EQ(server.requests.back().header("authorization"), "Bearer SECRET-H");

  const Reply open = sendAndWait(client, get(server.url("/away")));
  EXPECT_FALSE(open.failure);
  EXPECT_EQ(open.body, R"({"from":"elsewhere"})");
  // One request in total: the one just sent, and none from the refused redirect above.
  ASSERT_EQ(elsewhere.requests.size(), 1u);
  EXPECT_FALSE(elsewhere.requests[0].hasHeader("authorization"));

  // The address rule holds for redirect targets too, even when the request carries no secret.
  const Reply toFile = sendAndWait(client, get(server.url("/to-file")));
  ASSERT_TRUE(toFile.failure);
  EXPECT_EQ(*toFile.failure, "the server redirected to an address that isn't secure.");
}

// A streamed file follows a 307 or 308 where a redirect may go (sent whole
// again), keeps a secret on its origin, and stops at a reply over its limit.
TEST(HttpClient, UploadsFollowOnlyRedirectsThatKeepTheRules) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("movie.bin"));
  const QByteArray bytes(200'000, 'q');
  {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  FakeHttpServer elsewhere;
  elsewhere.handler = [](const RecordedRequest&) -> FakeReply { return {201, "{}"}; };
  FakeHttpServer server;
  server.handler = [&](const RecordedRequest& r) -> FakeReply {
    if (r.path() == QLatin1String("/moved")) return {308, "", {{"Location", "/store"}}};
    if (r.path() == QLatin1String("/away")) return {307, "", {{"Location", elsewhere.url("/store").toUtf8()}}};
    if (r.path() == QLatin1String("/insecure")) return {307, "", {{"Location", "http://192.0.2.1/store"}}};
    if (r.path() == QLatin1String("/found")) return {302, "", {{"Location", "/store"}}};
    if (r.path() == QLatin1String("/large")) return {200, QByteArray(4096, 'x')};
    return {201, R"({"stored":true})"};
  };
  struct Case {
    const char* path;
    bool secret;
    // 0 is not a limit of zero bytes: rows with it still receive their short reply.
    int64_t maxBytes;
    int status;                 // 0: failed
    const char* failure;        // the sentence when it failed
    const char* lastTarget;     // where the file went last on `server`
    // A running total over all rows so far, so the order of the rows matters.
    size_t elsewhereRequests;
  };
  // 307 and 308 keep the method and the body, so the file goes again to the new address. A 302 is
  // not followed and comes back as the answer. With a secret, /away stops at the first server;
  // without one, the same redirect reaches the other. In the last row 4096 bytes exceed the limit
  // of 1024, which the message shows in whole megabytes as 0.
  const Case cases[] = {
      {"/moved", false, 0, 201, nullptr, "/store", 0},
      {"/away", true, 0, 0, nullptr, "/away", 0},
      {"/away", false, 0, 201, nullptr, "/away", 1},
      {"/insecure", false, 0, 0, "the server redirected to an address that isn't secure.", "/insecure", 1},
      {"/found", false, 0, 302, nullptr, "/found", 1},
      {"/large", false, 1024, 0, "the reply is larger than 0 MB.", "/large", 1},
  };
  HttpClient client;
  for (const Case& c : cases) {
    Request put = get(server.url(QString::fromLatin1(c.path)));
    put.method = "PUT";
    put.carriesSecret = c.secret;
    put.maxBytes = c.maxBytes;
    std::optional<Reply> out;
    client.upload(std::move(put), path, {}, [&](Reply r) { out = std::move(r); });
    ASSERT_TRUE(qv::test::pollUntil([&] { return out.has_value(); }, 20s)) << c.path;
    EXPECT_EQ(out->status, c.status) << c.path;
    EXPECT_EQ(out->failure.has_value(), c.status == 0) << c.path;
    // The text is checked only where a row gives one; the secret redirect just has to fail.
    if (c.failure) {
      EXPECT_EQ(out->failure.value_or(QString()), QString::fromUtf8(c.failure)) << c.path;
    }
    EXPECT_EQ(server.requests.back().target, c.lastTarget) << c.path;
    // For /moved the last request is the second one, so this shows that the file was read again
    // from its start after the redirect.
    EXPECT_EQ(server.requests.back().body, bytes) << c.path;
    EXPECT_EQ(elsewhere.requests.size(), c.elsewhereRequests) << c.path;
  }
  EXPECT_EQ(elsewhere.requests.back().body, bytes);
}

TEST(HttpClient, FailuresNeverShowTheQueryOrLogAHeader) {
  // Static because a Qt message handler is a plain function pointer: the lambda can't capture, but
  // it can reach a static. It is cleared for the case that the test runs more than once in a
  // process.
  static QStringList messages;
  messages.clear();
  const QtMessageHandler previous = qInstallMessageHandler(
      [](QtMsgType, const QMessageLogContext&, const QString& m) { messages << m; });
  FakeHttpServer server;
  server.handler = [](const RecordedRequest&) -> FakeReply { return {200, "{\"a", {}, Ending::CutShort}; };
  HttpClient client;
  std::vector<Reply> replies;
  // Three ways to fail: a reply cut short, a port where no server is expected, and an address
  // refused before sending. Each has its own text, which could give the key away.
  for (QString url : {server.url("/x?key=SECRET-Q"), QStringLiteral("http://127.0.0.1:1/x?key=SECRET-Q"),
                      QStringLiteral("http://192.0.2.1/x?key=SECRET-Q")}) {
    Request r = get(url);
    r.headers = {{"Authorization", "Bearer SECRET-H"}};
    r.carriesSecret = true;
    replies.push_back(sendAndWait(client, r));
  }
  // The old handler is put back before the checks, so their output is not collected as well.
  qInstallMessageHandler(previous);
  for (const Reply& r : replies) {
    ASSERT_TRUE(r.failure);
    EXPECT_FALSE(r.failure->contains("SECRET")) << r.failure->toStdString();
  }
  for (const QString& m : messages) EXPECT_FALSE(m.contains("SECRET")) << m.toStdString();
  // User name, password, query and fragment are dropped; scheme, host, port and path remain.
  EXPECT_EQ(HttpClient::shown(QUrl("https://u:p@h.example:8443/a/b?key=SECRET#f")), "https://h.example:8443/a/b");
}

TEST(HttpClient, DownloadsGoToAFreeNameAndNeverReplaceAFile) {
  FakeHttpServer server;
  server.handler = [](const RecordedRequest& r) -> FakeReply {
    if (r.path() == QLatin1String("/gone")) return {404, "not here"};
    return {200, "PNGDATA", {{"Content-Type", "image/png"}}};
  };
  HttpClient client;
  QTemporaryDir dir;
  const QString folder = dir.filePath("Take/Generated");  // made on the way
  // The number counts the attempts from 1, so the plain name is tried first.
  const FileNamer namer = [](int n) {
    return n == 1 ? QStringLiteral("Take.png") : QStringLiteral("Take %1.png").arg(n);
  };
  const Download first = downloadAndWait(client, get(server.url("/a.png")), folder, namer);
  EXPECT_FALSE(first.failure);
  EXPECT_EQ(first.status, 200);
  EXPECT_EQ(first.path, QDir(folder).filePath("Take.png"));
  // Takes the second name with a file that is not the client's own. With "Take.png" in use as
  // well, the next download has to reach n = 3.
  QFile mine(QDir(folder).filePath("Take 2.png"));
  ASSERT_TRUE(mine.open(QIODevice::WriteOnly));
  mine.write("MINE");
  mine.close();
  const Download third = downloadAndWait(client, get(server.url("/a.png")), folder, namer);
  EXPECT_EQ(third.path, QDir(folder).filePath("Take 3.png"));
  EXPECT_EQ(contents(third.path), "PNGDATA");
  EXPECT_EQ(contents(QDir(folder).filePath("Take 2.png")), "MINE");

  const Download gone = downloadAndWait(client, get(server.url("/gone")), folder, namer);
  // A 404 to a download is an answer and not a failure, but its text must not be stored as if it
  // were the file; an empty path says that nothing was written.
  EXPECT_EQ(gone.status, 404);
  EXPECT_FALSE(gone.failure);
  EXPECT_TRUE(gone.path.isEmpty());
  // A space sorts before a dot, so "Take.png" comes last.
  EXPECT_EQ(entries(folder), (QStringList{"Take 2.png", "Take 3.png", "Take.png"}));
}

TEST(HttpClient, AnEndlessDownloadStopsAtItsBoundAndLeavesNothing) {
  FakeHttpServer server;
  server.handler = [](const RecordedRequest&) -> FakeReply { return {200, QByteArray(64 * 1024, 'v'), {}, Ending::Endless}; };
  HttpClient client;
  QTemporaryDir dir;
  Request endless = get(server.url("/forever.mp4"));
  // 3 << 20 is 3 MiB, passed after 48 of the server's 64 KiB pieces and named as 3 MB in the
  // message.
  endless.maxBytes = int64_t(3) << 20;
  const Download d = downloadAndWait(client, endless, dir.path(), [](int) { return QStringLiteral("Video.mp4"); });
  ASSERT_TRUE(d.failure);
  EXPECT_EQ(*d.failure, "the reply is larger than 3 MB.");
  EXPECT_TRUE(d.path.isEmpty());
  // Both the final name and any partial file must be gone once the limit is hit.
  EXPECT_TRUE(entries(dir.path()).isEmpty()) << entries(dir.path()).join(u',').toStdString();
}

// A file sent as the body arrives whole, with the progress growing to its size;
// a refused address fails before the file is even opened for the request.
TEST(HttpClient, UploadsStreamAFileAndReportTheBytesSent) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("movie.bin"));
  QByteArray bytes(3 << 20, '\0');
  // Varying bytes reveal a shift or a lost piece, which a file of equal bytes would hide.
  for (int i = 0; i < bytes.size(); ++i) bytes[i] = char((i * 13 + 5) & 0xFF);
  {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  FakeHttpServer server;
  server.handler = [](const RecordedRequest&) { return FakeReply{201, R"({"stored":true})"}; };
  HttpClient client;
  for (const char* url : {"file:///tmp/victim", "http://192.0.2.1/x"}) {
    std::optional<Reply> refused;
    // The progress callback is left empty here, so the client must do without one.
    client.upload(get(url), path, {}, [&](Reply r) { refused = std::move(r); });
    ASSERT_TRUE(qv::test::pollUntil([&] { return refused.has_value(); }));
    EXPECT_TRUE(refused->failure) << url;
  }
  EXPECT_TRUE(server.requests.empty());

  Request put = get(server.url("/store"));
  put.method = "PUT";
  put.headers = {{"Content-Type", "video/mp4"}};
  std::vector<std::pair<int64_t, int64_t>> progress;
  std::optional<Reply> out;
  client.upload(std::move(put), path, [&](int64_t sent, int64_t total) { progress.push_back({sent, total}); },
                [&](Reply r) { out = std::move(r); });
  ASSERT_TRUE(qv::test::pollUntil([&] { return out.has_value(); }, 20s));
  EXPECT_EQ(out->status, 201);
  EXPECT_EQ(out->body, R"({"stored":true})");
  ASSERT_EQ(server.requests.size(), 1u);
  EXPECT_EQ(server.requests[0].method, "PUT");
  EXPECT_EQ(server.requests[0].header("content-type"), "video/mp4");
  EXPECT_EQ(server.requests[0].body, bytes);
  ASSERT_FALSE(progress.empty());
  // Only the last report is fixed: sent and total both equal the file size, 3145728 bytes. How
  // many reports come before it is left open.
  EXPECT_EQ(progress.back(), std::make_pair(int64_t(bytes.size()), int64_t(bytes.size())));

  std::optional<Reply> missing;
  client.upload(get(server.url("/store")), dir.filePath(QStringLiteral("absent.bin")), {},
                [&](Reply r) { missing = std::move(r); });
  ASSERT_TRUE(qv::test::pollUntil([&] { return missing.has_value(); }));
  EXPECT_TRUE(missing->failure);
  // Still the one request from the upload above: a file that can't be opened fails without
  // reaching the server.
  EXPECT_EQ(server.requests.size(), 1u);
}

TEST(HttpClient, ARepliedTextNeverHoldsTheRequestsOwnSecrets) {
  FakeHttpServer server;
  server.handler = [](const RecordedRequest& r) {
    // Echoes the request's headers in an error text, the key once as sent and once with "/"
    // written as "\/", as JSON may escape it. Hiding only the literal value would let the escaped
    // one through.
    return FakeReply{400, "denied " + r.header("authorization").toUtf8() + " / " + r.header("apikey").toUtf8() +
                              " / escaped " + r.header("apikey").toUtf8().replace("/", "\\/") + " / " +
                              r.header("x-short").toUtf8()};
  };
  HttpClient client;
  Request request = get(server.url("/x"));
  // The slash in the second value gives the escaped form something to change, and "abc" is the
  // short value that must survive.
  request.headers = {{"Authorization", "Bearer dvk_SECRET-KEY-456"}, {"apikey", "anon/key+9"}, {"x-short", "abc"}};
  const Reply reply = sendAndWait(client, request);
  EXPECT_EQ(reply.status, 400);
  // Short values are no secret worth the word they would blot out.
  EXPECT_EQ(reply.body.toStdString(), "denied \u2022\u2022\u2022 / \u2022\u2022\u2022 / escaped \u2022\u2022\u2022 / abc");
  // The whole credential and the key after its scheme word alike.
  EXPECT_EQ(HttpClient::hideSecrets(request, "Bearer dvk_SECRET-KEY-456 and dvk_SECRET-KEY-456").toStdString(),
            "\u2022\u2022\u2022 and \u2022\u2022\u2022");
}
