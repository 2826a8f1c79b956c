#include "editor/TakeMedia.h"

#include "editor/TakeAudio.h"
#include "media/FfmpegPointers.h"
#include "media/OutsideMedia.h"
#include "platform/FileStamp.h"
#include "platform/Localization.h"
#include "platform/OutsideFile.h"
#include "takes/TakeFiles.h"

extern "C" {
#include <libavcodec/packet.h>
#include <libavformat/avformat.h>
}

#include <QDir>
#include <QFileInfo>
#include <QThreadPool>


#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <deque>
#include <future>
#include <limits>
#include <mutex>

namespace qv {

namespace {

const char* const movieFormats = "mov,mp4,m4a,3gp,3g2,mj2";
const char* const cleanVoiceFormats = "caf,mov,mp4,m4a,wav";
const char* const clipFormats = "mov,mp4,m4a,3gp,3g2,mj2,matroska,webm,mp3,wav,aac,ogg,flac,caf,aiff";

std::atomic<int64_t> packetsMeasured{0};

struct Extent {
  double first = std::numeric_limits<double>::infinity();
  double end = -std::numeric_limits<double>::infinity();
};

// The packets read again before the second-last key frame: a track's last
// pictures come after it in whatever order they were coded.
constexpr int64_t tailMargin = AV_TIME_BASE;

void widen(Extent& extent, const AVStream* stream, const AVPacket& packet) {
  if (packet.pts == AV_NOPTS_VALUE) return;
  const double base = av_q2d(stream->time_base);
  const double at = double(packet.pts) * base;
  extent.first = std::min(extent.first, at);
  extent.end = std::max(extent.end, at + double(std::max<int64_t>(packet.duration, 0)) * base);
}

bool isTrack(const AVStream* stream) {
  const AVMediaType type = stream->codecpar->codec_type;
  return (type == AVMEDIA_TYPE_VIDEO || type == AVMEDIA_TYPE_AUDIO) && !(stream->disposition & AV_DISPOSITION_ATTACHED_PIC);
}

// Where the packets up to the end hold every track's last one: shortly before
// the second-last key frame wholly on disk of the track that has it first.
// Only a QuickTime movie's demuxer lists every packet (its fragments' too)
// before one is read; other files have nothing to go by.
std::optional<int64_t> tailStart(const AVFormatContext* format) {
  if (std::strcmp(format->iformat->name, movieFormats) != 0) return std::nullopt;
  const int64_t onDisk = avio_size(format->pb);
  std::optional<int64_t> from;
  for (unsigned i = 0; i < format->nb_streams; ++i) {
    AVStream* stream = format->streams[i];
    if (!isTrack(stream)) continue;
    int keys = 0;
    int64_t at = AV_NOPTS_VALUE;
    for (int n = avformat_index_get_entries_count(stream) - 1; n >= 0 && keys < 2; --n) {
      const AVIndexEntry* entry = avformat_index_get_entry(stream, n);
      if (onDisk > 0 && entry->pos + entry->size > onDisk) continue;  // in a torn last fragment
      at = entry->timestamp;
      if (entry->flags & AVINDEX_KEYFRAME) ++keys;
    }
    if (at == AV_NOPTS_VALUE) continue;  // no packet at all
    const int64_t start = av_rescale_q(at, stream->time_base, AV_TIME_BASE_Q) - tailMargin;
    from = from ? std::min(*from, start) : start;
  }
  return from;
}

// Whether a packet of every track came at or after its earliest picture:
// none later can come before it (a packet is presented no sooner than it is
// decoded, and decoded no sooner than the one before).
bool firstsKnown(const AVFormatContext* format, const std::vector<Extent>& extents, std::vector<bool>& known,
                 const AVPacket& packet) {
  const auto index = size_t(packet.stream_index);
  if (packet.dts != AV_NOPTS_VALUE &&
      double(packet.dts) * av_q2d(format->streams[index]->time_base) >= extents[index].first)
    known[index] = true;
  for (unsigned i = 0; i < format->nb_streams; ++i)
    if (isTrack(format->streams[i]) && avformat_index_get_entries_count(format->streams[i]) > 0 && !known[i])
      return false;
  return true;
}

// Every packet's presentation span, per stream, as reading them all gives it
// (what is wholly on disk counts, so a torn last fragment is measured by what
// survived) — from the packets at the start, until every track's first
// picture is known, and those of the last seconds: the rest of an hour's take
// is gigabytes nobody needs to read.
std::vector<Extent> measure(AVFormatContext* format) {
  std::vector<Extent> extents(format->nb_streams);
  std::vector<bool> known(format->nb_streams, false);
  // AV_NOPTS_VALUE once reading goes on to the end.
  int64_t tail = tailStart(format).value_or(AV_NOPTS_VALUE);
  const PacketPtr packet(av_packet_alloc());
  while (packet && av_read_frame(format, packet.get()) >= 0) {
    ++packetsMeasured;
    const AVStream* stream = format->streams[packet->stream_index];
    widen(extents[size_t(packet->stream_index)], stream, *packet);
    if (tail != AV_NOPTS_VALUE && firstsKnown(format, extents, known, *packet)) {
      const int64_t decoded = packet->dts != AV_NOPTS_VALUE ? packet->dts : packet->pts;
      // A short movie is read on through: its tail is where reading stands.
      if (decoded != AV_NOPTS_VALUE && av_rescale_q(decoded, stream->time_base, AV_TIME_BASE_Q) < tail)
        av_seek_frame(format, -1, tail, AVSEEK_FLAG_BACKWARD);
      tail = AV_NOPTS_VALUE;
    }
    av_packet_unref(packet.get());
  }
  return extents;
}

using Measured = std::variant<std::vector<SourceTrack>, EditorError>;

// Movies measured before, kept while their files stay as they were: every
// rebuild asks again, and a clip (or a file with no index) is read through.
// A movie being measured is measured once: who asks meanwhile waits for it
// (the player's and the stage's builds both open the take, and so does
// opening it ahead of them).
class MeasuredMovies {
 public:
  template <typename Measure> Measured measureOnce(const QString& path, const char* formats, const FileStamp& stamp,
                                                   Measure measure) {
    std::unique_lock lock(mutex_);
    for (const Entry& e : entries_)
      if (e.path == path && e.formats == formats && e.stamp == stamp) return e.tracks;
    for (const Pending& p : pending_)
      if (p.path == path && p.formats == formats && p.stamp == stamp) {
        std::shared_future<Measured> result = p.result;
        lock.unlock();
        return result.get();
      }
    std::promise<Measured> promise;
    pending_.push_back({path, formats, stamp, promise.get_future().share()});
    lock.unlock();
    Measured measured = measure();
    lock.lock();
    std::erase_if(pending_, [&](const Pending& p) { return p.path == path && p.formats == formats && p.stamp == stamp; });
    // Kept only when the file did not change while it was read.
    if (auto* tracks = std::get_if<std::vector<SourceTrack>>(&measured); tracks && fileStampOf(path) == stamp)
      keep(path, formats, stamp, *tracks);
    lock.unlock();
    promise.set_value(measured);
    return measured;
  }
  int64_t measured() const {
    const std::lock_guard lock(mutex_);
    return measured_;
  }

 private:
  void keep(const QString& path, const char* formats, const FileStamp& stamp, std::vector<SourceTrack> tracks) {
    std::erase_if(entries_, [&](const Entry& e) { return e.path == path && e.formats == formats; });
    if (entries_.size() >= capacity) entries_.pop_front();
    entries_.push_back({path, formats, stamp, std::move(tracks)});
    ++measured_;
  }

  // A few takes' movies and clips.
  static constexpr size_t capacity = 32;
  struct Entry {
    QString path;
    const char* formats;
    FileStamp stamp;
    std::vector<SourceTrack> tracks;
  };
  struct Pending {
    QString path;
    const char* formats;
    FileStamp stamp;
    std::shared_future<Measured> result;
  };
  mutable std::mutex mutex_;
  std::deque<Entry> entries_;
  std::vector<Pending> pending_;
  int64_t measured_ = 0;
};

MeasuredMovies& measuredMovies() {
  static MeasuredMovies movies;
  return movies;
}

// The movie's video and audio tracks in file order, or FFmpeg's error.
Measured measureMovie(const QString& path, const char* formats) {
  QString why;
  int number = 0;
  MediaFormatContext format = openOutsideMedia(path, formats, &why, &number);
  if (!format) return EditorError::media(number, why);
  const std::vector<Extent> extents = measure(format.get());
  std::vector<SourceTrack> tracks;
  for (unsigned i = 0; i < format->nb_streams; ++i) {
    const AVStream* stream = format->streams[i];
    if (!isTrack(stream)) continue;
    const Extent& e = extents[i];
    if (!std::isfinite(e.first)) continue;  // no packet: nothing to place
    SourceTrack t;
    t.path = path;
    t.streamIndex = int(i);
    t.kind = stream->codecpar->codec_type == AVMEDIA_TYPE_VIDEO ? TrackKind::video : TrackKind::audio;
    t.firstFrame = e.first;
    t.start = std::min(0.0, e.first);
    t.end = e.end;
    tracks.push_back(t);
  }
  // The player's and the stage's readers open the movie next: they go on
  // with this demuxer rather than read its index again.
  keepOutsideMediaOpen(path, std::move(format));
  return tracks;
}

// The same, measured once per version of the file.
Measured openMovie(const QString& path, const char* formats) {
  const std::optional<FileStamp> stamp = fileStampOf(path);
  if (!stamp) return measureMovie(path, formats);
  return measuredMovies().measureOnce(path, formats, *stamp, [&] { return measureMovie(path, formats); });
}

// The take's movies measured side by side, ahead of the builds that need
// them; a worker each.
struct AheadPool : QThreadPool {
  AheadPool() { setMaxThreadCount(3); }
};
QThreadPool& aheadPool() {
  measuredMovies();  // outlives the pool, whose work uses it
  static AheadPool pool;
  return pool;
}

std::optional<SourceTrack> nth(const std::vector<SourceTrack>& tracks, TrackKind kind, int n) {
  for (const SourceTrack& t : tracks)
    if (t.kind == kind && n-- == 0) return t;
  return std::nullopt;
}

// A present file's tracks; nothing when there is no file; the error of a
// present file that can't be read.
std::variant<std::optional<std::vector<SourceTrack>>, EditorError> openIfPresent(const QString& path,
                                                                                 const char* formats,
                                                                                 std::vector<QString>& opened) {
  if (!QFileInfo::exists(path)) return std::optional<std::vector<SourceTrack>>();
  opened.push_back(path);
  auto movie = openMovie(path, formats);
  if (auto* error = std::get_if<EditorError>(&movie)) return *error;
  return std::optional(std::get<std::vector<SourceTrack>>(std::move(movie)));
}

EditorError cleanVoiceDamaged(const QString& cause) {
  return EditorError::app(cleanVoiceDamagedCode,
                          localized(QStringLiteral("The cleaned voice of this take was damaged and couldn’t be made "
                                                   "again. Turn “Clean up voice” off to play the voice as recorded.")),
                          cause);
}

// The program movie's sound and the cleaned voice into `sources`; what ends the load, if anything.
std::optional<EditorError> loadTakeSound(const TakeBundle& take, const EditDocument& doc, TakeSources& sources) {
  const QDir folder(take.folder);
  // The program movie's audio: microphone first, system audio second. Any
  // failure to read it only means there is no recorded sound to use.
  const QString programPath = folder.filePath(kProgramMovieFile);
  sources.openedFiles.push_back(programPath);
  const auto program = openMovie(programPath, movieFormats);
  const auto* programTracks = std::get_if<std::vector<SourceTrack>>(&program);
  const std::vector<SourceTrack> none;
  const std::vector<SourceTrack>& audio = programTracks ? *programTracks : none;
  sources.microphone = nth(audio, TrackKind::audio, 0);
  sources.systemAudio = nth(audio, TrackKind::audio, 1);

  if (doc.cleanVoice) {
    const QString cleanPath = folder.filePath(kTakeCleanVoiceFile);
    auto clean = openIfPresent(cleanPath, cleanVoiceFormats, sources.openedFiles);
    if (std::holds_alternative<EditorError>(clean)) {
      // A damaged cleaned voice is rendered again from the take.
      const auto rendered = renderCleanVoice(take.folder);
      if (const auto* error = std::get_if<EditorError>(&rendered)) return cleanVoiceDamaged(error->description);
      clean = openIfPresent(cleanPath, cleanVoiceFormats, sources.openedFiles);
      if (const auto* error = std::get_if<EditorError>(&clean)) return cleanVoiceDamaged(error->description);
    }
    if (const auto& tracks = std::get<0>(clean))
      if (auto cleaned = nth(*tracks, TrackKind::audio, 0)) sources.microphone = cleaned;
  }
  return std::nullopt;
}

}  // namespace

int64_t measuredMovieCount() { return measuredMovies().measured(); }

void measureTakeMoviesAhead(const QString& folder) {
  for (const TakeMovie movie : {TakeMovie::screen, TakeMovie::camera, TakeMovie::program}) {
    const QString path = takeMoviePath(folder, movie);
    if (!QFileInfo::exists(path)) continue;
    aheadPool().start([path] { openMovie(path, movieFormats); });
  }
}

void awaitMovieMeasured(const QString& path) {
  if (QFileInfo::exists(path)) openMovie(path, movieFormats);
}

int64_t measuredPacketCount() { return packetsMeasured; }

QString SourceTrack::mediaType() const {
  return kind == TrackKind::video ? QStringLiteral("vide") : QStringLiteral("soun");
}

std::variant<TakeSources, EditorError> loadTakeSources(const TakeBundle& take, const EditDocument& doc,
                                                       TakeParts parts) {
  const QDir folder(take.folder);
  TakeSources sources;
  for (const auto& [name, slot] :
       {std::pair{kScreenMovieFile, &sources.screen}, std::pair{kCameraMovieFile, &sources.camera}}) {
    auto movie = openIfPresent(folder.filePath(name), movieFormats, sources.openedFiles);
    if (auto* error = std::get_if<EditorError>(&movie)) return *error;
    if (const auto& tracks = std::get<0>(movie)) *slot = nth(*tracks, TrackKind::video, 0);
  }

  if (parts == TakeParts::picturesAndSound)
    if (auto failed = loadTakeSound(take, doc, sources)) return *failed;

  if (!sources.screen && !sources.camera) {
    const QString said = QStringLiteral("This take has no raw screen or camera track to edit.");
    if (QFileInfo::exists(folder.filePath(kScreenMovieFile)) || QFileInfo::exists(folder.filePath(kCameraMovieFile)))
      return EditorError::app(41, said);
    // Both files gone (moved, or never copied with the take): say which, and what brings it back.
    return EditorError::app(41, localized(QStringLiteral("This take has no raw screen or camera track to edit.")) + u' ' +
                                    localized(QStringLiteral("“screen.mov” and “camera.mov” are missing from the "
                                                             "take’s folder. Put them back there to edit this take.")));
  }
  return sources;
}

std::optional<SourceTrack> loadClipSource(const QString& path) {
  // Only a regular file by an absolute path: a FIFO or device would hang the build.
  if (!isReadableOutsideFile(path)) return std::nullopt;
  const auto clip = openMovie(path, clipFormats);
  const auto* tracks = std::get_if<std::vector<SourceTrack>>(&clip);
  if (!tracks) return std::nullopt;
  return nth(*tracks, TrackKind::audio, 0);
}

}  // namespace qv
