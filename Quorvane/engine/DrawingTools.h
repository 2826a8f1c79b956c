#pragma once
// Drawing and pointing on the shared screen: owns the drawing window's
// controller, the draw, laser and hold-to-laser modes, the spotlight and the
// zoom lock, and their published flags. Strokes go to the render side and are
// logged into a running take.
//
// Threads: every call runs on the main thread; render-side changes go to the
// render queue as blocks and are never waited for. Published flags change on
// the main thread and announce themselves through the engine's `changed`.

#include "capture/KeyText.h"
#include "capture/ScreenDescription.h"
#include "engine/DrawOverlayController.h"
#include "engine/EngineAccess.h"
#include "engine/StrokeStyle.h"
#include "platform/Geometry.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace qv {

// Why drawing and the laser pointer stay off without the drawing window, which
// is an X11 one made only on an X11 session; translated.
QString noDrawingWindowReason();

class DrawingTools {
 public:
  // `contentPointOf` maps a desktop point onto the captured content (as shares
  // of it; nothing off it). `click` receives a left click on the drawing window
  // as a desktop click. `capturedScreen` names the screen showing the captured
  // content, if any. All run on the main thread.
  DrawingTools(EngineAccess engine, std::function<std::optional<Point>(Point)> contentPointOf,
               std::function<void(Point)> click,
               std::function<std::optional<ScreenDescription>()> capturedScreen = {});

  DrawingTools(const DrawingTools&) = delete;
  DrawingTools& operator=(const DrawingTools&) = delete;

  // The drawing window (null: none, as on a session that isn't X11). Wires its four callbacks; the window
  // goes with this object, so they never outlive it.
  void setOverlay(std::unique_ptr<DrawOverlayController> overlay);
  DrawOverlayController* overlay() const { return overlay_.get(); }

  // Opens the drawing window in `mode` on the screen the screen source
  // captures (so the strokes reach the program), else the one under the
  // pointer; draw mode also publishes `drawOn` and ends laser mode.
  void start(DrawOverlayController::Mode mode);
  // Ends laser mode (switched on or held), or else drawing mode; ending
  // drawing fades out the strokes that stay and logs the clearing.
  void stop();
  // What the Stage menu, the hot key, the tool row and the link do.
  void toggle();
  // Laser mode on or off; nothing while drawing.
  void toggleLaser();
  // Hold-to-laser: the modifiers held after every modifier-key change.
  void handleLaserKey(const KeyModifiers& held);
  // Copies the settings' colours and fade delays to the drawing window.
  void applySettings();
  StrokeStyle strokeStyle(bool laser) const;
  // The stroke being drawn (desktop points), or nothing once it ended.
  void strokeChanged(const std::optional<std::vector<Point>>& points, bool laser);
  // A finished stroke (desktop points): to the program and the take.
  void strokeFinished(const std::vector<Point>& points, bool laser);
  // Escape typed anywhere: leaves the drawing window when it takes the mouse.
  void escapeTyped();
  void toggleSpotlight();
  void toggleZoomLock();

  bool drawOn() const { return drawOn_; }
  bool laserOn() const { return laserOn_; }
  // The laser window is up, switched on or held: it has the clicks.
  bool laserShown() const { return laserOn_ || laserHeld_; }
  bool spotlightOn() const { return spotlightOn_; }
  bool zoomLocked() const { return zoomLocked_; }

 private:
  // The points that fall on the captured content, as shares of it.
  std::vector<Point> contentPointsOf(const std::vector<Point>& desktopPoints) const;
  void setDrawOn(bool on);
  void setLaserOn(bool on);
  void stopOverlay();
  double mediaNow() const;

  EngineAccess engine_;
  std::function<std::optional<Point>(Point)> contentPointOf_;
  std::function<void(Point)> click_;
  std::function<std::optional<ScreenDescription>()> capturedScreen_;
  bool drawOn_ = false;
  bool laserOn_ = false;
  bool laserHeld_ = false;
  bool spotlightOn_ = false;
  bool zoomLocked_ = false;
  std::unique_ptr<DrawOverlayController> overlay_;
};

}  // namespace qv
