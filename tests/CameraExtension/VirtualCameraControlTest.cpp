// The engine's virtual-camera control on its own wiring, against the real
// daemon: while another program holds the camera the control publishes that
// our frames are turned away, and stops saying so once it has the camera.

#include "DaemonHarness.h"
#include "WireClient.h"
#include "engine/VirtualCameraControl.h"
#include "imaging/Imaging.h"
#include "model/StudioSettings.h"
#include "outputs/CameraExtensionManager.h"
#include "outputs/VirtualCameraSink.h"
#include "platform/HostClock.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <thread>

namespace qv::test {
namespace {

using namespace std::chrono_literals;

// A control whose switch, output and engine calls are plain values here.
struct ControlRig {
  explicit ControlRig(const std::string& socketPath) : sink(std::make_shared<VirtualCameraSink>(socketPath)) {
    settings.autoVirtualCamera = false;
    EngineAccess a;
    a.settings = [this]() -> const StudioSettings& { return settings; };
    a.changed = [this] { ++changes; };
    a.showError = [this](const QString& message) { error = message; };
    a.onRender = [this](std::function<void(EngineRenderSide&)>) { ++handOvers; };
    VirtualCameraControl::Wiring w;
    w.isOn = [this] { return on; };
    w.setOn = [this](bool value) { on = value; };
    w.forceOff = [this] { on = false; };
    w.output = [this] { return sink; };
    w.setOutput = [](std::shared_ptr<ProgramOutput>) { FAIL() << "the set output was replaced"; };
    w.readers = [] { return 0u; };
    const auto yes = [] { return true; };
    CameraExtensionManager::Probes probes{yes, yes, yes, yes, yes, [] { return QStringLiteral("/bin/true"); }};
    control = std::make_unique<VirtualCameraControl>(
        std::move(a), std::move(w), std::make_shared<CameraExtensionManager>(probes, nullptr, nullptr));
  }

  // Switches on and feeds the sink 30 frames a second, as the render tick would.
  void switchOn() {
    on = true;
    control->apply();
    feeding = true;
    feeder = std::thread([this] {
      PixelBuffer frame = PixelBuffer::make(vcam::frameWidth, vcam::frameHeight);
      fill(frame, 0xFF336699u);
      while (feeding) {
        sink->pushFrame(frame, hostTimeNanos());
        std::this_thread::sleep_for(33ms);
      }
    });
  }
  ~ControlRig() {
    feeding = false;
    if (feeder.joinable()) feeder.join();
    sink->stop();
  }

  StudioSettings settings;
  bool on = false;
  int changes = 0;
  int handOvers = 0;
  std::optional<QString> error;
  std::shared_ptr<VirtualCameraSink> sink;
  std::unique_ptr<VirtualCameraControl> control;
  std::atomic<bool> feeding{false};
  std::thread feeder;
};

TEST(VirtualCameraControl, SaysWhenAnotherProgramHoldsTheCameraAndWhenItLeaves) {
  DaemonHarness daemon;
  ASSERT_TRUE(daemon.start());
  auto other = std::make_unique<WireClient>();
  ASSERT_TRUE(other->connect(daemon.socketPath()));
  ASSERT_TRUE(other->hello());

  ControlRig rig(daemon.socketPath());
  rig.control->startWatching();
  EXPECT_FALSE(rig.control->isRefused());
  rig.switchOn();
  EXPECT_TRUE(rig.on);
  EXPECT_FALSE(rig.error);
  EXPECT_EQ(rig.handOvers, 1);
  // The watch reads the sink's word on the main thread and announces the change.
  ASSERT_TRUE(pollUntil([&] { return rig.control->isRefused(); }, 10s));
  EXPECT_EQ(rig.changes, 1);

  other.reset();
  ASSERT_TRUE(pollUntil([&] { return !rig.control->isRefused(); }, 15s)) << "the free camera was never ours";
  EXPECT_EQ(rig.changes, 2);
  EXPECT_TRUE(rig.sink->isConnected());
}

TEST(VirtualCameraControl, AnOffSwitchNeverCountsAsRefused) {
  DaemonHarness daemon;
  ASSERT_TRUE(daemon.start());
  WireClient other;
  ASSERT_TRUE(other.connect(daemon.socketPath()));
  ASSERT_TRUE(other.hello());

  ControlRig rig(daemon.socketPath());
  rig.switchOn();
  ASSERT_TRUE(pollUntil(
      [&] {
        rig.control->readRefused();
        return rig.control->isRefused();
      },
      10s));
  rig.on = false;
  rig.control->apply();
  EXPECT_FALSE(rig.control->isRefused());
  EXPECT_EQ(rig.changes, 2);
}

}  // namespace
}  // namespace qv::test
