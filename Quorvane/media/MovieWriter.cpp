#include "media/MovieWriter.h"

#include "imaging/YuvConversion.h"
#include "media/FfmpegLog.h"
#include "media/FfmpegPointers.h"
#include "media/VaapiSurfaces.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/audio_fifo.h>
#include <libavutil/imgutils.h>
#include <libavutil/opt.h>
}

#include <algorithm>
#include <cstring>
#include <unistd.h>

namespace qv {

namespace {

constexpr AVRational nanos{1, 1'000'000'000};

struct FifoDeleter {
  void operator()(AVAudioFifo* f) const { av_audio_fifo_free(f); }
};

struct Track {
  CodecPtr codec;
  AVStream* stream = nullptr;
};

struct AudioTrack : Track {
  std::unique_ptr<AVAudioFifo, FifoDeleter> fifo;
  FramePtr frame;
  // The queue holds the samples [encodedEnd, queuedEnd) of the track's timeline.
  int64_t queuedEnd = 0;
  int64_t encodedEnd = 0;
};

struct PoolFree {
  void operator()(AVBufferPool* p) const { av_buffer_pool_uninit(&p); }
};

struct VideoTrack : Track {
  VideoTrackSettings settings;  // as opened, without its alternatives
  AVPixelFormat picture = AV_PIX_FMT_YUV420P;  // what converted pictures are: hardware takes NV12
  // Converted pictures' memory, handed out again once the encoder let go: a
  // fresh allocation each frame costs page faults. Its own lock; the buffers
  // outlive it.
  std::unique_ptr<AVBufferPool, PoolFree> pictures;
  std::unique_ptr<VaapiSurfaces> surfaces;  // hardware encoding: where the picture is copied to
  int64_t lastPts = INT64_MIN;
  int64_t written = 0;
};

}  // namespace

struct EncoderPicture::Frame {
  FramePtr frame;
};

EncoderPicture::EncoderPicture() = default;
EncoderPicture::~EncoderPicture() = default;
EncoderPicture::EncoderPicture(EncoderPicture&&) noexcept = default;
EncoderPicture& EncoderPicture::operator=(EncoderPicture&&) noexcept = default;

struct MovieWriter::Impl {
  AVFormatContext* format = nullptr;
  std::optional<VideoTrack> video;
  std::vector<AudioTrack> audio;
  PacketPtr packet{av_packet_alloc()};
  bool headerWritten = false;
  bool finished = false;
  QString error;
  QByteArray path;
  // Bytes on disk that end with a whole fragment, and whether a write failed.
  int64_t wholeBytes = 0;
  bool writeFailed = false;

  ~Impl() {
    if (format) {
      if (format->pb) avio_closep(&format->pb);
      avformat_free_context(format);
    }
  }

  bool fail(const QString& what, int code) {
    error = what + QStringLiteral(": ") + ffmpegErrorText(code);
    return false;
  }

  // Sends one frame (or the end, with null) and writes what the encoder gives back.
  bool encode(Track& track, AVFrame* frame) {
    int rc = avcodec_send_frame(track.codec.get(), frame);
    if (rc < 0 && rc != AVERROR_EOF) return fail(QStringLiteral("Couldn't encode"), rc);
    for (;;) {
      rc = avcodec_receive_packet(track.codec.get(), packet.get());
      if (rc == AVERROR(EAGAIN) || rc == AVERROR_EOF) return true;
      if (rc < 0) return fail(QStringLiteral("Couldn't encode"), rc);
      av_packet_rescale_ts(packet.get(), track.codec->time_base, track.stream->time_base);
      packet->stream_index = track.stream->index;
      rc = av_interleaved_write_frame(format, packet.get());
      if (rc < 0) {
        writeFailed = true;
        return fail(QStringLiteral("Couldn't write"), rc);
      }
      // Every packet is flushed, so the file now ends where the muxer left off.
      wholeBytes = avio_tell(format->pb);
    }
  }

  bool addVideo(const VideoTrackSettings& s);
  bool openVideo(const VideoTrackSettings& s);
  bool addAudio(const AudioTrackSettings& s);
  bool encodeQueuedAudio(AudioTrack& t, bool final);
};

namespace {

// Rows start on a 64-byte boundary, as encoders' vector code likes.
constexpr int pictureAlignment = 64;

bool openEncoder(AVCodecContext* c, const AVCodec* codec, AVDictionary** options, QString* error) {
  const int rc = avcodec_open2(c, codec, options);
  if (rc < 0) *error = QStringLiteral("Couldn't open the %1 encoder: ").arg(QString::fromUtf8(codec->name)) + ffmpegErrorText(rc);
  return rc >= 0;
}

const char* encoderName(const VideoTrackSettings& s) {
  const bool hevc = s.codec == VideoTrackSettings::Codec::hevc;
  if (s.hardware) return hevc ? "hevc_vaapi" : "h264_vaapi";
  return hevc ? "libx265" : "libx264";
}

}  // namespace

bool MovieWriter::Impl::addVideo(const VideoTrackSettings& s) {
  if (openVideo(s)) return true;
  for (const VideoTrackSettings& other : s.otherwise) {
    const QString first = error;
    if (openVideo(other)) {
      error.clear();
      return true;
    }
    error = first + QStringLiteral("; ") + error;
  }
  return false;
}

bool MovieWriter::Impl::openVideo(const VideoTrackSettings& s) {
  const bool hevc = s.codec == VideoTrackSettings::Codec::hevc;
  const char* name = encoderName(s);
  const AVCodec* codec = avcodec_find_encoder_by_name(name);
  if (!codec) {
    error = QStringLiteral("No %1 encoder in this FFmpeg").arg(QString::fromLatin1(name));
    return false;
  }
  if (s.width <= 0 || s.height <= 0 || s.width % 2 || s.height % 2 || s.width > PixelBuffer::maximumSide ||
      s.height > PixelBuffer::maximumSide) {
    error = QStringLiteral("A movie can't be %1 × %2 pixels").arg(s.width).arg(s.height);
    return false;
  }
  VideoTrack t;
  t.settings = s;
  t.settings.otherwise.clear();
  t.codec.reset(avcodec_alloc_context3(codec));
  AVCodecContext* c = t.codec.get();
  const int fps = std::clamp(s.fps, 1, 240);
  c->width = s.width;
  c->height = s.height;
  c->pix_fmt = AV_PIX_FMT_YUV420P;
  c->time_base = AVRational{1, 90000};
  c->framerate = AVRational{fps, 1};
  c->gop_size = std::max(1, s.keyFrameInterval);
  c->max_b_frames = 0;  // no reordering: every frame is decodable as soon as it is written
  c->bit_rate = s.bitRate;
  c->thread_count = s.threads;
  c->color_primaries = AVCOL_PRI_BT709;
  c->color_trc = AVCOL_TRC_BT709;
  c->colorspace = AVCOL_SPC_BT709;
  c->color_range = AVCOL_RANGE_MPEG;
  if (format->oformat->flags & AVFMT_GLOBALHEADER) c->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  if (s.hardware) {
    t.surfaces = VaapiSurfaces::open(s.width, s.height, &error);
    if (!t.surfaces) return false;
    if (!t.surfaces->attach(c)) return fail(QStringLiteral("Couldn't use the video hardware"), AVERROR(ENOMEM));
    if (!hevc) c->profile = FF_PROFILE_H264_HIGH;
  }
  AVDictionary* options = nullptr;
  if (!s.hardware) {
    av_dict_set(&options, "preset", s.preset.toUtf8().constData(), 0);
    if (s.lowDelay) av_dict_set(&options, "tune", "zerolatency", 0);
    if (hevc)
      av_dict_set(&options, "x265-params", "log-level=error:bframes=0", 0);
    else
      av_dict_set(&options, "profile", "high", 0);
  }
  const bool opened = openEncoder(c, codec, &options, &error);
  av_dict_free(&options);
  if (!opened) return false;

  t.stream = avformat_new_stream(format, nullptr);
  if (!t.stream) return fail(QStringLiteral("Couldn't add a video track"), AVERROR(ENOMEM));
  avcodec_parameters_from_context(t.stream->codecpar, c);
  if (hevc) t.stream->codecpar->codec_tag = MKTAG('h', 'v', 'c', '1');  // the tag players expect in MOV/MP4
  t.stream->time_base = c->time_base;
  t.stream->avg_frame_rate = c->framerate;

  // Hardware takes NV12 surfaces; the picture is converted in memory first.
  t.picture = t.surfaces ? AV_PIX_FMT_NV12 : AV_PIX_FMT_YUV420P;
  const int bytes = av_image_get_buffer_size(t.picture, c->width, c->height, pictureAlignment);
  t.pictures.reset(bytes > 0 ? av_buffer_pool_init(size_t(bytes), nullptr) : nullptr);
  if (!t.pictures) return fail(QStringLiteral("Couldn't allocate a frame"), AVERROR(ENOMEM));
  video = std::move(t);
  return true;
}

bool MovieWriter::Impl::addAudio(const AudioTrackSettings& s) {
  const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_AAC);
  if (!codec) {
    error = QStringLiteral("No AAC encoder in this FFmpeg");
    return false;
  }
  AudioTrack t;
  t.codec.reset(avcodec_alloc_context3(codec));
  AVCodecContext* c = t.codec.get();
  c->sample_fmt = AV_SAMPLE_FMT_FLTP;
  c->sample_rate = std::clamp(s.sampleRate, 8000, 192000);
  av_channel_layout_default(&c->ch_layout, std::clamp(s.channels, 1, 8));
  c->bit_rate = s.bitRate;
  c->time_base = AVRational{1, c->sample_rate};
  if (format->oformat->flags & AVFMT_GLOBALHEADER) c->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  if (!openEncoder(c, codec, nullptr, &error)) return false;
  t.stream = avformat_new_stream(format, nullptr);
  if (!t.stream) return fail(QStringLiteral("Couldn't add a sound track"), AVERROR(ENOMEM));
  avcodec_parameters_from_context(t.stream->codecpar, c);
  t.stream->time_base = c->time_base;
  t.fifo.reset(av_audio_fifo_alloc(c->sample_fmt, c->ch_layout.nb_channels, c->frame_size * 4));
  t.frame.reset(av_frame_alloc());
  t.frame->format = c->sample_fmt;
  t.frame->nb_samples = c->frame_size;
  t.frame->sample_rate = c->sample_rate;
  av_channel_layout_copy(&t.frame->ch_layout, &c->ch_layout);
  if (!t.fifo || av_frame_get_buffer(t.frame.get(), 0) < 0)
    return fail(QStringLiteral("Couldn't allocate sound buffers"), AVERROR(ENOMEM));
  audio.push_back(std::move(t));
  return true;
}

bool MovieWriter::Impl::encodeQueuedAudio(AudioTrack& t, bool final) {
  const int frameSize = t.codec->frame_size;
  while (av_audio_fifo_size(t.fifo.get()) >= frameSize || (final && av_audio_fifo_size(t.fifo.get()) > 0)) {
    if (av_frame_make_writable(t.frame.get()) < 0) return fail(QStringLiteral("Couldn't encode"), AVERROR(ENOMEM));
    const int n = av_audio_fifo_read(t.fifo.get(), reinterpret_cast<void**>(t.frame->data), frameSize);
    if (n < frameSize) {  // the last, short frame: pad with silence
      for (int ch = 0; ch < t.codec->ch_layout.nb_channels; ++ch)
        std::fill_n(reinterpret_cast<float*>(t.frame->data[ch]) + n, frameSize - n, 0.0f);
    }
    t.frame->pts = t.encodedEnd;
    t.encodedEnd += frameSize;
    if (!encode(t, t.frame.get())) return false;
  }
  return true;
}

MovieWriter::MovieWriter(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

MovieWriter::~MovieWriter() {
  if (impl_ && impl_->headerWritten && !impl_->finished) finish();
}

std::unique_ptr<MovieWriter> MovieWriter::create(const QString& path, const MovieSettings& settings, QString* error) {
  FfmpegLog::install();
  auto impl = std::make_unique<Impl>();
  const QByteArray file = path.toUtf8();
  impl->path = file;
  auto failed = [&](QString why) {
    if (error) *error = std::move(why);
    return nullptr;
  };
  int rc = avformat_alloc_output_context2(&impl->format, nullptr, nullptr, file.constData());
  if (rc < 0 || !impl->format) return failed(QStringLiteral("Couldn't make a movie named %1: ").arg(path) + ffmpegErrorText(rc));
  if (settings.video && !impl->addVideo(*settings.video)) return failed(impl->error);
  for (const AudioTrackSettings& a : settings.audio)
    if (!impl->addAudio(a)) return failed(impl->error);
  rc = avio_open(&impl->format->pb, file.constData(), AVIO_FLAG_WRITE);
  if (rc < 0) return failed(QStringLiteral("Couldn't create %1: ").arg(path) + ffmpegErrorText(rc));
  // Fragments with an empty index: whatever was flushed stays playable. The index
  // waits for the first fragment, so it can say where each track starts (a track
  // whose first sample comes late, AAC's priming) instead of pulling every
  // track's first sample to 0.
  AVDictionary* options = nullptr;
  if (settings.fastStart) {
    av_dict_set(&options, "movflags", "+faststart", 0);
  } else {
    av_dict_set(&options, "movflags", "+frag_keyframe+empty_moov+delay_moov+default_base_moof", 0);
    av_dict_set_int(&options, "frag_duration", static_cast<int64_t>(std::max(settings.fragmentSeconds, 0.05) * 1e6), 0);
    av_dict_set(&options, "flush_packets", "1", 0);
  }
  // A track that gets nothing (no microphone) must not hold the others back:
  // by default the muxer waits up to ten seconds for it before writing.
  impl->format->max_interleave_delta = static_cast<int64_t>(std::max(settings.fragmentSeconds, 0.05) * 1e6);
  rc = avformat_write_header(impl->format, &options);
  av_dict_free(&options);
  if (rc < 0) return failed(QStringLiteral("Couldn't start %1: ").arg(path) + ffmpegErrorText(rc));
  impl->headerWritten = true;
  return std::unique_ptr<MovieWriter>(new MovieWriter(std::move(impl)));
}

bool MovieWriter::appendVideo(const PixelBuffer& bgra, int64_t timeNanos) {
  Impl& d = *impl_;
  if (d.finished || !d.video || bgra.isNull() || bgra.format() != PixelFormat::bgra32Premultiplied) return false;
  const VideoTrack& v = *d.video;
  if (bgra.width() != v.codec->width || bgra.height() != v.codec->height) {
    lastError_ = QStringLiteral("A %1 × %2 picture can't go into a %3 × %4 movie")
                     .arg(bgra.width()).arg(bgra.height()).arg(v.codec->width).arg(v.codec->height);
    return false;
  }
  return appendVideo(prepareVideo(bgra), timeNanos);
}

EncoderPicture MovieWriter::prepareVideo(const PixelBuffer& bgra) const {
  const Impl& d = *impl_;
  if (!d.video || bgra.isNull() || bgra.format() != PixelFormat::bgra32Premultiplied) return {};
  // The track's settings, not its encoder: the encoding thread may be in there.
  const VideoTrack& v = *d.video;
  const int width = v.settings.width, height = v.settings.height;
  if (bgra.width() != width || bgra.height() != height) return {};
  FramePtr frame(av_frame_alloc());
  if (!frame) return {};
  frame->buf[0] = av_buffer_pool_get(v.pictures.get());
  if (!frame->buf[0]) return {};
  if (av_image_fill_arrays(frame->data, frame->linesize, frame->buf[0]->data, v.picture, width, height,
                           pictureAlignment) < 0)
    return {};
  frame->format = v.picture;
  frame->width = width;
  frame->height = height;
  const bool nv12 = v.picture == AV_PIX_FMT_NV12;
  convertBgraToYuv420(bgra.data(), bgra.bytesPerRow(), width, height,
                      {frame->data[0], frame->linesize[0], frame->data[1], frame->linesize[1],
                       nv12 ? nullptr : frame->data[2], nv12 ? 0 : frame->linesize[2], nv12});
  EncoderPicture picture;
  picture.frame_ = std::make_unique<EncoderPicture::Frame>();
  picture.frame_->frame = std::move(frame);
  return picture;
}

bool MovieWriter::appendVideo(EncoderPicture picture, int64_t timeNanos) {
  Impl& d = *impl_;
  if (d.finished || !d.video || !picture) return false;
  VideoTrack& v = *d.video;
  const int64_t pts = av_rescale_q(timeNanos, nanos, v.codec->time_base);
  if (pts <= v.lastPts || timeNanos < 0) return false;
  AVFrame* frame = picture.frame_->frame.get();
  frame->pts = pts;
  FramePtr surface;
  if (v.surfaces) {
    surface = v.surfaces->upload(*frame);
    if (!surface) {
      d.fail(QStringLiteral("Couldn't hand the picture to the video hardware"), AVERROR(EIO));
      lastError_ = d.error;
      return false;
    }
  }
  if (!d.encode(v, surface ? surface.get() : frame)) {
    lastError_ = d.error;
    return false;
  }
  v.lastPts = pts;
  ++v.written;
  catchUpSilentTracks(timeNanos - 1'000'000'000);
  return true;
}

// The fragmented movie's index waits for every track's first sample: a sound
// track that gets nothing (no microphone) would keep the whole movie off the
// disk until it is finished. While recording, a track more than a second behind
// the pictures is given silence up to there (real sound never lags that far);
// at the finish, up to the last picture.
void MovieWriter::catchUpSilentTracks(int64_t untilNanos) {
  for (size_t track = 0; track < impl_->audio.size(); ++track) {
    const AudioTrack& t = impl_->audio[track];
    const int rate = t.codec->sample_rate;
    const int64_t until = av_rescale_q(untilNanos, nanos, AVRational{1, rate});
      while (impl_->audio[track].queuedEnd < until) {
      const int64_t from = impl_->audio[track].queuedEnd;
      const int64_t missing = std::min<int64_t>(until - from, rate);
      const std::vector<float> silence(size_t(missing) * size_t(t.codec->ch_layout.nb_channels), 0.0f);
      if (!appendAudio(track, silence.data(), size_t(missing), av_rescale_q(from, AVRational{1, rate}, nanos))) break;
    }
  }
}

bool MovieWriter::appendAudio(size_t track, const float* interleaved, size_t frames, int64_t timeNanos) {
  Impl& d = *impl_;
  if (d.finished || track >= d.audio.size() || timeNanos < 0) return false;
  AudioTrack& t = d.audio[track];
  const int channels = t.codec->ch_layout.nb_channels;
  const int rate = t.codec->sample_rate;
  const int64_t start = av_rescale_q(timeNanos, nanos, AVRational{1, rate});
  // Within 20 ms of where the last buffer ended counts as contiguous (clock jitter).
  const int64_t tolerance = rate / 50;
  int64_t skip = 0;
  if (start > t.queuedEnd + tolerance) {
    const int64_t gap = start - t.queuedEnd;
    if (gap > int64_t{rate} * 10) {
      // A long silence isn't stored: close the frames so far and restart the track's clock there.
      if (!d.encodeQueuedAudio(t, true)) return false;
      t.queuedEnd = t.encodedEnd = start;
    } else {
      const std::vector<float> zeros(static_cast<size_t>(gap), 0.0f);
      std::vector<void*> planes(static_cast<size_t>(channels), const_cast<float*>(zeros.data()));
      if (av_audio_fifo_write(t.fifo.get(), planes.data(), static_cast<int>(gap)) < gap) return false;
      t.queuedEnd += gap;
    }
  } else if (start < t.queuedEnd - tolerance) {
    skip = std::min<int64_t>(t.queuedEnd - start, static_cast<int64_t>(frames));  // already covered
  }
  const size_t kept = frames - static_cast<size_t>(skip);
  if (kept > 0) {
    std::vector<std::vector<float>> planar(static_cast<size_t>(channels), std::vector<float>(kept));
    for (size_t i = 0; i < kept; ++i)
      for (int ch = 0; ch < channels; ++ch)
        planar[static_cast<size_t>(ch)][i] = interleaved[(i + static_cast<size_t>(skip)) * static_cast<size_t>(channels) + static_cast<size_t>(ch)];
    std::vector<void*> planes;
    for (auto& p : planar) planes.push_back(p.data());
    if (av_audio_fifo_write(t.fifo.get(), planes.data(), static_cast<int>(kept)) < static_cast<int>(kept)) return false;
    t.queuedEnd += static_cast<int64_t>(kept);
  }
  if (!d.encodeQueuedAudio(t, false)) {
    lastError_ = d.error;
    return false;
  }
  return true;
}

bool MovieWriter::finish() {
  Impl& d = *impl_;
  if (d.finished) return d.error.isEmpty();
  if (d.video && d.video->lastPts != INT64_MIN) {
    const AVCodecContext& c = *d.video->codec;
    catchUpSilentTracks(av_rescale_q(d.video->lastPts, c.time_base, nanos) + av_rescale_q(1, av_inv_q(c.framerate), nanos));
  }
  d.finished = true;
  bool ok = true;
  for (AudioTrack& t : d.audio) ok = d.encodeQueuedAudio(t, true) && d.encode(t, nullptr) && ok;
  if (d.video) ok = d.encode(*d.video, nullptr) && ok;
  const int rc = av_write_trailer(d.format);
  if (rc < 0) {
    d.writeFailed = true;
    ok = d.fail(QStringLiteral("Couldn't finish the movie"), rc);
  }
  const int closed = avio_closep(&d.format->pb);
  if (closed < 0) ok = d.fail(QStringLiteral("Couldn't close the movie"), closed);
  // A write that failed (a full disk) may have left half a fragment at the end;
  // without it the movie plays cleanly to its last whole fragment.
  if (d.writeFailed && d.wholeBytes > 0) ::truncate(d.path.constData(), d.wholeBytes);
  if (!ok) lastError_ = d.error;
  return ok;
}

bool MovieWriter::hasHardwareEncoder(VideoTrackSettings::Codec codec) {
  VideoTrackSettings s;
  s.codec = codec;
  s.hardware = true;
  return vaapiEncoderWorks(encoderName(s));
}

std::optional<VideoTrackSettings> MovieWriter::videoTrack() const {
  if (!impl_->video) return std::nullopt;
  return impl_->video->settings;
}

bool MovieWriter::failed() const { return !impl_->error.isEmpty(); }

int64_t MovieWriter::videoFramesWritten() const { return impl_->video ? impl_->video->written : 0; }

}  // namespace qv
