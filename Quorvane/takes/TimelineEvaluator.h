#pragma once
// Re-composes a recorded take: built once from the take's edit document,
// manifest and event log, it turns any take time into the compositor's inputs
// for one program frame. Building lays the pointer on a 1/120 s grid (raw,
// smoothed for drawing, smoothed more slowly for zooms that follow it) and
// sorts the clicks, keystrokes, spotlight spans, strokes and clears; a frame
// then needs one index for the pointer and short scans for the rest, and
// carries nothing from one frame to the next.
//
// What the log gives (the tracks and the pointer's grids) follows only the
// events and the take's length: evaluators of one take made for other
// documents can share it, so an edit needn't read the log again.
//
// Threads: built on the caller's thread; afterwards only read, from any thread
// (the editor's compositor queue evaluates it per frame), without a lock. The
// one thing that changes is the picture cache of its video overlays, which
// locks itself.

#include "compositor/CompositeInputs.h"
#include "imaging/PixelBuffer.h"
#include "media/VideoOverlayFrames.h"
#include "model/ScreenLook.h"
#include "platform/Geometry.h"
#include "takes/EditDocument.h"
#include "takes/PointerTrack.h"
#include "takes/TakeEvent.h"
#include "takes/TakeManifest.h"
#include "takes/TimelineMarks.h"
#include "takes/TimelineScenes.h"
#include "takes/TimelineTracks.h"

#include <memory>
#include <optional>
#include <vector>

namespace qv {

class TimelineEvaluator {
 public:
  // The width the pointer's marks are drawn for when the take doesn't say.
  static constexpr double defaultContentPointWidth = 1512;

  // The tracks of an event log for a take `duration` seconds long.
  struct EventTracks {
    double duration = 0;
    TimelineTracks tracks;
    PointerTrack raw;
    PointerTrack smooth;
    PointerTrack camera;
  };
  static std::shared_ptr<const EventTracks> trackEvents(const std::vector<TakeEvent>& events, double duration);

  // Never fails: events without what a track needs are skipped; a missing
  // manifest, or one whose screen width is 0 (a window not measured yet), not
  // a number or negative, gives 1512 points and no pointer drawing. A duration
  // that isn't a number gives empty pointer tracks, a huge one tracks that
  // stop after kPointerTrackSeconds.
  TimelineEvaluator(EditDocument doc, const std::optional<TakeManifest>& manifest, const std::vector<TakeEvent>& events);
  // With tracks made for this document's duration (by trackEvents); none: no events.
  TimelineEvaluator(std::shared_ptr<const EventTracks> tracks, EditDocument doc,
                    const std::optional<TakeManifest>& manifest);

  TimelineEvaluator(const TimelineEvaluator&) = delete;
  TimelineEvaluator& operator=(const TimelineEvaluator&) = delete;

  // The inputs of the frame at take time `t` with the caller's pictures. The
  // video-frame function inside runs on whichever queue calls it (the
  // compositor's) and reads this evaluator's self-locking cache, so it must not
  // be called after the evaluator is gone.
  CompositeInputs inputs(double t, std::optional<PixelBuffer> screen, std::optional<PixelBuffer> camera,
                         std::optional<PixelBuffer> mask) const;

  // The raw or smoothed pointer at `t`.
  std::optional<Point> cursor(double t, bool smoothed) const;

  // Parts of a frame.
  std::optional<ScreenLook> screenLook(double t) const { return screenLookAt(doc_, t); }
  LayoutFrame layoutFrame(double t) const { return layoutFrameAt(doc_, canvas_, t); }
  ZoomState zoom(double t) const { return zoomAt(doc_.zooms, events_->camera, t); }
  OverlayLayers overlayLayers(double t) const { return overlayLayersAt(doc_, t); }

  const EditDocument& doc() const { return doc_; }
  Size canvas() const { return canvas_; }
  double contentPointWidth() const { return contentPointWidth_; }
  bool drawCursor() const { return drawCursor_; }
  double step() const { return kPointerStep; }
  const PointerTrack& cursorRaw() const { return events_->raw; }
  const PointerTrack& cursorSmooth() const { return events_->smooth; }
  const PointerTrack& cursorCamera() const { return events_->camera; }
  const std::vector<TimelineClick>& clicks() const { return events_->tracks.clicks; }
  const std::vector<TimelineKeystroke>& keystrokes() const { return events_->tracks.keystrokes; }
  const std::vector<TimelineSpan>& spotlight() const { return events_->tracks.spotlight; }
  const std::vector<TimelineStroke>& strokes() const { return events_->tracks.strokes; }
  const std::vector<double>& strokeClears() const { return events_->tracks.strokeClears; }
  const std::shared_ptr<const EventTracks>& eventTracks() const { return events_; }
  VideoOverlayFrames& videoFrames() const { return *videoFrames_; }

 private:
  LookAnimation lookAnimation(const StudioSettings& s, const ZoomState& zoom, double t) const;
  std::optional<Point> spotlightAt(double t, const std::optional<Point>& pointer) const;

  EditDocument doc_;
  Size canvas_;
  double contentPointWidth_ = defaultContentPointWidth;
  bool drawCursor_ = false;
  std::shared_ptr<const EventTracks> events_;
  std::unique_ptr<VideoOverlayFrames> videoFrames_;
};

}  // namespace qv
