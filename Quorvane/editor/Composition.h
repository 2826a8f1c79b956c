#pragma once
// What the composition builder makes of a take and its edit: tracks that
// reference the kept parts of the raw movies laid end to end, the segment map
// between edited and take time, the video composition whose instructions tell
// the editor's compositor how to draw each frame, and the audio mix. Times on
// the edited timeline are ticks of 1/600 s. Plain values, except that the
// instructions share one evaluator (read-only, safe from any thread).

#include "editor/TakeMedia.h"
#include "platform/Geometry.h"
#include "takes/TimelineEvaluator.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace qv {

// Sixhundredths of a second: every edited time is on this grid.
using Ticks = int64_t;
inline constexpr int64_t ticksPerSecond = 600;
inline Ticks ticksOf(double seconds) { return std::llround(seconds * ticksPerSecond); }
inline double secondsOf(Ticks ticks) { return double(ticks) / ticksPerSecond; }

// A stretch of a source track placed on the edited timeline. When the two
// durations differ the stretch is played slower or faster to fill its place:
// the held first picture of a late movie is a short piece stretched over the gap.
struct TrackEdit {
  double sourceStart = 0;  // seconds on the source track (an added clip's own start exactly)
  Ticks sourceDuration = 0;
  Ticks destStart = 0;
  Ticks destDuration = 0;
  friend bool operator==(const TrackEdit&, const TrackEdit&) = default;
};

struct CompositionTrack {
  int32_t id = 0;  // 1 screen, 2 camera, 3 microphone, 4 system audio, then the clips
  SourceTrack source;
  std::vector<TrackEdit> edits;  // in destination order
  Ticks end() const;             // where the last edit ends; 0 when empty
};

// One kept range that reaches into the video: inside it, take time = edited + (take − edited).
struct Segment {
  double edited = 0;
  double take = 0;
  double length = 0;
  friend bool operator==(const Segment&, const Segment&) = default;
};

// How to draw the frames of one segment.
struct StageInstruction {
  Ticks start = 0;
  Ticks end = 0;
  double takeOffset = 0;  // take time minus edited time
  std::shared_ptr<const TimelineEvaluator> evaluator;
  std::optional<int32_t> screenTrackID;
  std::optional<int32_t> cameraTrackID;
  std::vector<int32_t> requiredSourceTrackIDs;  // screen first
};

struct VideoComposition {
  int32_t frameRate = 30;  // frames last 1/frameRate s
  Size renderSize;
  std::vector<StageInstruction> instructions;  // contiguous from 0 to the video end
};

// A constant gain for one track over its whole length (no ramps, no fades).
struct AudioMixInput {
  int32_t trackID = 0;
  float volume = 1;
  friend bool operator==(const AudioMixInput&, const AudioMixInput&) = default;
};

struct BuiltComposition {
  std::vector<CompositionTrack> tracks;
  VideoComposition video;
  std::vector<AudioMixInput> audioMix;  // placed clips in document order, then microphone, then system audio
  std::vector<std::pair<size_t, int32_t>> clipTracks;  // each placed clip: its index in the document, its track
  std::vector<Segment> segments;
  std::optional<int32_t> screenTrackID;
  std::optional<int32_t> cameraTrackID;
  std::optional<int32_t> micTrackID;
  std::optional<int32_t> systemTrackID;
  Ticks videoEnd = 0;

  const CompositionTrack* track(int32_t id) const;
};

}  // namespace qv
