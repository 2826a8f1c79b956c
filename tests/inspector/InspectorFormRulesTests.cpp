// The rules of the Camera, Screen, Pointer and Presenter tabs without widgets:
// the camera's background mode, the value texts, the timer length fields, the
// format menus of recorded cameras, the resets, the notices and the watermark.
#include "V4l2Fixtures.h"
#include "capture/CameraFormats.h"
#include "inspector/CameraFormatMenus.h"
#include "inspector/CameraLookActions.h"
#include "inspector/PointerFormTexts.h"
#include "inspector/ScreenLookActions.h"
#include "inspector/TimerLength.h"
#include "inspector/ValueTexts.h"
#include "inspector/Watermark.h"
#include "support/GermanLocale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace qv {
namespace {

// Tests the functions behind the form tabs as plain value in, value out: settings, numbers or
// recorded camera tables go in, and flags, texts, menus or changed settings come out. Much of it
// is tables of cases, where a row holds an input and its full expected result, often at the edge
// of a range. The resets are run on settings that were changed beforehand, so both what they
// restore and what they must leave alone can be seen. Texts are compared whole or by their opening
// words, including signs, quotes and units.
TEST(CameraBackgroundMode, ReadsTheKeyOverRemovalOverBlurAndWritesExactlyOneFlag) {
  struct Case {
    bool chroma, remove, blur;
    CameraBackground mode;
  };
  // All eight combinations of the three flags, since stored settings may have several set at once;
  // the key wins, then removal, then blur.
  const Case reads[] = {
      {false, false, false, CameraBackground::original}, {false, false, true, CameraBackground::blur},
      {false, true, false, CameraBackground::remove},    {false, true, true, CameraBackground::remove},
      {true, false, false, CameraBackground::chromaKey}, {true, false, true, CameraBackground::chromaKey},
      {true, true, false, CameraBackground::chromaKey},  {true, true, true, CameraBackground::chromaKey},
  };
  for (const Case& c : reads) {
    StudioSettings s;
    s.chromaKey = c.chroma;
    s.removeBackground = c.remove;
    s.blurBackground = c.blur;
    EXPECT_EQ(s.cameraBackground(), c.mode) << c.chroma << c.remove << c.blur;
  }
  // Writing has four outcomes, one for each mode, with at most one flag set; original sets none.
  const Case writes[] = {
      {false, false, false, CameraBackground::original}, {false, false, true, CameraBackground::blur},
      {false, true, false, CameraBackground::remove},    {true, false, false, CameraBackground::chromaKey},
  };
  for (const Case& c : writes) {
    StudioSettings s;
    // Starts with every flag on, so a write that only set its own flag and forgot to clear the
    // others would fail.
    s.chromaKey = s.removeBackground = s.blurBackground = true;
    s.backgroundBlurAmount = 0.8;
    s.cutoutTightness = 0.7;
    s.chromaKeyHex = 0x123456;
    s.setCameraBackground(c.mode);
    EXPECT_EQ(std::tuple(s.chromaKey, s.removeBackground, s.blurBackground), std::tuple(c.chroma, c.remove, c.blur));
    // The strengths and the key colour wait for their mode to come back.
    EXPECT_EQ(s.backgroundBlurAmount, 0.8);
    EXPECT_EQ(s.cutoutTightness, 0.7);
    EXPECT_EQ(s.chromaKeyHex, 0x123456u);
  }
}

TEST(FormValueTexts, EveryTextOfTheCameraScreenPointerAndPresenterForms) {
  using Text = QString (*)(double);
  // The scales differ by function. Brightness runs over ±0.3, so 0.15 reads "+50"; a factor is
  // measured from 1, so 0.6 reads "-40". The signed percentage takes its plus from the value
  // before rounding: 0.004 gives "+0%", while -0.004 and 0 give "0%". A pen fade below half a
  // second means "Never", and 0.5 itself already reads "0s".
  const struct {
    Text text;
    double value;
    const char* shown;
  } cases[] = {
      {signedBrightnessText, 0.15, "+50"},  {signedBrightnessText, -0.3, "-100"}, {signedBrightnessText, 0, "+0"},
      {signedBrightnessText, 0.3, "+100"},  {signedFactorText, 0.6, "-40"},       {signedFactorText, 1.5, "+50"},
      {signedFactorText, 1, "+0"},          {signedFactorText, 0, "-100"},        {signedFactorText, 2, "+100"},
      {signedHundredthsText, -1, "-100"},   {signedHundredthsText, 0.25, "+25"},  {signedHundredthsText, 0.5, "+50"},
      {signedHundredthsText, 0, "+0"},      {factorText, 1, "1.0\u00D7"},         {factorText, 2.5, "2.5\u00D7"},
      {signedPercentText, 0.004, "+0%"},    {signedPercentText, -0.004, "0%"},    {signedPercentText, 0, "0%"},
      {signedPercentText, 0.3, "+30%"},     {signedPercentText, -0.3, "-30%"},    {penFadeText, 0.3, "Never"},
      {penFadeText, 0.49, "Never"},         {penFadeText, 0.5, "0s"},             {penFadeText, 1.5, "2s"},
      {penFadeText, 12, "12s"},             {truncatedWholeText, 42.9, "42"},     {pointSizeText, 32.5, "32pt"},
      {thousandthsText, 0.012, "12"},       {percentText, 0.45, "45%"},
  };
  // Read as UTF-8 because the multiplication sign takes more than one byte.
  for (const auto& c : cases) EXPECT_EQ(c.text(c.value), QString::fromUtf8(c.shown)) << c.shown << " for " << c.value;
  // Within 0.01 of the centre, the limit included, a dot is shown; the arrow appears beyond it.
  // Negative is left or up, positive right or down.
  const struct {
    double value;
    const char* horizontal;
    const char* vertical;
  } arrows[] = {{-0.011, "\u2190", "\u2191"}, {-0.01, "\u2022", "\u2022"}, {0, "\u2022", "\u2022"},
                {0.01, "\u2022", "\u2022"},   {0.011, "\u2192", "\u2193"}, {-1, "\u2190", "\u2191"}};
  for (const auto& a : arrows) {
    EXPECT_EQ(panArrowText(a.value, true), QString::fromUtf8(a.horizontal)) << a.value;
    EXPECT_EQ(panArrowText(a.value, false), QString::fromUtf8(a.vertical)) << a.value;
  }
}

TEST(FormValueTexts, DecimalTextsKeepAPointUnderAGermanProcessLocale) {
  // Must be in place before the texts are made; with a decimal comma the factor would read "1,5×".
  test::GermanLocale german;
  // Without the locale the checks below would pass and prove nothing, so the test stops here.
  ASSERT_TRUE(german.active()) << "localedef could not build de_DE.UTF-8";
  EXPECT_EQ(factorText(1.5), QString::fromUtf8("1.5\u00D7"));
  EXPECT_EQ(signedBrightnessText(0.15), QStringLiteral("+50"));
}

TEST(TimerLength, FieldsShowTheirUnitAndAnEditChangesOnlyItWithinADay) {
  // 3930 seconds are 3600 + 5 × 60 + 30, which is 1 h 5 min 30 s.
  EXPECT_EQ(shownTimerUnit(3930, timerHours), 1);
  EXPECT_EQ(shownTimerUnit(3930, timerMinutes), 5);
  EXPECT_EQ(shownTimerUnit(3930, timerSeconds), 30);
  // 75 typed into the minutes clamps to 59: 1 h 59 min 30 s; then 0 hours.
  const int64_t minutes = editedTimerLength(3930, timerMinutes, 75);
  EXPECT_EQ(minutes, 7170);
  EXPECT_EQ(editedTimerLength(minutes, timerHours, 0), 3570);
  // All three at zero store one second, which shows 0, 0, 1.
  int64_t length = 3930;
  // Each edit works on the result of the one before: 3930, 330, 30, and then 0, which is raised to
  // 1.
  for (TimerLengthUnit unit : {timerHours, timerMinutes, timerSeconds}) length = editedTimerLength(length, unit, 0);
  EXPECT_EQ(length, 1);
  EXPECT_EQ(std::tuple(shownTimerUnit(length, timerHours), shownTimerUnit(length, timerMinutes),
                       shownTimerUnit(length, timerSeconds)),
            std::tuple(0, 0, 1));
  // 24 typed into the hours of 23:59:59 clamps to 23: nothing changes.
  EXPECT_EQ(editedTimerLength(86399, timerHours, 24), 86399);
  // A negative entry counts as zero, so only the 59 seconds go: 86399 - 59 = 86340.
  EXPECT_EQ(editedTimerLength(86399, timerSeconds, -3), 86340);
  // Stored lengths outside the day: a field never shows a negative number, an
  // edit brings the length back into 1 … 86399.
  const struct {
    int64_t stored;
    TimerLengthUnit unit;
    int64_t shown;
    int64_t typed;
    int64_t after;
  } odd[] = {
      {-5, timerSeconds, 55, 10, 1},
      {-5, timerMinutes, 0, 0, 1},
      {1'000'000'000, timerHours, 1, 0, 86399},
      {1'000'000'000, timerSeconds, 40, 0, 86399},
      {std::numeric_limits<int64_t>::max(), timerMinutes, shownTimerUnit(int64_t(1) << 40, timerMinutes), 0, 86399},
  };
  for (const auto& c : odd) {
    // For the largest int64 the shown number isn't compared. What counts there is that the field
    // isn't negative and that the edit ends within the day.
    if (c.stored != std::numeric_limits<int64_t>::max()) EXPECT_EQ(shownTimerUnit(c.stored, c.unit), c.shown) << c.stored;
    EXPECT_GE(shownTimerUnit(c.stored, c.unit), 0);
    EXPECT_EQ(editedTimerLength(c.stored, c.unit, c.typed), c.after) << c.stored;
  }
}

// Takes a recorded format table through deviceFormats() and cameraFormatInfos(), so the menus are
// built from what a real camera listed and no device is needed.
std::vector<CameraFormatInfo> recorded(const char* name) {
  return cameraFormatInfos(deviceFormats(test::loadFormatTable(QString::fromLatin1(name))));
}

// Reduces a menu to its titles in order, so a whole menu can be compared as one list, with
// "Automatic" at index 0.
QStringList titles(const CameraFormatMenu& m) {
  QStringList t;
  for (const CameraFormatEntry& e : m.entries) t << e.title;
  return t;
}

TEST(CameraFormatMenus, RecordedCamerasOfferTheirShapesSizesAndRatesAfterAutomatic) {
  const std::vector<CameraFormatInfo> c920 = recorded("webcam-c920");
  const std::vector<CameraFormatMenu> menus = cameraFormatMenus(c920, {});
  // The checks below index the menus directly, so the count is asserted first: shape, resolution,
  // frame rate.
  ASSERT_EQ(menus.size(), 3u);
  EXPECT_EQ(menus[0].field, CameraFormatField::shape);
  EXPECT_EQ(titles(menus[0]).mid(0, 3), (QStringList{"Automatic", "16:9", "4:3"}));
  EXPECT_EQ(menus[1].title, QStringLiteral("Resolution"));
  EXPECT_EQ(titles(menus[1]).front(), QStringLiteral("Automatic"));
  EXPECT_TRUE(titles(menus[1]).contains(QString::fromUtf8("1920 \u00D7 1080")));
  EXPECT_EQ(menus[2].entries.back().title, QStringLiteral("30 fps"));
  // Nothing stored: every menu shows "Automatic", though the camera runs a format.
  for (const CameraFormatMenu& m : menus) EXPECT_EQ(m.chosen, 0);
  // A stored choice shows its entries.
  const CameraFormatChoice choice{QStringLiteral("16:9"), 1280, 30};
  const std::vector<CameraFormatMenu> chosen = cameraFormatMenus(c920, choice);
  ASSERT_EQ(chosen.size(), 3u);
  // chosen is an index into the same menu's entries, so it is looked up there instead of being
  // compared as a number.
  EXPECT_EQ(chosen[0].entries[size_t(chosen[0].chosen)].title, QStringLiteral("16:9"));
  EXPECT_EQ(chosen[1].entries[size_t(chosen[1].chosen)].title, QString::fromUtf8("1280 \u00D7 720"));
  EXPECT_EQ(chosen[2].entries[size_t(chosen[2].chosen)].title, QStringLiteral("30 fps"));

  // A capture stick with a continuous interval offers the standard rates.
  const std::vector<CameraFormatMenu> card = cameraFormatMenus(recorded("capture-card"), {});
  ASSERT_EQ(card.size(), 3u);
  EXPECT_EQ(titles(card[0]), (QStringList{"Automatic", "16:9", "5:4"}));
  EXPECT_EQ(titles(card[1]), (QStringList{"Automatic", QString::fromUtf8("1280 \u00D7 720"), QString::fromUtf8("1920 \u00D7 1080")}));
  EXPECT_EQ(titles(card[2]), (QStringList{"Automatic", "24 fps", "25 fps", "30 fps", "50 fps", "60 fps"}));
  // The laptop camera at 4:3 lists the 4:3 sizes; 640 × 480 runs at one rate: no rate row.
  const std::vector<CameraFormatMenu> laptop =
      cameraFormatMenus(recorded("webcam-laptop"), {QStringLiteral("4:3"), 640, std::nullopt});
  ASSERT_EQ(laptop.size(), 2u);
  EXPECT_EQ(titles(laptop[0]), (QStringList{"Automatic", "16:9", "4:3"}));
  // Counted with "Automatic" as 0, so 4:3 is the third entry.
  EXPECT_EQ(laptop[0].chosen, 2);
  EXPECT_EQ(titles(laptop[1]), (QStringList{"Automatic", QString::fromUtf8("160 \u00D7 120"),
                                            QString::fromUtf8("320 \u00D7 240"), QString::fromUtf8("640 \u00D7 480")}));
  EXPECT_EQ(laptop[1].chosen, 3);
}

TEST(CameraFormatMenus, RowsNeedTwoEntriesAndAPortraitSizeReadsWidthByHeight) {
  // One shape: no shape row. One size of that shape: no resolution row either.
  const std::vector<CameraFormatInfo> oneShape{{1280, 720, {15, 30}}, {1920, 1080, {30}}};
  std::vector<CameraFormatMenu> menus = cameraFormatMenus(oneShape, {});
  // Only the sizes remain. No rate row appears either, although 1280 × 720 runs at two rates,
  // because no size has been chosen.
  ASSERT_EQ(menus.size(), 1u);
  EXPECT_EQ(menus[0].field, CameraFormatField::longSide);
  const std::vector<CameraFormatInfo> single{{1280, 720, {30}}};
  // One format, or none at all, leaves nothing to choose, so no row is shown.
  EXPECT_TRUE(cameraFormatMenus(single, {}).empty());
  EXPECT_TRUE(cameraFormatMenus({}, {}).empty());
  // A portrait format is listed by its long side and reads width × height.
  const std::vector<CameraFormatInfo> portrait{{720, 1280, {30}}, {1080, 1920, {30}}};
  menus = cameraFormatMenus(portrait, {});
  ASSERT_EQ(menus.size(), 1u);
  EXPECT_EQ(menus[0].entries.back().title, QString::fromUtf8("1080 \u00D7 1920"));
  // The stored number is the long side, here the height, although the title begins with the width.
  EXPECT_EQ(menus[0].entries.back().number, std::optional<int64_t>(1920));
}

TEST(CameraFormatMenus, AChoiceReplacesOnlyItsOwnField) {
  const CameraFormatChoice stored{QStringLiteral("16:9"), 1920, 30};
  // An entry has a title to show, then a text and a number. The shape is stored as the text, sizes
  // and rates as the number.
  const CameraFormatEntry fourThree{QStringLiteral("4:3"), QStringLiteral("4:3"), std::nullopt};
  // 4:3 keeps the 16:9 long side; the engine snaps it to what 4:3 offers.
  EXPECT_EQ(choosingFormat(stored, CameraFormatField::shape, fourThree),
            (CameraFormatChoice{QStringLiteral("4:3"), 1920, 30}));
  // With neither text nor number the entry unsets its field; the shape and the long side stay.
  const CameraFormatEntry automatic{QStringLiteral("Automatic"), std::nullopt, std::nullopt};
  EXPECT_EQ(choosingFormat(stored, CameraFormatField::frameRate, automatic),
            (CameraFormatChoice{QStringLiteral("16:9"), 1920, std::nullopt}));
  // The title is deliberately meaningless: only the number may reach the stored choice, and fields
  // that were unset stay unset.
  const CameraFormatEntry size{QStringLiteral("x"), std::nullopt, 1280};
  EXPECT_EQ(choosingFormat({}, CameraFormatField::longSide, size), (CameraFormatChoice{std::nullopt, 1280, std::nullopt}));
}

TEST(CameraLookActions, ResetsAreOneChangePerFieldAndTraitsPickTheirRows) {
  StudioSettings s;
  s.cameraZoom = 2;
  s.cameraOffsetX = 0.4;
  s.cameraOffsetY = -0.2;
  s.cameraAutoFrame = true;
  s.cameraBrightness = 0.1;
  s.cameraContrast = 1.4;
  s.cameraSaturation = 0.2;
  s.cameraWarmth = 0.5;
  // A reset is a list of small changes, one for each field, that the caller applies to the
  // settings in turn.
  const auto framing = cameraFramingReset();
  ASSERT_EQ(framing.size(), 3u);
  for (const auto& change : framing) change(s);
  // Auto framing was turned on above and isn't part of the reset, so it must still be on.
  EXPECT_EQ(std::tuple(s.cameraZoom, s.cameraOffsetX, s.cameraOffsetY, s.cameraAutoFrame), std::tuple(1.0, 0.0, 0.0, true));
  const auto image = cameraImageReset();
  ASSERT_EQ(image.size(), 4u);
  for (const auto& change : image) change(s);
  // Contrast and saturation are factors and return to 1; brightness and warmth are offsets and
  // return to 0.
  EXPECT_EQ(std::tuple(s.cameraBrightness, s.cameraContrast, s.cameraSaturation, s.cameraWarmth),
            std::tuple(0.0, 1.0, 1.0, 0.0));
  // The first row follows the second trait and the third row the first trait; the middle row shows
  // when either is present.
  const struct {
    CameraTraits traits;
    CameraTraitRows rows;
  } cases[] = {{{false, false}, {false, false, false}},
               {{false, true}, {true, true, false}},
               {{true, false}, {false, true, true}},
               {{true, true}, {true, true, true}}};
  for (const auto& c : cases) EXPECT_EQ(cameraTraitRows(c.traits), c.rows);
}

TEST(ScreenLookActions, ResetsTouchOnlyTheirFieldsAndTheFramingNeedsZoomAbove1001) {
  StudioSettings s;
  s.screenCornerRadius = 0.05;
  s.screenShadow = false;
  s.deviceFrame = false;
  s.screenBorderWidth = 0.02;
  s.screenBorderHex = 0xFF0000;
  // The crop has a reset of its own, so the frame reset must leave it; the checks below use it to
  // show the two are separate.
  s.screenCropTop = 0.1;
  resetScreenFrame(s);
  EXPECT_EQ(std::tuple(s.screenCornerRadius, s.screenShadow, s.deviceFrame, s.screenBorderWidth),
            std::tuple(0.012, true, true, 0.0));
  EXPECT_EQ(s.screenBorderHex, 0xFF0000u);  // the hidden colour keeps its value
  EXPECT_EQ(s.screenCropTop, 0.1);
  EXPECT_TRUE(screenIsCropped(s.screenLook()));
  resetScreenCrop(s);
  EXPECT_FALSE(screenIsCropped(s.screenLook()));

  // A zoom of exactly 1.001 still counts as none, even with an offset set; the next value lies
  // just above the limit.
  s.screenZoom = 1.001;
  s.screenOffsetX = 0.5;
  EXPECT_FALSE(screenIsZoomed(s.screenLook()));
  s.screenZoom = 1.0011;
  EXPECT_TRUE(screenIsZoomed(s.screenLook()));
  resetScreenFraming(s);
  EXPECT_EQ(std::tuple(s.screenZoom, s.screenOffsetX), std::tuple(1.0, 0.0));

  // One changed value is enough for the image to count as changed.
  s.screenContrast = 1.2;
  EXPECT_TRUE(screenImageChanged(s.screenLook()));
  resetScreenImage(s);
  EXPECT_FALSE(screenImageChanged(s.screenLook()));
}

TEST(ScreenLookActions, TheNoticeNamesTheSceneInCurlyQuotesOrThisScene) {
  for (StageScene layout : {StageScene::screenAndCamera, StageScene::sideBySide, StageScene::screenOnly})
    EXPECT_TRUE(layoutShowsScreen(layout));
  for (StageScene layout : {StageScene::cameraOnly, StageScene::away}) EXPECT_FALSE(layoutShowsScreen(layout));

  StudioSettings none;
  // With neither scenes nor an active one there is no name to show, so the texts fall back to
  // "this scene", with a capital where it opens the sentence.
  none.scenes.clear();
  none.activeSceneID.reset();
  EXPECT_EQ(screenNoticeText(none, QStringLiteral("Camera only")),
            QString::fromUtf8("\u201CThis scene\u201D uses the Camera only layout, which doesn't show the screen. The "
                              "source above is used when you switch to a layout with the screen."));
  EXPECT_EQ(everySceneHintText(none),
            QString::fromUtf8("These settings belong to \u201Cthis scene\u201D. Other scenes keep their own."));
  StudioSettings named;
  named.ensureScenes();
  // The next line follows this index into the scenes, so it has to exist.
  ASSERT_TRUE(named.activeSceneIndex());
  named.scenes[*named.activeSceneIndex()].name = QStringLiteral("Demo");
  EXPECT_TRUE(screenNoticeText(named, QStringLiteral("Away card")).startsWith(QString::fromUtf8("\u201CDemo\u201D uses the Away card layout")));
  EXPECT_TRUE(everySceneHintText(named).contains(QString::fromUtf8("\u201CDemo\u201D")));
}

TEST(ScreenLookActions, UsingTheLookInEverySceneCopiesAllFifteenFields) {
  StudioSettings s;
  s.ensureScenes();
  // With a single scene, copying the look to the others would show nothing.
  ASSERT_GE(s.scenes.size(), 2u);
  s.screenCornerRadius = 0.03;
  s.screenShadow = false;
  s.deviceFrame = false;
  // The four crops all differ, so a copy that mixed up two sides would be noticed.
  s.screenCropLeft = 0.1;
  s.screenCropRight = 0.11;
  s.screenCropTop = 0.12;
  s.screenCropBottom = 0.13;
  s.screenBorderWidth = 0.02;
  s.screenBorderHex = 0xFF0000;
  s.screenBrightness = -0.3;
  s.screenContrast = 1.3;
  s.screenSaturation = 0.4;
  s.screenZoom = 2;
  s.screenOffsetX = 0.5;
  s.screenOffsetY = -0.5;
  useScreenLookInEveryScene(s);
  for (const StudioScene& scene : s.scenes) {
    // Every scene must hold a look of its own afterwards, the active one included; it is checked
    // before it is read.
    ASSERT_TRUE(scene.screenLook.has_value()) << scene.name.toStdString();
    EXPECT_EQ(*scene.screenLook, s.screenLook()) << scene.name.toStdString();
  }
}

TEST(PointerFormTexts, TheHintNamesTheChordAsGivenOrPointsToTheButton) {
  EXPECT_EQ(laserHintText(LaserKey::off, QString()),
            QStringLiteral("Use the Laser button above the preview to point at things; lines fade by themselves."));
  // The chord's text is passed in and put into the sentence unchanged, so the hint shows what the
  // caller gives and not a name made from the key.
  EXPECT_EQ(laserHintText(LaserKey::controlCommand, QStringLiteral("Meta+Ctrl")),
            QString::fromUtf8("Hold Meta+Ctrl and drag to point at something \u2014 the line fades by itself. It works "
                              "in other apps too."));
}

TEST(Watermark, SitsAMarginInFromTheTopRightOfEveryStageShape) {
  // The margin is 4% of the shorter side, 43.2 pixels in these three shapes, stored as a fraction
  // of each side. At 1920 × 1080 that is 0.0225 across and 0.04 down, so x = 1 - 0.08 - 0.0225 =
  // 0.8975. In portrait the two fractions change places.
  const struct {
    Size output;
    double x, y;
  } cases[] = {{{1920, 1080}, 0.8975, 0.04}, {{1080, 1920}, 0.88, 0.0225}, {{1080, 1080}, 0.88, 0.04}};
  for (const auto& c : cases) {
    const StageOverlay w = watermarkOverlay(QStringLiteral("/tmp/logo.png"), 1.0, c.output);
    // The position comes from divisions, hence the small tolerance; width and opacity are fixed
    // values and compared exactly.
    EXPECT_NEAR(w.x, c.x, 1e-12) << c.output.width << "x" << c.output.height;
    EXPECT_NEAR(w.y, c.y, 1e-12) << c.output.width << "x" << c.output.height;
    EXPECT_EQ(w.width, 0.08);
    EXPECT_EQ(w.opacity, 0.9);
    EXPECT_EQ(w.kind, OverlayKind::image);
    EXPECT_EQ(w.name, QStringLiteral("Watermark"));
    EXPECT_EQ(w.path, std::optional(QStringLiteral("/tmp/logo.png")));
  }
  // A picture whose size can't be read is still placed, without an aspect.
  const StageOverlay unread = watermarkOverlay(QStringLiteral("/tmp/x.heic"), std::nullopt, {1920, 1080});
  EXPECT_FALSE(unread.aspect.has_value());
  // The same x as with a known aspect: the place depends on the stage and the fixed width, not on
  // the picture's shape.
  EXPECT_NEAR(unread.x, 0.8975, 1e-12);
  // A zero-sized stage divides by one, not by zero.
  const StageOverlay zero = watermarkOverlay(QStringLiteral("/tmp/x.png"), 1.0, {0, 0});
  EXPECT_TRUE(std::isfinite(zero.x) && std::isfinite(zero.y));
}

}  // namespace
}  // namespace qv
