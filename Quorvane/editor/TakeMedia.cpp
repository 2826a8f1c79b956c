#include "editor/TakeMedia.h"

#include "media/OutsideMedia.h"
#include "platform/OutsideFile.h"

extern "C" {
#include <libavcodec/packet.h>
#include <libavformat/avformat.h>
}

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <limits>

namespace qv {

namespace {

const char* const movieFormats = "mov,mp4,m4a,3gp,3g2,mj2";
const char* const cleanVoiceFormats = "caf,mov,mp4,m4a,wav";
const char* const clipFormats = "mov,mp4,m4a,3gp,3g2,mj2,matroska,webm,mp3,wav,aac,ogg,flac,caf,aiff";

struct Extent {
  double first = std::numeric_limits<double>::infinity();
  double end = -std::numeric_limits<double>::infinity();
};

// Every packet's presentation span, per stream: what is wholly on disk counts,
// so a torn last fragment is measured by what survived.
std::vector<Extent> measure(AVFormatContext* format) {
  std::vector<Extent> extents(format->nb_streams);
  AVPacket* packet = av_packet_alloc();
  while (packet && av_read_frame(format, packet) >= 0) {
    const auto index = static_cast<size_t>(packet->stream_index);
    const AVStream* stream = format->streams[index];
    if (packet->pts != AV_NOPTS_VALUE) {
      const double base = av_q2d(stream->time_base);
      const double at = double(packet->pts) * base;
      extents[index].first = std::min(extents[index].first, at);
      extents[index].end = std::max(extents[index].end, at + double(std::max<int64_t>(packet->duration, 0)) * base);
    }
    av_packet_unref(packet);
  }
  av_packet_free(&packet);
  return extents;
}

// The movie's video and audio tracks in file order, or FFmpeg's error.
std::variant<std::vector<SourceTrack>, EditorError> openMovie(const QString& path, const char* formats) {
  QString why;
  int number = 0;
  MediaFormatContext format = openOutsideMedia(path, formats, &why, &number);
  if (!format) return EditorError::media(number, why);
  const std::vector<Extent> extents = measure(format.get());
  std::vector<SourceTrack> tracks;
  for (unsigned i = 0; i < format->nb_streams; ++i) {
    const AVStream* stream = format->streams[i];
    const AVMediaType type = stream->codecpar->codec_type;
    if (type != AVMEDIA_TYPE_VIDEO && type != AVMEDIA_TYPE_AUDIO) continue;
    if (stream->disposition & AV_DISPOSITION_ATTACHED_PIC) continue;
    const Extent& e = extents[i];
    if (!std::isfinite(e.first)) continue;  // no packet: nothing to place
    SourceTrack t;
    t.path = path;
    t.streamIndex = int(i);
    t.kind = type == AVMEDIA_TYPE_VIDEO ? TrackKind::video : TrackKind::audio;
    t.firstFrame = e.first;
    t.start = std::min(0.0, e.first);
    t.end = e.end;
    tracks.push_back(t);
  }
  return tracks;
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

}  // namespace

QString SourceTrack::mediaType() const {
  return kind == TrackKind::video ? QStringLiteral("vide") : QStringLiteral("soun");
}

std::variant<TakeSources, EditorError> loadTakeSources(const TakeBundle& take, const EditDocument& doc) {
  const QDir folder(take.folder);
  TakeSources sources;
  for (const auto& [name, slot] : {std::pair{"screen.mov", &sources.screen}, std::pair{"camera.mov", &sources.camera}}) {
    auto movie = openIfPresent(folder.filePath(QString::fromLatin1(name)), movieFormats, sources.openedFiles);
    if (auto* error = std::get_if<EditorError>(&movie)) return *error;
    if (const auto& tracks = std::get<0>(movie)) *slot = nth(*tracks, TrackKind::video, 0);
  }

  // The program movie's audio: microphone first, system audio second. Any
  // failure to read it only means there is no recorded sound to use.
  const QString programPath = folder.filePath(QStringLiteral("program.mov"));
  sources.openedFiles.push_back(programPath);
  const auto program = openMovie(programPath, movieFormats);
  const auto* programTracks = std::get_if<std::vector<SourceTrack>>(&program);
  const std::vector<SourceTrack> none;
  const std::vector<SourceTrack>& audio = programTracks ? *programTracks : none;
  sources.microphone = nth(audio, TrackKind::audio, 0);
  sources.systemAudio = nth(audio, TrackKind::audio, 1);

  if (doc.cleanVoice) {
    auto clean = openIfPresent(folder.filePath(QStringLiteral("mic-clean.caf")), cleanVoiceFormats,
                               sources.openedFiles);
    if (auto* error = std::get_if<EditorError>(&clean)) return *error;
    if (const auto& tracks = std::get<0>(clean))
      if (auto cleaned = nth(*tracks, TrackKind::audio, 0)) sources.microphone = cleaned;
  }

  if (!sources.screen && !sources.camera)
    return EditorError::app(41, QStringLiteral("This take has no raw screen or camera track to edit."));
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
