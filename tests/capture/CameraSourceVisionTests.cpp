// Person masks at the three qualities (stamped with their frame's time, smoothed,
// the smoothers emptied when segmentation goes off), face reports every fifth
// frame (a failed search reports nothing), with small stand-ins for the models
// that record where and how they were asked.
#include "CameraClips.h"

#include "capture/CameraSource.h"
#include "capture/CaptureQueues.h"
#include "capture/FileCamera.h"
#include "imaging/MaskSmoother.h"
#include "platform/HostClock.h"

#include <gtest/gtest.h>

#include <cstring>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace qv {
namespace {

using namespace std::chrono_literals;
using Cameras = std::vector<std::shared_ptr<CameraDevice>>;

// Masks pixels brighter than mid-grey; notes each call's quality and thread.
class LumaSegmenter final : public PersonSegmenter {
 public:
  std::optional<PixelBuffer> segment(const PixelBuffer& frame, CutoutQuality quality) override {
    PixelBuffer mask = PixelBuffer::make(frame.width(), frame.height(), PixelFormat::oneComponent8);
    for (int y = 0; y < frame.height(); ++y) {
      for (int x = 0; x < frame.width(); ++x) mask.row(y)[x] = frame.row(y)[4 * x + 1] > 127 ? 255 : 0;
    }
    std::lock_guard lock(mutex);
    calls.emplace_back(quality, test::currentThreadName());
    return mask;
  }
  std::mutex mutex;
  std::vector<std::pair<CutoutQuality, QString>> calls;
};

// Flat masks whose values the test scripts: the values of `script` in call order,
// then `rest`; notes the value of each call. A value below 0 gives no mask.
class ScriptedSegmenter final : public PersonSegmenter {
 public:
  std::optional<PixelBuffer> segment(const PixelBuffer&, CutoutQuality) override {
    if (delay.count() > 0) std::this_thread::sleep_for(delay);
    std::lock_guard lock(mutex);
    const int value = calls < script.size() ? script[calls] : rest;
    calls += 1;
    values.push_back(value);
    if (value < 0) return std::nullopt;
    PixelBuffer mask = PixelBuffer::make(16, 9, PixelFormat::oneComponent8);
    for (int y = 0; y < 9; ++y) std::memset(mask.row(y), value, 16);
    return mask;
  }
  std::vector<int> taken() {
    std::lock_guard lock(mutex);
    return values;
  }

  std::mutex mutex;
  std::vector<int> script;
  int rest = 0;
  size_t calls = 0;
  std::vector<int> values;
  std::chrono::milliseconds delay{0};
};

// Reports one face at a fixed place in the picture; notes which frames it saw.
class FixedFaceDetector final : public FaceDetector {
 public:
  std::optional<Rect> detect(const PixelBuffer& frame) override {
    std::lock_guard lock(mutex);
    frames.push_back(frame);
    return Rect{32, 24, 64, 48};
  }
  std::mutex mutex;
  std::vector<PixelBuffer> frames;
};

// Call after call: a face, no face, a failure, and again.
class FlakyFaceDetector final : public FaceDetector {
 public:
  std::optional<Rect> detect(const PixelBuffer&) override {
    std::lock_guard lock(mutex);
    const int turn = calls++ % 3;
    if (turn == 2) {
      failures += 1;
      throw std::runtime_error("the model could not run");
    }
    results.push_back(turn == 0 ? std::optional(Rect{0, 0, 32, 24}) : std::nullopt);
    return results.back();
  }
  std::mutex mutex;
  int calls = 0;
  int failures = 0;
  std::vector<std::optional<Rect>> results;  // of the calls that did not fail
};

class CameraSourceVisionTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = new QTemporaryDir;
    clip_ = test::makeClip(*dir_, QStringLiteral("desk"), 320, 240, 30, 60, false);
  }
  static void TearDownTestSuite() { delete dir_; }
  void SetUp() override { ASSERT_FALSE(clip_.isEmpty()) << "ffmpeg could not make the clip"; }

  CameraDiscovery discovery() const {
    return [clip = clip_] {
      return Cameras{std::make_shared<FileCamera>(QStringLiteral("file:desk"), QStringLiteral("Desk"), clip)};
    };
  }

  static QTemporaryDir* dir_;
  static QString clip_;
};

QTemporaryDir* CameraSourceVisionTest::dir_ = nullptr;
QString CameraSourceVisionTest::clip_;

TEST_F(CameraSourceVisionTest, MasksRunOnTheQueueOfTheirQualityStampedWithTheirFramesTime) {
  struct Case {
    const char* label;
    bool enabled;
    CutoutQuality quality;
    bool withModel;
    std::optional<CutoutQuality> asked;  // the quality the model is asked for; none: never asked
    QString queue;                       // where the masks arrive
  };
  const std::vector<Case> cases{
      {"fast: live path", true, CutoutQuality::fast, true, CutoutQuality::fast, captureQueues::camera},
      {"balanced: live path", true, CutoutQuality::balanced, true, CutoutQuality::balanced, captureQueues::camera},
      {"best: accurate path", true, CutoutQuality::best, true, CutoutQuality::best, captureQueues::cameraMask},
      {"switched off", false, CutoutQuality::balanced, true, std::nullopt, {}},
      {"no model installed", true, CutoutQuality::balanced, false, std::nullopt, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // What the callbacks write to lives longer than the source.
    std::mutex mutex;
    std::vector<std::pair<QString, int64_t>> log;  // ("mask <thread>" / "frame", time)
    std::atomic<int> frames{0};
    auto segmenter = std::make_shared<LumaSegmenter>();
    CameraSource source(discovery(), c.withModel ? segmenter : nullptr, nullptr);
    source.setOnMask([&](const CameraMask& mask) {
      EXPECT_EQ(mask.image.format(), PixelFormat::oneComponent8);
      std::lock_guard lock(mutex);
      log.emplace_back(QStringLiteral("mask ") + test::currentThreadName(), mask.frameTimeNs);
    });
    source.setOnFrame([&](const CameraSample& sample, const PixelBuffer&) {
      EXPECT_LE(sample.timestampNs, hostTimeNanos());  // the host clock, not some other
      std::lock_guard lock(mutex);
      log.emplace_back(QStringLiteral("frame"), sample.timestampNs);
      frames += 1;
    });
    source.setSegmentationEnabled(c.enabled);
    source.setCutoutQuality(c.quality);
    ASSERT_EQ(test::startCamera(source, std::nullopt, {}), std::nullopt);
    ASSERT_TRUE(test::waitFor([&] { return frames >= 8; }));
    source.stop();

    std::lock_guard lock(mutex);
    const auto isMask = [](const auto& e) { return e.first.startsWith("mask"); };
    const auto masks = std::count_if(log.begin(), log.end(), isMask);
    if (!c.asked) {
      EXPECT_EQ(masks, 0);
      EXPECT_TRUE(segmenter->calls.empty());
      continue;
    }
    EXPECT_GT(masks, 0);
    std::vector<int64_t> frameTimes;
    for (size_t i = 0; i < log.size(); ++i) {
      if (!isMask(log[i])) {
        frameTimes.push_back(log[i].second);
        continue;
      }
      EXPECT_EQ(log[i].first, QStringLiteral("mask ") + test::queueThreadName(c.queue));
      if (c.queue == captureQueues::camera) {
        // The live mask is handed over just before its own frame.
        ASSERT_LT(i + 1, log.size());
        EXPECT_EQ(log[i + 1], std::make_pair(QStringLiteral("frame"), log[i].second));
      } else {
        // The accurate mask follows the frame it was made from.
        EXPECT_NE(std::find(frameTimes.begin(), frameTimes.end(), log[i].second), frameTimes.end());
      }
    }
    std::lock_guard calls(segmenter->mutex);
    for (const auto& [quality, thread] : segmenter->calls) {
      EXPECT_EQ(quality, *c.asked);
      EXPECT_EQ(thread, test::queueThreadName(c.queue));
    }
  }
}

// Both paths smooth on their own queue, blend as the smoother does, and start
// afresh after segmentation was switched off and on.
TEST_F(CameraSourceVisionTest, MasksAreSmoothedAndSwitchingOffEmptiesTheSmoother) {
  for (const CutoutQuality quality : {CutoutQuality::balanced, CutoutQuality::best}) {
    SCOPED_TRACE(int(quality));
    std::mutex mutex;
    std::vector<std::pair<int, int64_t>> delivered;  // (first byte, frame time) of every mask, in order
    std::atomic<int> frames{0};
    auto segmenter = std::make_shared<ScriptedSegmenter>();
    segmenter->script = {200, 200, 190, 0};
    segmenter->rest = 0;
    CameraSource source(discovery(), segmenter, nullptr);
    source.setOnMask([&](const CameraMask& mask) {
      std::lock_guard lock(mutex);
      delivered.emplace_back(mask.image.row(0)[0], mask.frameTimeNs);
    });
    source.setOnFrame([&](const CameraSample&, const PixelBuffer&) { frames += 1; });
    source.setCutoutQuality(quality);
    source.setSegmentationEnabled(true);
    ASSERT_EQ(test::startCamera(source, std::nullopt, {}), std::nullopt);
    const auto masksSeen = [&] {
      std::lock_guard lock(mutex);
      return delivered.size();
    };
    ASSERT_TRUE(test::waitFor([&] { return masksSeen() >= 5; }));

    // Masks of frames taken after this were made after both smoothers were emptied.
    const int64_t switchedOff = hostTimeNanos();
    source.setSegmentationEnabled(false);
    // Three frames later no frame is in flight that still saw it on.
    const int off = frames;
    ASSERT_TRUE(test::waitFor([&] { return frames >= off + 3; }));
    const size_t beforeOn = masksSeen();
    {
      std::lock_guard lock(segmenter->mutex);
      segmenter->rest = 90;
    }
    source.setSegmentationEnabled(true);
    ASSERT_TRUE(test::waitFor([&] { return masksSeen() >= beforeOn + 2; }));
    source.stop();

    std::lock_guard lock(mutex);
    std::vector<int> values;
    for (const auto& d : delivered) values.push_back(d.first);
    // 200 stays 200; 190 after 200 is (3 x 190 + 5 x 200) / 8 = 196; 0 after 196
    // is followed fast: (7 x 0 + 196) / 8 = 24.
    ASSERT_GE(values.size(), 4u);
    EXPECT_EQ(std::vector<int>(values.begin(), values.begin() + 4), (std::vector<int>{200, 200, 196, 24}));
    // The first mask after switching on again is not blended with the stale 0.
    const auto fresh = std::find_if(delivered.begin(), delivered.end(),
                                    [&](const auto& d) { return d.second > switchedOff; });
    ASSERT_NE(fresh, delivered.end());
    const size_t k = size_t(fresh - delivered.begin());
    EXPECT_EQ(values[k], 90);
    // Every other mask is the blend of its raw value with the one before.
    const auto raw = segmenter->taken();
    ASSERT_EQ(raw.size(), values.size());
    for (size_t i = 1; i < values.size(); ++i) {
      const int expected = i == k ? raw[i] : MaskSmoother::smoothedValue(uint8_t(raw[i]), uint8_t(values[i - 1]));
      EXPECT_EQ(values[i], expected) << "mask " << i;
    }
  }
}

TEST_F(CameraSourceVisionTest, EveryMaskThatIsNotMadeIsCounted) {
  struct Case {
    const char* label;
    CutoutQuality quality;
    std::chrono::milliseconds modelTime;
    bool expectSkips;
  };
  const std::vector<Case> cases{
      {"balanced: every frame is asked", CutoutQuality::balanced, 0ms, false},
      {"best with a slow model: frames go without", CutoutQuality::best, 40ms, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    std::atomic<int> frames{0};
    std::atomic<int> masks{0};
    auto segmenter = std::make_shared<ScriptedSegmenter>();
    segmenter->script = {128, -1, 128, -1, -1};  // -1: the model gives nothing
    segmenter->rest = 128;
    segmenter->delay = c.modelTime;
    CameraSource source(discovery(), segmenter, nullptr);
    source.setOnMask([&](const CameraMask&) { masks += 1; });
    source.setOnFrame([&](const CameraSample&, const PixelBuffer&) { frames += 1; });
    source.setCutoutQuality(c.quality);
    source.setSegmentationEnabled(true);
    ASSERT_EQ(test::startCamera(source, std::nullopt, {}), std::nullopt);
    ASSERT_TRUE(test::waitFor([&] { return masks >= 4; }));
    source.stop();

    const CameraDropCounts drops = source.dropCounts();
    const auto raw = segmenter->taken();
    EXPECT_EQ(drops.masksFailed, 3);
    EXPECT_EQ(masks, int(raw.size()) - 3);
    // Each frame either asked the model or is counted as skipped.
    EXPECT_EQ(frames, int(raw.size() + drops.masksSkipped));
    EXPECT_EQ(drops.masksSkipped > 0, c.expectSkips);
  }
}

TEST_F(CameraSourceVisionTest, FacesAreSoughtOnEveryFifthFrameAndReportedNormalisedFromTheBottom) {
  std::mutex mutex;
  std::vector<PixelBuffer> frames;
  std::vector<std::pair<std::optional<Rect>, QString>> faces;
  auto detector = std::make_shared<FixedFaceDetector>();
  CameraSource source(discovery(), nullptr, detector);
  source.setOnFrame([&](const CameraSample&, const PixelBuffer& frame) {
    std::lock_guard lock(mutex);
    frames.push_back(frame);
  });
  source.setOnFace([&](std::optional<Rect> face) {
    std::lock_guard lock(mutex);
    faces.emplace_back(face, test::currentThreadName());
  });
  source.setFaceTrackingEnabled(true);
  ASSERT_EQ(test::startCamera(source, std::nullopt, {}), std::nullopt);
  ASSERT_TRUE(test::waitFor([&] {
    std::lock_guard lock(mutex);
    return faces.size() >= 3;
  }));
  source.stop();

  std::lock_guard lock(mutex);
  for (const auto& [face, thread] : faces) {
    EXPECT_EQ(thread, test::queueThreadName(captureQueues::cameraFace));
    // (32, 24, 64, 48) from the top of a 320x240 picture is y = 240 - 72 from the bottom.
    EXPECT_EQ(face, (Rect{0.1, 0.7, 0.2, 0.2}));
  }
  std::lock_guard seen(detector->mutex);
  for (const auto& asked : detector->frames) {
    const auto at = std::find(frames.begin(), frames.end(), asked);
    ASSERT_NE(at, frames.end());
    const auto number = at - frames.begin() + 1;  // frames count from 1
    EXPECT_EQ(number % 5, 0) << "frame " << number;
  }
}

TEST_F(CameraSourceVisionTest, AFailedFaceSearchReportsNothingWhileNoFaceReportsNone) {
  std::mutex mutex;
  std::vector<std::optional<Rect>> reported;
  auto detector = std::make_shared<FlakyFaceDetector>();
  CameraSource source(discovery(), nullptr, detector);
  source.setOnFace([&](std::optional<Rect> face) {
    std::lock_guard lock(mutex);
    reported.push_back(face);
  });
  source.setFaceTrackingEnabled(true);
  ASSERT_EQ(test::startCamera(source, std::nullopt, {}), std::nullopt);
  ASSERT_TRUE(test::waitFor([&] {
    std::lock_guard lock(detector->mutex);
    return detector->calls >= 6;
  }));
  source.stop();

  std::lock_guard lock(mutex);
  std::lock_guard calls(detector->mutex);
  ASSERT_GE(detector->failures, 2);
  EXPECT_EQ(reported.size(), detector->results.size());
  ASSERT_EQ(reported.size(), size_t(detector->calls - detector->failures));
  for (size_t i = 0; i < reported.size(); ++i) {
    EXPECT_EQ(reported[i].has_value(), detector->results[i].has_value()) << "report " << i;
  }
  EXPECT_EQ(source.dropCounts().facesFailed, detector->failures);
}

}  // namespace
}  // namespace qv
