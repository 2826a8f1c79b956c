// What the client sends: generation arguments, uploads, downloads and the address.
#include "PelmoraFixture.h"

#include "platform/InfoDictionary.h"

#include <QDir>
#include <tuple>
#include <QFile>

using namespace qv;
using namespace qv::test;
using Json = nlohmann::ordered_json;

namespace {

// The asset names no modality, so the field stays empty in the generation expected below.
const QByteArray kGeneration = toolText(R"({"asset":{"id":"as-1","url":"https://cdn.example/a.png","mime_type":"image/png","cost_usd":0.04},"text":"done"})");

// Hidden files are listed as well, so a partial download left under a dotted name would show up in
// the folder checks.
QStringList files(const QString& folder) {
  return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// The marker keeps a file that can't be opened apart from one that is empty.
QByteArray contents(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

}  // namespace

// Each request is checked twice, as built by generateArguments and as received by the fake
// service, so the two can't drift apart.
TEST_F(PelmoraFixture, GenerationArgumentsFollowTheModality) {
  using G = PelmoraClient::Generate;
  const std::optional<QString> none;
  const QStringList noRefs;
  const auto s = [](const char* v) { return std::optional<QString>(QString::fromLatin1(v)); };
  const auto d = [](double v) { return std::optional<double>(v); };
  // An aspect ratio is sent only for image and video, a duration for video, voice and music but
  // not for image: the first row's 8.0 disappears. autoTier stands in only when no model was
  // given. An empty model or ratio still counts as given and is sent as "", while an empty
  // reference list is left out.
  const std::vector<std::pair<G, std::string>> rows = {
      {G{QStringLiteral("p"), PelmoraModality::image, none, s("16:9"), d(8.0), noRefs},
       R"({"prompt":"p","modality":"image","autoTier":"balanced","aspectRatio":"16:9"})"},
      {G{QStringLiteral("p"), PelmoraModality::video, s("vid-2"), s("9:16"), d(5.0), noRefs},
       R"({"prompt":"p","modality":"video","modelId":"vid-2","aspectRatio":"9:16","durationSeconds":5.0})"},
      {G{QStringLiteral("p"), PelmoraModality::voice, none, s("16:9"), d(12.5), noRefs},
       R"({"prompt":"p","modality":"voice","autoTier":"balanced","durationSeconds":12.5})"},
      {G{QStringLiteral("p"), PelmoraModality::audio, s(""), none, std::nullopt, noRefs},
       R"({"prompt":"p","modality":"audio","modelId":""})"},
      {G{QStringLiteral("p"), PelmoraModality::music, none, s(""), d(30.0), noRefs},
       R"({"prompt":"p","modality":"music","autoTier":"balanced","durationSeconds":30.0})"},
      {G{QStringLiteral("p"), PelmoraModality::image, none, s(""), std::nullopt, QStringList{"r1", "r2"}},
       R"({"prompt":"p","modality":"image","autoTier":"balanced","aspectRatio":"","referenceAssetIds":["r1","r2"]})"},
  };
  pelmora.answer = [](const ToolCall&) { return FakeReply{200, kGeneration}; };
  for (const auto& [request, sent] : rows) {
    EXPECT_EQ(PelmoraClient::generateArguments(request).dump(), sent);
    const auto result = generate(request);
    ASSERT_TRUE(std::holds_alternative<PelmoraGeneration>(result)) << messageOf(result).toStdString();
    // Guards back(), which is undefined on an empty list.
    ASSERT_FALSE(pelmora.calls.empty());
    EXPECT_EQ(pelmora.calls.back().name, "generate");
    EXPECT_EQ(pelmora.calls.back().arguments.dump(), sent);
  }
  const PelmoraGeneration expected{{"as-1", std::nullopt, "image/png", "https://cdn.example/a.png", 0.04}, "done"};
  EXPECT_EQ(std::get<PelmoraGeneration>(generate(rows[0].first)), expected);
}

TEST_F(PelmoraFixture, PicturesUpToEightMebibytesAreUploaded) {
  // The file name picks the shape of the answer. With both ids present the top-level one wins, so
  // "up-1" is expected and not "as-1"; an asset's id alone is the second choice, and an answer
  // with neither is an error.
  pelmora.answer = [](const ToolCall& c) {
    if (c.arguments.value("filename", "") == "asset.png") return FakeReply{200, toolText(R"({"asset":{"id":"as-9"}})")};
    if (c.arguments.value("filename", "") == "none.png") return FakeReply{200, toolText(R"({"ok":true})")};
    return FakeReply{200, toolText(R"({"id":"up-1","asset":{"id":"as-1"}})")};
  };
  const auto upload = [&](const QByteArray& bytes, const QString& name) {
    return await<QString>([&](auto done) { client.uploadAsset(bytes, name, QStringLiteral("image/png"), done); });
  };
  // Exactly at the limit, so still allowed. The bytes between the marked ends are zeros: a copy
  // that stopped at a zero byte or lost its tail would fail the comparison below.
  QByteArray exact(PelmoraClient::pictureLimit, '\0');
  exact[0] = '\x89';
  exact[exact.size() - 1] = 'E';
  const auto stored = upload(exact, QStringLiteral("face.png"));
  ASSERT_TRUE(std::holds_alternative<QString>(stored)) << messageOf(stored).toStdString();
  EXPECT_EQ(std::get<QString>(stored), "up-1");
  ASSERT_EQ(pelmora.calls.size(), 1u);
  const Json& args = pelmora.calls[0].arguments;
  EXPECT_EQ(pelmora.calls[0].name, "upload_asset");
  EXPECT_EQ(args["filename"], "face.png");
  EXPECT_EQ(args["mimeType"], "image/png");
  // By default fromBase64 skips characters that don't belong. With this option bad input decodes
  // to nothing, so stray characters in the argument can't go unnoticed.
  EXPECT_EQ(QByteArray::fromBase64(QByteArray::fromStdString(args["base64"].get<std::string>()),
                                   QByteArray::AbortOnBase64DecodingErrors),
            exact);

  // One byte over the limit has to be refused before anything is sent. The request count and the
  // next id are noted here to show that neither moves.
  const size_t before = pelmora.requests.size();
  const int64_t id = client.nextID();
  EXPECT_EQ(messageOf(upload(QByteArray(PelmoraClient::pictureLimit + 1, 'x'), QStringLiteral("big.png"))),
            "That picture is larger than Pelmora's 8 MB limit.");
  EXPECT_EQ(pelmora.requests.size(), before);
  EXPECT_EQ(client.nextID(), id);

  EXPECT_EQ(std::get<QString>(upload("x", QStringLiteral("asset.png"))), "as-9");
  EXPECT_EQ(messageOf(upload("x", QStringLiteral("none.png"))), "Pelmora didn't return the uploaded picture.");
}

TEST(PelmoraClient, TheMimeTableIgnoresCase) {
  const std::vector<std::pair<const char*, const char*>> table = {
      {"image/png", "png"},   {"IMAGE/JPEG", "jpg"},       {"image/jpg", "jpg"},   {"image/webp", "webp"},
      {"image/gif", "gif"},   {"video/mp4", "mp4"},        {"Video/WebM", "webm"}, {"video/quicktime", "mov"},
      {"audio/mpeg", "mp3"},  {"audio/mp3", "mp3"},        {"audio/wav", "wav"},   {"audio/x-wav", "wav"},
      {"audio/wave", "wav"},  {"audio/ogg", "ogg"},        {"audio/flac", "flac"}, {"audio/mp4", "m4a"},
      {"audio/m4a", "m4a"},   {"audio/aac", "m4a"},
  };
  // "tmp" is in no expected column, so each of these extensions must come from the table and not
  // from the fallback.
  for (const auto& [mime, ext] : table) EXPECT_EQ(PelmoraClient::fileExtension(mime, "tmp"), ext) << mime;
  // Parameters don't hide the type; an address's extension counts only when
  // the editor can place such a file; anything else waits for the content.
  const std::vector<std::tuple<const char*, const char*, const char*>> others = {
      {"image/png; charset=binary", "", "png"},  {"audio/mpeg; charset=binary", "", "mp3"},
      {" Video/MP4 ;codecs=avc1", "bin", "mp4"}, {"", "wav", "wav"},
      {"application/octet-stream", "MP4", "mp4"}, {"image/svg+xml", "svg", "bin"},
      {"image/svg+xml", "", "bin"},               {"text/html", "html", "bin"},
  };
  // " Video/MP4 ;codecs=avc1" loses its parameter, its blanks and its capitals and is then found
  // in the table, so the fallback "bin" is not used. octet-stream is not in the table, so the
  // address's "MP4" is taken in lower case. For svg and html neither way helps, and "bin" marks
  // the type as open.
  for (const auto& [mime, fallback, ext] : others)
    EXPECT_EQ(PelmoraClient::fileExtension(mime, fallback), ext) << mime << " / " << fallback;
}

TEST_F(PelmoraFixture, ResultsAreStoredUnderAFreeNameWithoutTheToken) {
  // The files come from a server apart from the fake Pelmora, so what reaches a foreign host can
  // be looked at by itself.
  FakeHttpServer cdn;
  cdn.handler = [](const RecordedRequest& r) -> FakeReply {
    if (r.path() == QLatin1String("/gone.png")) return {404, "no"};
    // Eight signature bytes plus "rest" make the 12. There is no type in this reply, so only the
    // content can tell that it is a PNG.
    if (r.path() == QLatin1String("/files/blob")) return {200, QByteArray("\x89PNG\r\n\x1a\nrest", 12)};
    return {200, "PNG-BYTES", {{"Content-Type", "image/png"}}};
  };
  const QString folder = dir.filePath("Take 1/Generated");
  ASSERT_TRUE(QDir().mkpath(folder));
  // Each file holds its own name, so an overwritten one would be noticed. With the plain name and
  // number 2 taken, the next free name is "Take 3.png".
  for (const char* taken : {"Take.png", "Take 2.png"}) {
    QFile f(QDir(folder).filePath(taken));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(taken);
  }
  PelmoraAsset asset{"as-1", "image", "image/png", cdn.url("/files/a?sig=abc"), 0.04};
  const auto stored = download(asset, folder, QStringLiteral("Take"));
  ASSERT_TRUE(std::holds_alternative<QString>(stored)) << messageOf(stored).toStdString();
  EXPECT_EQ(std::get<QString>(stored), QDir(folder).filePath("Take 3.png"));
  EXPECT_EQ(contents(std::get<QString>(stored)), "PNG-BYTES");
  EXPECT_EQ(contents(QDir(folder).filePath("Take 2.png")), "Take 2.png");
  ASSERT_EQ(cdn.requests.size(), 1u);
  // The token is meant for Pelmora alone; a result's address may point to another host, which must
  // not receive it.
  EXPECT_FALSE(cdn.requests[0].hasHeader("authorization"));

  // Outside the MIME table the address's extension counts only for media the
  // editor places; otherwise the first bytes name it, else it stays "bin".
  asset.mimeType = "image/svg+xml";
  asset.url = cdn.url("/files/drawing.svg");
  // The server labels this reply image/png, yet "bin" is expected, so the reply's own type doesn't
  // name the file. "PNG-BYTES" lacks the real signature, so the content doesn't help either.
  EXPECT_EQ(std::get<QString>(download(asset, folder, QStringLiteral("Image"))), QDir(folder).filePath("Image.bin"));
  asset.mimeType.reset();
  asset.url = cdn.url("/files/blob");
  // No type and no extension in the address, so the signature decides. "Image.bin" from the step
  // before doesn't force a number, as a name is taken only together with its extension.
  EXPECT_EQ(std::get<QString>(download(asset, folder, QStringLiteral("Image"))), QDir(folder).filePath("Image.png"));

  asset.url = cdn.url("/gone.png");
  EXPECT_EQ(messageOf(download(asset, folder, QStringLiteral("Gone"))), "Couldn't download the result (HTTP 404).");
  // The failed download left nothing behind, not even a hidden file. "Take 2.png" comes before
  // "Take.png" because a blank sorts before a full stop.
  EXPECT_EQ(files(folder), (QStringList{"Image.bin", "Image.png", "Take 2.png", "Take 3.png", "Take.png"}));
}

TEST_F(PelmoraFixture, OnlyWebAddressesAreDownloadedAndOnlyUpToTheBound) {
  const QString folder = dir.filePath("Generated");
  PelmoraAsset asset{"as-1", "image", "image/png", std::nullopt, std::nullopt};
  // A missing address and a text without a scheme get the same sentence, as in both cases there is
  // nothing to fetch.
  EXPECT_EQ(messageOf(download(asset, folder, "Image")), "Pelmora didn't return a file to download.");
  asset.url = "not a web address";
  EXPECT_EQ(messageOf(download(asset, folder, "Image")), "Pelmora didn't return a file to download.");
  // The scheme is what gets these refused, and the sentence quotes it. Plain http to an outside
  // host is turned away just like file, qrc and data.
  const std::vector<std::pair<QString, QString>> refused = {
      {"file:///etc/hostname", "Couldn't download the result: only secure web addresses are fetched, not \"file:\" ones."},
      {"qrc:/icons/app.png", "Couldn't download the result: only secure web addresses are fetched, not \"qrc:\" ones."},
      {"data:image/png;base64,iVBORw0KGgo=",
       "Couldn't download the result: only secure web addresses are fetched, not \"data:\" ones."},
      {"http://203.0.113.9/a.png", "Couldn't download the result: only secure web addresses are fetched, not \"http:\" ones."},
  };
  for (const auto& [url, message] : refused) {
    asset.url = url;
    EXPECT_EQ(messageOf(download(asset, folder, "Image")), message) << url.toStdString();
  }
  EXPECT_TRUE(files(folder).isEmpty()) << files(folder).join(u',').toStdString();

  FakeHttpServer cdn;
  cdn.handler = [](const RecordedRequest&) -> FakeReply {
    // The reply never ends and names no failure of its own, so only the client's byte bound can
    // finish this download.
    return {200, QByteArray(64 * 1024, 'v'), {{"Content-Type", "video/mp4"}}, FakeReply::Ending::Endless};
  };
  PelmoraClient::Limits limits;
  // 2 << 20 is 2,097,152 bytes, shown as 2 MB in the sentence. A small bound reaches the cut-off
  // quickly.
  limits.downloadBytes = int64_t(2) << 20;
  client.setLimits(limits);
  asset.url = cdn.url("/endless.mp4");
  EXPECT_EQ(messageOf(download(asset, folder, "Video")), "Couldn't download the result: the reply is larger than 2 MB.");
  // The bound is hit after data has already arrived, so this also checks that no partly written
  // file stays in the folder.
  EXPECT_TRUE(files(folder).isEmpty()) << files(folder).join(u',').toStdString();
}

TEST_F(PelmoraFixture, TheAddressOverrideCountsOnlyWhenItIsSafe) {
  QFile info(dir.filePath("Info.json"));
  ASSERT_TRUE(info.open(QIODevice::WriteOnly));
  info.write(R"({"QVPelmoraBaseURL":"https://default.pelmora.test/"})");
  // Closing flushes the text to disk; before that a reader could find the file empty or
  // incomplete.
  info.close();
  setInfoDictionaryPath(info.fileName());
  const QString key = QString::fromLatin1(PelmoraClient::baseURLKey);
  // https is accepted for any host, plain http only for the loopback names, and the rest falls
  // back to the default from the info file. An accepted address is used as stored: the localhost
  // row gets no slash added.
  const std::vector<std::pair<QString, QString>> rows = {
      {"https://staging.pelmora.test/base/", "https://staging.pelmora.test/base/"},
      {"http://127.0.0.1:4567/", "http://127.0.0.1:4567/"},
      {"http://localhost:4567", "http://localhost:4567"},
      {"http://staging.pelmora.test/", "https://default.pelmora.test/"},
      {"file:///tmp/pelmora", "https://default.pelmora.test/"},
      {"not an address", "https://default.pelmora.test/"},
  };
  for (const auto& [stored, used] : rows) {
    UserDefaults::standard().setString(key, stored);
    EXPECT_EQ(PelmoraClient::baseURL().toString(), used) << stored.toStdString();
  }
  UserDefaults::standard().remove(key);
  EXPECT_EQ(PelmoraClient::baseURL().toString(), "https://default.pelmora.test/");
  // The path is kept outside this test and points into its own folder, so it is reset here to keep
  // later tests from reading this default.
  setInfoDictionaryPath(QString());

  // The base path has to stay although it lacks a closing slash. Ordinary relative resolution
  // would replace "base" with "api". The second check covers a base without a path, where the
  // slash must be added.
  EXPECT_EQ(PelmoraClient::endpoint(QUrl("https://h.test/base"), "api/public/mcp").toString(),
            "https://h.test/base/api/public/mcp");
  EXPECT_EQ(PelmoraClient::endpoint(QUrl("https://h.test"), "api/public/mcp").toString(),
            "https://h.test/api/public/mcp");
}
