// What the capture sources drop reaches the performance read-out's snapshot,
// beside what the outputs drop.

#include "EngineFixture.h"

#include "capture/CameraDevice.h"
#include "capture/CameraSource.h"
#include "capture/SourceDrops.h"
#include "imaging/Imaging.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace qv::test {
namespace {

// Sends two samples once started: a picture after four frames the driver lost,
// then a buffer without a picture.
class LosingCamera final : public CameraDevice {
 public:
  // The thread must be joined before its member is destroyed, since destroying a joinable
  // std::thread ends the program.
  ~LosingCamera() override { stopRunning(); }
  QString uniqueID() const override { return QStringLiteral("losing"); }
  QString localizedName() const override { return QStringLiteral("Losing"); }
  std::vector<DeviceFormat> formats() const override { return {format_}; }
  std::optional<DeviceFormat> activeFormat() const override { return format_; }
  std::optional<AppError> open() override { return std::nullopt; }
  bool lockForConfiguration() override { return true; }
  void unlockForConfiguration() override {}
  void setActiveFormat(const DeviceFormat&) override {}
  void setFrameDuration(FrameDuration) override {}
  void startRunning(std::function<void(CameraSample)> onSample) override {
    running_ = true;
    // Samples arrive on the camera's own thread, and the callback is moved into it so that it
    // outlives this call.
    thread_ = std::thread([onSample = std::move(onSample)] {
      CameraSample late;
      late.image = PixelBuffer::make(32, 18);
      fill(late.image, 0xFF808080u);
      late.framesLostBefore = 4;
      onSample(late);
      // The missing picture counts as one more drop, which makes 4 + 1 = 5.
      onSample(CameraSample{});
    });
  }
  void stopRunning() override {
    running_ = false;
    // Waits for both samples to be delivered. The joinable check lets the destructor call this
    // again after an earlier stop, or when the camera never started.
    if (thread_.joinable()) thread_.join();
  }
  bool isRunning() const override { return running_; }

 private:
  DeviceFormat format_{fourCC('B', 'G', 'R', 'A'), 32, 18, {{30, 30, {1, 30}}}};
  std::atomic<bool> running_{false};
  std::thread thread_;
};

class SourceDropsTest : public EngineTest {};

TEST_F(SourceDropsTest, WhatTheCameraDroppedIsPublishedWithThePerformanceUnderItsName) {
  auto camera = std::make_shared<LosingCamera>();
  auto engine = makeEngine([camera] { return std::vector<std::shared_ptr<CameraDevice>>{camera}; });
  StudioSettings s = engine->settings();
  s.showPerformanceHUD = true;
  engine->setSettings(s);
  // This first snapshot is taken before the camera is chosen, so the drops seen later can be put
  // down to its samples.
  clock_.advance(0.3);
  engine->renderTick();
  drainMainThread();
  EXPECT_TRUE(engine->performance().sourceDrops.empty()) << "nothing dropped yet";

  // Choosing the camera starts it.
  s.cameraID = camera->uniqueID();
  engine->setSettings(s);
  // The samples come in from another thread, so the tick has to wait until both are counted; an
  // earlier one could publish fewer than 5.
  ASSERT_TRUE(waitFor([&] { return droppedFrames(engine->capture().camera().dropCounts()) == 5; }));
  clock_.advance(0.3);
  engine->renderTick();
  drainMainThread();
  // Comparing the whole list also shows that no other source reported drops.
  EXPECT_EQ(engine->performance().sourceDrops, (std::vector<SourceDrops>{{CaptureSourceName::camera, 5}}));
}

}  // namespace
}  // namespace qv::test
