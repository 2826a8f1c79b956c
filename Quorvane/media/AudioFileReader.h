#pragma once
// Reads the sound of one media file in order, as interleaved float samples at the
// rate and channel count of the default output (48 kHz stereo), each chunk with
// its time in seconds from the start of the file. The file is opened through
// openOutsideMedia (absolute regular files only, no network, no playlists).
//
// Thread: one thread at a time. Decoding blocks: never on the render queue or the
// main thread.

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
  bool isOpen() const;

  // The next chunk of sound; nothing at the end or on an error.
  std::optional<DecodedSound> next();
  // Back to the start of the file. False when the file can't seek.
  bool rewind();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace qv
