#include "editor/CompositionAudio.h"

#include <algorithm>
#include <cmath>

namespace qv {

namespace {

constexpr int64_t framesPerTick = CompositionAudio::sampleRate / ticksPerSecond;
// A jump forward shorter than this is decoded through rather than sought.
constexpr int64_t readThroughFrames = CompositionAudio::sampleRate / 2;

}  // namespace

// One track: its reader and the decoded frames from `from` on (source frames).
struct CompositionAudio::Voice {
  CompositionTrack track;
  float volume = 1;
  AudioFileReader reader;
  bool failed = false;
  bool drained = false;
  std::vector<float> buffer;
  int64_t from = 0;

  int64_t bufferEnd() const { return from + int64_t(buffer.size() / channels); }

  void restartAt(int64_t frame) {
    buffer.clear();
    drained = false;
    if (!reader.isOpen() && !reader.openStream(track.source.path, track.source.streamIndex)) {
      failed = true;
      return;
    }
    // A little before, so the chunk holding `frame` is decoded whole.
    if (!reader.seek(std::max(double(frame) / sampleRate - 0.05, track.source.start - 1.0))) failed = true;
    from = frame;
  }

  // Decodes until the buffer reaches `until`, keeping nothing before `from`.
  void fill(int64_t until) {
    while (!failed && !drained && bufferEnd() < until) {
      auto chunk = reader.next();
      if (!chunk) {
        drained = true;
        break;
      }
      int64_t at = frameOf(chunk->time);
      const int64_t end = bufferEnd();
      if (at > end) {
        buffer.insert(buffer.end(), std::size_t(at - end) * channels, 0.0f);  // a gap: silence
      }
      int64_t skip = std::max<int64_t>(bufferEnd() - at, 0);  // an overlap, or what lies before `from`
      const auto frames = int64_t(chunk->frameCount());
      if (skip >= frames) continue;
      buffer.insert(buffer.end(), chunk->samples.begin() + skip * channels, chunk->samples.end());
    }
  }

  // Adds `frames` source frames from `source` into `out`, at the volume.
  void addInto(float* out, int64_t source, int64_t frames) {
    if (failed) return;
    if (source < from || source > bufferEnd() + readThroughFrames || (buffer.empty() && source != from))
      restartAt(source);
    // Forget what lies behind.
    if (source > from) {
      const int64_t drop = std::min<int64_t>(source - from, int64_t(buffer.size() / channels));
      buffer.erase(buffer.begin(), buffer.begin() + drop * channels);
      from += drop;
      if (buffer.empty()) from = source;
    }
    fill(source + frames);
    const int64_t have = std::min<int64_t>(frames, bufferEnd() - source);
    const float* in = buffer.data() + (source - from) * channels;
    for (int64_t i = 0; i < have * channels; ++i) out[i] += in[i] * volume;
  }
};

int64_t CompositionAudio::frameOf(double seconds) { return std::llround(seconds * sampleRate); }

CompositionAudio::CompositionAudio(const BuiltComposition& built) : length_(built.videoEnd * framesPerTick) {
  for (const AudioMixInput& input : built.audioMix) {
    const CompositionTrack* track = built.track(input.trackID);
    if (!track || track->source.kind != TrackKind::audio || !(input.volume > 0)) continue;
    auto voice = std::make_unique<Voice>();
    voice->track = *track;
    voice->volume = input.volume;
    voices_.push_back(std::move(voice));
  }
}

CompositionAudio::~CompositionAudio() = default;

std::vector<float> CompositionAudio::mix(int64_t from, std::size_t frames) {
  std::vector<float> out(frames * channels, 0.0f);
  const int64_t to = from + int64_t(frames);
  for (auto& voice : voices_) {
    for (const TrackEdit& edit : voice->track.edits) {
      const int64_t destFrom = edit.destStart * framesPerTick;
      const int64_t destTo = (edit.destStart + edit.destDuration) * framesPerTick;
      const int64_t lo = std::max(from, destFrom), hi = std::min(to, destTo);
      if (hi <= lo) continue;
      const int64_t source = frameOf(edit.sourceStart) + (lo - destFrom);
      voice->addInto(out.data() + (lo - from) * channels, source, hi - lo);
    }
  }
  for (float& s : out) s = std::clamp(s, -1.0f, 1.0f);
  return out;
}

}  // namespace qv
