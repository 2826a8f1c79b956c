/*
 * Gathers what the compositor needs for one frame at a given take time. The event log is digested
 * once by trackEvents, which lays the pointer on a fixed grid and smooths it at two rates; the
 * result is held through a shared pointer to const, so several evaluators can use it. inputs()
 * settles the scene's look first, since later steps read the adjusted settings, then adds layout,
 * zoom, marks and overlays. The zoom it computes also feeds lookAnimation, which derives blur
 * speeds by comparing it with the zoom a moment earlier.
 */
#include "takes/TimelineEvaluator.h"

#include "compositor/OverlayPlayback.h"
#include "model/MotionTiming.h"

#include <algorithm>
#include <cmath>

namespace qv {

namespace {

constexpr double drawRate = 14;    // per second: the drawn pointer's glide
constexpr double cameraRate = 3.5; // per second: what following zooms aim at
// How far back lookAnimation samples the zoom. Speeds come from this fixed step rather than from
// the last frame shown, so seeking gives the same blur as playing.
constexpr double blurInterval = 1.0 / 60;

// A window's content size is 0 until its first measurement; 0 (or nonsense) is
// no size, not a width to divide by.
double contentWidth(const std::optional<TakeManifest>& manifest) {
  if (manifest && manifest->screenPointWidth && std::isfinite(*manifest->screenPointWidth) &&
      *manifest->screenPointWidth > 0)
    return *manifest->screenPointWidth;
  return TimelineEvaluator::defaultContentPointWidth;
}

Point centreOf(const Rect& r) { return {r.midX(), r.midY()}; }

}  // namespace

std::shared_ptr<const TimelineEvaluator::EventTracks> TimelineEvaluator::trackEvents(const std::vector<TakeEvent>& events,
                                                                                    double duration) {
  auto made = std::make_shared<EventTracks>();
  made->duration = duration;
  made->tracks = timelineTracks(events, duration);
  made->raw = resampleCursor(made->tracks.pointer, pointerTrackLength(duration), kPointerStep);
  // Both smoothed tracks start from the raw one, so the camera's slower glide isn't smoothed
  // twice.
  made->smooth = smoothCursor(made->raw, kPointerStep, drawRate);
  made->camera = smoothCursor(made->raw, kPointerStep, cameraRate);
  return made;
}

// The document is passed on as a copy. Moving it here could empty it before its duration is read,
// as the order in which arguments are evaluated is unspecified.
TimelineEvaluator::TimelineEvaluator(EditDocument doc, const std::optional<TakeManifest>& manifest,
                                     const std::vector<TakeEvent>& events)
    : TimelineEvaluator(trackEvents(events, doc.duration), doc, manifest) {}

// Relies on the members' declaration order: doc_ is set first, and the canvas size and the
// fallback tracks are then read from it, not from the moved-from parameter.
TimelineEvaluator::TimelineEvaluator(std::shared_ptr<const EventTracks> tracks, EditDocument doc,
                                     const std::optional<TakeManifest>& manifest)
    : doc_(std::move(doc)),
      canvas_(doc_.settings.outputSize()),
      contentPointWidth_(contentWidth(manifest)),
      drawCursor_(manifest && manifest->cursorDrawnByApp.value_or(false)),
      events_(tracks ? std::move(tracks) : trackEvents({}, doc_.duration)),
      videoFrames_(std::make_unique<VideoOverlayFrames>()) {}

std::optional<Point> TimelineEvaluator::cursor(double t, bool smoothed) const {
  return pointerAt(smoothed ? events_->smooth : events_->raw, t);
}

std::optional<Point> TimelineEvaluator::spotlightAt(double t, const std::optional<Point>& pointer) const {
  const auto& spans = events_->tracks.spotlight;
  const bool on = std::any_of(spans.begin(), spans.end(), [t](const TimelineSpan& s) { return s.lower <= t && t <= s.upper; });
  if (!on) return std::nullopt;
  // The pointer is empty when the app doesn't draw it, so the spotlight then follows the smoothed
  // track.
  return pointer ? pointer : pointerAt(events_->smooth, t);
}

LookAnimation TimelineEvaluator::lookAnimation(const StudioSettings& s, const ZoomState& zoom, double t) const {
  LookAnimation a;
  a.spotlight = 1;
  if (!s.zoomMotionBlur) return a;
  // Clamped so the look back doesn't go before the take; at t = 0 both samples coincide and the
  // speeds are 0.
  const ZoomState before = zoomAt(doc_.zooms, events_->camera, std::max(t - blurInterval, 0.0));
  // A level going from 1.45 to 1.5 within the interval gives 0.05 × 60 = 3 per second.
  a.zoomVelocity = (zoom.level - before.level) / blurInterval;
  // Panning is measured between the centres of the visible rectangles, not the zooms' own centres,
  // so a target moving beyond the point where the view stops at an edge causes no blur.
  if (zoom.level > motiontiming::zoomedAbove) {
    const Point now = centreOf(visibleRectFor(zoom));
    const Point then = centreOf(visibleRectFor(before));
    a.panVelocity = Point{(now.x - then.x) / blurInterval, (now.y - then.y) / blurInterval};
  }
  a.zoomCenter = zoom.center;
  return a;
}

CompositeInputs TimelineEvaluator::inputs(double t, std::optional<PixelBuffer> screen,
                                          std::optional<PixelBuffer> camera, std::optional<PixelBuffer> mask) const {
  CompositeInputs in;
  const auto look = screenLook(t);
  // Works on the frame's copy; doc_ keeps its own settings for the next frame.
  in.settings = look ? withScreenLook(doc_.settings, *look) : doc_.settings;
  const StudioSettings& s = in.settings;

  in.frame = layoutFrame(t);
  const ZoomState z = zoom(t);
  in.visibleRect = visibleRectFor(z);
  in.screen = std::move(screen);
  in.camera = std::move(camera);
  if (s.removeBackground || s.blurBackground) in.cameraMask = std::move(mask);
  in.cameraBlend = 1;
  in.clicks = clickMarksAt(events_->tracks.clicks, s.clickDuration, t);

  OverlayInputs& o = in.overlays;
  if (drawCursor_) o.cursor = cursor(t, doc_.smoothCursor);
  o.contentPointWidth = contentPointWidth_;
  o.cursorAsTouch = s.captureKind == CaptureKind::mirroring;
  const KeystrokeBadge badge = keystrokeBadgeAt(events_->tracks.keystrokes, t);
  if (s.showKeystrokes) o.keystroke = badge.text;
  o.keystrokeOpacity = badge.opacity;
  o.spotlight = spotlightAt(t, o.cursor);
  o.strokes = strokeMarksAt(events_->tracks.strokes, events_->tracks.strokeClears, t);
  if (doc_.showCaptions) {
    const auto& lines = doc_.captions;
    // The end is excluded, so where one line ends as the next starts, the next one shows.
    const auto line = std::find_if(lines.begin(), lines.end(), [t](const CaptionLine& c) { return c.start <= t && t < c.end; });
    if (line != lines.end()) {
      o.caption = line->text;
      o.captionWord = line->wordIndex(t);
    }
  }
  o.timerStyle = TimerSettings{};

  in.anim = lookAnimation(s, z, t);
  OverlayLayers layers = overlayLayers(t);
  in.sceneOverlays = std::move(layers.scene);
  in.globalOverlays = std::move(layers.global);
  in.videoFrames = exactVideoFrames(*videoFrames_);
  return in;
}

}  // namespace qv
