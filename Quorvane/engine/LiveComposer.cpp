/*
 * Advances the live state by one tick and turns it into the picture. composeLiveFrame has
 * liveInputs step the layout, look, cursor and zoom, then age out clicks, strokes and the
 * keystroke badge, and collect the result as compositor inputs. It draws those at the requested
 * picture size and keeps the frame in rLastFrame, from which a later size change fades. The steps
 * come before the helpers that read them: lookAnimation and visibleRect only copy what the look
 * and zoom steps left in the state.
 */
#include "engine/LiveComposer.h"

#include "compositor/OverlayPlayback.h"
#include "media/VideoOverlayPool.h"
#include "model/LayoutGeometry.h"
#include "model/MarkTiming.h"
#include "model/MotionTiming.h"

#include <algorithm>

namespace qv {

namespace {

constexpr double cursorRate = 22;
constexpr double cursorLogInterval = 1.0 / 30;
constexpr double sizeFadeSeconds = 0.45;

std::vector<StageOverlay> concat(std::vector<StageOverlay> a, const std::vector<StageOverlay>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

}  // namespace

LiveComposer::LiveComposer(Compositor& compositor, VideoOverlayPool* videoOverlays,
                           std::function<PointerReading()> pointer)
    : compositor_(compositor), videoOverlays_(videoOverlays), pointer_(std::move(pointer)) {}

// Leaves `text` untouched and returns 1 when there is no badge. Once marktiming gives no opacity
// for the badge's age, the badge is dropped, so later ticks return early.
double LiveComposer::keystrokeOpacity(double now, std::optional<QString>& text) {
  auto& k = state_.rKeystroke;
  if (!k) return 1;
  const std::optional<double> opacity = marktiming::keystrokeOpacity(now - k->time);
  if (!opacity) {
    k.reset();
    return 1;
  }
  text = k->text;
  return *opacity;
}

void LiveComposer::stepSizeFade(Size outputSize, double now, LookAnimation& anim) {
  auto& s = state_;
  // The first tick only records the size, as there is no earlier frame to fade from. A further
  // change during a fade starts it again from the last composed frame, which already holds the
  // blend reached so far.
  if (s.rLastFrame && !(s.rLastSize == Size{}) && !(outputSize == s.rLastSize))
    s.rFade = LiveComposerState::SizeFade{*s.rLastFrame, now};
  s.rLastSize = outputSize;
  if (!s.rFade) return;
  // With a 0.45 s fade, 0.225 s after the start gives p = 0.5; from p = 1 on, the old image is
  // released.
  const double p = (now - s.rFade->start) / sizeFadeSeconds;
  if (p < 1) {
    anim.fadeFrom = s.rFade->image;
    anim.fadeAmount = motiontiming::easeOutLeft(p);
  } else {
    s.rFade.reset();
  }
}

LookAnimation LiveComposer::lookAnimation(const StudioSettings& settings, double now) const {
  const LookSmoother& l = state_.rLook;
  const ZoomController& z = state_.rZoom;
  LookAnimation a;
  a.screenCornerRadius = l.cornerRadius;
  a.shadow = l.shadow;
  a.cameraFlip = l.flip;
  a.backgroundRemoval = l.bgRemoval;
  a.spotlight = l.spotlight;
  a.cursorAlpha = l.cursor;
  a.deviceFrame = l.deviceFrame;
  a.screenCrop = l.crop;
  a.zoomVelocity = settings.zoomMotionBlur ? z.zoomVelocity : 0;
  // Below the zoomed threshold the pan velocity is sent as zero, even with motion blur on.
  a.panVelocity = settings.zoomMotionBlur && z.zoom > motiontiming::zoomedAbove ? z.panVelocity : Point{};
  a.zoomCenter = z.center;
  a.time = now;
  a.cameraZoom = l.camZoom;
  a.cameraOffset = Point{l.offX, l.offY};
  a.cameraFocus = l.focus;
  a.cameraFocusAmount = l.focusAmount;
  a.cameraBrightness = l.brightness;
  a.cameraContrast = l.contrast;
  a.cameraSaturation = l.saturation;
  a.cameraWarmth = l.warmth;
  a.backgroundBlur = l.bgBlur;
  return a;
}

// The visible part in shares of the content, kept inside 0 to 1. Zoom 2 centred at x = 0.9 gives s
// = 0.5 and a wanted origin of 0.65, which is limited to 0.5, so the right half shows. A zoom
// below 1 counts as 1.
Rect LiveComposer::visibleRect() const {
  const ZoomController& z = state_.rZoom;
  const double s = 1 / std::max(z.zoom, 1.0);
  auto origin = [s](double c) { return std::min(1 - s, std::max(c - s / 2, 0.0)); };
  return {origin(z.center.x), origin(z.center.y), s, s};
}

void LiveComposer::logTakeEvents(const LiveTick& tick, const std::optional<Point>& pointer) {
  auto& s = state_;
  const bool zoomed = s.rZoom.zoom > motiontiming::zoomedAbove;
  if (tick.takeEvents) {
    // Only a crossing of the threshold is reported, and leaving the zoom reports 1.0.
    if (zoomed != s.rWasZoomed)
      tick.takeEvents(TakeEvent::Kind::zoom, tick.hostTimeNanos, s.rZoom.center, zoomed ? s.rZoom.strength : 1.0);
    if (pointer && tick.now - s.rLastCursorLog > cursorLogInterval) {
      tick.takeEvents(TakeEvent::Kind::cursor, tick.hostTimeNanos, *pointer, std::nullopt);
      s.rLastCursorLog = tick.now;
    }
  }
  // Updated without a take too, so a crossing from before the take is not reported as its first
  // event.
  s.rWasZoomed = zoomed;
}

std::optional<PixelBuffer> LiveComposer::composeLiveFrame(const LiveTick& tick) {
  CompositeInputs in = liveInputs(tick);
  const Size stage = tick.settings.outputSize();
  const Size size = tick.pictureSize.value_or(stage);
  // The layout is evaluated in stage units and only its result is rescaled, so the transitions
  // never see the picture size.
  if (size != stage) in.frame = rescaledLayoutFrame(in.frame, stage, size);
  state_.rLastFrame = compositor_.compose(in, size.width, size.height);
  return state_.rLastFrame;
}

CompositeInputs LiveComposer::liveInputs(const LiveTick& tick) {
  auto& s = state_;
  const StudioSettings& settings = tick.settings;
  const double now = tick.now;
  // The first tick has no predecessor, so the look steps by zero seconds.
  const double dt = s.rLastTick ? clampedStepSeconds(now, *s.rLastTick) : 0;
  s.rLastTick = now;

  const Size outputSize = settings.outputSize();
  CompositeInputs in;
  in.frame = s.layout.evaluate(now, tick.holdCameraMove, outputSize);
  s.rLook.step(settings, s.rSpotlight, s.rFace, dt);

  const PointerReading reading = pointer_ ? pointer_() : PointerReading{};
  // When smoothing yields no position the spotlight keeps its last point, so it can fade out in
  // place. The zoom below follows the raw position instead.
  if (const auto smoothed = s.rCursor.step(reading.position, now, cursorRate)) s.rSpotlightPoint = smoothed;
  s.rZoom.step(reading.position, now);

  const double clickLifetime = marktiming::clickLifetime(settings.clickDuration);
  std::erase_if(s.rClicks, [&](const auto& c) { return now - c.time > clickLifetime; });
  logTakeEvents(tick, reading.position);

  in.overlays.strokes = stepStrokes(s.rStrokes, s.rStrokesFadeStart, s.rCurrentStroke, now);
  std::optional<QString> badge;
  // Called even when badges are switched off, so that an expired one still gets dropped.
  in.overlays.keystrokeOpacity = keystrokeOpacity(now, badge);
  if (settings.showKeystrokes) in.overlays.keystroke = badge;

  in.anim = lookAnimation(settings, now);
  // Must follow lookAnimation, which builds `anim` afresh, and precede the compose call that
  // replaces rLastFrame.
  stepSizeFade(outputSize, now, in.anim);

  const auto seconds = s.rTimer.displaySeconds(tick.dateSeconds);
  in.overlays.timerOvertime = seconds && *seconds < 0;
  if (settings.timer.visibility == TimerVisibility::audience && seconds)
    in.overlays.timerText = timerText(*seconds, settings.timer.format, s.rTimer.mode == TimerMode::countdown);
  in.overlays.timerStyle = settings.timer;
  in.overlays.cursor = s.rCursor.position;
  if (s.rCursor.position) in.overlays.cursorShape = reading.shape;
  in.overlays.contentPointWidth = reading.contentPointWidth;
  in.overlays.cursorAsTouch = settings.captureKind == CaptureKind::mirroring;
  if (s.rLook.spotlight > 0.01) in.overlays.spotlight = s.rSpotlightPoint;

  in.screen = tick.screen;
  in.camera = tick.camera;
  in.cameraBlend = tick.cameraBlend;
  // Tested on the eased values, not the settings, so the mask stays in use while removal or blur
  // is still fading out.
  const bool cutOut = s.rLook.bgRemoval > 0.001 || s.rLook.bgBlur > 0.001;
  in.cameraMask = cutOut ? tick.mask : std::nullopt;
  in.outgoingCameras = tick.outgoing;
  if (!cutOut)
    for (OutgoingCamera& o : in.outgoingCameras) o.mask.reset();
  in.visibleRect = visibleRect();
  for (const auto& c : s.rClicks) in.clicks.push_back({c.point, now - c.time, c.isRight});

  std::vector<StageOverlay> leaving;
  // `leaving` receives overlays that are no longer in the scene but still being drawn. They are
  // passed on below so that their videos and fade state last until they are gone.
  in.sceneOverlays = s.overlays.sceneOverlayLayers(now, &leaving);
  in.globalOverlays = s.overlays.globalOverlayLayers(settings.globalOverlays, now);
  if (videoOverlays_) {
    videoOverlays_->sync(videosOnStage(concat(concat(s.overlays.rOverlays, leaving), settings.globalOverlays)));
    // The lambda holds the bare pool pointer, so the pool must outlive these inputs.
    in.videoFrames = [pool = videoOverlays_](const StageOverlay& o, double) { return pool->frame(playbackClip(o)); };
  }
  s.overlays.forgetAllBut({&s.overlays.rOverlays, &leaving, &settings.globalOverlays});
  in.settings = settings;
  return in;
}

}  // namespace qv
