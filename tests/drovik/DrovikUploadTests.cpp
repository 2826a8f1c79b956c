// Uploads to the fake Drovik: small files inline as Base64, others (and empty
// ones) streamed from disk to the upload link, which must be a web address that
// takes a PUT or POST.

#include "DrovikFixture.h"
#include "SlowReceiver.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

namespace qv::test {
namespace {

using Json = nlohmann::ordered_json;

class DrovikUploadTest : public DrovikTest {
 protected:
  QString makeFile(const QString& name, qint64 size) {
    const QString path = dir.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    // Writes 64 KiB pieces and a shorter last one: 65537 bytes make one full piece and one byte,
    // and size 0 skips the loop and leaves an empty file. The bytes run 7, 38, 69 and so on; as 31
    // is odd, each of the 256 values occurs once in every 256 bytes, so zeros and non-text bytes
    // are covered too. The file is closed on return, before anyone reads it.
    QByteArray chunk(1 << 16, '\0');
    for (int i = 0; i < chunk.size(); ++i) chunk[i] = char((i * 31 + 7) & 0xFF);
    for (qint64 left = size; left > 0; left -= chunk.size()) file.write(chunk.left(int(std::min<qint64>(left, chunk.size()))));
    return path;
  }
  static QByteArray sha256(const QByteArray& bytes) { return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256); }
  static QByteArray sha256Of(const QString& path) {
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return sha256(f.readAll());
  }
  ServiceOutcome<QString> upload(const QString& path, const DrovikClient::Limits& limits = {}) {
    // Cleared for each upload, so a test that uploads in a loop sees the progress of its latest
    // file alone. The client can be a local because `await` returns only after the callback or the
    // timeout.
    progress.clear();
    DrovikClient client;
    client.setLimits(limits);
    return await<QString>([&](auto done) {
      client.uploadMedia(path, [this](double p) { progress.push_back(p); }, done);
    });
  }
  std::vector<double> progress;
};

TEST_F(DrovikUploadTest, AFileOfUpTo9MiBGoesInlineAsBase64) {
  // Exactly the limit, the largest size still sent inline; the streaming test starts one byte
  // above it.
  const QString path = makeFile(QStringLiteral("Take 1.mp4"), DrovikClient::inlineLimit);
  Json body;
  routes["/v1/media"] = [&](const RecordedRequest& r) {
    // With exceptions turned off, a malformed body gives a discarded value instead of throwing
    // inside the server's handler.
    body = Json::parse(r.body.toStdString(), nullptr, false);
    return json(R"({"public_url":"https://cdn.test/take.mp4"})");
  };
  const auto got = upload(path);
  ASSERT_EQ(messageOf(got), "<succeeded>");
  EXPECT_EQ(std::get<QString>(got), "https://cdn.test/take.mp4");
  // An inline upload reports exactly these two steps, unlike a streamed one, which is only
  // required to rise to 1.0.
  EXPECT_EQ(progress, (std::vector<double>{0.1, 1.0}));
  EXPECT_EQ(body.value("filename", ""), "Take 1.mp4");
  EXPECT_EQ(body.value("folder", ""), "recordings");
  EXPECT_EQ(body.value("mime_type", ""), "video/mp4");
  // Size and digest are compared instead of the bytes, so a failure prints a short line and not
  // megabytes.
  const QByteArray decoded = QByteArray::fromBase64(QByteArray::fromStdString(body.value("content_base64", "")));
  EXPECT_EQ(decoded.size(), DrovikClient::inlineLimit);
  EXPECT_EQ(sha256(decoded), sha256Of(path));
}

TEST_F(DrovikUploadTest, LargerAndEmptyFilesAreStreamedToTheUploadLink) {
  // A null `method` leaves the field out of Drovik's answer; `sentAs` is the verb that must then
  // reach the link.
  struct Case { const char* name; qint64 size; const char* method; const char* sentAs; const char* type; };
  // The rows cover the verb and the type together: "put" in small letters is sent as PUT, a
  // missing method also means PUT, and "post" gives POST. An unknown suffix falls back to
  // video/quicktime. The empty file is far below the inline limit and still takes the link.
  for (const Case& c : {Case{"big.mov", DrovikClient::inlineLimit + 1, "put", "PUT", "video/quicktime"},
                        Case{"empty.mp4", 0, nullptr, "PUT", "video/mp4"},
                        Case{"odd.qvunknown", DrovikClient::inlineLimit + 4096, "post", "POST", "video/quicktime"}}) {
    const QString path = makeFile(QString::fromLatin1(c.name), c.size);
    Json announce;
    routes["/v1/media"] = [&](const RecordedRequest& r) {
      announce = Json::parse(r.body.toStdString(), nullptr, false);
      Json answer = {{"upload_url", (drovik.base() + "/receive/x?sig=1").toStdString()},
                     {"public_url", "https://cdn.test/v"}};
      if (c.method) answer["method"] = c.method;
      return FakeReply{200, QByteArray::fromStdString(answer.dump())};
    };
    RecordedRequest received;
    routes["/receive/x"] = [&](const RecordedRequest& r) {
      received = r;
      return json("{}");
    };
    // Both routes write to locals of this loop pass by reference; the call returns once the upload
    // has ended, and the next pass replaces the routes.
    const auto got = upload(path);
    ASSERT_EQ(messageOf(got), "<succeeded>") << c.name;
    // Only the name and the folder: the file itself goes to the link.
    EXPECT_EQ(announce.size(), 2u) << c.name;
    EXPECT_EQ(announce.value("filename", ""), c.name);
    EXPECT_EQ(announce.value("folder", ""), "recordings") << c.name;
    EXPECT_EQ(received.method, c.sentAs) << c.name;
    EXPECT_EQ(received.header("content-type"), c.type) << c.name;
    // The link names its own address, so neither the API key nor the workspace may travel there.
    EXPECT_FALSE(received.hasHeader("authorization")) << c.name;
    EXPECT_FALSE(received.hasHeader("x-acting-workspace-id")) << c.name;
    EXPECT_EQ(received.body.size(), c.size) << c.name;
    EXPECT_EQ(sha256(received.body), sha256Of(path)) << c.name;
    ASSERT_FALSE(progress.empty()) << c.name;
    EXPECT_EQ(progress.back(), 1.0) << c.name;
    // Equal neighbours are allowed, but progress may not go back. The empty file has to report as
    // well and end at 1.0.
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end())) << c.name;
  }
}

// A link Drovik returns decides where the file goes: it must be a web address
// that stores it, never a local file, another scheme or a delete.
TEST_F(DrovikUploadTest, LinksThatAreNoPlaceToStoreAFileAreRefused) {
  // Must be above the inline limit; a smaller file would be sent inline and the link would never
  // be looked at.
  const QString path = makeFile(QStringLiteral("big.mov"), DrovikClient::inlineLimit + 1);
  const QString victim = dir.filePath(QStringLiteral("victim.txt"));
  // The target of the file: link below. Its text is read back at the end, to show that no upload
  // wrote over it.
  QFile v(victim);
  ASSERT_TRUE(v.open(QIODevice::WriteOnly));
  v.write("keep me");
  v.close();
  struct Case { QString url; const char* method; };
  // The DELETE row has an otherwise good link, so only its method can be the reason for the
  // refusal. Plain http is refused for drovik.example, although the tests above upload over http
  // to the fake on 127.0.0.1. The last two rows have no host and no scheme.
  for (const Case& c : {Case{QUrl::fromLocalFile(victim).toString(), "PUT"}, Case{drovik.base() + "/receive/x", "DELETE"},
                        Case{QStringLiteral("http://drovik.example/upload"), "PUT"},
                        Case{QStringLiteral("data:text/plain,hi"), "PUT"}, Case{QStringLiteral("https:///nohost"), "PUT"},
                        Case{QStringLiteral("not a url at all"), "PUT"}}) {
    const QByteArray answer = QByteArray::fromStdString(
        Json{{"upload_url", c.url.toStdString()}, {"public_url", "https://cdn.test/v"}, {"method", c.method}}.dump());
    routes["/v1/media"] = [answer](const RecordedRequest&) { return FakeReply{200, answer}; };
    // Emptied for each row, so that a count of 1 proves nothing was sent to the link in that row.
    drovik.requests.clear();
    EXPECT_EQ(messageOf(upload(path)), "Drovik didn't return an upload link.") << c.url.toStdString();
    EXPECT_EQ(drovik.requests.size(), 1u) << c.url.toStdString();  // only the announcement
  }
  ASSERT_TRUE(v.open(QIODevice::ReadOnly));
  EXPECT_EQ(v.readAll(), "keep me");
  // An answer with a public address but no link at all gives the same error; it isn't taken as a
  // file already stored.
  routes["/v1/media"] = [](const RecordedRequest&) { return json(R"({"public_url":"https://cdn.test/v"})"); };
  EXPECT_EQ(messageOf(upload(path)), "Drovik didn't return an upload link.");
}

TEST_F(DrovikUploadTest, AFailedStoreIsReportedWithItsStatus) {
  const QString path = makeFile(QStringLiteral("big.mov"), DrovikClient::inlineLimit + 1);
  // The answer names a public address, yet a store that fails must not report it as a success. No
  // method is given, so the upload goes out as a PUT.
  routes["/v1/media"] = [this](const RecordedRequest&) {
    return FakeReply{200, QByteArray::fromStdString(
                              Json{{"upload_url", (drovik.base() + "/receive/x").toStdString()}, {"public_url", "p"}}.dump())};
  };
  routes["/receive/x"] = [](const RecordedRequest&) { return FakeReply{403, R"({"message":"link expired"})"}; };
  const auto got = upload(path);
  ASSERT_TRUE(std::holds_alternative<ServiceError>(got));
  // Text and status both come from the link's reply, not from Drovik's 200 to the announcement.
  EXPECT_EQ(std::get<ServiceError>(got), (ServiceError{QStringLiteral("link expired"), 403}));
}

// The link's limit is for silence, not for the whole transfer: a receiver that
// takes the file at 64 KiB/s for longer than the limit gets all of it; one that
// stops taking it fails the upload once the limit of silence has passed.
TEST_F(DrovikUploadTest, ALinkUploadGoesOnWhileBytesMoveAndFailsAfterSilence) {
  const QString path = makeFile(QStringLiteral("big.mov"), DrovikClient::inlineLimit + 1);
  DrovikClient::Limits limits;
  // Shorter than the 4 s slow phase below, so a limit on the whole transfer would fail the first
  // row. It is also the 1.5 s named in the second row's message.
  limits.uploadIdle = std::chrono::milliseconds(1500);
  struct Case {
    const char* name;
    SlowReceiver::Pace pace;
    const char* outcome;
  };
  // At 64 KiB/s throughout, a file just over 9 MiB would need about 144 s, so the first receiver
  // speeds up after 4 s. The second stops for good at 256 KiB, far short of the whole file, so the
  // upload can't finish before the silence counts.
  for (const Case& c :
       {Case{"slow for 4 s, then quick", {64 << 10, std::chrono::seconds(4), std::nullopt}, "<succeeded>"},
        Case{"stops reading", {64 << 10, std::chrono::seconds(0), int64_t(256 << 10)},
             "Can't reach Drovik: the server stopped taking the file for 1.5 s."}}) {
    SlowReceiver receiver(c.pace);
    routes["/v1/media"] = [&](const RecordedRequest&) {
      return FakeReply{200, QByteArray::fromStdString(
                                Json{{"upload_url", receiver.url().toStdString()}, {"public_url", "https://cdn.test/v"}}
                                    .dump())};
    };
    const auto started = std::chrono::steady_clock::now();
    const auto got = upload(path, limits);
    const auto took = std::chrono::steady_clock::now() - started;
    EXPECT_EQ(messageOf(got), c.outcome) << c.name;
    // Either way the transfer outlived the limit before it ended.
    EXPECT_GT(took, limits.uploadIdle) << c.name;
    // Only the receiver that never stops must hold the whole file; the other is left with a part
    // of it.
    if (!c.pace.stopAfter) EXPECT_EQ(receiver.received(), QFileInfo(path).size()) << c.name;
  }
}

}  // namespace
}  // namespace qv::test
