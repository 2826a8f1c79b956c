/*
 * Gives each test its own directory, Info.json and defaults, an emptied keychain entry and a PATH
 * on which a small script takes the place of `xdg-open`. In a sign-in the client opens a page, the
 * script notes its address in a file, and the test reads `state` and `redirect_uri` from it and
 * sends the browser's answer over TCP. The waits run the Qt event loop, which the sockets here
 * depend on.
 */
#include "YouTubeFixture.h"

#include "platform/InfoDictionary.h"
#include "platform/Keychain.h"

#include <QFile>
#include <QTcpSocket>
#include <QUrlQuery>

namespace qv::test {

void YouTubeFixture::SetUp() {
  ASSERT_TRUE(dir.isValid());
  // What follows writes to the keychain, so SetUp goes on only when the sandbox variable is set.
  ASSERT_FALSE(qgetenv("QV_SECRET_SERVICE_SANDBOX").isEmpty()) << "run through scripts/with-secret-service.sh";
  writeInfo(QStringLiteral("test-client.apps.example"));
  defaults = std::make_unique<UserDefaults>(dir.filePath(QStringLiteral("defaults.ini")));
  ASSERT_TRUE(Keychain::save(QString(), QString::fromLatin1(YouTubeLive::refreshTokenAccount)));

  // The desktop's URL opener, as the program calls it: it only notes the page.
  QDir(dir.path()).mkpath(QStringLiteral("bin"));
  QFile opener(dir.filePath(QStringLiteral("bin/xdg-open")));
  ASSERT_TRUE(opener.open(QIODevice::WriteOnly));
  // Appends one address per line, the form openedPages() splits. The shell looks up the file's
  // path when the script runs, so the variable may be set afterwards.
  opener.write("#!/bin/sh\nprintf '%s\\n' \"$1\" >> \"$QV_TEST_OPENED_PAGES\"\n");
  opener.close();
  opener.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  savedPath = qgetenv("PATH");
  // The directory goes in front, so that the script is found before a real xdg-open.
  qputenv("PATH", dir.filePath(QStringLiteral("bin")).toUtf8() + ':' + savedPath);
  qputenv("QV_TEST_OPENED_PAGES", dir.filePath(QStringLiteral("opened.txt")).toUtf8());
}

void YouTubeFixture::TearDown() {
  qputenv("PATH", savedPath);
  setInfoDictionaryPath(QString());
  Keychain::save(QString(), QString::fromLatin1(YouTubeLive::refreshTokenAccount));
}

// May be called again within a test: the file is truncated, and the new client id replaces the
// earlier one.
void YouTubeFixture::writeInfo(const QString& clientID) {
  QFile info(dir.filePath(QStringLiteral("Info.json")));
  ASSERT_TRUE(info.open(QIODevice::WriteOnly | QIODevice::Truncate));
  nlohmann::json j = {{"QVYouTubeClientID", clientID.toStdString()},
                      {"QVYouTubeClientSecret", "built-in-secret-Zq81"}};
  info.write(QByteArray::fromStdString(j.dump()));
  info.close();
  setInfoDictionaryPath(info.fileName());
}

std::unique_ptr<YouTubeLive> YouTubeFixture::makeClient(double redirectTimeoutSeconds) {
  YouTubeLive::Environment env = google.youTubeEnvironment();
  // The time is read from `clock` at each call, so a test can move it after making the client.
  // Both the clock and the defaults belong to the fixture, which must outlive the client.
  env.now = [this] { return clock; };
  env.defaults = defaults.get();
  env.redirectTimeoutSeconds = redirectTimeoutSeconds;
  return std::make_unique<YouTubeLive>(std::move(env));
}

QStringList YouTubeFixture::openedPages() const {
  QFile f(dir.filePath(QStringLiteral("opened.txt")));
  // The script creates the file with the first page, so a missing file means that none was opened.
  if (!f.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QUrl YouTubeFixture::waitForBrowser() {
  EXPECT_TRUE(QTest::qWaitFor([&] { return !openedPages().isEmpty(); }, 10000));
  // Takes the first page noted. A test that signs in repeatedly must remove opened.txt in between,
  // or it gets the old page again.
  return QUrl(openedPages().value(0), QUrl::StrictMode);
}

QByteArray YouTubeFixture::get(quint16 port, const QByteArray& target) {
  QTcpSocket socket;
  QByteArray answer;
  bool closed = false;
  QObject::connect(&socket, &QTcpSocket::connected, [&] {
    socket.write("GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
  });
  QObject::connect(&socket, &QTcpSocket::readyRead, [&] { answer += socket.readAll(); });
  QObject::connect(&socket, &QTcpSocket::disconnected, [&] { closed = true; });
  // An error ends the wait too, so a refused connection returns an empty answer at once instead of
  // after ten seconds.
  QObject::connect(&socket, &QTcpSocket::errorOccurred, [&] { closed = true; });
  socket.connectToHost(QHostAddress::LocalHost, port);
  EXPECT_TRUE(QTest::qWaitFor([&] { return closed; }, 10000));
  return answer + socket.readAll();
}

ServiceOutcome<Done> YouTubeFixture::signInAnswering(YouTubeLive& client,
                                            const std::function<QByteArray(const QString&)>& query,
                                            QByteArray* page) {
  std::optional<ServiceOutcome<Done>> result;
  client.signIn([&](ServiceOutcome<Done> r) { result = std::move(r); });
  const QUrl opened = waitForBrowser();
  const QUrlQuery items(opened);
  const QString state = items.queryItemValue(QStringLiteral("state"), QUrl::FullyDecoded);
  const QUrl redirect(items.queryItemValue(QStringLiteral("redirect_uri"), QUrl::FullyDecoded));
  // `query` is given the real state, so a caller can send it back, alter it or leave it out.
  const QByteArray answer = get(quint16(redirect.port()), "/?" + query(state));
  if (page) *page = answer;
  EXPECT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 20000));
  return result.value_or(ServiceError{QStringLiteral("(no completion)")});
}

void YouTubeFixture::serveTokens(const QByteArray& exchangeBody, const QByteArray& refreshBody) {
  // The bodies are captured by copy because the handler is used long after this call has returned.
  google.handler = [=](const RecordedRequest& r) -> FakeReply {
    if (r.target == QLatin1String("/token")) {
      const auto fields = formFields(r.body);
      const auto grant = fields.count(QStringLiteral("grant_type")) ? fields.at(QStringLiteral("grant_type")) : QString();
      return {200, grant == QLatin1String("authorization_code") ? exchangeBody : refreshBody};
    }
    if (r.target.startsWith(QLatin1String("/youtube/v3/channels")))
      return {200, R"({"items":[{"snippet":{"title":"Orvel Live"}}]})"};
    return {404, "{}"};
  };
}

int YouTubeFixture::countRequests(const QString& targetStart) const {
  int n = 0;
  // Compares the start only, so a path is counted with whatever query or longer path follows it.
  for (const auto& r : google.requests) n += r.target.startsWith(targetStart) ? 1 : 0;
  return n;
}

}  // namespace qv::test
