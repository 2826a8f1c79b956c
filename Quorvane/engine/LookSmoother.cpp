/*
 * Moves a set of look values toward targets worked out afresh from the settings and the face on
 * each tick. The first step jumps straight to the targets; later ones cover a share of the
 * remaining distance that grows with the elapsed time. With auto-framing on, zoom and focus run at
 * their own pace, and the focus point outlives a lost face.
 */
#include "engine/LookSmoother.h"

#include "model/StudioSettings.h"

#include <algorithm>
#include <cmath>

namespace qv {

namespace {

struct LookTargets {
  LookSmoother values;            // every field at its target
  std::optional<Point> focus;     // set only while a face frames the camera
};

double flag(bool on) { return on ? 1 : 0; }

LookTargets targetsFor(const StudioSettings& s, bool spotlightOn, std::optional<Rect> face) {
  LookTargets t;
  LookSmoother& v = t.values;
  v.cornerRadius = s.screenCornerRadius;
  v.shadow = flag(s.screenShadow);
  v.flip = s.mirrorCamera ? -1 : 1;
  v.bgRemoval = flag(s.removeBackground);
  v.bgBlur = flag(s.blurBackground);
  v.spotlight = flag(spotlightOn);
  v.cursor = flag(s.showCursor);
  v.deviceFrame =
      flag(s.deviceFrame && (s.captureKind == CaptureKind::device || s.captureKind == CaptureKind::mirroring));
  v.camZoom = s.cameraZoom;
  v.offX = s.cameraOffsetX;
  v.offY = s.cameraOffsetY;
  v.brightness = s.cameraBrightness;
  v.contrast = s.cameraContrast;
  v.saturation = s.cameraSaturation;
  v.warmth = s.cameraWarmth;
  v.crop = s.screenLook().sourceRect();
  v.focusAmount = 0;
  if (s.cameraAutoFrame && face && face->height > 0.02) {
    // A face 0.2 high asks for zoom 1.5; one 0.1 high would ask for 3 and is held to 2.5. A larger
    // zoom in the settings wins.
    v.camZoom = std::max(s.cameraZoom, std::min(0.3 / face->height, 2.5));
    // Mirroring swaps left and right, so a face centred at 0.3 is followed at 0.7.
    const double x = s.mirrorCamera ? 1 - face->midX() : face->midX();
    t.focus = Point{x, face->midY() - 0.06};
    v.focusAmount = 1;
  }
  return t;
}

void ease(double& v, double target, double rate) { v += rate * (target - v); }

}  // namespace

void LookSmoother::step(const StudioSettings& settings, bool spotlightOn, std::optional<Rect> face, double dt) {
  const LookTargets t = targetsFor(settings, spotlightOn, face);
  if (!started) {
    const Point keptFocus = focus;
    *this = t.values;
    // The copy above brought in the default focus and a false `started`, so both are set after it.
    focus = t.focus.value_or(keptFocus);
    started = true;
    return;
  }

  const double T = std::max(settings.transitionDuration, 0.15);
  const double s = -3.2 * dt / T;
  // After T seconds exp(-3.2) of the gap, about 4%, is left, however the time was split into
  // ticks.
  const double k = 1 - std::exp(s);
  const double flipRate = 1 - std::exp(0.8 * s);
  const double a = settings.cameraAutoFrame ? 1 - std::exp(-1.6 * dt) : k;
  const LookSmoother& g = t.values;

  for (auto [field, target] : {std::pair{&cornerRadius, g.cornerRadius}, {&shadow, g.shadow},
                               {&bgRemoval, g.bgRemoval}, {&bgBlur, g.bgBlur}, {&spotlight, g.spotlight},
                               {&cursor, g.cursor}, {&deviceFrame, g.deviceFrame}, {&offX, g.offX},
                               {&offY, g.offY}, {&brightness, g.brightness}, {&contrast, g.contrast},
                               {&saturation, g.saturation}, {&warmth, g.warmth}, {&crop.x, g.crop.x},
                               {&crop.y, g.crop.y}, {&crop.width, g.crop.width}, {&crop.height, g.crop.height}})
    ease(*field, target, k);
  ease(flip, g.flip, flipRate);
  ease(camZoom, g.camZoom, a);

  if (t.focus) {
    ease(focus.x, t.focus->x, a);
    ease(focus.y, t.focus->y, a);
    ease(focusAmount, 1, a);
  } else if (!(settings.cameraAutoFrame && focusAmount > 0)) {
    // Skipped while auto-framing is on and a focus is in use: a face lost for a moment leaves
    // focus and amount where they were.
    ease(focusAmount, 0, a);
  }
}

}  // namespace qv
