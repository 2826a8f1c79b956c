#include "outputs/RtmpPublisher.h"

#include "media/FfmpegLog.h"
#include "outputs/PeerAcknowledgement.h"
#include "outputs/StreamSettings.h"
#include "platform/HostClock.h"
#include "platform/Localization.h"

#include <QUrl>

#include <algorithm>
#include <cmath>
#include <thread>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/audio_fifo.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace qv {

struct RtmpPublisher::Impl {
  RtmpSettings settings;
  std::unique_ptr<FfmpegLog::SecretGuard> secret;
  AVFormatContext* format = nullptr;
  AVCodecContext* video = nullptr;
  AVCodecContext* audio = nullptr;
  AVStream* videoStream = nullptr;
  AVStream* audioStream = nullptr;
  AVFrame* picture = nullptr;
  AVFrame* sound = nullptr;
  AVPacket* packet = nullptr;
  SwsContext* scaler = nullptr;
  SwrContext* resampler = nullptr;
  int resamplerRate = 0;
  int resamplerChannels = 0;
  AVAudioFifo* fifo = nullptr;
  int64_t lastVideoPts = -1;
  int64_t lastKeyPts = -1;  // of the last key frame asked for
  int64_t nextAudioPts = 0;  // of the next sample taken out of the fifo
  bool audioStarted = false;
  bool headerWritten = false;
  bool videoStarted = false;
  int64_t firstVideoDts = 0;  // microseconds

  ~Impl() {
    sws_freeContext(scaler);
    swr_free(&resampler);
    if (fifo) av_audio_fifo_free(fifo);
    av_frame_free(&picture);
    av_frame_free(&sound);
    av_packet_free(&packet);
    avcodec_free_context(&video);
    avcodec_free_context(&audio);
    if (format) {
      if (format->pb) avio_closep(&format->pb);
      avformat_free_context(format);
    }
  }
};

namespace {

QString describe(int error) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(error, text, sizeof text);
  return QString::fromUtf8(text);
}

int64_t nanosFrom(std::chrono::milliseconds d) { return int64_t(d.count()) * 1'000'000; }

constexpr std::chrono::milliseconds kPublishAnswerWait{500};
// FFmpeg asks whether to give up many times a second while it waits; the
// socket's counters are read at most this often.
constexpr int64_t kPeerPollNanos = 50'000'000;

int defaultPort(const QUrl& url) {
  return url.port(url.scheme().compare(QLatin1String("rtmps"), Qt::CaseInsensitive) == 0 ? 443 : 1935);
}

}  // namespace

RtmpPublisher::RtmpPublisher(std::function<bool()> shouldAbort)
    : shouldAbort_(std::move(shouldAbort)), impl_(std::make_unique<Impl>()) {}

RtmpPublisher::~RtmpPublisher() = default;

int RtmpPublisher::interruptCallback(void* opaque) {
  return static_cast<RtmpPublisher*>(opaque)->interrupted() ? 1 : 0;
}

bool RtmpPublisher::interrupted() {
  if (shouldAbort_ && shouldAbort_()) return true;
  const int64_t now = hostTimeNanos();
  const int64_t deadline = deadlineNanos_.load();
  if ((deadline != 0 && now > deadline) || (watchingPeer_ && stalled(now))) timedOut_ = true;
  return timedOut_;
}

bool RtmpPublisher::stalled(int64_t now) {
  if (now - lastPollNanos_ >= kPeerPollNanos) {
    lastPollNanos_ = now;
    if (peer_->advanced()) {
      lastProgressNanos_ = now;
      sentAtProgress_ = sent_;
    }
  }
  // Until there is enough for a read to show, the peer can't be seen reading,
  // and nothing counts against it: a starved encoder may send nothing for
  // longer than the time-out.
  if (sent_ - sentAtProgress_ < int64_t(PeerAcknowledgement::leastRead)) lastProgressNanos_ = now;
  return now - lastProgressNanos_ > nanosFrom(impl_->settings.writeTimeout);
}

int RtmpPublisher::settle(std::chrono::milliseconds wait) {
  const int64_t until = hostTimeNanos() + nanosFrom(wait);
  while (hostTimeNanos() < until) {
    if (interrupted()) return AVERROR_EXIT;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return 0;
}

std::optional<QString> RtmpPublisher::open(const RtmpSettings& settings) {
  Impl& d = *impl_;
  d.settings = settings;
  FfmpegLog::install();
  d.secret = std::make_unique<FfmpegLog::SecretGuard>(settings.streamKey);
  if (!isPublishableStreamURL(settings.server))
    return localized(QStringLiteral("Only rtmp:// and rtmps:// server addresses can be streamed to."));
  if (auto failure = prepareEncoders()) return failure;
  return connectAndPublish();
}

std::optional<QString> RtmpPublisher::prepareEncoders() {
  Impl& d = *impl_;
  const RtmpSettings& settings = d.settings;
  const int fps = encoderFrameRate(settings.fps);
  if (avformat_alloc_output_context2(&d.format, nullptr, "flv", nullptr) < 0 || !d.format)
    return localized(QStringLiteral("The stream couldn't be prepared."));
  d.format->interrupt_callback = {&RtmpPublisher::interruptCallback, this};
  d.format->flags |= AVFMT_FLAG_FLUSH_PACKETS;
  // Picture and sound are interleaved by time; when one of them pauses, the
  // other waits no longer than this.
  d.format->max_interleave_delta = 1'000'000;
  const bool globalHeader = d.format->oformat->flags & AVFMT_GLOBALHEADER;

  // Video: H.264 High, average bit rate, a key frame at least every 2 s.
  const AVCodec* x264 = avcodec_find_encoder_by_name("libx264");
  if (!x264) return localized(QStringLiteral("The H.264 encoder isn't available."));
  d.video = avcodec_alloc_context3(x264);
  d.video->width = settings.videoSize.width();
  d.video->height = settings.videoSize.height();
  d.video->pix_fmt = AV_PIX_FMT_YUV420P;
  d.video->time_base = {1, fps};
  d.video->framerate = {fps, 1};
  d.video->bit_rate = settings.videoBitRate;
  d.video->gop_size = 2 * fps;
  d.video->colorspace = AVCOL_SPC_BT709;
  d.video->color_primaries = AVCOL_PRI_BT709;
  d.video->color_trc = AVCOL_TRC_BT709;
  d.video->color_range = AVCOL_RANGE_MPEG;
  if (globalHeader) d.video->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  av_opt_set(d.video->priv_data, "preset", "veryfast", 0);
  av_opt_set(d.video->priv_data, "profile", "high", 0);
  if (int err = avcodec_open2(d.video, x264, nullptr); err < 0) return describe(err);

  // Sound: AAC at 128 kbit/s, mixed down to stereo.
  const AVCodec* aac = avcodec_find_encoder(AV_CODEC_ID_AAC);
  if (!aac) return localized(QStringLiteral("The AAC encoder isn't available."));
  d.audio = avcodec_alloc_context3(aac);
  d.audio->sample_fmt = AV_SAMPLE_FMT_FLTP;
  d.audio->sample_rate = settings.audioSampleRate;
  av_channel_layout_default(&d.audio->ch_layout, settings.audioChannels);
  d.audio->bit_rate = settings.audioBitRate;
  d.audio->time_base = {1, settings.audioSampleRate};
  if (globalHeader) d.audio->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  if (int err = avcodec_open2(d.audio, aac, nullptr); err < 0) return describe(err);

  d.videoStream = avformat_new_stream(d.format, nullptr);
  d.audioStream = avformat_new_stream(d.format, nullptr);
  if (!d.videoStream || !d.audioStream) return localized(QStringLiteral("The stream couldn't be prepared."));
  avcodec_parameters_from_context(d.videoStream->codecpar, d.video);
  d.videoStream->time_base = d.video->time_base;
  avcodec_parameters_from_context(d.audioStream->codecpar, d.audio);
  d.audioStream->time_base = d.audio->time_base;

  d.picture = av_frame_alloc();
  d.picture->format = AV_PIX_FMT_YUV420P;
  d.picture->width = d.video->width;
  d.picture->height = d.video->height;
  d.sound = av_frame_alloc();
  d.sound->format = AV_SAMPLE_FMT_FLTP;
  d.sound->nb_samples = d.audio->frame_size > 0 ? d.audio->frame_size : 1024;
  d.sound->sample_rate = d.audio->sample_rate;
  av_channel_layout_copy(&d.sound->ch_layout, &d.audio->ch_layout);
  d.packet = av_packet_alloc();
  d.fifo = av_audio_fifo_alloc(AV_SAMPLE_FMT_FLTP, settings.audioChannels, d.sound->nb_samples * 4);
  if (av_frame_get_buffer(d.picture, 0) < 0 || av_frame_get_buffer(d.sound, 0) < 0 || !d.packet || !d.fifo)
    return localized(QStringLiteral("The stream couldn't be prepared."));

  return std::nullopt;
}

std::optional<QString> RtmpPublisher::connectAndPublish() {
  Impl& d = *impl_;
  const RtmpSettings& settings = d.settings;
  // The key goes in as the play path, never as part of the address, so the
  // connection's own URL (which the RTMP client logs) holds no secret.
  const QUrl url(settings.server);
  QString app = url.path();
  while (app.startsWith(QLatin1Char('/'))) app.remove(0, 1);
  while (app.endsWith(QLatin1Char('/'))) app.chop(1);
  if (url.hasQuery()) app += QLatin1Char('?') + url.query(QUrl::FullyEncoded);
  AVDictionary* options = nullptr;
  av_dict_set(&options, "protocol_whitelist", "rtmp,rtmps,tcp,tls", 0);
  av_dict_set(&options, "rtmp_app", app.toUtf8().constData(), 0);
  av_dict_set(&options, "rtmp_playpath", settings.streamKey.toUtf8().constData(), 0);
  av_dict_set(&options, "rtmp_flashver", "FMLE/3.0 (compatible; FMSc/1.0)", 0);
  // Read the server's messages after every packet, so a refusal or a closed
  // connection shows at the next write.
  av_dict_set(&options, "rtmp_flush_interval", "1", 0);
  av_dict_set(&options, "tls_verify", "1", 0);
  if (!settings.caFile.isEmpty()) av_dict_set(&options, "ca_file", settings.caFile.toUtf8().constData(), 0);
  av_dict_set_int(&options, "rw_timeout", int64_t(settings.connectTimeout.count()) * 1000, 0);

  timedOut_ = false;
  deadlineNanos_ = hostTimeNanos() + nanosFrom(settings.connectTimeout);
  const PeerAcknowledgement::Sockets socketsBefore = PeerAcknowledgement::openSockets();
  QString address = url.toString(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment);
  if (!app.isEmpty()) address += QLatin1Char('/') + url.path(QUrl::FullyEncoded).mid(1);
  int err = avio_open2(&d.format->pb, address.toUtf8().constData(), AVIO_FLAG_WRITE, &d.format->interrupt_callback,
                       &options);
  av_dict_free(&options);
  // The client doesn't wait for the server's answer to the publish; a server
  // that refuses it closes the connection or answers with an error. Give it a
  // moment, so the first write (the stream's header) sees that answer.
  if (err >= 0) err = settle(kPublishAnswerWait);
  if (err >= 0) {
    // A live connection can't seek back to patch the header at the end.
    AVDictionary* muxerOptions = nullptr;
    av_dict_set(&muxerOptions, "flvflags", "no_duration_filesize", 0);
    err = avformat_write_header(d.format, &muxerOptions);
    av_dict_free(&muxerOptions);
    if (err >= 0 && d.format->pb->error < 0) err = d.format->pb->error;
  }
  deadlineNanos_ = 0;
  if (err < 0) {
    // The socket's own time-out can come first on a loaded machine: the same failure.
    if ((err == AVERROR_EXIT && timedOut_) || err == AVERROR(ETIMEDOUT))
      return localized(QStringLiteral("The server didn't answer in time."));
    return FfmpegLog::redact(describe(err));
  }
  d.headerWritten = true;
  peer_ = PeerAcknowledgement::find(socketsBefore, defaultPort(url));
  lastProgressNanos_ = lastPollNanos_ = hostTimeNanos();
  sent_ = sentAtProgress_ = avio_tell(d.format->pb);
  return std::nullopt;
}

std::optional<QString> RtmpPublisher::writeWithDeadline(AVPacket* packet) {
  Impl& d = *impl_;
  // The FLV muxer refuses any packet older than the first one it wrote, and the
  // video encoder's first packet comes out well after the sound has started:
  // sound waits for the picture and anything older than its start is dropped.
  if (packet->stream_index == d.videoStream->index) {
    if (!d.videoStarted) d.firstVideoDts = av_rescale_q(packet->dts, d.videoStream->time_base, AV_TIME_BASE_Q);
    d.videoStarted = true;
  } else if (!d.videoStarted ||
             av_rescale_q(packet->dts, d.audioStream->time_base, AV_TIME_BASE_Q) < d.firstVideoDts) {
    return std::nullopt;
  }
  const auto stoppedTaking = [] { return localized(QStringLiteral("The server stopped taking the stream.")); };
  const int64_t now = hostTimeNanos();
  sent_ = avio_tell(d.format->pb);
  if (peer_) {
    // Read the socket before writing: what was sent before may all be
    // acknowledged by now, and a stall counts from that.
    lastPollNanos_ = 0;
    if (stalled(now)) return stoppedTaking();
  }
  timedOut_ = false;
  deadlineNanos_ = peer_ ? 0 : now + nanosFrom(d.settings.writeTimeout);
  watchingPeer_ = peer_ != nullptr;
  const int err = av_interleaved_write_frame(d.format, packet);
  watchingPeer_ = false;
  deadlineNanos_ = 0;
  if (err >= 0 && d.format->pb && d.format->pb->error < 0) {
    if (d.format->pb->error == AVERROR_EXIT && timedOut_) return stoppedTaking();
    return describe(d.format->pb->error);
  }
  if (err >= 0) return std::nullopt;
  if (err == AVERROR_EXIT && timedOut_) return stoppedTaking();
  return describe(err);
}

namespace {

// Sends one frame (or the flush when null) and writes every packet it gives.
template <typename Write>
std::optional<QString> encode(AVCodecContext* codec, AVFrame* frame, AVPacket* packet, AVStream* stream,
                              Write&& write) {
  if (int err = avcodec_send_frame(codec, frame); err < 0 && err != AVERROR_EOF) return describe(err);
  for (;;) {
    const int err = avcodec_receive_packet(codec, packet);
    if (err == AVERROR(EAGAIN) || err == AVERROR_EOF) return std::nullopt;
    if (err < 0) return describe(err);
    packet->stream_index = stream->index;
    // B-frames give the first packets a decode time before zero; everything
    // moves later by a fixed lead so no time the muxer sees is negative.
    const AVRational lead{1, 4};
    const int64_t offset = av_rescale_q(1, lead, codec->time_base);
    if (packet->pts != AV_NOPTS_VALUE) packet->pts += offset;
    if (packet->dts != AV_NOPTS_VALUE) packet->dts += offset;
    av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
    auto failure = write(packet);
    av_packet_unref(packet);
    if (failure) return failure;
  }
}

}  // namespace

std::optional<QString> RtmpPublisher::writeVideo(const PixelBuffer& frame, int64_t hostTimeNanos) {
  Impl& d = *impl_;
  if (!d.headerWritten || frame.isNull() || frame.format() != PixelFormat::bgra32Premultiplied) return std::nullopt;
  if (!origin_) origin_ = hostTimeNanos;
  if (hostTimeNanos < *origin_) return std::nullopt;
  const int64_t pts = std::llround(double(hostTimeNanos - *origin_) * d.video->time_base.den / 1e9);
  if (pts <= d.lastVideoPts) return std::nullopt;  // same slot as the last frame: dropped, never bunched up
  d.lastVideoPts = pts;

  // Crop the frame to the streamed picture's shape, then scale: a canvas that
  // changes size mid-stream keeps the size the stream started with.
  const int W = d.video->width, H = d.video->height;
  int cw = frame.width(), ch = frame.height(), x0 = 0, y0 = 0;
  if (int64_t(cw) * H > int64_t(ch) * W) {
    cw = std::max(1, int(std::lround(double(ch) * W / H)));
    x0 = (frame.width() - cw) / 2;
  } else {
    ch = std::max(1, int(std::lround(double(cw) * H / W)));
    y0 = (frame.height() - ch) / 2;
  }
  d.scaler = sws_getCachedContext(d.scaler, cw, ch, AV_PIX_FMT_BGRA, W, H, AV_PIX_FMT_YUV420P, SWS_BILINEAR,
                                  nullptr, nullptr, nullptr);
  if (!d.scaler) return std::nullopt;
  const int* coefficients = sws_getCoefficients(SWS_CS_ITU709);
  sws_setColorspaceDetails(d.scaler, coefficients, 1, coefficients, 0, 0, 1 << 16, 1 << 16);
  if (av_frame_make_writable(d.picture) < 0) return std::nullopt;
  const uint8_t* source[4] = {frame.data() + int64_t(y0) * frame.bytesPerRow() + int64_t(x0) * 4, nullptr, nullptr,
                              nullptr};
  const int sourceStride[4] = {frame.bytesPerRow(), 0, 0, 0};
  sws_scale(d.scaler, source, sourceStride, 0, ch, d.picture->data, d.picture->linesize);
  d.picture->pts = pts;
  // A key frame at least every 2 s of stream time, even when frames were
  // skipped (the encoder's own spacing counts frames, not time).
  const int64_t keySpacing = 2 * int64_t(d.video->time_base.den) - 1;
  const bool forceKey = d.lastKeyPts < 0 || pts - d.lastKeyPts >= keySpacing;
  d.picture->pict_type = forceKey ? AV_PICTURE_TYPE_I : AV_PICTURE_TYPE_NONE;
  if (forceKey) d.lastKeyPts = pts;
  return encode(d.video, d.picture, d.packet, d.videoStream, [this](AVPacket* p) { return writeWithDeadline(p); });
}

std::optional<QString> RtmpPublisher::writeAudio(const AudioSamples& samples) {
  Impl& d = *impl_;
  if (!d.headerWritten || !origin_ || samples.channels <= 0 || samples.channels > 64 || samples.sampleRate <= 0 ||
      samples.sampleRate > 768'000 || samples.frameCount() == 0)
    return std::nullopt;
  if (samples.hostTimeNs < *origin_) return std::nullopt;
  const int rate = d.audio->sample_rate;
  if (!d.resampler || d.resamplerRate != samples.sampleRate || d.resamplerChannels != samples.channels) {
    AVChannelLayout in{};
    av_channel_layout_default(&in, samples.channels);
    swr_free(&d.resampler);
    if (swr_alloc_set_opts2(&d.resampler, &d.audio->ch_layout, AV_SAMPLE_FMT_FLTP, rate, &in, AV_SAMPLE_FMT_FLT,
                            samples.sampleRate, 0, nullptr) < 0 ||
        swr_init(d.resampler) < 0) {
      av_channel_layout_uninit(&in);
      swr_free(&d.resampler);
      return std::nullopt;
    }
    av_channel_layout_uninit(&in);
    d.resamplerRate = samples.sampleRate;
    d.resamplerChannels = samples.channels;
  }

  // Sound is placed by its host time; a gap the source lost is filled with
  // silence (at most 2 s), so picture and sound stay together.
  const int64_t expected = std::llround(double(samples.hostTimeNs - *origin_) * rate / 1e9);
  const int64_t queuedEnd = d.nextAudioPts + av_audio_fifo_size(d.fifo);
  if (!d.audioStarted) {
    d.nextAudioPts = expected;
    d.audioStarted = true;
  } else if (expected - queuedEnd > rate / 10) {
    const int gap = int(std::min<int64_t>(expected - queuedEnd, 2 * rate));
    std::vector<float> silence(size_t(gap), 0.0f);
    std::vector<void*> planes(size_t(d.audio->ch_layout.nb_channels), silence.data());
    av_audio_fifo_write(d.fifo, planes.data(), gap);
  }

  const int inCount = int(samples.frameCount());
  const int outCapacity = swr_get_out_samples(d.resampler, inCount);
  if (outCapacity <= 0) return std::nullopt;
  const int channels = d.audio->ch_layout.nb_channels;
  std::vector<std::vector<float>> converted(size_t(channels), std::vector<float>(size_t(outCapacity), 0.0f));
  std::vector<uint8_t*> outPlanes;
  for (auto& plane : converted) outPlanes.push_back(reinterpret_cast<uint8_t*>(plane.data()));
  const uint8_t* inPlanes[1] = {reinterpret_cast<const uint8_t*>(samples.samples.data())};
  const int made = swr_convert(d.resampler, outPlanes.data(), outCapacity, inPlanes, inCount);
  if (made <= 0) return std::nullopt;
  av_audio_fifo_write(d.fifo, reinterpret_cast<void**>(outPlanes.data()), made);

  const int frameSize = d.sound->nb_samples;
  while (av_audio_fifo_size(d.fifo) >= frameSize) {
    if (av_frame_make_writable(d.sound) < 0) return std::nullopt;
    av_audio_fifo_read(d.fifo, reinterpret_cast<void**>(d.sound->data), frameSize);
    d.sound->pts = d.nextAudioPts;
    d.nextAudioPts += frameSize;
    if (auto failure = encode(d.audio, d.sound, d.packet, d.audioStream,
                              [this](AVPacket* p) { return writeWithDeadline(p); }))
      return failure;
  }
  return std::nullopt;
}

void RtmpPublisher::close(bool flush) {
  Impl& d = *impl_;
  if (d.headerWritten && flush) {
    auto write = [this](AVPacket* p) { return writeWithDeadline(p); };
    bool ok = !encode(d.video, nullptr, d.packet, d.videoStream, write);
    ok = ok && !encode(d.audio, nullptr, d.packet, d.audioStream, write);
    if (ok) {
      timedOut_ = false;
      deadlineNanos_ = hostTimeNanos() + nanosFrom(d.settings.writeTimeout);
      av_write_trailer(d.format);
    }
  }
  // Closing tells the server the publish ended; bounded like every other wait.
  // After a failure the server can't take it (gone, or not reading): no wait.
  peer_.reset();
  timedOut_ = false;
  deadlineNanos_ = hostTimeNanos() + (flush ? 2'000'000'000LL : 0);
  impl_ = std::make_unique<Impl>();
  deadlineNanos_ = 0;
}

}  // namespace qv
