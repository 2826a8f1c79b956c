#include "editor/TakeAudio.h"

#include "editor/FirstAudioTrack.h"
#include "editor/TakeMedia.h"
#include "media/DemuxerCursor.h"
#include "media/FfmpegPointers.h"
#include "media/OutsideMedia.h"
#include "platform/Localization.h"

extern "C" {
#include <libavfilter/avfilter.h>
#include <libavfilter/buffersink.h>
#include <libavfilter/buffersrc.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
}

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>

#include <unistd.h>

namespace qv {

namespace {

constexpr const char* movieFormats = "mov,mp4,m4a,3gp,3g2,mj2";

// One lock per take folder for this process: the waveform, a transcription and
// the clean-up may all ask for "mic.m4a" at once.
std::mutex& folderLock(const QString& folder, const QString& purpose) {
  static std::mutex guard;
  static std::map<QString, std::unique_ptr<std::mutex>> locks;
  const std::lock_guard<std::mutex> hold(guard);
  auto& lock = locks[QFileInfo(folder).absoluteFilePath() + QLatin1Char('\n') + purpose];
  if (!lock) lock = std::make_unique<std::mutex>();
  return *lock;
}

// A name beside `final` that no other writer uses, hidden from the folder's listing.
QString partialPath(const QString& final) {
  static std::atomic<int> counter{0};
  const QFileInfo info(final);
  // The final name's extension stays last, so the muxer knows the kind of file.
  return info.dir().filePath(QStringLiteral(".partial-%1-%2-%3")
                                 .arg(QCoreApplication::applicationPid())
                                 .arg(counter.fetch_add(1))
                                 .arg(info.fileName()));
}

bool moveIntoPlace(const QString& from, const QString& to, EditorError* error) {
  if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0) return true;
  const int rc = AVERROR(errno);
  *error = EditorError::media(rc, ffmpegErrorText(rc));
  QFile::remove(from);
  return false;
}

struct OutputCloser {
  void operator()(AVFormatContext* c) const {
    if (!c) return;
    if (c->pb) avio_closep(&c->pb);
    avformat_free_context(c);
  }
};
using OutputPtr = std::unique_ptr<AVFormatContext, OutputCloser>;

// Where a track starts and how long it is, in its own time base; a length of
// 0 when neither the track nor the movie says.
struct TrackClock {
  int64_t start = 0, length = 0;
};

TrackClock trackClock(const AVFormatContext* movie, const AVStream* track) {
  TrackClock clock;
  if (track->start_time != AV_NOPTS_VALUE) clock.start = track->start_time;
  if (track->duration > 0)
    clock.length = track->duration;
  else if (movie->duration > 0)
    clock.length = av_rescale_q(movie->duration, AV_TIME_BASE_Q, track->time_base);
  return clock;
}

// Copies the packets of stream `source` of `movie` into an M4A file at `to`,
// telling `work` how far through the track it is.
std::optional<EditorError> copyTrack(DemuxerCursor& movie, int source, const QString& to, const LongWork& work) {
  const AVFormatContext* in = movie.format();
  const QByteArray path = QFile::encodeName(to);
  AVFormatContext* raw = nullptr;
  if (avformat_alloc_output_context2(&raw, nullptr, "ipod", path.constData()) < 0 || !raw)
    return EditorError::app(micExportUnavailableCode, QStringLiteral("The microphone audio couldn't be exported."));
  OutputPtr out(raw);
  const AVStream* from = in->streams[source];
  if (avformat_query_codec(out->oformat, from->codecpar->codec_id, FF_COMPLIANCE_NORMAL) != 1)
    return EditorError::app(micExportUnavailableCode, QStringLiteral("The microphone audio couldn't be exported."));
  AVStream* stream = avformat_new_stream(out.get(), nullptr);
  if (!stream) return EditorError::media(AVERROR(ENOMEM), ffmpegErrorText(AVERROR(ENOMEM)));
  int rc = avcodec_parameters_copy(stream->codecpar, from->codecpar);
  stream->codecpar->codec_tag = 0;
  stream->time_base = from->time_base;
  if (rc >= 0) rc = avio_open(&out->pb, path.constData(), AVIO_FLAG_WRITE);
  if (rc >= 0) rc = avformat_write_header(out.get(), nullptr);
  if (rc < 0) return EditorError::media(rc, ffmpegErrorText(rc));
  PacketPtr packet(av_packet_alloc());
  const TrackClock clock = trackClock(in, from);
  int64_t copied = 0;
  for (;;) {
    if (work.stopped())
      return EditorError::app(micCopyStoppedCode, QStringLiteral("The copy of the microphone audio was stopped."));
    rc = movie.read(packet.get());
    if (rc == AVERROR_EOF) break;
    if (rc < 0) return EditorError::media(rc, ffmpegErrorText(rc));
    if (packet->stream_index == source) {
      if (clock.length > 0 && packet->pts != AV_NOPTS_VALUE)
        work.tell(double(packet->pts - clock.start) / double(clock.length));
      av_packet_rescale_ts(packet.get(), from->time_base, stream->time_base);
      packet->stream_index = 0;
      packet->pos = -1;
      rc = av_interleaved_write_frame(out.get(), packet.get());
      if (rc < 0) return EditorError::media(rc, ffmpegErrorText(rc));
      ++copied;
    }
    av_packet_unref(packet.get());
  }
  rc = av_write_trailer(out.get());
  if (rc < 0) return EditorError::media(rc, ffmpegErrorText(rc));
  if (copied == 0) return EditorError::app(micExportFailedCode, QStringLiteral("The microphone audio couldn't be exported."));
  return std::nullopt;
}

}  // namespace

namespace {

// Whether the cached copy still opens as sound: one cut or overwritten (a
// crash, a full disk, another program) is made again from the take.
bool readableCopy(const QString& path) {
  FirstAudioTrack track;
  return !track.open(path) && track.hasAudio();
}

bool decodesWhole(const QString& path) {
  FirstAudioTrack track;
  return !track.open(path) && track.hasAudio() && track.decode([](const AVFrame&) { return true; });
}

EditorError copyDamaged(const EditorError& cause) {
  return EditorError::app(micCopyDamagedCode,
                          localized(QStringLiteral("The take’s copy of its microphone sound was damaged, and a new "
                                                   "one couldn’t be made from “program.mov”. Check that the take’s "
                                                   "movies are there and readable, then try again.")),
                          cause.description);
}

// A copy asked to stop says so, not that the copy there is damaged.
EditorError stoppedOrDamaged(const EditorError& cause) {
  return cause.domain == QLatin1String(EditorError::appDomain) && cause.code == micCopyStoppedCode ? cause
                                                                                                  : copyDamaged(cause);
}

// Copies the first audio track of the take's "program.mov" into `mic`.
std::variant<QString, EditorError> copyMicFromTake(const QString& takeFolder, const QString& mic,
                                                   const LongWork& work) {
  const QString program = takeMoviePath(takeFolder, TakeMovie::program);
  // Read with the demuxer that measured the movie as the take opened, and
  // with the player's sound: the movie's index is read once.
  awaitMovieMeasured(program);
  DemuxerCursor movie;
  QString why;
  int number = AVERROR(ENOENT);
  if (!movie.open(program, movieFormats, &why, &number))
    return EditorError::media(number, why.isEmpty() ? ffmpegErrorText(number) : why);
  int first = -1;
  for (unsigned i = 0; i < movie.format()->nb_streams && first < 0; ++i)
    if (movie.format()->streams[i]->codecpar->codec_type == AVMEDIA_TYPE_AUDIO) first = int(i);
  if (first < 0) return EditorError::app(noMicrophoneCode, QStringLiteral("This take has no microphone audio."));
  // The pictures' packets, nearly all of the movie's bytes, are passed over unread.
  if (movie.readOnlyBest(AVMEDIA_TYPE_AUDIO, first, nullptr) != first)
    return EditorError::app(noMicrophoneCode, QStringLiteral("This take has no microphone audio."));
  // Written aside and renamed when whole: a copy cut short never becomes the cache.
  const QString partial = partialPath(mic);
  if (auto failed = copyTrack(movie, first, partial, work)) {
    QFile::remove(partial);
    return *failed;
  }
  EditorError error;
  if (!moveIntoPlace(partial, mic, &error)) return error;
  return mic;
}

// The copy, made again from the take whatever is there now.
std::variant<QString, EditorError> remakeMic(const QString& takeFolder, const LongWork& work) {
  const QString mic = takeFilePath(takeFolder, kTakeMicFile);
  const std::lock_guard<std::mutex> hold(folderLock(takeFolder, kTakeMicFile));
  // The new copy replaces the damaged one only once whole.
  auto made = copyMicFromTake(takeFolder, mic, work);
  if (auto* error = std::get_if<EditorError>(&made)) return stoppedOrDamaged(*error);
  return made;
}

}  // namespace

std::variant<QString, EditorError> extractMic(const QString& takeFolder, const LongWork& work) {
  const QString mic = takeFilePath(takeFolder, kTakeMicFile);
  const std::lock_guard<std::mutex> hold(folderLock(takeFolder, kTakeMicFile));
  const bool cached = QFileInfo::exists(mic);
  if (cached && readableCopy(mic)) return mic;
  // A damaged copy stays until a whole one replaces it: each later call says so too.
  auto made = copyMicFromTake(takeFolder, mic, work);
  if (auto* error = std::get_if<EditorError>(&made); error && cached) return stoppedOrDamaged(*error);
  return made;
}

bool hasMicCopy(const QString& takeFolder) { return QFileInfo::exists(takeFilePath(takeFolder, kTakeMicFile)); }

QString cleanVoiceFilters(double makeUpDb) {
  // The gate expands by 3 below −50 dBFS; the compressor's 6 dB of headroom
  // over a −22 dBFS threshold squeezes the 22 dB above it into 6 (ratio 11:3).
  return QStringLiteral(
             "highpass=f=85,"
             "equalizer=f=3200:t=o:w=1.2:g=2.5,"
             "agate=threshold=-50dB:ratio=3:attack=3:release=120:detection=rms,"
             "acompressor=threshold=-22dB:ratio=3.667:attack=3:release=120:detection=rms,"
             "volume=%1dB")
      .arg(makeUpDb, 0, 'f', 2);
}

namespace {

struct GraphFree {
  void operator()(AVFilterGraph* g) const { avfilter_graph_free(&g); }
};

struct CleanGraph {
  std::unique_ptr<AVFilterGraph, GraphFree> graph{avfilter_graph_alloc()};
  AVFilterContext* source = nullptr;
  AVFilterContext* sink = nullptr;
};

// The channel layout FFmpeg names for the track's channel count.
QString layoutName(const FirstAudioTrack& track) {
  char layout[64] = {};
  AVChannelLayout channels{};
  av_channel_layout_default(&channels, track.channels());
  av_channel_layout_describe(&channels, layout, sizeof layout);
  av_channel_layout_uninit(&channels);
  return QLatin1String(layout);
}

// abuffer → `chain` → abuffersink.
std::optional<EditorError> buildGraph(CleanGraph& g, const FirstAudioTrack& track, const QString& chainText) {
  const QByteArray sourceArgs = QStringLiteral("time_base=1/%1:sample_rate=%1:sample_fmt=%2:channel_layout=%3")
                                    .arg(track.sampleRate())
                                    .arg(QLatin1String(av_get_sample_fmt_name(track.format())))
                                    .arg(layoutName(track))
                                    .toUtf8();
  int rc = avfilter_graph_create_filter(&g.source, avfilter_get_by_name("abuffer"), "in", sourceArgs.constData(),
                                        nullptr, g.graph.get());
  if (rc >= 0)
    rc = avfilter_graph_create_filter(&g.sink, avfilter_get_by_name("abuffersink"), "out", nullptr, nullptr,
                                      g.graph.get());
  if (rc < 0) return EditorError::media(rc, ffmpegErrorText(rc));
  const QByteArray chain = chainText.toUtf8();
  AVFilterInOut* outputs = avfilter_inout_alloc();
  AVFilterInOut* inputs = avfilter_inout_alloc();
  outputs->name = av_strdup("in");
  outputs->filter_ctx = g.source;
  inputs->name = av_strdup("out");
  inputs->filter_ctx = g.sink;
  rc = avfilter_graph_parse_ptr(g.graph.get(), chain.constData(), &inputs, &outputs, nullptr);
  avfilter_inout_free(&inputs);
  avfilter_inout_free(&outputs);
  if (rc >= 0) rc = avfilter_graph_config(g.graph.get(), nullptr);
  if (rc < 0) return EditorError::media(rc, ffmpegErrorText(rc));
  return std::nullopt;
}

// A CAF file of 32-bit float samples, packets written straight from the sink.
struct CafWriter {
  OutputPtr out;
  int64_t written = 0;
  int channels = 1;

  std::optional<EditorError> open(const QString& path, int rate, int channelCount) {
    channels = channelCount;
    const QByteArray name = QFile::encodeName(path);
    AVFormatContext* raw = nullptr;
    int rc = avformat_alloc_output_context2(&raw, nullptr, "caf", name.constData());
    if (rc < 0 || !raw) return EditorError::media(rc, ffmpegErrorText(rc));
    out.reset(raw);
    AVStream* stream = avformat_new_stream(out.get(), nullptr);
    if (!stream) return EditorError::media(AVERROR(ENOMEM), ffmpegErrorText(AVERROR(ENOMEM)));
    AVCodecParameters* p = stream->codecpar;
    p->codec_type = AVMEDIA_TYPE_AUDIO;
    p->codec_id = AV_CODEC_ID_PCM_F32LE;
    p->sample_rate = rate;
    av_channel_layout_default(&p->ch_layout, channelCount);
    p->bits_per_coded_sample = 32;
    p->block_align = 4 * channelCount;
    p->bit_rate = int64_t(rate) * 32 * channelCount;
    stream->time_base = AVRational{1, rate};
    rc = avio_open(&out->pb, name.constData(), AVIO_FLAG_WRITE);
    if (rc >= 0) rc = avformat_write_header(out.get(), nullptr);
    if (rc < 0) return EditorError::media(rc, ffmpegErrorText(rc));
    return std::nullopt;
  }

  std::optional<EditorError> write(const AVFrame& frame) {
    PacketPtr packet(av_packet_alloc());
    const int bytes = frame.nb_samples * channels * 4;
    int rc = av_new_packet(packet.get(), bytes);
    if (rc < 0) return EditorError::media(rc, ffmpegErrorText(rc));
    std::memcpy(packet->data, frame.data[0], size_t(bytes));
    packet->pts = packet->dts = written;
    packet->duration = frame.nb_samples;
    packet->stream_index = 0;
    written += frame.nb_samples;
    rc = av_write_frame(out.get(), packet.get());
    if (rc < 0) return EditorError::media(rc, ffmpegErrorText(rc));
    return std::nullopt;
  }

  std::optional<EditorError> finish() {
    const int rc = av_write_trailer(out.get());
    out.reset();
    if (rc < 0) return EditorError::media(rc, ffmpegErrorText(rc));
    return std::nullopt;
  }
};

// Moves every block of up to `cleanVoiceBlock` frames the sink holds into `caf`.
std::optional<EditorError> drain(CleanGraph& g, CafWriter& caf, bool ending) {
  FramePtr block(av_frame_alloc());
  for (;;) {
    const int rc = ending ? av_buffersink_get_frame(g.sink, block.get())
                          : av_buffersink_get_samples(g.sink, block.get(), cleanVoiceBlock);
    if (rc == AVERROR(EAGAIN) || rc == AVERROR_EOF) return std::nullopt;
    if (rc < 0) return EditorError::media(rc, ffmpegErrorText(rc));
    auto failed = caf.write(*block);
    av_frame_unref(block.get());
    if (failed) return failed;
  }
}

// Decodes the track into the graph's source; `drain` empties the sink after
// each frame and, with `ending` set, once more after the end. The frames
// decoded go to `input`.
std::optional<EditorError> runThrough(FirstAudioTrack& track, CleanGraph& g,
                                      const std::function<std::optional<EditorError>(bool ending)>& drainSink,
                                      int64_t& input, const LongWork& work) {
  int64_t pts = 0;
  std::optional<EditorError> failed;
  EditorError decodeError;
  const double expected = track.duration() * track.sampleRate();
  const bool decoded = track.decode(
      [&](const AVFrame& frame) {
        if (work.stopped()) {
          failed = EditorError::app(cleanVoiceStoppedCode, QStringLiteral("The voice clean-up was stopped."));
          return false;
        }
        input += frame.nb_samples;
        if (expected > 0) work.tell(double(input) / expected);
        FramePtr copy(av_frame_clone(&frame));
        copy->pts = pts;
        pts += frame.nb_samples;
        if (int rc = av_buffersrc_add_frame(g.source, copy.get()); rc < 0) {
          failed = EditorError::media(rc, ffmpegErrorText(rc));
          return false;
        }
        failed = drainSink(false);
        return !failed;
      },
      &decodeError);
  if (failed) return failed;
  if (!decoded) return decodeError;
  if (int rc = av_buffersrc_add_frame(g.source, nullptr); rc < 0) return EditorError::media(rc, ffmpegErrorText(rc));
  return drainSink(true);
}

std::optional<EditorError> openVoice(FirstAudioTrack& track, const QString& from) {
  if (auto failed = track.open(from)) return failed;
  if (!track.hasAudio()) return EditorError::app(noMicrophoneCode, QStringLiteral("This take has no microphone audio."));
  return std::nullopt;
}

// The integrated loudness (EBU R128, in LUFS) of the voice in `from` after
// `filters`; none when nothing is loud enough to pass the measurement's gate.
std::variant<std::optional<double>, EditorError> loudness(const QString& from, const QString& filters,
                                                          const LongWork& work) {
  FirstAudioTrack track;
  if (auto failed = openVoice(track, from)) return *failed;
  CleanGraph g;
  if (auto failed = buildGraph(g, track, filters + QStringLiteral(",aresample=48000,ebur128=metadata=1")))
    return *failed;
  std::optional<double> integrated;
  FramePtr block(av_frame_alloc());
  const auto readSink = [&](bool) -> std::optional<EditorError> {
    for (;;) {
      const int rc = av_buffersink_get_frame(g.sink, block.get());
      if (rc == AVERROR(EAGAIN) || rc == AVERROR_EOF) return std::nullopt;
      if (rc < 0) return EditorError::media(rc, ffmpegErrorText(rc));
      if (const AVDictionaryEntry* e = av_dict_get(block->metadata, "lavfi.r128.I", nullptr, 0))
        integrated = std::strtod(e->value, nullptr);
      av_frame_unref(block.get());
    }
  };
  int64_t input = 0;
  if (auto failed = runThrough(track, g, readSink, input, work)) return *failed;
  // −70 LUFS is the gate itself: nothing was measured.
  if (!integrated || !std::isfinite(*integrated) || *integrated <= -69.9) return std::optional<double>();
  return integrated;
}

std::optional<EditorError> render(const QString& from, const QString& partial, double makeUpDb, const LongWork& work) {
  FirstAudioTrack track;
  if (auto failed = openVoice(track, from)) return failed;
  CleanGraph g;
  const QString chain = cleanVoiceFilters(makeUpDb) + QStringLiteral(",aformat=sample_fmts=flt:sample_rates=%1:channel_layouts=%2")
                                                         .arg(track.sampleRate())
                                                         .arg(layoutName(track));
  if (auto failed = buildGraph(g, track, chain)) return failed;
  // In blocks of a fixed size: the sink hands out exactly `cleanVoiceBlock` frames.
  av_buffersink_set_frame_size(g.sink, cleanVoiceBlock);
  CafWriter caf;
  if (auto failed = caf.open(partial, track.sampleRate(), track.channels())) return failed;
  int64_t input = 0;
  if (auto failed = runThrough(track, g, [&](bool ending) { return drain(g, caf, ending); }, input, work))
    return failed;
  const int64_t written = caf.written;
  if (auto failed = caf.finish()) return failed;
  if (written != input)
    return EditorError::app(cleanVoiceShortCode,
                            QStringLiteral("The cleaned voice came out %1 of %2 samples long.").arg(written).arg(input));
  return std::nullopt;
}

}  // namespace

std::variant<double, EditorError> cleanVoiceMakeUp(const QString& from, const LongWork& work) {
  const auto found = loudness(from, QStringLiteral("anull"), work.part(0, 0.5));
  if (auto* error = std::get_if<EditorError>(&found)) return *error;
  const std::optional<double> voice = std::get<std::optional<double>>(found);
  // Too quiet to be a voice worth keeping: the chain's own gain.
  if (!voice || *voice < quietestVoiceLufs) return cleanVoiceMakeUpDb;
  const auto cleaned = loudness(from, cleanVoiceFilters(0), work.part(0.5, 1));
  if (auto* error = std::get_if<EditorError>(&cleaned)) return *error;
  const std::optional<double> shaped = std::get<std::optional<double>>(cleaned);
  if (!shaped) return cleanVoiceMakeUpDb;
  return std::clamp(*voice - *shaped, -maximumMakeUpDb, maximumMakeUpDb);
}

std::optional<EditorError> cleanUpVoice(const QString& from, const QString& to, const LongWork& work) {
  // Two passes measure, the third renders.
  const auto makeUp = cleanVoiceMakeUp(from, work.part(0, 2.0 / 3));
  if (auto* error = std::get_if<EditorError>(&makeUp)) return *error;
  const QString partial = partialPath(to);
  if (auto failed = render(from, partial, std::get<double>(makeUp), work.part(2.0 / 3, 1))) {
    QFile::remove(partial);
    return failed;
  }
  EditorError error;
  if (!moveIntoPlace(partial, to, &error)) return error;
  return std::nullopt;
}

std::variant<QString, EditorError> renderCleanVoice(const QString& takeFolder, const LongWork& work) {
  const double copying = hasMicCopy(takeFolder) ? 0 : cleanVoiceCopyShare;
  auto mic = extractMic(takeFolder, work.part(0, copying));
  if (auto* error = std::get_if<EditorError>(&mic)) return *error;
  const std::lock_guard<std::mutex> hold(folderLock(takeFolder, kTakeCleanVoiceFile));
  const QString clean = takeFilePath(takeFolder, kTakeCleanVoiceFile);
  QFile::remove(clean);
  const LongWork cleaning = work.part(copying, 1);
  std::optional<EditorError> failed = cleanUpVoice(std::get<QString>(mic), clean, cleaning);
  // A copy that opens but doesn't decode to its end is made again once.
  if (failed && failed->domain == QLatin1String(EditorError::mediaDomain) && !decodesWhole(std::get<QString>(mic))) {
    mic = remakeMic(takeFolder, LongWork{work.stop, {}});
    if (auto* error = std::get_if<EditorError>(&mic)) return *error;
    failed = cleanUpVoice(std::get<QString>(mic), clean, cleaning);
  }
  if (failed) return *failed;
  return clean;
}

std::variant<std::vector<float>, EditorError> audioLevels(const QString& path, double perSecond, const LongWork& work) {
  std::vector<float> levels;
  const int window = perSecond > 0 ? int(std::floor(48000.0 / perSecond)) : 0;
  FirstAudioTrack track;
  if (auto failed = track.open(path, FirstAudioTrack::Conversion{48000, 1, AV_SAMPLE_FMT_FLT})) return *failed;
  if (!track.hasAudio() || window < 1) return levels;
  float sum = 0;
  int count = 0;
  // A fault part-way ends the curve there, with what was read.
  track.decode([&](const AVFrame& frame) {
    const float* x = reinterpret_cast<const float*>(frame.data[0]);
    for (int i = 0; i < frame.nb_samples; ++i) {
      sum += x[i] * x[i];
      if (++count < window) continue;
      const float rms = std::sqrt(sum / float(window));
      const float db = 20.0f * std::log10(std::max(rms, 0.000001f));
      const float level = std::min((db + 60.0f) / 60.0f, 1.0f);
      levels.push_back(level > 0 ? level : 0.0f);  // NaN lands on 0 too
      sum = 0;
      count = 0;
    }
    return !work.stopped();
  });
  return levels;
}

}  // namespace qv
