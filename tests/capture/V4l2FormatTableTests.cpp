// The recorded enumerations of real cameras, through the same conversion the
// live devices use, down to the format a start would pick.
#include "V4l2Fixtures.h"

#include "capture/CameraFormats.h"
#include "capture/V4l2FormatTable.h"

#include <linux/videodev2.h>

#include <gtest/gtest.h>

namespace qv {
namespace {

const std::vector<int> uvcLadder{5, 8, 10, 15, 20, 24, 30};  // 1/30 … 2/15 (7.5 rounds up), 1/5

TEST(V4l2FormatTable, WebcamC920ListsDecodableFormatsOnly) {
  const auto formats = deviceFormats(test::loadFormatTable(QStringLiteral("webcam-c920")));
  ASSERT_EQ(formats.size(), 19u + 17u);  // YUYV and MJPG sizes; the H.264 stream is not offered
  EXPECT_TRUE(std::none_of(formats.begin(), formats.end(), [](const auto& f) { return f.pixelFormat == V4L2_PIX_FMT_H264; }));
  // The driver's order is kept: YUYV first, then Motion-JPEG.
  EXPECT_EQ(formats.front().pixelFormat, V4L2_PIX_FMT_YUYV);
  EXPECT_EQ(formats.back().pixelFormat, V4L2_PIX_FMT_MJPEG);
  // A discrete interval is a range of one rate with its own duration.
  const FrameRateRange slowest{7.5, 7.5, {2, 15}};
  EXPECT_EQ(formats.front().frameRateRanges.at(5), slowest);
}

TEST(V4l2FormatTable, WebcamC920FormatInfosShapesAndPicks) {
  const auto formats = deviceFormats(test::loadFormatTable(QStringLiteral("webcam-c920")));
  const auto infos = cameraFormatInfos(formats);
  ASSERT_EQ(infos.size(), 19u);  // each size once, in its first format's order
  EXPECT_EQ(infos.front(), (CameraFormatInfo{640, 480, uvcLadder}));
  // 1920x1080 runs at 5 in YUYV and up to 30 in MJPG: the rates merge.
  EXPECT_EQ(infos.at(16), (CameraFormatInfo{1920, 1080, uvcLadder}));
  EXPECT_EQ(infos.at(17), (CameraFormatInfo{2304, 1296, {2}}));

  EXPECT_EQ(cameraFormatShapes(infos), (std::vector<QString>{"16:9", "4:3", "3:2", "5:4"}));
  std::vector<int> longSides;
  for (const auto& f : cameraFormats(infos, QStringLiteral("16:9"))) longSides.push_back(f.longSide());
  EXPECT_EQ(longSides, (std::vector<int>{160, 320, 432, 640, 800, 864, 1024, 1280, 1600, 1920, 2304}));

  struct Case {
    const char* label;
    CameraFormatChoice choice;
    int width, height, rate;
    size_t formatIndex;  // into the device formats
    FrameDuration duration;
  };
  const std::vector<Case> cases{
      // 1080p at 30 exists only as Motion-JPEG (the 17th MJPG size).
      {"automatic", {}, 1920, 1080, 30, 19 + 16, {1, 30}},
      {"4:3 near 1000 at 27: 960x720, 24 and 30 tie, the higher wins",
       {QStringLiteral("4:3"), 1000, 27}, 960, 720, 30, 19 + 12, {1, 30}},
      {"7.5 fps is offered as 8 and keeps its own 2/15 s", {QStringLiteral("4:3"), 640, 8}, 640, 480, 8, 0, {2, 15}},
      {"3:2 only at 2 fps", {QStringLiteral("3:2"), std::nullopt, std::nullopt}, 2304, 1536, 2, 18, {1, 2}},
      {"a shape it lacks falls back to 16:9", {QStringLiteral("21:9"), 1100, 60}, 1024, 576, 30, 19 + 13, {1, 30}},
      {"exactly between 1024 and 1280; 15 fps at 720p only in MJPG", {std::nullopt, 1152, 15}, 1280, 720, 15, 19 + 14, {1, 15}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    const auto resolved = resolveCameraFormat(infos, c.choice);
    ASSERT_TRUE(resolved);
    EXPECT_EQ(resolved->format.width, c.width);
    EXPECT_EQ(resolved->format.height, c.height);
    EXPECT_EQ(resolved->frameRate, c.rate);
    EXPECT_EQ(matchingDeviceFormat(formats, c.width, c.height, c.rate), (MatchedDeviceFormat{c.formatIndex, c.duration}));
  }
}

TEST(V4l2FormatTable, LaptopWebcamSkipsEmulatedFormatsAndKeepsNtscDurations) {
  const auto formats = deviceFormats(test::loadFormatTable(QStringLiteral("webcam-laptop")));
  ASSERT_EQ(formats.size(), 9u + 9u);  // the converted RGB3/BGR3 copies from libv4l2 are left out
  const auto infos = cameraFormatInfos(formats);
  // No 1920x1080: it appeared only among the emulated formats.
  EXPECT_TRUE(std::none_of(infos.begin(), infos.end(), [](const auto& i) { return i.width == 1920; }));
  EXPECT_EQ(infos.front(), (CameraFormatInfo{1280, 720, {10, 15, 30}}));
  EXPECT_EQ(cameraFormatShapes(infos), (std::vector<QString>{"16:9", "4:3"}));

  const auto automatic = resolveCameraFormat(infos, {});
  ASSERT_TRUE(automatic);
  EXPECT_EQ(automatic->format.longSide(), 1280);
  EXPECT_EQ(automatic->frameRate, 30);
  // 333333/10000000 s rounds to 30 and is used as is, not replaced by 1/30.
  EXPECT_EQ(matchingDeviceFormat(formats, 1280, 720, 30), (MatchedDeviceFormat{0, {333333, 10000000}}));
  // 10 fps at 720p only in YUYV, after all the MJPG formats.
  EXPECT_EQ(matchingDeviceFormat(formats, 1280, 720, 10), (MatchedDeviceFormat{17, {1000000, 10000000}}));
  // 848x480 and 424x240 are named 16:9 (within 2.5 %).
  const auto sixteenNine = cameraFormats(infos, QStringLiteral("16:9"));
  std::vector<int> widths;
  for (const auto& f : sixteenNine) widths.push_back(f.width);
  EXPECT_EQ(widths, (std::vector<int>{320, 424, 640, 848, 960, 1280}));
}

TEST(V4l2FormatTable, CaptureCardSpansOfferStandardRatesAndBadAnswersAreDropped) {
  const auto formats = deviceFormats(test::loadFormatTable(QStringLiteral("capture-card")));
  ASSERT_EQ(formats.size(), 3u);
  EXPECT_EQ(formats[0].frameRateRanges, (std::vector<FrameRateRange>{{1, 60, {1, 60}}}));
  // A zero interval in the answer is skipped, the valid one kept.
  EXPECT_EQ(formats[2].frameRateRanges, (std::vector<FrameRateRange>{{25, 25, {1, 25}}}));
  const auto infos = cameraFormatInfos(formats);
  EXPECT_EQ(infos, (std::vector<CameraFormatInfo>{{1920, 1080, {24, 25, 30, 50, 60}},
                                                  {1280, 720, {24, 25, 30, 50, 60}},
                                                  {720, 576, {25}}}));
  EXPECT_EQ(frameDuration(formats[0], 60), (FrameDuration{1, 60}));
  EXPECT_EQ(frameDuration(formats[0], 30), (FrameDuration{1, 30}));
  EXPECT_EQ(frameDuration(formats[1], 8), std::nullopt);  // below the span's 10
  EXPECT_EQ(cameraFormatShape(720, 576), QStringLiteral("5:4"));
}

TEST(V4l2FormatTable, StepwiseSizesExpandToCommonSizesInRangeAndTheLargest) {
  struct Case {
    const char* label;
    uint32_t minW, maxW, stepW, minH, maxH, stepH;
    std::vector<std::pair<uint32_t, uint32_t>> sizes;
  };
  const std::vector<Case> cases{
      {"wide span, step 8", 160, 1920, 8, 120, 1080, 8,
       {{320, 240}, {640, 360}, {640, 480}, {800, 600}, {1024, 576}, {1280, 720}, {1280, 960}, {1920, 1080}}},
      {"step 100 admits only aligned sizes plus the largest", 200, 1400, 100, 100, 1000, 20,
       {{800, 600}, {1400, 1000}}},
      {"a range below every common size", 16, 64, 1, 16, 64, 1, {{64, 64}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    std::vector<std::pair<uint32_t, uint32_t>> sizes;
    for (const auto& s : expandedFrameSizes(c.minW, c.maxW, c.stepW, c.minH, c.maxH, c.stepH)) {
      sizes.emplace_back(s.width, s.height);
      EXPECT_TRUE(s.intervals.empty());
    }
    EXPECT_EQ(sizes, c.sizes);
  }
}

}  // namespace
}  // namespace qv
