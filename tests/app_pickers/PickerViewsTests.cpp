// The camera, audio and screen-source sections over a real engine that is not
// started (no devices are listed): what they show for a settings value, what
// a choice writes, how often stills are taken, the live picture's rule, and
// the meter's and the area preview's painted pixels.
#include "app/controls/Palette.h"
#include "app/inspector/InspectorView.h"
#include "app/inspector/AudioSourceSection.h"
#include "app/inspector/CameraSourcePicker.h"
#include "app/inspector/ScreenSourcePicker.h"
#include "app/pickers/AreaPreview.h"
#include "app/pickers/CameraLivePicture.h"
#include "app/pickers/DeviceMenu.h"
#include "app/pickers/MicMeter.h"
#include "app/pickers/PickerPalette.h"
#include "app/pickers/PickerPopover.h"
#include "app/pickers/SourceTile.h"
#include "capture/CameraPreviews.h"
#include "capture/SourcePreviews.h"
#include "engine/LiveFrames.h"
#include "imaging/Imaging.h"
#include "support/QuietEngine.h"
#include "support/TestSupport.h"

#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <memory>

namespace qv {
namespace {

using namespace std::chrono_literals;

// Checks the source pickers by the settings they read and write, and the meter and area preview by
// the pixels they paint into an image. Each picker test builds a quiet engine and hands its
// document to the widget under test: an edit to the document must show in the widget, and a choice
// in the widget must reach the document. The lists of cameras, the screen grabber and, in one
// test, the clock are passed in as functions, so the results don't depend on the machine's devices
// or on real waiting.
bool near(QRgb p, const QColor& c, int within = 6) {
  return std::abs(qRed(p) - c.red()) <= within && std::abs(qGreen(p) - c.green()) <= within &&
         std::abs(qBlue(p) - c.blue()) <= within;
}

QImage painted(QWidget& w, QSize size) {
  w.resize(size);
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  // Starting transparent lets an alpha of 0 mean "the widget painted nothing here", which the area
  // preview's test relies on.
  image.fill(Qt::transparent);
  w.render(&image, {}, {}, QWidget::DrawChildren);  // no window background: only what the widget paints
  return image;
}

PixelBuffer solidFrame(int width, int height, const QColor& colour) {
  PixelBuffer frame = PixelBuffer::make(width, height);
  fill(frame, premultipliedPixel(colour));
  return frame;
}

void setScenes(StudioEngine& engine, int count) {
  engine.document().edit(QStringLiteral("test"), [count](StudioSettings& s) {
    s.scenes.clear();
    for (int i = 0; i < count; ++i) s.scenes.push_back(StudioScene{});
    // Clearing dropped the scene the old ID named, so the active ID moves to the first new scene
    // in the same edit. With a count of 0 no scene is active.
    s.activeSceneID = count ? std::optional<QUuid>(s.scenes.front().id) : std::nullopt;
  });
}

TEST(MicMeterPaint, FillColourAndWidthFollowLevelAndMute) {
  const Appearance light = Appearance::light;
  struct Case {
    const char* name;
    float level;
    bool muted;
    DynamicColor fill;
    double fillEnd;  // points
  };
  // On a 200-point meter the fill is the level times 200: 0.85 gives 170 and 0.851 gives 170.2.
  // The danger colour starts above 0.85, not at it, and muting wins over it at 0.95. The two ends
  // are limited: 0 still gives 2 points, and 1.5 stops at 200.
  const Case cases[] = {
      {"0.85 is still the accent", 0.85f, false, PickerPalette::accent, 170},
      {"0.851 is loud", 0.851f, false, PickerPalette::danger, 170.2},
      {"muted is grey at any level", 0.95f, true, PickerPalette::mutedText, 190},
      {"silence keeps a 2-point stub", 0.0f, false, PickerPalette::accent, 2},
      {"above full scale fills the width", 1.5f, false, PickerPalette::danger, 200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MicMeter meter;
    meter.setLevel(c.level, c.muted);
    const QImage image = painted(meter, QSize(200, 6));
    const QColor fill = c.fill.resolve(light);
    const QColor well = PickerPalette::well.resolve(light);
    // Column 1 is filled even by the 2-point stub. It lies right at the fill's edge there, hence
    // the wide tolerance of 40.
    EXPECT_TRUE(near(image.pixel(1, 3), fill, 40)) << std::hex << image.pixel(1, 3);
    // Sampling 4 points inside the end keeps clear of the edge: 170.2 is read at column 166. The
    // stub is left out, as 2 - 4 would fall outside the image.
    if (c.fillEnd >= 6) {
      const QRgb inside = image.pixel(int(c.fillEnd) - 4, 3);
      EXPECT_TRUE(near(inside, fill)) << std::hex << inside;
    }
    // The same distance beyond the end must show the empty well. For a fill of 190 that is column
    // 194, but for 200 it would be 204, past the last column.
    if (c.fillEnd <= 190) {
      const QRgb beyond = image.pixel(int(c.fillEnd) + 4, 3);
      EXPECT_TRUE(near(beyond, well)) << std::hex << beyond;
    }
    // The level is a float, and 0.85f is not exactly 0.85, so the width is compared with a small
    // tolerance.
    EXPECT_NEAR(MicMeter::fillWidth(c.level, 200), c.fillEnd, 1e-3);
  }
}

TEST(AreaPreviewPaint, OutsideTheAreaIsDimmedAndTheAreaOutlined) {
  AreaPreview preview;
  // With a null picture the display is filled with the well colour, so the expected pixels are
  // known. Height limits the fit: 140 / 1080 is smaller than 300 / 1920. At that scale the area's
  // left edge, 960, lands at 25.6 + 124.4 = 150, and its bottom edge, 540, at 70.
  preview.setPicture(QImage(), Size{1920, 1080}, Rect{960, 0, 960, 540});
  const QImage image = painted(preview, QSize(300, 140));
  const QColor well = PickerPalette::well.resolve(Appearance::light);
  // Keeping 45% of each channel is the same as laying black at 55% opacity over the well.
  const QColor dimmed = QColor::fromRgbF(well.redF() * 0.45, well.greenF() * 0.45, well.blueF() * 0.45);
  // The display is 248.9 wide, 25.6 in from each side; the area is its top-right quarter.
  EXPECT_EQ(qAlpha(image.pixel(20, 70)), 0) << "drawn outside the fitted display";
  EXPECT_EQ(qAlpha(image.pixel(279, 70)), 0) << "drawn outside the fitted display";
  EXPECT_TRUE(near(image.pixel(60, 100), dimmed, 3)) << std::hex << image.pixel(60, 100);   // outside, bottom left
  EXPECT_TRUE(near(image.pixel(250, 110), dimmed, 3)) << std::hex << image.pixel(250, 110); // below the area
  EXPECT_TRUE(near(image.pixel(210, 35), well, 3)) << std::hex << image.pixel(210, 35);     // inside the area
  const QColor accent = PickerPalette::accent.resolve(Appearance::light);
  EXPECT_TRUE(near(image.pixel(150, 35), accent, 30)) << std::hex << image.pixel(150, 35);  // its left edge at 150
  EXPECT_TRUE(near(image.pixel(210, 70), accent, 30)) << std::hex << image.pixel(210, 70);  // its bottom edge at 70

  preview.setPicture(QImage(), Size{1920, 1080}, std::nullopt);
  const QImage empty = painted(preview, QSize(300, 140));
  EXPECT_TRUE(near(empty.pixel(60, 100), well, 3)) << "nothing is dimmed without an area";
}

TEST(CameraPickerView, EverySceneButtonNeedsTwoScenesAndChoosingShowsTheStoredStill) {
  auto engine = test::makeQuietEngine();
  CameraPreviews previews([] { return std::vector<std::shared_ptr<CameraDevice>>{}; });
  CameraSourcePicker picker(engine->document(), liveSideOf(*engine), engine->sources(), engine->liveFrames(), previews);
  setScenes(*engine, 1);
  // The picker itself is not shown, so isVisible would be false in either case. isHidden tells
  // whether the button itself was hidden.
  EXPECT_TRUE(picker.everySceneButton()->isHidden());
  setScenes(*engine, 2);
  EXPECT_FALSE(picker.everySceneButton()->isHidden());
  // No cameras at all.
  EXPECT_EQ(picker.currentTile()->title(), QStringLiteral("No camera found"));
  EXPECT_TRUE(picker.currentTile()->image().isNull());

  QImage blue(64, 36, QImage::Format_ARGB32_Premultiplied);
  blue.fill(QColor(20, 40, 220));
  // The still is stored before the chooser opens. Opening looks for cameras again and finds none,
  // and that must not throw this still away.
  previews.setImage(QStringLiteral("cam-b"), blue);
  picker.openChooser();
  EXPECT_TRUE(picker.isChoosing());
  picker.choose(QStringLiteral("cam-b"));
  EXPECT_EQ(engine->settings().cameraID, std::optional<QString>(QStringLiteral("cam-b")));
  EXPECT_FALSE(picker.isChoosing());
  EXPECT_FALSE(picker.chooser()->isVisible());
  // Equal cache keys mean the tile holds the very image that was stored, not a scaled or converted
  // copy.
  EXPECT_EQ(picker.currentTile()->image().cacheKey(), blue.cacheKey());
  // Stored but not listed: "No camera found" while nothing is listed.
  EXPECT_EQ(picker.currentTile()->title(), QStringLiteral("No camera found"));
}

TEST(CameraPickerView, OpeningsWithinFourSecondsTakeStillsOnceAndTheHeaderButtonAlways) {
  auto engine = test::makeQuietEngine();
  // The test and the clock function share this time point, so moving it here moves the time the
  // previews see. It starts at 100 s, far more than four seconds from a zero time point.
  auto now = std::make_shared<std::chrono::steady_clock::time_point>(std::chrono::steady_clock::time_point{} + 100s);
  int listings = 0;
  CameraPreviews previews(
      [&listings] {
        ++listings;
        return std::vector<std::shared_ptr<CameraDevice>>{};
      },
      [now] { return *now; });
  CameraSourcePicker picker(engine->document(), liveSideOf(*engine), engine->sources(), engine->liveFrames(), previews);
  struct Step {
    const char* name;
    std::chrono::milliseconds advance;
    int listings;
  };
  // The advances add up: the third opening comes exactly 4 s after the first and still lists
  // nothing new, so the limit itself counts as within the four seconds.
  const Step steps[] = {
      {"first opening", 0ms, 1},
      {"again after 1 s", 1000ms, 1},
      {"again 4 s after the last refresh", 3000ms, 1},
      {"again just over 4 s after it", 1001ms, 2},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    *now += step.advance;
    picker.openChooser();
    // The chooser is hidden again so that every step is a new opening.
    picker.chooser()->hide();
    EXPECT_EQ(listings, step.listings);
  }
  // The clock has not moved since the last opening, so only the true argument can bring about this
  // third listing.
  previews.refresh(picker.currentCameraID(), true);  // what the header button runs
  EXPECT_EQ(listings, 3);
}

TEST(CameraLivePictureRule, OnlyTheCurrentCamerasFramesAreTakenAtAQuarterOfTheirSize) {
  auto engine = test::makeQuietEngine();
  CameraPreviews previews([] { return std::vector<std::shared_ptr<CameraDevice>>{}; });
  engine->document().edit(QStringLiteral("test"), [](StudioSettings& s) { s.cameraID = QStringLiteral("cam-a"); });
  CameraSourcePicker picker(engine->document(), liveSideOf(*engine), engine->sources(), engine->liveFrames(), previews);
  CameraLivePicture& live = picker.livePicture();
  LiveFrames& frames = engine->liveFrames();

  struct Step {
    const char* name;
    QString from;
    bool taken;
  };
  // The steps build on each other: the frame from "cam-b" is still the latest one when take is
  // called in the second step, and it is refused because the settings name "cam-a".
  const Step steps[] = {
      {"nothing delivered yet", {}, false},
      {"the old camera's last frame after a switch", QStringLiteral("cam-b"), false},
      {"the current camera's frame", QStringLiteral("cam-a"), true},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    if (!step.from.isEmpty()) frames.storeCamera(solidFrame(640, 360, QColor(200, 30, 30)), 0, 0, step.from);
    EXPECT_EQ(live.take(), step.taken);
    // A refused frame must leave no image under either ID, neither its own nor the current
    // camera's.
    EXPECT_EQ(previews.images().count(QStringLiteral("cam-a")), step.taken ? 1u : 0u);
    EXPECT_EQ(previews.images().count(QStringLiteral("cam-b")), 0u);
  }
  // A 640 by 360 frame becomes 160 by 90 points. At a pixel ratio of 2 that is an image of 320 by
  // 180 pixels.
  const QImage& stored = previews.images().at(QStringLiteral("cam-a"));
  EXPECT_EQ(stored.deviceIndependentSize(), QSizeF(160, 90));
  EXPECT_EQ(stored.devicePixelRatio(), 2.0);

  // Shown: a picture at once and one every 2 s; hidden: stopped; a camera change starts it afresh.
  EXPECT_FALSE(live.isRunning());
  picker.show();
  EXPECT_TRUE(live.isRunning());
  picker.hide();
  EXPECT_FALSE(live.isRunning());
  picker.show();
  // The frame is stored before the settings change, so the restart that follows the change finds a
  // matching frame and can take it at once, without waiting for the 2 s interval.
  frames.storeCamera(solidFrame(320, 180, QColor(20, 40, 220)), 0, 0, QStringLiteral("cam-b"));
  engine->document().edit(QStringLiteral("test"), [](StudioSettings& s) { s.cameraID = QStringLiteral("cam-b"); });
  // ASSERT stops the test here, because at() on the next line throws for a missing key.
  ASSERT_EQ(previews.images().count(QStringLiteral("cam-b")), 1u) << "no picture at once after the change";
  EXPECT_EQ(previews.images().at(QStringLiteral("cam-b")).deviceIndependentSize(), QSizeF(80, 45));
  EXPECT_TRUE(live.isRunning());
}

TEST(DevicePlaceholders, ChoosingNothingFoundWritesNothing) {
  auto engine = test::makeQuietEngine();
  AudioSourceSection audio(engine->document(), liveSideOf(*engine), engine->sources());
  ASSERT_EQ(audio.microphoneMenu()->count(), 1);
  EXPECT_EQ(audio.microphoneMenu()->currentText(), QStringLiteral("No microphone found"));
  // Emitted by hand in place of a user picking row 0. That row is just the placeholder, so its
  // text must not end up as a microphone ID.
  emit audio.microphoneMenu()->activated(0);
  EXPECT_EQ(engine->settings().microphoneID, std::nullopt);
  EXPECT_TRUE(audio.recordingHint()->isHidden());
  setScenes(*engine, 1);
  EXPECT_TRUE(audio.everySceneButton()->isHidden());
  setScenes(*engine, 3);
  EXPECT_FALSE(audio.everySceneButton()->isHidden());

  // The factory returns a null grabber, so the section has to work without any stills of the
  // screen.
  SourcePreviews previews([] { return std::unique_ptr<ScreenGrabber>(); });
  ScreenSourcePicker screen(engine->document(), liveSideOf(*engine), engine->sources(), [e = engine.get()] { e->pickCaptureArea(); }, previews);
  engine->document().edit(QStringLiteral("test"), [](StudioSettings& s) { s.captureKind = CaptureKind::device; });
  ASSERT_EQ(screen.deviceMenu()->count(), 1);
  EXPECT_EQ(screen.deviceMenu()->currentText(), QStringLiteral("None found"));
  emit screen.deviceMenu()->activated(0);
  EXPECT_EQ(engine->settings().deviceScreenID, std::nullopt);
  EXPECT_FALSE(screen.mirroringButton()->isEnabled()) << "mirroring can't work here";
}

// No phone can be reached here: choosing the kind keeps the stored screen (and
// so its capture) and says why; a kind stored before says so too.
TEST(ScreenPickerView, ThePhoneKindKeepsTheScreenAndSaysWhyNoPhoneCanBeSent) {
  auto engine = test::makeQuietEngine();
  SourcePreviews previews([] { return std::unique_ptr<ScreenGrabber>(); });
  ScreenSourcePicker picker(engine->document(), liveSideOf(*engine), engine->sources(), [e = engine.get()] { e->pickCaptureArea(); }, previews);
  picker.show();
  picker.setKind(ScreenSourceKind::display);
  ASSERT_EQ(engine->settings().captureKind, CaptureKind::display);
  // The spy is attached after the display kind was stored, so it counts only what the following
  // choices commit.
  QSignalSpy commits(&engine->document(), &StageDocument::changed);
  picker.setKind(ScreenSourceKind::phone);
  EXPECT_EQ(engine->settings().captureKind, CaptureKind::display);
  EXPECT_EQ(commits.count(), 0) << "nothing was stored";
  // Shown and stored kinds differ from here on: the picker shows the phone while the document
  // keeps the display, so the picker has to remember this choice itself.
  EXPECT_EQ(picker.shownKind(), ScreenSourceKind::phone);
  EXPECT_TRUE(picker.phoneNote()->isVisible());
  EXPECT_EQ(picker.phoneNote()->text(),
            QStringLiteral("No iPhone or iPad can be sent from this computer: it has no iPhone Mirroring and finds no "
                           "phone on a cable. The screen you chose before is still being sent."));
  EXPECT_FALSE(picker.deviceMenu()->isVisible()) << "no cable choice to offer";
  EXPECT_FALSE(picker.mirroringButton()->isVisible());
  EXPECT_TRUE(picker.currentTile()->isHidden());
  // The kind stored all along, chosen again: the note goes, though nothing is stored.
  picker.setKind(ScreenSourceKind::display);
  // Since the document doesn't change, no changed signal can prompt the update. The picker must
  // redraw itself within setKind.
  EXPECT_FALSE(picker.phoneNote()->isVisible());
  EXPECT_FALSE(picker.currentTile()->isHidden());
  EXPECT_EQ(commits.count(), 0);
  picker.setKind(ScreenSourceKind::phone);
  picker.setKind(ScreenSourceKind::window);
  EXPECT_EQ(engine->settings().captureKind, CaptureKind::window);
  EXPECT_FALSE(picker.phoneNote()->isVisible());
  // Choosing the window kind opened the chooser, so it is closed before the next part.
  picker.chooser()->hide();

  // A stored mirroring kind is shown as the phone kind as well. No earlier screen is kept in this
  // case, so the note ends by asking for another kind instead of saying that the screen is still
  // being sent.
  engine->document().edit(QStringLiteral("test"), [](StudioSettings& s) { s.captureKind = CaptureKind::mirroring; });
  EXPECT_EQ(picker.shownKind(), ScreenSourceKind::phone);
  EXPECT_EQ(picker.phoneNote()->text(),
            QStringLiteral("No iPhone or iPad can be sent from this computer: it has no iPhone Mirroring and finds no "
                           "phone on a cable. Choose Display, Window or Area to send a screen."));
  EXPECT_TRUE(picker.phoneNote()->isVisible());
}

TEST(ScreenPickerView, WindowKindWithoutWindowsOpensTheChooserSayingSo) {
  auto engine = test::makeQuietEngine();
  SourcePreviews previews([] { return std::unique_ptr<ScreenGrabber>(); });
  ScreenSourcePicker picker(engine->document(), liveSideOf(*engine), engine->sources(), [e = engine.get()] { e->pickCaptureArea(); }, previews);
  EXPECT_EQ(picker.currentTile()->title(), QStringLiteral("Choose a display"));
  picker.setKind(ScreenSourceKind::window);
  EXPECT_EQ(engine->settings().captureKind, CaptureKind::window);
  // Nothing called openChooser: setKind opens it by itself when the window kind has no window
  // chosen.
  EXPECT_TRUE(picker.isChoosing());
  EXPECT_EQ(picker.chooser()->size(), QSize(460, 460));
  // The hint is a pointer that is used on the next line, so the test stops here if it is null.
  ASSERT_TRUE(picker.chooserListHint());
  EXPECT_EQ(picker.chooserListHint()->text(), QStringLiteral("No windows found."));
  EXPECT_EQ(picker.currentTile()->title(), QStringLiteral("Choose a window"));
  picker.chooser()->hide();
  // Hiding the popover directly must end the choosing state too, without a choice being made.
  EXPECT_FALSE(picker.isChoosing());
  // The area kind with an area shows its size and "Change area…".
  engine->document().edit(QStringLiteral("test"), [](StudioSettings& s) {
    s.captureKind = CaptureKind::area;
    // The fractions tell cutting off from rounding: 640.7 must appear as 640, where rounding would
    // give 641.
    s.captureArea = Rect{0, 0, 640.7, 360.2};
  });
  EXPECT_EQ(picker.areaSizeLabel()->text(), QStringLiteral("640 \u00d7 360 pt"));
  EXPECT_EQ(picker.areaButton()->text(), QStringLiteral("Change area\u2026"));
  EXPECT_TRUE(picker.currentTile()->isHidden());
}

}  // namespace
}  // namespace qv
