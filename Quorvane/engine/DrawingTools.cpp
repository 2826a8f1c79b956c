/*
 * Runs the presenter's drawing, laser, spotlight and zoom lock from the main thread. The overlay
 * window reports strokes in desktop points; they are mapped to shares of the captured content,
 * queued to the render side for display and, once finished, logged to the running take. The flags
 * kept here belong to the main thread, so render tasks receive copies of the values they need. The
 * laser can be on in two ways, toggled or held by a chord, and each has its own flag.
 */
#include "engine/DrawingTools.h"

#include "capture/ShareableContent.h"
#include "engine/EngineRenderSide.h"
#include "engine/ScreenUnderPointer.h"
#include "platform/Localization.h"
#include "takes/TakeRecorder.h"

#include <QCursor>

#include <algorithm>
#include <limits>

namespace qv {
namespace {

// The modifiers of each hold-to-laser choice; nothing for off.
std::optional<KeyModifiers> laserChord(LaserKey key) {
  switch (key) {
    case LaserKey::off: return std::nullopt;
    case LaserKey::controlOption: return KeyModifiers{.control = true, .option = true};
    case LaserKey::controlCommand: return KeyModifiers{.control = true, .command = true};
    case LaserKey::optionCommand: return KeyModifiers{.option = true, .command = true};
  }
  return std::nullopt;
}

// `fromRgb` ignores the alpha bits, so a colour stored without them still comes out opaque.
QColor opaqueColor(uint32_t hex) { return QColor::fromRgb(QRgb(hex)); }

StrokePoints loggedPoints(const std::vector<Point>& points) {
  StrokePoints out;
  out.reserve(points.size());
  for (const Point& p : points) out.push_back({p.x, p.y});
  return out;
}

std::optional<ScreenDescription> screenOfPointer() {
  const QPoint p = QCursor::pos();
  return screenUnderPointer(screenDescriptions(), Point{double(p.x()), double(p.y())});
}

}  // namespace

QString noDrawingWindowReason() {
  return localized(QStringLiteral("Drawing on screen needs an X11 session, and this desktop session isn't one."));
}

DrawingTools::DrawingTools(EngineAccess engine, std::function<std::optional<Point>(Point)> contentPointOf,
                           std::function<void(Point)> click,
                           std::function<std::optional<ScreenDescription>()> capturedScreen)
    : engine_(std::move(engine)),
      contentPointOf_(std::move(contentPointOf)),
      click_(std::move(click)),
      capturedScreen_(std::move(capturedScreen)) {}

double DrawingTools::mediaNow() const { return double(engine_.clock()) / 1e9; }

void DrawingTools::setOverlay(std::unique_ptr<DrawOverlayController> overlay) {
  // The old window is stopped while its callbacks are still connected, so a stroke in progress is
  // finished through them before the window is replaced.
  if (overlay_) overlay_->stop();
  overlay_ = std::move(overlay);
  // Whether there is a drawing window is published: the tools are enabled by it.
  engine_.changed();
  if (!overlay_) return;
  overlay_->onStroke = [this](const std::vector<Point>& points, bool laser) { strokeFinished(points, laser); };
  overlay_->onStrokeUpdate = [this](const std::optional<std::vector<Point>>& points, bool laser) {
    strokeChanged(points, laser);
  };
  overlay_->onExit = [this] { stop(); };
  overlay_->onClick = [this](Point at) { click_(at); };
}

void DrawingTools::escapeTyped() {
  if (overlay_) overlay_->exit();
}

void DrawingTools::start(DrawOverlayController::Mode mode) {
  // Without a window there is nothing to draw on.
  if (!overlay_) return;
  // Strokes reach the program only over the captured content, wherever the
  // button or key that started them was.
  std::optional<ScreenDescription> screen = capturedScreen_ ? capturedScreen_() : std::nullopt;
  // With no captured screen to draw over, the one under the pointer is used.
  if (!screen) screen = screenOfPointer();
  if (!screen) return;
  // The window reads its style from plain fields, so they are refreshed before each start to pick
  // up settings changed since the last one.
  applySettings();
  overlay_->start(*screen, mode);
  // Laser callers keep their own state: `toggleLaser` sets `laserOn_` and `handleLaserKey` sets
  // `laserHeld_`. Only draw mode sets its flags here.
  if (mode != DrawOverlayController::Mode::draw) return;
  // The drawing window replaced the laser window, held or not: releasing the
  // chord later must not close the drawing.
  laserHeld_ = false;
  setDrawOn(true);
  setLaserOn(false);
}

void DrawingTools::stop() {
  // Leaving the laser only closes its window: staying strokes are not faded and no clearing event
  // is logged.
  if (laserOn_ || laserHeld_) {
    laserHeld_ = false;
    setLaserOn(false);
    stopOverlay();
    return;
  }
  // Finishes a stroke still being drawn first, so it is added and logged
  // before the clearing below.
  stopOverlay();
  setDrawOn(false);
  // Has to be queued after the task of a stroke finished by `stopOverlay`, because that task
  // resets `rStrokesFadeStart` and would cancel the fade begun here.
  engine_.onRender([this](EngineRenderSide& render) {
    auto& state = render.composer.state();
    // Only strokes with a `fadeAfter` of 0 or less wait for this shared start; without one of them
    // it is left as it was.
    const bool anyStaying = std::any_of(state.rStrokes.begin(), state.rStrokes.end(),
                                        [](const LiveStroke& s) { return !(s.fadeAfter > 0); });
    if (anyStaying) state.rStrokesFadeStart = mediaNow();
  });
  // A stroke event without points: the staying strokes are cleared from here on.
  if (const std::shared_ptr<TakeRecorder> recorder = engine_.recorder())
    recorder->log(TakeEvent::Kind::stroke, engine_.clock());
}

void DrawingTools::toggle() {
  if (drawOn_) stop();
  else start(DrawOverlayController::Mode::draw);
}

void DrawingTools::toggleLaser() {
  if (laserOn_) {
    // Clearing the held flag too means that a later release of the chord finds nothing left to
    // close.
    laserHeld_ = false;
    setLaserOn(false);
    stopOverlay();
    return;
  }
  // Drawing keeps the mouse.
  if (drawOn_) return;
  start(DrawOverlayController::Mode::laser);
  setLaserOn(true);
}

void DrawingTools::handleLaserKey(const KeyModifiers& held) {
  const std::optional<KeyModifiers> chord = laserChord(engine_.settings().laserKey);
  if (!chord) return;
  // Exactly the chord among Shift, Control, Option and Command; the lock keys
  // never reach the modifiers.
  if (held == *chord) {
    // Modifier reports can repeat while the chord is down, so a held laser is not started twice.
    // Drawing and a toggled laser take precedence over the chord.
    if (laserHeld_ || drawOn_ || laserOn_) return;
    laserHeld_ = true;
    start(DrawOverlayController::Mode::laser);
    return;
  }
  // Any departure from the exact chord counts as a release, an added key included: with Control
  // and Option chosen, pressing Shift as well ends the hold.
  if (!laserHeld_) return;
  laserHeld_ = false;
  // If the laser was toggled on during the hold, its window stays open after the release.
  if (!laserOn_) stopOverlay();
}

void DrawingTools::applySettings() {
  if (!overlay_) return;
  const StrokeStyle drawn = strokeStyle(false);
  const StrokeStyle laser = strokeStyle(true);
  overlay_->color = opaqueColor(drawn.colorHex);
  overlay_->laserColor = opaqueColor(laser.colorHex);
  overlay_->fadeAfter = drawn.fadeAfter;
  overlay_->laserFadeAfter = laser.fadeAfter;
}

// The `qv::` is needed because the member hides the free function of the same name.
StrokeStyle DrawingTools::strokeStyle(bool laser) const { return qv::strokeStyle(engine_.settings(), laser); }

// Points outside the content are dropped, not clamped to its edge. A stroke of five points with
// the middle two outside becomes three points, joined straight across the gap.
std::vector<Point> DrawingTools::contentPointsOf(const std::vector<Point>& desktopPoints) const {
  std::vector<Point> mapped;
  mapped.reserve(desktopPoints.size());
  for (const Point& p : desktopPoints)
    if (const std::optional<Point> c = contentPointOf_(p)) mapped.push_back(*c);
  return mapped;
}

void DrawingTools::strokeChanged(const std::optional<std::vector<Point>>& points, bool laser) {
  std::optional<LiveStroke> stroke;
  if (points) {
    std::vector<Point> mapped = contentPointsOf(*points);
    if (mapped.size() >= 2) {
      const StrokeStyle style = strokeStyle(laser);
      // Infinity stands where a finished stroke has its finishing time, so an age measured from it
      // is never positive while the stroke is being drawn.
      stroke = LiveStroke{std::move(mapped), std::numeric_limits<double>::infinity(), style.fadeAfter, laser,
                          style.colorHex};
    }
  }
  // An empty value is sent as well: it removes the current stroke when it has ended or has fewer
  // than two points on the content.
  engine_.onRender([stroke = std::move(stroke)](EngineRenderSide& render) {
    render.composer.state().rCurrentStroke = stroke;
  });
}

void DrawingTools::strokeFinished(const std::vector<Point>& points, bool laser) {
  std::vector<Point> mapped = contentPointsOf(points);
  if (mapped.size() < 2) return;
  const StrokeStyle style = strokeStyle(laser);
  // Adding the finished stroke and dropping the current one in a single task keeps a frame from
  // showing both or neither. The style is copied now, so later changes to the settings don't
  // restyle this stroke.
  engine_.onRender([this, mapped, style, laser](EngineRenderSide& render) {
    auto& state = render.composer.state();
    state.rStrokes.push_back(LiveStroke{mapped, mediaNow(), style.fadeAfter, laser, style.colorHex});
    state.rCurrentStroke.reset();
    // A new stroke keeps the staying strokes from fading out.
    state.rStrokesFadeStart.reset();
  });
  const std::shared_ptr<TakeRecorder> recorder = engine_.recorder();
  if (!recorder) return;
  TakeEventExtras extras;
  extras.points = loggedPoints(mapped);
  // A stroke that stays is logged without a fade; a reader of the log must take a missing value as
  // staying until the next stroke event without points.
  if (style.fadeAfter > 0) extras.fade = style.fadeAfter;
  if (laser) extras.laser = true;
  extras.color = style.colorHex;
  recorder->log(TakeEvent::Kind::stroke, engine_.clock(), std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                extras);
}

void DrawingTools::toggleSpotlight() {
  // The new value is kept in a local so that the render task and the log carry this toggle's
  // result even if the member changes again before the task runs.
  const bool on = !spotlightOn_;
  spotlightOn_ = on;
  engine_.changed();
  engine_.onRender([on](EngineRenderSide& render) { render.composer.state().rSpotlight = on; });
  if (const std::shared_ptr<TakeRecorder> recorder = engine_.recorder()) {
    TakeEventExtras extras;
    extras.on = on;
    recorder->log(TakeEvent::Kind::spotlight, engine_.clock(), std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                  extras);
  }
}

void DrawingTools::toggleZoomLock() {
  const bool on = !zoomLocked_;
  zoomLocked_ = on;
  engine_.changed();
  // The composition logs the zoom changes that follow.
  engine_.onRender([on](EngineRenderSide& render) { render.composer.state().rZoom.manualZoom = on; });
}

// `changed` is announced only on a real change, so callers may set the same value repeatedly.
void DrawingTools::setDrawOn(bool on) {
  if (drawOn_ == on) return;
  drawOn_ = on;
  engine_.changed();
}

void DrawingTools::setLaserOn(bool on) {
  if (laserOn_ == on) return;
  laserOn_ = on;
  engine_.changed();
}

void DrawingTools::stopOverlay() {
  if (overlay_) overlay_->stop();
}

}  // namespace qv
