#pragma once
// What the Scene tab's layout form shows for a settings value: the side-by-side
// sliders with their fallbacks, whether the stage is tall, whether the proportions
// differ from the layout's own, the padding fallback and what the user dragged.
// Reading only: the form writes a field only when the user moves its control.
// Pure functions, any thread.

#include "model/LayoutGeometry.h"
#include "model/StudioSettings.h"

#include <QString>

namespace qv {

struct SideBySideValues {
  bool tall = false;  // a square stage counts as tall
  SideBySideSplit defaults;
  double cameraShare = 0;
  double screenFill = 0;
  double cameraFill = 0;  // follows the screen fill until set itself
  double radius = 0;      // 0 for a square camera while unset
  bool differsFromDefault = false;
};

inline constexpr double defaultSideGap = 0.03;

// Of one layout on a stage of `stage` size, and of the settings' own layout.
SideBySideValues sideBySideValues(const LayoutParams& layout, Size stage);
SideBySideValues sideBySideValues(const StudioSettings& settings);
// Back to the layout's own proportions, in one change of the value.
void resetSideBySideProportions(StudioSettings& settings);

// "Top and bottom padding": its own value, else the side padding.
double topBottomPadding(const StudioSettings& settings);

// The row naming what was dragged ("Camera & screen moved", "Camera moved",
// "Screen moved"); empty when nothing was.
QString draggedPositionTitle(const StudioSettings& settings);

// The name of the scene on stage, or empty without one.
QString activeSceneName(const StudioSettings& settings);

// A corner chosen: the corner and no dragged camera position.
void chooseCameraCorner(LayoutParams& layout, CameraCorner corner);
void chooseCameraCorner(StudioSettings& settings, CameraCorner corner);

// The camera shape buttons' keys: the shape's name, and its help where the button
// sits (the studio's layout, one scene of a take, the whole take).
enum class CameraShapeScope { studio, scene, take };
QString cameraShapeTitle(CameraShape shape);
QString cameraShapeHelp(CameraShape shape, CameraShapeScope scope);

}  // namespace qv
