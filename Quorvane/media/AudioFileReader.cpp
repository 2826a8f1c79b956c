/*
 * Demuxes one audio stream, decodes it and resamples each frame to the output format. The open
 * functions build a State from a private or a shared demuxer, and `adopt` picks the stream, sets
 * up codec and resampler, and installs the State only once everything worked. `next` then pulls
 * one decoded frame at a time, and seeking moves the demuxer and clears what the codec and
 * resampler still hold. Times are shifted by `origin`, which stays 0 for a stream opened by index.
 */
#include "media/AudioFileReader.h"

#include "media/DemuxerCursor.h"
#include "media/FfmpegPointers.h"
#include "media/OutsideMedia.h"

#include <cmath>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
}

namespace qv {

namespace {

// A composition's sound comes from movies, the cleaned voice and added clips.
const char* const soundFormats = "mov,mp4,m4a,3gp,3g2,mj2,matroska,webm,mp3,wav,aac,ogg,flac,caf,aiff";

struct ResamplerFree {
  // swr_free wants the address of a pointer; the local parameter serves for that.
  void operator()(SwrContext* s) const { swr_free(&s); }
};

}  // namespace

struct AudioFileReader::State {
  // Declared before `format`, so it is destroyed after it.
  CancelFlag cancel;  // read by a remote demuxer's interrupt until it is closed
  MediaFormatContext format;
  DemuxerCursor shared;  // in place of `format`, a demuxer read with other readers
  CodecPtr codec;
  PacketPtr packet{av_packet_alloc()};
  FramePtr frame{av_frame_alloc()};
  std::unique_ptr<SwrContext, ResamplerFree> resampler;
  AVStream* stream = nullptr;
  bool drained = false;
  double nextTime = 0;  // for frames without a time
  double origin = 0;    // file time 0: where the picture starts, so sound and picture share one clock

  AVFormatContext* demuxer() const { return shared.isOpen() ? shared.format() : format.get(); }
  int readPacket() { return shared.isOpen() ? shared.read(packet.get()) : av_read_frame(format.get(), packet.get()); }

  // Leaves the next decoded frame in `frame`. False means the end or a decoder error.
  bool decode() {
    for (;;) {
      const int got = avcodec_receive_frame(codec.get(), frame.get());
      if (got == 0) return true;
      // EAGAIN means the decoder wants more packets; once drained there are none to give.
      if (got != AVERROR(EAGAIN) || drained) return false;
      if (readPacket() < 0) {
        drained = true;
        // A null packet puts the decoder into draining, so the frames it still holds come out
        // before the end.
        avcodec_send_packet(codec.get(), nullptr);
        continue;
      }
      // Packets of other streams are dropped here; a shared demuxer or a container with pictures
      // may deliver them.
      if (packet->stream_index == stream->index) avcodec_send_packet(codec.get(), packet.get());
      av_packet_unref(packet.get());
    }
  }

  // Mono is resampled as mono and then put on both channels at full level
  // (a mono-to-stereo mix would take it 3 dB down).
  bool mono() const { return codec->ch_layout.nb_channels == 1; }

  bool makeResampler() {
    AVChannelLayout out;
    av_channel_layout_default(&out, mono() ? 1 : DecodedSound::channels);
    SwrContext* context = nullptr;
    if (swr_alloc_set_opts2(&context, &out, AV_SAMPLE_FMT_FLT, DecodedSound::sampleRate, &codec->ch_layout,
                            codec->sample_fmt, codec->sample_rate, 0, nullptr) < 0)
      return false;
    resampler.reset(context);
    return swr_init(context) >= 0;
  }

  double timeOf(const AVFrame* decoded) const {
    if (decoded->best_effort_timestamp == AV_NOPTS_VALUE) return nextTime;
    // With a time base of 1/90000 and an origin of 0.5, timestamp 180000 becomes 2 - 0.5 = 1.5 s.
    return double(decoded->best_effort_timestamp) * av_q2d(stream->time_base) - origin;
  }

  static double startOf(const AVStream* s) {
    return s->start_time == AV_NOPTS_VALUE ? 0 : double(s->start_time) * av_q2d(s->time_base);
  }
};

AudioFileReader::AudioFileReader() = default;
AudioFileReader::~AudioFileReader() = default;

bool AudioFileReader::open(const QString& path) { return openAt(path, -1, true); }

bool AudioFileReader::openStream(const QString& path, int streamIndex) {
  // A negative index is refused here, because `openAt` takes -1 as "choose the best stream".
  return streamIndex >= 0 && openAt(path, streamIndex, false);
}

bool AudioFileReader::open(RemoteInput input) {
  state_.reset();
  if (!input) return false;
  auto state = std::make_unique<State>();
  state->cancel = std::move(input.cancel);
  state->format = std::move(input.format);
  return adopt(std::move(state), -1, true);
}

bool AudioFileReader::openAt(const QString& path, int streamIndex, bool fromPicture) {
  // The previous file is closed first, so a failed open leaves the reader closed.
  state_.reset();
  auto state = std::make_unique<State>();
  if (fromPicture)
    state->format = openOutsideMedia(path, videoContainerFormats);
  else if (!state->shared.open(path, soundFormats))
    return false;
  return adopt(std::move(state), streamIndex, fromPicture);
}

bool AudioFileReader::adopt(std::unique_ptr<State> state, int streamIndex, bool fromPicture) {
  AVFormatContext* format = state->demuxer();
  if (!state->packet || !state->frame || !format) return false;
  const AVCodec* decoder = nullptr;
  if (state->shared.isOpen()) {
    const int index = state->shared.readOnlyBest(AVMEDIA_TYPE_AUDIO, streamIndex, &decoder);
    if (index < 0 || !decoder) return false;
    state->stream = format->streams[index];
  } else {
    const int index = av_find_best_stream(format, AVMEDIA_TYPE_AUDIO, streamIndex, -1, &decoder, 0);
    // A requested stream must be the one found, not a substitute.
    if (index < 0 || !decoder || (streamIndex >= 0 && index != streamIndex)) return false;
    state->stream = format->streams[index];
    const int picture = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    // Without a picture stream, the sound's own start becomes time 0.
    if (fromPicture) state->origin = State::startOf(picture >= 0 ? format->streams[picture] : state->stream);
    for (unsigned i = 0; i < format->nb_streams; ++i)
      if (int(i) != index) format->streams[i]->discard = AVDISCARD_ALL;
  }
  state->codec.reset(avcodec_alloc_context3(decoder));
  if (!state->codec || avcodec_parameters_to_context(state->codec.get(), state->stream->codecpar) < 0) return false;
  if (avcodec_open2(state->codec.get(), decoder, nullptr) < 0) return false;
  // The resampler can't be set up without a real rate and channel count.
  if (state->codec->sample_rate <= 0 || state->codec->ch_layout.nb_channels <= 0) return false;
  if (!state->makeResampler()) return false;
  state_ = std::move(state);
  return true;
}

bool AudioFileReader::isOpen() const { return bool(state_); }

std::optional<DecodedSound> AudioFileReader::next() {
  if (!state_) return std::nullopt;
  State& s = *state_;
  if (!s.decode()) return std::nullopt;
  DecodedSound sound;
  sound.time = s.timeOf(s.frame.get());
  // An upper bound for this frame's output, including samples the resampler still holds; the
  // vector is cut to the real count after converting.
  const int room = swr_get_out_samples(s.resampler.get(), s.frame->nb_samples);
  if (room <= 0) return std::nullopt;
  sound.samples.resize(std::size_t(room) * DecodedSound::channels);
  uint8_t* out[1] = {reinterpret_cast<uint8_t*>(sound.samples.data())};
  const int made = swr_convert(s.resampler.get(), out, room, const_cast<const uint8_t**>(s.frame->extended_data),
                               s.frame->nb_samples);
  av_frame_unref(s.frame.get());
  if (made < 0) return std::nullopt;
  sound.samples.resize(std::size_t(made) * DecodedSound::channels);
  if (s.mono())
    for (std::size_t i = std::size_t(made); i-- > 0;) sound.samples[2 * i] = sound.samples[2 * i + 1] = sound.samples[i];
  // Where a following frame without a timestamp is placed: 480 samples from 2.0 s give 2.01 s.
  s.nextTime = sound.time + double(made) / DecodedSound::sampleRate;
  return sound;
}

bool AudioFileReader::rewind() {
  if (!state_) return false;
  return seekTo(state_->stream->start_time == AV_NOPTS_VALUE ? 0 : state_->stream->start_time);
}

bool AudioFileReader::seek(double seconds) {
  if (!state_) return false;
  const double base = av_q2d(state_->stream->time_base);
  // The reverse of `timeOf`: 1.5 s with an origin of 0.5 and a base of 1/90000 gives 180000.
  // Rounding down keeps the target from landing after the requested time.
  return seekTo(int64_t(std::floor((seconds + state_->origin) / base)));
}

// Callers have checked that `state_` is set. The timestamp is in the stream's own time base.
bool AudioFileReader::seekTo(int64_t timestamp) {
  State& s = *state_;
  const int sought = s.shared.isOpen() ? s.shared.seek(s.stream->index, timestamp, AVSEEK_FLAG_BACKWARD)
                                       : av_seek_frame(s.format.get(), s.stream->index, timestamp, AVSEEK_FLAG_BACKWARD);
  if (sought < 0) return false;
  // Without this, frames decoded from the old position would come out first.
  avcodec_flush_buffers(s.codec.get());
  swr_init(s.resampler.get());  // forget what the resampler still held
  // Left set after reaching the end, this would stop `decode` from reading any packet at the new
  // position.
  s.drained = false;
  s.nextTime = 0;
  return true;
}

}  // namespace qv
