#pragma once
// The virtual camera's side of the engine: owns the camera's manager, the
// sink the program goes to when nobody set another output, the watch that
// switches the camera on when a program starts reading it, and the published
// word that another program holds the camera. The switch itself stays the
// engine's (`StudioEngine::virtualCameraOn`), since the busy test reads it.
//
// Threads: every call runs on the main thread; the hand-over to the render
// side goes through the engine's render queue.

#include "engine/EngineAccess.h"

#include <QTimer>

#include <cstdint>
#include <functional>
#include <memory>

namespace qv {

class CameraExtensionManager;
class ProgramOutput;
class VirtualCameraSink;

class VirtualCameraControl {
 public:
  static constexpr double autoSwitchSeconds = 1.5;

  // What the control reaches of the engine beyond EngineAccess. Main thread.
  struct Wiring {
    // The engine's switch as it is now.
    std::function<bool()> isOn;
    // Assigns the switch through the engine's setter (with its observers).
    std::function<void(bool)> setOn;
    // Turns a refused switch back off without running its observers.
    std::function<void()> forceOff;
    // The virtual-camera output of the engine's list (null: none), and setting it.
    std::function<std::shared_ptr<ProgramOutput>()> output;
    std::function<void(std::shared_ptr<ProgramOutput>)> setOutput;
    // How many programs read the virtual camera now.
    std::function<uint32_t()> readers;
  };

  VirtualCameraControl(EngineAccess engine, Wiring wiring, std::shared_ptr<CameraExtensionManager> manager);
  ~VirtualCameraControl();

  VirtualCameraControl(const VirtualCameraControl&) = delete;
  VirtualCameraControl& operator=(const VirtualCameraControl&) = delete;

  // The manager that sets up the camera; lives as long as the control.
  CameraExtensionManager& extensionManager() { return *manager_; }

  // Hands the switch's value to the render side. Switched on while the camera
  // can't be seen, it refreshes the manager, turns the switch back off at once
  // (so it never counts as busy) and shows the manager's sentence as the
  // error. Switched off, it stops the virtual-camera output.
  void apply();
  // Turns the camera on when the settings allow it and a program started
  // reading it since the last check: more readers than the check saw then.
  // Readers the user already turned the camera off for keep it off. The
  // watch runs it every `autoSwitchSeconds`.
  void checkAuto();
  // Starts and stops that watch.
  void startWatching();
  void stopWatching();
  // Reframes the engine's own sink from the settings; nothing without it.
  void updateFraming();

  // Published: the camera daemon turned our frames away because another
  // program sends to the camera. Read from the output on every watch turn;
  // a change announces itself through the engine's `changed`.
  bool isRefused() const { return refused_; }
  void readRefused();

 private:
  void handOver(bool on);
  // The virtual-camera output, the control's own sink when none was set.
  std::shared_ptr<ProgramOutput> output();

  EngineAccess engine_;
  Wiring wiring_;
  std::shared_ptr<CameraExtensionManager> manager_;
  std::shared_ptr<VirtualCameraSink> sink_;  // created on first use
  QTimer watch_;
  bool refused_ = false;
  uint32_t readersSeen_ = 0;  // at the last automatic check
};

}  // namespace qv
