#include "capture/SystemAudioSource.h"

#include "capture/AudioBackend.h"
#include "capture/CaptureQueues.h"
#include "platform/SerialQueue.h"

namespace qv {

SystemAudioSource::SystemAudioSource() : SystemAudioSource(sharedAudioBackend()) {}

SystemAudioSource::SystemAudioSource(std::shared_ptr<AudioBackend> backend)
    : backend_(std::move(backend)), queue_(std::make_unique<SerialQueue>(captureQueues::screenAudio)) {}

SystemAudioSource::~SystemAudioSource() { stop(); }

std::optional<AppError> SystemAudioSource::start() {
  stop();
  const std::optional<QString> monitor = backend_->defaultOutputMonitorID();
  if (!monitor) return backend_->lastError();
  SerialQueue* queue = queue_.get();
  auto deliver = [this, queue](AudioSamples&& samples) {
    queue->async([this, buffer = std::move(samples)] {
      if (onSamples) onSamples(buffer);
    });
  };
  OpenedCapture opened = backend_->openCapture(*monitor, AudioFormat{sampleRate, channelCount}, deliver);
  if (auto* error = std::get_if<AppError>(&opened)) return *error;
  stream_ = std::move(std::get<std::unique_ptr<AudioCaptureStream>>(opened));
  return std::nullopt;
}

void SystemAudioSource::stop() {
  stream_.reset();
  // Buffers already handed to the queue are delivered before stop returns.
  queue_->sync([] {});
}

bool SystemAudioSource::isRunning() const { return stream_ && stream_->isAlive(); }

}  // namespace qv
