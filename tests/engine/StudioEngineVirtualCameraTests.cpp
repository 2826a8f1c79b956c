// The virtual-camera switch: a camera that can't be seen is refused at once
// with the manager's sentence and never shows as on; an accepted one reaches
// the render side and, without an output of the test's, the engine's own sink
// delivers the program to the camera daemon.

#include "EngineFixture.h"
#include "engine/VirtualCameraControl.h"
#include "support/TestSupport.h"
#include "support/VirtualCameraPeer.h"

#include "outputs/VirtualCameraConnection.h"
#include "outputs/VirtualCameraSink.h"

#include <QSignalSpy>

#include <algorithm>

namespace qv::test {
namespace {

// Counts its starts and stops besides keeping frames.
class CountingOutput : public KeepingOutput {
 public:
  bool start() override {
    ++starts;
    return true;
  }
  void stop() override { ++stops; }
  std::atomic<int> starts{0};
  std::atomic<int> stops{0};
};

// XDG_RUNTIME_DIR pointed at a folder of the test's own while it lives.
class PrivateRuntimeDir {
 public:
  explicit PrivateRuntimeDir(const QString& path) : saved_(qgetenv("XDG_RUNTIME_DIR")) {
    qputenv("XDG_RUNTIME_DIR", path.toLocal8Bit());
  }
  ~PrivateRuntimeDir() { qputenv("XDG_RUNTIME_DIR", saved_); }

 private:
  QByteArray saved_;
};

class EngineVirtualCameraTest : public EngineTest {};

TEST_F(EngineVirtualCameraTest, ACameraThatCantBeSeenIsRefusedBeforeAnyoneSeesItOn) {
  auto d = dependencies();
  d.extensionManager = std::make_shared<CameraExtensionManager>(visibleCamera(false), nullptr, nullptr);
  StudioEngine engine(d);
  useSmallProgram(engine);
  auto vcam = std::make_shared<CountingOutput>();
  engine.setVirtualCameraOutput(vcam);
  std::vector<bool> seen;
  QObject::connect(&engine, &StudioEngine::changed, [&] { seen.push_back(engine.virtualCameraOn()); });

  engine.setVirtualCameraOn(true);
  EXPECT_FALSE(engine.virtualCameraOn());
  // The switch was never on for anyone watching, so it never counted as busy.
  EXPECT_EQ(std::count(seen.begin(), seen.end(), true), 0);
  EXPECT_EQ(engine.errorMessage(),
            QStringLiteral("The virtual camera isn't installed yet. Choose Install Camera under Virtual camera in the inspector's Cam & Audio tab."));
  EXPECT_EQ(engine.virtualCamera().extensionManager().state().kind, CameraExtensionManager::State::Kind::notInstalled);
  EXPECT_EQ(vcam->starts.load(), 0);

  engine.capture().screenFrameArrived(PixelBuffer::make(320, 200), clock_.nanos);
  engine.renderTick();
  EXPECT_TRUE(vcam->frames().empty());
}

TEST_F(EngineVirtualCameraTest, TheSwitchStartsAndStopsTheOutputAndTheRenderSide) {
  auto engine = makeEngine();
  useSmallProgram(*engine);
  auto vcam = std::make_shared<CountingOutput>();
  engine->setVirtualCameraOutput(vcam);
  QSignalSpy changes(engine.get(), &StudioEngine::changed);

  engine->setVirtualCameraOn(true);
  EXPECT_TRUE(engine->virtualCameraOn());
  EXPECT_EQ(changes.count(), 1);
  EXPECT_EQ(vcam->starts.load(), 1);
  EXPECT_FALSE(engine->errorMessage());
  // Not ready yet, but visible: the manager catches up.
  EXPECT_EQ(engine->virtualCamera().extensionManager().state().kind, CameraExtensionManager::State::Kind::ready);
  engine->renderTick();
  EXPECT_EQ(vcam->frames().size(), 1u);

  engine->setVirtualCameraOn(false);
  EXPECT_EQ(vcam->stops.load(), 1);
  engine->renderTick();
  EXPECT_EQ(vcam->frames().size(), 1u);
  // The observer runs on every assignment, also an unchanged one.
  engine->setVirtualCameraOn(false);
  EXPECT_EQ(vcam->stops.load(), 2);
  EXPECT_EQ(changes.count(), 2);
}

TEST_F(EngineVirtualCameraTest, WithoutAnOutputOfItsOwnTheEngineFeedsTheCameraDaemon) {
  QTemporaryDir runtime;
  ASSERT_TRUE(runtime.isValid());
  PrivateRuntimeDir private_(runtime.path());
  VirtualCameraPeer peer(VirtualCameraConnection::socketPath());
  auto d = dependencies();
  // The module probes stand in for root; the daemon's answer is the real one.
  auto probes = visibleCamera();
  probes.daemonAnswers = [] { return VirtualCameraSink::findDevice(); };
  d.extensionManager = std::make_shared<CameraExtensionManager>(probes, nullptr, nullptr);
  d.virtualCameraReaders = {};
  peer.setReaders(1);
  StudioEngine engine(d);
  useSmallProgram(engine);

  // Someone reads the camera: the automatic check turns it on.
  engine.virtualCamera().checkAuto();
  ASSERT_TRUE(engine.virtualCameraOn());
  engine.capture().screenFrameArrived(PixelBuffer::make(320, 200), clock_.nanos);
  engine.renderTick();
  ASSERT_TRUE(waitFor([&] { return peer.frames() == 1; }, std::chrono::seconds(10)));
  EXPECT_EQ(peer.lastFrameTime(), clock_.nanos.load());

  // The daemon goes away: switching on again is refused with its sentence.
  engine.setVirtualCameraOn(false);
  peer.stop();
  engine.setVirtualCameraOn(true);
  EXPECT_FALSE(engine.virtualCameraOn());
  EXPECT_EQ(engine.errorMessage(),
            QStringLiteral("The virtual camera isn't installed yet. Choose Install Camera under Virtual camera in the inspector's Cam & Audio tab."));
}

}  // namespace
}  // namespace qv::test
