#pragma once
// Reads the sound of one media file in order, as interleaved float samples at the
// rate and channel count of the default output (48 kHz stereo), each chunk with
// its time in seconds from the start of the file. The file is opened through
// openOutsideMedia (absolute regular files only, no network, no playlists).
//
// Thread: one thread at a time. Decoding blocks: never on the render queue or the
// main thread.

#include "media/RemoteMedia.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace qv {

struct DecodedSound {
  static constexpr int sampleRate = 48000;
  static constexpr int channels = 2;
  std::vector<float> samples;  // interleaved, `channels` per frame
  double time = 0;
  std::size_t frameCount() const { return samples.size() / channels; }
};

class AudioFileReader {
 public:
  AudioFileReader();
  ~AudioFileReader();
  AudioFileReader(const AudioFileReader&) = delete;
  AudioFileReader& operator=(const AudioFileReader&) = delete;

  // Opens the best audio stream of `path`; false when the path is refused, the
  // file can't be read or has no decodable sound.
  bool open(const QString& path);
  // Opens stream `streamIndex` of `path`, its times as the file stamps them
  // (not moved to the picture's start), as a composition places tracks. The
  // readers of one QuickTime movie's streams share its demuxer (see
  // DemuxerCursor.h): its index is read once.
  bool openStream(const QString& path, int streamIndex);
  // The best audio stream of a remote movie opened by openRemoteInput, its
  // times moved to the picture's start as `open` does.
  bool open(RemoteInput input);
  bool isOpen() const;

  // The next chunk of sound; nothing at the end or on an error.
  std::optional<DecodedSound> next();
  // Back to the start of the file. False when the file can't seek.
  bool rewind();
  // To the last chunk starting at or before `seconds` (in the reader's times);
  // the chunks after come next. False when the file can't seek.
  bool seek(double seconds);

 private:
  struct State;
  bool openAt(const QString& path, int streamIndex, bool fromPicture);
  bool adopt(std::unique_ptr<State> state, int streamIndex, bool fromPicture);
  bool seekTo(int64_t timestamp);
  std::unique_ptr<State> state_;
};

}  // namespace qv
