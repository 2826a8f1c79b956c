// The camera source's lifetime rules: `stop` and the destructor wait for
// callbacks in flight and end queued work quietly, callbacks change only while
// the camera is stopped, and every frame the source drops is counted.
#include "CameraClips.h"

#include "capture/CameraSource.h"
#include "capture/CaptureQueues.h"
#include "capture/FileCamera.h"
#include "imaging/Imaging.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <cstring>
#include <future>
#include <mutex>
#include <thread>

namespace qv {
namespace {

using namespace std::chrono_literals;
using Cameras = std::vector<std::shared_ptr<CameraDevice>>;

// A camera that sends a fixed run of samples, each once its gate opens, so a
// test can hand frames over exactly when the source is in the state it wants.
class StepCamera final : public CameraDevice {
 public:
  struct Step {
    CameraSample sample;
    std::function<bool()> gate;  // empty: send at once
  };

  ~StepCamera() override { stopRunning(); }

  QString uniqueID() const override { return QStringLiteral("step"); }
  QString localizedName() const override { return QStringLiteral("Step"); }
  std::vector<DeviceFormat> formats() const override { return {format_, hd_}; }
  std::optional<DeviceFormat> activeFormat() const override { return format_; }
  std::optional<AppError> open() override {
    note("open");
    return std::nullopt;
  }
  bool lockForConfiguration() override {
    note("lock");
    return true;
  }
  void unlockForConfiguration() override { note("unlock"); }
  void setActiveFormat(const DeviceFormat& format) override {
    note(QStringLiteral("format %1x%2").arg(format.width).arg(format.height));
  }
  void setFrameDuration(FrameDuration) override { note("duration"); }
  void startRunning(std::function<void(CameraSample)> onSample) override {
    note("start");
    running_ = true;
    thread_ = std::thread([this, onSample = std::move(onSample)] {
      for (const auto& step : steps) {
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (running_ && step.gate && !step.gate() && std::chrono::steady_clock::now() < deadline) {
          std::this_thread::sleep_for(1ms);
        }
        if (!running_) return;
        onSample(step.sample);
        sent += 1;
      }
    });
  }
  void stopRunning() override {
    running_ = false;
    if (thread_.joinable()) thread_.join();
  }
  bool isRunning() const override { return running_; }

  // Each call the source made, with the thread it made it on.
  std::vector<std::pair<QString, QString>> calls() {
    std::lock_guard lock(mutex_);
    return calls_;
  }

  std::vector<Step> steps;  // set before the start
  std::atomic<int> sent{0};

 private:
  void note(const QString& call) {
    std::lock_guard lock(mutex_);
    calls_.emplace_back(call, test::currentThreadName());
  }

  DeviceFormat format_{fourCC('B', 'G', 'R', 'A'), 32, 18, {{30, 30, {1, 30}}}};
  DeviceFormat hd_{fourCC('B', 'G', 'R', 'A'), 1920, 1080, {{30, 30, {1, 30}}}};
  std::mutex mutex_;
  std::vector<std::pair<QString, QString>> calls_;
  std::atomic<bool> running_{false};
  std::thread thread_;
};

PixelBuffer grey(int level) {
  PixelBuffer frame = PixelBuffer::make(32, 18);
  fill(frame, 0xFF000000u | uint32_t(level) * 0x010101u);
  return frame;
}

// A model that takes its time, so work is in flight when the source goes.
class SlowSegmenter final : public PersonSegmenter {
 public:
  std::optional<PixelBuffer> segment(const PixelBuffer&, CutoutQuality) override {
    started += 1;
    std::this_thread::sleep_for(100ms);
    finished += 1;
    return PixelBuffer::make(16, 9, PixelFormat::oneComponent8);
  }
  std::atomic<int> started{0};
  std::atomic<int> finished{0};
};

class CameraSourceLifecycleTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = new QTemporaryDir;
    clip_ = test::makeClip(*dir_, QStringLiteral("desk"), 160, 120, 30, 60, false);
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

QTemporaryDir* CameraSourceLifecycleTest::dir_ = nullptr;
QString CameraSourceLifecycleTest::clip_;

// The receiver's state here dies before the source: only `stop` keeps the
// callbacks away from it (AddressSanitizer sees any that still come).
TEST_F(CameraSourceLifecycleTest, StopWaitsForCallbacksInFlightAndNoneRunAfterIt) {
  CameraSource source(discovery(), std::make_shared<SlowSegmenter>(), nullptr);
  source.setSegmentationEnabled(true);
  source.setCutoutQuality(CutoutQuality::best);
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    std::mutex mutex;
    std::vector<int64_t> frames;
    std::atomic<int> inside{0};
    std::atomic<int> masks{0};
    source.setOnFrame([&](const CameraSample& sample, const PixelBuffer&) {
      inside += 1;
      std::this_thread::sleep_for(3ms);  // widen the window a stop falls into
      {
        std::lock_guard lock(mutex);
        frames.push_back(sample.timestampNs);
      }
      inside -= 1;
    });
    source.setOnMask([&](const CameraMask&) {
      inside += 1;
      masks += 1;
      inside -= 1;
    });
    ASSERT_EQ(test::startCamera(source, std::nullopt, {}), std::nullopt);
    ASSERT_TRUE(test::waitFor([&] {
      std::lock_guard lock(mutex);
      return frames.size() >= 6 && masks >= 1;
    }));
    source.stop();
    EXPECT_EQ(inside, 0);
    const auto seen = [&] {
      std::lock_guard lock(mutex);
      return frames.size();
    };
    const size_t atStop = seen();
    const int masksAtStop = masks;
    std::this_thread::sleep_for(150ms);  // longer than a mask takes: one in flight would have come
    EXPECT_EQ(seen(), atStop);
    EXPECT_EQ(masks, masksAtStop);
  }
}

TEST_F(CameraSourceLifecycleTest, TheDestructorWaitsForTheModelAndCallsNoOneAfterwards) {
  std::atomic<int> inside{0};
  std::atomic<int> masks{0};
  auto segmenter = std::make_shared<SlowSegmenter>();
  auto source = std::make_unique<CameraSource>(discovery(), segmenter, nullptr);
  source->setOnMask([&](const CameraMask&) {
    inside += 1;
    masks += 1;
    inside -= 1;
  });
  source->setSegmentationEnabled(true);
  source->setCutoutQuality(CutoutQuality::best);
  ASSERT_EQ(test::startCamera(*source, std::nullopt, {}), std::nullopt);
  ASSERT_TRUE(test::waitFor([&] { return masks >= 1 && segmenter->started > segmenter->finished; }));
  source.reset();
  // The model's run that was in flight has ended, and its mask was not handed out.
  EXPECT_EQ(segmenter->started, segmenter->finished);
  EXPECT_EQ(inside, 0);
  const int atEnd = masks;
  std::this_thread::sleep_for(150ms);
  EXPECT_EQ(masks, atEnd);
}

TEST_F(CameraSourceLifecycleTest, CallbacksChangeOnlyWhileTheCameraIsStopped) {
  std::atomic<int> first{0};
  std::atomic<int> second{0};
  CameraSource source(discovery(), nullptr, nullptr);
  source.setOnFrame([&](const CameraSample&, const PixelBuffer&) { first += 1; });
  ASSERT_EQ(test::startCamera(source, std::nullopt, {}), std::nullopt);
  ASSERT_TRUE(test::waitFor([&] { return first >= 2; }));

  // While it runs, a new callback is refused: the old one keeps the frames.
  source.setOnFrame([&](const CameraSample&, const PixelBuffer&) { second += 1; });
  const int before = first;
  ASSERT_TRUE(test::waitFor([&] { return first >= before + 3; }));
  EXPECT_EQ(second, 0);

  source.stop();
  source.setOnFrame([&](const CameraSample&, const PixelBuffer&) { second += 1; });
  const int atStop = first;
  ASSERT_EQ(test::startCamera(source, std::nullopt, {}), std::nullopt);
  ASSERT_TRUE(test::waitFor([&] { return second >= 2; }));
  EXPECT_EQ(first, atStop);
}

// The engine discovers off the main thread; the start only opens the camera
// there and configures and runs it on the capture queue.
TEST(CameraSourceStart, OnlyTheOpenRunsOnTheCallingThread) {
  auto camera = std::make_shared<StepCamera>();
  std::atomic<int> discoveries{0};
  CameraSource source(
      [&] {
        discoveries += 1;
        return Cameras{camera};
      },
      nullptr, nullptr);
  const CameraList cameras = std::async(std::launch::async, [&] { return source.discoverCameras(); }).get();
  ASSERT_EQ(discoveries, 1);
  ASSERT_EQ(source.start(std::nullopt, {}, cameras), std::nullopt);
  // It describes the new camera on return, from the discovery's records.
  EXPECT_EQ(source.currentDeviceID(), QStringLiteral("step"));
  EXPECT_EQ(source.formats(), (std::vector<CameraFormatInfo>{{32, 18, {30}}, {1920, 1080, {30}}}));
  EXPECT_EQ(discoveries, 1);
  ASSERT_TRUE(test::waitFor([&] { return !camera->calls().empty() && camera->calls().back().first == "start"; }));
  source.stop();

  const QString here = test::currentThreadName();
  const QString captureQueue = test::queueThreadName(captureQueues::camera);
  using Calls = std::vector<std::pair<QString, QString>>;
  // Without a chosen format the 1920x1080 preset applies before the capture starts.
  EXPECT_EQ(camera->calls(), (Calls{{"open", here},
                                    {"lock", captureQueue},
                                    {"format 1920x1080", captureQueue},
                                    {"unlock", captureQueue},
                                    {"start", captureQueue}}));
}

TEST(CameraSourceDrops, EveryFrameTheSourceDropsIsCounted) {
  auto camera = std::make_shared<StepCamera>();
  std::atomic<int> frames{0};
  std::mutex gateMutex;
  std::condition_variable gateWake;
  bool held = false;     // the capture queue is inside onFrame, held there
  bool released = true;  // onFrame may return
  std::vector<int> levels;
  CameraSource source([&] { return Cameras{camera}; }, nullptr, nullptr);
  source.setOnFrame([&](const CameraSample&, const PixelBuffer& frame) {
    std::unique_lock lock(gateMutex);
    levels.push_back(frame.row(0)[0]);
    frames += 1;
    held = true;
    gateWake.wait(lock, [&] { return released; });
    held = false;
  });
  const auto handled = [&](int n) {
    return [&, n] {
      const auto drops = source.dropCounts();
      return frames + drops.framesRefused + drops.framesLate == n;
    };
  };
  const auto heldInFrame = [&] {
    std::lock_guard lock(gateMutex);
    return held;
  };
  // Level 0 is a corrupt buffer without a picture.
  const auto step = [&](int level, std::function<bool()> gate, uint32_t lostBefore = 0) {
    CameraSample sample;
    if (level > 0) sample.image = grey(level);
    sample.framesLostBefore = lostBefore;
    camera->steps.push_back({std::move(sample), std::move(gate)});
  };
  step(10, {});
  step(0, handled(1));  // refused
  step(20, handled(2));
  step(40, handled(3), 3);  // the driver lost three frames before this one
  // Held inside onFrame for the next frame, three more arrive: one waits its
  // turn on the capture queue, two find it taken and are dropped as late.
  step(50, [&] {
    if (!handled(4)()) return false;
    std::lock_guard lock(gateMutex);
    released = false;
    return true;
  });
  step(60, heldInFrame);
  step(70, {});
  step(80, {});
  const auto release = [&] {
    {
      std::lock_guard lock(gateMutex);
      released = true;
    }
    gateWake.notify_all();
  };
  // A failed assertion below still lets the held frame go before the source stops.
  const std::shared_ptr<void> releaseOnExit(nullptr, [&](void*) { release(); });
  ASSERT_EQ(test::startCamera(source, std::nullopt, {}), std::nullopt);
  ASSERT_TRUE(test::waitFor([&] { return camera->sent == int(camera->steps.size()); }));
  release();
  ASSERT_TRUE(test::waitFor(handled(int(camera->steps.size()))));
  source.stop();

  CameraDropCounts expected;
  expected.framesLostByDevice = 3;
  expected.framesRefused = 1;
  expected.framesLate = 2;
  EXPECT_EQ(source.dropCounts(), expected);
  EXPECT_EQ(levels, (std::vector<int>{10, 20, 40, 50, 60}));
}

}  // namespace
}  // namespace qv
