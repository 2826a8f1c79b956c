#include "EngineFixture.h"
#include "support/TestSupport.h"

#include "capture/FileCamera.h"
#include "outputs/CameraExtensionManager.h"
#include "platform/UserDefaults.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cerrno>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace qv::test {

// The deadline is ignored on purpose. Once cancelled, the flag stays set, so later waits return
// false at once.
bool HeldTimerClock::waitUntil(int64_t) {
  std::unique_lock lock(mutex_);
  // The predicate covers a cancel that came before the wait as well as spurious wake-ups; a bare
  // wait could hang in the first case.
  wake_.wait(lock, [&] { return cancelled_; });
  return false;
}

void HeldTimerClock::cancel() {
  std::lock_guard lock(mutex_);
  cancelled_ = true;
  wake_.notify_all();
}

// A frame and its time are added under one lock, so equal indexes belong together. frames() and
// frameTimes() lock separately, though, so a push between the two calls can leave one list longer.
void KeepingOutput::pushFrame(const PixelBuffer& frame, int64_t hostTimeNanos) {
  std::lock_guard lock(mutex_);
  frames_.push_back(frame);
  times_.push_back(hostTimeNanos);
}

void KeepingOutput::pushAudio(const AudioSamples& samples) {
  std::lock_guard lock(mutex_);
  audio_.push_back(samples);
}

// Returns a copy of the list made under the lock, so the caller can walk it while more frames
// arrive.
std::vector<PixelBuffer> KeepingOutput::frames() {
  std::lock_guard lock(mutex_);
  return frames_;
}

std::vector<int64_t> KeepingOutput::frameTimes() {
  std::lock_guard lock(mutex_);
  return times_;
}

std::vector<AudioSamples> KeepingOutput::audio() {
  std::lock_guard lock(mutex_);
  return audio_;
}

PixelBuffer solidFrame(int width, int height, uint8_t b, uint8_t g, uint8_t r) {
  PixelBuffer p = PixelBuffer::make(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // Each pixel is four bytes in the order blue, green, red, alpha; b = 0, g = 0, r = 255
      // writes 0, 0, 255, 255, an opaque red. Going through row(y) avoids assuming that rows lie
      // back to back.
      uint8_t* px = p.row(y) + 4 * x;
      px[0] = b, px[1] = g, px[2] = r, px[3] = 255;
    }
  return p;
}

// Thirty frames at 15 per second give a two-second clip. Reusing a name in the same directory
// overwrites the earlier clip, because of -y.
QString makeCameraClip(const QTemporaryDir& dir, const QString& name, const QString& colour) {
  const QString path = dir.filePath(name + QStringLiteral(".mkv"));
  const QString graph = QStringLiteral("color=c=%1:size=160x120:rate=15").arg(colour);
  if (!runProgram({"ffmpeg", "-v", "error", "-y", "-f", "lavfi", "-i", graph, "-frames:v", "30", "-c:v", "mjpeg",
                   "-q:v", "2", path}))
    return {};
  return path;
}

CameraDiscovery fileCameras(const QStringList& clips) {
  // The list is captured by value because discovery may run after the caller's list is gone. Each
  // call creates new camera objects with the same ids.
  return [clips] {
    std::vector<std::shared_ptr<CameraDevice>> cameras;
    for (const QString& clip : clips)
      cameras.push_back(
          std::make_shared<FileCamera>(QStringLiteral("file:") + clip, QFileInfo(clip).completeBaseName(), clip));
    return cameras;
  };
}

CameraExtensionManager::Probes visibleCamera(bool visible) {
  const auto answer = [visible] { return visible; };
  return {answer, answer, answer, answer, answer, [] { return QStringLiteral("/usr/libexec/quorvane/quorvane-camera-setup"); }};
}

bool waitFor(const std::function<bool()>& done, std::chrono::milliseconds limit) { return pollUntil(done, limit); }

void drainMainThread() {
  // Handling one event can queue another, hence several passes; three is a fixed number, so a
  // longer chain may still have work left.
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void EngineTest::SetUp() {
  ASSERT_TRUE(dir_.isValid());
  UserDefaults::setStandardPath(dir_.filePath(QStringLiteral("defaults.conf")));
}

// Queued calls run here while the directory and the clock still exist; both are destroyed after
// this returns.
void EngineTest::TearDown() { drainMainThread(); }

StudioEngine::Dependencies EngineTest::dependencies(CameraDiscovery cameras) {
  StudioEngine::Dependencies d;
  // An empty discovery function is replaced by one that finds no cameras, so the engine always
  // gets something callable.
  d.cameraDiscovery = cameras ? std::move(cameras) : CameraDiscovery([] {
    return std::vector<std::shared_ptr<CameraDevice>>{};
  });
  d.loadVisionModels = false;
  d.makeTimerClock = [] { return std::make_unique<HeldTimerClock>(); };
  d.clock = [this] { return clock_.nanos.load(); };
  d.watchDevices = false;
  // A build machine can't load the loopback module: the camera counts as set up,
  // and nobody reads it unless a test says so.
  d.extensionManager = std::make_shared<CameraExtensionManager>(visibleCamera(), nullptr, nullptr);
  d.virtualCameraReaders = [] { return 0u; };
  return d;
}

std::unique_ptr<StudioEngine> EngineTest::makeEngine(CameraDiscovery cameras) {
  return std::make_unique<StudioEngine>(dependencies(std::move(cameras)));
}

void EngineTest::useSmallProgram(StudioEngine& engine) {
  // Starts from the current settings so that only the quality changes.
  StudioSettings s = engine.settings();
  s.quality = 180;
  engine.setSettings(s);
}

EngineTest::KeptOutputs EngineTest::makeEngineKeepingOutputs() {
  KeptOutputs kept{makeEngine(), std::make_shared<KeepingOutput>(), std::make_shared<KeepingOutput>()};
  useSmallProgram(*kept.engine);
  kept.engine->setStreamOutput(kept.stream);
  kept.engine->setVirtualCameraOutput(kept.vcam);
  return kept;
}

}  // namespace qv::test
