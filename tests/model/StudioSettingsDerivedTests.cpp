/*
 * Checks the values that studio settings derive from their flat fields, and the setters that write
 * such values back. Frame sizes pass through two stages: outputSize() turns aspect and quality
 * into a size, and sanitizedFrameSize() then brings whatever comes out within the limits for a
 * frame. The setter tests write a value, compare the stored fields and, for layout and camera
 * background, read it back through the matching getter. Gradient tests look at how one edit
 * reaches the gradient list, the current backdrop and the saved scenes. Table rows start from
 * fresh settings, so their order does not matter.
 */
#include "model/StudioSettings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace qv {
namespace {

// NaN fails every ordered comparison, so a clamp can let it through or turn it into a limit
// depending on how it is written. The rows using this constant pin which result is expected.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// ---- outputSize ---------------------------------------------------------------

struct OutputSizeCase {
  std::string label;
  StageAspect aspect;
  int quality;
  // The two custom terms matter only for StageAspect::custom; the other rows mostly carry 21 and 9
  // as filler.
  double customWidth;
  double customHeight;
  Size expected;
};

TEST(StudioSettingsOutputSize, FollowsAspectAndQuality) {
  // Quality is the shorter side and the other follows from the ratio: 1080 at 21:9 gives 1080 * 21
  // / 9 = 2520. A custom ratio is held between 0.25 and 4, and below 1 the quality becomes the
  // width, so 3:4 gives 1080 by 1440. Only the ratio side is evened: 1081 * 16 / 9 is about 1921.8
  // and becomes 1922, while 1081 itself stays odd. In the last row the height is raised to 0.01,
  // so the ratio is 0.02 / 0.01 = 2, not 4.
  const std::vector<OutputSizeCase> cases = {
      {"landscape", StageAspect::landscape, 1080, 21, 9, {1920, 1080}},
      {"portrait", StageAspect::portrait, 1080, 21, 9, {1080, 1920}},
      {"square", StageAspect::square, 1080, 21, 9, {1080, 1080}},
      {"standard", StageAspect::standard, 1080, 21, 9, {1440, 1080}},
      {"standardPortrait", StageAspect::standardPortrait, 1080, 21, 9, {1080, 1440}},
      {"custom default 21:9", StageAspect::custom, 1080, 21, 9, {2520, 1080}},
      {"landscape 720", StageAspect::landscape, 720, 21, 9, {1280, 720}},
      {"custom terms ignored by landscape", StageAspect::landscape, 1080, 1, 10, {1920, 1080}},
      // Odd qualities: the ratio side is rounded to an even number, halves away.
      {"square odd quality", StageAspect::square, 1081, 21, 9, {1082, 1081}},
      {"landscape odd quality", StageAspect::landscape, 1081, 21, 9, {1922, 1081}},
      {"portrait odd quality", StageAspect::portrait, 1081, 21, 9, {1081, 1922}},
      {"standard odd quality", StageAspect::standard, 1081, 21, 9, {1442, 1081}},
      // Custom ratios and their limits.
      {"custom height 0 clamps to 4", StageAspect::custom, 1080, 21, 0, {4320, 1080}},
      {"custom height NaN clamps to 4", StageAspect::custom, 1080, 21, kNaN, {4320, 1080}},
      {"custom width NaN gives 4", StageAspect::custom, 1080, kNaN, 9, {4320, 1080}},
      {"custom 1:10 clamps to 0.25", StageAspect::custom, 1080, 1, 10, {1080, 4320}},
      {"custom negative width clamps to 0.25", StageAspect::custom, 1080, -3, 9, {1080, 4320}},
      {"custom 3:4 is portrait form", StageAspect::custom, 1080, 3, 4, {1080, 1440}},
      {"custom 9:16 is portrait form", StageAspect::custom, 1080, 9, 16, {1080, 1920}},
      {"custom 1:1 is landscape form", StageAspect::custom, 1080, 5, 5, {1080, 1080}},
      {"custom 2.4:1", StageAspect::custom, 1000, 2.4, 1, {2400, 1000}},
      {"custom height just below 0.01", StageAspect::custom, 1000, 0.02, 0.005, {2000, 1000}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    StudioSettings s;
    s.aspect = c.aspect;
    s.quality = c.quality;
    s.customAspectWidth = c.customWidth;
    s.customAspectHeight = c.customHeight;
    EXPECT_EQ(s.outputSize(), c.expected);
  }
}

// Ties the default aspect and quality together: changing either default would alter the output
// size of settings that were never edited.
TEST(StudioSettingsOutputSize, DefaultsGiveFullHD) { EXPECT_EQ(StudioSettings().outputSize(), (Size{1920, 1080})); }

// ---- sanitizedFrameSize -------------------------------------------------------

struct FrameSettingsCase {
  std::string label;
  StageAspect aspect;
  int quality;
  double customWidth;
  double customHeight;
  // The size after both stages, outputSize() followed by sanitizedFrameSize(), not the output size
  // alone.
  Size expected;
};

TEST(StudioSettingsFrameSize, AbsurdSettingsGiveEncodableFrames) {
  // An oversized frame is scaled as a whole before its sides are evened: 21:9 at 100000 comes down
  // to 7680 by about 3291.4, which becomes 3292. A tiny one is scaled up the same way: quality 3
  // square first gives 4 by 3, then 16 / 3 times that is about 21.3 by 16, evened to 22 by 16.
  // Quality 0 or below yields no usable size, so the landscape default is used even for portrait.
  const std::vector<FrameSettingsCase> cases = {
      {"sane landscape unchanged", StageAspect::landscape, 1080, 21, 9, {1920, 1080}},
      {"sane custom unchanged", StageAspect::custom, 1080, 21, 9, {2520, 1080}},
      {"odd quality made even", StageAspect::square, 1081, 21, 9, {1082, 1082}},
      {"quality 0", StageAspect::landscape, 0, 21, 9, {1920, 1080}},
      {"quality -5", StageAspect::landscape, -5, 21, 9, {1920, 1080}},
      {"quality -5 portrait", StageAspect::portrait, -5, 21, 9, {1920, 1080}},
      {"quality 100000 landscape keeps 16:9", StageAspect::landscape, 100000, 21, 9, {7680, 4320}},
      {"quality 100000 portrait keeps 9:16", StageAspect::portrait, 100000, 21, 9, {4320, 7680}},
      {"quality 100000 custom 21:9", StageAspect::custom, 100000, 21, 9, {7680, 3292}},
      {"quality 2160 at ratio 4", StageAspect::custom, 2160, 4, 1, {7680, 1920}},
      {"quality 5000 at ratio 0.25", StageAspect::custom, 5000, 1, 1000, {1920, 7680}},
      {"quality 1 at ratio 4 grows to the minimum", StageAspect::custom, 1, 4, 1, {64, 16}},
      {"quality 3 square grows, then evens", StageAspect::square, 3, 21, 9, {22, 16}},
      {"odd custom ratio 7:3 at 1001", StageAspect::custom, 1001, 7, 3, {2336, 1002}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    StudioSettings s;
    s.aspect = c.aspect;
    s.quality = c.quality;
    s.customAspectWidth = c.customWidth;
    s.customAspectHeight = c.customHeight;
    EXPECT_EQ(sanitizedFrameSize(s.outputSize()), c.expected);
  }
}

// One unusable side discards the other as well, so {1920, NaN} does not keep its width through a
// partial repair. The fallback is the same default frame for all of these inputs.
TEST(StudioSettingsFrameSize, UnusableSizesGiveTheDefaultFrame) {
  const std::vector<std::pair<std::string, Size>> cases = {
      {"NaN width", {kNaN, 1080}},         {"NaN height", {1920, kNaN}},   {"infinite width", {kInf, 1080}},
      {"negative width", {-1920, 1080}},  {"zero height", {1920, 0}},      {"both zero", {0, 0}},
      {"negative infinity", {-kInf, -kInf}},
  };
  for (const auto& [label, size] : cases) {
    SCOPED_TRACE(label);
    EXPECT_EQ(sanitizedFrameSize(size), (Size{1920, 1080}));
  }
}

TEST(StudioSettingsFrameSize, ExtremeShapesStayWithinLimits) {
  // For 1e9 by 1, fitting the long side to 7680 would leave the short one far below a pixel, so it
  // is raised to 16 and the proportions are given up. 1919 by 1079 shows the rounding: halving
  // gives 959.5 and 539.5, which go up to 960 and 540 and double to 1920 by 1080.
  const std::vector<std::pair<Size, Size>> cases = {
      {{1e9, 1}, {7680, 16}},   // too long to keep its shape: both limits win
      {{1, 1e9}, {16, 7680}},
      {{1919, 1079}, {1920, 1080}},  // halves go up
      {{0.5, 0.5}, {16, 16}},
      {{7680, 4320}, {7680, 4320}},
  };
  for (const auto& [in, expected] : cases) {
    SCOPED_TRACE(std::to_string(in.width) + " x " + std::to_string(in.height));
    EXPECT_EQ(sanitizedFrameSize(in), expected);
  }
}

TEST(StudioSettingsFrameSize, EverySettingGivesEvenSidesWithinLimits) {
  // The values sit around the edges that matter: zero and negatives, 15 and 17 on either side of
  // the minimum of 16, 7681 just above the maximum of 7680, and the largest 32-bit int, whose
  // product with a ratio would overflow integer arithmetic.
  const std::vector<int> qualities = {-100000, -1, 0, 1, 2, 7, 15, 17, 719, 1081, 4321, 7681, 100000, 2147483647};
  const std::vector<std::pair<double, double>> customTerms = {{21, 9}, {1, 0}, {7, 3}, {1, 3}, {kNaN, kNaN}};
  // Aspects come from allCases(), so one added to that list is covered here without editing the
  // test. Fixed aspects repeat the same size for each pair of custom terms, which costs a little
  // time but keeps the loops plain.
  for (const StageAspect aspect : allCases<StageAspect>()) {
    for (const int quality : qualities) {
      for (const auto& [w, h] : customTerms) {
        StudioSettings s;
        s.aspect = aspect;
        s.quality = quality;
        s.customAspectWidth = w;
        s.customAspectHeight = h;
        const Size frame = sanitizedFrameSize(s.outputSize());
        SCOPED_TRACE(std::string(rawValue(aspect)) + " quality " + std::to_string(quality));
        for (const double side : {frame.width, frame.height}) {
          EXPECT_GE(side, kMinFrameSide);
          EXPECT_LE(side, kMaxFrameSide);
          // The sides are doubles, so fmod also fails a fractional side, which a check made after
          // conversion to int would miss.
          EXPECT_EQ(std::fmod(side, 2), 0);
        }
      }
    }
  }
}

// ---- screenLook and sourceRect -------------------------------------------------

TEST(StudioSettingsScreenLook, MapsEveryFlatField) {
  // The numeric values differ from one another, so a mapping that crosses two fields, such as left
  // and right crop, fails the comparison. A new look field needs a line both here and in the
  // expected value.
  StudioSettings s;
  s.screenCornerRadius = 0.031;
  s.screenShadow = false;
  s.deviceFrame = false;
  s.screenCropLeft = 0.01;
  s.screenCropRight = 0.02;
  s.screenCropTop = 0.03;
  s.screenCropBottom = 0.04;
  s.screenBorderWidth = 0.005;
  s.screenBorderHex = 0x123456;
  s.screenBrightness = -0.2;
  s.screenContrast = 1.3;
  s.screenSaturation = 0.7;
  s.screenZoom = 2.5;
  s.screenOffsetX = -0.4;
  s.screenOffsetY = 0.6;
  s.transitionDuration = 3;  // global, not part of the look

  // Filled in by hand rather than derived from the settings, so the expected value does not depend
  // on the mapping being tested.
  ScreenLook expected;
  expected.cornerRadius = 0.031;
  expected.shadow = false;
  expected.deviceFrame = false;
  expected.cropLeft = 0.01;
  expected.cropRight = 0.02;
  expected.cropTop = 0.03;
  expected.cropBottom = 0.04;
  expected.borderWidth = 0.005;
  expected.borderHex = 0x123456;
  expected.brightness = -0.2;
  expected.contrast = 1.3;
  expected.saturation = 0.7;
  expected.zoom = 2.5;
  expected.offsetX = -0.4;
  expected.offsetY = 0.6;
  EXPECT_EQ(s.screenLook(), expected);
}

// The defaults exist twice, once in the flat settings and once in ScreenLook. Changing one of them
// without the other breaks this test.
TEST(StudioSettingsScreenLook, DefaultsGiveTheDefaultLook) { EXPECT_EQ(StudioSettings().screenLook(), ScreenLook()); }

struct SourceRectCase {
  std::string label;
  // Crops are fractions cut from the named side, listed as left, right, top, bottom; the expected
  // rectangle is x, y, width, height within a unit square.
  double cropLeft, cropRight, cropTop, cropBottom;
  double zoom, offsetX, offsetY;
  Rect expected;
};

TEST(ScreenLookSourceRect, ZoomsAndSlidesInsideTheCrop) {
  // A single crop stops at 0.45, so a top crop of 0.5 leaves y at 0.45 and a height of 0.55. Zoom
  // divides what the crop leaves: at 2 the 0.7 by 0.55 area becomes 0.35 by 0.275, and offset 1 on
  // x moves it by the spare 0.35, from 0.2 to 0.55. Centred, half the spare room is used: 0.2 +
  // 0.175 = 0.375. Zoom up to 1.001 or NaN has no effect, anything above 4 acts as 4, and offsets
  // are held between -1 and 1.
  const std::vector<SourceRectCase> cases = {
      {"no zoom", 0, 0, 0, 0, 1, 0, 0, {0, 0, 1, 1}},
      {"zoom 1.0005 is no zoom", 0, 0, 0, 0, 1.0005, 1, 1, {0, 0, 1, 1}},
      {"zoom 1.001 is no zoom", 0, 0, 0, 0, 1.001, 0, 0, {0, 0, 1, 1}},
      {"zoom 0.5 is no zoom", 0, 0, 0, 0, 0.5, 1, 1, {0, 0, 1, 1}},
      {"zoom NaN is no zoom", 0, 0, 0, 0, kNaN, 0, 0, {0, 0, 1, 1}},
      {"zoom 2 centred", 0, 0, 0, 0, 2, 0, 0, {0.25, 0.25, 0.5, 0.5}},
      {"zoom 6 acts as 4", 0, 0, 0, 0, 6, 0, 0, {0.375, 0.375, 0.25, 0.25}},
      {"zoom infinite acts as 4", 0, 0, 0, 0, kInf, 0, 0, {0.375, 0.375, 0.25, 0.25}},
      {"offset -1 against left and top", 0, 0, 0, 0, 2, -1, -1, {0, 0, 0.5, 0.5}},
      {"offset 1 against right and bottom", 0, 0, 0, 0, 2, 1, 1, {0.5, 0.5, 0.5, 0.5}},
      {"offset 5 acts as 1", 0, 0, 0, 0, 2, 5, -5, {0.5, 0, 0.5, 0.5}},
      {"offset NaN stays centred", 0, 0, 0, 0, 2, kNaN, kNaN, {0.25, 0.25, 0.5, 0.5}},
      {"crop only", 0.2, 0.1, 0.5, 0, 1, 0, 0, {0.2, 0.45, 0.7, 0.55}},
      {"zoom inside a crop, right and top", 0.2, 0.1, 0.5, 0, 2, 1, -1, {0.55, 0.45, 0.35, 0.275}},
      {"zoom inside a crop, centred", 0.2, 0.1, 0.5, 0, 2, 0, 0, {0.375, 0.5875, 0.35, 0.275}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    ScreenLook look;
    look.cropLeft = c.cropLeft;
    look.cropRight = c.cropRight;
    look.cropTop = c.cropTop;
    look.cropBottom = c.cropBottom;
    look.zoom = c.zoom;
    look.offsetX = c.offsetX;
    look.offsetY = c.offsetY;
    const Rect r = look.sourceRect();
    // Fractions such as 0.1 and 0.7 have no exact binary form, so the sums made from them are
    // compared with a tolerance instead of for equality.
    EXPECT_NEAR(r.x, c.expected.x, 1e-12);
    EXPECT_NEAR(r.y, c.expected.y, 1e-12);
    EXPECT_NEAR(r.width, c.expected.width, 1e-12);
    EXPECT_NEAR(r.height, c.expected.height, 1e-12);
  }
}

// ---- awaySublineText and capturesPhone -----------------------------------------

TEST(StudioSettingsAwaySubline, PrefersTheStoredSublineElseNameAndTitle) {
  struct Case {
    std::string label;
    // Absent and empty mean different things here: an absent subline asks for the text built from
    // name and title, while an empty one is a stored choice to show nothing.
    std::optional<QString> subline;
    QString name;
    QString title;
    QString expected;
  };
  // The middle dot joins the two parts only when both are filled in, so a lone name or title
  // carries no stray separator.
  const std::vector<Case> cases = {
      {"stored subline", QStringLiteral("Back at three"), "Ada", "Engineer", "Back at three"},
      {"stored empty subline wins", QString(), "Ada", "Engineer", ""},
      {"name and title", std::nullopt, "Ada", "Engineer", QStringLiteral("Ada \u00B7 Engineer")},
      {"name alone", std::nullopt, "Ada", "", "Ada"},
      {"title alone", std::nullopt, "", "Engineer", "Engineer"},
      {"neither", std::nullopt, "", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    StudioSettings s;
    s.awaySubline = c.subline;
    s.presenterName = c.name;
    s.presenterTitle = c.title;
    EXPECT_EQ(s.awaySublineText(), c.expected);
  }
}

TEST(StudioSettingsCapturesPhone, OnlyForThePhoneKinds) {
  // Device and mirroring are the two phone kinds. Listing the other kinds with false keeps a new
  // condition from catching display, window or area by accident.
  const std::vector<std::pair<CaptureKind, bool>> cases = {
      {CaptureKind::display, false}, {CaptureKind::window, false},  {CaptureKind::device, true},
      {CaptureKind::mirroring, true}, {CaptureKind::area, false},
  };
  for (const auto& [kind, expected] : cases) {
    SCOPED_TRACE(std::string(rawValue(kind)));
    StudioSettings s;
    s.captureKind = kind;
    EXPECT_EQ(s.capturesPhone(), expected);
  }
}

// ---- layoutParams --------------------------------------------------------------

LayoutParams distinctParams() {
  // The numbers are all different and the shifts use opposite signs, so swapping two fields, or
  // the x and y of a shift, shows up in an equality check. Sixteen members are set, and the two
  // shifts count double, which makes eighteen flat fields.
  LayoutParams p;
  p.cameraShape = CameraShape::rounded;
  p.cameraSize = 0.31;
  p.cameraCorner = CameraCorner::topRight;
  p.padding = 0.05;
  p.paddingY = 0.07;
  p.cameraShift = {0.11, -0.12};
  p.screenShift = {-0.13, 0.14};
  p.sideCameraShare = 0.4;
  p.sideFill = 0.8;
  p.sideCameraFill = 0.6;
  p.sideGap = 0.02;
  p.sideRadius = 0.03;
  p.sideCameraFirst = true;
  p.screenOnlyPadding = 0.06;
  p.cameraOnlyInset = 0.08;
  p.cameraOnlyRadius = 0.09;
  return p;
}

TEST(StudioSettingsLayoutParams, WritesExactlyTheEighteenFlatFields) {
  StudioSettings base;
  // Preset to a value other than the one written later, so the test sees an existing optional
  // being replaced and not just an empty one being filled.
  base.paddingY = 0.5;
  base.quality = 720;  // not a layout field: must survive

  // The expected object starts as a copy of the base, so comparing whole settings also proves that
  // no field outside the layout was touched.
  StudioSettings expected = base;
  expected.cameraShape = CameraShape::rounded;
  expected.cameraSize = 0.31;
  expected.cameraCorner = CameraCorner::topRight;
  expected.padding = 0.05;
  expected.paddingY = 0.07;
  expected.cameraShiftX = 0.11;
  expected.cameraShiftY = -0.12;
  expected.screenShiftX = -0.13;
  expected.screenShiftY = 0.14;
  expected.sideCameraShare = 0.4;
  expected.sideFill = 0.8;
  expected.sideCameraFill = 0.6;
  expected.sideGap = 0.02;
  expected.sideRadius = 0.03;
  expected.sideCameraFirst = true;
  expected.screenOnlyPadding = 0.06;
  expected.cameraOnlyInset = 0.08;
  expected.cameraOnlyRadius = 0.09;

  StudioSettings actual = base;
  actual.setLayoutParams(distinctParams());
  EXPECT_EQ(actual, expected);
  EXPECT_EQ(actual.layoutParams(), distinctParams());
}

TEST(StudioSettingsLayoutParams, AbsentOptionalsStayAbsentBothWays) {
  StudioSettings s;
  s.paddingY = 0.1;
  s.sideRadius = 0.2;
  LayoutParams p = distinctParams();
  p.paddingY.reset();
  p.sideCameraShare.reset();
  p.sideFill.reset();
  p.sideCameraFill.reset();
  p.sideRadius.reset();
  s.setLayoutParams(p);
  EXPECT_FALSE(s.paddingY);
  EXPECT_FALSE(s.sideRadius);
  EXPECT_EQ(s.layoutParams(), p);
}

// Code that reads the layout, changes one member and writes it back depends on this: the round
// trip must not alter the others, nor turn the missing sideFill into a stored default.
TEST(StudioSettingsLayoutParams, ReadingAndWritingBackChangesNothing) {
  StudioSettings s;
  s.setLayoutParams(distinctParams());
  s.sideFill.reset();
  const StudioSettings before = s;
  s.setLayoutParams(s.layoutParams());
  EXPECT_EQ(s, before);
}

// ---- cameraBackground ----------------------------------------------------------

TEST(StudioSettingsCameraBackground, ReadsTheFlagsInPriorityOrder) {
  struct Case {
    bool chromaKey, remove, blur;
    CameraBackground expected;
  };
  // The flags are independent booleans, so several can be set at once and the getter has to rank
  // them: chroma key first, then removal, then blur. With removal and blur both set the answer is
  // remove; with none set it is original.
  const std::vector<Case> cases = {
      {false, false, false, CameraBackground::original}, {false, false, true, CameraBackground::blur},
      {false, true, false, CameraBackground::remove},     {false, true, true, CameraBackground::remove},
      {true, false, false, CameraBackground::chromaKey},  {true, true, true, CameraBackground::chromaKey},
      {true, false, true, CameraBackground::chromaKey},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(rawValue(c.expected)));
    StudioSettings s;
    s.chromaKey = c.chromaKey;
    s.removeBackground = c.remove;
    s.blurBackground = c.blur;
    EXPECT_EQ(s.cameraBackground(), c.expected);
  }
}

TEST(StudioSettingsCameraBackground, WritingSetsExactlyOneFlagAndKeepsAmounts) {
  // Starting from all flags set shows that the setter clears the others. If chromaKey were left
  // on, it would outrank the new value when read back. Choosing original has to clear all three.
  for (const bool startSet : {false, true}) {
    for (const CameraBackground value : allCases<CameraBackground>()) {
      SCOPED_TRACE(std::string(rawValue(value)) + (startSet ? " from all set" : " from none set"));
      StudioSettings s;
      s.chromaKey = s.removeBackground = s.blurBackground = startSet;
      s.backgroundBlurAmount = 0.33;
      s.chromaKeyHex = 0x0000FF;
      s.chromaTolerance = 0.5;
      s.setCameraBackground(value);
      EXPECT_EQ(s.chromaKey, value == CameraBackground::chromaKey);
      EXPECT_EQ(s.removeBackground, value == CameraBackground::remove);
      EXPECT_EQ(s.blurBackground, value == CameraBackground::blur);
      EXPECT_EQ(s.cameraBackground(), value);
      // Switching the mode leaves the tuning alone, so the blur amount, key colour and tolerance
      // are still there when the user returns to that mode.
      EXPECT_EQ(s.backgroundBlurAmount, 0.33);
      EXPECT_EQ(s.chromaKeyHex, 0x0000FFu);
      EXPECT_EQ(s.chromaTolerance, 0.5);
    }
  }
}

// ---- custom gradients ----------------------------------------------------------

CustomGradient gradientNamed(const char* name, uint32_t colour) {
  // The id is left as the constructor makes it. The tests below rely on separate calls giving
  // different ids, and on a copy keeping the id of its source.
  CustomGradient g;
  g.name = QString::fromUtf8(name);
  g.colors = {colour, 0x000000};
  return g;
}

TEST(StudioSettingsCustomGradients, UseReplacesInPlaceOrAppends) {
  StudioSettings s;
  const CustomGradient a = gradientNamed("A", 0x111111);
  const CustomGradient b = gradientNamed("B", 0x222222);
  const CustomGradient c = gradientNamed("C", 0x333333);
  s.customGradients = {a, b, c};
  s.backdropImagePath = QStringLiteral("/tmp/photo.png");
  s.backdropColorHex = 0xFFFFFF;

  // A copy of b with the same id but another name of nothing else than its angle and colours, so
  // the match has to go by id: it replaces b at index 1, and a and c keep their places.
  CustomGradient editedB = b;
  editedB.angle = 120;
  editedB.colors = {0xABCDEF, 0x010203, 0x040506};
  s.useCustomGradient(editedB);
  EXPECT_EQ(s.customGradients, (std::vector<CustomGradient>{a, editedB, c}));
  EXPECT_EQ(s.backdropGradient, editedB);
  // The image and the plain colour are cleared along with the change, leaving the gradient as the
  // one stored backdrop choice among the three.
  EXPECT_FALSE(s.backdropImagePath);
  EXPECT_FALSE(s.backdropColorHex);

  // This id is not in the list yet, so the gradient goes to the end and also becomes the current
  // backdrop.
  const CustomGradient fresh = gradientNamed("D", 0x444444);
  s.useCustomGradient(fresh);
  EXPECT_EQ(s.customGradients, (std::vector<CustomGradient>{a, editedB, c, fresh}));
  EXPECT_EQ(s.backdropGradient, fresh);
}

// The twin is a copy and so shares the id of a. Replacement stops at the first match; overwriting
// both would lose the twin's own name.
TEST(StudioSettingsCustomGradients, UseReplacesOnlyTheFirstOfDuplicates) {
  StudioSettings s;
  const CustomGradient a = gradientNamed("A", 0x111111);
  CustomGradient twin = a;
  twin.name = QStringLiteral("A twin");
  s.customGradients = {a, twin};
  CustomGradient edited = a;
  edited.name = QStringLiteral("A edited");
  s.useCustomGradient(edited);
  EXPECT_EQ(s.customGradients, (std::vector<CustomGradient>{edited, twin}));
}

// Unlike replacing, deleting takes out each gradient with the id, so the twin goes too. If one
// stayed behind, the deleted id would still be found in the list.
TEST(StudioSettingsCustomGradients, DeleteRemovesItEverywhereAndNothingElse) {
  StudioSettings s;
  const CustomGradient gone = gradientNamed("Gone", 0x111111);
  const CustomGradient kept = gradientNamed("Kept", 0x222222);
  CustomGradient goneTwin = gone;
  goneTwin.name = QStringLiteral("Gone twin");
  s.customGradients = {gone, kept, goneTwin};
  s.backdropGradient = gone;
  s.backdropColorHex = 0x336699;

  // This scene also holds a colour and an image path, to show that deletion clears the gradient
  // reference alone and leaves both for the scene to use.
  StudioScene usesGone;
  usesGone.backdropGradient = gone;
  usesGone.backdropColorHex = 0x102030;
  usesGone.backdropImagePath = QStringLiteral("/tmp/a.png");
  StudioScene usesKept;
  usesKept.backdropGradient = kept;
  StudioScene usesNone;
  s.scenes = {usesGone, usesKept, usesNone};

  s.deleteCustomGradient(gone.id);

  EXPECT_EQ(s.customGradients, std::vector<CustomGradient>{kept});
  EXPECT_FALSE(s.backdropGradient);
  EXPECT_EQ(s.backdropColorHex, 0x336699u);  // the backdrop falls back to the colour
  // Copied from the scene as it was, with just the gradient removed; the other two scenes must
  // come through unchanged and in the same order.
  StudioScene expectedGone = usesGone;
  expectedGone.backdropGradient.reset();
  EXPECT_EQ(s.scenes, (std::vector<StudioScene>{expectedGone, usesKept, usesNone}));
}

// Deletion has to compare ids before clearing the backdrop. Resetting it without that check would
// drop the chosen gradient when an unrelated one is removed.
TEST(StudioSettingsCustomGradients, DeleteOfAnotherIdKeepsTheBackdrop) {
  StudioSettings s;
  const CustomGradient chosen = gradientNamed("Chosen", 0x111111);
  const CustomGradient other = gradientNamed("Other", 0x222222);
  s.customGradients = {chosen, other};
  s.backdropGradient = chosen;
  s.deleteCustomGradient(other.id);
  EXPECT_EQ(s.customGradients, std::vector<CustomGradient>{chosen});
  EXPECT_EQ(s.backdropGradient, chosen);
}

}  // namespace
}  // namespace qv
