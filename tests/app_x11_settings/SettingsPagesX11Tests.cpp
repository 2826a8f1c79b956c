// Settings pages over the real peers, in process: the Recording page's Format
// group through a real take of the live studio (file camera, the private X
// screen); the refused scene keys while another X client holds two of them; and
// the Streaming page over a private keyring, read back with secret-tool.

#include "StudioApp.h"
#include "engine/PrivateHome.h"
#include "support/OtherXClient.h"
#include "support/QuietEngine.h"
#include "support/SecretTool.h"
#include "support/TestSupport.h"

#include "app/controls/Segmented.h"
#include "app/golive/StreamSetupView.h"
#include "app/settings/AutomationSettings.h"
#include "app/settings/RecordingSettings.h"
#include "app/settings/SettingsGroup.h"
#include "app/settings/StreamingSettings.h"
#include "capture/CameraDiscovery.h"
#include "engine/DesktopInput.h"
#include "engine/HotkeyCenter.h"
#include "engine/StudioEngine.h"
#include "model/StreamPlatform.h"
#include "outputs/YouTubeLive.h"
#include "platform/InfoDictionary.h"
#include "platform/Keychain.h"
#include "platform/UserDefaults.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>


namespace qv {
namespace {

using namespace std::chrono_literals;

// Builds settings pages in this process on a StudioEngine, moves their controls by click or
// emitted signal, and compares what the widgets show with what the engine or the keyring then
// holds. The home folder, the defaults file and the camera clip live in one temporary folder per
// test, set up before an engine exists. A test creates `engine_` first, through liveEngine() or
// directly, because environment() dereferences it to give a page its access to the engine. Pages
// are locals of the test body, so they are gone before TearDown destroys the engine.
class SettingsPagesX11 : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    home_ = std::make_unique<test::PrivateHome>(dir_.filePath(QStringLiteral("home")));
    UserDefaults::setStandardPath(dir_.filePath(QStringLiteral("defaults.conf")));
  }
  void TearDown() override {
    // The engine goes first, while the home and the Info dictionary it ran with are still in
    // place.
    engine_.reset();
    setInfoDictionaryPath(QString());
    home_.reset();
  }
  // The live studio on the file camera, started.
  StudioEngine& liveEngine() {
    const QString clip = dir_.filePath(QStringLiteral("camera.mp4"));
    // EXPECT rather than ASSERT, since a fatal assertion returns void and can't be used in a
    // function that returns a reference.
    EXPECT_TRUE(test::makeCameraClip(clip, "30d030"));
    StudioEngine::Dependencies deps;
    deps.cameraDiscovery = makeCameraDiscovery({clip});
    deps.loadVisionModels = false;
    deps.watchDevices = false;
    engine_ = std::make_unique<StudioEngine>(std::move(deps));
    engine_->start();
    return *engine_;
  }
  SettingsEnvironment environment() {
    SettingsEnvironment e = settingsEnvironmentOf(*engine_);
    return e;
  }
  // Declared first and so destroyed last: the home, the defaults file and the clip are paths
  // inside it.
  QTemporaryDir dir_;
  std::unique_ptr<test::PrivateHome> home_;
  std::unique_ptr<StudioEngine> engine_;
};

TEST_F(SettingsPagesX11, TheFormatGroupFollowsARealTake) {
  StudioEngine& engine = liveEngine();
  ASSERT_TRUE(test::pollUntil([&] { return engine.sourcesRunning(); }, 60s)) << "capture never started";
  RecordingSettings page(environment());
  const QString footer = QStringLiteral("Stop recording to change the format.");
  EXPECT_TRUE(page.formatGroup()->card()->isEnabled());
  EXPECT_EQ(page.formatGroup()->footerText(), QString());

  engine.startRecording();
  ASSERT_TRUE(engine.isRecording()) << engine.errorMessage().value_or(QString()).toStdString();
  // Read straight after startRecording(), with no polling: the page has to follow the engine
  // within that call.
  EXPECT_FALSE(page.formatGroup()->card()->isEnabled());
  EXPECT_FALSE(page.resolutionChoice()->isEnabled());
  EXPECT_EQ(page.formatGroup()->footerText(), footer);
  // Audio and Files stay usable.
  EXPECT_TRUE(page.savedToButton()->isEnabled());
  ASSERT_TRUE(test::pollUntil([&] { return engine.recordElapsed() > 1.0; }, 60s));

  engine.stopRecording();
  // The group unlocks as soon as recording stops, before the take is known to be finished; that is
  // awaited only at the end.
  EXPECT_TRUE(page.formatGroup()->card()->isEnabled());
  EXPECT_EQ(page.formatGroup()->footerText(), QString());
  page.resolutionChoice()->segment(1)->click();
  EXPECT_EQ(engine.settings().quality, 2160);
  // The take has to be finished before TearDown destroys the engine and the temporary folder is
  // removed.
  ASSERT_TRUE(engine.takes().waitUntilTakeFinished(60s));
}

TEST_F(SettingsPagesX11, ScenesKeysHeldByAnotherAppAreCountedUntilAFreeChordIsChosen) {
  // X gives a key and modifier combination to one client at a time, so chords still held by this
  // process would make the other client's grabs below fail.
  HotkeyCenter::shared().unregisterAll();
  test::OtherXClient other;
  // Super+Shift+1 and +2: the default scene chord of the first two scenes
  // ("1" is keycode 10 on the server's default map).
  const uint16_t superShift = XCB_MOD_MASK_4 | XCB_MOD_MASK_SHIFT;
  // Both grabs come before the engine starts, so that its own registration of these chords is the
  // one refused.
  ASSERT_TRUE(other.grab(10, superShift));
  ASSERT_TRUE(other.grab(11, superShift));
  StudioEngine& engine = liveEngine();
  ASSERT_TRUE(test::pollUntil([&] { return engine.desktopInput().hotkeyFailures() == 2; }, 30s))
      << engine.desktopInput().hotkeyFailures() << " refused";
  AutomationSettings page(environment());
  EXPECT_FALSE(page.refusedWarning()->isHidden());
  EXPECT_EQ(page.refusedWarning()->text(), QStringLiteral("2 of these are taken by another app. Try different keys."));
  EXPECT_TRUE(page.clashWarning()->isHidden());

  // Meta+Alt: free everywhere, but the laser's default chord.
  const int free = page.chordMenu()->findData(int(SceneHotkeyModifier::controlOption));
  // QComboBox emits activated() only for a user's choice, not for an index set in code, so the
  // signal is sent by hand with the index to apply.
  emit page.chordMenu()->activated(free);
  // `other` still holds its two Super+Shift chords here, so the count falls from 2 to 0 because
  // the scenes moved to another chord, not because the keys came free.
  ASSERT_TRUE(test::pollUntil([&] { return engine.desktopInput().hotkeyFailures() == 0; }, 30s));
  EXPECT_TRUE(page.refusedWarning()->isHidden());
  EXPECT_FALSE(page.clashWarning()->isHidden());
  HotkeyCenter::shared().unregisterAll();
}

TEST_F(SettingsPagesX11, StreamingReadsTheKeyringAndSignsOut) {
  ASSERT_FALSE(qEnvironmentVariable("QV_SECRET_SERVICE_SANDBOX").isEmpty())
      << "run through scripts/with-secret-service.sh, never against a real keyring";
  QFile info(dir_.filePath(QStringLiteral("Info.json")));
  ASSERT_TRUE(info.open(QIODevice::WriteOnly));
  info.write(R"({"QVTwitchIngestHost": "live.twitch.tv", "QVYouTubeClientID": "client-of-the-test"})");
  info.close();
  // Set once the file is closed, and so fully written, and before the page is built: the client ID
  // in it is what makes the accounts group exist.
  setInfoDictionaryPath(info.fileName());
  // This engine is never started; the page needs only its settings.
  engine_ = std::make_unique<StudioEngine>(test::quietDependencies());
  StudioSettings s = engine_->settings();
  s.streamPlatform = StreamPlatform::twitch;
  engine_->setSettings(s);

  {
    // Scoped so that this page is gone before the secrets are saved; a second page, built
    // afterwards, shows the signed-in state from its construction.
    StreamingSettings page(environment());
    EXPECT_EQ(page.platformName()->text(), QStringLiteral("Twitch"));
    EXPECT_EQ(page.statusLine()->text(), QStringLiteral("Not connected yet"));
    EXPECT_EQ(page.setupButton()->text(), QString::fromUtf8("Set up…"));
    ASSERT_NE(page.accountsGroup(), nullptr) << "the build has a YouTube client";
    EXPECT_EQ(page.accountText()->text(), QStringLiteral("Not signed in"));
    EXPECT_TRUE(page.signOutButton()->isHidden());
    EXPECT_EQ(page.bitrateMenu()->currentText(), QStringLiteral("Recommended"));
  }

  // A key saved for Twitch, a YouTube token without a channel title.
  ASSERT_TRUE(Keychain::save(QStringLiteral("live_0123456789"), keychainAccount(StreamPlatform::twitch)));
  ASSERT_TRUE(Keychain::save(QStringLiteral("refresh-of-the-test"), QString::fromLatin1(YouTubeLive::refreshTokenAccount)));
  StreamingSettings page(environment());
  // The bitrate of 0 goes with the menu's "Recommended"; once 9000 is stored, the same label is
  // expected with 9000.
  EXPECT_EQ(page.statusLine()->text(), qualityLabel(StreamPlatform::twitch, 30, 0));
  EXPECT_EQ(page.setupButton()->text(), QString::fromUtf8("Change…"));
  EXPECT_EQ(page.accountText()->text(), QStringLiteral("Signed in"));
  EXPECT_FALSE(page.accountText()->text().contains(QStringLiteral("refresh-of-the-test")));

  page.signOutButton()->click();
  EXPECT_EQ(page.accountText()->text(), QStringLiteral("Not signed in")) << "redrawn at once";
  // Read back with secret-tool rather than through Keychain. Signing out removes only the YouTube
  // token; the Twitch stream key has to survive it.
  EXPECT_EQ(test::storedSecret(QString::fromLatin1(YouTubeLive::refreshTokenAccount)), std::nullopt);
  EXPECT_EQ(test::storedSecret(keychainAccount(StreamPlatform::twitch)), std::optional<QString>("live_0123456789"));

  // "9 Mbps" stores 9000, and the quality text follows.
  const int nine = page.bitrateMenu()->findText(QStringLiteral("9 Mbps"));
  // findText() returns -1 for a missing entry, while 0 is a valid index.
  ASSERT_GE(nine, 0);
  emit page.bitrateMenu()->activated(nine);
  EXPECT_EQ(engine_->settings().streamBitrateKbps, 9000);
  EXPECT_EQ(page.statusLine()->text(), qualityLabel(StreamPlatform::twitch, 30, 9000));

  // "Change…" opens the go-live setup over the page.
  page.show();
  page.setupButton()->click();
  StreamSetupView* sheet = nullptr;
  ASSERT_TRUE(test::pollUntil([&] {
    // The list of top-level widgets includes hidden ones, hence the isVisible() test.
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* s = dynamic_cast<StreamSetupView*>(w); s && s->isVisible()) sheet = s;
    return sheet != nullptr;
  }));
  sheet->close();
}

}  // namespace
}  // namespace qv
