/*
 * Turns a take and its edit document into tracks, segments, drawing instructions and mix volumes.
 * buildComposition walks the kept ranges with a cursor on the edited timeline and copies each one
 * into the tracks. Only then is the video's end known: it trims the segments and the sound, and
 * the instructions and added clips are made against that trimmed result. A later change of drawing
 * or volume goes through redrawnComposition, which keeps the tracks and segments and replaces only
 * the video composition and the gains.
 */
#include "editor/CompositionBuilder.h"

#include "editor/EditTimeline.h"
#include "editor/TakeEventTracks.h"

#include <algorithm>
#include <charconv>
#include <thread>

namespace qv {

namespace {

constexpr double overlapAtLeast = 0.001;  // a source this close to a range's edge adds nothing
constexpr double longestHold = 1.0 / 30;  // the piece of a late first picture that is stretched
constexpr double clipRoomAtLeast = 0.05;

enum : int32_t { screenID = 1, cameraID = 2, micID = 3, systemID = 4, firstClipID = 5 };

// Places source seconds [from, from + length) at `dest` ticks, filling `destTicks`.
std::optional<QString> place(CompositionTrack& track, double from, double length, Ticks dest, Ticks destTicks) {
  const Ticks sourceTicks = ticksOf(length);
  if (sourceTicks <= 0 || destTicks <= 0) return QStringLiteral("The stretch is shorter than one tick of 1/600 s.");
  // One tick of slack at either end absorbs rounding: a track ending at 10 s takes a stretch that
  // ends at 10.001 but not one that ends at 10.002.
  if (from < track.source.start - 1.0 / ticksPerSecond || from + length > track.source.end + 1.0 / ticksPerSecond)
    return QStringLiteral("The stretch lies outside the track.");
  track.edits.push_back({from, sourceTicks, dest, destTicks});
  return std::nullopt;
}

EditorError placementError(const SourceTrack& source, double s, double e, const QString& underlying) {
  return EditorError::app(45, placementErrorSentence(source.mediaType(), s, e, source.start, source.end, underlying),
                          underlying);
}

// Copies take seconds [from, to] of the track's source to edited second `at`.
// A video whose first picture comes after the range starts holds that picture
// until the movie begins.
std::optional<EditorError> insertRange(CompositionTrack& track, double from, double to, double at) {
  const SourceTrack& source = track.source;
  const double s = std::max(from, source.start);
  const double e = std::min(to, source.end);
  // A source that barely reaches into the range is no error: its track just has a hole here.
  if (e - s <= overlapAtLeast) return std::nullopt;
  // A source that starts late keeps its delay, so the tracks stay in step: with take 2–8 placed at
  // 10, a source starting at 3 lands at 11.
  const double dest = at + (s - from);
  const double first = source.firstFrame;
  // For example, take 0–5 placed at 0 from a source that starts at 0 with its first picture at
  // 0.4: 20 source ticks are stretched over ticks 0–240, then 2760 ticks follow unstretched.
  if (source.kind == TrackKind::video && e - overlapAtLeast > first && first - s > overlapAtLeast) {
    const double hold = std::min(e - first, longestHold);
    const double gap = first - s;
    // The place is the difference of two rounded positions, so the held picture ends on the very
    // tick where the next stretch begins.
    if (auto why = place(track, first, hold, ticksOf(dest), ticksOf(dest + gap) - ticksOf(dest)))
      return placementError(source, s, e, *why);
    if (auto why = place(track, first, e - first, ticksOf(dest + gap), ticksOf(e - first)))
      return placementError(source, s, e, *why);
    return std::nullopt;
  }
  if (auto why = place(track, s, e - s, ticksOf(dest), ticksOf(e - s))) return placementError(source, s, e, *why);
  return std::nullopt;
}

// Cuts every track off at `end`: sound past the last picture goes.
void removeAfter(std::vector<CompositionTrack>& tracks, Ticks end) {
  for (CompositionTrack& track : tracks) {
    std::vector<TrackEdit> kept;
    for (TrackEdit edit : track.edits) {
      if (edit.destStart >= end) continue;
      if (edit.destStart + edit.destDuration > end) {
        const Ticks newDest = end - edit.destStart;
        // Needs the old destDuration, so it comes before that is overwritten: 20 source ticks
        // stretched over 240 and cut to 120 keep 10.
        edit.sourceDuration = edit.sourceDuration * newDest / edit.destDuration;
        edit.destDuration = newDest;
      }
      kept.push_back(edit);
    }
    track.edits = std::move(kept);
  }
}

std::vector<StageInstruction> instructionsFor(const BuiltComposition& built,
                                              const std::shared_ptr<const TimelineEvaluator>& evaluator) {
  std::vector<int32_t> required;
  if (built.screenTrackID) required.push_back(*built.screenTrackID);
  if (built.cameraTrackID) required.push_back(*built.cameraTrackID);
  std::vector<StageInstruction> instructions;
  Ticks previous = 0;
  for (size_t i = 0; i < built.segments.size(); ++i) {
    const Segment& segment = built.segments[i];
    // Each instruction starts where the one before ended and the last stops at videoEnd, so
    // rounding opens no hole between them.
    const Ticks end = i + 1 == built.segments.size() ? built.videoEnd : ticksOf(segment.edited + segment.length);
    instructions.push_back({previous, end, segment.take - segment.edited, evaluator, built.screenTrackID,
                            built.cameraTrackID, required});
    previous = end;
  }
  return instructions;
}

void placeClips(BuiltComposition& built, const EditDocument& doc) {
  if (!doc.audioClips) return;
  int32_t nextID = firstClipID;
  const double videoEnd = secondsOf(built.videoEnd);
  for (size_t index = 0; index < doc.audioClips->size(); ++index) {
    const AudioClip& clip = (*doc.audioClips)[index];
    const auto source = loadClipSource(clip.path);
    if (!source) continue;
    // The ID is used up before the room is checked, so IDs can skip a number and don't tell a
    // clip's place in the document; clipTracks records that.
    CompositionTrack track{nextID++, *source, {}};
    const double position = editedTime(doc, clip.start);
    const double room = videoEnd - position;
    if (!(room > clipRoomAtLeast)) continue;
    const double length = std::min(source->end - source->start, room);
    const Ticks lengthTicks = ticksOf(length);
    // The clip's own start is used as the file gives it; a failed placement
    // only leaves the clip silent.
    if (lengthTicks > 0) track.edits.push_back({source->start, lengthTicks, ticksOf(position), lengthTicks});
    built.audioMix.push_back({track.id, float(clip.volume)});
    built.clipTracks.push_back({index, track.id});
    built.tracks.push_back(std::move(track));
  }
}

}  // namespace

Ticks CompositionTrack::end() const {
  Ticks last = 0;
  for (const TrackEdit& e : edits) last = std::max(last, e.destStart + e.destDuration);
  return last;
}

const CompositionTrack* BuiltComposition::track(int32_t id) const {
  // The pointer goes into `tracks`, so it is good only until that vector changes.
  for (const CompositionTrack& t : tracks)
    if (t.id == id) return &t;
  return nullptr;
}

int32_t compositionFrameRate(int64_t fps) {
  // Clamped before it is narrowed, so a huge 64-bit rate becomes 240 instead of wrapping; 12 gives
  // 24.
  const auto held = int32_t(std::clamp<int64_t>(fps, 1, 240));
  return held >= 25 ? held : 24;
}

QString shortestDecimal(double value) {
  char text[64];
  const auto [end, error] = std::to_chars(text, text + sizeof text, value);
  std::string out(text, error == std::errc() ? end : text);
  // The letters catch exponents, infinities and NaN, which stay as they are: 12 becomes "12.0",
  // but "1e+30" gets nothing added.
  if (out.find_first_of(".eninf") == std::string::npos) out += ".0";
  return QString::fromStdString(out);
}

QString placementErrorSentence(const QString& mediaType, double s, double e, double ts, double te,
                               const QString& underlying) {
  const QChar dash(0x2013);
  return QStringLiteral("Couldn't use the ") + mediaType + QStringLiteral(" track (") + shortestDecimal(s) + dash +
         shortestDecimal(e) + QStringLiteral(" of ") + shortestDecimal(ts) + dash + shortestDecimal(te) +
         QStringLiteral("): ") + underlying;
}

CompositionResult buildComposition(const TakeBundle& take, const EditDocument& doc, TakeParts parts) {
  auto loaded = loadTakeSources(take, doc, parts);
  if (auto* error = std::get_if<EditorError>(&loaded)) return *error;
  const TakeSources& sources = std::get<TakeSources>(loaded);

  BuiltComposition built;
  for (const auto& [id, source] : {std::pair{screenID, &sources.screen}, std::pair{cameraID, &sources.camera},
                                   std::pair{micID, &sources.microphone}, std::pair{systemID, &sources.systemAudio}})
    if (*source) built.tracks.push_back({id, **source, {}});

  // Kept ranges 0–4 and 6–9 give segments at edited 0 and 4, and leave the cursor at 7.
  double cursor = 0;
  for (const TimeRange& range : keptRanges(doc)) {
    for (CompositionTrack& track : built.tracks)
      if (auto error = insertRange(track, range.lo, range.hi, cursor)) return *error;
    built.segments.push_back({cursor, range.lo, range.hi - range.lo});
    cursor += range.hi - range.lo;
  }

  Ticks videoEnd = 0;
  // Only pictures set the end, so sound never lengthens the movie. With no picture placed it stays
  // 0, every segment is dropped below and error 44 follows.
  for (const CompositionTrack& track : built.tracks)
    if (track.source.kind == TrackKind::video) videoEnd = std::max(videoEnd, track.end());
  const double videoEndSeconds = secondsOf(videoEnd);
  std::vector<Segment> trimmed;
  for (Segment s : built.segments) {
    // Segments starting at or within a millisecond of the video's end go, the one crossing it is
    // shortened: with the end at 6.5, a segment at 4 of length 3 becomes 2.5 long.
    if (!(videoEndSeconds - 0.001 > s.edited)) continue;
    s.length = std::min(videoEndSeconds - s.edited, s.length);
    trimmed.push_back(s);
  }
  built.segments = std::move(trimmed);
  if (built.segments.empty()) return EditorError::app(44, QStringLiteral("Nothing left to export after the cuts."));
  removeAfter(built.tracks, videoEnd);
  built.videoEnd = videoEnd;

  for (const CompositionTrack& track : built.tracks) {
    if (track.id == screenID) built.screenTrackID = screenID;
    if (track.id == cameraID) built.cameraTrackID = cameraID;
    if (track.id == micID) built.micTrackID = micID;
    if (track.id == systemID) built.systemTrackID = systemID;
  }

  // Reads the trimmed segments, videoEnd and the screen and camera IDs, so all of them must be set
  // by now.
  built.video = videoCompositionFor(built, take, doc);

  // Comes after the cut at the video's end because each clip is fitted to videoEnd as it is
  // placed, and before the microphone to keep the mix's order.
  if (parts == TakeParts::picturesAndSound) placeClips(built, doc);
  if (built.micTrackID) built.audioMix.push_back({micID, float(doc.micVolume)});
  if (built.systemTrackID) built.audioMix.push_back({systemID, float(doc.systemVolume)});
  return built;
}

VideoComposition videoCompositionFor(const BuiltComposition& built, const TakeBundle& take, const EditDocument& doc) {
  VideoComposition video;
  video.frameRate = compositionFrameRate(doc.settings.fps);
  video.renderSize = sanitizedFrameSize(doc.settings.outputSize());
  // The log's tracks are shared with the take's other compositions: an edit doesn't read it again.
  video.instructions = instructionsFor(built, takeEvaluator(take, doc));
  return video;
}

void setMixVolumes(BuiltComposition& built, const EditDocument& doc) {
  for (AudioMixInput& input : built.audioMix) {
    if (input.trackID == micID) input.volume = float(doc.micVolume);
    if (input.trackID == systemID) input.volume = float(doc.systemVolume);
    // A clip whose index the document no longer has keeps the volume it had.
    for (const auto& [clip, id] : built.clipTracks)
      if (id == input.trackID && doc.audioClips && clip < doc.audioClips->size())
        input.volume = float((*doc.audioClips)[clip].volume);
  }
}

std::shared_ptr<const BuiltComposition> redrawnComposition(const BuiltComposition& built, const TakeBundle& take,
                                                           const EditDocument& doc) {
  auto redrawn = std::make_shared<BuiltComposition>(built);
  redrawn->video = videoCompositionFor(built, take, doc);
  setMixVolumes(*redrawn, doc);
  return redrawn;
}

// The future comes from std::async, so destroying it waits for the build to end: a caller that
// drops it blocks right there.
std::future<CompositionResult> startBuildingComposition(TakeBundle take, EditDocument doc) {
  return std::async(std::launch::async, [take = std::move(take), doc = std::move(doc)] {
    return buildComposition(take, doc);
  });
}

}  // namespace qv
