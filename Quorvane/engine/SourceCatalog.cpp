/*
 * Lists devices in two steps: `refresh` collects them on the listing queue, then `publish` stores
 * them on the main thread, signals a change and relinks the settings' windows. The generation
 * number is touched on the main thread only, so it needs no lock. A refresh and the first
 * `cameraDevices` call both need the queue, so they belong before `stop`.
 */
#include "engine/SourceCatalog.h"

#include "capture/AudioBackend.h"
#include "capture/CameraDevice.h"
#include "capture/CameraHotplugMonitor.h"
#include "capture/ScreenSource.h"
#include "capture/ShareableContent.h"
#include "engine/PublishedField.h"
#include "model/StudioSettings.h"
#include "platform/SerialQueue.h"

namespace qv {

SourceCatalog::SourceCatalog(EngineAccess engine, Wiring wiring, QObject* parent)
    : QObject(parent),
      engine_(std::move(engine)),
      wiring_(std::move(wiring)),
      queue_(std::make_unique<SerialQueue>(QStringLiteral("digital.orvel.Quorvane.listing"))) {}

SourceCatalog::~SourceCatalog() = default;

void SourceCatalog::refresh() {
  // Opening every camera node and asking the sound server can take a while;
  // list off the main thread and keep only the newest answer.
  const uint64_t generation = ++generation_;
  // `screenDescriptions()` runs here, on the calling thread; the body runs on the queue.
  queue_->async([this, generation, screens = screenDescriptions()] {
    auto cameraDevices = wiring_.discoverCameras();
    const auto mics = wiring_.discoverMicrophones();
    auto displays = shareableDisplays(screens);
    auto windows = shareableWindows();
    Listing listing;
    for (const auto& device : cameraDevices) listing.cameras.push_back({device->uniqueID(), device->localizedName()});
    for (const AudioDevice& device : mics) listing.microphones.push_back({device.uniqueID, device.localizedName});
    // A result that holds no list leaves the listing empty, and `publish` then replaces the old
    // displays with none.
    if (auto* list = std::get_if<std::vector<DisplayInfo>>(&displays)) listing.displays = std::move(*list);
    if (auto* list = std::get_if<std::vector<WindowInfo>>(&windows)) listing.windows = std::move(*list);
    engine_.onMain(
        [this, generation, cameraDevices = std::move(cameraDevices), listing = std::move(listing)]() mutable {
          // With two refreshes under way, answer 1 finds the counter at 2 and is dropped.
          if (generation == generation_) publish(std::move(cameraDevices), std::move(listing));
        });
  });
}

void SourceCatalog::publish(CameraDevices cameraDevices, Listing listing) {
  cameraDevices_ = std::move(cameraDevices);
  bool any = assign(cameras_, std::move(listing.cameras));
  // `|=` evaluates every `assign`, where `||` would skip the lists after the first change.
  any |= assign(microphones_, std::move(listing.microphones));
  any |= assign(deviceScreens_, ScreenSource::discoverDevices());
  any |= assign(displays_, std::move(listing.displays));
  // Copied, not moved: `relinkWindows` reads the same list below.
  any |= assign(windows_, listing.windows);
  if (any) emit devicesChanged();
  StudioSettings copy = engine_.settings();
  if (copy.relinkWindows(listing.windows)) engine_.commit(std::move(copy));
}

void SourceCatalog::watchHotplug() {
  if (hotplug_) return;
  hotplug_ = new CameraHotplugMonitor(this);
  connect(hotplug_, &CameraHotplugMonitor::camerasChanged, this, &SourceCatalog::refresh);
}

void SourceCatalog::stop() { queue_.reset(); }

const SourceCatalog::CameraDevices& SourceCatalog::cameraDevices() {
  // Only emptiness is checked, so without a camera each call discovers again and blocks.
  if (cameraDevices_.empty()) queue_->sync([&] { cameraDevices_ = wiring_.discoverCameras(); });
  return cameraDevices_;
}

}  // namespace qv
