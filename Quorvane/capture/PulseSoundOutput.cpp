#include "capture/PulseSoundOutput.h"

#include "capture/PulseAudioBackend.h"
#include "platform/HostClock.h"

#include <pulse/pulseaudio.h>

#include <chrono>
#include <cstring>
#include <optional>

namespace qv {

namespace {

class PulseVoice : public SoundOutput::Voice {
 public:
  PulseVoice(std::shared_ptr<PulseAudioBackend> backend, std::shared_ptr<TimedSound> sound)
      : backend_(std::move(backend)), sound_(std::move(sound)) {}

  ~PulseVoice() override {
    pa_threaded_mainloop_lock(backend_->mainloop());
    if (stream_) {
      pa_stream_set_state_callback(stream_, nullptr, nullptr);
      pa_stream_set_write_callback(stream_, nullptr, nullptr);
      pa_stream_disconnect(stream_);
      pa_stream_unref(stream_);
    }
    pa_threaded_mainloop_unlock(backend_->mainloop());
  }

  // With the loop locked: connects to the default sink and waits until the
  // stream plays or fails.
  bool connect() {
    if (!backend_->ensureConnected()) return false;
    stream_ = pa_stream_new(backend_->context(), "Quorvane playback", &format, nullptr);
    if (!stream_) return false;
    pa_stream_set_state_callback(stream_, &PulseVoice::onState, this);
    pa_stream_set_write_callback(stream_, &PulseVoice::onWrite, this);
    pa_buffer_attr attr;
    std::memset(&attr, 0xff, sizeof attr);
    attr.tlength = uint32_t(pa_usec_to_bytes(PulseSoundOutput::bufferMilliseconds * 1000, &format));
    attr.prebuf = 0;  // plays from the first write on: the voice's clock runs at once
    const auto flags = pa_stream_flags_t(PA_STREAM_ADJUST_LATENCY | PA_STREAM_AUTO_TIMING_UPDATE |
                                         PA_STREAM_INTERPOLATE_TIMING);
    if (pa_stream_connect_playback(stream_, nullptr, &attr, flags, nullptr, nullptr) < 0) return false;
    const auto deadline = std::chrono::steady_clock::now() + PulseAudioBackend::replyTimeout;
    for (;;) {
      const pa_stream_state_t state = pa_stream_get_state(stream_);
      if (state == PA_STREAM_READY) {
        // The first timing report now, not at the next automatic update: until
        // it comes the stream can only play silence.
        if (pa_operation* op = pa_stream_update_timing_info(stream_, nullptr, nullptr)) pa_operation_unref(op);
        return true;
      }
      if (!PA_STREAM_IS_GOOD(state) || std::chrono::steady_clock::now() >= deadline) return false;
      // Woken by the state callback, or at the latest by this short timer.
      pa_time_event* tick = pa_context_rttime_new(
          backend_->context(), pa_rtclock_now() + 50'000,
          [](pa_mainloop_api*, pa_time_event*, const timeval*, void* loop) {
            pa_threaded_mainloop_signal(static_cast<pa_threaded_mainloop*>(loop), 0);
          },
          backend_->mainloop());
      pa_threaded_mainloop_wait(backend_->mainloop());
      if (tick) pa_threaded_mainloop_get_api(backend_->mainloop())->time_free(tick);
    }
  }

 private:
  static constexpr pa_sample_spec format{PA_SAMPLE_FLOAT32LE, TimedSound::sampleRate, TimedSound::channels};

  static void onState(pa_stream*, void* userdata) {
    pa_threaded_mainloop_signal(static_cast<PulseVoice*>(userdata)->backend_->mainloop(), 0);
  }

  static void onWrite(pa_stream* stream, size_t bytes, void* userdata) {
    auto* self = static_cast<PulseVoice*>(userdata);
    constexpr size_t frameBytes = sizeof(float) * TimedSound::channels;
    while (bytes >= frameBytes) {
      void* data = nullptr;
      size_t length = bytes;
      if (pa_stream_begin_write(stream, &data, &length) < 0 || !data) return;
      length -= length % frameBytes;
      if (length == 0) {
        pa_stream_cancel_write(stream);
        return;
      }
      if (const std::optional<int64_t> at = self->heardAt(stream))
        self->sound_->pull(static_cast<float*>(data), length / frameBytes, *at);
      else
        std::memset(data, 0, length);  // no timing yet: sound would land at a guessed time
      pa_stream_write(stream, data, length, nullptr, 0, PA_SEEK_RELATIVE);
      bytes -= std::min(bytes, length);
    }
  }

  // When the next frame written will be heard: the stream's latency is how long
  // the server still holds before it. Nothing before the first timing report.
  static std::optional<int64_t> heardAt(pa_stream* stream) {
    const int64_t now = hostTimeNanos();
    pa_usec_t latency = 0;
    int negative = 0;
    if (pa_stream_get_latency(stream, &latency, &negative) != 0) return std::nullopt;
    return negative ? now - int64_t(latency) * 1000 : now + int64_t(latency) * 1000;
  }

  std::shared_ptr<PulseAudioBackend> backend_;
  std::shared_ptr<TimedSound> sound_;
  pa_stream* stream_ = nullptr;
};

}  // namespace

PulseSoundOutput::PulseSoundOutput(std::shared_ptr<PulseAudioBackend> backend) : backend_(std::move(backend)) {}

std::unique_ptr<SoundOutput::Voice> PulseSoundOutput::play(std::shared_ptr<TimedSound> sound) {
  if (!backend_ || !sound) return nullptr;
  auto voice = std::make_unique<PulseVoice>(backend_, std::move(sound));
  pa_threaded_mainloop_lock(backend_->mainloop());
  const bool playing = voice->connect();
  pa_threaded_mainloop_unlock(backend_->mainloop());
  if (!playing) return nullptr;  // the destructor takes the lock itself
  return voice;
}

std::shared_ptr<SoundOutput> defaultSoundOutput() {
  return std::make_shared<PulseSoundOutput>(std::dynamic_pointer_cast<PulseAudioBackend>(sharedAudioBackend()));
}

}  // namespace qv
