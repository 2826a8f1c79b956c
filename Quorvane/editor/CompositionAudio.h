#pragma once
// The sound of a built composition on the edited timeline: every audio track
// read through its edits and mixed at its volume (volumes above 1 too, which a
// player's own gain would stop at 1), the sum held to −1…1. 48 kHz stereo,
// interleaved floats, the frames counted from edited time 0.
//
// Thread: one thread at a time (the player's or the exporter's). Decoding
// blocks: never on the main thread.

#include "editor/Composition.h"
#include "media/AudioFileReader.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace qv {

class CompositionAudio {
 public:
  static constexpr int sampleRate = DecodedSound::sampleRate;
  static constexpr int channels = DecodedSound::channels;

  explicit CompositionAudio(const BuiltComposition& built);
  ~CompositionAudio();
  CompositionAudio(const CompositionAudio&) = delete;
  CompositionAudio& operator=(const CompositionAudio&) = delete;

  // `frames` frames from edited frame `from`; silence where no track plays.
  // Reading on from where the last call ended decodes forward; a jump seeks.
  std::vector<float> mix(int64_t from, std::size_t frames);

  // Edited frames up to the end of the picture.
  int64_t length() const { return length_; }

  static int64_t frameOf(double seconds);

 private:
  struct Voice;
  std::vector<std::unique_ptr<Voice>> voices_;
  int64_t length_ = 0;
};

}  // namespace qv
