/*
 * Tests the functions that turn a camera's device formats into the shapes, sizes and rates of a
 * picker, and turn a stored choice back into a format and a frame duration. Device formats are
 * merged into CameraFormatInfo entries, which the shape, size and choice functions work on;
 * matchingDeviceFormat then leads from a size and rate back to an index in the device list. Most
 * tests run a table of cases through one function, and the last one checks that both directions
 * agree.
 */
#include "capture/CameraFormats.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace qv {
namespace {

// Tests that look only at rates leave the duration at its default. The frameDuration and
// matchingDeviceFormat tests pass one, because it is handed back unchanged when the rate is the
// range's rounded maximum.
FrameRateRange range(double minimum, double maximum, FrameDuration minFrameDuration = {}) {
  return {minimum, maximum, minFrameDuration};
}

// The encoding is the same for each format built here, so entries differ by size and ranges alone.
DeviceFormat format(int width, int height, std::vector<FrameRateRange> ranges) {
  return {fourCC('M', 'J', 'P', 'G'), width, height, std::move(ranges)};
}

// A size with a zero side has no ratio and is expected to be named 16:9. Portrait sizes take the
// swapped name unreduced: 800x1280 is 10:16, not 5:8.
TEST(CameraFormatShape, NamesSizesByNearestRatioWithinTolerance) {
  struct Case {
    int width, height;
    const char* name;
  };
  // The limit of 2.5 % is measured against the size's own ratio, not the named one. 1.734 lies
  // 2.46 % below 16:9 by the named ratio, but 1.77778 / 1.734 = 1.02525 is outside, so 1734:1000
  // is reduced by 2 to 867:500. On the other side 1.77778 / 1.823 = 0.97519 is still inside.
  // 3840x1600 (2.4) is too far from 21:9 and becomes 12:5.
  const std::vector<Case> cases{
      {1920, 1080, "16:9"}, {1280, 720, "16:9"},  {3840, 2160, "16:9"},  {1920, 1088, "16:9"},
      {640, 480, "4:3"},    {1920, 1440, "4:3"},  {1280, 800, "16:10"},  {352, 288, "5:4"},
      {1080, 1920, "9:16"}, {2560, 1080, "21:9"}, {3840, 1600, "12:5"},  {1024, 600, "128:75"},
      {0, 1080, "16:9"},    {1920, 0, "16:9"},    {1552, 1552, "1:1"},   {1080, 1350, "4:5"},
      {720, 480, "3:2"},    {480, 640, "3:4"},    {800, 1280, "10:16"},  {480, 720, "2:3"},
      // 1.7344 and 1.8234 bound "16:9": just inside and just outside on each side.
      // 1.58 is within 2.5 % of 16:10; 1.56 is 2.56 % from it and names its own ratio.
      {158, 100, "16:10"},  {156, 100, "39:25"},
      {1735, 1000, "16:9"}, {1734, 1000, "867:500"}, {1823, 1000, "16:9"}, {1824, 1000, "228:125"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
    EXPECT_EQ(cameraFormatShape(c.width, c.height), QString::fromLatin1(c.name));
  }
}

TEST(CameraFormatShape, DeviationIsRelativeToTheNamedRatioAndZeroForReducedNames) {
  EXPECT_DOUBLE_EQ(shapeDeviation(1920, 1080), 0.0);
  // 1920 / 1088 = 1.7647 against 1.7778 gives about 0.0074. Here the named ratio is the divisor,
  // unlike in the limit used for naming.
  EXPECT_NEAR(shapeDeviation(1920, 1088), std::abs((1920.0 / 1088) / (16.0 / 9) - 1), 1e-12);
  // The name 12:5 is this size's exact ratio, so nothing is left to deviate.
  EXPECT_DOUBLE_EQ(shapeDeviation(3840, 1600), 0.0);
  EXPECT_DOUBLE_EQ(shapeDeviation(0, 100), 0.0);
}

// A range lists its rounded maximum and those of 24, 25, 30, 50 and 60 that lie inside it. 15 to
// 60 therefore does not list 15, and 3 to 5 lists only 5. A maximum of 0.4 rounds to 0 and gives
// no rate. The result is ascending without duplicates, whatever the order of the ranges.
TEST(CameraFormatRates, RangesGiveRoundedMaximaAndTheStandardRatesInside) {
  struct Case {
    const char* label;
    std::vector<FrameRateRange> ranges;
    std::vector<int> rates;
  };
  const std::vector<Case> cases{
      {"29.97 to 29.97", {range(29.97, 29.97)}, {30}},
      {"1 to 30", {range(1, 30)}, {24, 25, 30}},
      {"1 to 29.97", {range(1, 29.97)}, {24, 25, 30}},
      {"15 to 60", {range(15, 60)}, {24, 25, 30, 50, 60}},
      {"3 to 5", {range(3, 5)}, {5}},
      {"maximum below one half", {range(0.1, 0.4)}, {}},
      {"7.5 rounds half away", {range(7.5, 7.5)}, {8}},
      {"several discrete ranges merge", {range(30, 30), range(15, 15), range(30, 30)}, {15, 30}},
      {"no range", {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(frameRates(format(640, 480, c.ranges)), c.rates);
  }
}

TEST(CameraFormatInfos, MergesSizesAndSkipsUnusableFormats) {
  const std::vector<DeviceFormat> formats{
      format(1280, 720, {range(30, 30)}),
      format(640, 480, {}),                     // no rate
      format(0, 480, {range(30, 30)}),          // no width
      format(1920, 1080, {range(5, 5)}),
      format(1280, 720, {range(1, 60)}),        // same size, another encoding
      format(1920, 1080, {range(15, 15)}),
  };
  // The two 1280x720 entries become one with the union of their rates, {30} and {24, 25, 30, 50,
  // 60}; 1920x1080 likewise joins 5 and 15.
  const std::vector<CameraFormatInfo> expected{{1280, 720, {24, 25, 30, 50, 60}}, {1920, 1080, {5, 15}}};
  EXPECT_EQ(cameraFormatInfos(formats), expected);
}

TEST(CameraFormatShapes, SixteenByNineThenFourByThreeThenByDescendingRatio) {
  const std::vector<CameraFormatInfo> infos{
      {640, 480, {30}}, {1280, 720, {30}}, {1920, 1080, {30}}, {1080, 1920, {30}}, {1552, 1552, {30}}};
  // Two of the sizes are 16:9, yet the name appears once. After the two leading shapes the ratio
  // decides: 1:1 (1.0) comes before 9:16 (0.5625).
  EXPECT_EQ(cameraFormatShapes(infos), (std::vector<QString>{"16:9", "4:3", "1:1", "9:16"}));
  EXPECT_TRUE(cameraFormatShapes({}).empty());
  // Reduced names take part by their ratio.
  const std::vector<CameraFormatInfo> odd{{352, 288, {30}}, {3840, 1600, {30}}, {2560, 1080, {30}}};
  // With neither 16:9 nor 4:3 present only the ratio counts: 2.4, 2.33, 1.25.
  EXPECT_EQ(cameraFormatShapes(odd), (std::vector<QString>{"12:5", "21:9", "5:4"}));
}

TEST(CameraFormatsOfShape, OneSizePerLongSideClosestToTheShapeAscending) {
  const std::vector<CameraFormatInfo> infos{
      {1920, 1088, {30}}, {3840, 2160, {30}}, {1280, 720, {30}}, {1920, 1080, {60}}, {1920, 1084, {25}}, {640, 480, {30}}};
  // Three sizes share the long side 1920. Their deviations from 16:9 are about 0.74 % (1088), 0.37
  // % (1084) and 0 (1080), so 1080 wins although it is not first. It keeps its own rate 60; the
  // losers' rates 30 and 25 are not merged in.
  const std::vector<CameraFormatInfo> expected{{1280, 720, {30}}, {1920, 1080, {60}}, {3840, 2160, {30}}};
  EXPECT_EQ(cameraFormats(infos, QStringLiteral("16:9")), expected);
  // On equal deviation the earlier entry stays.
  const std::vector<CameraFormatInfo> twins{{1920, 1080, {30}}, {1920, 1080, {60}}};
  EXPECT_EQ(cameraFormats(twins, QStringLiteral("16:9")), (std::vector<CameraFormatInfo>{{1920, 1080, {30}}}));
  EXPECT_TRUE(cameraFormats(infos, QStringLiteral("1:1")).empty());
}

// The shape is settled first, then the long side among that shape's sizes, then the rate among
// that size's rates. Ties go upwards: 1600 is 320 away from both 1280 and 1920 and takes 1920, and
// 26 is 2 away from both 24 and 28 and takes 28.
TEST(ResolveCameraFormat, PicksShapeSizeAndRate) {
  const std::vector<CameraFormatInfo> sixteenNine{
      {640, 360, {30}}, {1280, 720, {30}}, {1920, 1080, {24, 25, 30}}, {3840, 2160, {30}}, {640, 480, {30}}};
  struct Case {
    const char* label;
    std::vector<CameraFormatInfo> infos;
    const char* shape;  // null: absent
    std::optional<int64_t> longSide;
    std::optional<int64_t> frameRate;
    std::optional<ResolvedCameraFormat> expected;
  };
  // The extreme cases guard the arithmetic. Cut to 32 bits, 2^32 + 640 would be 640 and pick the
  // smallest size, and 2^32 + 24 would be 24. Subtracting a positive size from the most negative
  // int64 overflows, so a plain difference cannot serve as the distance there.
  const std::vector<Case> cases{
      {"automatic: largest up to 1920 at 30", sixteenNine, nullptr, std::nullopt, std::nullopt, ResolvedCameraFormat{{1920, 1080, {24, 25, 30}}, 30}},
      {"automatic with only larger sizes: the smallest",
       {{3840, 2160, {30}}, {4096, 2304, {30}}},
       nullptr, std::nullopt, std::nullopt,
       ResolvedCameraFormat{{3840, 2160, {30}}, 30}},
      {"shape no longer offered falls back to the first shape",
       sixteenNine,
       "1:1", std::nullopt, std::nullopt,
       ResolvedCameraFormat{{1920, 1080, {24, 25, 30}}, 30}},
      {"stored shape offered", sixteenNine, "4:3", std::nullopt, std::nullopt,
       ResolvedCameraFormat{{640, 480, {30}}, 30}},
      {"long side nearer the smaller", sixteenNine, nullptr, 1500, std::nullopt,
       ResolvedCameraFormat{{1280, 720, {30}}, 30}},
      {"long side exactly half-way takes the larger", sixteenNine, nullptr, 1600, std::nullopt,
       ResolvedCameraFormat{{1920, 1080, {24, 25, 30}}, 30}},
      {"rate 27 among 25 and 30 picks 25",
       {{1920, 1080, {25, 30}}},
       nullptr, std::nullopt, 27,
       ResolvedCameraFormat{{1920, 1080, {25, 30}}, 25}},
      {"rate 26 between 24 and 28 picks the higher",
       {{1920, 1080, {24, 28}}},
       nullptr, std::nullopt, 26,
       ResolvedCameraFormat{{1920, 1080, {24, 28}}, 28}},
      {"empty rate list returns the stored rate",
       {{1920, 1080, {}}},
       nullptr, std::nullopt, 48,
       ResolvedCameraFormat{{1920, 1080, {}}, 48}},
      // Stored values beyond 32 bits must not wrap round to small ones.
      {"long side 2^32 + 640 takes the largest", sixteenNine, nullptr, (int64_t{1} << 32) + 640, std::nullopt,
       ResolvedCameraFormat{{3840, 2160, {30}}, 30}},
      {"most negative long side takes the smallest", sixteenNine, nullptr, std::numeric_limits<int64_t>::min(),
       std::nullopt, ResolvedCameraFormat{{640, 360, {30}}, 30}},
      {"rate 2^32 + 24 takes the highest",
       {{1920, 1080, {24, 25, 30}}},
       nullptr, std::nullopt, (int64_t{1} << 32) + 24,
       ResolvedCameraFormat{{1920, 1080, {24, 25, 30}}, 30}},
      {"no formats", {}, nullptr, std::nullopt, std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // A null shape must become an absent optional; passed through fromLatin1 it would be a present
    // but empty shape.
    const CameraFormatChoice choice{c.shape ? std::optional<QString>(QString::fromLatin1(c.shape)) : std::nullopt,
                                    c.longSide, c.frameRate};
    EXPECT_EQ(resolveCameraFormat(c.infos, choice), c.expected);
  }
}

TEST(FrameDurationOfFormat, RoundedMaximumUsesTheRangesOwnDurationOtherwiseOnePerRate) {
  const FrameDuration ntsc{1001, 30000};
  const FrameDuration sixty{1, 60};
  struct Case {
    const char* label;
    std::vector<FrameRateRange> ranges;
    int rate;
    std::optional<FrameDuration> expected;
  };
  const std::vector<Case> cases{
      {"30 to 30 gives its own duration", {range(30, 30, {1, 30})}, 30, FrameDuration{1, 30}},
      {"a range ending at 29.97 serves 30 with 1001/30000", {range(29.97, 29.97, ntsc)}, 30, ntsc},
      {"rate 60 in 1 to 60 is the range's minimum duration", {range(1, 60, sixty)}, 60, sixty},
      {"a rate strictly inside gets one frame per rate", {range(1, 60, sixty)}, 25, FrameDuration{1, 25}},
      {"a listed rate at the range's minimum is served", {range(24, 30, {1, 30})}, 24, FrameDuration{1, 24}},
      {"a rate below the range", {range(15, 60, sixty)}, 10, std::nullopt},
      {"a rate above the range", {range(15, 30, {1, 30})}, 50, std::nullopt},
      {"a later range serves", {range(5, 5, {1, 5}), range(15, 15, {1, 15})}, 15, FrameDuration{1, 15}},
      {"no range", {}, 30, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(frameDuration(format(1920, 1080, c.ranges), c.rate), c.expected);
  }
}

// The result holds the index in the list passed in. For 30, entry 0 has the size but runs only 5,
// entry 1 has another size, and entry 2 wins over entry 3, which could run 30 too. Sizes are not
// approximated: 1088 finds nothing.
TEST(MatchingDeviceFormat, FirstExactSizeThatRunsTheRate) {
  const std::vector<DeviceFormat> formats{
      format(1920, 1080, {range(5, 5, {1, 5})}),
      format(1280, 720, {range(30, 30, {1, 30})}),
      format(1920, 1080, {range(30, 30, {1, 30})}),
      format(1920, 1080, {range(1, 60, {1, 60})}),
  };
  EXPECT_EQ(matchingDeviceFormat(formats, 1920, 1080, 30), (MatchedDeviceFormat{2, {1, 30}}));
  EXPECT_EQ(matchingDeviceFormat(formats, 1920, 1080, 60), (MatchedDeviceFormat{3, {1, 60}}));
  EXPECT_EQ(matchingDeviceFormat(formats, 1920, 1080, 5), (MatchedDeviceFormat{0, {1, 5}}));
  EXPECT_EQ(matchingDeviceFormat(formats, 1920, 1088, 30), std::nullopt);
  EXPECT_EQ(matchingDeviceFormat(formats, 1280, 720, 60), std::nullopt);
}

TEST(MatchingDeviceFormat, EveryListedRateOfEverySizeIsRealisable) {
  // What the picker offers must be what a start can apply.
  const std::vector<DeviceFormat> formats{
      format(1920, 1080, {range(24, 30, {1, 30})}),
      format(1280, 720, {range(1, 29.97, {1001, 30000})}),
      format(640, 480, {range(7.5, 7.5, {2, 15}), range(15, 60, {1, 60})}),
  };
  // Rounded rates are the hard part: 29.97 is listed as 30 and 7.5 as 8, and both must still find
  // their range.
  for (const auto& info : cameraFormatInfos(formats)) {
    for (int rate : info.frameRates) {
      SCOPED_TRACE(testing::Message() << info.width << "x" << info.height << " at " << rate);
      EXPECT_TRUE(matchingDeviceFormat(formats, info.width, info.height, rate));
    }
  }
}

}  // namespace
}  // namespace qv
