/*
 * Gives each test its own home directory, defaults file and keyring entry, and points the client's
 * settings at a fake service that the fixture owns. SetUp writes the address and key before the
 * test body runs and clears the chosen workspace. Tests then start a call through one of the
 * waiting helpers, which poll until the callback has fired.
 */
#pragma once
// A private home, defaults file and keyring entry pointed at a fake video-project
// service on 127.0.0.1; helpers that wait for a callback's answer.

#include "PrivateHome.h"

#include "drovik/DrovikClient.h"
#include "platform/Keychain.h"
#include "platform/UserDefaults.h"
#include "support/FakeReelyard.h"
#include "support/ServiceOutcomes.h"
#include "support/TestSupport.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <optional>

namespace qv::test {

class ReelyardTest : public ::testing::Test {
 protected:
  using Json = nlohmann::ordered_json;

  void SetUp() override {
    // Checked first, so a run outside the sandbox stops before a key is saved to a real keyring.
    ASSERT_FALSE(qEnvironmentVariable("QV_SECRET_SERVICE_SANDBOX").isEmpty()) << "run through with-secret-service.sh";
    ASSERT_TRUE(dir.isValid());
    home.emplace(dir.path());
    UserDefaults::setStandardPath(dir.filePath(QStringLiteral("defaults.conf")));
    UserDefaults::standard().setString(QString::fromLatin1(DrovikClient::baseURLKey), fake.apiBase());
    ASSERT_TRUE(Keychain::save(QString::fromLatin1(FakeReelyard::key), QString::fromLatin1(DrovikClient::keyAccount)));
    choose(std::nullopt);
  }

  // Passing nothing removes the setting instead of storing an empty one.
  static void choose(const std::optional<QString>& id) {
    const QString k = QString::fromLatin1(DrovikClient::workspaceKey);
    if (id) UserDefaults::standard().setString(k, *id);
    else UserDefaults::standard().remove(k);
  }

  template <typename T, typename Start> ServiceOutcome<T> await(Start start) {
    std::optional<ServiceOutcome<T>> out;
    start([&](ServiceOutcome<T> o) { out = std::move(o); });
    // EXPECT is used because ASSERT can't return from a function with a result; a timeout is
    // recorded as a failure and the caller gets the "<no answer>" error.
    EXPECT_TRUE(pollUntil([&] { return out.has_value(); }, std::chrono::seconds(20)));
    return out.value_or(ServiceError{QStringLiteral("<no answer>"), {}});
  }
  template <typename Start> void awaitDone(Start start) {
    bool done = false;
    start([&](auto&&...) { done = true; });
    ASSERT_TRUE(pollUntil([&] { return done; }, std::chrono::seconds(20)));
  }

  static Json bodyOf(const RecordedRequest& r) { return Json::parse(r.body.toStdString()); }

  QTemporaryDir dir;
  std::optional<PrivateHome> home;
  FakeReelyard fake;
};

}  // namespace qv::test
