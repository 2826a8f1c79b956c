// The Camera, Screen, Pointer and Presenter forms over a real engine that is not
// started: which rows show for a settings value, how many commits each action
// makes, the controls that drive the engine's zoom lock, timer and teleprompter,
// and the watermark the Presenter tab adds.
#include "InspectorFormsFixture.h"
#include "V4l2Fixtures.h"
#include "capture/FileCamera.h"
#include "capture/V4l2FormatTable.h"
#include "app/AppDelegate.h"
#include "app/controls/ColorWell.h"
#include "app/inspector/InspectorView.h"
#include "app/controls/InspectorSection.h"
#include "app/controls/Segmented.h"
#include "app/controls/SliderRow.h"
#include "app/controls/SwitchRow.h"
#include "app/controls/TimerUnitField.h"
#include "app/inspector/CameraCutoutControls.h"
#include "app/inspector/CameraInspector.h"
#include "app/inspector/CameraPictureControls.h"
#include "app/inspector/OverlayFileChooser.h"
#include "app/inspector/PointerInspector.h"
#include "app/inspector/PresenterInspector.h"
#include "app/inspector/ScreenInspector.h"
#include "app/presenter/TeleprompterWindow.h"
#include "engine/DrawingTools.h"
#include "engine/MeetingTimer.h"
#include "platform/Color.h"
#include "presenter/Teleprompter.h"
#include "platform/UserDefaults.h"

#include <QColorDialog>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace qv {
namespace {

using test::widgetOf;
using test::widgetsOf;

// Runs each test against an engine on the test's own clock, with the inspector sections stored as
// open. A typical test sets the settings with edit, builds a form on the engine's document, places
// it, and then compares the visible rows and the number of document changes after each action.
class InspectorForms : public test::InspectorFormsTest {
 protected:
  void SetUp() override {
    InspectorFormsTest::SetUp();
    // clockedEngine builds an engine only while engine_ is empty, so it has to run before a test
    // asks for the engine in another way.
    clockedEngine();
    // Every section open, so every row has its size.
    for (const char* title : {"Camera look", "Framing", "Image", "Frame", "Crop", "Every scene", "Screen", "Draw & laser",
                              "Clicks", "Zoom", "Cursor", "Keystrokes", "Name card", "Teleprompter", "Logo",
                              "Meeting timer"})
      UserDefaults::standard().setBool(QStringLiteral("inspector.open.") + QString::fromUtf8(title), true);
  }
  // Visibility checks need a form that is really shown. The height of 1600 leaves room for the
  // open sections, and running the events lets the show and layout work finish before a test looks
  // at rows.
  template <typename Form>
  void place(Form& form) {
    form.resize(292, 1600);
    form.show();
    QCoreApplication::processEvents();
  }
  // On screen in the shown form (every section is open).
  static bool shown(QWidget* w) { return w && w->isVisible(); }
  // Finds the slider by its accessible name and returns null when there is none. Tests that read
  // its value text straight away therefore rely on the title being exact.
  static SliderRow* slider(QWidget* form, const char* title) {
    return widgetOf<SliderRow>(form, QString::fromUtf8(title));
  }
  static void clickAt(QWidget* w, QPointF at) { QTest::mouseClick(w, Qt::LeftButton, {}, at.toPoint()); }
};

// ---- Camera ------------------------------------------------------------------

TEST_F(InspectorForms, CameraLookBlurFollowsItsFlagAndAModeKeepsTheStrengths) {
  // Both the key and the blur flags are on, a mix that no single mode button stands for, so the
  // form has to decide which one the mode track shows.
  edit([](StudioSettings& s) {
    s.chromaKey = true;
    s.blurBackground = true;
    s.backgroundBlurAmount = 0.8;
  });
  // The spy starts before the form is built, so the zero below proves that filling the controls
  // from the settings writes nothing back.
  const auto commits = countCommits();
  CameraInspector form(engine().document(), liveSideOf(engine()), cameraPartsOf(engine()));
  place(form);
  EXPECT_EQ(commits->count(), 0);
  auto* mode = widgetOf<SegmentedTrack>(form.section(QStringLiteral("Camera look")));
  ASSERT_NE(mode, nullptr);
  // The chroma key wins over blur when both flags are set.
  EXPECT_EQ(mode->selectedIndex(), 3);  // "Chroma key"
  EXPECT_EQ(form.cutout()->content(), CameraCutoutControls::Content::keyColor);
  EXPECT_TRUE(shown(form.row(QStringLiteral("Blur"))));  // the flag, not the mode
  EXPECT_NE(form.cutout()->pickButton(), nullptr);

  mode->segment(0)->click();  // "Original"
  // Three flags are cleared in a single change, while the strength of 0.8 stays stored so that it
  // can return later.
  EXPECT_EQ(commits->count(), 1);
  const StudioSettings& s = engine().settings();
  EXPECT_FALSE(s.chromaKey || s.removeBackground || s.blurBackground);
  EXPECT_EQ(s.backgroundBlurAmount, 0.8);
  EXPECT_FALSE(shown(form.row(QStringLiteral("Blur"))));
  EXPECT_TRUE(form.cutout()->isHidden());
  mode->segment(1)->click();  // "Blur" brings the old strength back
  EXPECT_TRUE(shown(form.row(QStringLiteral("Blur"))));
  // The stored 0.8 was never overwritten, so the slider reads 80% again without the user setting
  // it.
  EXPECT_EQ(slider(&form, "Blur")->accessibleValueText(), QStringLiteral("80%"));
  EXPECT_EQ(form.cutout()->content(), CameraCutoutControls::Content::cutout);
}

TEST_F(InspectorForms, TheCutOutShowsKeyRowsCutOutRowsOrNothingAndThePickButtonOnlyWithAnAction) {
  // The first case sets chroma and remove together to show that the key rows take precedence. Blur
  // alone and remove alone both lead to the cut-out rows.
  const struct {
    bool chroma, remove, blur;
    CameraCutoutControls::Content content;
  } cases[] = {{true, true, false, CameraCutoutControls::Content::keyColor},
               {false, false, true, CameraCutoutControls::Content::cutout},
               {false, true, false, CameraCutoutControls::Content::cutout},
               {false, false, false, CameraCutoutControls::Content::none}};
  QWidget host;
  auto* layout = new QVBoxLayout(&host);
  auto* withPick = new CameraCutoutControls(document(), [] {}, percentText);
  // An empty pick action means the button is not created at all, which is why the check below is
  // for null and not for a hidden widget.
  auto* withoutPick = new CameraCutoutControls(document(), {}, percentText);
  layout->addWidget(withPick);
  layout->addWidget(withoutPick);
  host.show();
  EXPECT_EQ(withoutPick->pickButton(), nullptr);
  EXPECT_NE(withPick->pickButton(), nullptr);
  for (const auto& c : cases) {
    edit([&](StudioSettings& s) {
      s.chromaKey = c.chroma;
      s.removeBackground = c.remove;
      s.blurBackground = c.blur;
    });
    // These controls stand in a bare host widget and not in a camera form, so the test refreshes
    // them itself after each edit.
    withPick->refresh();
    EXPECT_EQ(withPick->content(), c.content);
    // isHidden asks about the control's own flag, while the slider checks use isVisible, which
    // also depends on its parents being shown.
    EXPECT_EQ(withPick->isHidden(), c.content == CameraCutoutControls::Content::none);
    EXPECT_EQ(shown(slider(withPick, "Tolerance")), c.content == CameraCutoutControls::Content::keyColor);
    EXPECT_EQ(shown(slider(withPick, "Tightness")), c.content == CameraCutoutControls::Content::cutout);
  }
}

TEST_F(InspectorForms, FramingRowsFollowAutoFrameAndTheTraitsAndTheResetsCommitPerField) {
  // A new form is built for each value, so this checks the rows a form starts with. The offset of
  // 0.4 must survive even when auto framing hides its slider.
  for (bool autoFrame : {false, true}) {
    edit([&](StudioSettings& s) {
      s.cameraAutoFrame = autoFrame;
      s.cameraOffsetX = 0.4;
    });
    CameraInspector form(engine().document(), liveSideOf(engine()), cameraPartsOf(engine()));
    place(form);
    EXPECT_EQ(shown(form.row(QStringLiteral("Zoom"))), !autoFrame);
    EXPECT_EQ(shown(form.row(QStringLiteral("Min. zoom"))), autoFrame);
    EXPECT_EQ(shown(form.row(QStringLiteral("Left/right"))), !autoFrame);
    EXPECT_EQ(shown(form.row(QStringLiteral("Up/down"))), !autoFrame);
    EXPECT_EQ(engine().settings().cameraOffsetX, 0.4);  // hidden, kept
  }
  // This machine's cameras have neither trait: none of the three rows.
  {
    CameraInspector form(engine().document(), liveSideOf(engine()), cameraPartsOf(engine()));
    place(form);
    for (const char* row : {"Center Stage", "Lens and zoom", "phone hint"})
      EXPECT_FALSE(shown(form.row(QString::fromLatin1(row)))) << row;
    EXPECT_TRUE(form.formats()->isHidden());  // no camera, no formats
  }
  // Each pair of flags is followed by the rows it should show. The second flag alone brings Center
  // Stage, the first alone brings the hint, and either one is enough for the lens row.
  const struct {
    CameraTraits traits;
    bool centerStage, lens, hint;
  } traits[] = {{{false, false}, false, false, false},
                {{false, true}, true, true, false},
                {{true, false}, false, true, true},
                {{true, true}, true, true, true}};
  for (const auto& t : traits) {
    // The fourth argument stands in for the camera's traits, so the rows can be tested without
    // such a camera. The lambda holds a reference to t, which outlives the form built in the same
    // pass.
    CameraInspector form(engine().document(), liveSideOf(engine()), cameraPartsOf(engine()), [&t] { return t.traits; });
    place(form);
    EXPECT_EQ(shown(form.row(QStringLiteral("Center Stage"))), t.centerStage);
    EXPECT_EQ(shown(form.row(QStringLiteral("Lens and zoom"))), t.lens);
    EXPECT_EQ(shown(form.row(QStringLiteral("phone hint"))), t.hint);
  }

  // Each value is away from its reset value, because the commit counts below expect one change for
  // each field that a reset writes.
  edit([](StudioSettings& s) {
    s.cameraZoom = 2.5;
    s.cameraOffsetY = -0.3;
    s.cameraAutoFrame = true;
    s.cameraBrightness = 0.15;
    s.cameraContrast = 0.6;
    s.cameraSaturation = 2;
    s.cameraWarmth = 0.5;
  });
  CameraInspector form(engine().document(), liveSideOf(engine()), cameraPartsOf(engine()));
  place(form);
  EXPECT_EQ(slider(&form, "Min. zoom")->accessibleValueText(), QString::fromUtf8("2.5\u00D7"));
  // The picture sliders use different scales: brightness 0.15 and warmth 0.5 both read +50.
  // Contrast and saturation are shown relative to 1, so 0.6 reads -40 and 2 reads +100.
  EXPECT_EQ(slider(&form, "Brightness")->accessibleValueText(), QStringLiteral("+50"));
  EXPECT_EQ(slider(&form, "Contrast")->accessibleValueText(), QStringLiteral("-40"));
  EXPECT_EQ(slider(&form, "Saturation")->accessibleValueText(), QStringLiteral("+100"));
  EXPECT_EQ(slider(&form, "Warmth")->accessibleValueText(), QStringLiteral("+50"));
  auto commits = countCommits();
  form.resetButton(QStringLiteral("Framing"))->click();
  // Zoom and the two offsets are written one by one, hence three changes. The horizontal offset is
  // still the 0.4 left by the loop at the top, and auto framing is not part of the reset.
  EXPECT_EQ(commits->count(), 3);
  EXPECT_EQ(std::tuple(engine().settings().cameraZoom, engine().settings().cameraOffsetX,
                       engine().settings().cameraOffsetY, engine().settings().cameraAutoFrame),
            std::tuple(1.0, 0.0, 0.0, true));
  commits = countCommits();
  form.resetButton(QStringLiteral("Image"))->click();
  // Brightness, contrast, saturation and warmth each make their own change. Contrast goes back to
  // 1, not 0, and that is what reads as +0.
  EXPECT_EQ(commits->count(), 4);
  EXPECT_EQ(slider(&form, "Brightness")->accessibleValueText(), QStringLiteral("+0"));
  EXPECT_EQ(slider(&form, "Contrast")->accessibleValueText(), QStringLiteral("+0"));
}

TEST_F(InspectorForms, FormatMenusOfARecordedCameraWriteOnlyTheChosenField) {
  // A file camera that reports the formats a laptop's webcam was recorded with.
  const QString clip = dir_.filePath(QStringLiteral("clip.mkv"));
  // Makes a one-second green clip for the file camera to play. The ffmpeg program must be on the
  // path; execute returns a nonzero value if it can't be started or fails, and the test stops
  // here.
  ASSERT_EQ(QProcess::execute(QStringLiteral("ffmpeg"), {"-hide_banner", "-loglevel", "error", "-f", "lavfi", "-i",
                                                         "color=c=green:size=160x120:rate=15", "-t", "1", clip}),
            0);
  // The menus are filled from this recorded table, not from the clip, whose own size is only 160
  // by 120.
  const std::vector<DeviceFormat> formats = deviceFormats(test::loadFormatTable(QStringLiteral("webcam-laptop")));
  // Camera discovery is handed over when an engine is constructed, so the engine made in SetUp is
  // dropped and a new one is built with the file camera in its dependencies.
  engine_.reset();
  StudioEngine::Dependencies d = test::quietDependencies();
  d.access = &access_;
  d.extensionManager = camera_.manager();
  d.cameraDiscovery = [clip, formats] {
    return std::vector<std::shared_ptr<CameraDevice>>{
        std::make_shared<FileCamera>(QStringLiteral("file:laptop"), QStringLiteral("Laptop"), clip, formats)};
  };
  engine_ = std::make_unique<StudioEngine>(std::move(d));
  // The sources are refreshed first so that the camera is known, then it is set up. Its formats
  // may arrive later, so the test waits up to ten seconds before it builds the form.
  engine().sources().refresh();
  engine().capture().setUpCamera();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !engine().capture().cameraFormats().empty(); }, 10000));

  CameraInspector form(engine().document(), liveSideOf(engine()), cameraPartsOf(engine()));
  place(form);
  QComboBox* shape = form.formats()->menu(QStringLiteral("Picture shape"));
  ASSERT_NE(shape, nullptr);
  EXPECT_EQ(shape->currentText(), QStringLiteral("Automatic"));
  EXPECT_EQ(shape->count(), 3);  // Automatic, 16:9, 4:3
  const auto commits = countCommits();
  form.refresh();  // filling the menus again writes nothing
  EXPECT_EQ(commits->count(), 0);
  // at throws when the camera has no stored choice, so this is called only after the first menu
  // choice has been made.
  const auto stored = [&] { return engine().settings().cameraFormatChoices.at(QStringLiteral("file:laptop")); };
  // The largest 16:9 size first; then 4:3 keeps that long side, which the engine snaps to 4:3's nearest.
  QComboBox* size = form.formats()->menu(QStringLiteral("Resolution"));
  ASSERT_NE(size, nullptr);
  EXPECT_EQ(size->itemText(size->count() - 1), QString::fromUtf8("1280 \u00D7 720"));
  // Qt emits activated only for a user's choice, not for setCurrentIndex, so the test sends the
  // signal by hand. The index is set first so that the menu's current entry agrees with the
  // signal.
  size->setCurrentIndex(size->count() - 1);
  emit size->activated(size->count() - 1);
  EXPECT_EQ(commits->count(), 1);
  // Only the long side is stored. Shape and frame rate stay unset, which leaves them automatic.
  EXPECT_EQ(stored(), (CameraFormatChoice{std::nullopt, 1280, std::nullopt}));
  // The menu is looked up again instead of reusing the earlier pointer, so the test does not
  // depend on the form keeping the same widget after a choice.
  shape = form.formats()->menu(QStringLiteral("Picture shape"));
  shape->setCurrentIndex(2);
  emit shape->activated(2);
  EXPECT_EQ(commits->count(), 2);
  // One commit holds both effects of the choice: the shape becomes 4:3 and the long side moves
  // from 1280 to 640, the size the menu then offers last and shows as current.
  EXPECT_EQ(stored(), (CameraFormatChoice{QStringLiteral("4:3"), 640, std::nullopt}));
  size = form.formats()->menu(QStringLiteral("Resolution"));
  ASSERT_NE(size, nullptr);
  EXPECT_EQ(size->itemText(size->count() - 1), QString::fromUtf8("640 \u00D7 480"));
  EXPECT_EQ(size->currentText(), QString::fromUtf8("640 \u00D7 480"));
  EXPECT_EQ(form.formats()->menu(QStringLiteral("Picture shape"))->currentText(), QStringLiteral("4:3"));
  EXPECT_EQ(form.formats()->menu(QStringLiteral("Frame rate")), nullptr);  // one rate at that size
}

// ---- Screen -------------------------------------------------------------------

TEST_F(InspectorForms, ScreenLayoutsWithoutTheScreenShowTheNoticeInsteadOfTheLook) {
  // A known scene name is needed because the notice and the every-scene text quote it.
  document().renameScene(*engine().settings().activeSceneID, QStringLiteral("Demo"));
  for (StageScene layout : {StageScene::cameraOnly, StageScene::away, StageScene::screenOnly}) {
    // The second half accepts a call that returns false because the layout is already in place.
    ASSERT_TRUE(document().applyLayout(layout) || engine().layout() == layout);
    // Counting starts after the layout change, so only changes made by building and showing the
    // form would be seen.
    const auto commits = countCommits();
    ScreenInspector form(engine().document(), liveSideOf(engine()), engine().sources(), [e = &engine()] { e->pickCaptureArea(); });
    place(form);
    EXPECT_EQ(commits->count(), 0);
    // Camera only and the Away card leave the screen out, so they get the notice. Screen only
    // keeps the usual sections.
    const bool notice = layout != StageScene::screenOnly;
    EXPECT_EQ(shown(form.section(QStringLiteral("Screen"))), notice);
    for (const char* title : {"Frame", "Framing", "Crop", "Image", "Every scene"})
      EXPECT_EQ(shown(form.section(QString::fromLatin1(title))), !notice) << title;
    if (layout == StageScene::away)
      EXPECT_TRUE(form.noticeText()->text().startsWith(
          QString::fromUtf8("\u201CDemo\u201D uses the Away card layout, which doesn't show the screen.")));
  }
  // This form stays open while the layout changes under it, unlike those in the loop, so it shows
  // that the sections follow the document without a new form or an explicit refresh.
  ScreenInspector form(engine().document(), liveSideOf(engine()), engine().sources(), [e = &engine()] { e->pickCaptureArea(); });
  place(form);
  // The loop ended on screen only, so this is a real change and must return true.
  ASSERT_TRUE(document().applyLayout(StageScene::cameraOnly));
  EXPECT_TRUE(shown(form.section(QStringLiteral("Screen"))));
  form.useScreenAndCameraButton()->click();
  // The button goes through the same document, so the engine's layout changes and the notice
  // disappears from the open form.
  EXPECT_EQ(engine().layout(), StageScene::screenAndCamera);
  EXPECT_FALSE(shown(form.section(QStringLiteral("Screen"))));
  EXPECT_TRUE(form.everySceneText()->text().contains(QString::fromUtf8("\u201CDemo\u201D")));
}

TEST_F(InspectorForms, ScreenRowsAndResetsFollowZoomBorderCropAndSource) {
  ASSERT_TRUE(document().applyLayout(StageScene::screenAndCamera) || engine().layout() == StageScene::screenAndCamera);
  // A zoom of 1.001 still counts as not zoomed; the later edit to 1.0011 is the first value past
  // the limit. The offset of 0.5 is set now to show that it has no effect on the rows before then.
  edit([](StudioSettings& s) {
    s.screenZoom = 1.001;
    s.screenOffsetX = 0.5;
    s.screenBorderWidth = 0;
    s.screenBorderHex = 0xFF0000;
    s.deviceFrame = false;
    s.captureKind = CaptureKind::display;
  });
  ScreenInspector form(engine().document(), liveSideOf(engine()), engine().sources(), [e = &engine()] { e->pickCaptureArea(); });
  place(form);
  EXPECT_FALSE(shown(form.row(QStringLiteral("Horizontal"))));
  EXPECT_TRUE(shown(form.row(QStringLiteral("zoom hint"))));
  // The reset stays hidden despite the stored offset, because the zoom alone is not yet enough to
  // count as a change.
  EXPECT_FALSE(shown(form.resetButton(QStringLiteral("Framing"))));
  EXPECT_FALSE(shown(form.row(QStringLiteral("Border color"))));
  EXPECT_FALSE(shown(form.row(QStringLiteral("Phone frame"))));
  EXPECT_FALSE(shown(form.resetButton(QStringLiteral("Crop"))));
  EXPECT_FALSE(shown(form.resetButton(QStringLiteral("Image"))));
  EXPECT_TRUE(shown(form.resetButton(QStringLiteral("Frame"))));
  // Each field moves just far enough to bring out its row or reset button. The form is already
  // open, so the rows must change in response to the edit.
  edit([](StudioSettings& s) {
    s.screenZoom = 1.0011;
    s.screenBorderWidth = 0.01;
    s.screenCropTop = 0.1;
    s.screenBrightness = -0.004;
    s.captureKind = CaptureKind::device;
  });
  EXPECT_TRUE(shown(form.row(QStringLiteral("Horizontal"))));
  EXPECT_TRUE(shown(form.row(QStringLiteral("Vertical"))));
  EXPECT_FALSE(shown(form.row(QStringLiteral("zoom hint"))));
  EXPECT_TRUE(shown(form.row(QStringLiteral("Border color"))));
  EXPECT_TRUE(shown(form.row(QStringLiteral("Phone frame"))));
  EXPECT_EQ(slider(&form, "Horizontal")->accessibleValueText(), QString::fromUtf8("\u2192"));
  // The small negative value reads as plain 0%, without a minus sign, yet it is enough to make the
  // Image reset appear below.
  EXPECT_EQ(slider(&form, "Brightness")->accessibleValueText(), QStringLiteral("0%"));
  // The border slider shows the stored width times a thousand here, so 0.01 reads as 10.
  EXPECT_EQ(slider(&form, "Border")->accessibleValueText(), QStringLiteral("10"));
  for (const char* section : {"Framing", "Crop", "Image"})
    EXPECT_TRUE(shown(form.resetButton(QString::fromLatin1(section)))) << section;

  // Each reset is one commit; the Frame reset turns the phone frame on even while its row is hidden.
  edit([](StudioSettings& s) { s.captureKind = CaptureKind::window; });
  // A fresh spy for each section counts that reset alone. This differs from the camera form, where
  // a reset makes one change for each field.
  for (const char* section : {"Frame", "Framing", "Crop", "Image"}) {
    const auto commits = countCommits();
    form.resetButton(QString::fromLatin1(section))->click();
    EXPECT_EQ(commits->count(), 1) << section;
  }
  const StudioSettings& s = engine().settings();
  // Resetting the frame turns the phone frame on, but leaves the red border colour chosen earlier
  // as it was.
  EXPECT_TRUE(s.deviceFrame);
  EXPECT_EQ(s.screenBorderHex, 0xFF0000u);
  EXPECT_EQ(std::tuple(s.screenZoom, s.screenOffsetX, s.screenCropTop, s.screenBrightness),
            std::tuple(1.0, 0.0, 0.0, 0.0));
  // With the zoom back at 1 the position rows have nothing to move, so they go away again.
  EXPECT_FALSE(shown(form.row(QStringLiteral("Horizontal"))));

  // The every-scene button: one commit, every scene's look the live one.
  edit([](StudioSettings& s) {
    s.screenZoom = 2;
    s.screenOffsetY = 0.3;
  });
  const auto commits = countCommits();
  form.everySceneButton()->click();
  EXPECT_EQ(commits->count(), 1);
  for (const StudioScene& scene : engine().settings().scenes) {
    // The look is optional for a scene, so its presence is asserted before it is read.
    ASSERT_TRUE(scene.screenLook);
    EXPECT_EQ(scene.screenLook->zoom, 2);
    EXPECT_EQ(scene.screenLook->offsetY, 0.3);
  }
}

// ---- Pointer ------------------------------------------------------------------

class UntrustedInput : public InputTrust {
 public:
  bool isTrusted() const override { return false; }
  // Only counts the calls, so the test can tell that one click on the allow button asks exactly
  // once.
  void request() override { ++requests; }
  int requests = 0;
};

TEST_F(InspectorForms, PointerTapsTrustHintAndTheHoldZoomSwitchFollowsTheEngine) {
  const auto commits = countCommits();
  PointerInspector form(engine().document(), liveSideOf(engine()), engine().drawing());
  place(form);
  EXPECT_EQ(commits->count(), 0);
  EXPECT_TRUE(form.trustBlock()->isHidden());  // this desktop needs no grant
  for (CaptureKind kind : {CaptureKind::display, CaptureKind::window, CaptureKind::area, CaptureKind::device,
                           CaptureKind::mirroring}) {
    // The same open form is used for all five kinds. The tap row belongs to the two that show a
    // phone or tablet picture, device and mirroring.
    edit([kind](StudioSettings& s) { s.captureKind = kind; });
    EXPECT_EQ(shown(form.tapRow()), kind == CaptureKind::device || kind == CaptureKind::mirroring);
  }
  edit([](StudioSettings& s) { s.laserKey = LaserKey::off; });
  EXPECT_EQ(form.laserHint()->text(),
            QStringLiteral("Use the Laser button above the preview to point at things; lines fade by themselves."));
  edit([](StudioSettings& s) { s.drawFadeAfter = 0.3; });
  // A fade as short as 0.3 is presented as no fading at all, not as a length of time.
  EXPECT_EQ(slider(&form, "Pen fades")->accessibleValueText(), QStringLiteral("Never"));

  // The switch shows the engine's lock: the hot key's toggle turns it on, a flip off toggles once.
  SwitchRow* hold = form.holdZoomSwitch();
  // accessibleChecked returns an optional, and value throws if the switch reports no state, which
  // would fail the test.
  EXPECT_FALSE(hold->accessibleChecked().value());
  engine().drawing().toggleZoomLock();  // what Meta+Alt+Z runs
  EXPECT_TRUE(hold->accessibleChecked().value());
  // The spy is started after the hot key's toggle and covers the two clicks on the switch, one
  // turning the lock off and one turning it on.
  const auto lockCommits = countCommits();
  QTest::mouseClick(hold, Qt::LeftButton);
  EXPECT_FALSE(engine().drawing().zoomLocked());
  EXPECT_FALSE(hold->accessibleChecked().value());
  QTest::mouseClick(hold, Qt::LeftButton);
  EXPECT_TRUE(engine().drawing().zoomLocked());
  EXPECT_EQ(lockCommits->count(), 0);  // the lock is no setting

  // The test keeps its own shared pointer so that it can read the request count after the form has
  // used the object.
  auto trust = std::make_shared<UntrustedInput>();
  PointerInspector untrusted(engine().document(), liveSideOf(engine()), engine().drawing(), trust);
  place(untrusted);
  EXPECT_FALSE(untrusted.trustBlock()->isHidden());
  untrusted.allowButton()->click();
  EXPECT_EQ(trust->requests, 1);
}

TEST_F(InspectorForms, ClickAndTimerWellsTruncateWherePenLaserAndKeyWellsRound) {
  // Where the two conversions part: 127.6 of 255 is 127 cut, 128 rounded.
  const QColor between = QColor::fromRgbF(127.6f / 255, 127.6f / 255, 127.6f / 255);
  // QColor keeps more than eight bits for each channel, so the fraction survives until the
  // conversion. Cutting gives 127, which is 0x7F, and rounding gives 128, which is 0x80.
  EXPECT_EQ(truncatedHexValue(between), 0x7F7F7Fu);
  EXPECT_EQ(hexValue(between), 0x808080u);
  PointerInspector pointer(engine().document(), liveSideOf(engine()), engine().drawing());
  PresenterInspector presenter(engine().document(), liveSideOf(engine()), presenterPartsOf(engine()));
  CameraInspector camera(engine().document(), liveSideOf(engine()), cameraPartsOf(engine()));
  const struct {
    QWidget* form;
    const char* name;
    ColorWell::Conversion conversion;
    // Points to the settings field the well writes. It is null for the timer, whose colour lies in
    // the nested timer settings and so can't be named by a pointer of this type.
    uint32_t StudioSettings::* field;
  } wells[] = {
      {&pointer, "Left click", ColorWell::Conversion::truncated, &StudioSettings::clickColorHex},
      {&pointer, "Right click", ColorWell::Conversion::truncated, &StudioSettings::rightClickColorHex},
      {&pointer, "Pen", ColorWell::Conversion::rounded, &StudioSettings::drawColorHex},
      {&pointer, "Laser", ColorWell::Conversion::rounded, &StudioSettings::laserColorHex},
      {&presenter, "Timer color", ColorWell::Conversion::truncated, nullptr},
  };
  for (const auto& w : wells) {
    auto* well = widgetOf<ColorWell>(w.form, QString::fromLatin1(w.name));
    ASSERT_NE(well, nullptr) << w.name;
    EXPECT_EQ(well->conversion(), w.conversion) << w.name;
    // Each writes its own field as one commit.
    well->click();
    // The dialog is there only once the well has been clicked.
    ASSERT_NE(well->dialog(), nullptr);
    const auto commits = countCommits();
    // Changing the dialog's current colour is enough to commit; it is not accepted first. Whole
    // eight-bit channels give the same value whether cut or rounded, so one expected number serves
    // every well.
    well->dialog()->setCurrentColor(QColor(0x12, 0x34, 0x56));
    EXPECT_EQ(commits->count(), 1) << w.name;
    if (w.field) EXPECT_EQ(engine().settings().*(w.field), 0x123456u) << w.name;
    else EXPECT_EQ(engine().settings().timer.colorHex, 0x123456u);
    // Closed before the next well opens its own dialog.
    well->dialog()->close();
  }
  ASSERT_NE(camera.cutout()->keyWell(), nullptr);
  EXPECT_EQ(camera.cutout()->keyWell()->conversion(), ColorWell::Conversion::rounded);
}

// ---- Presenter ----------------------------------------------------------------

TEST_F(InspectorForms, TimerButtonsGoThroughNotStartedRunningAndPausedOnThePublication) {
  const auto commits = countCommits();
  PresenterInspector form(engine().document(), liveSideOf(engine()), presenterPartsOf(engine()));
  place(form);
  EXPECT_EQ(commits->count(), 0);
  // Puts each button's text and enabled state in one string, so that a single comparison covers
  // the whole row, including its order.
  const auto titles = [&] {
    QStringList t;
    for (QPushButton* b : form.timerButtons()) t << b->text() + (b->isEnabled() ? "" : "(off)");
    return t;
  };
  EXPECT_EQ(titles(), (QStringList{"Start", "Pause(off)", "Restart(off)", QString::fromUtf8("\u22121 min(off)"),
                                   "+1 min(off)"}));
  // The label uses the true minus sign, U+2212, and not the hyphen on the keyboard.
  EXPECT_EQ(form.timerButtons()[3]->text().front(), QChar(0x2212));
  form.timerButtons()[0]->click();
  // The click does not change the state in place, so the test runs events until the engine has a
  // start time, for five seconds at most.
  ASSERT_TRUE(QTest::qWaitFor([&] { return engine().timer().state().startedAt.has_value(); }, 5000));
  EXPECT_EQ(titles(), (QStringList{"Stop", "Pause", "Restart", QString::fromUtf8("\u22121 min"), "+1 min"}));
  form.timerButtons()[1]->click();
  // The title waits for the engine to publish the paused timer.
  EXPECT_EQ(form.timerButtons()[1]->text(), QStringLiteral("Pause"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return form.timerButtons()[1]->text() == QStringLiteral("Resume"); }, 5000));
  EXPECT_EQ(titles(), (QStringList{"Stop", "Resume", "Restart", QString::fromUtf8("\u22121 min"), "+1 min"}));
  // Taken while the timer is paused, so the extra minute can be checked as an exact difference of
  // 60 seconds.
  const double total = engine().timer().state().total;
  form.timerButtons()[4]->click();
  ASSERT_TRUE(QTest::qWaitFor([&] { return engine().timer().state().total == total + 60; }, 5000));
  form.timerButtons()[2]->click();  // Restart: running afresh, not paused
  ASSERT_TRUE(QTest::qWaitFor([&] { return form.timerButtons()[1]->text() == QStringLiteral("Pause"); }, 5000));
  // Restarting also drops the added minute: the total is again the length stored in the settings.
  EXPECT_EQ(engine().timer().state().total, engine().settings().timer.durationSeconds);
  form.timerButtons()[0]->click();
  ASSERT_TRUE(QTest::qWaitFor([&] { return form.timerButtons()[0]->text() == QStringLiteral("Start"); }, 5000));
  EXPECT_EQ(commits->count(), 0);  // the running timer is no setting
}

TEST_F(InspectorForms, TimerLengthFieldsEditOneUnitEachAndTheScriptCommitsEveryKeystroke) {
  // 3930 seconds are 1 hour, 5 minutes and 30 seconds, so each of the three fields has a
  // different, nonzero number to show.
  edit([](StudioSettings& s) { s.timer.durationSeconds = 3930; });
  PresenterInspector form(engine().document(), liveSideOf(engine()), presenterPartsOf(engine()));
  place(form);
  const auto shownFields = [&] {
    QStringList t;
    for (TimerUnitField* f : form.lengthFields()) t << f->field()->text();
    return t;
  };
  EXPECT_EQ(shownFields(), (QStringList{"1", "5", "30"}));
  // setText does not emit editingFinished, so the helper sends it as if the user had left the
  // field.
  const auto type = [](TimerUnitField* f, const char* text) {
    f->field()->setText(QString::fromLatin1(text));
    emit f->field()->editingFinished();
  };
  type(form.lengthFields()[1], "75");
  // The minutes are held at 59 and do not carry into the hours: 3600 + 59 × 60 + 30 = 7170.
  EXPECT_EQ(engine().settings().timer.durationSeconds, 7170);
  type(form.lengthFields()[0], "0");
  // Only the hour is taken away, and 59 × 60 + 30 = 3570 remains. The fields below are read again
  // to show that they took over the limited 59.
  EXPECT_EQ(engine().settings().timer.durationSeconds, 3570);
  EXPECT_EQ(shownFields(), (QStringList{"0", "59", "30"}));

  edit([](StudioSettings& s) {
    s.teleprompterSpeed = 42.9;
    s.teleprompterFontSize = 32.5;
  });
  // The speed is cut and not rounded, as 42.9 reads 42.
  EXPECT_EQ(slider(&form, "Speed")->accessibleValueText(), QStringLiteral("42"));
  EXPECT_EQ(slider(&form, "Text size")->accessibleValueText(), QStringLiteral("32pt"));
  EXPECT_EQ(form.menu(QStringLiteral("Format"))->itemText(1), QStringLiteral("hh:mm:ss"));

  QPlainTextEdit* script = form.scriptEditor();
  script->setFocus();
  const auto commits = countCommits();
  QTest::keyClicks(script, QStringLiteral("Hi"));
  // Two letters make two changes. The checks that follow show that the form's own update after
  // each one neither moves the caret back to the start nor takes the focus away.
  EXPECT_EQ(commits->count(), 2);
  EXPECT_EQ(engine().settings().teleprompterScript, QStringLiteral("Hi"));
  EXPECT_EQ(script->textCursor().position(), 2);
  EXPECT_EQ(QApplication::focusWidget(), script);
}

TEST_F(InspectorForms, TheTeleprompterButtonsDriveTheRealTeleprompter) {
  {
    PresenterInspector form(engine().document(), liveSideOf(engine()), presenterPartsOf(engine()));
    place(form);
    EXPECT_FALSE(form.showButton()->isEnabled());  // no teleprompter: disabled, saying why
    EXPECT_FALSE(form.showButton()->toolTip().isEmpty());
  }
  // The teleprompter is given to the engine before the second form is built. The first form has
  // been destroyed by then, so the two states are tested on separate forms.
  engine().setTeleprompter(studioTeleprompter(engine()));
  PresenterInspector form(engine().document(), liveSideOf(engine()), presenterPartsOf(engine()));
  place(form);
  EXPECT_EQ(form.showButton()->text(), QStringLiteral("Show"));
  form.showButton()->click();
  EXPECT_TRUE(engine().teleprompter()->isVisible());
  // The label follows the window's visibility in both directions, and the same button both shows
  // and hides it.
  EXPECT_EQ(form.showButton()->text(), QStringLiteral("Hide"));
  form.showButton()->click();
  EXPECT_FALSE(engine().teleprompter()->isVisible());
  EXPECT_EQ(form.showButton()->text(), QStringLiteral("Show"));
  // The window was hidden by the click before, so this shows that scrolling can be started from
  // the form without pressing Show first.
  form.playButton()->click();
  EXPECT_TRUE(engine().teleprompter()->isScrolling());
  engine().teleprompter()->hide();
}

// Answers at once with the path it was given, without a dialog. An empty optional stands for a
// cancelled choice, and each request's kind is recorded in order.
class ChosenFile : public OverlayFileChooser {
 public:
  explicit ChosenFile(std::optional<QString> path) : path_(std::move(path)) {}
  std::optional<QString> choose(OverlayKind kind, QWidget*) override {
    kinds.push_back(kind);
    return path_;
  }
  std::vector<OverlayKind> kinds;

 private:
  std::optional<QString> path_;
};

TEST_F(InspectorForms, TheWatermarkButtonAddsOneSelectedOverlayOnEverySceneOrNothingWhenCancelled) {
  const QString logo = dir_.filePath(QStringLiteral("logo.png"));
  // A square picture makes the expected aspect exactly 1.
  QImage square(512, 512, QImage::Format_RGB32);
  square.fill(QColor(255, 0, 255));
  ASSERT_TRUE(square.save(logo));
  {
    auto cancel = std::make_shared<ChosenFile>(std::nullopt);
    PresenterInspector form(engine().document(), liveSideOf(engine()), presenterPartsOf(engine()), cancel);
    place(form);
    const auto commits = countCommits();
    form.watermarkButton()->click();
    // The chooser was asked once, for an image. That makes the zero changes below the result of
    // cancelling and not of a button that did nothing.
    EXPECT_EQ(cancel->kinds, std::vector{OverlayKind::image});
    EXPECT_EQ(commits->count(), 0);
    EXPECT_TRUE(engine().settings().globalOverlays.empty());
  }
  auto chooser = std::make_shared<ChosenFile>(logo);
  PresenterInspector form(engine().document(), liveSideOf(engine()), presenterPartsOf(engine()), chooser);
  place(form);
  const auto commits = countCommits();
  form.watermarkButton()->click();
  // Adding the overlay to the global list is one change in all, however many scenes it appears on.
  EXPECT_EQ(commits->count(), 1);
  ASSERT_EQ(engine().settings().globalOverlays.size(), 1u);
  const StageOverlay& w = engine().settings().globalOverlays.front();
  EXPECT_EQ(w.path, std::optional(logo));
  EXPECT_EQ(w.aspect, std::optional(1.0));
  // The new overlay must be the selected one, so that it can be adjusted straight away.
  EXPECT_EQ(document().selectedOverlayID(), std::optional(w.id));
  const Size out = engine().settings().outputSize();
  // The margin is 4% of the shorter side, and the logo, 8% of the width, sits in the top right
  // corner. For a 1920 by 1080 output, m is 43.2, x is (1920 − 43.2 − 153.6) / 1920 = 0.8975, and
  // y is 43.2 / 1080 = 0.04.
  const double m = 0.04 * std::min(out.width, out.height);
  EXPECT_NEAR(w.x, (out.width - m - 0.08 * out.width) / out.width, 1e-12);
  EXPECT_NEAR(w.y, m / out.height, 1e-12);
}

}  // namespace
}  // namespace qv
