#pragma once
// Writes one movie file with FFmpeg: at most one video track fed with BGRA
// pictures and any number of AAC tracks fed with interleaved float sound, each
// stamped in nanoseconds from the movie's start. The file is fragmented (a small
// index every half second), so a process that dies mid-recording still leaves
// a movie that players read up to its last fragment; a finished movie for
// sharing asks for one index at the start instead (`fastStart`).
//
// Thread: one thread at a time (a caller that feeds from several threads holds
// its own lock). Encoding runs on the caller's thread; it is CPU work, never
// call it on the render queue or the main thread.

#include "imaging/PixelBuffer.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace qv {

struct VideoTrackSettings {
  enum class Codec { h264, hevc };
  Codec codec = Codec::h264;
  int width = 1920;   // even sides: 4:2:0 needs them
  int height = 1080;
  int fps = 30;
  int64_t bitRate = 0;          // bits per second, average
  int keyFrameInterval = 60;    // frames
  // Encoder speed: the libx264/libx265 preset name (hardware has none).
  QString preset = QStringLiteral("veryfast");
  int threads = 0;  // 0: the encoder's own choice
  // Pictures leave the encoder as soon as they are encoded (no look-ahead, no
  // frame threads), so a fragment never waits on pictures held inside it and a
  // process that dies loses only the fragment under way.
  bool lowDelay = false;
  // Encoded by the machine's video hardware through VAAPI (hevc_vaapi,
  // h264_vaapi) instead of libx264/libx265.
  bool hardware = false;
  // Tried in order when this track's encoder won't open (a hardware encoder
  // that refuses the size, say).
  std::vector<VideoTrackSettings> otherwise = {};
};

struct AudioTrackSettings {
  int channels = 1;
  int64_t bitRate = 128000;
  int sampleRate = 48000;
};

struct MovieSettings {
  std::optional<VideoTrackSettings> video;
  std::vector<AudioTrackSettings> audio;
  // Seconds of media per fragment; a killed writer loses at most this much.
  double fragmentSeconds = 0.5;
  // One whole movie with its index at the start (moved there by `finish`), as
  // finished movies are shared and streamed, instead of fragments. A writer
  // that dies before `finish` leaves no playable movie.
  bool fastStart = false;
};

// A picture already in the video track's own layout, converted from BGRA by
// `MovieWriter::prepareVideo`. Move-only; any thread.
class EncoderPicture {
 public:
  EncoderPicture();
  ~EncoderPicture();
  EncoderPicture(EncoderPicture&&) noexcept;
  EncoderPicture& operator=(EncoderPicture&&) noexcept;
  explicit operator bool() const { return bool(frame_); }

 private:
  friend class MovieWriter;
  struct Frame;
  std::unique_ptr<Frame> frame_;
};

class MovieWriter {
 public:
  ~MovieWriter();
  MovieWriter(const MovieWriter&) = delete;
  MovieWriter& operator=(const MovieWriter&) = delete;

  // Creates the file (".mov" or ".mp4" by its name) and opens the encoders;
  // nothing when that fails, with the reason in `error`.
  static std::unique_ptr<MovieWriter> create(const QString& path, const MovieSettings& settings, QString* error);

  // A picture of the video track's size (another size is refused); times must
  // increase. False when the picture was not taken.
  bool appendVideo(const PixelBuffer& bgra, int64_t timeNanos);
  // `bgra` converted for the video track, for `appendVideo` below: the
  // conversion is a pass over the whole picture, cheapest where the picture
  // was just drawn and still in the cache, and off the encoding thread. Null
  // for a picture of another size or format. Any thread, also while another
  // calls the writer: it reads only what the track opened with.
  EncoderPicture prepareVideo(const PixelBuffer& bgra) const;
  // A prepared picture in; as the BGRA one otherwise.
  bool appendVideo(EncoderPicture picture, int64_t timeNanos);
  // `frames` frames of the track's channel count. A gap before `timeNanos` is
  // filled with silence and an overlap is cut, so sound stays on its clock. A
  // track that falls more than a second behind the pictures is filled with
  // silence as the pictures come.
  bool appendAudio(size_t track, const float* interleaved, size_t frames, int64_t timeNanos);

  // Drains the encoders and closes the file; true when every byte was written.
  bool finish();

  // Whether this machine encodes `codec` in hardware; tried once per codec for
  // the process's life. Any thread.
  static bool hasHardwareEncoder(VideoTrackSettings::Codec codec);

  // The picture track's encoder as it opened: the settings given, or the one of
  // their `otherwise` that was taken instead.
  std::optional<VideoTrackSettings> videoTrack() const;

  const QString& lastError() const { return lastError_; }
  // True once encoding or writing failed: nothing more will be written. A
  // picture refused for its size or time is no failure.
  bool failed() const;
  int64_t videoFramesWritten() const;

  struct Impl;

 private:
  explicit MovieWriter(std::unique_ptr<Impl> impl);
  void catchUpSilentTracks(int64_t videoNanos);
  std::unique_ptr<Impl> impl_;
  QString lastError_;
};

}  // namespace qv
