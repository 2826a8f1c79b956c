// Person masks at the three qualities and face reports every fifth frame, with
// small stand-ins for the models that record where and how they were asked.
#include "CameraClips.h"

#include "capture/CameraSource.h"
#include "capture/CaptureQueues.h"
#include "capture/FileCamera.h"

#include <gtest/gtest.h>

#include <mutex>

namespace qv {
namespace {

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

TEST_F(CameraSourceVisionTest, MasksRunOnTheQueueOfTheirQuality) {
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
    auto segmenter = std::make_shared<LumaSegmenter>();
    CameraSource source(discovery(), c.withModel ? segmenter : nullptr, nullptr);
    std::mutex mutex;
    std::vector<QString> log;  // "mask <thread>" / "frame"
    source.setOnMask([&](const PixelBuffer& mask) {
      EXPECT_EQ(mask.format(), PixelFormat::oneComponent8);
      std::lock_guard lock(mutex);
      log.push_back(QStringLiteral("mask ") + test::currentThreadName());
    });
    std::atomic<int> frames{0};
    source.setOnFrame([&](const CameraSample&, const PixelBuffer&) {
      std::lock_guard lock(mutex);
      log.push_back(QStringLiteral("frame"));
      frames += 1;
    });
    source.setSegmentationEnabled(c.enabled);
    source.setCutoutQuality(c.quality);
    ASSERT_EQ(source.start(std::nullopt, {}), std::nullopt);
    ASSERT_TRUE(test::waitFor([&] { return frames >= 8; }));

    std::lock_guard lock(mutex);
    const auto masks = std::count_if(log.begin(), log.end(), [](const QString& e) { return e.startsWith("mask"); });
    if (!c.asked) {
      EXPECT_EQ(masks, 0);
      EXPECT_TRUE(segmenter->calls.empty());
      continue;
    }
    EXPECT_GT(masks, 0);
    for (const auto& e : log) {
      if (e.startsWith("mask")) {
        EXPECT_EQ(e, QStringLiteral("mask ") + test::queueThreadName(c.queue));
      }
    }
    std::lock_guard calls(segmenter->mutex);
    for (const auto& [quality, thread] : segmenter->calls) {
      EXPECT_EQ(quality, *c.asked);
      EXPECT_EQ(thread, test::queueThreadName(c.queue));
    }
    if (c.queue == captureQueues::camera) {
      // The live mask is handed over before its frame.
      EXPECT_TRUE(log.front().startsWith("mask"));
      EXPECT_GE(masks, static_cast<long>(std::count(log.begin(), log.end(), QStringLiteral("frame"))));
    }
  }
}

TEST_F(CameraSourceVisionTest, FacesAreSoughtOnEveryFifthFrameAndReportedNormalisedFromTheBottom) {
  auto detector = std::make_shared<FixedFaceDetector>();
  CameraSource source(discovery(), nullptr, detector);
  std::mutex mutex;
  std::vector<PixelBuffer> frames;
  std::vector<std::pair<std::optional<Rect>, QString>> faces;
  source.setOnFrame([&](const CameraSample&, const PixelBuffer& frame) {
    std::lock_guard lock(mutex);
    frames.push_back(frame);
  });
  source.setOnFace([&](std::optional<Rect> face) {
    std::lock_guard lock(mutex);
    faces.emplace_back(face, test::currentThreadName());
  });
  source.setFaceTrackingEnabled(true);
  ASSERT_EQ(source.start(std::nullopt, {}), std::nullopt);
  ASSERT_TRUE(test::waitFor([&] {
    std::lock_guard lock(mutex);
    return faces.size() >= 3;
  }));
  source.setFaceTrackingEnabled(false);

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

}  // namespace
}  // namespace qv
