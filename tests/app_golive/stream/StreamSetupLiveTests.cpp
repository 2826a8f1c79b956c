// The go-live sheet's Go live with a custom server: the key typed into the sheet
// reaches a real nginx-rtmp, and ffprobe reads the published program.
#include "NginxPeer.h"
#include "StreamProbe.h"
#include "app/golive/StreamSetupView.h"
#include "engine/StudioEngine.h"
#include "platform/Keychain.h"
#include "platform/UserDefaults.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace qv {
namespace {

using namespace std::chrono_literals;

// Follows one stream from typed address and key to the recorded file. The stored key is emptied
// and the engine configured before the sheet opens; the sheet then starts the stream and is
// destroyed, leaving the engine to carry on alone. Frames are rendered by hand, the stream is
// stopped, and only after idle is the recording probed.
TEST(StreamSetupLive, GoLiveWithACustomServerPublishesWhatFfprobeReads) {
  ASSERT_FALSE(qEnvironmentVariable("QV_SECRET_SERVICE_SANDBOX").isEmpty())
      << "run through scripts/with-secret-service.sh, never against a real keyring";
  test::NginxPeer nginx;
  ASSERT_TRUE(nginx.start()) << nginx.error().toStdString();
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  UserDefaults::setStandardPath(dir.filePath("defaults.conf"));
  // Emptied before the engine and sheet exist, so a key left by an earlier test cannot pass for
  // the typed one.
  ASSERT_TRUE(Keychain::save({}, keychainAccount(StreamPlatform::custom)));

  StudioEngine::Dependencies d;
  d.cameraDiscovery = [] { return std::vector<std::shared_ptr<CameraDevice>>{}; };
  d.loadVisionModels = false;
  d.watchDevices = false;
  StudioEngine engine(std::move(d));
  StudioSettings s = engine.settings();
  s.quality = 180;  // a small program keeps the encoder quick
  s.fps = 30;
  s.streamPlatform = StreamPlatform::custom;
  engine.setSettings(s);
  // Set to true here so that the later check for false proves the sheet's button cleared it.
  engine.liveStream().setShowSetup(true);

  {
    // Scoped so that the sheet is gone before the wait for live: the stream must not depend on it.
    StreamSetupView sheet(engine.document(), engine.liveStream(), engine.status());
    sheet.show();
    QTest::keyClicks(sheet.serverField(), QStringLiteral("rtmp://127.0.0.1:%1/live").arg(nginx.rtmpPort()));
    QTest::keyClicks(sheet.keyField(), QStringLiteral("sheet-key"));
    ASSERT_TRUE(sheet.goLiveButton()->isEnabled());
    QTest::mouseClick(sheet.goLiveButton(), Qt::LeftButton);
    EXPECT_FALSE(sheet.isVisible()) << "the sheet closes at once";
  }
  EXPECT_FALSE(engine.liveStream().showsSetup());
  ASSERT_TRUE(test::pollUntil([&] { return engine.streamState().kind == StreamState::Kind::live; }, 60s))
      << engine.streamState().message.toStdString();
  // 60 ticks about 33 ms apart give roughly two seconds of program at 30 frames per second; qWait
  // keeps the event loop running between them.
  for (int i = 0; i < 60; ++i) {
    engine.renderTick();
    QTest::qWait(33);
  }
  engine.liveStream().stop();
  // Waits for the stream to finish before the file is looked at.
  ASSERT_TRUE(test::pollUntil([&] { return engine.streamState().kind == StreamState::Kind::idle; }, 60s));

  // Looked up by the typed key, so finding the file shows that this key reached the server.
  const QString file = nginx.recording(QStringLiteral("sheet-key"));
  ASSERT_TRUE(test::waitForSettledFile(file, 10000)) << file.toStdString();
  const auto streams = test::probeStreams(file);
  const auto video = std::find_if(streams.begin(), streams.end(), [](const auto& p) { return p.codecType == "video"; });
  ASSERT_NE(video, streams.end());
  EXPECT_EQ(video->codecName, QStringLiteral("h264"));
  EXPECT_EQ(video->width, int(engine.settings().outputSize().width));
  // Far below the 60 ticks rendered, which leaves room for a slow start while still ruling out a
  // nearly empty file.
  EXPECT_GT(test::probeVideoPackets(file).size(), 10u);
}

}  // namespace
}  // namespace qv
