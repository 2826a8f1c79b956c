/*
 * Feeds desktop audio from a record stream to `onSamples`. The stream's callback posts buffers to
 * the hand-off, which passes them on through the serial queue. A start stops the old stream first,
 * so two never feed the queue together.
 */
#include "capture/SystemAudioSource.h"

#include "capture/AudioBackend.h"
#include "capture/AudioHandOff.h"
#include "capture/CaptureQueues.h"
#include "platform/SerialQueue.h"

namespace qv {

SystemAudioSource::SystemAudioSource() : SystemAudioSource(sharedAudioBackend()) {}

SystemAudioSource::SystemAudioSource(std::shared_ptr<AudioBackend> backend)
    : backend_(std::move(backend)),
      queue_(std::make_unique<SerialQueue>(captureQueues::screenAudio)),
      handOff_(std::make_unique<AudioHandOff>(*queue_, counters_, int64_t(sampleRate), [this](const AudioSamples& samples) {
        if (onSamples) onSamples(samples);
      })) {}

SystemAudioSource::~SystemAudioSource() {
  stop();
  // Member order would destroy handOff_ before the queue, so the queue is ended here while the
  // hand-off its tasks use still exists.
  queue_.reset();
}

std::optional<AppError> SystemAudioSource::start() {
  stop();
  const std::optional<QString> monitor = backend_->defaultOutputMonitorID();
  if (!monitor) return backend_->lastError();
  AudioHandOff* handOff = handOff_.get();
  auto handOn = [handOff](AudioSamples&& samples) { handOff->post(std::move(samples)); };
  OpenedCapture opened =
      backend_->openCapture(*monitor, AudioFormat{sampleRate, channelCount}, handOn, counters_);
  if (auto* error = std::get_if<AppError>(&opened)) return *error;
  stream_ = std::move(std::get<std::unique_ptr<AudioCaptureStream>>(opened));
  return std::nullopt;
}

void SystemAudioSource::stop() {
  // The stream ends first, so it can't add buffers behind the empty task that sync waits for.
  stream_.reset();
  // Buffers already handed to the queue are delivered before stop returns.
  queue_->sync([] {});
}

bool SystemAudioSource::isRunning() const { return stream_ && stream_->isAlive(); }

}  // namespace qv
