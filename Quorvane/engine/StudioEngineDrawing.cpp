// Drawing and pointing on the shared screen: the drawing window's modes, the
// hold-to-laser chord, strokes handed to the render side and logged into a
// running take, the spotlight and the zoom lock.

#include "engine/StudioEngine.h"

#include "capture/ShareableContent.h"
#include "engine/EngineRenderSide.h"
#include "engine/ScreenUnderPointer.h"
#include "platform/SerialQueue.h"

#include <QCursor>
#include <QPointer>

#include <algorithm>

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

QColor opaqueColor(uint32_t hex) { return QColor::fromRgb(QRgb(hex)); }

StrokePoints loggedPoints(const std::vector<Point>& points) {
  StrokePoints out;
  out.reserve(points.size());
  for (const Point& p : points) out.push_back({p.x, p.y});
  return out;
}

}  // namespace

void StudioEngine::setDrawOverlay(std::unique_ptr<DrawOverlayController> overlay) {
  if (drawOverlay_) drawOverlay_->stop();
  drawOverlay_ = std::move(overlay);
  if (!drawOverlay_) return;
  const QPointer<StudioEngine> self(this);
  drawOverlay_->onStroke = [self](const std::vector<Point>& points, bool laser) {
    if (self) self->strokeFinished(points, laser);
  };
  drawOverlay_->onStrokeUpdate = [self](const std::optional<std::vector<Point>>& points, bool laser) {
    if (self) self->strokeChanged(points, laser);
  };
  drawOverlay_->onExit = [self] {
    if (self) self->stopDrawing();
  };
  drawOverlay_->onClick = [self](Point at) {
    if (self) self->handleGlobalClick(false, at);
  };
}

std::optional<ScreenDescription> StudioEngine::drawingScreen() const {
  const QPoint p = QCursor::pos();
  return screenUnderPointer(screenDescriptions(), Point{double(p.x()), double(p.y())});
}

void StudioEngine::startDrawing(DrawOverlayController::Mode mode) {
  // Without a window there is nothing to draw on.
  if (!drawOverlay_) return;
  const std::optional<ScreenDescription> screen = drawingScreen();
  if (!screen) return;
  applyDrawSettings();
  drawOverlay_->start(*screen, mode);
  if (mode != DrawOverlayController::Mode::draw) return;
  // The drawing window replaced the laser window, held or not: releasing the
  // chord later must not close the drawing.
  laserHeld_ = false;
  setDrawOn(true);
  setLaserOn(false);
}

void StudioEngine::stopDrawing() {
  if (laserOn_ || laserHeld_) {
    laserHeld_ = false;
    setLaserOn(false);
    stopDrawOverlay();
    return;
  }
  // Finishes a stroke still being drawn first, so it is added and logged
  // before the clearing below.
  stopDrawOverlay();
  setDrawOn(false);
  renderQueue_->async([this] {
    auto& state = render_->composer.state();
    const bool anyStaying =
        std::any_of(state.rStrokes.begin(), state.rStrokes.end(), [](const LiveStroke& s) { return !(s.fadeAfter > 0); });
    if (anyStaying) state.rStrokesFadeStart = mediaNow();
  });
  // A stroke event without points: the staying strokes are cleared from here on.
  if (const std::shared_ptr<TakeRecorder> recorder = frames_.recorder())
    recorder->log(TakeEvent::Kind::stroke, hostNow());
}

void StudioEngine::toggleDrawing() {
  if (drawOn_) stopDrawing();
  else startDrawing(DrawOverlayController::Mode::draw);
}

void StudioEngine::toggleLaser() {
  if (laserOn_) {
    laserHeld_ = false;
    setLaserOn(false);
    stopDrawOverlay();
    return;
  }
  // Drawing keeps the mouse.
  if (drawOn_) return;
  startDrawing(DrawOverlayController::Mode::laser);
  setLaserOn(true);
}

void StudioEngine::handleLaserKey(const KeyModifiers& held) {
  const std::optional<KeyModifiers> chord = laserChord(settings_.laserKey);
  if (!chord) return;
  // Exactly the chord among Shift, Control, Option and Command; the lock keys
  // never reach the modifiers.
  if (held == *chord) {
    if (laserHeld_ || drawOn_ || laserOn_) return;
    laserHeld_ = true;
    startDrawing(DrawOverlayController::Mode::laser);
    return;
  }
  if (!laserHeld_) return;
  laserHeld_ = false;
  if (!laserOn_) stopDrawOverlay();
}

void StudioEngine::applyDrawSettings() {
  if (!drawOverlay_) return;
  const StrokeStyle drawn = strokeStyle(false);
  const StrokeStyle laser = strokeStyle(true);
  drawOverlay_->color = opaqueColor(drawn.colorHex);
  drawOverlay_->laserColor = opaqueColor(laser.colorHex);
  drawOverlay_->fadeAfter = drawn.fadeAfter;
  drawOverlay_->laserFadeAfter = laser.fadeAfter;
}

StrokeStyle StudioEngine::strokeStyle(bool laser) const { return qv::strokeStyle(settings_, laser); }

std::vector<Point> StudioEngine::contentPointsOf(const std::vector<Point>& desktopPoints) {
  std::vector<Point> mapped;
  mapped.reserve(desktopPoints.size());
  for (const Point& p : desktopPoints)
    if (const std::optional<Point> c = contentPointOf(p)) mapped.push_back(*c);
  return mapped;
}

void StudioEngine::strokeChanged(const std::optional<std::vector<Point>>& points, bool laser) {
  std::optional<LiveStroke> stroke;
  if (points) {
    std::vector<Point> mapped = contentPointsOf(*points);
    if (mapped.size() >= 2) {
      const StrokeStyle style = strokeStyle(laser);
      stroke = LiveStroke{std::move(mapped), std::numeric_limits<double>::infinity(), style.fadeAfter, laser,
                          style.colorHex};
    }
  }
  renderQueue_->async([this, stroke = std::move(stroke)] { render_->composer.state().rCurrentStroke = stroke; });
}

void StudioEngine::strokeFinished(const std::vector<Point>& points, bool laser) {
  std::vector<Point> mapped = contentPointsOf(points);
  if (mapped.size() < 2) return;
  const StrokeStyle style = strokeStyle(laser);
  renderQueue_->async([this, mapped, style, laser] {
    auto& state = render_->composer.state();
    state.rStrokes.push_back(LiveStroke{mapped, mediaNow(), style.fadeAfter, laser, style.colorHex});
    state.rCurrentStroke.reset();
    // A new stroke keeps the staying strokes from fading out.
    state.rStrokesFadeStart.reset();
  });
  const std::shared_ptr<TakeRecorder> recorder = frames_.recorder();
  if (!recorder) return;
  TakeEventExtras extras;
  extras.points = loggedPoints(mapped);
  if (style.fadeAfter > 0) extras.fade = style.fadeAfter;
  if (laser) extras.laser = true;
  extras.color = style.colorHex;
  recorder->log(TakeEvent::Kind::stroke, hostNow(), std::nullopt, std::nullopt, std::nullopt, std::nullopt, extras);
}

void StudioEngine::toggleSpotlight() {
  const bool on = !spotlightOn_;
  spotlightOn_ = on;
  emit changed();
  renderQueue_->async([this, on] { render_->composer.state().rSpotlight = on; });
  if (const std::shared_ptr<TakeRecorder> recorder = frames_.recorder()) {
    TakeEventExtras extras;
    extras.on = on;
    recorder->log(TakeEvent::Kind::spotlight, hostNow(), std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                  extras);
  }
}

void StudioEngine::toggleZoomLock() {
  const bool on = !zoomLocked_;
  zoomLocked_ = on;
  emit changed();
  // The composition logs the zoom changes that follow.
  renderQueue_->async([this, on] { render_->composer.state().rZoom.manualZoom = on; });
}

void StudioEngine::setDrawOn(bool on) {
  if (drawOn_ == on) return;
  drawOn_ = on;
  emit changed();
}

void StudioEngine::setLaserOn(bool on) {
  if (laserOn_ == on) return;
  laserOn_ = on;
  emit changed();
}

void StudioEngine::stopDrawOverlay() {
  if (drawOverlay_) drawOverlay_->stop();
}

}  // namespace qv
