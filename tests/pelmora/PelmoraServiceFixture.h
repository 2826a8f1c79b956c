#pragma once
// A Pelmora service against a fresh fake Pelmora, with an empty keyring and a
// browser that only notes the address it was given; `browse` then plays the
// browser: it opens the page and gives back where the service sent it.

#include "RefusingKeyring.h"
#include "pelmora/PelmoraService.h"
#include "platform/Keychain.h"
#include "platform/UserDefaults.h"
#include "support/FakePelmora.h"
#include "support/TestSupport.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace qv::test {

class PelmoraServiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(qEnvironmentVariable("QV_SECRET_SERVICE_SANDBOX").isEmpty()) << "run through with-secret-service.sh";
    UserDefaults::setStandardPath(dir.filePath("defaults.conf"));
    UserDefaults::standard().setString(QString::fromLatin1(PelmoraClient::baseURLKey), pelmora.base() + "/");
    ASSERT_TRUE(Keychain::save(QString(), QString::fromLatin1(PelmoraClient::tokenAccount)));
    pelmora.otherTokens << pelmora.issuedToken;
  }
  void TearDown() override { EXPECT_TRUE(pelmora.problems.isEmpty()) << pelmora.problems.join(u'\n').toStdString(); }

  // The service as the application makes it, made now (it reads the keyring once).
  PelmoraService& make() {
    PelmoraService::Desktop desktop;
    desktop.openBrowser = [this](const QUrl& url, std::function<void()>) { opened << url; };
    desktop.bringToFront = [this] { ++broughtToFront; };
    desktop.deviceName = [] { return std::optional<QString>(QStringLiteral("Studio PC")); };
    service = std::make_unique<PelmoraService>(std::move(desktop));
    return *service;
  }

  QString storedToken() { return Keychain::read(QString::fromLatin1(PelmoraClient::tokenAccount)); }

  // Runs an operation that takes a `finished` callback and waits for it.
  template <typename Start> void await(Start start) {
    bool done = false;
    start([&] { done = true; });
    ASSERT_TRUE(pollUntil([&] { return done; }, std::chrono::seconds(30)));
  }

  QUrl browse(const QUrl& page) { return followSignInPage(page); }

  QTemporaryDir dir;
  FakePelmora pelmora;
  std::unique_ptr<PelmoraService> service;
  QList<QUrl> opened;
  int broughtToFront = 0;
};

}  // namespace qv::test
