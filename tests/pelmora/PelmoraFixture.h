/*
 * Gives client tests a base class whose helpers turn the client's callback calls into blocking
 * ones that return the outcome. Setup stores the fake's address in a defaults file inside a
 * temporary folder and saves the token, so both are in place before a test body runs. The request
 * helpers all go through one waiting function, and teardown fails the test if the fake noted any
 * problem.
 */
#pragma once
// A Pelmora client pointed at a fresh fake Pelmora, with "tok-1" in the keyring.

#include "support/FakePelmora.h"
#include "pelmora/PelmoraClient.h"
#include "platform/Keychain.h"
#include "platform/UserDefaults.h"
#include "support/ServiceOutcomes.h"
#include "support/TestSupport.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <optional>

namespace qv::test {

class PelmoraFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    UserDefaults::setStandardPath(dir.filePath("defaults.conf"));
    UserDefaults::standard().setString(QString::fromLatin1(PelmoraClient::baseURLKey), pelmora.base() + "/");
    ASSERT_TRUE(Keychain::save(QStringLiteral("tok-1"), QString::fromLatin1(PelmoraClient::tokenAccount)));
  }
  void TearDown() override { EXPECT_TRUE(pelmora.problems.isEmpty()) << pelmora.problems.join(u'\n').toStdString(); }

  // Runs `start` with a callback and waits for its outcome.
  template <typename T, typename Start> ServiceOutcome<T> await(Start start) {
    // Stays empty until the callback fires, so a timeout can be told from a real outcome: after 30
    // seconds the expectation fails and the caller gets a "no answer" error instead of an
    // exception.
    std::optional<ServiceOutcome<T>> out;
    start([&](ServiceOutcome<T> o) { out = std::move(o); });
    EXPECT_TRUE(pollUntil([&] { return out.has_value(); }, std::chrono::seconds(30)));
    return out.value_or(ServiceError{QStringLiteral("<no answer>")});
  }

  ServiceOutcome<std::vector<PelmoraModel>> listImages(const QString& token = QStringLiteral("tok-1")) {
    return await<std::vector<PelmoraModel>>([&](auto done) { client.listModels(PelmoraModality::image, token, done); });
  }
  ServiceOutcome<PelmoraGeneration> generate(const PelmoraClient::Generate& g) {
    return await<PelmoraGeneration>([&](auto done) { client.generate(g, done); });
  }
  ServiceOutcome<QString> download(const PelmoraAsset& asset, const QString& folder, const QString& base) {
    return await<QString>([&](auto done) { client.download(asset, folder, base, done); });
  }

  QTemporaryDir dir;
  FakePelmora pelmora;
  PelmoraClient client;
};

}  // namespace qv::test
