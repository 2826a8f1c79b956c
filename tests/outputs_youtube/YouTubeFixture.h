#pragma once
// The YouTube client wired to a fake Google on 127.0.0.1, a fake clock, its own
// user defaults, an Info.json of the test's own, and a stand-in for the
// desktop's URL opener on PATH that writes down each page it is asked to open.

#include "FakeGoogle.h"
#include "outputs/YouTubeLive.h"
#include "platform/UserDefaults.h"
#include "support/ServiceOutcomes.h"

#include <QTemporaryDir>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <memory>

namespace qv::test {

class YouTubeFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  void writeInfo(const QString& clientID);
  std::unique_ptr<YouTubeLive> makeClient(double redirectTimeoutSeconds = 300);

  // Runs the event loop until the completion has run.
  template <typename T, typename Call>
  ServiceOutcome<T> await(Call&& call, int timeoutMs = 20000) {
    std::optional<ServiceOutcome<T>> result;
    call([&](ServiceOutcome<T> r) { result = std::move(r); });
    EXPECT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, timeoutMs));
    return result.value_or(ServiceError{QStringLiteral("(no completion)")});
  }

  // The pages the URL opener was asked to open so far.
  QStringList openedPages() const;
  QUrl waitForBrowser();
  // A browser's GET to the loopback receiver; the whole answer.
  QByteArray get(quint16 port, const QByteArray& target);

  // Signs in through the browser stand-in, answering the redirect with
  // `query(state)`; the outcome.
  ServiceOutcome<Done> signInAnswering(YouTubeLive& client, const std::function<QByteArray(const QString& state)>& query,
                              QByteArray* page = nullptr);

  void serveTokens(const QByteArray& exchangeBody = R"({"access_token":"at-1","refresh_token":"rt-1","expires_in":3599})",
                   const QByteArray& refreshBody = R"({"access_token":"at-2","expires_in":3599})");
  int countRequests(const QString& targetStart) const;

  QTemporaryDir dir;
  FakeGoogle google;
  std::unique_ptr<UserDefaults> defaults;
  double clock = 1'800'000'000;
  QByteArray savedPath;
};

}  // namespace qv::test
