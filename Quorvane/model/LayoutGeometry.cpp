/*
 * Computes where the screen and camera stand in a scene, and how visible they, the card and the
 * name are. layoutFrame() starts from the screen-and-camera frame and lets one apply function
 * overwrite what its scene changes, so whatever that function leaves alone keeps its starting
 * value. resolvedLayoutFrame() then adds the user's shifts, limited on each axis by clampShift().
 * The other functions blend two finished frames, rescale one or fit a rectangle. Layout lengths
 * mostly start as shares of the shorter side and are rounded to whole units, while shifts are
 * fractions of the stage.
 */
#include "model/LayoutGeometry.h"

#include <algorithm>

namespace qv {

namespace {

double R(double x) { return roundHalfAway(x); }

// Below `lo` or not a number gives `lo`; above `hi` gives `hi`.
double limited(double value, double lo, double hi) {
  // The comparison is negated because `value >= lo` is false for NaN, which sends NaN to `lo` as
  // well.
  if (!(value >= lo)) return lo;
  return value > hi ? hi : value;
}

double shorterSide(Size stage) { return std::min(stage.width, stage.height); }

// Outer margin of the side-by-side layout; landscape and square stages use the
// 16/9 factor so the margin matches the look of a wide stage.
double outerMargin(Size stage) {
  // A 1920 x 1080 stage gets R(76.8) = 77, a 1080 x 1920 stage R(43.2) = 43.
  const double k = stage.width >= stage.height ? 16.0 / 9.0 : 1.0;
  return R(0.04 * shorterSide(stage) * k);
}

Rect paddedScreen(const LayoutParams& p, Size stage) {
  const double l = shorterSide(stage);
  const double padX = R(p.padding * l);
  // Both paddings are shares of the shorter side, not of their own axis, so without `paddingY` the
  // margins are equal on all four sides.
  const double padY = R(p.paddingY.value_or(p.padding) * l);
  return {padX, padY, stage.width - 2 * padX, stage.height - 2 * padY};
}

// The camera is a square set in from two edges by the same margin. On 1920 x 1080 with
// `cameraSize` 0.25, s is 270 and m is 81, so the bottom right place starts at (1569, 729).
Rect cornerCamera(const LayoutParams& p, Size stage) {
  const double l = shorterSide(stage);
  const double s = R(p.cameraSize * l);
  const double m = R(0.075 * l);
  const double right = stage.width - m - s;
  const double bottom = stage.height - m - s;
  switch (p.cameraCorner) {
    case CameraCorner::bottomLeft: return {m, bottom, s, s};
    case CameraCorner::bottomRight: return {right, bottom, s, s};
    case CameraCorner::topLeft: return {m, m, s, s};
    case CameraCorner::topRight: return {right, m, s, s};
  }
  return {m, bottom, s, s};
}

double cornerRadius(CameraShape shape, const Rect& camera, double l) {
  switch (shape) {
    // Half the shorter side turns the square corner camera into a full circle.
    case CameraShape::circle: return std::min(camera.width, camera.height) / 2;
    case CameraShape::rounded: return R(0.035 * l);
    case CameraShape::square: return 0;
  }
  return 0;
}

// The largest corner radius that fits: beyond it, the arcs of neighbouring corners would overlap.
double halfShorterSide(const Rect& r) { return std::min(r.width, r.height) / 2; }

LayoutFrame startFrame(const LayoutParams& p, Size stage) {
  LayoutFrame f;
  f.screen = paddedScreen(p, stage);
  f.screenOpacity = 1;
  f.camera = cornerCamera(p, stage);
  f.cameraRadius = cornerRadius(p.cameraShape, f.camera, shorterSide(stage));
  f.cameraOpacity = 1;
  f.cardOpacity = 0;
  f.nameOpacity = 0;
  f.cameraFit = 0;
  return f;
}

// The camera keeps its corner place so a transition from screen-and-camera fades
// it out where it stands.
void applyScreenOnly(LayoutFrame& f, const LayoutParams& p, Size stage) {
  // The limit of a quarter leaves the screen about half of the shorter side, however large the
  // stored padding is.
  const double pad = R(shorterSide(stage) * limited(p.screenOnlyPadding, 0, 0.25));
  f.screen = {pad, pad, stage.width - 2 * pad, stage.height - 2 * pad};
  f.cameraOpacity = 0;
}

// Changes opacities and no rectangles, so in a transition from screenAndCamera both elements fade
// where they stand while the card appears.
void applyAway(LayoutFrame& f) {
  f.screenOpacity = 0;
  f.cameraOpacity = 0;
  f.cardOpacity = 1;
}

void applyCameraOnly(LayoutFrame& f, const LayoutParams& p, Size stage) {
  const double l = shorterSide(stage);
  // With at most 0.3 taken from each side, about 40 % of the shorter side remains for the camera.
  const double i = R(l * limited(p.cameraOnlyInset, 0, 0.3));
  f.camera = {i, i, stage.width - 2 * i, stage.height - 2 * i};
  // Without an inset the camera fills the stage, so its corners are square whatever
  // `cameraOnlyRadius` says.
  f.cameraRadius = i == 0 ? 0 : std::min(R(p.cameraOnlyRadius * l), halfShorterSide(f.camera));
  // A shrunken centre from which the screen grows back in a transition.
  f.screen = {0.2 * stage.width, 0.2 * stage.height, 0.6 * stage.width, 0.6 * stage.height};
  f.screenOpacity = 0;
  f.cameraOpacity = 1;
  f.cardOpacity = 0;
  f.nameOpacity = 1;
  f.cameraFit = 1;
}

struct SidePanes {
  Rect screen;
  Rect camera;
};

// The input of both pane layouts, with absent parameters already replaced and the fractions
// limited. Margin and gap are whole stage units; the other three are fractions.
struct SideMeasures {
  double margin;      // o
  double gap;         // g
  double share;       // camera's part along the split
  double screenFill;  // fS
  double cameraFill;  // fC
};

SideMeasures sideMeasures(const LayoutParams& p, Size stage) {
  const SideBySideSplit d = defaultSideBySideSplit(stage);
  // The camera's fill falls back to this value, so both panes have the same extent across the
  // split unless `sideCameraFill` is set. The limits are applied after the fallback and so cover
  // the defaults too.
  const double fillRaw = p.sideFill.value_or(d.fill);
  return {outerMargin(stage), R(p.sideGap * shorterSide(stage)),
          limited(p.sideCameraShare.value_or(d.share), 0.15, 0.85), limited(fillRaw, 0.3, 1),
          limited(p.sideCameraFill.value_or(fillRaw), 0.3, 1)};
}

SidePanes landscapePanes(const SideMeasures& m, bool cameraFirst, Size stage) {
  const double W = stage.width, H = stage.height;
  const double available = W - 2 * m.margin - m.gap;
  const double cw = R(m.share * available);
  const double ch = R(m.cameraFill * H);
  const double sh = R(m.screenFill * H);
  Rect camera{0, R((H - ch) / 2), cw, ch};
  // The screen takes what the rounded camera width leaves over, so the panes, gap and margins add
  // up to the stage width without a rounding gap.
  Rect screen{0, R((H - sh) / 2), available - cw, sh};
  if (cameraFirst) {
    camera.x = m.margin;
    // On 1920 x 1080 with margin 77, gap 32 and a camera 595 wide, the screen starts at 704 and is
    // 1139 wide. It ends at 1843, which is 77 short of the right edge.
    screen.x = m.margin + cw + m.gap;
  } else {
    screen.x = m.margin;
    camera.x = W - m.margin - cw;
  }
  return {screen, camera};
}

// The landscape layout with its axes swapped: the share divides the height and the fills set the
// widths. Square stages are stacked this way too.
SidePanes portraitPanes(const SideMeasures& m, bool cameraFirst, Size stage) {
  const double W = stage.width, H = stage.height;
  const double available = H - 2 * m.margin - m.gap;
  const double cw = R(m.cameraFill * W);
  const double ch = R(m.share * available);
  const double sw = R(m.screenFill * W);
  Rect camera{R((W - cw) / 2), 0, cw, ch};
  Rect screen{R((W - sw) / 2), 0, sw, available - ch};
  if (cameraFirst) {
    camera.y = m.margin;
    screen.y = m.margin + ch + m.gap;
  } else {
    screen.y = m.margin;
    // This equals H - margin - ch, so the camera ends one margin above the bottom edge.
    camera.y = m.margin + (available - ch) + m.gap;
  }
  return {screen, camera};
}

// An explicit `sideRadius` wins even over the square camera shape. Without one, square gives 0 and
// the other shapes 0.015 of the shorter side, 16 on a 1080 stage.
double sidePaneRadius(const LayoutParams& p, const Rect& camera, double l) {
  double r = 0;
  if (p.sideRadius)
    r = R(*p.sideRadius * l);
  else if (p.cameraShape != CameraShape::square)
    r = R(0.015 * l);
  return std::min(r, halfShorterSide(camera));
}

void applySideBySide(LayoutFrame& f, const LayoutParams& p, Size stage) {
  const SideMeasures m = sideMeasures(p, stage);
  // This test must match the one in defaultSideBySideSplit(), whose share is worked out for the
  // axis that is split here.
  const SidePanes panes = stage.width > stage.height ? landscapePanes(m, p.sideCameraFirst, stage)
                                                     : portraitPanes(m, p.sideCameraFirst, stage);
  f.screen = panes.screen;
  f.camera = panes.camera;
  f.cameraRadius = sidePaneRadius(p, panes.camera, shorterSide(stage));
  f.screenOpacity = 1;
  f.cameraOpacity = 1;
  f.cardOpacity = 0;
  f.nameOpacity = 0;
  f.cameraFit = 1;
}

// One axis of clampShift: `origin` and `length` of the rectangle along a stage
// side of `extent`.
double clampAxis(double shift, double origin, double length, double extent) {
  // With extent 1000, a rectangle at 100 of length 800 gets an overhang of 400 and may shift by
  // -500 to 500, leaving half of it on the stage. One at 700 of length 200 gets no overhang and
  // may shift by -700 to 100, so a shift of 0.3 is cut to 0.1.
  const double overhang = length > 0.6 * extent ? length / 2 : 0;
  const double lower = -origin - overhang;
  const double upper = extent - origin - length + overhang;
  return limited(shift * extent, lower, upper) / extent;
}

Rect shifted(const Rect& r, Point shift, Size stage) {
  const Point f = clampShift(shift, r, stage);
  // The offset is rounded after the limit, so a rectangle on whole units stays on whole units; its
  // size is unchanged.
  return {r.x + R(f.x * stage.width), r.y + R(f.y * stage.height), r.width, r.height};
}

bool isMovable(const Rect& r, double opacity, Size stage) {
  // Falling short of the stage on one axis is enough to be movable. The one-unit tolerance makes a
  // rectangle that all but fills the stage count as filling it.
  return opacity > 0.01 && (r.width < stage.width - 1 || r.height < stage.height - 1);
}

// a + (b - a) * 1 can miss b by a rounding step; a finished transition must land
// exactly on its target, which the engine compares frames against.
double blend(double a, double b, double t) { return t == 1 ? b : a + (b - a) * t; }

}  // namespace

LayoutFrame layoutFrame(StageScene scene, const LayoutParams& params, Size stageSize) {
  LayoutFrame f = startFrame(params, stageSize);
  switch (scene) {
    // startFrame() has already built this scene.
    case StageScene::screenAndCamera: break;
    case StageScene::screenOnly: applyScreenOnly(f, params, stageSize); break;
    case StageScene::away: applyAway(f); break;
    case StageScene::cameraOnly: applyCameraOnly(f, params, stageSize); break;
    case StageScene::sideBySide: applySideBySide(f, params, stageSize); break;
  }
  return f;
}

LayoutFrame resolvedLayoutFrame(StageScene scene, const LayoutParams& params, Size stageSize) {
  LayoutFrame f = layoutFrame(scene, params, stageSize);
  // Without any shift the frame is returned as laid out, without passing through the limits.
  const Point cs = params.cameraShift, ss = params.screenShift;
  // NaN compares unequal to 0, so a NaN shift is applied (and limited) like any other.
  if (cs.x == 0 && cs.y == 0 && ss.x == 0 && ss.y == 0) return f;
  const MovableElements movable = movableElements(f, stageSize);
  if (movable.camera) f.camera = shifted(f.camera, cs, stageSize);
  if (movable.screen) f.screen = shifted(f.screen, ss, stageSize);
  return f;
}

SideBySideSplit defaultSideBySideSplit(Size stageSize) {
  const double W = stageSize.width, H = stageSize.height;
  const double o = outerMargin(stageSize);
  const double g0 = R(0.03 * shorterSide(stageSize));  // the default gap, whatever sideGap is
  // The camera pane should take 31 % of the whole width, but landscapePanes() multiplies the share
  // by the width left after margins and gap, so it is converted here. For 1920 x 1080 that is
  // 595.2 / 1734 = 0.343. The floor of 1 keeps a tiny stage from dividing by zero or a negative
  // length.
  if (W > H) return {0.31 * W / std::max(W - 2 * o - g0, 1.0), 0.7};
  const double t = W < H ? 0.36 : 0.42;
  // An empty stage would divide zero by zero; its panes simply span it.
  const double fill = W > 0 ? (W - 2 * o) / W : 1;
  return {t * H / std::max(H - 2 * o - g0, 1.0), fill};
}

MovableElements movableElements(const LayoutFrame& frame, Size stageSize) {
  return {isMovable(frame.camera, frame.cameraOpacity, stageSize),
          isMovable(frame.screen, frame.screenOpacity, stageSize)};
}

Point clampShift(Point shift, const Rect& rect, Size stageSize) {
  // clampAxis() divides by the extent, so an empty or NaN side must be caught first.
  if (!(stageSize.width > 0) || !(stageSize.height > 0)) return {0, 0};
  return {clampAxis(shift.x, rect.minX(), rect.width, stageSize.width),
          clampAxis(shift.y, rect.minY(), rect.height, stageSize.height)};
}

LayoutFrame interpolateLayoutFrame(const LayoutFrame& from, const LayoutFrame& to, double progress) {
  const double t = progress;
  LayoutFrame f;
  f.screen = interpolateRect(from.screen, to.screen, t);
  f.screenOpacity = blend(from.screenOpacity, to.screenOpacity, t);
  f.camera = interpolateRect(from.camera, to.camera, t);
  f.cameraRadius = blend(from.cameraRadius, to.cameraRadius, t);
  f.cameraOpacity = blend(from.cameraOpacity, to.cameraOpacity, t);
  f.cardOpacity = blend(from.cardOpacity, to.cardOpacity, t);
  f.nameOpacity = blend(from.nameOpacity, to.nameOpacity, t);
  f.cameraFit = blend(from.cameraFit, to.cameraFit, t);
  return f;
}

Rect interpolateRect(const Rect& from, const Rect& to, double progress) {
  const double t = progress;
  return {blend(from.minX(), to.minX(), t), blend(from.minY(), to.minY(), t),
          blend(from.width, to.width, t), blend(from.height, to.height, t)};
}

LayoutFrame rescaledLayoutFrame(const LayoutFrame& frame, Size from, Size to) {
  if (!(from.width > 0) || !(from.height > 0) || !(to.width > 0) || !(to.height > 0)) return frame;
  const double sx = to.width / from.width, sy = to.height / from.height;
  auto scaled = [sx, sy](const Rect& r) { return Rect{r.x * sx, r.y * sy, r.width * sx, r.height * sy}; };
  LayoutFrame f = frame;
  f.screen = scaled(frame.screen);
  f.camera = scaled(frame.camera);
  // With the smaller factor, a radius that was at most half the camera's shorter side still is
  // after uneven scaling.
  f.cameraRadius = frame.cameraRadius * std::min(sx, sy);
  return f;
}

Rect aspectFitRect(double aspect, const Rect& rect) {
  const double a = aspect, w = rect.width, h = rect.height;
  if (!(a > 0) || !(w > 0) || !(h > 0)) return rect;
  // A narrower aspect than the rectangle's keeps the full height, any other the full width. A 4:3
  // picture in 1920 x 1080 becomes 1440 x 1080, starting at x = 240.
  if (a < w / h) return {rect.midX() - a * h / 2, rect.minY(), a * h, h};
  return {rect.minX(), rect.midY() - (w / a) / 2, w, w / a};
}

}  // namespace qv
