#pragma once
// Decodes the first audio track of a media file (the take's microphone comes
// first in "program.mov"), optionally converted to one rate, channel count and
// interleaved sample format on the way.
//
// Thread: one thread at a time; decoding blocks, never on the main thread.

#include "editor/EditorError.h"

extern "C" {
#include <libavutil/samplefmt.h>
}

#include <QString>

#include <functional>
#include <memory>
#include <optional>

struct AVFrame;
struct AVCodecParameters;

namespace qv {

class FirstAudioTrack {
 public:
  // What the samples are turned into; none keeps the decoder's own.
  struct Conversion {
    int sampleRate = 48000;
    int channels = 1;
    AVSampleFormat format = AV_SAMPLE_FMT_FLT;
  };

  FirstAudioTrack();
  ~FirstAudioTrack();
  FirstAudioTrack(const FirstAudioTrack&) = delete;
  FirstAudioTrack& operator=(const FirstAudioTrack&) = delete;

  // The media library's error when the file can't be opened; `hasAudio`
  // tells whether it holds an audio track at all.
  std::optional<EditorError> open(const QString& path, std::optional<Conversion> conversion = std::nullopt);
  bool hasAudio() const;
  // The decoded (or converted) track's sample format, rate and channels.
  AVSampleFormat format() const;
  int sampleRate() const;
  int channels() const;
  // The track's length in seconds as the file states it (the container's
  // when the track states none); 0 when unknown.
  double duration() const;
  // The track's parameters as stored in the file.
  const AVCodecParameters* parameters() const;

  // Calls `take` with every frame in order until the end (true) or a decoding
  // fault (false, with `error` set when given). `take` returning false stops early.
  bool decode(const std::function<bool(const AVFrame&)>& take, EditorError* error = nullptr);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace qv
