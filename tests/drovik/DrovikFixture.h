/*
 * Each test fills `routes` and drives the client or the service through `await` or `awaitDone`,
 * which poll until the callback has run, so asynchronous calls read as straight steps. The handler
 * looks a path up when the request arrives, so a test may swap a route between two steps. Defaults
 * go to a temporary directory, and SetUp stores the base address and the key before the test body
 * builds its client or service.
 */
#pragma once
// A Drovik client and service pointed at a fake Drovik on 127.0.0.1 (through
// "drovik.baseURL"), with "dk_test" in the keyring. `routes` answers by path;
// a path without a route gets 404.

#include "drovik/DrovikClient.h"
#include "drovik/DrovikService.h"
#include "platform/Keychain.h"
#include "platform/UserDefaults.h"
#include "support/FakeHttpServer.h"
#include "support/ServiceOutcomes.h"
#include "support/TestSupport.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>
#include <optional>

namespace qv::test {

class DrovikTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Comes before Keychain::save, so a run outside the sandbox ends here and writes no key.
    ASSERT_FALSE(qEnvironmentVariable("QV_SECRET_SERVICE_SANDBOX").isEmpty()) << "run through with-secret-service.sh";
    UserDefaults::setStandardPath(dir.filePath("defaults.conf"));
    UserDefaults::standard().setString(QString::fromLatin1(DrovikClient::baseURLKey), drovik.base() + "/v1");
    ASSERT_TRUE(Keychain::save(QStringLiteral("dk_test"), key()));
    drovik.handler = [this](const RecordedRequest& r) {
      const auto route = routes.find(r.path());
      return route == routes.end() ? FakeReply{404, R"({"message":"no such path"})"} : route->second(r);
    };
  }

  static QString key() { return QString::fromLatin1(DrovikClient::keyAccount); }
  static void choose(const std::optional<QString>& id) {
    const QString k = QString::fromLatin1(DrovikClient::workspaceKey);
    if (id)
      UserDefaults::standard().setString(k, *id);
    else
      UserDefaults::standard().remove(k);
  }

  template <typename T, typename Start> ServiceOutcome<T> await(Start start) {
    std::optional<ServiceOutcome<T>> out;
    start([&](ServiceOutcome<T> o) { out = std::move(o); });
    // A timeout fails the test without ending it; the caller then gets the error "<no answer>",
    // which can't pass for a success.
    EXPECT_TRUE(pollUntil([&] { return out.has_value(); }, std::chrono::seconds(30) * slowdown));
    return out.value_or(ServiceError{QStringLiteral("<no answer>"), {}});
  }
  template <typename Start> void awaitDone(Start start) {
    bool done = false;
    start([&] { done = true; });
    ASSERT_TRUE(pollUntil([&] { return done; }, std::chrono::seconds(30)));
  }

  QTemporaryDir dir;
  FakeHttpServer drovik;
  std::map<QString, std::function<FakeReply(const RecordedRequest&)>> routes;
};

inline FakeReply json(const char* body, int status = 200) { return FakeReply{status, body}; }

}  // namespace qv::test
