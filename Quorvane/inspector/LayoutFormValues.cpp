/*
 * Derives what the layout form shows from the settings, and makes a few writes: resetting the
 * side-by-side proportions and choosing a camera corner. Unset optional fields get their fallbacks
 * in the returned value only, so showing the form doesn't pin them. Where a function has two
 * overloads, the one taking settings goes through layoutParams to the one taking a layout.
 */
#include "inspector/LayoutFormValues.h"
#include "platform/Localization.h"

namespace qv {

SideBySideValues sideBySideValues(const LayoutParams& layout, Size stage) {
  SideBySideValues v;
  v.tall = stage.height >= stage.width;
  v.defaults = defaultSideBySideSplit(stage);
  v.cameraShare = layout.sideCameraShare.value_or(v.defaults.share);
  v.screenFill = layout.sideFill.value_or(v.defaults.fill);
  // Must come after screenFill, which it falls back to: with sideFill 0.8 and no camera fill, both
  // read 0.8.
  v.cameraFill = layout.sideCameraFill.value_or(v.screenFill);
  v.radius = layout.sideRadius.value_or(layout.cameraShape == CameraShape::square ? 0.0 : 0.015);
  // The optionals count by being set, not by value, so a share set to exactly the default still
  // counts as different. The gap and the order have no unset state and are compared with their
  // defaults.
  v.differsFromDefault = layout.sideCameraShare || layout.sideFill || layout.sideCameraFill || layout.sideRadius ||
                         layout.sideGap != defaultSideGap || layout.sideCameraFirst;
  return v;
}

SideBySideValues sideBySideValues(const StudioSettings& settings) {
  return sideBySideValues(settings.layoutParams(), settings.outputSize());
}

// Clears the same six fields that differsFromDefault looks at. A field added to one belongs in the
// other, or the form would report a difference that a reset leaves behind.
void resetSideBySideProportions(StudioSettings& settings) {
  settings.sideCameraShare.reset();
  settings.sideFill.reset();
  settings.sideCameraFill.reset();
  settings.sideRadius.reset();
  settings.sideGap = defaultSideGap;
  settings.sideCameraFirst = false;
}

double topBottomPadding(const StudioSettings& settings) { return settings.paddingY.value_or(settings.padding); }

QString draggedPositionTitle(const StudioSettings& settings) {
  const LayoutParams params = settings.layoutParams();
  // One non-zero component is enough, so a shift of (0, 0.01) counts as moved.
  const bool camera = params.cameraShift.x != 0 || params.cameraShift.y != 0;
  const bool screen = params.screenShift.x != 0 || params.screenShift.y != 0;
  if (camera && screen) return QStringLiteral(QV_TEXT("Camera & screen moved"));
  if (camera) return QStringLiteral(QV_TEXT("Camera moved"));
  if (screen) return QStringLiteral(QV_TEXT("Screen moved"));
  return {};
}

QString activeSceneName(const StudioSettings& settings) {
  const auto index = settings.activeSceneIndex();
  return index ? settings.scenes[*index].name : QString();
}

void chooseCameraCorner(LayoutParams& layout, CameraCorner corner) {
  layout.cameraCorner = corner;
  // A zero shift also takes the camera out of what draggedPositionTitle reports.
  layout.cameraShift = {};
}

void chooseCameraCorner(StudioSettings& settings, CameraCorner corner) {
  LayoutParams layout = settings.layoutParams();
  chooseCameraCorner(layout, corner);
  settings.setLayoutParams(layout);
}

QString cameraShapeTitle(CameraShape shape) {
  switch (shape) {
    case CameraShape::circle: return QStringLiteral("Circle");
    case CameraShape::rounded: return QStringLiteral("Rounded");
    case CameraShape::square: return QStringLiteral("Square");
  }
  return {};
}

// Square has no test of its own: it is what remains after circle and rounded, so a new shape would
// get the square's text.
QString cameraShapeHelp(CameraShape shape, CameraShapeScope scope) {
  const bool circle = shape == CameraShape::circle, rounded = shape == CameraShape::rounded;
  switch (scope) {
    case CameraShapeScope::studio:
      return circle    ? QStringLiteral("Make the camera bubble a circle")
             : rounded ? QStringLiteral("Make the camera bubble a rounded square")
                       : QStringLiteral("Make the camera bubble a square");
    case CameraShapeScope::scene:
      return circle    ? QStringLiteral("Make the camera bubble a circle in this scene")
             : rounded ? QStringLiteral("Make the camera bubble a rounded square in this scene")
                       : QStringLiteral("Make the camera bubble a square in this scene");
    case CameraShapeScope::take:
      return circle    ? QStringLiteral("Show the camera bubble as a circle")
             : rounded ? QStringLiteral("Show the camera bubble as a rounded square")
                       : QStringLiteral("Show the camera bubble as a square");
  }
  return {};
}

}  // namespace qv
