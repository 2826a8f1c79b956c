#pragma once
// The published device lists: the cameras, microphones, displays, windows and
// cabled devices on offer, the camera devices they were listed from (the
// capture starts the camera from those), the queue that lists them and the
// camera hot-plug monitor that asks for a new listing. A listing that a newer
// one overtook is never published. The engine owns one for its whole run.
//
// Threads: every call and the `devicesChanged` signal run on the main thread.
// The discoveries of the wiring run on the listing queue; their answer hops
// back through the engine's `onMain`.

#include "engine/EngineAccess.h"
#include "model/SourceDescriptions.h"

#include <QObject>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace qv {

class CameraDevice;
class CameraHotplugMonitor;
class SerialQueue;
struct AudioDevice;

class SourceCatalog : public QObject {
  Q_OBJECT
 public:
  using CameraDevices = std::vector<std::shared_ptr<CameraDevice>>;

  // Where the lists come from. Each runs on the listing queue.
  struct Wiring {
    std::function<CameraDevices()> discoverCameras;
    std::function<std::vector<AudioDevice>()> discoverMicrophones;
  };

  SourceCatalog(EngineAccess engine, Wiring wiring, QObject* parent = nullptr);
  ~SourceCatalog() override;

  SourceCatalog(const SourceCatalog&) = delete;
  SourceCatalog& operator=(const SourceCatalog&) = delete;

  // Lists cameras, microphones, displays and windows off the main thread and
  // publishes them on a later turn of the event loop; only the newest
  // refresh's answer counts.
  void refresh();
  // Starts the camera hot-plug monitor, once: every plug-in or pull-out
  // refreshes.
  void watchHotplug();
  // Waits for what is queued on the listing queue and ends it; nothing is
  // listed afterwards.
  void stop();

  const std::vector<DisplayInfo>& displays() const { return displays_; }
  const std::vector<WindowInfo>& windows() const { return windows_; }
  const std::vector<MediaDeviceInfo>& deviceScreens() const { return deviceScreens_; }
  const std::vector<MediaDeviceInfo>& cameras() const { return cameras_; }
  const std::vector<MediaDeviceInfo>& microphones() const { return microphones_; }
  // The camera devices of the newest listing. Before the first one arrives,
  // they are discovered here (on the listing queue, as discovery wants) and
  // waited for.
  const CameraDevices& cameraDevices();

 signals:
  // displays, windows, deviceScreens, cameras or microphones changed.
  void devicesChanged();

 private:
  struct Listing {
    std::vector<MediaDeviceInfo> cameras;
    std::vector<MediaDeviceInfo> microphones;
    std::vector<DisplayInfo> displays;
    std::vector<WindowInfo> windows;
  };

  void publish(CameraDevices cameraDevices, Listing listing);

  EngineAccess engine_;
  Wiring wiring_;
  std::vector<DisplayInfo> displays_;
  std::vector<WindowInfo> windows_;
  std::vector<MediaDeviceInfo> deviceScreens_;
  std::vector<MediaDeviceInfo> cameras_;
  std::vector<MediaDeviceInfo> microphones_;
  CameraDevices cameraDevices_;
  uint64_t generation_ = 0;
  CameraHotplugMonitor* hotplug_ = nullptr;  // a child of this object
  std::unique_ptr<SerialQueue> queue_;
};

}  // namespace qv
