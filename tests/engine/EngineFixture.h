#pragma once
// What the engine tests share: an engine on a private user-defaults file, a
// clock the test moves by hand, a render timer that never fires unless asked,
// file-backed cameras and an output that keeps what it was given.

#include "engine/StudioEngine.h"
#include "outputs/CameraExtensionManager.h"
#include "outputs/ProgramOutput.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace qv::test {

// A clock the test sets; read from any thread.
struct ManualClock {
  std::atomic<int64_t> nanos{100'000'000'000};  // 100 s, so the first tick may publish
  void setSeconds(double s) { nanos = int64_t(s * 1e9); }
  void advance(double s) { nanos += int64_t(s * 1e9); }
};

// A timer clock whose waits end only when cancelled: the render timer never fires.
class HeldTimerClock : public TimerClock {
 public:
  int64_t nowNanos() override { return 0; }
  bool waitUntil(int64_t deadlineNanos) override;
  void cancel() override;

 private:
  std::mutex mutex_;
  std::condition_variable wake_;
  bool cancelled_ = false;
};

// Keeps every frame and sound buffer it is given.
class KeepingOutput : public ProgramOutput {
 public:
  bool start() override { return true; }
  void stop() override {}
  void pushFrame(const PixelBuffer& frame, int64_t hostTimeNanos) override;
  void pushAudio(const AudioSamples& samples) override;
  int64_t droppedCount() const override { return 0; }

  std::vector<PixelBuffer> frames();
  std::vector<int64_t> frameTimes();
  std::vector<AudioSamples> audio();

 private:
  std::mutex mutex_;
  std::vector<PixelBuffer> frames_;
  std::vector<int64_t> times_;
  std::vector<AudioSamples> audio_;
};

// An opaque frame of one colour.
PixelBuffer solidFrame(int width, int height, uint8_t b, uint8_t g, uint8_t r);

// A short clip made by ffmpeg; empty when ffmpeg failed.
QString makeCameraClip(const QTemporaryDir& dir, const QString& name, const QString& colour);
// File-backed cameras "file:<path>" for the clips, in order.
CameraDiscovery fileCameras(const QStringList& clips);

// Probes of a machine where the virtual camera is set up and its daemon
// answers (or, `visible` false, where nothing of it is).
CameraExtensionManager::Probes visibleCamera(bool visible = true);

// Runs the event loop until `done` or `limit`; true when done.
// The limit is only an upper bound for a hung run; sanitizer builds are many times slower.
bool waitFor(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(90));
// Lets queued calls to the main thread run.
void drainMainThread();

// Points the user defaults at a fresh file for each test.
class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Test doubles only where a build machine has no real thing; the screen and
  // sound are whatever the machine offers.
  StudioEngine::Dependencies dependencies(CameraDiscovery cameras = {});
  std::unique_ptr<StudioEngine> makeEngine(CameraDiscovery cameras = {});
  // The engine's settings at a small program size, committed.
  void useSmallProgram(StudioEngine& engine);
  // An engine at the small program size whose stream and virtual-camera
  // outputs keep what they are given.
  struct KeptOutputs {
    std::unique_ptr<StudioEngine> engine;
    std::shared_ptr<KeepingOutput> stream, vcam;
  };
  KeptOutputs makeEngineKeepingOutputs();

  QTemporaryDir dir_;
  ManualClock clock_;
};

}  // namespace qv::test
