/*
 * These tests first check the functions that build marks and help texts against tables of expected
 * results, then drive real widgets over the fixture's quiet engine. In the widget tests a click or
 * a changed setting goes to the engine, and the test reads the result back from the engine's
 * settings and from the widget's text, state or size. Where a widget follows through the event
 * loop, events are processed before it is read. The engine is made by the first engine() call, so
 * a test sets up the scripted camera before that call.
 */
#include "StudioTestEngine.h"
#include "engine/DesktopInput.h"
#include "engine/DrawingTools.h"
#include "engine/MeetingTimer.h"
#include "app/AppDelegate.h"
#include "app/presenter/TeleprompterWindow.h"
#include "presenter/Teleprompter.h"
#include "support/TestSupport.h"

#include "app/controls/Segmented.h"
#include "app/controls/StudioHints.h"
#include "app/controls/ToneLabel.h"
#include "app/dock/OutputDock.h"
#include "app/inspector/InspectorTabButton.h"
#include "app/inspector/InspectorView.h"
#include "app/pickers/AspectPicker.h"
#include "app/pickers/CustomAspectEditor.h"
#include "app/stage/ProgramPreview.h"
#include "app/stage/TakeStrip.h"
#include "app/studio/SidebarView.h"
#include "app/studio/StageColumn.h"
#include "app/studio/StageMarks.h"
#include "app/scenes/ScenesSection.h"
#include "app/studio/StageStatus.h"
#include "app/studio/StudioView.h"
#include "app/studio/ToolButton.h"
#include "app/studio/ToolRow.h"
#include "engine/HotkeyCenter.h"
#include "inspector/InspectorTab.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace qv {
namespace {

using namespace std::chrono_literals;

TEST(StageMarks, TheTakeTheVirtualCameraAndALiveStreamAreMarkedInThatOrder) {
  // Each row gives the full input of stageMarks and the exact list expected, so a mark that is
  // missing, extra or out of place fails the row.
  struct Row {
    const char* name;
    bool recording, paused, camera;
    StreamState stream;
    std::vector<StageMark> expected;
  };
  using M = StageMark;
  // Paused replaces the recording mark and counts only during a take: recording with paused gives
  // paused alone, while paused without recording gives nothing. A stream is marked only when live,
  // so connecting and failed leave the list empty.
  const std::vector<Row> rows = {
      {"idle", false, false, false, StreamState::idle(), {}},
      {"recording", true, false, false, StreamState::idle(), {M::rec}},
      {"paused", true, true, false, StreamState::idle(), {M::paused}},
      {"paused flag without a take", false, true, false, StreamState::idle(), {}},
      {"virtual camera", false, false, true, StreamState::idle(), {M::onAir}},
      {"connecting", false, false, false, StreamState::connecting(), {}},
      {"failed", false, false, false, StreamState::failed(QStringLiteral("no")), {}},
      {"live", false, false, false, StreamState::live(), {M::streaming}},
      {"all at once", true, false, true, StreamState::live(), {M::rec, M::onAir, M::streaming}},
      {"all at once, paused", true, true, true, StreamState::live(), {M::paused, M::onAir, M::streaming}},
  };
  for (const Row& row : rows) {
    // A failure inside the loop would otherwise report the same line for every row; the trace adds
    // the row's name.
    SCOPED_TRACE(row.name);
    EXPECT_EQ(stageMarks(row.recording, row.paused, row.camera, row.stream), row.expected);
  }
}

TEST(StudioHints, TheChordsAndHelpUseThisDesktopsKeyNames) {
  struct Chord {
    SceneHotkeyModifier modifier;
    const char* hint;
  };
  // Control is written as Meta and command as Ctrl, so controlOption reads Meta+Alt and
  // optionCommand reads Ctrl+Alt. The expected texts go through fromUtf8 because the dash in 1–9
  // is not ASCII.
  for (const Chord& c : {Chord{SceneHotkeyModifier::controlShift, "Meta+Shift+1–9."},
                         Chord{SceneHotkeyModifier::controlOption, "Meta+Alt+1–9."},
                         Chord{SceneHotkeyModifier::optionCommand, "Ctrl+Alt+1–9."},
                         Chord{SceneHotkeyModifier::control, "Meta+1–9."}})
    EXPECT_EQ(sceneHotkeyHint(c.modifier),
              QString::fromUtf8("Switch scenes from any app, even while recording or live: ") + QString::fromUtf8(c.hint));

  const QString draw = QStringLiteral("Draw on screen (Ctrl+Shift+D). Esc to stop, C to clear.");
  struct Fade {
    double seconds;
    QString help;
  };
  // The sentence about fading is absent at 0.4 and present at 0.5, and the seconds are cut to a
  // whole number, not rounded: 0.5 reads 0 s and 7.9 reads 7 s. 1e20 is held exactly by a double,
  // so its digits can be compared in full.
  for (const Fade& f : {Fade{0, draw}, Fade{0.4, draw}, Fade{0.5, draw + " Drawings fade after 0 s."},
                        Fade{7.9, draw + " Drawings fade after 7 s."}, Fade{120, draw + " Drawings fade after 120 s."},
                        // A stored value past any integer type still reads as its whole seconds; no number is no fade.
                        Fade{1e20, draw + " Drawings fade after 100000000000000000000 s."},
                        Fade{std::numeric_limits<double>::infinity(), draw},
                        Fade{std::numeric_limits<double>::quiet_NaN(), draw}})
    EXPECT_EQ(drawHelp(f.seconds), f.help) << f.seconds;

  // With the key off there is nothing to hold, so the help ends after Esc and has no "Or just
  // hold" part.
  EXPECT_EQ(laserHelp(LaserKey::off),
            QStringLiteral("Laser pointer: drag to draw glowing lines that fade away. Esc to stop"));
  struct Laser {
    LaserKey key;
    const char* name;
  };
  for (const Laser& l : {Laser{LaserKey::controlOption, "Meta+Alt"}, Laser{LaserKey::controlCommand, "Meta+Ctrl"},
                         Laser{LaserKey::optionCommand, "Ctrl+Alt"}})
    EXPECT_EQ(laserHelp(l.key), QStringLiteral("Laser pointer: drag to draw glowing lines that fade away. Or just hold ") +
                                    l.name + QStringLiteral(" and drag, anytime"));

  EXPECT_EQ(hotkeyFailureHint(3), QString::fromUtf8("3 of these shortcuts are taken by another app. Pick other keys "
                                                    "in Settings → Shortcuts & Automation."));
}

class StudioViewTest : public test::StudioEngineTest {
 protected:
  // Changes a copy and hands the whole of it back through setSettings, so the engine sees one
  // complete update, and the settings a test does not touch keep their values.
  void changeSettings(const std::function<void(StudioSettings&)>& change) {
    StudioSettings s = engine().settings();
    change(s);
    engine().setSettings(s);
  }
};

TEST_F(StudioViewTest, ThePageKeepsItsColumnWidthsAndTheHeaderItsHeight) {
  StudioView studio(engine());
  studio.resize(1384, 792);
  studio.show();
  EXPECT_EQ(studio.sidebar()->width(), 236);
  EXPECT_EQ(studio.inspector()->width(), 292);
  // The stage gets exactly what the two side columns leave, 1384 - 236 - 292 = 856, so a gap or
  // margin between the columns would fail here.
  EXPECT_EQ(studio.stage()->width(), 1384 - 236 - 292);
  EXPECT_EQ(studio.stage()->tools()->parentWidget()->height(), 38);
  // QRect::bottom() is the last row inside the rectangle, top + height - 1, so a strip that starts
  // directly under the preview still passes the strict comparison.
  EXPECT_LT(studio.stage()->preview()->geometry().bottom(), studio.stage()->takeStrip()->geometry().top());
  EXPECT_LT(studio.stage()->geometry().bottom(), studio.dock()->geometry().top());
}

TEST_F(StudioViewTest, TheHeaderMarksFollowTheVirtualCameraAndTheStream) {
  // Set before the first engine() call, so that anything asking the probes while the engine is
  // being built already finds the camera.
  camera_.labelledDevice = camera_.daemonAnswers = true;  // a camera that call applications can see
  StageColumn column(engine());
  column.show();
  // Pending events are run before each reading, so the marks reflect the engine change just made
  // and not the state before it.
  const auto marks = [&] {
    QCoreApplication::processEvents();
    return column.status()->markTexts();
  };
  EXPECT_EQ(marks(), QStringList{});
  engine().streamStateChanged(StreamState::connecting());
  EXPECT_EQ(marks(), QStringList{});
  engine().setVirtualCameraOn(true);
  engine().streamStateChanged(StreamState::live());
  EXPECT_EQ(marks(), (QStringList{"ON AIR", "STREAMING"}));
  // A failed stream takes away its own mark and leaves the camera's, which shows that the two are
  // tracked separately.
  engine().streamStateChanged(StreamState::failed(QStringLiteral("The server closed the connection.")));
  EXPECT_EQ(marks(), QStringList{"ON AIR"});
  engine().setVirtualCameraOn(false);
  EXPECT_EQ(marks(), QStringList{});
}

TEST_F(StudioViewTest, TheToolRowShowsEachToolsStateAndHelp) {
  // The row receives a function for the teleprompter instead of a pointer, so each call of it asks
  // the engine for the current one.
  ToolRow row(engine().status(), engine().document(), engine().drawing(), engine().timer(),
              [this] { return engine().teleprompter(); });
  row.show();
  EXPECT_EQ(row.shownTitles(),
            (QStringList{"Auto-zoom", "Spotlight", "Draw", "Laser", "Prompter", "Timer"}));

  ToolButton* zoom = row.button(QStringLiteral("Auto-zoom"));
  // The checks below expect the click to turn auto-zoom off, which has meaning only if it starts
  // on; otherwise the test stops here.
  ASSERT_TRUE(engine().settings().autoZoom);
  EXPECT_TRUE(zoom->isOn());
  EXPECT_TRUE(zoom->accessibleSelected());
  zoom->click();
  EXPECT_FALSE(engine().settings().autoZoom);
  EXPECT_FALSE(zoom->isOn());

  ToolButton* spotlight = row.button(QStringLiteral("Spotlight"));
  EXPECT_FALSE(spotlight->isOn());
  spotlight->click();
  EXPECT_TRUE(engine().drawing().spotlightOn());
  EXPECT_TRUE(spotlight->isOn());
  EXPECT_EQ(spotlight->toolTip(), QStringLiteral("Dim everything except around the cursor (Meta+Alt+S)"));
  EXPECT_EQ(zoom->toolTip(), QStringLiteral("Zoom in on clicks"));

  // No drawing window (a session that isn't X11): Draw and Laser are off, their help saying why.
  ASSERT_EQ(engine().drawing().overlay(), nullptr);
  // Starts with a line break because it is added after the tool's ordinary help, which stays
  // readable above the reason.
  const QString noDrawing = QStringLiteral("\nDrawing on screen needs an X11 session, and this desktop session isn't one.");
  changeSettings([](StudioSettings& s) { s.drawFadeAfter = 0.4; });
  EXPECT_EQ(row.button(QStringLiteral("Draw"))->toolTip(), drawHelp(0.4) + noDrawing);
  // The line before compares with drawHelp itself and would pass if both were wrong in the same
  // way; this one checks the words on their own.
  EXPECT_FALSE(row.button(QStringLiteral("Draw"))->toolTip().contains(QStringLiteral("fade after")));
  changeSettings([](StudioSettings& s) {
    s.drawFadeAfter = 7.9;
    s.laserKey = LaserKey::off;
  });
  EXPECT_TRUE(row.button(QStringLiteral("Draw"))->toolTip().endsWith(QStringLiteral(" Drawings fade after 7 s.") + noDrawing));
  EXPECT_EQ(row.button(QStringLiteral("Laser"))->toolTip(), laserHelp(LaserKey::off) + noDrawing);
  changeSettings([](StudioSettings& s) { s.laserKey = LaserKey::optionCommand; });
  // Uses contains and not endsWith, because the note about the missing drawing window still
  // follows the laser's help.
  EXPECT_TRUE(row.button(QStringLiteral("Laser"))->toolTip().contains(QStringLiteral("hold Ctrl+Alt and drag")));
  for (const char* waiting : {"Draw", "Laser"})
    EXPECT_FALSE(row.button(QString::fromUtf8(waiting))->isEnabled()) << waiting;
  ToolButton* timer = row.button(QStringLiteral("Timer"));
  EXPECT_FALSE(timer->isOn());
  timer->click();
  // The timer's state is polled, so the test also holds if the start takes effect only after
  // click() has returned. The button is read once the timer runs.
  EXPECT_TRUE(test::pollUntil([&] { return engine().timer().isRunning(); }));
  EXPECT_TRUE(timer->isOn());
  timer->click();
  EXPECT_TRUE(test::pollUntil([&] { return !engine().timer().isRunning(); }));
  EXPECT_FALSE(timer->isOn());
  EXPECT_EQ(timer->toolTip(), QStringLiteral("Start or stop the timer"));
  EXPECT_EQ(row.button(QStringLiteral("Prompter"))->toolTip(), QStringLiteral("Teleprompter (Ctrl+Shift+T plays and pauses)"));
}

// The pixels inside a button's outline band that stand out from its ground (the
// colour just inside its top edge): its symbol and title, not its outline.
int inkPixels(QWidget& widget) {
  const QImage image = widget.grab().toImage();
  // The ground is sampled in the middle of row 3, between the outline at the edge and the area
  // scanned below, which starts at row 4.
  const QColor ground = image.pixelColor(image.width() / 2, 3);
  int ink = 0;
  // Four pixels are left out on each side to keep the outline from being counted. An image of
  // eight pixels or fewer in either direction has nothing left to scan and gives 0.
  for (int y = 4; y < image.height() - 4; ++y)
    for (int x = 4; x < image.width() - 4; ++x) {
      const QColor c = image.pixelColor(x, y);
      // The comparison yields 0 or 1, so each differing pixel adds one. The three channel
      // differences are summed and must exceed 60: against a ground of 40, 40, 40 a pixel of 60,
      // 60, 60 gives exactly 60 and is not counted, while 61, 60, 60 is.
      ink += std::abs(c.red() - ground.red()) + std::abs(c.green() - ground.green()) +
                 std::abs(c.blue() - ground.blue()) >
             60;
    }
  return ink;
}

// Live, the header's status grows by the STREAMING mark and the tool row gets
// less room: every button stays, narrowed to its symbol where needed, and each
// shows a drawn symbol rather than an empty box.
// With its window the teleprompter's button shows and hides it, lit while shown.
TEST_F(StudioViewTest, ThePrompterButtonShowsAndHidesTheTeleprompter) {
  // The teleprompter is handed to the engine before the row is built, so the button already finds
  // one when it first asks.
  engine().setTeleprompter(studioTeleprompter(engine()));
  ToolRow row(engine().status(), engine().document(), engine().drawing(), engine().timer(),
              [this] { return engine().teleprompter(); });
  ToolButton* prompter = row.button(QStringLiteral("Prompter"));
  ASSERT_NE(prompter, nullptr);
  EXPECT_TRUE(prompter->isEnabled());
  EXPECT_EQ(prompter->toolTip(), QStringLiteral("Teleprompter (Ctrl+Shift+T plays and pauses)"));
  EXPECT_FALSE(prompter->isOn());
  prompter->click();
  EXPECT_TRUE(engine().teleprompter()->isVisible());
  // The button only shows the window; scrolling does not start with it.
  EXPECT_FALSE(engine().teleprompter()->isScrolling());
  EXPECT_TRUE(prompter->isOn());
  prompter->click();
  EXPECT_FALSE(engine().teleprompter()->isVisible());
  EXPECT_FALSE(prompter->isOn());
}

TEST_F(StudioViewTest, TheToolRowKeepsItsButtonsWhileLive) {
  StudioView studio(engine());
  // If the side columns keep their 236 and 292 pixels, the stage has 856 pixels at the first width
  // and 652 at the second, so the row is tried with ample and with tight room.
  for (const int width : {1384, 1180}) {
    SCOPED_TRACE(width);
    studio.resize(width, 792);
    studio.show();
    engine().streamStateChanged(StreamState::live());
    // The new mark changes the room left for the tools, so the update has to be finished before
    // any button is measured.
    QCoreApplication::processEvents();
    ASSERT_EQ(studio.stage()->status()->markTexts(), QStringList{"STREAMING"});
    ToolRow& row = *studio.stage()->tools();
    ASSERT_EQ(row.shownTitles(), (QStringList{"Auto-zoom", "Spotlight", "Draw", "Laser", "Prompter", "Timer"}));
    for (const QString& title : row.shownTitles()) {
      ToolButton& button = *row.button(title);
      EXPECT_TRUE(button.isVisible()) << title.toStdString();
      // Below its minimum hint a button could no longer fit even its symbol, so narrowing must
      // stop there.
      EXPECT_GE(button.width(), button.minimumSizeHint().width()) << title.toStdString();
      EXPECT_GT(inkPixels(button), 12) << title.toStdString() << " shows nothing";
    }
    // Back to idle, so that the next width also goes through the change to live instead of
    // starting with the mark in place.
    engine().streamStateChanged(StreamState::idle());
  }
}

TEST_F(StudioViewTest, TheWatermarksButtonExistsOnlyWithOverlaysOnEveryScene) {
  ToolRow row(engine().status(), engine().document(), engine().drawing(), engine().timer(),
              [this] { return engine().teleprompter(); });
  row.show();
  StageOverlay logo(QStringLiteral("Logo"), OverlayKind::text);
  engine().document().addOverlay(logo, true);
  // Confirms that passing true put the overlay among those for every scene; front() further down
  // also relies on the list not being empty.
  ASSERT_EQ(engine().settings().globalOverlays.size(), 1u);
  ASSERT_TRUE(row.shownTitles().contains(QStringLiteral("Watermarks")));
  ToolButton* watermarks = row.button(QStringLiteral("Watermarks"));
  EXPECT_TRUE(watermarks->isOn());
  // Hiding the watermarks keeps the overlay, so the button stays in the row and only goes dark; it
  // disappears once the last such overlay is removed.
  watermarks->click();
  EXPECT_FALSE(engine().document().watermarksVisible());
  EXPECT_FALSE(watermarks->isOn());

  engine().document().removeOverlay(engine().settings().globalOverlays.front().id);
  EXPECT_FALSE(row.shownTitles().contains(QStringLiteral("Watermarks")));
}

TEST_F(StudioViewTest, ANarrowToolButtonShowsOnlyItsIconAndKeepsItsHelp) {
  ToolRow row(engine().status(), engine().document(), engine().drawing(), engine().timer(),
              [this] { return engine().teleprompter(); });
  ToolButton* draw = row.button(QStringLiteral("Draw"));
  // The button is sized by hand, and its width alone decides the form: the full size hint leaves
  // room for the title, the minimum hint only for the symbol.
  draw->resize(draw->sizeHint());
  EXPECT_TRUE(draw->showsTitle());
  draw->resize(draw->minimumSizeHint());
  EXPECT_FALSE(draw->showsTitle());
  EXPECT_EQ(draw->height(), 36);
  EXPECT_TRUE(draw->toolTip().startsWith(QStringLiteral("Draw on screen")));
}

TEST_F(StudioViewTest, TheSidebarHintsFollowTheChordAndTheRefusedKeys) {
  SidebarView sidebar(new ScenesSection(engine().document(), engine().sources(), engine().projects(), liveSideOf(engine())), engine().status(), engine().document(), engine().desktopInput());
  sidebar.show();
  EXPECT_TRUE(sidebar.chordHint()->text().endsWith(QString::fromUtf8("Meta+Shift+1–9.")));
  // isHidden() asks about the label itself, whereas isVisible() would also depend on whether its
  // parents are shown.
  EXPECT_TRUE(sidebar.failureHint()->isHidden());
  EXPECT_EQ(sidebar.layoutHint()->text(),
            QStringLiteral("Layout, screen, camera and audio for each scene are in the tabs on the right."));

  changeSettings([](StudioSettings& s) { s.sceneHotkeys = SceneHotkeyModifier::optionCommand; });
  EXPECT_TRUE(sidebar.chordHint()->text().endsWith(QString::fromUtf8("Ctrl+Alt+1–9.")));

  // Without an X display every chord is refused.
  HotkeyCenter center;
  engine().desktopInput().setHotkeyCenter(&center);
  engine().desktopInput().registerHotkeys();
  // The number is read from the engine and not fixed in the test, so the expected hint stays right
  // however many chords are registered.
  const int refused = engine().desktopInput().hotkeyFailures();
  ASSERT_GE(refused, 1);
  QCoreApplication::processEvents();
  EXPECT_FALSE(sidebar.failureHint()->isHidden());
  EXPECT_EQ(sidebar.failureHint()->text(), hotkeyFailureHint(refused));
  EXPECT_EQ(sidebar.failureHint()->tone().dark, 0xFF5B3Au);
}

TEST_F(StudioViewTest, TheAspectPickerWritesTheStageShapeThroughTheSettings) {
  StageColumn column(engine());
  column.show();
  AspectPicker* picker = column.aspectPicker();
  EXPECT_TRUE(picker->isEnabled());
  EXPECT_EQ(picker->button()->height(), 26);
  EXPECT_EQ(picker->currentLabel(), QStringLiteral("16:9"));
  // Choosing a preset writes it to the engine's settings at once, and the button's text follows
  // without any events being processed.
  picker->choose(StageAspect::portrait);
  EXPECT_EQ(engine().settings().aspect, StageAspect::portrait);
  EXPECT_EQ(picker->button()->text(), QStringLiteral("9:16"));
  EXPECT_FALSE(picker->isEditingCustom());

  picker->choose(StageAspect::custom);
  EXPECT_TRUE(picker->isEditingCustom());
  ASSERT_NE(picker->editor(), nullptr);
  // The fields are only filled in here; the shape is read back after the set button is clicked.
  // The label keeps the numbers as typed, 32:10, and does not reduce them to 16:5.
  picker->editor()->widthField()->setText(QStringLiteral("32"));
  picker->editor()->heightField()->setText(QStringLiteral("10"));
  picker->editor()->setButton()->click();
  EXPECT_EQ(engine().settings().aspect, StageAspect::custom);
  EXPECT_EQ(engine().settings().customAspectWidth, 32);
  EXPECT_EQ(engine().settings().customAspectHeight, 10);
  EXPECT_EQ(picker->button()->text(), QStringLiteral("32:10"));
}

TEST_F(StudioViewTest, TheInspectorShowsTheStoredTabAndStoresTheChosenOne) {
  InspectorView inspector(engine());
  inspector.show();
  // The fixture gives each test a new defaults file, so nothing is stored yet and the inspector
  // opens on look.
  EXPECT_EQ(inspector.tab(), InspectorTab::look);
  EXPECT_EQ(inspector.currentPage()->objectName(), QStringLiteral("Look"));
  // The stage turns it to the overlays when an overlay is clicked.
  storeInspectorTab(UserDefaults::standard(), InspectorTab::overlays);
  // A tab stored from outside reaches the inspector through the event loop, unlike a click on a
  // tab button, whose page is checked below without this step.
  QCoreApplication::processEvents();
  EXPECT_EQ(inspector.currentPage()->objectName(), QStringLiteral("Overlays"));
  EXPECT_TRUE(inspector.tabButton(InspectorTab::overlays)->isChosen());
  EXPECT_FALSE(inspector.tabButton(InspectorTab::camera)->isChosen());

  inspector.tabButton(InspectorTab::camera)->click();
  // Reads the raw stored text, so changing the name under which a tab is saved would fail here.
  EXPECT_EQ(UserDefaults::standard().string(inspectorTabKey), QStringLiteral("Camera"));
  EXPECT_EQ(inspector.currentPage()->objectName(), QStringLiteral("Camera"));
  EXPECT_FALSE(inspector.tabButton(InspectorTab::overlays)->isChosen());
  EXPECT_TRUE(inspector.tabButton(InspectorTab::camera)->isChosen());
}

}  // namespace
}  // namespace qv
