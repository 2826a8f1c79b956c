#pragma once
// Composes the live program frame of one render tick: advances the layout
// transitions, look easing, pointer smoothing, automatic zoom, clicks, strokes,
// keystroke badge, size cross-fade and overlay fades by one step, assembles the
// compositor's inputs and has the compositor draw them. While a take runs it
// reports the take's zoom and cursor events.
//
// Owns the render-side state it advances. Thread: the render queue only; other
// threads change the state by blocks on that queue.

#include "compositor/Compositor.h"
#include "engine/CountdownTimer.h"
#include "engine/CursorSmoother.h"
#include "engine/LayoutTransitions.h"
#include "engine/LiveStroke.h"
#include "engine/LookSmoother.h"
#include "engine/OverlayStage.h"
#include "engine/ZoomController.h"
#include "imaging/CursorImage.h"
#include "takes/TakeEvent.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace qv {

class VideoOverlayPool;

// Where the pointer is over the captured content this tick.
struct PointerReading {
  std::optional<Point> position;  // shares of the content; absent: off the content or not tracked
  double contentPointWidth = 0;
  std::optional<CursorImage> shape;  // the pointer's own picture; absent: the theme's arrow is drawn
};

// A zoom or cursor event for the take being recorded, at the tick's host time.
using TakeEventSink = std::function<void(TakeEvent::Kind kind, int64_t hostTimeNanos, Point at,
                                         std::optional<double> zoom)>;

struct LiveTick {
  int64_t hostTimeNanos = 0;
  double now = 0;          // media clock, seconds
  double dateSeconds = 0;  // wall clock, for the meeting timer
  StudioSettings settings;
  std::optional<PixelBuffer> screen;
  std::optional<PixelBuffer> camera;
  std::optional<PixelBuffer> mask;
  double cameraBlend = 1;
  std::vector<OutgoingCamera> outgoing;
  bool holdCameraMove = false;
  TakeEventSink takeEvents;  // empty while no take is recorded
  // The frame's size in pixels, the whole stage scaled to it; absent: the
  // stage's own size (settings.outputSize()). A smaller one is only for the preview.
  std::optional<Size> pictureSize;
};

struct LiveComposerState {
  LayoutTransitions layout;
  ZoomController rZoom;
  CursorSmoother rCursor;
  struct Click {
    Point point;
    double time = 0;
    bool isRight = false;
  };
  std::vector<Click> rClicks;
  LookSmoother rLook;
  std::optional<Rect> rFace;
  std::optional<double> rLastTick;
  std::optional<PixelBuffer> rLastFrame;
  Size rLastSize;
  struct SizeFade {
    PixelBuffer image;
    double start = 0;
  };
  std::optional<SizeFade> rFade;
  std::optional<Point> rSpotlightPoint;
  std::vector<LiveStroke> rStrokes;
  std::optional<LiveStroke> rCurrentStroke;
  std::optional<double> rStrokesFadeStart;
  struct Keystroke {
    QString text;
    double time = 0;
  };
  std::optional<Keystroke> rKeystroke;
  bool rSpotlight = false;
  CountdownTimer rTimer;
  double rLastCursorLog = 0;
  bool rWasZoomed = false;
  OverlayStage overlays;
};

class LiveComposer {
 public:
  // `pointer` is read once per tick, on the render queue. `videoOverlays` may be null.
  LiveComposer(Compositor& compositor, VideoOverlayPool* videoOverlays, std::function<PointerReading()> pointer);

  LiveComposerState& state() { return state_; }

  // The program frame at the tick's picture size, or nothing when the compositor
  // had no buffer; every animation has advanced either way (in stage units, so a
  // change of picture size moves nothing).
  std::optional<PixelBuffer> composeLiveFrame(const LiveTick& tick);
  // The compositor's inputs for `tick`, advancing every animation by one step
  // (the first half of composeLiveFrame).
  CompositeInputs liveInputs(const LiveTick& tick);

 private:
  void logTakeEvents(const LiveTick& tick, const std::optional<Point>& pointer);
  double keystrokeOpacity(double now, std::optional<QString>& text);
  void stepSizeFade(Size outputSize, double now, LookAnimation& anim);
  LookAnimation lookAnimation(const StudioSettings& settings, double now) const;
  Rect visibleRect() const;

  Compositor& compositor_;
  VideoOverlayPool* videoOverlays_;
  std::function<PointerReading()> pointer_;
  LiveComposerState state_;
};

}  // namespace qv
