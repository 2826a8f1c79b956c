// The go-live sheet offscreen, with a real engine and a real Secret Service (a private
// gnome-keyring-daemon started by scripts/with-secret-service.sh). What the keyring
// holds is read back with secret-tool, never through Keychain.
#include "app/dock/OutputDock.h"
#include "app/studio/StudioView.h"
#include "app/golive/PlatformTile.h"
#include "engine/StreamKeyWriter.h"
#include "app/golive/StreamSetupView.h"
#include "engine/StudioEngine.h"
#include "outputs/YouTubeLive.h"
#include "platform/InfoDictionary.h"
#include "platform/Keychain.h"
#include "platform/UserDefaults.h"
#include "support/TestSupport.h"

#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QAccessible>
#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include "support/SecretTool.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace qv {
namespace {

// Drives the go-live sheet with synthetic clicks, key presses and clipboard text, then checks the
// outcome in the widgets, the engine's settings and stream state, the keyring and the settings
// file. The fixture empties the accounts and builds an engine, while the sheet is created on the
// first call of sheet(), so whatever a test prepares before that call is what the sheet opens on.
// Typed keys are written in the background, so they are flushed before the keyring is read. Stream
// states arrive through the event queue and are polled for. The last test builds its own engine
// and dock to check who shows and destroys the sheet.
const QString legacyAccount = QStringLiteral("streamKey");

using test::storedSecret;

class StreamSetupViewTest : public ::testing::Test {
 protected:
  // The sandbox check has to stay first: the saves below overwrite accounts, and a failed ASSERT
  // returns before they touch the user's own keyring. The settings path and Info.json are in place
  // before the engine is built, so it starts from this test's folder.
  void SetUp() override {
    ASSERT_FALSE(qEnvironmentVariable("QV_SECRET_SERVICE_SANDBOX").isEmpty())
        << "run through scripts/with-secret-service.sh, never against a real keyring";
    ASSERT_TRUE(dir_.isValid());
    UserDefaults::setStandardPath(dir_.filePath("defaults.conf"));
    writeInfo(QStringLiteral("test-client"));
    // The keyring outlives a single test, unlike the temporary folder. Saving an empty value
    // clears an account, so a key from an earlier test can't make a tile look connected.
    for (const StreamPlatform p : allCases<StreamPlatform>()) ASSERT_TRUE(Keychain::save({}, keychainAccount(p)));
    ASSERT_TRUE(Keychain::save({}, legacyAccount));
    ASSERT_TRUE(Keychain::save({}, QString::fromLatin1(YouTubeLive::refreshTokenAccount)));
    StudioEngine::Dependencies d;
    // No cameras, no vision models and no device watching: the results don't depend on the
    // machine's hardware.
    d.cameraDiscovery = [] { return std::vector<std::shared_ptr<CameraDevice>>{}; };
    d.loadVisionModels = false;
    d.watchDevices = false;
    engine_ = std::make_unique<StudioEngine>(std::move(d));
  }
  void TearDown() override {
    // The sheet goes first because it was built on the engine's document, live stream and status
    // objects. Deferred deletions are then delivered by hand, since no event loop runs here to do
    // it.
    sheet_.reset();
    engine_.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The path points into the temporary folder, which disappears with the fixture.
    setInfoDictionaryPath({});
  }

  // An Info.json with the fixed ingest hosts and the given YouTube client ("" none).
  void writeInfo(const QString& clientID) {
    // Truncating lets a test call this again after SetUp: writeInfo({}) replaces "test-client"
    // with an empty client ID and leaves the three hosts as they were.
    QFile file(dir_.filePath("Info.json"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QStringLiteral(R"({"QVYouTubeClientID": "%1", "QVYouTubeIngestHost": "a.rtmps.youtube.com",
                                  "QVFacebookIngestHost": "live-api-s.facebook.com", "QVTwitchIngestHost": "live.twitch.tv"})")
                   .arg(clientID)
                   .toUtf8());
    file.close();
    setInfoDictionaryPath(file.fileName());
  }

  StreamSetupView& sheet() {
    if (!sheet_) {
      // The engine is told the sheet is showing before it exists, so that a test can see the flag
      // drop when the sheet closes. Later calls return the same sheet and don't show it again if
      // it was closed.
      engine_->liveStream().setShowSetup(true);
      sheet_ = std::make_unique<StreamSetupView>(engine_->document(), engine_->liveStream(), engine_->status());
      sheet_->show();
    }
    return *sheet_;
  }

  void useKeyForm(StreamPlatform platform) {
    StudioSettings s = engine_->settings();
    s.streamPlatform = platform;
    // Matters for YouTube: with a client configured, the account form would be used and keyField()
    // would be null.
    s.youtubeUseAccount = false;
    engine_->setSettings(std::move(s));
  }

  // Replaces the key field's text by typing, one edit per character.
  void typeKey(const QString& text) {
    QLineEdit* field = sheet().keyField();
    ASSERT_NE(field, nullptr);
    field->setFocus();
    // With everything selected, the first typed character replaces the old text, and for empty
    // text a single Backspace deletes it all.
    field->selectAll();
    if (text.isEmpty()) QTest::keyClick(field, Qt::Key_Backspace);
    else QTest::keyClicks(field, text);
  }

  std::optional<QString> settledSecret(const QString& account) {
    // An edit may still be waiting to be written, so reading without the flush could return the
    // previous key.
    engine_->liveStream().flushKeys();
    return storedSecret(account);
  }

  // Members are destroyed in reverse order, so the folder outlasts the engine and the engine
  // outlasts the sheet, even if TearDown didn't reset them.
  QTemporaryDir dir_;
  std::unique_ptr<StudioEngine> engine_;
  std::unique_ptr<StreamSetupView> sheet_;
};

TEST_F(StreamSetupViewTest, DefaultsSelectYouTubeWithoutCheckMarkAndDisableGoLive) {
  StreamSetupView& view = sheet();
  EXPECT_EQ(view.size(), QSize(560, 600));
  for (const StreamPlatform p : allCases<StreamPlatform>()) {
    SCOPED_TRACE(displayName(p).toStdString());
    EXPECT_EQ(view.tile(p)->isSelected(), p == StreamPlatform::youtube);
    // The accessibility state is checked beside the widget's own flag, so that a screen reader is
    // told the same selection as the eye.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(view.tile(p))->state().selected, p == StreamPlatform::youtube);
    EXPECT_FALSE(view.tile(p)->showsCheckMark());
    EXPECT_EQ(view.tile(p)->toolTip(), QStringLiteral("Stream to ") + displayName(p));
  }
  // The account form comes from the client ID that SetUp wrote to Info.json; without one, YouTube
  // falls back to a key.
  EXPECT_TRUE(view.usesYouTubeAccount());
  EXPECT_EQ(view.keyField(), nullptr) << "a configured client signs in rather than taking a key";
  EXPECT_FALSE(view.goLiveButton()->isEnabled());
  EXPECT_EQ(view.goLiveButton()->text(), QStringLiteral("Go live on YouTube"));
  EXPECT_EQ(view.goLiveButton()->toolTip(), QStringLiteral("Connect YouTube first: sign in or paste a stream key"));
  EXPECT_FALSE(view.footerMessage().has_value());
  EXPECT_TRUE(view.shapeWarning()->isHidden());
}

TEST_F(StreamSetupViewTest, SavedKeyShowsCheckMarkOnItsTileOnly) {
  ASSERT_TRUE(Keychain::save(QStringLiteral("live_123"), keychainAccount(StreamPlatform::twitch)));
  StreamSetupView& view = sheet();
  EXPECT_TRUE(view.tile(StreamPlatform::twitch)->showsCheckMark()) << "Twitch's server is fixed: a key is enough";
  EXPECT_EQ(view.tile(StreamPlatform::twitch)->toolTip(), QStringLiteral("Stream to Twitch. Already connected"));
  EXPECT_FALSE(view.tile(StreamPlatform::youtube)->showsCheckMark());
  // The button follows the selected platform, still YouTube here, and not whichever tile happens
  // to be connected. Selecting Twitch below is what enables it.
  EXPECT_FALSE(view.goLiveButton()->isEnabled());

  view.selectPlatform(StreamPlatform::twitch);
  EXPECT_TRUE(view.goLiveButton()->isEnabled());
  EXPECT_EQ(view.goLiveButton()->toolTip(), QStringLiteral("Start streaming the stage to Twitch now (Return)"));
  EXPECT_EQ(view.keyField()->text(), QStringLiteral("live_123"));
  EXPECT_EQ(view.keyField()->echoMode(), QLineEdit::Password);
}

// The visible label or button of the sheet whose text is `text`, or null.
template <typename Widget>
Widget* shownWithText(QWidget& sheet, const QString& text) {
  for (Widget* w : sheet.findChildren<Widget*>()) {
    // The sheet can hold hidden widgets with the same text, so each one's visibility is tested
    // relative to the sheet. The first match wins.
    if (w->isVisibleTo(&sheet) && w->text() == text) return w;
  }
  return nullptr;
}

TEST_F(StreamSetupViewTest, SignedInAccountFormShowsTheChannelAndSignOutReturnsToSignIn) {
  // Both the token and the channel name must be stored before the sheet is built: the token makes
  // the account signed in, the name fills the label.
  ASSERT_TRUE(Keychain::save(QStringLiteral("refresh-token"), QString::fromLatin1(YouTubeLive::refreshTokenAccount)));
  UserDefaults::standard().setString(QString::fromLatin1(YouTubeLive::channelKey), QStringLiteral("Orvel Live"));
  StreamSetupView& view = sheet();
  ASSERT_TRUE(view.usesYouTubeAccount());
  EXPECT_NE(shownWithText<QLabel>(view, QStringLiteral("Signed in as Orvel Live")), nullptr);
  EXPECT_TRUE(view.tile(StreamPlatform::youtube)->showsCheckMark()) << "signed in is ready without a key";
  EXPECT_TRUE(view.goLiveButton()->isEnabled());

  QPushButton* signOut = shownWithText<QPushButton>(view, QStringLiteral("Sign out"));
  ASSERT_NE(signOut, nullptr);
  QTest::mouseClick(signOut, Qt::LeftButton);
  // Read without a flush: the token has to be gone from the keyring by the time the click returns.
  EXPECT_EQ(storedSecret(QString::fromLatin1(YouTubeLive::refreshTokenAccount)), std::nullopt);
  EXPECT_NE(shownWithText<QPushButton>(view, QStringLiteral("Sign in with YouTube")), nullptr);
  EXPECT_FALSE(view.tile(StreamPlatform::youtube)->showsCheckMark());
  EXPECT_FALSE(view.goLiveButton()->isEnabled());

  QPushButton* useKey = shownWithText<QPushButton>(view, QStringLiteral("Use a stream key instead"));
  ASSERT_NE(useKey, nullptr);
  QTest::mouseClick(useKey, Qt::LeftButton);
  EXPECT_FALSE(engine_->settings().youtubeUseAccount);
  ASSERT_NE(view.keyField(), nullptr);
  EXPECT_NE(shownWithText<QPushButton>(view, QStringLiteral("Sign in with YouTube instead")), nullptr);
}

TEST_F(StreamSetupViewTest, WithoutClientYouTubeTakesAKey) {
  // Must come before sheet() creates the view. The settings still have their defaults, so the
  // missing client alone switches YouTube to the key form.
  writeInfo({});
  StreamSetupView& view = sheet();
  EXPECT_FALSE(view.usesYouTubeAccount());
  ASSERT_NE(view.keyField(), nullptr);
  EXPECT_EQ(view.serverField(), nullptr) << "YouTube's server is fixed";
}

TEST_F(StreamSetupViewTest, PasteSendsURLsToTheServerFieldAndAnythingElseToTheKey) {
  struct Case {
    const char* name;
    StreamPlatform platform;
    QString clipboard;
    QString server;  // expected server URL afterwards
    QString key;     // expected stored key ("" none)
  };
  // The second LinkedIn row expects this address too: the plain text it pastes becomes the key and
  // leaves the server from the first row alone. The order of those two rows therefore matters.
  const QString linkedInServer = QStringLiteral("RTMPS://Live.LinkedIn.com:443/Live");
  const Case cases[] = {
      {"URL in capitals on LinkedIn keeps its case", StreamPlatform::linkedin,
       QStringLiteral("  RTMPS://Live.LinkedIn.com:443/Live \n"), linkedInServer, {}},
      {"plain text on LinkedIn is the key", StreamPlatform::linkedin, QStringLiteral("\tli-key-9\n"), linkedInServer,
       QStringLiteral("li-key-9")},
      {"URL on custom RTMP", StreamPlatform::custom, QStringLiteral("rtmp://media.local/live"),
       QStringLiteral("rtmp://media.local/live"), {}},
      {"URL on Twitch is the key", StreamPlatform::twitch, QStringLiteral("rtmp://x.example/app"),
       QStringLiteral("rtmp://live.twitch.tv/app"), QStringLiteral("rtmp://x.example/app")},
      {"key on YouTube", StreamPlatform::youtube, QStringLiteral(" yt-key \r\n"),
       QStringLiteral("rtmps://a.rtmps.youtube.com:443/live2"), QStringLiteral("yt-key")},
      {"blank clipboard changes nothing", StreamPlatform::tiktok, QStringLiteral(" \n "), {}, {}},
  };
  // All rows share one engine and one sheet, and nothing is reset between them. Pasted text is
  // trimmed at both ends: "\tli-key-9\n" is stored as "li-key-9".
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    useKeyForm(c.platform);
    QGuiApplication::clipboard()->setText(c.clipboard);
    sheet().pasteFromClipboard();
    EXPECT_EQ(engine_->liveStream().serverURL(c.platform), c.server);
    const std::optional<QString> stored = settledSecret(keychainAccount(c.platform));
    // A row without a key demands that the account has no entry at all, which an entry holding an
    // empty string would fail.
    if (c.key.isEmpty()) EXPECT_FALSE(stored.has_value()) << stored.value_or(QString()).toStdString();
    else EXPECT_EQ(stored, c.key);
    EXPECT_EQ(sheet().keyField()->text(), c.key);
  }
}

// An address with the key on its end, pasted into the Stream URL field or through
// Paste: the field and the settings keep the address, the keyring the key.
TEST_F(StreamSetupViewTest, AnAddressPastedWithItsKeyKeepsTheKeyInTheKeyringOnly) {
  const QString server = QStringLiteral("rtmps://edge.ig.example:443/rtmp");
  // The key contains ?, = and &, so the split must happen at the slash after "rtmp" and keep
  // everything behind it, query characters included.
  const QString key = QStringLiteral("1789?s_bl=1&a=ig-Secret");
  const QString account = keychainAccount(StreamPlatform::instagram);
  for (const bool throughField : {true, false}) {
    SCOPED_TRACE(throughField ? "into the field" : "Paste button");
    // Every round starts with another key in place, so the final check shows that the paste
    // replaced it and not that the key was left from the round before.
    ASSERT_TRUE(Keychain::save(QStringLiteral("older-key"), account));
    useKeyForm(StreamPlatform::instagram);
    StreamSetupView& view = sheet();
    QGuiApplication::clipboard()->setText(server + QLatin1Char('/') + key + QStringLiteral("\n"));
    if (throughField) {
      view.serverField()->setFocus();
      view.serverField()->selectAll();
      // Ctrl+V goes through the field's own paste handling, a different way in from the button's
      // pasteFromClipboard().
      QTest::keyClick(view.serverField(), Qt::Key_V, Qt::ControlModifier);
    } else {
      view.pasteFromClipboard();
    }
    EXPECT_EQ(engine_->settings().streamServers.at(QStringLiteral("instagram")), server);
    EXPECT_EQ(view.serverField()->text(), server);
    EXPECT_EQ(settledSecret(account), key);
    EXPECT_EQ(view.keyField()->text(), key);
    EXPECT_TRUE(view.goLiveButton()->isEnabled());
    // Settings are written out first, otherwise the file might not yet contain what the check
    // below is looking for.
    UserDefaults::standard().sync();
    QFile defaults(UserDefaults::standard().filePath());
    ASSERT_TRUE(defaults.open(QIODevice::ReadOnly));
    // The search uses the tail of the key, which has none of the ?, = and & characters that a file
    // format might escape.
    EXPECT_FALSE(defaults.readAll().contains("ig-Secret")) << "the key reached the settings file";
    // Clears the address so that the second round can't pass on the one the first round stored.
    engine_->liveStream().setServer({}, StreamPlatform::instagram);
  }
}

TEST_F(StreamSetupViewTest, CustomRTMPShowsTheOlderKeyUntilItsOwnIsTyped) {
  ASSERT_TRUE(Keychain::save(QStringLiteral("old-key"), legacyAccount));
  useKeyForm(StreamPlatform::custom);
  // Custom RTMP has no fixed server, so the tile needs an address as well as a key before it
  // counts as connected.
  engine_->liveStream().setServer(QStringLiteral("rtmp://media.local/live"), StreamPlatform::custom);
  StreamSetupView& view = sheet();
  EXPECT_EQ(view.keyField()->text(), QStringLiteral("old-key"));
  EXPECT_TRUE(view.tile(StreamPlatform::custom)->showsCheckMark());

  typeKey(QStringLiteral("new-key"));
  EXPECT_EQ(settledSecret(keychainAccount(StreamPlatform::custom)), QStringLiteral("new-key"));
  // Typing writes to the platform's own account. The older entry stays as it was and is merely no
  // longer the one that key() returns.
  EXPECT_EQ(storedSecret(legacyAccount), QStringLiteral("old-key"));
  EXPECT_EQ(engine_->liveStream().key(StreamPlatform::custom), QStringLiteral("new-key"));
}

TEST_F(StreamSetupViewTest, TypedKeyIsStoredTrimmedAndClearingDeletesIt) {
  useKeyForm(StreamPlatform::facebook);
  StreamSetupView& view = sheet();
  typeKey(QStringLiteral("  fb-key  "));
  EXPECT_TRUE(view.tile(StreamPlatform::facebook)->showsCheckMark()) << "the mark follows the edit at once";
  EXPECT_EQ(settledSecret(keychainAccount(StreamPlatform::facebook)), QStringLiteral("fb-key"));
  // The field is trimmed as well, so it shows the same text as the keyring holds.
  EXPECT_EQ(view.keyField()->text(), QStringLiteral("fb-key"));
  EXPECT_TRUE(view.goLiveButton()->isEnabled());

  typeKey({});
  EXPECT_FALSE(view.tile(StreamPlatform::facebook)->showsCheckMark());
  EXPECT_FALSE(view.goLiveButton()->isEnabled());
  // Clearing must remove the entry, not store an empty string, so the expected value is nullopt.
  EXPECT_EQ(settledSecret(keychainAccount(StreamPlatform::facebook)), std::nullopt);
  EXPECT_EQ(engine_->liveStream().key(StreamPlatform::facebook), QString());
}

TEST_F(StreamSetupViewTest, TwentyFastEditsLeaveTheLastValueStored) {
  useKeyForm(StreamPlatform::twitch);
  StreamSetupView& view = sheet();
  const QString typed = QStringLiteral("live_abcdefghijklmno");
  // The counts below depend on this length: after 15 Backspaces, 20 - 15 = 5 characters remain,
  // which is "live_".
  ASSERT_EQ(typed.size(), 20);
  typeKey(typed);  // twenty edits, each one a save
  EXPECT_TRUE(view.tile(StreamPlatform::twitch)->showsCheckMark());
  EXPECT_EQ(settledSecret(keychainAccount(StreamPlatform::twitch)), typed);
  EXPECT_EQ(engine_->liveStream().key(StreamPlatform::twitch), typed);

  // Shortening it edit by edit ends on the shortest key, not a longer one landing late.
  for (int i = 0; i < 15; ++i) QTest::keyClick(view.keyField(), Qt::Key_Backspace);
  EXPECT_EQ(settledSecret(keychainAccount(StreamPlatform::twitch)), typed.left(5));
}

TEST_F(StreamSetupViewTest, WriterEndsWithTheLastValueAskedWhileAWriteRuns) {
  const QString account = keychainAccount(StreamPlatform::tiktok);
  {
    // A writer of its own, apart from the engine's. The inner scope destroys it before the keyring
    // is read.
    StreamKeyWriter writer;
    for (int i = 1; i <= 20; ++i) writer.save(QStringLiteral("key-%1").arg(i), account);
    // pending() must name the newest request, even while an older value may still be on its way to
    // the keyring.
    EXPECT_EQ(writer.pending(account), QStringLiteral("key-20"));
  }  // the destructor still writes what was asked
  EXPECT_EQ(storedSecret(account), QStringLiteral("key-20"));
  // The in-memory copy has to agree with the keyring, or the program would go on using a key that
  // isn't the stored one.
  EXPECT_EQ(Keychain::cached(account), QStringLiteral("key-20"));
}

TEST_F(StreamSetupViewTest, EscClosesWithoutGoingLive) {
  useKeyForm(StreamPlatform::twitch);
  // With a key stored, Twitch is ready to stream, so the idle state at the end shows that Esc
  // didn't start it, not that it couldn't start.
  ASSERT_TRUE(Keychain::save(QStringLiteral("live_1"), keychainAccount(StreamPlatform::twitch)));
  StreamSetupView& view = sheet();
  QTest::keyClick(&view, Qt::Key_Escape);
  EXPECT_FALSE(view.isVisible());
  EXPECT_FALSE(engine_->liveStream().showsSetup());
  EXPECT_EQ(engine_->streamState().kind, StreamState::Kind::idle);
}

TEST_F(StreamSetupViewTest, ReturnGoesLiveOnlyWhenReady) {
  useKeyForm(StreamPlatform::custom);
  // A loopback address keeps the attempt on this machine. The test doesn't need the connection to
  // succeed, since any state other than idle proves that the start was asked for.
  engine_->liveStream().setServer(QStringLiteral("rtmp://127.0.0.1:9/live"), StreamPlatform::custom);
  StreamSetupView& view = sheet();
  view.keyField()->setFocus();
  QTest::keyClick(view.keyField(), Qt::Key_Return);
  EXPECT_TRUE(view.isVisible()) << "no key yet: Return does nothing";
  EXPECT_EQ(engine_->streamState().kind, StreamState::Kind::idle);

  typeKey(QStringLiteral("k1"));
  QTest::keyClick(view.keyField(), Qt::Key_Return);
  EXPECT_FALSE(view.isVisible());
  EXPECT_FALSE(engine_->liveStream().showsSetup());
  // The output reports its state through the main thread's queue.
  EXPECT_TRUE(test::pollUntil([&] { return engine_->streamState().kind != StreamState::Kind::idle; }))
      << "the stream started with the typed key";
  // Ends the attempt before TearDown destroys the engine.
  engine_->liveStream().stop();
}

TEST_F(StreamSetupViewTest, StageShapeWarningPerPlatformAndShape) {
  struct Case {
    StreamPlatform platform;
    StageAspect aspect;
    QString title;  // "" no warning
    QString body;
    QString button;
  };
  const Case cases[] = {
      {StreamPlatform::tiktok, StageAspect::landscape, QStringLiteral("TikTok is vertical"),
       QStringLiteral("Your stage is 16:9. Switch it to 9:16 so nothing gets cropped."), QStringLiteral("Switch stage to 9:16")},
      {StreamPlatform::instagram, StageAspect::standard, QStringLiteral("Instagram is vertical"),
       QStringLiteral("Your stage is 4:3. Switch it to 9:16 so nothing gets cropped."), QStringLiteral("Switch stage to 9:16")},
      {StreamPlatform::linkedin, StageAspect::square, QStringLiteral("LinkedIn only shows landscape video"),
       QStringLiteral("Your stage is 1:1. Switch it to 16:9 so nothing gets cropped."), QStringLiteral("Switch stage to 16:9")},
      {StreamPlatform::linkedin, StageAspect::landscape, {}, {}, {}},
      {StreamPlatform::tiktok, StageAspect::portrait, {}, {}, {}},
      {StreamPlatform::youtube, StageAspect::portrait, {}, {}, {}},
      {StreamPlatform::twitch, StageAspect::square, {}, {}, {}},
      {StreamPlatform::custom, StageAspect::portrait, {}, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(displayName(c.platform).toStdString());
    StudioSettings s = engine_->settings();
    s.aspect = c.aspect;
    // The sheet exists from the second round on, so it has to follow shape changes made behind its
    // back through the engine.
    engine_->setSettings(s);
    sheet().selectPlatform(c.platform);
    // ASSERT, because the texts and the click below make no sense if the warning's visibility is
    // already wrong.
    ASSERT_EQ(sheet().shapeWarning()->isHidden(), c.title.isEmpty());
    if (c.title.isEmpty()) continue;
    EXPECT_EQ(sheet().shapeTitle()->text(), c.title);
    EXPECT_EQ(sheet().shapeBody()->text(), c.body);
    EXPECT_EQ(sheet().shapeButton()->text(), c.button);
    EXPECT_TRUE(sheet().shapeButton()->isEnabled());
    EXPECT_EQ(sheet().shapeButton()->toolTip(), QStringLiteral("Change the stage shape to match ") + displayName(c.platform));
    QTest::mouseClick(sheet().shapeButton(), Qt::LeftButton);
    // The button picks the shape from the platform: TikTok on a 16:9 stage ends at portrait,
    // LinkedIn on a 1:1 stage at landscape. The warning then hides, as the stage now fits.
    EXPECT_EQ(engine_->settings().aspect, isVertical(c.platform) ? StageAspect::portrait : StageAspect::landscape);
    EXPECT_TRUE(sheet().shapeWarning()->isHidden());
  }
}

TEST_F(StreamSetupViewTest, BitrateChangesSummaryAndSettings) {
  StudioSettings s = engine_->settings();
  // Fixed so that the summary text can be compared exactly. The resolution and the 6.0 Mbps come
  // from the default settings.
  s.fps = 30;
  engine_->setSettings(s);
  StreamSetupView& view = sheet();
  EXPECT_EQ(view.qualitySummary()->text(), QStringLiteral("1080p · 30 fps · 6.0 Mbps"));
  EXPECT_EQ(view.bitratePicker()->currentText(), QStringLiteral("Recommended"));
  // One step down from Recommended selects 2500 kbps, which the summary shows as 2500 / 1000 = 2.5
  // Mbps.
  QTest::keyClick(view.bitratePicker(), Qt::Key_Down);
  EXPECT_EQ(engine_->settings().streamBitrateKbps, 2500);
  EXPECT_EQ(view.qualitySummary()->text(), QStringLiteral("1080p · 30 fps · 2.5 Mbps"));

  // Read again so that the copy includes what the picker has just changed.
  s = engine_->settings();
  s.streamBitrateKbps = 1234;
  engine_->setSettings(s);
  EXPECT_EQ(view.bitratePicker()->currentIndex(), -1) << "a value outside the list chooses no item";
}

TEST_F(StreamSetupViewTest, FailedStreamShowsInTheFooter) {
  const QString message = QStringLiteral("Couldn't go live: Connection refused");
  engine_->streamStateChanged(StreamState::failed(message));
  // The state change passes through the event queue. Waiting here means the sheet is built on an
  // engine that has already failed.
  ASSERT_TRUE(test::pollUntil([&] { return engine_->streamState().kind == StreamState::Kind::failed; }));
  StreamSetupView& view = sheet();
  EXPECT_EQ(view.footerMessage(), message);
  EXPECT_TRUE(view.footerLabel()->isVisibleTo(&view));
  // Compares the end of the label, which leaves room for something in front of the message.
  EXPECT_TRUE(view.footerLabel()->text().endsWith(message));
  view.selectPlatform(StreamPlatform::twitch);
  EXPECT_EQ(view.footerMessage(), message) << "only the next go-live replaces a failed stream";
}

TEST_F(StreamSetupViewTest, SignInErrorReplacesTheStreamFailureUntilAPlatformIsChosen) {
  writeInfo({});  // a build without a client: the sign-in fails at once, no browser opens
  const QString streamFailure = QStringLiteral("Couldn't go live: Connection refused");
  engine_->streamStateChanged(StreamState::failed(streamFailure));
  ASSERT_TRUE(test::pollUntil([&] { return engine_->streamState().kind == StreamState::Kind::failed; }));
  StreamSetupView& view = sheet();
  view.signIn();
  const QString signInFailure = QStringLiteral("YouTube sign-in isn't set up in this build.");
  // The result of the sign-in may arrive after signIn() has returned, so the footer is polled.
  ASSERT_TRUE(test::pollUntil([&] { return view.footerMessage() == signInFailure; }));
  EXPECT_TRUE(view.footerLabel()->text().endsWith(signInFailure));
  // YouTube is already the selected platform, so choosing it again is enough to drop the sign-in
  // error. The stream failure was hidden behind it, not lost, and shows again.
  view.selectPlatform(StreamPlatform::youtube);
  EXPECT_EQ(view.footerMessage(), streamFailure);
  EXPECT_TRUE(view.footerLabel()->text().endsWith(streamFailure));
}

TEST(StreamSetupPresentation, TheDockPresentsTheSheetWhileTheEngineAsksForIt) {
  QTemporaryDir dir;
  UserDefaults::setStandardPath(dir.filePath("defaults.conf"));
  // This test doesn't use the fixture, so it clears the accounts itself. A key left by an earlier
  // test could let toggle() start a stream instead of asking for the sheet.
  for (const StreamPlatform p : allCases<StreamPlatform>()) ASSERT_TRUE(Keychain::save({}, keychainAccount(p)));
  StudioEngine::Dependencies d;
  d.cameraDiscovery = [] { return std::vector<std::shared_ptr<CameraDevice>>{}; };
  d.loadVisionModels = false;
  d.watchDevices = false;
  StudioEngine engine(std::move(d));
  // Declared after the engine it is built on, so it is destroyed before it.
  OutputDock dock(outputDockParts(engine));
  dock.show();

  engine.liveStream().toggle();  // nothing is connected: the engine asks for the sheet
  ASSERT_TRUE(engine.liveStream().showsSetup());
  QList<StreamSetupView*> sheets;
  // The dock creates the sheet itself and the test holds no pointer to it, so it is looked up
  // among the application's windows. Exactly one may be visible.
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (auto* sheet = qobject_cast<StreamSetupView*>(w); sheet && sheet->isVisible()) sheets << sheet;
  }
  ASSERT_EQ(sheets.size(), 1);
  EXPECT_TRUE(sheets.front()->isModal());

  // A QPointer turns null when its object is destroyed, so the test can watch for that without
  // touching a dangling pointer.
  QPointer<StreamSetupView> sheet(sheets.front());
  QTest::keyClick(sheet, Qt::Key_Escape);
  EXPECT_FALSE(engine.liveStream().showsSetup());
  EXPECT_TRUE(test::pollUntil([&] {
    // Deferred deletions are delivered on each poll, because ordinary event processing may leave
    // them waiting. The sheet has to be destroyed after closing, not merely hidden.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return sheet.isNull();
  }));
}

}  // namespace
}  // namespace qv
