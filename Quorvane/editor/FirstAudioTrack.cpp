/*
 * Opens a media file, picks its first audio stream and pushes that stream's packets through a
 * decoder and, when a conversion was asked for, a resampler, handing each resulting frame to a
 * callback. `open` fills a fresh State that the other methods read, so it comes first; `format`,
 * `sampleRate` and `channels` need `hasAudio` to be true unless a conversion is set. `decode`
 * reads on from the demuxer's current position to the end and then flushes the decoder and the
 * resampler, in that order.
 */
#include "editor/FirstAudioTrack.h"

#include "media/FfmpegPointers.h"
#include "media/OutsideMedia.h"

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libswresample/swresample.h>
}

namespace qv {

namespace {

// Movies, the M4A cache, the CAF clean voice and the usual sound files.
constexpr const char* audioFormats = "mov,mp4,m4a,3gp,3g2,mj2,caf,wav,aiff,mp3,flac,ogg,matroska,webm,aac";

// `swr_free` wants the address of a pointer and nulls it; here that is only the deleter's own
// copy.
struct SwrFree {
  void operator()(SwrContext* s) const { swr_free(&s); }
};

}  // namespace

// Replaced as a whole by each `open`, so nothing of an earlier file lingers. A null `codec` means
// no audio to decode, a negative `stream` that none was found, and a null `swr` that frames go out
// as decoded.
struct FirstAudioTrack::State {
  MediaFormatContext format;
  CodecPtr codec;
  int stream = -1;
  std::optional<Conversion> conversion;
  std::unique_ptr<SwrContext, SwrFree> swr;
  FramePtr converted{av_frame_alloc()};
};

FirstAudioTrack::FirstAudioTrack() : state_(std::make_unique<State>()) {}
// Defined here because the header only declares State, and unique_ptr needs the complete type to
// delete it.
FirstAudioTrack::~FirstAudioTrack() = default;

std::optional<EditorError> FirstAudioTrack::open(const QString& path, std::optional<Conversion> conversion) {
  state_ = std::make_unique<State>();
  QString why;
  int number = AVERROR_INVALIDDATA;
  state_->format = openOutsideMedia(path, audioFormats, &why, &number);
  if (!state_->format) return EditorError::media(number, why.isEmpty() ? ffmpegErrorText(number) : why);
  AVFormatContext* f = state_->format.get();
  for (unsigned i = 0; i < f->nb_streams; ++i) {
    if (f->streams[i]->codecpar->codec_type == AVMEDIA_TYPE_AUDIO) {
      state_->stream = int(i);
      break;
    }
  }
  // A file without audio is no error: `codec` stays null, and `hasAudio` is how the caller finds
  // out.
  if (state_->stream < 0) return std::nullopt;
  const AVCodecParameters* par = f->streams[state_->stream]->codecpar;
  const AVCodec* decoder = avcodec_find_decoder(par->codec_id);
  if (!decoder) return EditorError::media(AVERROR_DECODER_NOT_FOUND, ffmpegErrorText(AVERROR_DECODER_NOT_FOUND));
  state_->codec.reset(avcodec_alloc_context3(decoder));
  int rc = avcodec_parameters_to_context(state_->codec.get(), par);
  if (rc >= 0) rc = avcodec_open2(state_->codec.get(), decoder, nullptr);
  if (rc < 0) return EditorError::media(rc, ffmpegErrorText(rc));
  state_->conversion = conversion;
  if (!conversion) return std::nullopt;
  AVChannelLayout out{};
  av_channel_layout_default(&out, conversion->channels);
  AVChannelLayout in{};
  // Some files give a channel count without an order. The resampler needs a real layout, so the
  // default one for that count stands in, such as stereo for 2 channels.
  if (av_channel_layout_copy(&in, &state_->codec->ch_layout) < 0 || in.order == AV_CHANNEL_ORDER_UNSPEC)
    av_channel_layout_default(&in, state_->codec->ch_layout.nb_channels);
  SwrContext* swr = nullptr;
  rc = swr_alloc_set_opts2(&swr, &out, conversion->format, conversion->sampleRate, &in, state_->codec->sample_fmt,
                           state_->codec->sample_rate, 0, nullptr);
  av_channel_layout_uninit(&in);
  av_channel_layout_uninit(&out);
  if (rc >= 0) rc = swr_init(swr);
  // Owned before `rc` is looked at, so a converter that failed to initialise is still freed.
  state_->swr.reset(swr);
  if (rc < 0) return EditorError::media(rc, ffmpegErrorText(rc));
  return std::nullopt;
}

bool FirstAudioTrack::hasAudio() const { return state_->codec != nullptr; }

AVSampleFormat FirstAudioTrack::format() const {
  return state_->conversion ? state_->conversion->format : state_->codec->sample_fmt;
}
int FirstAudioTrack::sampleRate() const {
  return state_->conversion ? state_->conversion->sampleRate : state_->codec->sample_rate;
}
int FirstAudioTrack::channels() const {
  return state_->conversion ? state_->conversion->channels : state_->codec->ch_layout.nb_channels;
}
const AVCodecParameters* FirstAudioTrack::parameters() const {
  return state_->stream < 0 ? nullptr : state_->format->streams[state_->stream]->codecpar;
}

double FirstAudioTrack::duration() const {
  if (state_->stream < 0) return 0;
  const AVStream* stream = state_->format->streams[state_->stream];
  // The track's length is in its own time base: 441000 at 1/44100 is 10 s. The container's counts
  // in AV_TIME_BASE units, microseconds. An unknown length is negative in FFmpeg and fails both
  // tests, giving 0.
  if (stream->duration > 0) return double(stream->duration) * av_q2d(stream->time_base);
  const int64_t whole = state_->format->duration;
  return whole > 0 ? double(whole) / AV_TIME_BASE : 0;
}

bool FirstAudioTrack::decode(const std::function<bool(const AVFrame&)>& take, EditorError* error) {
  if (!hasAudio()) return true;
  State& s = *state_;
  PacketPtr packet(av_packet_alloc());
  FramePtr frame(av_frame_alloc());
  const auto fail = [&](int rc) {
    if (error) *error = EditorError::media(rc, ffmpegErrorText(rc));
    return false;
  };
  // Hands on one decoded frame, converted when asked; `last` drains the converter.
  const auto deliver = [&](const AVFrame* decoded) -> int {
    if (!s.swr) return take(*decoded) ? 0 : 1;
    AVFrame* out = s.converted.get();
    const int inSamples = decoded ? decoded->nb_samples : 0;
    // An upper bound that also counts samples the resampler still holds, plus 32 spare. 1024
    // samples from 44.1 to 48 kHz come to about 1115, so the input's own count would be too small.
    const int room = int(swr_get_out_samples(s.swr.get(), inSamples)) + 32;
    // The frame object is reused but gets new buffers each time. `take` must copy or reference the
    // data to keep it beyond the call.
    av_frame_unref(out);
    out->format = s.conversion->format;
    out->sample_rate = s.conversion->sampleRate;
    av_channel_layout_default(&out->ch_layout, s.conversion->channels);
    out->nb_samples = room;
    if (int rc = av_frame_get_buffer(out, 0); rc < 0) return rc;
    const int got = swr_convert(s.swr.get(), out->data, room, decoded ? (const uint8_t**)decoded->extended_data : nullptr,
                                inSamples);
    if (got < 0) return got;
    // `room` was only the capacity; the frame has to state what was really written. With nothing
    // written, `take` isn't called.
    out->nb_samples = got;
    if (got == 0) return 0;
    return take(*out) ? 0 : 1;
  };
  // 0 to go on, 1 when `take` stopped, negative on a fault.
  const auto receive = [&]() -> int {
    for (;;) {
      const int rc = avcodec_receive_frame(s.codec.get(), frame.get());
      // EAGAIN means the decoder wants another packet, EOF that it is fully flushed; both end this
      // round normally.
      if (rc == AVERROR(EAGAIN) || rc == AVERROR_EOF) return 0;
      if (rc < 0) return rc;
      const int handed = deliver(frame.get());
      av_frame_unref(frame.get());
      if (handed != 0) return handed;
    }
  };
  for (;;) {
    const int rc = av_read_frame(s.format.get(), packet.get());
    if (rc == AVERROR_EOF) break;
    if (rc < 0) return fail(rc);
    // Packets of other streams, such as pictures, must not reach the audio decoder.
    if (packet->stream_index != s.stream) {
      av_packet_unref(packet.get());
      continue;
    }
    const int sent = avcodec_send_packet(s.codec.get(), packet.get());
    av_packet_unref(packet.get());
    if (sent < 0 && sent != AVERROR(EAGAIN)) return fail(sent);
    const int got = receive();
    if (got == 1) return true;
    if (got < 0) return fail(got);
  }
  // A null packet switches the decoder to draining, which releases the frames it was holding back.
  avcodec_send_packet(s.codec.get(), nullptr);
  const int got = receive();
  if (got == 1) return true;
  if (got < 0) return fail(got);
  // Resampling keeps a few samples back for its filter; without this last call the converted sound
  // would end slightly short.
  if (s.swr) {
    const int drained = deliver(nullptr);
    if (drained < 0) return fail(drained);
  }
  return true;
}

}  // namespace qv
