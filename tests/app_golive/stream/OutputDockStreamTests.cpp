// The dock's stream card through real YouTube go-lives: a fake of Google's
// endpoints on 127.0.0.1 creates the broadcast, a real nginx-rtmp takes the stream,
// and the signed-in account's token lives in a real Secret Service. The card reads
// "ready" while the account can go live, follows connecting and live, and its menu
// gains the broadcast's page once there is one.
#include "FakeGoogle.h"
#include "NginxPeer.h"
#include "OpenedPages.h"
#include "app/dock/CardKnob.h"
#include "app/dock/OutputDock.h"
#include "app/studio/StudioView.h"
#include "app/dock/StreamCard.h"
#include "engine/StudioEngine.h"
#include "outputs/YouTubeLive.h"
#include "platform/InfoDictionary.h"
#include "platform/Keychain.h"
#include "platform/UserDefaults.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace qv {
namespace {

using namespace std::chrono_literals;
using Kind = StreamState::Kind;

// Drives the stream card by mouse clicks and checks its texts, knob and menu against the engine's
// stream state. SetUp prepares what the account path reads (ingest server, defaults file, info
// dictionary, stored token) before makeEngine builds the engine, and the order matters because the
// fake's handler needs the started server's port. The engine, dock and menu are locals of the
// test, so they are gone before TearDown clears the token and the info path. One engine goes
// through a cancelled attempt, a second attempt, live and back to idle.
class OutputDockStream : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(qEnvironmentVariable("QV_SECRET_SERVICE_SANDBOX").isEmpty())
        << "run through scripts/with-secret-service.sh, never against a real keyring";
    ASSERT_TRUE(nginx_.start()) << nginx_.error().toStdString();
    ASSERT_TRUE(dir_.isValid());
    UserDefaults::setStandardPath(dir_.filePath("defaults.conf"));
    QFile info(dir_.filePath("Info.json"));
    ASSERT_TRUE(info.open(QIODevice::WriteOnly | QIODevice::Truncate));
    info.write(R"({"QVYouTubeClientID": "client.apps.test", "QVYouTubeClientSecret": "client-secret",
                   "QVYouTubeIngestHost": "yt.ingest.test"})");
    // Closing flushes the buffered JSON to disk, so the whole dictionary is there before its path
    // is handed over.
    info.close();
    setInfoDictionaryPath(info.fileName());
    ASSERT_TRUE(Keychain::save(QStringLiteral("rt-1"), QString::fromLatin1(YouTubeLive::refreshTokenAccount)));
    // The port exists only once the server has started; %1 becomes that port in the address the
    // fake hands out for the broadcast.
    google_.handler = test::broadcastTo(QStringLiteral("rtmp://127.0.0.1:%1/live").arg(nginx_.rtmpPort()));
  }
  void TearDown() override {
    // The same account name as in SetUp, now with an empty value, so the token does not carry over
    // into a later test.
    Keychain::save({}, QString::fromLatin1(YouTubeLive::refreshTokenAccount));
    // Reset while dir_ still exists: the members are destroyed after TearDown, and the temporary
    // folder goes with them.
    setInfoDictionaryPath({});
  }

  std::unique_ptr<StudioEngine> makeEngine() {
    StudioEngine::Dependencies d;
    // An empty camera list keeps the run independent of the machine's hardware.
    d.cameraDiscovery = [] { return std::vector<std::shared_ptr<CameraDevice>>{}; };
    d.loadVisionModels = false;
    d.watchDevices = false;
    auto engine = std::make_unique<StudioEngine>(std::move(d));
    YouTubeLive::Environment env = google_.youTubeEnvironment();
    // Opening a browser does nothing here, so going live has to work from the stored token alone.
    env.openBrowser = [](const QUrl&) {};
    engine->liveStream().setYouTubeEnvironment(std::move(env));
    // Starts from the engine's current settings and changes four fields, so the others keep their
    // values.
    StudioSettings s = engine->settings();
    s.quality = 180;  // a small program keeps the encoder quick
    s.fps = 30;
    s.streamPlatform = StreamPlatform::youtube;
    s.youtubeUseAccount = true;
    engine->setSettings(s);
    return engine;
  }

  // Builds a new menu on each call, so the texts reflect the stream state at that moment. The menu
  // dies on return; the strings are copies.
  static QStringList menuTexts(StreamCard& card) {
    QStringList texts;
    std::unique_ptr<QMenu> menu = card.makeMenu();
    for (QAction* action : menu->actions()) texts << action->text();
    return texts;
  }

  test::NginxPeer nginx_;
  test::FakeGoogle google_;
  QTemporaryDir dir_;
};

TEST_F(OutputDockStream, TheCardFollowsAYouTubeBroadcastAndOffersItsPage) {
  auto engine = makeEngine();
  ASSERT_TRUE(engine->liveStream().isReady(StreamPlatform::youtube));
  // Declared after the engine, whose parts it is given, so it is destroyed first.
  OutputDock dock(outputDockParts(*engine));
  dock.show();
  StreamCard& card = *dock.streamCard();
  auto& knob = *static_cast<CardKnob*>(card.knob());
  const QString settingsItem = QString::fromUtf8("Stream settings…");

  EXPECT_EQ(card.content().detail, QStringLiteral("YouTube · ready"));
  EXPECT_EQ(card.toolTip(), QStringLiteral("Go live on YouTube (Ctrl+Shift+L). Right-click for stream settings"));
  EXPECT_EQ(card.accessibleName(), QStringLiteral("Start streaming"));
  EXPECT_EQ(menuTexts(card), QStringList{settingsItem});

  // A click while connecting cancels.
  QTest::mouseClick(&card, Qt::LeftButton);
  // Checked without polling: the click itself has to move the state to connecting before
  // mouseClick returns.
  ASSERT_EQ(engine->streamState().kind, Kind::connecting);  // preparing the broadcast
  EXPECT_EQ(card.accessibleName(), QStringLiteral("Stop streaming"));
  QTest::mouseClick(&card, Qt::LeftButton);
  // Cancelling is immediate too, unlike ending a live stream, which is polled for further down.
  EXPECT_EQ(engine->streamState().kind, Kind::idle);
  EXPECT_EQ(card.content().state, QStringLiteral("Off"));
  EXPECT_EQ(card.accessibleName(), QStringLiteral("Start streaming"));
  EXPECT_FALSE(knob.spinning());

  // A second attempt on the same engine shows that the cancelled one left nothing that blocks a
  // new start.
  QTest::mouseClick(&card, Qt::LeftButton);
  ASSERT_EQ(engine->streamState().kind, Kind::connecting);
  EXPECT_EQ(card.content().title, QStringLiteral("Stream"));
  EXPECT_EQ(card.content().state, QStringLiteral("Connecting"));
  EXPECT_EQ(card.content().detail, QStringLiteral("YouTube"));
  EXPECT_TRUE(card.content().active);
  EXPECT_EQ(card.accessibleName(), QStringLiteral("Stop streaming"));
  EXPECT_TRUE(knob.spinning());

  // Going live depends on the encoder and the server, so it is polled for up to 60 seconds, and a
  // timeout prints the stream state's message.
  ASSERT_TRUE(test::pollUntil([&] { return engine->streamState().kind == Kind::live; }, 60s))
      << engine->streamState().message.toStdString();
  EXPECT_EQ(card.content().title, QStringLiteral("Live"));
  EXPECT_EQ(card.content().state, QStringLiteral("On air"));
  EXPECT_EQ(card.toolTip(), QStringLiteral("End the live stream (Ctrl+Shift+L)"));
  EXPECT_FALSE(knob.spinning());
  // Fatal on a mismatch, because the code below takes the action at index 1 without checking the
  // size.
  ASSERT_EQ(menuTexts(card), (QStringList{settingsItem, QStringLiteral("Open live page")}));

  // The page goes to the desktop's browser: here, to the handler the test installed.
  test::OpenedPages opened(QStringLiteral("https"));
  // Held in a local because the QAction below is used after this line, and the menu must outlive
  // it.
  std::unique_ptr<QMenu> menu = card.makeMenu();
  QAction* page = menu->actions().at(1);
  EXPECT_EQ(page->toolTip(), QStringLiteral("Open your live stream in the browser"));
  page->trigger();
  // Exactly one page, and fatal otherwise, since front() on an empty vector is undefined.
  ASSERT_EQ(opened.pages.size(), 1u);
  EXPECT_EQ(opened.pages.front(), engine->liveStream().watchURL().value());

  // A click ends the stream; the page stays offered until the next go-live.
  QTest::mouseClick(&card, Qt::LeftButton);
  // Ending takes time, so idle is awaited before the card is read; the detail then returns to its
  // ready text.
  ASSERT_TRUE(test::pollUntil([&] { return engine->streamState().kind == Kind::idle; }, 60s));
  EXPECT_EQ(card.content().detail, QStringLiteral("YouTube · ready"));
  EXPECT_EQ(menuTexts(card), (QStringList{settingsItem, QStringLiteral("Open live page")}));
}

}  // namespace
}  // namespace qv
