#include "capture/MicrophoneSource.h"

#include <algorithm>

#include "capture/AudioHandOff.h"
#include "capture/CaptureQueues.h"
#include "capture/MicrophoneLevel.h"
#include "platform/Localization.h"
#include "platform/SerialQueue.h"

namespace qv {

MicrophoneSource::MicrophoneSource() : MicrophoneSource(sharedAudioBackend()) {}

MicrophoneSource::MicrophoneSource(std::shared_ptr<AudioBackend> backend)
    : backend_(std::move(backend)),
      queue_(std::make_unique<SerialQueue>(captureQueues::microphone)),
      handOff_(std::make_unique<AudioHandOff>(*queue_, counters_, int64_t(sampleRate),
                                              [this](const AudioSamples& samples) { deliver(samples); })) {}

MicrophoneSource::~MicrophoneSource() {
  if (devicesObserver_) backend_->removeDevicesObserver(*devicesObserver_);
  stream_.reset();
  queue_.reset();  // delivers what is queued while the callbacks are still alive
}

// Armed by the first start, once the owner has set its callbacks: an observer
// armed earlier would read onDevicesChanged on the queue while it is being set.
void MicrophoneSource::observeDevices() {
  if (devicesObserver_) return;
  SerialQueue* queue = queue_.get();
  devicesObserver_ = backend_->addDevicesObserver([this, queue] {
    queue->async([this] {
      if (onDevicesChanged) onDevicesChanged();
    });
  });
}

std::vector<AudioDevice> MicrophoneSource::discoverMicrophones() {
  return discoverMicrophones(*sharedAudioBackend());
}

std::vector<AudioDevice> MicrophoneSource::discoverMicrophones(AudioBackend& backend) {
  std::vector<AudioDevice> microphones = backend.captureDevices();
  std::erase_if(microphones, [](const AudioDevice& device) { return device.isMonitor; });
  return microphones;
}

std::optional<AudioDevice> MicrophoneSource::pickDevice(const std::optional<QString>& deviceID) {
  const std::vector<AudioDevice> devices = backend_->captureDevices();
  std::vector<AudioDevice> microphones = devices;
  std::erase_if(microphones, [](const AudioDevice& device) { return device.isMonitor; });
  const auto withID = [](const std::vector<AudioDevice>& list, const QString& id) -> std::optional<AudioDevice> {
    const auto found = std::find_if(list.begin(), list.end(), [&](const AudioDevice& d) { return d.uniqueID == id; });
    if (found == list.end()) return std::nullopt;
    return *found;
  };
  if (deviceID) {
    if (auto chosen = withID(microphones, *deviceID)) return chosen;
  }
  // A server without microphones names an output's monitor as its default
  // capture device; recording that would capture the desktop's sound as the
  // voice, so such a default does not count.
  if (const auto defaultID = backend_->defaultCaptureDeviceID()) {
    const auto known = withID(devices, *defaultID);
    if (!known) return AudioDevice{*defaultID, *defaultID, false};
    if (!known->isMonitor) return known;
  }
  if (!microphones.empty()) return microphones.front();
  return std::nullopt;
}

std::optional<AppError> MicrophoneSource::start(const std::optional<QString>& deviceID) {
  observeDevices();
  const std::optional<AudioDevice> device = pickDevice(deviceID);
  if (!device) return AppError{noMicrophoneErrorCode, localized(QStringLiteral("No microphone found."))};
  if (auto error = capture(device->uniqueID)) return error;
  currentDeviceID_ = device->uniqueID;
  return std::nullopt;
}

std::optional<AppError> MicrophoneSource::capture(const QString& deviceID) {
  // A running stream is moved to the new device in place.
  if (stream_ && stream_->isAlive()) {
    if (auto error = stream_->moveTo(deviceID)) {
      stream_.reset();
      return error;
    }
    return std::nullopt;
  }
  stream_.reset();
  AudioHandOff* handOff = handOff_.get();
  auto handOn = [handOff](AudioSamples&& samples) { handOff->post(std::move(samples)); };
  OpenedCapture opened =
      backend_->openCapture(deviceID, AudioFormat{sampleRate, channelCount}, handOn, counters_);
  if (auto* error = std::get_if<AppError>(&opened)) return *error;
  stream_ = std::move(std::get<std::unique_ptr<AudioCaptureStream>>(opened));
  return std::nullopt;
}

void MicrophoneSource::deliver(const AudioSamples& samples) {
  if (onSample) onSample(samples);
  // The level costs a pass over the buffer; only a listening meter pays it.
  if (onLevel) onLevel(microphoneLevel(samples));
}

}  // namespace qv
