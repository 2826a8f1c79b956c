// The output dock over an engine that is not started: what each card says for each
// engine state, its click and right-click menu, the microphone's name, and the
// go-live sheet the dock presents while the engine asks for it.
#include "ControlPaint.h"
#include "EngineFixture.h"

#include "app/controls/LevelMeter.h"
#include "app/controls/Palette.h"
#include "app/dock/CardKnob.h"
#include "app/dock/MicMeterCard.h"
#include "app/dock/OutputDock.h"
#include "app/dock/RecordCard.h"
#include "app/dock/StreamCard.h"
#include "app/dock/VirtualCameraCard.h"
#include "app/golive/StreamSetupView.h"
#include "app/studio/StudioView.h"
#include "engine/StudioEngine.h"

#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace qv {
namespace {

using Kind = StreamState::Kind;

// What one card says, as the user and assistive technology get it.
struct Said {
  QString title;
  QString state;
  QString detail;
  // Expected both as the tooltip and as the accessibility description.
  QString help;
  // The accessible name tells what a click does, such as "Start recording", and so differs from
  // the title on the card.
  QString accessible;
  // Rows that leave the flags out get false for both, which is an idle card that can be clicked.
  bool active = false;
  bool disabled = false;
};

// Checks the result of a card's static look(), with no widget involved. The comparisons are
// EXPECTs, so a failing row reports all its differences at once, under the row's name.
void expectLook(const CardLook& look, const Said& said, const std::string& row) {
  SCOPED_TRACE(row);
  EXPECT_EQ(look.content.title, said.title);
  EXPECT_EQ(look.content.state, said.state);
  EXPECT_EQ(look.content.detail, said.detail);
  EXPECT_EQ(look.help, said.help);
  EXPECT_EQ(look.accessibilityLabel, said.accessible);
  EXPECT_EQ(look.content.active, said.active);
  EXPECT_EQ(look.content.disabled, said.disabled);
}

// The card as shown: its content, its hover help and what accessibility reads out.
void expectCard(OutputCard& card, const Said& said, const std::string& row) {
  SCOPED_TRACE(row);
  EXPECT_EQ(card.content().title, said.title);
  EXPECT_EQ(card.content().state, said.state);
  EXPECT_EQ(card.content().detail, said.detail);
  EXPECT_EQ(card.toolTip(), said.help);
  EXPECT_EQ(card.content().active, said.active);
  EXPECT_EQ(card.content().disabled, said.disabled);
  // A disabled look has to disable the widget as well, since dimmed paint alone would still let
  // clicks through.
  EXPECT_EQ(card.isEnabled(), !said.disabled);
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&card);
  // A failed ASSERT leaves only this helper; the calling test goes on with its next card.
  ASSERT_NE(accessible, nullptr);
  EXPECT_EQ(accessible->text(QAccessible::Name), said.accessible);
  EXPECT_EQ(accessible->text(QAccessible::Description), said.help);
  EXPECT_EQ(accessible->state().selected, said.active);
}

// The help texts are shared because rows of the look tests and of the dock test expect the same
// words.
const QString startRecordingHelp = QStringLiteral("Start recording the stage to a new take (Ctrl+Shift+R)");
// Running and paused takes share this text, since a click stops and saves in both cases and
// pausing is left to the right-click menu.
const QString stopRecordingHelp =
    QStringLiteral("Stop recording and save the take (Ctrl+Shift+R). Right-click to pause (Ctrl+Shift+P)");
const QString setUpHelp = QStringLiteral("Set up a platform and go live (Ctrl+Shift+L)");
const QString cameraOffHelp = QStringLiteral(
    "Send the stage to Zoom, Meet, Teams and other call apps as a webcam (Ctrl+Shift+V). Right-click for framing");
const QString cameraOnHelp = QStringLiteral("Stop sending the stage to call apps (Ctrl+Shift+V)");

// ---- looks: every state of a card, including those only a running engine reaches ----

TEST(OutputDockLooks, RecordCardForEveryTakeState) {
  struct Row {
    const char* name;
    RecordCard::Reading reading;
    Said said;
  };
  const QString hd30 = QStringLiteral("1080p · 30 fps · separate tracks");
  // A reading gives recording, paused, elapsed seconds, saving, quality and frame rate, in that
  // order. The clock drops fractions: 65.9 seconds is 1 minute 5 and reads 00:01:05, and 3 x 3600
  // + 7 reads 03:00:07. A quality of 2160 or 4320 reads 4K, while 1440 is still below the step and
  // reads 1080p. Only the saving row is disabled, so a click cannot start a new take in the
  // meantime.
  const std::vector<Row> rows{
      {"idle", {false, false, 0, false, 1080, 30},
       {"Record", "Ready", hd30, startRecordingHelp, "Start recording", false, false}},
      {"recording in 4K",
       {true, false, 65, false, 2160, 60},
       {"Recording", "00:01:05", "4K · 60 fps · separate tracks", stopRecordingHelp, "Stop recording", true, false}},
      {"paused keeps the clock and the tint",
       {true, true, 65.9, false, 1080, 30},
       {"Paused", "00:01:05", hd30, stopRecordingHelp, "Stop recording", true, false}},
      {"saving the last take",
       {false, false, 0, true, 1080, 30},
       {"Record", "Saving", hd30, QString::fromUtf8("Saving the last take…"), "Start recording", false, true}},
      {"between 1080 and 2160 reads 1080p",
       {false, false, 0, false, 1440, 25},
       {"Record", "Ready", "1080p · 25 fps · separate tracks", startRecordingHelp, "Start recording", false, false}},
      {"above 2160 reads 4K",
       {false, false, 0, false, 4320, 24},
       {"Record", "Ready", "4K · 24 fps · separate tracks", startRecordingHelp, "Start recording", false, false}},
      {"a long take's clock keeps counting hours",
       {true, false, 3 * 3600 + 7, false, 1080, 30},
       {"Recording", "03:00:07", hd30, stopRecordingHelp, "Stop recording", true, false}},
  };
  for (const Row& row : rows) {
    const CardLook look = RecordCard::look(row.reading);
    expectLook(look, row.said, row.name);
    // The shortcut is checked outside Said because it is the same in every state.
    EXPECT_EQ(look.content.shortcut, QStringLiteral("Ctrl+Shift+R"));
  }
}

TEST(OutputDockLooks, StreamCardForEveryStreamState) {
  struct Row {
    const char* name;
    StreamCard::Reading reading;
    Said said;
  };
  // A reading gives the stream's kind, the platform, whether that platform is ready and, as an
  // optional fourth value, whether a live stream was lost. Readiness picks the help text only
  // while a click would go live: LinkedIn, not ready but connecting, gets the same cancel text as
  // Twitch. After a failure the detail names the failure even when the platform is not ready, and
  // the help then leads to the set-up.
  const std::vector<Row> rows{
      {"idle, ready", {Kind::idle, StreamPlatform::youtube, true},
       {"Stream", "Off", QStringLiteral("YouTube · ready"),
        QStringLiteral("Go live on YouTube (Ctrl+Shift+L). Right-click for stream settings"), "Start streaming"}},
      {"idle, custom RTMP not set up", {Kind::idle, StreamPlatform::custom, false},
       {"Stream", "Off", "Pick a platform", setUpHelp, "Start streaming"}},
      // A click cancels a connection, so the card offers to stop, as it does live.
      {"connecting", {Kind::connecting, StreamPlatform::twitch, true},
       {"Stream", "Connecting", "Twitch", QString::fromUtf8("Connecting to Twitch… Click to cancel (Ctrl+Shift+L)"),
        "Stop streaming", true}},
      {"connecting, not ready", {Kind::connecting, StreamPlatform::linkedin, false},
       {"Stream", "Connecting", "LinkedIn", QString::fromUtf8("Connecting to LinkedIn… Click to cancel (Ctrl+Shift+L)"),
        "Stop streaming", true}},
      {"live", {Kind::live, StreamPlatform::facebook, true},
       {"Live", "On air", "Facebook", "End the live stream (Ctrl+Shift+L)", "Stop streaming", true}},
      {"failed, ready", {Kind::failed, StreamPlatform::youtube, true},
       {"Stream", "Off", QStringLiteral("YouTube · couldn't connect"),
        QStringLiteral("Go live on YouTube (Ctrl+Shift+L). Right-click for stream settings"), "Start streaming"}},
      {"failed, not ready", {Kind::failed, StreamPlatform::tiktok, false},
       {"Stream", "Off", QStringLiteral("TikTok · couldn't connect"), setUpHelp, "Start streaming"}},
      {"lost while live", {Kind::failed, StreamPlatform::twitch, true, true},
       {"Stream", "Off", QStringLiteral("Twitch · connection lost"),
        QStringLiteral("Go live on Twitch (Ctrl+Shift+L). Right-click for stream settings"), "Start streaming"}},
  };
  for (const Row& row : rows) {
    const CardLook look = StreamCard::look(row.reading);
    expectLook(look, row.said, row.name);
    EXPECT_EQ(look.content.shortcut, QStringLiteral("Ctrl+Shift+L"));
  }
}

TEST(OutputDockLooks, VirtualCameraCardSaysWhenAnotherProgramHoldsTheCamera) {
  const QString usual = QStringLiteral("Shows up as a camera in any call app");
  // Takes the place of the usual detail only when the camera is both on and refused. Title, state
  // and help stay as they are for a camera that is on, because a click still turns it off.
  const QString taken = QStringLiteral("Another program is sending to the virtual camera.");
  struct Row {
    const char* name;
    bool on;
    bool refused;
    Said said;
  };
  // A switched-off camera sends nothing, so nothing of ours is turned away.
  const std::vector<Row> rows{
      {"off", false, false, {"Virtual camera", "Off", usual, cameraOffHelp, "Turn virtual camera on"}},
      {"off, refused before", false, true, {"Virtual camera", "Off", usual, cameraOffHelp, "Turn virtual camera on"}},
      {"on", true, false, {"Virtual camera", "On air", usual, cameraOnHelp, "Turn virtual camera off", true}},
      {"on, refused", true, true, {"Virtual camera", "On air", taken, cameraOnHelp, "Turn virtual camera off", true}},
  };
  for (const Row& row : rows) expectLook(VirtualCameraCard::look(row.on, row.refused), row.said, row.name);
}

TEST(OutputDockLooks, MicrophoneNameRules) {
  // Each entry is an id followed by the name to show. The order matters, because the first entry
  // is the fallback.
  const std::vector<MediaDeviceInfo> two{{QStringLiteral("alsa.usb"), QStringLiteral("USB Microphone")},
                                         {QStringLiteral("alsa.builtin"), QStringLiteral("Built-in Audio")}};
  struct Row {
    const char* name;
    std::vector<MediaDeviceInfo> microphones;
    // No choice and a choice that matches no id are treated alike: the first microphone is shown,
    // or the fixed text if the list is empty.
    std::optional<QString> chosen;
    QString shown;
  };
  const std::vector<Row> rows{
      {"the chosen one", two, QStringLiteral("alsa.builtin"), QStringLiteral("Built-in Audio")},
      {"none chosen: the first", two, std::nullopt, QStringLiteral("USB Microphone")},
      {"the chosen one unplugged: the first", two, QStringLiteral("alsa.gone"), QStringLiteral("USB Microphone")},
      {"an id that is only a name does not match", two, QStringLiteral("Built-in Audio"),
       QStringLiteral("USB Microphone")},
      {"none present", {}, QStringLiteral("alsa.usb"), QStringLiteral("No microphone")},
      {"none present, none chosen", {}, std::nullopt, QStringLiteral("No microphone")},
  };
  for (const Row& row : rows) EXPECT_EQ(MicMeterCard::microphoneName(row.microphones, row.chosen), row.shown) << row.name;
}

// ---- the dock over a real engine that is not started ----------------------------

class OutputDockTest : public test::EngineTest {
 protected:
  // The order is fixed: the base fixture, then the engine, then the dock, which is built from
  // parts of that engine.
  void SetUp() override {
    EngineTest::SetUp();
    engine_ = makeEngine();
    dock_ = std::make_unique<OutputDock>(outputDockParts(*engine_));
    // 1384 is the width the layout test calculates with; the height is whatever the dock asks for.
    dock_->resize(1384, dock_->sizeHint().height());
    dock_->show();
    // Work queued while the dock was built and shown finishes here, so a test begins with settled
    // cards.
    test::drainMainThread();
  }
  void TearDown() override {
    // The dock goes before the engine, because it was built from the engine's parts.
    dock_.reset();
    engine_.reset();
    // Objects released with deleteLater wait for control to return to an event loop. Their
    // deletion is delivered here, so none of them is left over when the base fixture is torn down.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EngineTest::TearDown();
  }

  // Settings are read and stored as a whole. The change is made on a copy and written back, so
  // fields the callback does not touch keep their values.
  void changeSettings(const std::function<void(StudioSettings&)>& change) {
    StudioSettings s = engine_->settings();
    change(s);
    engine_->setSettings(s);
  }
  // Hands the engine a state as if the stream had reported it, then waits until the engine itself
  // returns that state, since the hand-over need not be finished when the call returns. If the
  // wait fails, only this function is left and the test goes on.
  void publishStream(StreamState state) {
    engine_->streamStateChanged(state);
    ASSERT_TRUE(test::waitFor([&] { return engine_->streamState() == state; }));
  }
  // The go-live sheets that are up.
  std::vector<StreamSetupView*> shownSheets() const {
    std::vector<StreamSetupView*> shown;
    // The search also finds a sheet that was closed but not yet deleted, so only visible ones are
    // counted.
    for (StreamSetupView* sheet : dock_->findChildren<StreamSetupView*>())
      if (sheet->isVisible()) shown.push_back(sheet);
    return shown;
  }
  static void rightClick(QWidget& widget) {
    // Simulated mouse clicks do not bring a context menu event with them, so one is built here,
    // with matching local and global positions. sendEvent delivers it before returning, and the
    // caller can look for the menu on its next line.
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(widget.width() / 2, widget.height() / 2),
                            widget.mapToGlobal(QPoint(widget.width() / 2, widget.height() / 2)));
    QApplication::sendEvent(&widget, &event);
  }

  // Declared before the dock, so the dock would be destroyed first even without the resets in
  // TearDown.
  std::unique_ptr<StudioEngine> engine_;
  std::unique_ptr<OutputDock> dock_;
};

TEST_F(OutputDockTest, CardsSayWhatTheEngineStateIs) {
  const QString hd30 = QStringLiteral("1080p · 30 fps · separate tracks");
  const Said recordReady{"Record", "Ready", hd30, startRecordingHelp, "Start recording"};
  const Said cameraOff{"Virtual camera", "Off", "Shows up as a camera in any call app", cameraOffHelp,
                       "Turn virtual camera on"};
  const Said cameraOn{"Virtual camera", "On air", "Shows up as a camera in any call app", cameraOnHelp,
                      "Turn virtual camera off", true};
  const Said streamUnset{"Stream", "Off", "Pick a platform", setUpHelp, "Start streaming"};
  struct Row {
    const char* name;
    std::function<void()> apply;
    Said record;
    Said camera;
    Said stream;
  };
  // The rows run in order on one engine, and each starts from what the earlier ones left behind.
  // The camera stays on through the connecting and live rows until its own row turns it off, and
  // Twitch stays chosen for the live row. Moving or removing a row therefore changes what later
  // rows must expect.
  const std::vector<Row> rows{
      {"a fresh engine", [] {}, recordReady, cameraOff, streamUnset},
      {"4K at 60 fps",
       [&] {
         changeSettings([](StudioSettings& s) {
           s.quality = 2160;
           s.fps = 60;
         });
       },
       {"Record", "Ready", "4K · 60 fps · separate tracks", startRecordingHelp, "Start recording"}, cameraOff,
       streamUnset},
      {"back to 1080p at 30 fps",
       [&] {
         changeSettings([](StudioSettings& s) {
           s.quality = 1080;
           s.fps = 30;
         });
       },
       recordReady, cameraOff, streamUnset},
      {"virtual camera on", [&] { engine_->setVirtualCameraOn(true); }, recordReady, cameraOn, streamUnset},
      {"connecting to Twitch",
       [&] {
         // The platform is stored first, because the stream state carries none and the card has to
         // name one.
         changeSettings([](StudioSettings& s) { s.streamPlatform = StreamPlatform::twitch; });
         publishStream(StreamState::connecting());
       },
       recordReady, cameraOn,
       {"Stream", "Connecting", "Twitch", QString::fromUtf8("Connecting to Twitch… Click to cancel (Ctrl+Shift+L)"),
        "Stop streaming", true}},
      {"live on Twitch", [&] { publishStream(StreamState::live()); }, recordReady, cameraOn,
       {"Live", "On air", "Twitch", "End the live stream (Ctrl+Shift+L)", "Stop streaming", true}},
      {"virtual camera off", [&] { engine_->setVirtualCameraOn(false); }, recordReady, cameraOff,
       {"Live", "On air", "Twitch", "End the live stream (Ctrl+Shift+L)", "Stop streaming", true}},
      {"YouTube failed: the message stays off the card",
       [&] {
         changeSettings([](StudioSettings& s) { s.streamPlatform = StreamPlatform::youtube; });
         // Nothing in this test makes the platform ready, so the help is the set-up text and not
         // the go-live text that a ready platform gets after a failure.
         publishStream(StreamState::failed(QStringLiteral("The server refused the stream key.")));
       },
       recordReady, cameraOff,
       {"Stream", "Off", QStringLiteral("YouTube · couldn't connect"), setUpHelp, "Start streaming"}},
      {"YouTube lost while live",
       [&] { publishStream(StreamState::lost(QStringLiteral("The server stopped taking the stream."))); },
       recordReady, cameraOff,
       {"Stream", "Off", QStringLiteral("YouTube · connection lost"), setUpHelp, "Start streaming"}},
      {"idle on Custom RTMP",
       [&] {
         // Leads back to the texts of the first row: an idle custom platform that is not ready
         // reads "Pick a platform" and not its own name.
         changeSettings([](StudioSettings& s) { s.streamPlatform = StreamPlatform::custom; });
         publishStream(StreamState::idle());
       },
       recordReady, cameraOff, streamUnset},
  };
  for (const Row& row : rows) {
    row.apply();
    // Cards that are refreshed through queued work catch up here, before their texts are read.
    test::drainMainThread();
    // All three cards are compared in every row, so a change meant for one that shows up on
    // another is caught.
    expectCard(*dock_->recordCard(), row.record, std::string(row.name) + ": record");
    expectCard(*dock_->virtualCameraCard(), row.camera, std::string(row.name) + ": virtual camera");
    expectCard(*dock_->streamCard(), row.stream, std::string(row.name) + ": stream");
    // Only a connecting stream turns the busy indicator.
    auto* knob = static_cast<CardKnob*>(dock_->streamCard()->knob());
    // The row's expected state text doubles as the condition, so no extra field is needed. The
    // cast is unchecked and relies on the stream card's knob being a CardKnob.
    EXPECT_EQ(knob->spinning(), row.stream.state == QStringLiteral("Connecting")) << row.name;
  }
}

TEST_F(OutputDockTest, VirtualCameraCardClickFlipsTheSwitch) {
  VirtualCameraCard& card = *dock_->virtualCameraCard();
  // The empty middle of the card is as good as the knob.
  for (const bool expected : {true, false}) {
    QTest::mouseClick(&card, Qt::LeftButton, {}, QPoint(card.width() / 2, card.height() / 2));
    // Nothing is drained in between, so the engine's switch and the card must both have changed by
    // the time the click returns.
    EXPECT_EQ(engine_->virtualCameraOn(), expected);
    EXPECT_EQ(card.content().active, expected);
  }
  // A right click is no click.
  rightClick(card);
  EXPECT_FALSE(engine_->virtualCameraOn());
  // The menu has to open without blocking, or rightClick would not return until someone closed it.
  ASSERT_NE(card.openMenu(), nullptr);
  card.openMenu()->close();
}

TEST_F(OutputDockTest, VirtualCameraMenuStoresTheFramingWhetherOrNotTheCameraIsOn) {
  VirtualCameraCard& card = *dock_->virtualCameraCard();
  for (const bool on : {false, true}) {
    engine_->setVirtualCameraOn(on);
    ASSERT_EQ(engine_->virtualCameraOn(), on);
    // After the first step the stored fit alternates between the two values. Each later trigger is
    // thus a real change, and the check mark is seen on both entries.
    for (const VirtualCameraFit fit : {VirtualCameraFit::center43, VirtualCameraFit::full}) {
      SCOPED_TRACE(testing::Message() << "on " << on << " fit " << int(fit));
      // A new menu is built each round, so its check marks can be compared with the fit the round
      // before stored. It is not shown, and it is deleted when the round ends.
      std::unique_ptr<QMenu> menu = card.makeMenu();
      ASSERT_TRUE(menu);
      // The only entry is the one that holds the framing submenu; the choices themselves are one
      // level down.
      ASSERT_EQ(menu->actions().size(), 1);
      QMenu* framing = menu->actions().front()->menu();
      ASSERT_NE(framing, nullptr);
      EXPECT_EQ(framing->title(), QStringLiteral("Framing for call apps"));
      EXPECT_EQ(menu->actions().front()->toolTip(),
                QStringLiteral("How the stage is fitted into the camera frame call apps expect"));
      const QList<QAction*> choices = framing->actions();
      ASSERT_EQ(choices.size(), 2);
      EXPECT_EQ(choices[0]->text(), QStringLiteral("Full frame"));
      EXPECT_EQ(choices[1]->text(), QStringLiteral("Safe center (4:3)"));
      // The current choice is marked.
      const VirtualCameraFit before = engine_->settings().virtualCameraFit;
      EXPECT_EQ(choices[0]->isChecked(), before == VirtualCameraFit::full);
      EXPECT_EQ(choices[1]->isChecked(), before == VirtualCameraFit::center43);

      // Index 0 is the full frame and index 1 the 4:3 centre, the order checked just above.
      choices[fit == VirtualCameraFit::full ? 0 : 1]->trigger();
      EXPECT_EQ(engine_->settings().virtualCameraFit, fit);
      // Choosing a framing must leave the switch alone, whichever way it stands.
      EXPECT_EQ(engine_->virtualCameraOn(), on);
    }
  }
}

TEST_F(OutputDockTest, ARecordClickThatCannotStartLeavesTheCardReady) {
  RecordCard& card = *dock_->recordCard();
  QTest::mouseClick(&card, Qt::LeftButton);
  // The fixture's engine was not started, so the click reaches it but no take begins.
  EXPECT_FALSE(engine_->isRecording());
  EXPECT_TRUE(engine_->errorMessage().has_value());  // the engine says why
  // The card has to show the engine's state and not the click: it may not move on to "Recording"
  // ahead of a take, nor stay disabled after the refusal.
  EXPECT_EQ(card.content().title, QStringLiteral("Record"));
  EXPECT_EQ(card.content().state, QStringLiteral("Ready"));
  EXPECT_FALSE(card.content().active);
  EXPECT_TRUE(card.isEnabled());
}

TEST_F(OutputDockTest, RecordCardWithoutATakeOpensNoMenu) {
  RecordCard& card = *dock_->recordCard();
  // A null result means there is nothing to offer, so the code that opens the menu has to check
  // for it.
  EXPECT_EQ(card.makeMenu(), nullptr);
  rightClick(card);
  EXPECT_EQ(card.openMenu(), nullptr);
  // Also catches a menu that was created under the dock but is not reported by openMenu().
  EXPECT_TRUE(dock_->findChildren<QMenu*>().isEmpty());
}

TEST_F(OutputDockTest, StreamMenuOpensTheSettingsSheet) {
  StreamCard& card = *dock_->streamCard();
  rightClick(card);
  QMenu* menu = card.openMenu();
  ASSERT_NE(menu, nullptr);
  // No watch page: settings only.
  ASSERT_EQ(menu->actions().size(), 1);
  QAction* settings = menu->actions().front();
  EXPECT_EQ(settings->text(), QString::fromUtf8("Stream settings…"));
  EXPECT_EQ(settings->toolTip(), QStringLiteral("Choose the platform, stream key and quality"));
  settings->trigger();
  // The menu entry does not open the sheet by itself. It sets the request in the engine, and the
  // dock answers that request.
  EXPECT_TRUE(engine_->liveStream().showsSetup());
  // The request is set at once, but the sheet may come up later, so it gets up to ten seconds.
  ASSERT_TRUE(test::waitFor([&] { return shownSheets().size() == 1; }, std::chrono::seconds(10)));
}

TEST_F(OutputDockTest, GoLiveSheetOpensFromTheDockOneAtATime) {
  EXPECT_TRUE(shownSheets().empty());
  EXPECT_EQ(dock_->streamSetup(), nullptr);

  engine_->liveStream().setShowSetup(true);
  // Here the sheet is expected within the call that set the request, with no events run in
  // between.
  ASSERT_EQ(shownSheets().size(), 1u);
  StreamSetupView* sheet = dock_->streamSetup();
  EXPECT_EQ(shownSheets().front(), sheet);
  EXPECT_TRUE(sheet->isModal());

  // More changes while it is up open no second one.
  engine_->setVirtualCameraOn(true);
  // The request is already set, so this repeats it without changing anything.
  engine_->liveStream().setShowSetup(true);
  QTest::mouseClick(dock_->streamCard(), Qt::LeftButton);  // not ready: asks for the sheet again
  test::drainMainThread();
  EXPECT_EQ(shownSheets().size(), 1u);
  // The same pointer shows that the sheet was kept and not replaced by another.
  EXPECT_EQ(dock_->streamSetup(), sheet);

  // Closing the sheet clears the request.
  sheet->close();
  EXPECT_FALSE(engine_->liveStream().showsSetup());
  // The dock must let go of a closed sheet at once, even if the object itself is still waiting to
  // be deleted.
  EXPECT_EQ(dock_->streamSetup(), nullptr);
  EXPECT_TRUE(shownSheets().empty());

  // Asked again before the closed one is gone: a new one, still one at a time.
  QTest::mouseClick(dock_->streamCard(), Qt::LeftButton);
  // The stream is not ready here, so the click asks for the set-up instead of going live.
  EXPECT_TRUE(engine_->liveStream().showsSetup());
  ASSERT_EQ(shownSheets().size(), 1u);
  EXPECT_NE(dock_->streamSetup(), nullptr);

  // The request withdrawn elsewhere closes it.
  engine_->liveStream().setShowSetup(false);
  EXPECT_TRUE(shownSheets().empty());
  EXPECT_EQ(dock_->streamSetup(), nullptr);
}

TEST_F(OutputDockTest, ARequestMadeBeforeTheDockIsAnsweredOnce) {
  // The dock from SetUp is removed so that nobody is there to answer the request. The new dock has
  // to notice a request that is already set, because no further change will announce it.
  dock_.reset();
  engine_->liveStream().setShowSetup(true);
  dock_ = std::make_unique<OutputDock>(outputDockParts(*engine_));
  dock_->show();
  ASSERT_TRUE(test::waitFor([&] { return shownSheets().size() == 1; }, std::chrono::seconds(10)));
  test::drainMainThread();
  // A second answer still in the queue would have been carried out by the drain, so the count is
  // taken again after it.
  EXPECT_EQ(shownSheets().size(), 1u);
}

TEST_F(OutputDockTest, MicrophoneCardShowsTheNameAndFollowsTheLevel) {
  MicMeterCard& mic = *dock_->micCard();
  // The expected name below holds only without microphones, so the test stops here if the engine
  // lists one.
  ASSERT_TRUE(engine_->sources().microphones().empty());
  EXPECT_EQ(mic.shownName(), QStringLiteral("No microphone"));
  EXPECT_EQ(mic.toolTip(),
            QStringLiteral("Live input level of your microphone. Pick a different mic in the inspector's Audio settings"));
  EXPECT_EQ(mic.meter()->segments(), 12);
  // With no microphone the meter still shows what the engine publishes.
  emit engine_->micLevelChanged(0.5f);
  // The level is published by emitting the engine's own signal, so no audio input is needed, and
  // the meter must have it when the emit returns.
  EXPECT_FLOAT_EQ(mic.meter()->level(), 0.5f);
  emit engine_->micLevelChanged(0.f);
  // Going back to zero shows that the meter falls as well as rises.
  EXPECT_FLOAT_EQ(mic.meter()->level(), 0.f);
}

TEST_F(OutputDockTest, GroundHairlineAndKnobsTakeThePaletteColours) {
  for (const Appearance appearance : {Appearance::light, Appearance::dark}) {
    SCOPED_TRACE(appearance == Appearance::dark ? "dark" : "light");
    // The scope lasts to the end of the loop body, so the dock, its pictures and the expected
    // colours all belong to one appearance.
    test::AppearanceScope scope(appearance);
    // A dock made under the appearance, as a window shows it.
    dock_ = std::make_unique<OutputDock>(outputDockParts(*engine_));
    dock_->resize(1384, dock_->sizeHint().height());
    dock_->show();
    const auto colour = [&](const DynamicColor& c) { return c.resolve(appearance); };
    // The knob's rim and its centre mark, in the dock's picture.
    const auto knobAt = [&](const QImage& image, OutputCard& card, int x) {
      // The picture is of the whole dock, so the card's point is translated into the dock's
      // coordinates. 30 is half the card's height and runs through the middle of the knob.
      return image.pixelColor(card.mapTo(dock_.get(), QPoint(x, 30)));
    };
    const auto near = [](const QColor& got, const QColor& expected) {
      // Each channel may be off by 4, which leaves room for blending at edges; alpha is not
      // compared.
      return std::abs(got.red() - expected.red()) <= 4 && std::abs(got.green() - expected.green()) <= 4 &&
             std::abs(got.blue() - expected.blue()) <= 4;
    };
    struct Row {
      const char* name;
      std::function<void()> apply;
      OutputCard* card;
      // Colours are kept unresolved in the rows and turned into real ones for the current
      // appearance when they are compared.
      DynamicColor rim;
      DynamicColor mark;
    };
    // These rows also build on each other, but each looks only at its own card, so the camera left
    // on does not disturb the stream rows.
    const std::vector<Row> rows{
        {"record, idle: a red dot", [] {}, dock_->recordCard(), Palette::control, Palette::red},
        {"virtual camera off", [&] { engine_->setVirtualCameraOn(false); }, dock_->virtualCameraCard(),
         Palette::control, Palette::textSecondary},
        {"virtual camera on", [&] { engine_->setVirtualCameraOn(true); }, dock_->virtualCameraCard(),
         Palette::accent, Palette::onAccent},
        {"stream idle", [&] { publishStream(StreamState::idle()); }, dock_->streamCard(), Palette::control,
         Palette::textSecondary},
        {"stream live", [&] { publishStream(StreamState::live()); }, dock_->streamCard(), Palette::accent,
         Palette::onAccent},
    };
    for (const Row& row : rows) {
      row.apply();
      const QImage image = test::render(*dock_);
      // The knob covers 10 to 49 across the card: 13 is just inside its left edge, where the rim
      // colour shows, and 30 is in its middle, where the mark is.
      EXPECT_TRUE(near(knobAt(image, *row.card, 13), colour(row.rim))) << row.name;
      EXPECT_TRUE(near(knobAt(image, *row.card, 30), colour(row.mark))) << row.name;
    }
    const QImage image = test::render(*dock_);
    // This point is in the margins, 20 wide on the left and 14 high at the bottom, so no card
    // covers the ground there.
    EXPECT_TRUE(test::pixelNear(image, {5, dock_->height() - 3}, colour(Palette::sunken)));
    // The line colour is blended over the ground before comparing, because it may be translucent.
    // The hairline is the dock's top row.
    EXPECT_TRUE(test::pixelNear(image, {dock_->width() / 2, 0}, test::over(colour(Palette::line), colour(Palette::sunken))));
    // The engine is kept for the next appearance while the dock is made anew, so the stream and
    // the camera are put back for the next pass.
    publishStream(StreamState::idle());
    engine_->setVirtualCameraOn(false);
  }
}

TEST_F(OutputDockTest, LayoutSharesTheWidthAndKeepsCardsSixtyHigh) {
  dock_->resize(1384, dock_->sizeHint().height());
  test::drainMainThread();
  MicMeterCard& mic = *dock_->micCard();
  EXPECT_EQ(mic.width(), 216);
  EXPECT_EQ(mic.height(), 60);
  EXPECT_EQ(mic.mapTo(dock_.get(), QPoint(0, 0)).x(), 20);
  const std::vector<OutputCard*> cards{dock_->recordCard(), dock_->virtualCameraCard(), dock_->streamCard()};
  // Zero stands for no card so far. A real right edge cannot be zero, as the first card already
  // starts at 252.
  int previousRight = 0;
  for (OutputCard* card : cards) {
    EXPECT_EQ(card->height(), 60);
    // The cards share what is left: 1384 - 252 - 20 = 1112, less two gaps of 12 is 1088, and a
    // third of that is 362.67. Widths are whole, so they may differ by one.
    EXPECT_NEAR(card->width(), cards.front()->width(), 1);
    const QPoint at = card->mapTo(dock_.get(), QPoint(0, 0));
    EXPECT_EQ(at.y(), cards.front()->mapTo(dock_.get(), QPoint(0, 0)).y());
    if (previousRight) {
      EXPECT_EQ(at.x() - previousRight, 12);
    }
    // This is one past the card's last column, so subtracting it from the next card's x gives the
    // gap itself.
    previousRight = at.x() + card->width();
  }
  // 16 between the groups; 20 on the right; 14 under the cards.
  EXPECT_EQ(cards.front()->mapTo(dock_.get(), QPoint(0, 0)).x(), 20 + 216 + 16);
  // The uneven thirds can also move the last edge by one, so 1364 is not demanded exactly.
  EXPECT_NEAR(previousRight, 1384 - 20, 1);
  // Row 60 of a card 60 high is the first row below it. The larger of the two values is taken, so
  // the margin is measured from whichever group reaches lower.
  const int lowest = std::max(mic.mapTo(dock_.get(), QPoint(0, 60)).y(),
                              cards.front()->mapTo(dock_.get(), QPoint(0, 60)).y());
  EXPECT_EQ(dock_->height() - lowest, 14);
}

}  // namespace
}  // namespace qv
